#include "sign/display/ColorTable.h"

#include <algorithm>

namespace {

constexpr uint32_t Rgb(uint32_t red, uint32_t green, uint32_t blue)
{
    return red | (green << 8) | (blue << 16);
}

struct Keyword {
    std::string_view name;
    int index;
    uint32_t color;
};

// Index 0 is not named: it is the off colour.
constexpr Keyword kKeywords[] = {
    {"RED", 1, Rgb(255, 0, 0)},        {"GREEN", 2, Rgb(120, 200, 0)},
    {"BLUE", 3, Rgb(0, 130, 255)},     {"YELLOW", 4, Rgb(255, 255, 0)},
    {"ORANGE", 5, Rgb(255, 160, 0)},   {"MAGENTA", 6, Rgb(255, 0, 255)},
    {"CYAN", 7, Rgb(0, 255, 255)},     {"WHITE", 8, Rgb(255, 255, 255)},
    {"BLACK", 9, Rgb(0, 0, 0)},        {"WIDE", ColorTable::kWide, 0},
};

constexpr int kShade = 40;

uint32_t Shift(uint32_t color, int amount)
{
    uint32_t result = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int channel = static_cast<int>((color >> shift) & 0xFF) + amount;
        result |= static_cast<uint32_t>(std::clamp(channel, 0, 255)) << shift;
    }
    return result;
}

} // namespace

ColorTable::ColorTable()
{
    m_colors[kOff] = kDefaultOff;
    for (const Keyword& keyword : kKeywords) {
        if (keyword.index < kCount)
            m_colors[static_cast<size_t>(keyword.index)] = keyword.color;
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

int ColorTable::FindKeyword(std::string_view upperCaseName)
{
    for (const Keyword& keyword : kKeywords) {
        if (keyword.name == upperCaseName)
            return keyword.index;
    }
    return -1;
}

uint32_t ColorTable::DarkenColor(uint32_t color)
{
    return Shift(color, -kShade);
}

uint32_t ColorTable::LightenColor(uint32_t color)
{
    return Shift(color, kShade);
}
