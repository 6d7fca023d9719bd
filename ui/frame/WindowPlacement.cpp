/*
 * Reads and writes the saved placement text and brings a stored rectangle back onto a display.
 * Parse reads all ten numbers as 64-bit values first and narrows them afterwards, so a refused
 * text never yields a half-filled placement. Format writes the fields in the order Parse expects,
 * and the two must be changed together. ClampTo is a separate step that touches `normal` alone: it
 * picks a display by overlap, then fits each axis by itself.
 */
#include "ui/frame/WindowPlacement.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

namespace {

constexpr int kFieldCount = 10;

// One number as the stored text has it: blanks first, then an optional sign and digits.
std::optional<int64_t> ReadNumber(std::string_view text, size_t& position)
{
    while (position < text.size() &&
           (text[position] == ' ' || text[position] == '\t' || text[position] == '\n' ||
            text[position] == '\r' || text[position] == '\f' || text[position] == '\v')) {
        ++position;
    }
    bool negative = false;
    if (position < text.size() && (text[position] == '+' || text[position] == '-')) {
        negative = text[position] == '-';
        ++position;
    }
    int64_t value = 0;
    const char* first = text.data() + position;
    // from_chars skips no blanks and takes no plus sign, hence the steps above. The upper limit is
    // that of the unsigned fields; AsSigned narrows the others later.
    const auto [end, error] = std::from_chars(first, text.data() + text.size(), value);
    if (error != std::errc() || end == first || value > std::numeric_limits<uint32_t>::max()) {
        return std::nullopt;
    }
    position += static_cast<size_t>(end - first);
    return negative ? -value : value;
}

// Never empty: a negative value wraps around, so -1 becomes 4294967295. Parse relies on this when
// it dereferences the result unchecked.
std::optional<unsigned> AsUnsigned(int64_t value)
{
    return static_cast<unsigned>(static_cast<uint32_t>(value));
}

std::optional<int> AsSigned(int64_t value)
{
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

// Both differences must be positive, or the two negative ones of rectangles apart on both axes
// would multiply to a positive area. Rectangles that only touch give 0.
int64_t OverlapArea(const ScreenRect& a, const ScreenRect& b)
{
    const int64_t width = int64_t{std::min(a.right, b.right)} - std::max(a.left, b.left);
    const int64_t height = int64_t{std::min(a.bottom, b.bottom)} - std::max(a.top, b.top);
    return width > 0 && height > 0 ? width * height : 0;
}

// Start and end on one axis brought inside [low, high), the extent at least `minimum` and at
// most the display's. 64-bit, so that stored values near the limits of int cannot overflow.
void ClampAxis(int& start, int& end, int low, int high, int minimum)
{
    const int64_t room = int64_t{high} - low;
    // `room` is applied last, so a display smaller than `minimum` still bounds the length and
    // std::clamp gets its limits in order. On a display from 0 to 1920, 1900 to 2500 keeps its
    // length of 600 and moves to 1320 to 1920.
    const int64_t length = std::min(std::max(int64_t{end} - start, int64_t{minimum}), room);
    const int64_t first = std::clamp(int64_t{start}, int64_t{low}, int64_t{high} - length);
    start = static_cast<int>(first);
    end = static_cast<int>(first + length);
}

} // namespace

std::optional<WindowPlacement> WindowPlacement::Parse(std::string_view text)
{
    int64_t fields[kFieldCount] = {};
    size_t position = 0;
    for (int i = 0; i < kFieldCount; ++i) {
        if (i > 0) {
            // The comma must follow the digits at once: "1, 2" is read, "1 ,2" is refused.
            if (position >= text.size() || text[position] != ',') {
                return std::nullopt;
            }
            ++position;
        }
        const std::optional<int64_t> number = ReadNumber(text, position);
        if (!number) {
            return std::nullopt;
        }
        fields[i] = *number;
    }
    WindowPlacement placement;
    int* const signedFields[] = {&placement.minimizedX,  &placement.minimizedY,
                                 &placement.maximizedX,  &placement.maximizedY,
                                 &placement.normal.left, &placement.normal.top,
                                 &placement.normal.right, &placement.normal.bottom};
    for (int i = 0; i < kFieldCount - 2; ++i) {
        const std::optional<int> value = AsSigned(fields[i + 2]);
        if (!value) {
            return std::nullopt;
        }
        *signedFields[i] = *value;
    }
    placement.flags = *AsUnsigned(fields[0]);
    placement.showCommand = *AsUnsigned(fields[1]);
    return placement;
}

std::string WindowPlacement::Format() const
{
    std::string text = std::to_string(flags) + "," + std::to_string(showCommand);
    for (int value : {minimizedX, minimizedY, maximizedX, maximizedY, normal.left, normal.top,
                      normal.right, normal.bottom}) {
        text += "," + std::to_string(value);
    }
    return text;
}

void WindowPlacement::ClampTo(const std::vector<ScreenRect>& displays)
{
    if (displays.empty()) {
        return;
    }
    const ScreenRect* best = &displays.front();
    int64_t bestArea = 0;
    for (const ScreenRect& display : displays) {
        const int64_t area = OverlapArea(normal, display);
        // Strictly greater, so among equal overlaps the first display wins, and without overlap
        // `best` stays the first one.
        if (area > bestArea) {
            bestArea = area;
            best = &display;
        }
    }
    ClampAxis(normal.left, normal.right, best->left, best->right, kMinimumExtent);
    ClampAxis(normal.top, normal.bottom, best->top, best->bottom, kMinimumExtent);
}
