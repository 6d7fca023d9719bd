#pragma once

#include "platform/Settings.h"

#include <memory>

#include <wx/string.h>

class wxConfigBase;
class wxFileConfig;

// The settings in a wxFileConfig: section "Options" is the group /Options, key "Code" the
// entry /Options/Code. Texts are stored as Unicode and handed out as Windows-1252; "$" and "%"
// in values are kept as written (no environment expansion).
class WxSettings final : public Settings {
public:
    // The program's own file: application "VemraLumbra" of maker "Vemra", in the desktop's
    // configuration folder ($XDG_CONFIG_HOME/VemraLumbra/VemraLumbra.conf, by default under
    // ~/.config), which is made when missing.
    [[nodiscard]] static std::unique_ptr<wxFileConfig> OpenProgramConfig();
    // A file at `path` only (tests).
    [[nodiscard]] static std::unique_ptr<wxFileConfig> OpenConfigFile(const wxString& path);

    // `config` is borrowed and outlives this object.
    explicit WxSettings(wxConfigBase& config) : m_config(config) {}

    std::string GetString(std::string_view section, std::string_view key,
                          std::string_view fallback) const override;
    void WriteString(std::string_view section, std::string_view key,
                     std::string_view value) override;
    int GetInt(std::string_view section, std::string_view key, int fallback) const override;
    void WriteInt(std::string_view section, std::string_view key, int value) override;

    [[nodiscard]] wxConfigBase& GetConfig() const { return m_config; }

private:
    wxConfigBase& m_config;
};
