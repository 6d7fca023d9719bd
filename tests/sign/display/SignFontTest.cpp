#include "sign/display/SignFont.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

struct Record {
    uint16_t code;
    uint8_t width;
    Bytes bits;
};

// A .vlf file: height, space width, count, reserved, then the records as given.
Bytes Vlf(uint8_t height, uint8_t spaceWidth, const std::vector<Record>& records, int count = -1)
{
    const auto n = static_cast<uint16_t>(count < 0 ? records.size() : static_cast<size_t>(count));
    Bytes bytes = {height, spaceWidth, static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(n),
                   0xAB, 0xCD};
    for (const Record& r : records) {
        bytes.insert(bytes.end(),
                     {static_cast<uint8_t>(r.code >> 8), static_cast<uint8_t>(r.code), r.width});
        bytes.insert(bytes.end(), r.bits.begin(), r.bits.end());
    }
    return bytes;
}

// The glyph as text, one line per row, '#' lit and '.' unlit.
std::string Picture(const Glyph* glyph)
{
    if (glyph == nullptr)
        return "(none)";
    std::string text;
    for (int row = 0; row < glyph->Height(); ++row) {
        for (int column = 0; column < glyph->Width(); ++column)
            text += glyph->Cell(column, row) ? '#' : '.';
        text += '\n';
    }
    return text;
}

std::string Lines(std::initializer_list<std::string_view> rows)
{
    std::string text;
    for (std::string_view row : rows)
        (text += row) += '\n';
    return text;
}

std::unique_ptr<SignFont> ReadOk(const Bytes& bytes)
{
    SignFont::ReadResult result = SignFont::Read(bytes, "test.vlf");
    EXPECT_EQ(result.error, FontError::None) << result.message;
    EXPECT_TRUE(result.message.empty());
    return std::move(result.font);
}

TEST(SignFont, ReadsCellsColumnByColumnAndAddsTheSpace)
{
    // Bits 0-6 are column 0; bit 7 of the first byte is column 1, row 0. The last byte's bits
    // after bit 2 (cell 34, column 4 row 6) are padding.
    auto font = ReadOk(Vlf(7, 3, {{0x0041, 5, {0xFF, 0x01, 0x00, 0x80, 0xFC}}}));
    ASSERT_TRUE(font);
    EXPECT_EQ(font->Height(), 7);
    EXPECT_EQ(font->SpaceWidth(), 3);
    EXPECT_EQ(Picture(font->GetGlyph('A')),
              Lines({"##...", "##...", "#....", "#...#", "#....", "#....", "#...#"}));
    EXPECT_EQ(Picture(font->GetGlyph(' ')),
              Lines({"...", "...", "...", "...", "...", "...", "..."}));
    EXPECT_EQ(font->GlyphCount(), 2u);
}

TEST(SignFont, RecordTakesExactlyItsCellBytes)
{
    // Width 3 x height 7 is 21 cells in 3 bytes (3 padding bits, set here); width 0 takes none.
    auto font = ReadOk(Vlf(7, 2, {{'a', 3, {0x80, 0x00, 0xE0}}, {'b', 0, {}}, {'c', 1, {0x41}}}));
    ASSERT_TRUE(font);
    EXPECT_EQ(Picture(font->GetGlyph('a')),
              Lines({".#.", "...", "...", "...", "...", "...", "..."}));
    EXPECT_EQ(font->GlyphWidth('b'), 0);
    EXPECT_EQ(Picture(font->GetGlyph('c')), Lines({"#", ".", ".", ".", ".", ".", "#"}));
}

TEST(SignFont, LooksCharactersUpUnderTheirCodes)
{
    struct Case {
        char character;
        int expectedWidth; // widths tell the glyphs apart; 6 is the file's space glyph
    };
    auto font = ReadOk(Vlf(1, 9, {{' ', 6, {0}}, {0xFFE9, 2, {0}}, {0x00E8, 3, {0}}, {0x7F, 4, {0}},
                                  {0xFF80, 5, {0}}, {'x', 1, {0}}, {'x', 7, {0}}}));
    ASSERT_TRUE(font);
    const Case cases[] = {
        {'\xE9', 2}, // 0xE9 is looked up under 0xFFE9
        {'\xE8', 6}, // a glyph under 0x00E8 is never used: the space stands in
        {'\x7F', 4},
        {'\x80', 5},
        {'x', 7},    // the later of two records with the same code
        {'q', 6},    // missing: the space glyph
        {' ', 6},    // the file's own space is kept; no blank one of space width 9
    };
    for (const Case& c : cases) {
        EXPECT_EQ(font->GlyphWidth(c.character), c.expectedWidth)
            << "character " << int(static_cast<unsigned char>(c.character));
    }
}

TEST(SignFont, FontWithoutSpaceGlyphFindsNothingForMissingCharacters)
{
    SignFont font(4, 7);
    font.AddGlyph('A', std::make_unique<Glyph>(5, 7));
    EXPECT_EQ(font.GlyphWidth('A'), 5);
    EXPECT_EQ(font.GetGlyph('B'), nullptr);
    EXPECT_EQ(font.GlyphWidth('B'), 0);
}

