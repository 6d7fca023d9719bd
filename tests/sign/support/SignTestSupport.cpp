/*
 * Supplies the files, fonts and comparisons that the sign's tests share. Character art goes
 * through WriteFont into a font file, LoadFonts brings such files into a sign, and ShowText paints
 * the loaded text into the offscreen picture. That picture can be checked with MatchesGolden,
 * which decodes a stored PNG and compares pixels, while GridPicture and Lines produce the same
 * text form for comparing grids.
 */
#include "SignTestSupport.h"

#include "platform/PngWriter.h"
#include "platform/Surface.h"
#include "sign/display/DisplayText.h"
#include "sign/plugin/Sign.h"
#include "support/FileContent.h"
#include "tools/VlfWriter.h"

#include <unistd.h>
#include <zlib.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// The most significant byte comes first: 00 00 01 2C gives 300. The caller must make sure that
// four bytes exist from `at` on.
uint32_t BigEndian32(const std::vector<uint8_t>& bytes, size_t at)
{
    return uint32_t{bytes[at]} << 24 | uint32_t{bytes[at + 1]} << 16 |
           uint32_t{bytes[at + 2]} << 8 | bytes[at + 3];
}

// Reads what PngWriter writes (8-bit RGB, filter type 0 on every row) into a surface; an empty
// surface for anything else.
Surface DecodePng(const std::vector<uint8_t>& png)
{
    // The signature takes 8 bytes and the header chunk 25: length 4, type 4, data 13, checksum 4.
    // The type is therefore at 12, the width at 16 and the height at 20.
    if (png.size() < 8 + 25 || BigEndian32(png, 12) != 0x49484452) // "IHDR"
        return Surface();
    const uint32_t width = BigEndian32(png, 16);
    const uint32_t height = BigEndian32(png, 20);
    // Bounds the buffer allocated below: at most (1 + 3 * 10000) * 10000 bytes, about 300 MB.
    if (width == 0 || height == 0 || width > 10000 || height > 10000)
        return Surface();
    std::vector<uint8_t> packed;
    // A chunk is its data plus 12 bytes for length, type and checksum; fewer than 12 bytes left
    // end the walk.
    for (size_t at = 8; at + 12 <= png.size();) {
        const uint32_t length = BigEndian32(png, at);
        // Compared with what remains, not as a sum with `at`; the loop condition keeps the
        // subtraction from going below zero.
        if (length > png.size() - at - 12)
            return Surface();
        // The compressed data may be spread over several chunks that form one zlib stream, so they
        // are joined before unpacking.
        if (BigEndian32(png, at + 4) == 0x49444154) // "IDAT"
            packed.insert(packed.end(), png.begin() + long(at + 8),
                          png.begin() + long(at + 8 + length));
        at += 12 + length;
    }
    // Each row starts with its filter byte: a width of 4 takes 1 + 12 = 13 bytes.
    const size_t rowBytes = 1 + 3 * size_t{width};
    std::vector<uint8_t> raw(rowBytes * height);
    uLongf rawSize = raw.size();
    // uncompress fails when the data would overrun the buffer and sets rawSize to what it wrote,
    // so data that is too short is refused as well.
    if (uncompress(raw.data(), &rawSize, packed.data(), packed.size()) != Z_OK ||
        rawSize != raw.size())
        return Surface();
    Surface surface(static_cast<int>(width), static_cast<int>(height));
    for (uint32_t y = 0; y < height; ++y) {
        const uint8_t* row = raw.data() + y * rowBytes;
        if (row[0] != 0)
            return Surface();
        // Pixel x starts at byte 1 + 3 * x, just past the filter byte, and is packed with red in
        // the high byte: 0xRRGGBB.
        for (uint32_t x = 0; x < width; ++x)
            surface.SetPixel(int(x), int(y),
                             uint32_t{row[1 + 3 * x]} << 16 | uint32_t{row[2 + 3 * x]} << 8 |
                                 row[3 + 3 * x]);
    }
    return surface;
}

std::vector<uint8_t> ReadAll(const std::string& path)
{
    const std::string content = ReadFileContent(path);
    return {content.begin(), content.end()};
}

} // namespace

TempFolder::TempFolder()
{
    // The process id separates test programs running at once, the serial separates folders within
    // one of them.
    static std::atomic<int> serial{0};
    m_path = std::filesystem::temp_directory_path() /
             ("lumbra-sign-" + std::to_string(getpid()) + "-" + std::to_string(serial++));
    std::filesystem::create_directories(m_path);
}

