/*
 * Answers what the host itself knows about actions and events, from a fixed table and a run of
 * consecutive ids, and keeps no state. A caller first turns a type or event into a resource id;
 * that id then selects the text that Name and Description split, or the picture that Image copies.
 * When the first step gives nullopt, QelInstance asks the plug-in instead, so an id answered here
 * hides a plug-in entry with the same number.
 */
#include "model/plugin/HostCatalogue.h"

#include "model/plugin/HostArt.h"
#include "platform/StringTable.h"
#include "platform/Surface.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

struct BuiltInAction {
    int resource;
    bool exported;
};

constexpr int kFirstBuiltInAction = 2;
constexpr int kFirstHostEventResource = 1200;
constexpr int kHostEventCount = 13;

// Type ids 2 to 12 in type order.
constexpr std::array<BuiltInAction, 11> kBuiltInActions = {{
    {1101, false}, // 2 Condition
    {1102, false}, // 3 Internet
    {1103, false}, // 4 Timer
    {1104, false}, // 5 Assign
    {1105, false}, // 6 Pause
    {1106, true},  // 7 Event
    {1109, false}, // 8 Audio
    {1107, false}, // 9 Output
    {1108, true},  // 10 Visible
    {1110, true},  // 11 Stop
    {1111, true},  // 12 Cursor
}};

// The table position is the type minus 2, so the entries must stay in type order without gaps:
// type 8 gives index 6, resource 1109.
const BuiltInAction* FindBuiltInAction(int type)
{
    const int index = type - kFirstBuiltInAction;
    if (index < 0 || index >= static_cast<int>(kBuiltInActions.size())) {
        return nullptr;
    }
    return &kBuiltInActions[static_cast<size_t>(index)];
}

} // namespace

std::optional<int> HostCatalogue::ActionResource(int type)
{
    if (const BuiltInAction* action = FindBuiltInAction(type)) {
        return action->resource;
    }
    return std::nullopt;
}

bool HostCatalogue::IsActionExported(int type)
{
    const BuiltInAction* action = FindBuiltInAction(type);
    return action && action->exported;
}

std::optional<int> HostCatalogue::EventResource(int event)
{
    if (event < 0 || event >= kHostEventCount) {
        return std::nullopt;
    }
    return kFirstHostEventResource + event;
}

std::string HostCatalogue::Name(int id)
{
    const std::string_view text = StringTable::Get(id);
    // Without a line feed, find gives npos and substr takes the whole text as the name.
    return std::string(text.substr(0, text.find('\n')));
}

std::string HostCatalogue::Description(int id)
{
    const std::string_view text = StringTable::Get(id);
    const size_t lineFeed = text.find('\n');
    return lineFeed == std::string_view::npos ? std::string() : std::string(text.substr(lineFeed + 1));
}

QelBitmapPtr HostCatalogue::Image(int id)
{
    const Surface picture = HostArt::Picture(id);
    // One block, header first, as the boundary's pictures are, so every picture the host holds
    // is released the same way.
    const auto pixels = static_cast<size_t>(picture.Width()) * static_cast<size_t>(picture.Height());
    void* block = std::malloc(sizeof(QelBitmap) + pixels * sizeof(uint32_t));
    if (!block) {
        return nullptr;
    }
    QelBitmapPtr bitmap(static_cast<QelBitmap*>(block));
    bitmap->width = picture.Width();
    bitmap->height = picture.Height();
    // The pixels lie in the same block just past the header, so they must never be freed on their
    // own.
    bitmap->pixels = reinterpret_cast<uint32_t*>(bitmap.get() + 1);
    for (int y = 0; y < picture.Height(); ++y) {
        std::copy_n(picture.Row(y), picture.Width(), bitmap->pixels + y * picture.Width());
    }
    return bitmap;
}
