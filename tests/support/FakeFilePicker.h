#pragma once

#include "model/services/FilePicker.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

// Records every file dialog and answers from a queue; once the queue is empty the user cancels.
class FakeFilePicker final : public FilePicker {
public:
    std::optional<std::string> PickOpenFile(const FileOpenRequest& request) override;
    // Answers from the same queue.
    std::optional<std::string> PickSaveFile(const FileSaveRequest& request) override;
    std::optional<std::string> PickFolder(const FolderRequest& request) override;

    // nullopt stands for Cancel.
    void QueueAnswer(std::optional<std::string> path) { m_answers.push_back(std::move(path)); }

    [[nodiscard]] const std::vector<FileOpenRequest>& Requests() const { return m_requests; }
    [[nodiscard]] const std::vector<FileSaveRequest>& SaveRequests() const { return m_saveRequests; }
    [[nodiscard]] const std::vector<FolderRequest>& FolderRequests() const { return m_folderRequests; }

private:
    std::optional<std::string> NextAnswer();

    std::vector<FileOpenRequest> m_requests;
    std::vector<FileSaveRequest> m_saveRequests;
    std::vector<FolderRequest> m_folderRequests;
    std::deque<std::optional<std::string>> m_answers;
};
