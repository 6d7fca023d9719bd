/*
 * Turns character art into a pixel picture for the host: the id selects a drawing, one block is
 * allocated for header and pixels, and each letter is translated through the palette. The tables
 * are constant and only read, so calls share no changing state and each successful call gives a
 * separate block.
 */
#include "sign/BitmapResource.h"

#include <cstdlib>
#include <new>
#include <string_view>

namespace {

constexpr int kSide = 16;
// Load places the pixels at block + sizeof(QelBitmap), so a header size that is no multiple of the
// alignment of uint32_t would misalign them.
static_assert(sizeof(QelBitmap) % alignof(uint32_t) == 0, "pixels follow the header directly");

// Pictures are written as character art; each letter names one colour of the 16-colour palette.
// '.' is the light grey that the host's lists and palettes show behind an image.
struct PaletteEntry {
    char key;
    uint32_t rgb;
};

constexpr PaletteEntry kPalette[] = {
    {'.', 0xC0C0C0}, {'K', 0x000000}, {'W', 0xFFFFFF}, {'G', 0x808080},
    {'R', 0xFF0000}, {'r', 0x800000}, {'Y', 0xFFFF00}, {'B', 0x0000FF},
};

struct Picture {
    int id;
    // A picture needs all 16 rows: one left out would be a null pointer, which the string_view in
    // Load cannot be built from.
    const char* rows[kSide];
};

// A small LED sign on two posts, lit with "HI".
constexpr Picture kPictures[] = {
    {BitmapResource::kSign,
     {"................",
      "................",
      "WWWWWWWWWWWWWWWG",
      "WGGGGGGGGGGGGGGG",
      "WGKKKKKKKKKKKKGG",
      "WGKRKKRKRRRKrKGG",
      "WGKRKKRKKRKKKKGG",
      "WGKRRRRKKRKKrKGG",
      "WGKRKKRKKRKKKKGG",
      "WGKRKKRKRRRKrKGG",
      "WGKKKKKKKKKKKKGG",
      "GGGGGGGGGGGGGGGG",
      "...GG......GG...",
      "...GG......GG...",
      "...GG......GG...",
      "..GGGG....GGGG.."}},
};

// A letter missing from the palette gets the first entry's colour, so '.' has to stay first for
// the fallback to be the background grey.
uint32_t ColourOf(char key)
{
    for (const PaletteEntry& entry : kPalette) {
        if (entry.key == key)
            return entry.rgb;
    }
    return kPalette[0].rgb;
}

const Picture* FindPicture(int id)
{
    for (const Picture& picture : kPictures) {
        if (picture.id == id)
            return &picture;
    }
    return nullptr;
}

} // namespace

QelBitmap* BitmapResource::Load(int id)
{
    const Picture* picture = FindPicture(id);
    if (!picture)
        return nullptr;
    constexpr size_t kPixels = size_t{kSide} * kSide;
    // The pixels add 16 * 16 * 4 = 1024 bytes to the header.
    void* block = std::malloc(sizeof(QelBitmap) + kPixels * sizeof(uint32_t));
    if (!block)
        return nullptr;
    auto* bitmap = new (block) QelBitmap{};
    bitmap->width = kSide;
    bitmap->height = kSide;
    auto* pixels = static_cast<unsigned char*>(block) + sizeof(QelBitmap);
    bitmap->pixels = reinterpret_cast<uint32_t*>(pixels);
    for (int y = 0; y < kSide; ++y) {
        const std::string_view row = picture->rows[y];
        for (int x = 0; x < kSide; ++x) {
            // A row shorter than 16 characters is filled up with background on its right.
            const char key = static_cast<size_t>(x) < row.size() ? row[x] : '.';
            // Rows run from the top down: x = 3, y = 5 is the letter 'R', stored at 5 * 16 + 3 =
            // 83 as 0xFF0000.
            bitmap->pixels[y * kSide + x] = ColourOf(key);
        }
    }
    return bitmap;
}
