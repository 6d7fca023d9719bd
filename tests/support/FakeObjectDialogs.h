#pragma once

#include "model/plugin/ObjectProperties.h"
#include "model/services/ObjectDialogs.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

// Answers the plug-in file and name dialogs and the property sheet from queues (Cancel once a
// queue is empty) and records what the name dialog and the sheet were preset with.
class FakeObjectDialogs final : public ObjectDialogs {
public:
    std::optional<std::string> AskQelFile() override;
    std::optional<std::string> AskObjectName(Doc& document, std::string_view proposed) override;
    bool EditObjectProperties(const QelInstance& object, ObjectProperties& values) override;

    // nullopt stands for Cancel.
    void QueueFile(std::optional<std::string> file) { m_files.push_back(std::move(file)); }
    void QueueName(std::optional<std::string> name) { m_names.push_back(std::move(name)); }
    void QueueProperties(std::optional<ObjectProperties> values)
    {
        m_properties.push_back(std::move(values));
    }

    [[nodiscard]] const std::vector<std::string>& Proposed() const { return m_proposed; }
    // Each sheet opened: its object and the values it was preset with.
    struct Sheet {
        const QelInstance* object = nullptr;
        ObjectProperties values;
    };
    [[nodiscard]] const std::vector<Sheet>& Sheets() const { return m_sheets; }

private:
    std::deque<std::optional<std::string>> m_files;
    std::deque<std::optional<std::string>> m_names;
    std::vector<std::string> m_proposed;
    std::deque<std::optional<ObjectProperties>> m_properties;
    std::vector<Sheet> m_sheets;
};
