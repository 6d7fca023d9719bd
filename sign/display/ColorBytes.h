#pragma once

#include <cstdint>

// The red, green and blue bytes of a 0x00BBGGRR colour, as the actions write and describe them.
struct ColorBytes {
    int32_t red;
    int32_t green;
    int32_t blue;

    [[nodiscard]] static constexpr ColorBytes Of(uint32_t color)
    {
        return {static_cast<int32_t>(color & 0xFFu), static_cast<int32_t>((color >> 8) & 0xFFu),
                static_cast<int32_t>((color >> 16) & 0xFFu)};
    }
};
