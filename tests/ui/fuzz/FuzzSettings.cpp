// Feeds arbitrary text to the readers of the program's settings that a user or another program
// may have edited: the first byte chooses the window placement ("Settings"/"WindowPos"), the
// Tools entries ("Tools"/"Item%i", one a line) or the label of a recent file; the rest is the
// stored text.
#include "ui/app/ToolsMenu.h"
#include "ui/frame/RecentFileLabel.h"
#include "ui/frame/WindowPlacement.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

void Check(bool condition)
{
    if (!condition) {
        __builtin_trap();
    }
}

// What it reads it writes back the same, and a clamped frame lies on the display it was
// clamped to.
void Placement(std::string_view text)
{
    const std::optional<WindowPlacement> placement = WindowPlacement::Parse(text);
    if (!placement) {
        return;
    }
    Check(WindowPlacement::Parse(placement->Format()) == placement);
    const ScreenRect display{0, 0, 1280, 1024};
    WindowPlacement clamped = *placement;
    clamped.ClampTo({display, {1280, 0, 2560, 1024}});
    const ScreenRect& rect = clamped.normal;
    Check(rect.Width() >= WindowPlacement::kMinimumExtent && rect.Height() >= 0);
    Check((rect.left >= 0 && rect.right <= 1280) || (rect.left >= 1280 && rect.right <= 2560));
    Check(rect.top >= 0 && rect.bottom <= 1024);
}

void Tools(std::string_view text)
{
    ToolsMenu menu;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        menu.Append(text.substr(start, end - start));
        start = end + 1;
    }
    Check(menu.names.size() == menu.commands.size());
    for (const std::string& command : menu.commands) {
        for (const std::string& word : ToolsMenu::SplitCommandLine(command)) {
            Check(word.size() <= command.size());
        }
    }
}

void RecentFile(std::string_view text)
{
    const size_t index = text.empty() ? 0 : static_cast<uint8_t>(text[0]) % 6;
    const std::string_view path = text.empty() ? text : text.substr(1);
    const std::string label = RecentFileLabel::Make(index, path);
    const std::string prefix = "&" + std::to_string(index + 1) + " ";
    Check(label.starts_with(prefix));
    // Every "&" of the path stands doubled.
    size_t run = 0;
    for (size_t i = prefix.size(); i <= label.size(); ++i) {
        if (i < label.size() && label[i] == '&') {
            ++run;
            continue;
        }
        Check(run % 2 == 0);
        run = 0;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) {
        return 0;
    }
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 3) {
    case 0:
        Placement(text);
        break;
    case 1:
        Tools(text);
        break;
    default:
        RecentFile(text);
        break;
    }
    return 0;
}
