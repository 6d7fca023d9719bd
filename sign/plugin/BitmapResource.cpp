/*
 * Builds 16 by 16 images at run time from character art held in constant tables. Load finds the
 * picture by id, allocates one block for header and pixels, then translates the art letter by
 * letter through ColourOf. The tables are never written and each successful call makes a fresh
 * block, so a caller that changes its image leaves later ones as drawn. A new picture needs an id
 * in the header and an entry with all its rows here.
 */
#include "sign/plugin/BitmapResource.h"

#include <cstdlib>
#include <new>
#include <string_view>

namespace {

constexpr int kSide = 16;
// Load puts the pixels sizeof(QelBitmap) bytes into the block. malloc aligns the start of the
// block, so the pixel address suits uint32_t only while the header's size is a multiple of that
// alignment; a header that breaks this stops the build.
static_assert(sizeof(QelBitmap) % alignof(uint32_t) == 0, "pixels follow the header directly");

// Pictures are written as character art; each letter names one colour of the 16-colour palette.
// '.' is the light grey that the host's lists and palettes show behind an image.
struct PaletteEntry {
    char key;
    // Red is in bits 16 to 23, green in 8 to 15 and blue in 0 to 7: 'c', 0x0082FF, has no red,
    // 0x82 green and full blue.
    uint32_t rgb;
};

// The first entry doubles as ColourOf's fallback, so '.' must stay in front. Case matters: 'R' is
// bright red, 'r' dark red.
constexpr PaletteEntry kPalette[] = {
    {'.', 0xC0C0C0}, {'K', 0x000000}, {'W', 0xFFFFFF}, {'G', 0x808080},
    {'R', 0xFF0000}, {'r', 0x800000}, {'Y', 0xFFFF00}, {'B', 0x0000FF},
    {'g', 0x008000}, {'c', 0x0082FF}, {'o', 0xFFA000}, {'D', 0x404040},
};

struct Picture {
    int id;
    // Top row first, one letter per pixel. An entry needs all 16 strings: a row left out would be
    // a null pointer, from which Load cannot build a string_view.
    const char* rows[kSide];
};

constexpr Picture kPictures[] = {
    // A small LED sign on two posts, lit with "HI".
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
    // Effect: lit text on a dark panel, scrolling left.
    {BitmapResource::kActionEffect,
     {"................",
      "................",
      "GGGGGGGGGGGGGGGG",
      "GKKKKKKKKKKKKKKG",
      "GKRKKRKRRRKRKKKG",
      "GKRKKRKRKKKRKKKG",
      "GKRRRRKRRKKRKKKG",
      "GKRKKRKRKKKRKKKG",
      "GKRKKRKRRRKRRRKG",
      "GKKKKKKKKKKKKKKG",
      "GGGGGGGGGGGGGGGG",
      "................",
      "...Y............",
      "..YYYYYYYYYYYY..",
      "...Y............",
      "................"}},
    // Border: a raised frame, light above and left, dark below and right.
    {BitmapResource::kActionBorder,
     {"................",
      ".WWWWWWWWWWWWWW.",
      ".WWWWWWWWWWWWWD.",
      ".WWGGGGGGGGGGDD.",
      ".WWGDDDDDDDDWDD.",
      ".WWGD......WGDD.",
      ".WWGD......WGDD.",
      ".WWGD......WGDD.",
      ".WWGD......WGDD.",
      ".WWGD......WGDD.",
      ".WWGD......WGDD.",
      ".WWGDWWWWWWWGDD.",
      ".WWGGGGGGGGGGDD.",
      ".WDDDDDDDDDDDDD.",
      ".DDDDDDDDDDDDDD.",
      "................"}},
    // LED: round lamps, lit and unlit, with their glints.
    {BitmapResource::kActionLed,
     {"KKKKKKKKKKKKKKKK",
      "KKWRKKKWRKKKWDKK",
      "KWRRRKWRRRKWDDDK",
      "KRRRRKRRRRKDDDDK",
      "KKRRKKKRRKKKDDKK",
      "KKKKKKKKKKKKKKKK",
      "KKWRKKKWDKKKWRKK",
      "KWRRRKWDDDKWRRRK",
      "KRRRRKDDDDKRRRRK",
      "KKRRKKKDDKKKRRKK",
      "KKKKKKKKKKKKKKKK",
      "KKWDKKKWRKKKWRKK",
      "KWDDDKWRRRKWRRRK",
      "KDDDDKRRRRKRRRRK",
      "KKDDKKKRRKKKRRKK",
      "KKKKKKKKKKKKKKKK"}},
    // Background: a panel half painted over by a brush.
    {BitmapResource::kActionBackground,
     {"................",
      ".KKKKKKKKKKKKKK.",
      ".KcccccccccDDDK.",
      ".KcccccccccDDDK.",
      ".KccccccccDDDDK.",
      ".KccccccccDDDDK.",
      ".KcccccccDDDDDK.",
      ".KcccccccDDDDDK.",
      ".KKKKKKKKKKKKKK.",
      "..........oo....",
      ".........oo.....",
      "........oo......",
      ".......rr.......",
      "......rr........",
      ".....rr.........",
      "................"}},
    // Font: a large letter A made of cells.
    {BitmapResource::kActionFont,
     {"................",
      "......KKKK......",
      ".....KK..KK.....",
      "....KK....KK....",
      "...KK......KK...",
      "...KK......KK...",
      "...KK......KK...",
      "...KKKKKKKKKK...",
      "...KKKKKKKKKK...",
      "...KK......KK...",
      "...KK......KK...",
      "...KK......KK...",
      "...KK......KK...",
      "..KKKK....KKKK..",
      "................",
      "................"}},
    // Sequence completed: a loop arrow around a flag.
    {BitmapResource::kEventSequence,
     {"................",
      ".....gggggg.....",
      "...gg......gg...",
      "..g..........g..",
      ".g....KRRR....g.",
      ".g....KRRRR...g.",
      "g.....KRRR.....g",
      "g.....K........g",
      "g.....K........g",
      "g.....K........g",
      ".g....K.......g.",
      ".g...KKK....ggg.",
      "..g.........gg..",
      "...gg.....gg.g..",
      ".....gggggg.....",
      "................"}},
    // Effect completed: a tick over a lit panel.
    {BitmapResource::kEventEffect,
     {"................",
      "..............g.",
      ".............gg.",
      "............gg..",
      "...........gg...",
      "..g.......gg....",
      "..gg.....gg.....",
      "...gg...gg......",
      "....gg.gg.......",
      ".....ggg........",
      "......g.........",
      "GGGGGGGGGGGGGGGG",
      "GKRKRKRKRKRKRKKG",
      "GKKRKRKRKRKRKRKG",
      "GGGGGGGGGGGGGGGG",
      "................"}},
    // Group completed: three panels, one after the other.
    {BitmapResource::kEventGroup,
     {"................",
      "GGGGGGGGGGG.....",
      "GKRKRKRKRKG.....",
      "GGGGGGGGGGG.....",
      "................",
      "..GGGGGGGGGGG...",
      "..GKRKRKRKRKG...",
      "..GGGGGGGGGGG...",
      "................",
      "....GGGGGGGGGGG.",
      "....GKRKRKRKRKG.",
      "....GGGGGGGGGGG.",
      "................",
      "..........g.....",
      "..........ggg...",
      "..........g....."}},
};

uint32_t ColourOf(char key)
{
    for (const PaletteEntry& entry : kPalette) {
        if (entry.key == key)
            return entry.rgb;
    }
    // A letter missing from the palette becomes background grey without any error, so a typing
    // slip in the art shows only as a grey pixel.
    return kPalette[0].rgb;
}

const Picture* FindPicture(int id)
{
    // The first match wins, so a second entry with the same id would never be reached.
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
    // 256 pixels of 4 bytes add 1024 bytes to the header. It is malloc rather than new[] because
    // the receiver releases the block with free().
    void* block = std::malloc(sizeof(QelBitmap) + kPixels * sizeof(uint32_t));
    if (!block)
        return nullptr;
    // Placement new creates the header inside the block, so there is no second allocation to
    // release.
    auto* bitmap = new (block) QelBitmap{};
    bitmap->width = kSide;
    bitmap->height = kSide;
    auto* pixels = static_cast<unsigned char*>(block) + sizeof(QelBitmap);
    bitmap->pixels = reinterpret_cast<uint32_t*>(pixels);
    for (int y = 0; y < kSide; ++y) {
        const std::string_view row = picture->rows[y];
        for (int x = 0; x < kSide; ++x) {
            // A row shorter than 16 letters is filled up on the right with background; letters
            // beyond the 16th are ignored.
            const char key = static_cast<size_t>(x) < row.size() ? row[x] : '.';
            // Rows follow each other without padding: in the sign picture, y = 2 and x = 15 read
            // 'G' and write 0x808080 to pixel 47.
            bitmap->pixels[y * kSide + x] = ColourOf(key);
        }
    }
    return bitmap;
}
