#pragma once

#include "model/services/ObjectDialogs.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

// Answers the plug-in file and name dialogs from queues (Cancel once a queue is empty) and
// records the names that the name dialog was preset with.
class FakeObjectDialogs final : public ObjectDialogs {
public:
    std::optional<std::string> AskQelFile() override;
    std::optional<std::string> AskObjectName(Doc& document, std::string_view proposed) override;

    // nullopt stands for Cancel.
    void QueueFile(std::optional<std::string> file) { m_files.push_back(std::move(file)); }
    void QueueName(std::optional<std::string> name) { m_names.push_back(std::move(name)); }

    [[nodiscard]] const std::vector<std::string>& Proposed() const { return m_proposed; }

private:
    std::deque<std::optional<std::string>> m_files;
    std::deque<std::optional<std::string>> m_names;
    std::vector<std::string> m_proposed;
};
