#include "model/plugin/HostCatalogue.h"

#include "platform/StringTable.h"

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

const BuiltInAction* FindBuiltInAction(int type)
{
    const int index = type - kFirstBuiltInAction;
    if (index < 0 || index >= static_cast<int>(kBuiltInActions.size())) {
        return nullptr;
    }
    return &kBuiltInActions[static_cast<size_t>(index)];
}

constexpr int kImageSize = 16;
constexpr uint32_t kFrameColour = 0x00404040;
constexpr std::array<uint32_t, 6> kFillColours = {0x00f0c040, 0x0060b0f0, 0x0080d080,
                                                  0x00f08080, 0x00c0a0f0, 0x00e0e0e0};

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
    // One block, header first, as the boundary's pictures are, so every picture the host holds
    // is released the same way.
    constexpr size_t kPixels = kImageSize * kImageSize;
    void* block = std::malloc(sizeof(QelBitmap) + kPixels * sizeof(uint32_t));
    if (!block) {
        return nullptr;
    }
    QelBitmapPtr bitmap(static_cast<QelBitmap*>(block));
    bitmap->width = kImageSize;
    bitmap->height = kImageSize;
    bitmap->pixels = reinterpret_cast<uint32_t*>(bitmap.get() + 1);
    const uint32_t fill = kFillColours[static_cast<size_t>(id) % kFillColours.size()];
    for (int y = 0; y < kImageSize; ++y) {
        for (int x = 0; x < kImageSize; ++x) {
            const bool frame = x == 0 || y == 0 || x == kImageSize - 1 || y == kImageSize - 1;
            bitmap->pixels[y * kImageSize + x] = frame ? kFrameColour : fill;
        }
    }
    return bitmap;
}
