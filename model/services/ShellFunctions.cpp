/*
 * Adapts the folder picker and the help viewer to simple calls, translating arguments and results.
 */
#include "model/services/ShellFunctions.h"

#include "model/services/FilePicker.h"
#include "model/services/HelpViewer.h"

#include <optional>
#include <utility>

namespace {

constexpr int kHelpContextBase = 0x10000;

} // namespace

bool BrowseForFolder(FilePicker& picker, std::string_view title, std::string& folder,
                     const char* initialFolder)
{
    // A null pointer must become an empty string here, since std::string cannot be built from
    // null.
    FolderRequest request{std::string(title), initialFolder ? std::string(initialFolder) : ""};
    std::optional<std::string> chosen = picker.PickFolder(request);
    // A choice that is not a file-system folder counts as no choice.
    if (!chosen || chosen->empty()) {
        return false;
    }
    folder = std::move(*chosen);
    return true;
}

void ShowHelpTopic(HelpViewer& help, int commandId)
{
    // Command 5, for example, opens context 0x10005.
    help.DisplayContext(kHelpContextBase + commandId);
}
