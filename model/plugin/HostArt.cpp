/*
 * Turns letter maps held as constants into the small pictures of the host's actions and events.
 * Data runs one way: a resource id selects an entry of kPictures, each letter of its rows is
 * looked up in kPalette, and the pixel found is written into a new surface that the caller
 * receives by value. An id without an entry yields a blank with a dark border instead of an error.
 * The tables are constant and nothing is cached, so calls depend on no earlier call. Drawing and
 * listing read the same table, so the ids listed are the ids that can be drawn.
 */
#include "model/plugin/HostArt.h"

#include <array>
#include <cstdint>
#include <string_view>

// Each picture is a pixel map, one letter a pixel, in the palette of the toolbar's pictures, so
// that it can be read and changed as it looks.
namespace {

// Pairs a map letter with the pixel it stands for. A letter may appear once in kPalette, because
// PixelOf stops at the first match, and case counts: 'g' is 0x149628 while 'G' is 0x0C5A18.
struct Ink {
    char letter;
    // Laid out as 0xRRGGBB with the top byte zero: 'r', 0xC81E1E, is 200 of red and 30 each of
    // green and blue.
    uint32_t pixel;
};

// Has two uses that must agree: Picture fills the surface with it before drawing, and PixelOf
// gives it for a letter outside the palette. If they differed, a row cut short would end in
// another colour than a row filled up with dots. The paper letter 'w' is 0xFAFAF0, so it stays
// distinct from this pure white.
constexpr uint32_t kGround = 0xFFFFFF;
// Colours the border of the blank picture and nothing else. No palette letter gives it; the ink
// 'k' is darker, 0x282828 against 0x404040.
constexpr uint32_t kFrame = 0x404040;
// The length is part of the type, so it has to change along with the list: a thirteenth entry
// would not compile, while dropping one without lowering the count would leave an entry with a
// zero letter and a black pixel. The dot of the maps has no entry here and gets its colour from
// the fallback in PixelOf.
constexpr std::array<Ink, 12> kPalette = {{
    {'k', 0x282828}, // ink
    {'d', 0x808080}, // grey
    {'p', 0xD2D2D2}, // pale grey
    {'w', 0xFAFAF0}, // paper
    {'g', 0x149628}, // green
    {'G', 0x0C5A18}, // dark green
    {'r', 0xC81E1E}, // red
    {'R', 0x781212}, // dark red
    {'b', 0x1E50BE}, // blue
    {'B', 0x8CB4F0}, // light blue
    {'y', 0xE6AA14}, // gold
    {'S', 0x19191E}, // sign face
}};

using PixelMap = std::array<std::string_view, HostArt::kSize>;

// Ties a map to the resource id it is found by. The rows are views of string literals, which last
// as long as the program, so the table can be constexpr and no view in it can dangle.
struct Drawn {
    int id;
    // The first row is y = 0 and the first letter of a row is x = 0. A map with more than kSize
    // rows does not compile; one with fewer gets empty views for the rest, and Picture leaves
    // those lines in the ground colour.
    PixelMap rows;
};

// The built-in actions by resource (1101 Condition .. 1111 Cursor), then the host events
// (1200 PageEnter .. 1212 UserEvent).
constexpr std::array<Drawn, 24> kPictures = {{
    {1101, // Condition
     {
         ".......kk.......",
         "......kBBk......",
         ".....kBBBBk.....",
         "....kBBkkkBk....",
         "...kBBkBBBkBk...",
         "..kBBBBBBBkBBk..",
         ".kBBBBBBBkBBBBk.",
         "kBBBBBBBkBBBBBBk",
         "kBBBBBBkBBBBBBBk",
         ".kBBBBBkBBBBBBk.",
         "..kBBBBBBBBBBk..",
         "...kBBBkBBBBk...",
         "....kBBkBBBk....",
         ".....kBBBBk.....",
         "......kBBk......",
         ".......kk.......",
     }},
    {1102, // Internet
     {
         ".....bbbbbb.....",
         "...bbBBbbBBbb...",
         "..bBBBbBBbBBBb..",
         ".bBBBbBBBBbBBBb.",
         ".bBBbBBBBBBbBBb.",
         "bbbbbbbbbbbbbbbb",
         "bBBbBBBBBBBBbBBb",
         "bBBbBBBBBBBBbBBb",
         "bBBbBBBBBBBBbBBb",
         "bBBbBBBBBBBBbBBb",
         "bbbbbbbbbbbbbbbb",
         ".bBBbBBBBBBbBBb.",
         ".bBBBbBBBBbBBBb.",
         "..bBBBbBBbBBBb..",
         "...bbBBbbBBbb...",
         ".....bbbbbb.....",
     }},
    {1103, // Timer
     {
         "......kkkk......",
         ".......kk.......",
         ".....kkkkkk...k.",
         "...kkwwwwwwkkkk.",
         "..kwwwwkwwwwwk..",
         "..kwwwwkwwwwwk..",
         ".kwwwwwkwwwwwwk.",
         ".kwwwwwkwwwwwwk.",
         ".kwwwwwkkkkkwwk.",
         ".kwwwwwwwwwwwwk.",
         ".kwwwwwwwwwwwwk.",
         "..kwwwwwwwwwwk..",
         "..kwwwwwwwwwwk..",
         "...kkwwwwwwkk...",
         ".....kkkkkk.....",
         "................",
     }},
    {1104, // Assign
     {
         "................",
         "................",
         "................",
         "................",
         "bb....bb........",
         ".bb..bb...kkkkkk",
         "..bbbb....kkkkkk",
         "...bb...........",
         "..bbbb..........",
         ".bb..bb...kkkkkk",
         "bb....bb..kkkkkk",
         "................",
         "................",
         "................",
         "................",
         "................",
     }},
    {1105, // Pause
     {
         "................",
         "................",
         "...kkkk..kkkk...",
         "...kyyk..kyyk...",
         "...kyyk..kyyk...",
         "...kyyk..kyyk...",
         "...kyyk..kyyk...",
         "...kyyk..kyyk...",
         "...kyyk..kyyk...",
         "...kyyk..kyyk...",
         "...kyyk..kyyk...",
         "...kyyk..kyyk...",
         "...kyyk..kyyk...",
         "...kkkk..kkkk...",
         "................",
         "................",
     }},
    {1106, // Event
     {
         "........kkkkkk..",
         ".......kyyyyyk..",
         "......kyyyyyk...",
         ".....kyyyyyk....",
         "....kyyyyyk.....",
         "...kyyyyykkkkk..",
         "..kyyyyyyyyyyk..",
         "..kkkkkyyyyyk...",
         "......kyyyyk....",
         ".....kyyyyk.....",
         ".....kyyyk......",
         "....kyyyk.......",
         "....kyyk........",
         "...kyyk.........",
         "...kyk..........",
         "...kk...........",
     }},
    {1109, // Audio
     {
         "................",
         "................",
         "......kk....b...",
         ".....kyk.....b..",
         "....kyyk..b...b.",
         "kkkkyyyk...b..b.",
         "kyykyyyk...b...b",
         "kyykyyyk.b..b..b",
         "kyykyyyk.b..b..b",
         "kyykyyyk...b...b",
         "kkkkyyyk...b..b.",
         "....kyyk..b...b.",
         ".....kyk.....b..",
         "......kk....b...",
         "................",
         "................",
     }},
    {1107, // Output
     {
         "................",
         "kkkkkkkkkkkkkkkk",
         "kddddddddddddddk",
         "kkkkkkkkkkkkkkkk",
         "kSSSSSSSSSSSSSSk",
         "kSgSSSSSSSSSSSSk",
         "kSSgSSggggggSSSk",
         "kSgSSSSSSSSSSSSk",
         "kSSSSSSSSSSSSSSk",
         "kSgggggggggSSSSk",
         "kSSSSSSSSSSSSSSk",
         "kSggggggSSSSSSSk",
         "kSSSSSSSSSSSSSSk",
         "kkkkkkkkkkkkkkkk",
         "................",
         "................",
     }},
    {1108, // Visible
     {
         "................",
         "................",
         "................",
         "................",
         ".....kkkkkk.....",
         "...kk......kk...",
         "..k....bb....k..",
         ".k....bkkb....k.",
         "k....bkkkkb....k",
         ".k....bkkb....k.",
         "..k....bb....k..",
         "...kk......kk...",
         ".....kkkkkk.....",
         "................",
         "................",
         "................",
     }},
    {1110, // Stop
     {
         "................",
         ".....RRRRRR.....",
         "....RrrrrrrR....",
         "...RrrrrrrrrR...",
         "..RrrrrrrrrrrR..",
         ".RrrrrrrrrrrrrR.",
         ".RrrrrrrrrrrrrR.",
         ".Rr..........rR.",
         ".Rr..........rR.",
         ".RrrrrrrrrrrrrR.",
         ".RrrrrrrrrrrrrR.",
         "..RrrrrrrrrrrR..",
         "...RrrrrrrrrR...",
         "....RrrrrrrR....",
         ".....RRRRRR.....",
         "................",
     }},
    {1111, // Cursor
     {
         "....k...........",
         "....kk..........",
         "....kwk.........",
         "....kwwk........",
         "....kwwwk.......",
         "....kwwwwk......",
         "....kwwwwwk.....",
         "....kwwwwwwk....",
         "....kwwwwwwwk...",
         "....kwwwwwkkkk..",
         "....kwwkwwk.....",
         "....kwk.kwwk....",
         "....kk..kwwk....",
         "....k....kwwk...",
         ".........kwwk...",
         "..........kk....",
     }},
    {1200, // PageEnter
     {
         "....kkkkkkkkk...",
         "....kwwwwwwwkk..",
         "....kwwwwwwwkwk.",
         "....kwwwwwwwkkkk",
         "....kwwwgwwwwwwk",
         "....kwwwggwwwwwk",
         "....kwwwgggwwwwk",
         "ggggggggggggwwwk",
         "ggggggggggggwwwk",
         "....kwwwgggwwwwk",
         "....kwwwggwwwwwk",
         "....kwwwgwwwwwwk",
         "....kwwwwwwwwwwk",
         "....kwwwwwwwwwwk",
         "....kwwwwwwwwwwk",
         "....kkkkkkkkkkkk",
     }},
    {1201, // PageLoaded
     {
         "..kkkkkkkkk.....",
         "..kwwwwwwwkk....",
         "..kwwwwwwwkwk...",
         "..kwwwwwwwkkkk..",
         "..kwwwwwwwwwwk..",
         "..kwwwwwwwwwGG..",
         "..kwwwwwwwwGGk..",
         "..kwwwwwwwGGwk..",
         "..kGwwwwwGGwwk..",
         "..kGGwwwGGwwwk..",
         "..kwGGwGGwwwwk..",
         "..kwwGGGwwwwwk..",
         "..kwwwGwwwwwwk..",
         "..kwwwwwwwwwwk..",
         "..kwwwwwwwwwwk..",
         "..kkkkkkkkkkkk..",
     }},
    {1202, // PageExit
     {
         "kkkkkkkkk.......",
         "kwwwwwwwkk......",
         "kwwwwwwwkwk.....",
         "kwwwwwwwkkkk....",
         "kwwwwwwwwwwkr...",
         "kwwwwwwwwwwkrr..",
         "kwwwwwwwwwwkrrr.",
         "kwwwwrrrrrrrrrrr",
         "kwwwwrrrrrrrrrrr",
         "kwwwwwwwwwwkrrr.",
         "kwwwwwwwwwwkrr..",
         "kwwwwwwwwwwkr...",
         "kwwwwwwwwwwk....",
         "kwwwwwwwwwwk....",
         "kwwwwwwwwwwk....",
         "kkkkkkkkkkkk....",
     }},
    {1203, // MouseDown
     {
         "................",
         "................",
         "..kkkkk.....gg..",
         ".kbbkwwk....gg..",
         "kbbbkwwwk...gg..",
         "kbbbkwwwk...gg..",
         "kkkkkkkkk...gg..",
         "kwwwwwwwk...gg..",
         "kwwwwwwwk.gggggg",
         "kwwwwwwwk..gggg.",
         "kwwwwwwwk...gg..",
         "kwwwwwwwk.......",
         ".kwwwwwk........",
         "..kkkkk.........",
         "................",
         "................",
     }},
    {1204, // MouseMove
     {
         "................",
         "................",
         ".........kkkkk..",
         "........kwwkwwk.",
         ".......kwwwkwwwk",
         ".......kwwwkwwwk",
         "kkkk...kkkkkkkkk",
         ".......kwwwwwwwk",
         "..kkkk.kwwwwwwwk",
         ".......kwwwwwwwk",
         "kkkk...kwwwwwwwk",
         ".......kwwwwwwwk",
         "........kwwwwwk.",
         ".........kkkkk..",
         "................",
         "................",
     }},
    {1205, // MouseUp
     {
         "................",
         "................",
         "..kkkkk.....gg..",
         ".kbbkwwk...gggg.",
         "kbbbkwwwk.gggggg",
         "kbbbkwwwk...gg..",
         "kkkkkkkkk...gg..",
         "kwwwwwwwk...gg..",
         "kwwwwwwwk...gg..",
         "kwwwwwwwk...gg..",
         "kwwwwwwwk...gg..",
         "kwwwwwwwk.......",
         ".kwwwwwk........",
         "..kkkkk.........",
         "................",
         "................",
     }},
    {1206, // MouseEnter
     {
         "................",
         "................",
         ".....b.b.b.b.b.b",
         "................",
         ".....b...k.....b",
         "g........kk.....",
         "gg...b...kwk...b",
         "ggg......kwwk...",
         "gggg.b...kwwwk.b",
         "ggg......kwkkk..",
         "gg...b...kk....b",
         "g........k......",
         ".....b.........b",
         "................",
         ".....b.b.b.b.b.b",
         "................",
     }},
    {1207, // MouseExit
     {
         "................",
         "................",
         "b.b.b.b.b.b.....",
         "................",
         "b.........bk....",
         "...r.......kk...",
         "b..rr.....bkwk..",
         "...rrr.....kwwk.",
         "b..rrrr...bkwwwk",
         "...rrr.....kwkkk",
         "b..rr.....bkk...",
         "...r.......k....",
         "b.........b.....",
         "................",
         "b.b.b.b.b.b.....",
         "................",
     }},
    {1208, // MouseDrag
     {
         "................",
         "................",
         ".........kkkkk..",
         "........kbbkwwk.",
         ".......kbbbkwwwk",
         ".......kbbbkwwwk",
         "kkkk...kkkkkkkkk",
         ".......kwwwwwwwk",
         "..kkkk.kwwwwwwwk",
         ".......kwwwwwwwk",
         "kkkk...kwwwwwwwk",
         ".......kwwwwwwwk",
         "........kwwwwwk.",
         ".........kkkkk..",
         "................",
         "................",
     }},
    {1209, // MouseDblClick
     {
         "................",
         "................",
         "..kkkkk....bbb..",
         ".kbbkwwk..b...b.",
         "kbbbkwwwk.....b.",
         "kbbbkwwwk....b..",
         "kkkkkkkkk...b...",
         "kwwwwwwwk..b....",
         "kwwwwwwwk.bbbbb.",
         "kwwwwwwwk.......",
         "kwwwwwwwk.......",
         "kwwwwwwwk.......",
         ".kwwwwwk........",
         "..kkkkk.........",
         "................",
         "................",
     }},
    {1210, // Key
     {
         "................",
         ".kkkkkkkkkkkkkk.",
         "kppppppppppppppk",
         "kpwwwwwwwwwwwwpk",
         "kpwwwwwkkwwwwwpk",
         "kpwwwwkwwkwwwwpk",
         "kpwwwkwwwwkwwwpk",
         "kpwwwkwwwwkwwwpk",
         "kpwwwkkkkkkwwwpk",
         "kpwwwkwwwwkwwwpk",
         "kpwwwkwwwwkwwwpk",
         "kpwwwwwwwwwwwwpk",
         "kppppppppppppppk",
         "kddddddddddddddk",
         ".kkkkkkkkkkkkkk.",
         "................",
     }},
    {1211, // Timer
     {
         ".kkkkkkkkkkkkkk.",
         ".kkkkkkkkkkkkkk.",
         "..kwwwwwwwwwwk..",
         "..kyyyyyyyyyyk..",
         "...kyyyyyyyyk...",
         "....kyyyyyyk....",
         ".....kyyyyk.....",
         "......kyyk......",
         "......kwwk......",
         ".....kwwywk.....",
         "....kwwwywwk....",
         "...kwwwyyywwk...",
         "..kwwyyyyyyywk..",
         "..kyyyyyyyyyyk..",
         ".kkkkkkkkkkkkkk.",
         ".kkkkkkkkkkkkkk.",
     }},
    {1212, // UserEvent
     {
         "......kkkk......",
         ".....kbbbbk.....",
         "....kbbbbbbk....",
         "....kbbbbbbk....",
         "....kbbbbbbk....",
         ".....kbbbbk.....",
         "......kkkk......",
         "....kkkkkkkk....",
         "..kkbbbbbbbbkk..",
         ".kbbbbbbbbbbbbk.",
         "kbbbbbbbbbbbbbbk",
         "kbbbbbbbbbbbbbbk",
         "kbbbbbbbbbbbbbbk",
         "kbbbbbbbbbbbbbbk",
         "kkkkkkkkkkkkkkkk",
         "................",
     }},
}};

// Walks the palette from the front, so 'k' is found at the first comparison and 'S' at the
// twelfth. A dot also costs all twelve before the fallback, which bounds a picture of 256 pixels
// at 3072 comparisons.
uint32_t PixelOf(char letter)
{
    for (const Ink& ink : kPalette) {
        if (ink.letter == letter) {
            return ink.pixel;
        }
    }
    // Reached by the dot, and just as well by a letter that kPalette lacks: such a letter shows up
    // as white with no error. A map that uses a new letter therefore needs the matching palette
    // entry too.
    return kGround;
}

} // namespace

