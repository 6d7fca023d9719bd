/*
 * The three dialogs keep separate request lists but draw on one answer queue, so answers must be
 * queued in the order the dialogs will open.
 */
#include "FakeFilePicker.h"

std::optional<std::string> FakeFilePicker::PickOpenFile(const FileOpenRequest& request)
{
    m_requests.push_back(request);
    return NextAnswer();
}

std::optional<std::string> FakeFilePicker::PickSaveFile(const FileSaveRequest& request)
{
    m_saveRequests.push_back(request);
    return NextAnswer();
}

std::optional<std::string> FakeFilePicker::PickFolder(const FolderRequest& request)
{
    m_folderRequests.push_back(request);
    return NextAnswer();
}

std::optional<std::string> FakeFilePicker::NextAnswer()
{
    if (m_answers.empty()) {
        return std::nullopt;
    }
    // Moved out before pop_front destroys the element.
    std::optional<std::string> answer = std::move(m_answers.front());
    m_answers.pop_front();
    return answer;
}
