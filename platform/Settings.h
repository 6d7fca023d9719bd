#pragma once

#include <string>
#include <string_view>

// The program's persistent settings, by section and key ("Options"/"Code"). The program keeps
// them in its configuration file; tests keep them in memory. A missing entry reads as the
// fallback given.
class Settings {
public:
    [[nodiscard]] virtual std::string GetString(std::string_view section, std::string_view key,
                                                std::string_view fallback) const = 0;
    virtual void WriteString(std::string_view section, std::string_view key,
                             std::string_view value) = 0;
    [[nodiscard]] virtual int GetInt(std::string_view section, std::string_view key,
                                     int fallback) const = 0;
    virtual void WriteInt(std::string_view section, std::string_view key, int value) = 0;

protected:
    ~Settings() = default;
};
