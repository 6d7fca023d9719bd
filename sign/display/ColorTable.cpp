/*
 * Maps colour indices to colours and names to indices, and shades colours for the border. Each
 * ColorTable copies the fixed colours from kTags and lets only its off colour change, while the
 * lookups by name or index search kTags itself and return pointers into it that stay valid for the
 * whole run.
 */
#include "sign/display/ColorTable.h"

#include "util/Utility.h"

#include <algorithm>

namespace {

constexpr uint32_t Rgb(uint32_t red, uint32_t green, uint32_t blue)
{
    // Nothing is masked, so each part must be at most 255; Rgb(255, 160, 0) gives 0x00A0FF.
    return red | (green << 8) | (blue << 16);
}

// Index 0 is not named: it is the off colour. The menu commands are those of the script
// editor's attributes menu.
constexpr ColorTable::Tag kTags[] = {
    {"Red", 1, Rgb(255, 0, 0), 32793},        {"Green", 2, Rgb(120, 200, 0), 32795},
    {"Blue", 3, Rgb(0, 130, 255), 32794},     {"Yellow", 4, Rgb(255, 255, 0), 32792},
    {"Orange", 5, Rgb(255, 160, 0), 32796},   {"Magenta", 6, Rgb(255, 0, 255), 32797},
    {"Cyan", 7, Rgb(0, 255, 255), 32798},     {"White", 8, Rgb(255, 255, 255), 32800},
    {"Black", 9, Rgb(0, 0, 0), 32801},        {"Wide", ColorTable::kWide, 0, 32799},
};

constexpr int kShade = 40;

uint32_t Shift(uint32_t color, int amount)
{
    uint32_t result = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        // Signed arithmetic lets a channel drop below 0 before the clamp, so none borrows from its
        // neighbour: 0x5A5A5A less 40 becomes 0x323232, and a channel of 20 becomes 0.
        const int channel = static_cast<int>((color >> shift) & 0xFF) + amount;
        result |= static_cast<uint32_t>(std::clamp(channel, 0, 255)) << shift;
    }
    return result;
}

} // namespace

ColorTable::ColorTable()
{
    m_colors[kOff] = kDefaultOff;
    for (const Tag& tag : kTags) {
        // WIDE has index 10, one past the array, and is no colour to store.
        if (tag.index < kCount) {
            m_colors[static_cast<size_t>(tag.index)] = tag.color;
        }
    }
}

uint32_t ColorTable::At(int index) const
{
    return index >= 0 && index < kCount ? m_colors[static_cast<size_t>(index)] : m_colors[kOff];
}

void ColorTable::SetOff(uint32_t color)
{
    m_colors[kOff] = color;
}

int ColorTable::FindKeyword(std::string_view name)
{
    const Tag* tag = FindTag(name);
    return tag ? tag->index : -1;
}

const ColorTable::Tag* ColorTable::FindTag(std::string_view name)
{
    for (const Tag& tag : kTags) {
        if (AsciiEqualIgnoringCase(tag.name, name)) {
            return &tag;
        }
    }
    return nullptr;
}

const ColorTable::Tag* ColorTable::TagOf(int index)
{
    for (const Tag& tag : kTags) {
        if (tag.index == index) {
            return &tag;
        }
    }
    return nullptr;
}

std::span<const ColorTable::Tag> ColorTable::Tags()
{
    return kTags;
}

uint32_t ColorTable::DarkenColor(uint32_t color)
{
    return Shift(color, -kShade);
}

uint32_t ColorTable::LightenColor(uint32_t color)
{
    return Shift(color, kShade);
}