TempFolder::~TempFolder()
{
    // The overload with an error code does not throw for a file system error, which would end the
    // program if it left a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::string TempFolder::File(const std::string& name) const
{
    return (m_path / name).string();
}

bool WriteFont(const std::string& path, int height, int spaceWidth,
               const std::vector<GlyphArt>& glyphs)
{
    VlfWriter writer(height, spaceWidth);
    for (const GlyphArt& art : glyphs) {
        // The first row sets the width, so the rows used must be at least that long. Rows beyond
        // `height` are ignored, and no cells are set for missing ones.
        const int width = art.rows.empty() ? 0 : int(art.rows[0].size());
        GlyphCells cells(width, height);
        for (int row = 0; row < height && row < int(art.rows.size()); ++row)
            for (int column = 0; column < width; ++column)
                if (art.rows[size_t(row)][size_t(column)] == '#')
                    cells.Set(column, row);
        // A refused glyph ends the work before any file is written.
        if (!writer.Add(art.code, cells))
            return false;
    }
    return writer.WriteFile(path);
}

bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(out);
}

std::string DefaultFont(const std::string& name)
{
    return std::string(LUMBRA_SOURCE_DIR) + "/data/Fonts/" + name;
}

// The calls keep this order: prepare, add each font, select, then load. A font that cannot be
// added fails the test but does not stop the loading.
void LoadFonts(Sign& sign, const std::vector<std::string>& paths, int select)
{
    sign.ResourcePrepare();
    for (const std::string& path : paths)
        EXPECT_GE(sign.AddFont(path), 0) << path;
    sign.SetCurrentFontIndex(select);
    sign.ResourceLoad();
}

void ShowText(Sign& sign)
{
    SignDisplay& display = sign.Display();
    const DisplayText& text = display.Text();
    // Runs over the grid, not the text: of a text six columns wide, a grid of five shows the first
    // five. Unlit cells are painted in colour 0, which overwrites whatever was there.
    for (int column = 0; column < display.Geometry().columns; ++column)
        for (int row = 0; row < display.Geometry().rows; ++row)
            display.PaintCell(display.Offscreen(), column, row,
                              text.Cell(column, row) ? text.ColumnColor(column) : 0);
}

std::string GridPicture(const DisplayText& text)
{
    std::string picture;
    for (int row = 0; row < text.Rows(); ++row) {
        // A lit cell in a column of colour 3 becomes '3'; the form stays one character per cell
        // for indices up to 9.
        for (int column = 0; column < text.Width(); ++column)
            picture += text.Cell(column, row) ? char('0' + text.ColumnColor(column)) : '.';
        picture += '\n';
    }
    return picture;
}

std::string Lines(std::initializer_list<std::string> rows)
{
    std::string text;
    // Ends every row with a line break, the last one too, as GridPicture does: {"1.", ".2"} gives
    // "1.\n.2\n".
    for (const std::string& row : rows)
        (text += row) += '\n';
    return text;
}

testing::AssertionResult MatchesGolden(const Surface& surface, const std::string& name)
{
    const std::string path = std::string(LUMBRA_SOURCE_DIR) + "/tests/sign/display/golden/" + name + ".png";
    // Only the variable's presence counts; even a value of 0 rewrites the picture.
    if (std::getenv("LUMBRA_UPDATE_GOLDEN")) {
        if (!PngWriter::WriteFile(surface, path))
            return testing::AssertionFailure() << "cannot write " << path;
        return testing::AssertionSuccess() << "rewrote " << path;
    }
    const Surface golden = DecodePng(ReadAll(path));
    std::ostringstream difference;
    // Covers an absent file as well as one that DecodePng cannot take.
    if (golden.IsEmpty()) {
        difference << "no readable golden picture " << path;
    } else if (golden.Width() != surface.Width() || golden.Height() != surface.Height()) {
        difference << "size " << surface.Width() << "x" << surface.Height() << ", golden "
                   << golden.Width() << "x" << golden.Height();
    } else {
        // Anything written to `difference` ends both loops, so only the first differing pixel is
        // reported. The coordinates go out before std::hex and stay decimal.
        for (int y = 0; y < golden.Height() && difference.tellp() == 0; ++y)
            for (int x = 0; x < golden.Width() && difference.tellp() == 0; ++x)
                if (golden.GetPixel(x, y) != surface.GetPixel(x, y))
                    difference << "first difference at (" << x << ", " << y << "): " << std::hex
                               << surface.GetPixel(x, y) << ", golden " << golden.GetPixel(x, y);
    }
    if (difference.tellp() == 0)
        return testing::AssertionSuccess();
    // The result of this write is ignored, as the test fails with the difference either way.
    const std::string drawn =
        (std::filesystem::temp_directory_path() / ("lumbra-" + name + ".png")).string();
    (void)PngWriter::WriteFile(surface, drawn);
    return testing::AssertionFailure() << name << ": " << difference.str() << "; drawn: " << drawn
                                       << " (LUMBRA_UPDATE_GOLDEN=1 rewrites the golden files)";
}
