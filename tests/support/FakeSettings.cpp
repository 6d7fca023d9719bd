/*
 * Text and numbers share one map of strings, so a number written with WriteInt can also be read by
 * GetString, and the fallback is returned only for a key that was never written.
 */
#include "FakeSettings.h"

std::string FakeSettings::GetString(std::string_view section, std::string_view key,
                                    std::string_view fallback) const
{
    const auto found = m_entries.find(Key(section, key));
    return found == m_entries.end() ? std::string(fallback) : found->second;
}

void FakeSettings::WriteString(std::string_view section, std::string_view key,
                               std::string_view value)
{
    m_entries[Key(section, key)] = std::string(value);
}

int FakeSettings::GetInt(std::string_view section, std::string_view key, int fallback) const
{
    const auto found = m_entries.find(Key(section, key));
    return found == m_entries.end() ? fallback : std::stoi(found->second);
}

void FakeSettings::WriteInt(std::string_view section, std::string_view key, int value)
{
    // Stored as decimal text, 42 as "42", which GetInt turns back with std::stoi.
    m_entries[Key(section, key)] = std::to_string(value);
}

std::string FakeSettings::Key(std::string_view section, std::string_view key)
{
    return std::string(section) + "/" + std::string(key);
}
