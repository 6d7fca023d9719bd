#pragma once

#include <string>
#include <string_view>
#include <vector>

// What the user typed into one kind of combo box, most recent first. Lives for the program's
// run; never trimmed, never saved.
class HistoryList {
public:
    HistoryList() = default;
    explicit HistoryList(std::vector<std::string> entries) : m_entries(std::move(entries)) {}

    // Puts `text` first unless the first entry is exactly `text` already (letter case counts).
    // Empty texts are recorded too; an equal entry further down stays where it is.
    void Record(std::string_view text);

    // What a combo box's list shows: every entry that is not empty, most recent first, repeated
    // entries as often as they occur.
    [[nodiscard]] std::vector<std::string> ComboEntries() const;
    [[nodiscard]] const std::vector<std::string>& GetEntries() const { return m_entries; }

private:
    std::vector<std::string> m_entries;
};
