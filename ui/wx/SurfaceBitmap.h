#pragma once

#include <cstdint>

#include <wx/bitmap.h>

class Surface;

// The program's own pictures are drawn on a Surface whose unpainted pixels keep the mask
// colour; as a bitmap, those pixels are transparent.
constexpr uint32_t kPictureMask = 0xFF00FF;

// `surface` as a bitmap, its kPictureMask pixels transparent.
[[nodiscard]] wxBitmap MaskedBitmap(const Surface& surface);
