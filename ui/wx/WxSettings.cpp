/*
 * Reads and writes settings through a borrowed wx config, turning section and key into an entry
 * path and converting texts between the model's encoding and wxString. The open functions create
 * such a config and hand its ownership to the caller.
 */
#include "ui/wx/WxSettings.h"

#include "ui/document/TextBridge.h"

#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>

#include <limits>

namespace {

constexpr char kApplication[] = "VemraLumbra";
constexpr char kVendor[] = "Vemra";

wxString EntryPath(std::string_view section, std::string_view key)
{
    // The leading slash makes the path absolute, so the config's current group does not matter.
    return "/" + ToWx(section) + "/" + ToWx(key);
}

} // namespace

std::unique_ptr<wxFileConfig> WxSettings::OpenProgramConfig()
{
    // wxFileConfig itself keeps to the old ~/.VemraLumbra folder whatever the layout; the
    // configuration folder of the layout is asked for and the file named here.
    wxStandardPaths::Get().SetFileLayout(wxStandardPaths::FileLayout_XDG);
    // The folder returned here depends on the layout, which therefore has to be set first.
    const wxFileName file(wxStandardPaths::Get().GetUserConfigDir() + "/" + kApplication,
                          wxString(kApplication) + ".conf");
    // The full flag also makes missing parent folders and accepts a folder that already exists.
    wxFileName::Mkdir(file.GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    return OpenConfigFile(file.GetFullPath());
}

std::unique_ptr<wxFileConfig> WxSettings::OpenConfigFile(const wxString& path)
{
    auto config = std::make_unique<wxFileConfig>(kApplication, kVendor, path, wxEmptyString,
                                                 wxCONFIG_USE_LOCAL_FILE);
    // wx expands by default, which would turn a stored $HOME into the folder it names.
    config->SetExpandEnvVars(false);
    return config;
}

std::string WxSettings::GetString(std::string_view section, std::string_view key,
                                  std::string_view fallback) const
{
    wxString value;
    if (!m_config.Read(EntryPath(section, key), &value)) {
        return std::string(fallback);
    }
    return FromWx(value);
}

void WxSettings::WriteString(std::string_view section, std::string_view key,
                             std::string_view value)
{
    m_config.Write(EntryPath(section, key), ToWx(value));
}

int WxSettings::GetInt(std::string_view section, std::string_view key, int fallback) const
{
    long value = 0;
    // A long can be wider than an int: where it is, a stored 3000000000 gives the fallback instead
    // of a wrapped number.
    if (!m_config.Read(EntryPath(section, key), &value) ||
        value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        return fallback;
    }
    return static_cast<int>(value);
}

void WxSettings::WriteInt(std::string_view section, std::string_view key, int value)
{
    m_config.Write(EntryPath(section, key), static_cast<long>(value));
}
