/*
 * Keeps settings in a single in-memory map, where the text and integer methods meet on the same
 * entries, and lets a test inspect the whole map.
 */
#pragma once

#include "platform/Settings.h"

#include <map>
#include <string>
#include <utility>

// Settings in memory, keyed "Section/Key"; numbers are kept as their decimal text.
class FakeSettings final : public Settings {
public:
    std::string GetString(std::string_view section, std::string_view key,
                          std::string_view fallback) const override;
    void WriteString(std::string_view section, std::string_view key,
                     std::string_view value) override;
    int GetInt(std::string_view section, std::string_view key, int fallback) const override;
    void WriteInt(std::string_view section, std::string_view key, int value) override;

    // This refers to the live map, so later writes show in it; copy it to compare before and
    // after.
    [[nodiscard]] const std::map<std::string, std::string>& Entries() const { return m_entries; }

private:
    static std::string Key(std::string_view section, std::string_view key);

    std::map<std::string, std::string> m_entries;
};