TEST(SignFont, RefusesEveryTruncatedFile)
{
    const Bytes file = Vlf(7, 3, {{'A', 5, {1, 2, 3, 4, 5}}, {'B', 3, {6, 7, 8}}});
    for (size_t size = 0; size < file.size(); ++size) {
        const Bytes prefix(file.begin(), file.begin() + static_cast<long>(size));
        SignFont::ReadResult result = SignFont::Read(prefix, "short.vlf");
        EXPECT_EQ(result.error, FontError::Truncated) << "size " << size;
        EXPECT_EQ(result.font, nullptr);
        EXPECT_NE(result.message.find("short.vlf"), std::string::npos) << result.message;
    }
    EXPECT_EQ(SignFont::Read(Bytes(file.begin(), file.end() - 1), "f").message,
              "The font file f ends inside glyph 2 of 2.");
    // A count larger than the records present is a truncation too; extra bytes are ignored.
    EXPECT_EQ(SignFont::Read(Vlf(7, 3, {{'A', 0, {}}}, 2), "f").error, FontError::Truncated);
    Bytes longer = file;
    longer.insert(longer.end(), {0xFF, 0xFF, 0xFF});
    EXPECT_TRUE(ReadOk(longer));
}

TEST(SignFont, RefusesHeightZero)
{
    for (const Bytes& file : {Vlf(0, 3, {}), Vlf(0, 3, {{'A', 5, {}}})}) {
        SignFont::ReadResult result = SignFont::Read(file, "flat.vlf");
        EXPECT_EQ(result.error, FontError::ZeroHeight);
        EXPECT_EQ(result.font, nullptr);
        EXPECT_EQ(result.message, "The font file flat.vlf gives its glyphs a height of 0 rows.");
    }
}

TEST(SignFont, ReadFileReportsWhatCannotBeRead)
{
    const auto folder =
        std::filesystem::temp_directory_path() / ("lumbra-font-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "one.vlf").string();
    const Bytes file = Vlf(2, 1, {{'A', 1, {0x03}}});
    std::FILE* out = std::fopen(path.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    std::fwrite(file.data(), 1, file.size(), out);
    std::fclose(out);

    SignFont::ReadResult read = SignFont::ReadFile(path);
    ASSERT_TRUE(read.font) << read.message;
    EXPECT_EQ(Picture(read.font->GetGlyph('A')), Lines({"#", "#"}));

    // A device or a FIFO named as a font would fill the memory or block the thread.
    const std::string fifo = (folder / "fifo.vlf").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& bad :
         {(folder / "none.vlf").string(), folder.string(), std::string("/dev/zero"), fifo}) {
        SignFont::ReadResult result = SignFont::ReadFile(bad);
        EXPECT_EQ(result.error, FontError::CannotOpen) << bad;
        EXPECT_EQ(result.message, "Unable to open the font file " + bad + ".");
    }
    std::filesystem::remove_all(folder);
}

// The default fonts as committed in data/Fonts (the build copies them beside the program).
TEST(SignFont, DefaultFontsHoldTheDefaultText)
{
    struct Case {
        const char* file;
        int height;
    };
    for (const Case& c : {Case{"font1.vlf", 7}, Case{"font2.vlf", 10}}) {
        SignFont::ReadResult result =
            SignFont::ReadFile(std::string(LUMBRA_SOURCE_DIR) + "/data/Fonts/" + c.file);
        ASSERT_TRUE(result.font) << result.message;
        const SignFont& font = *result.font;
        EXPECT_EQ(font.Height(), c.height) << c.file;
        for (char character : std::string_view("Text to display")) {
            const Glyph* glyph = font.Lookup(SignFont::CodeOf(character));
            ASSERT_NE(glyph, nullptr) << c.file << " '" << character << "'";
            EXPECT_EQ(glyph->Height(), c.height);
            EXPECT_GT(glyph->Width(), 0);
        }
        // ASCII, Latin-1 and the euro sign, each under the code the lookup uses.
        for (int byte : {0x21, 0x7E, 0x80, 0xA0, 0xC4, 0xE9, 0xFF})
            EXPECT_NE(font.Lookup(SignFont::CodeOf(static_cast<char>(byte))), nullptr)
                << c.file << " " << byte;
        EXPECT_EQ(font.Lookup(0x00E9), nullptr);
    }
    auto font1 = SignFont::ReadFile(std::string(LUMBRA_SOURCE_DIR) + "/data/Fonts/font1.vlf").font;
    ASSERT_TRUE(font1);
    EXPECT_EQ(Picture(font1->GetGlyph('T')),
              Lines({".###", "..#.", "..#.", "..#.", "..#.", "..#.", "...."}));
    EXPECT_EQ(Picture(font1->GetGlyph('\xE9')),
              Lines({"..#.", ".#..", ".##.", "#.##", "##..", ".##.", "...."}));
    EXPECT_EQ(font1->GlyphWidth(' '), 4);
}

} // namespace
