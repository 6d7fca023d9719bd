#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

// The sign's ten cell colours by index, and the names that display text uses to pick them.
// Colours are 0x00BBGGRR (red in the low byte). Index 0 is the colour of unlit cells (the off
// colour); 1 to 9 are the text colours red, green, blue, yellow, orange, magenta, cyan, white and
// black, which never change. Text starts in colour 1.
class ColorTable {
public:
    static constexpr int kCount = 10;
    static constexpr int kOff = 0;
    static constexpr int kFirstText = 1;
    static constexpr int kBlue = 3;
    // FindKeyword's answer for WIDE, which is no colour but toggles double width.
    static constexpr int kWide = 10;
    static constexpr uint32_t kDefaultOff = 0x5A5A5A;

    // Off colour kDefaultOff.
    ColorTable();

    // The colour of index `index`; the off colour for an index outside 0 to 9.
    [[nodiscard]] uint32_t At(int index) const;
    [[nodiscard]] uint32_t Off() const { return m_colors[kOff]; }
    void SetOff(uint32_t color);

    // A name that text may hold in brackets: a colour, or WIDE.
    struct Tag {
        std::string_view name; // as a tag writes it ("Red" in "[Red]"); matched in any case
        int index;             // 1 to 9, or kWide
        uint32_t color;        // 0x00BBGGRR; 0 for WIDE
        int32_t menuCommand;   // the script editor's attributes menu command
    };

    // The index of a colour name in any letter case (RED ... BLACK: 1 to 9, WIDE: kWide); -1
    // for any other name.
    [[nodiscard]] static int FindKeyword(std::string_view name);
    // The tag of that name, or of index `index`; null when there is none.
    [[nodiscard]] static const Tag* FindTag(std::string_view name);
    [[nodiscard]] static const Tag* TagOf(int index);
    // The nine colours in index order, then WIDE.
    [[nodiscard]] static std::span<const Tag> Tags();

    // Each of red, green and blue 40 lower, not below 0; or 40 higher, not above 255. The high
    // byte becomes 0.
    [[nodiscard]] static uint32_t DarkenColor(uint32_t color);
    [[nodiscard]] static uint32_t LightenColor(uint32_t color);

private:
    std::array<uint32_t, kCount> m_colors;
};
