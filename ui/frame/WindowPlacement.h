#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A rectangle in screen pixels; right and bottom are excluded.
struct ScreenRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    [[nodiscard]] int Width() const { return right - left; }
    [[nodiscard]] int Height() const { return bottom - top; }
    bool operator==(const ScreenRect&) const = default;
};

// The main frame's saved placement ("Settings"/"WindowPos"): ten numbers written as
// "flags,show,minX,minY,maxX,maxY,left,top,right,bottom" with commas and no blanks.
struct WindowPlacement {
    // `flags` bit: the frame was maximised when it closed.
    static constexpr unsigned kRestoreToMaximized = 2;
    // Show commands as the settings hold them.
    static constexpr unsigned kShowNormal = 1;
    static constexpr unsigned kShowMinimized = 2;
    static constexpr unsigned kShowMaximized = 3;
    // The smallest restored frame that clamping leaves.
    static constexpr int kMinimumExtent = 100;

    unsigned flags = 0;
    unsigned showCommand = kShowNormal;
    int minimizedX = 0;
    int minimizedY = 0;
    int maximizedX = 0;
    int maximizedY = 0;
    ScreenRect normal;

    // All ten fields or nothing: a text with fewer numbers, another separator or a number out
    // of range gives nullopt. Blanks before a number are skipped and anything after the tenth
    // is ignored; the first two fields are unsigned and take a sign by wrapping around.
    [[nodiscard]] static std::optional<WindowPlacement> Parse(std::string_view text);
    [[nodiscard]] std::string Format() const;

    // The normal rectangle moved (and shrunk where it must) so that it lies wholly on the
    // display it overlaps most, or on the first display when it overlaps none. A rectangle
    // narrower or lower than kMinimumExtent grows to that extent first. No displays: unchanged.
    void ClampTo(const std::vector<ScreenRect>& displays);

    bool operator==(const WindowPlacement&) const = default;
};
