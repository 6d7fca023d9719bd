/*
 * Keeps a newest-first list of typed texts and filters it for display.
 */
#include "ui/dialogs/HistoryList.h"

void HistoryList::Record(std::string_view text)
{
    // Only the front is compared: recording a, b, a leaves a, b, a.
    if (m_entries.empty() || m_entries.front() != text) {
        m_entries.insert(m_entries.begin(), std::string(text));
    }
}

std::vector<std::string> HistoryList::ComboEntries() const
{
    std::vector<std::string> shown;
    for (const std::string& entry : m_entries) {
        if (!entry.empty()) {
            shown.push_back(entry);
        }
    }
    return shown;
}