// Draws from scratch on each call, so the caller may change the surface it gets without affecting
// later ones. For id 1104 the search passes three entries and stops at the fourth; its row 4 is
// "bb....bb........", so x = 0 gives 'b' and the pixel 0x1E50BE, while x = 2 gives a dot and stays
// white. An id that matches no entry, a negative one included, runs through the whole table to the
// framed blank.
Surface HostArt::Picture(int id)
{
    // Filled before the search because both outcomes build on it: a map is drawn over the ground,
    // and the framed blank keeps it as its inside.
    Surface surface(kSize, kSize, kGround);
    // The search goes by id, not by position, so the entries need not be in numeric order; 1109 in
    // fact stands before 1107. The table's length of 24 is 11 actions and 13 events. Removing an
    // entry without lowering it would leave one with id 0 and empty rows, so that Picture(0) would
    // return plain white without a frame and Ids would list 0.
    for (const Drawn& picture : kPictures) {
        if (picture.id != id) {
            continue;
        }
        // The index needs no further check, since the array of rows has exactly kSize elements,
        // even when a map spells out fewer.
        for (int y = 0; y < kSize; ++y) {
            const std::string_view row = picture.rows[static_cast<size_t>(y)];
            // Two limits are needed. The row's own length stops the read at the end of a short
            // row, whose remaining pixels keep the ground; kSize stops a row that is too long from
            // writing past the right edge. A row of 14 letters sets x = 0 to 13 and leaves 14 and
            // 15 white.
            for (int x = 0; x < kSize && x < static_cast<int>(row.size()); ++x) {
                surface.SetPixel(x, y, PixelOf(row[static_cast<size_t>(x)]));
            }
        }
        // Leaves at the first match, so a second entry with the same id would never be drawn,
        // although Ids would list it twice.
        return surface;
    }
    // Not one of the host's own: a framed blank.
    surface.FillRect(0, 0, kSize, 1, kFrame);
    // The border is one pixel wide and lies on rows and columns 0 and 15, which leaves 14 x 14
    // pixels of ground inside. Each corner is painted by two strips, but in one colour, so the
    // order of the four calls does not matter.
    surface.FillRect(0, kSize - 1, kSize, kSize, kFrame);
    surface.FillRect(0, 0, 1, kSize, kFrame);
    surface.FillRect(kSize - 1, 0, kSize, kSize, kFrame);
    return surface;
}

// Reads the ids off kPictures, so a picture added there is listed without a second place to
// update. The order is the table's and not numeric: 1109 comes ahead of 1107 and 1108, and a
// caller that needs them ascending has to sort.
std::vector<int> HostArt::Ids()
{
    std::vector<int> ids;
    for (const Drawn& picture : kPictures) {
        ids.push_back(picture.id);
    }
    return ids;
}
