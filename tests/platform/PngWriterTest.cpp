/*
 * Checks PngWriter by reading its output back with a small independent decoder. Decode walks the
 * chunks, joins and inflates the image data and returns size and pixels, which the tests compare
 * with the surface they encoded. The file test compares the bytes on disk with those from Encode,
 * so the decoder is not needed there.
 */
#include "platform/PngWriter.h"
#include "platform/Surface.h"

#include "abi/QelAbi.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Reads four bytes, highest first: 00 00 01 02 gives 258. The caller must make sure that at + 3
// lies within the bytes.
uint32_t BigEndian32(const std::vector<uint8_t>& bytes, size_t at)
{
    // Each byte is widened before its shift; as a plain int, a first byte of 0x80 or more would be
    // shifted into the sign bit.
    return uint32_t{bytes[at]} << 24 | uint32_t{bytes[at + 1]} << 16 |
           uint32_t{bytes[at + 2]} << 8 | bytes[at + 3];
}

// Just enough of a PNG reader for what the writer produces: checks the signature, every chunk's
// CRC and the order IHDR, IDAT..., IEND, then inflates the rows (filter type 0 only) into
// 0x00RRGGBB pixels. Fails the test on anything else.
struct Decoded {
    uint32_t width = 0;
    uint32_t height = 0;
    std::vector<uint32_t> pixels;
};

Decoded Decode(const std::vector<uint8_t>& png)
{
    Decoded result;
    const uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_TRUE(png.size() > 8 &&
                std::equal(std::begin(signature), std::end(signature), png.begin()));
    std::vector<std::string> order;
    std::vector<uint8_t> packed;
    // The first chunk follows the 8 signature bytes. A chunk takes at least 12 bytes: length, type
    // and CRC of 4 bytes each, around data that may be empty.
    for (size_t at = 8; at + 12 <= png.size();) {
        const uint32_t length = BigEndian32(png, at);
        EXPECT_LE(at + 12 + length, png.size());
        const auto chunk = png.begin() + static_cast<long>(at);
        const std::string type(chunk + 4, chunk + 8);
        // The CRC covers the type and the data but not the length field, hence the start at + 4
        // and the size 4 + length.
        const uLong crc = crc32(crc32(0, Z_NULL, 0), png.data() + at + 4, 4 + length);
        EXPECT_EQ(crc, BigEndian32(png, at + 8 + length)) << type;
        const auto data = png.begin() + static_cast<long>(at) + 8;
        if (type == "IHDR") {
            std::vector<uint8_t> header(data, data + length);
            result.width = BigEndian32(header, 0);
            result.height = BigEndian32(header, 4);
            // The bytes after the size are bit depth 8, colour type 2 (RGB without alpha), then
            // compression, filter method and interlacing, all 0. The row arithmetic below holds
            // for just this layout.
            EXPECT_EQ(std::vector<uint8_t>(header.begin() + 8, header.end()),
                      (std::vector<uint8_t>{8, 2, 0, 0, 0}));
        } else if (type == "IDAT") {
            // The IDAT chunks are pieces of one zlib stream, so they are joined before inflating.
            packed.insert(packed.end(), data, data + length);
        }
        // Neighbours of the same type count once, so the order check holds however many IDAT
        // chunks the writer makes.
        if (order.empty() || order.back() != type)
            order.push_back(type);
        at += 12 + length;
    }
    EXPECT_EQ(order, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));

    // A row is one filter byte and three bytes per pixel: a width of 3 gives 10 bytes, and two
    // such rows 20.
    const size_t rowBytes = 1 + 3 * size_t{result.width};
    std::vector<uint8_t> raw(rowBytes * result.height);
    // Holds the capacity going in and the inflated size coming out. Too much data makes uncompress
    // fail; too little shows in the size comparison.
    uLongf rawSize = raw.size();
    EXPECT_EQ(uncompress(raw.data(), &rawSize, packed.data(), packed.size()), Z_OK);
    EXPECT_EQ(rawSize, raw.size());
    for (size_t y = 0; y < result.height; ++y) {
        const uint8_t* row = raw.data() + y * rowBytes;
        EXPECT_EQ(row[0], 0) << "filter of row " << y;
        for (size_t x = 0; x < result.width; ++x)
            result.pixels.push_back(uint32_t{row[1 + 3 * x]} << 16 | uint32_t{row[2 + 3 * x]} << 8 |
                                    row[3 + 3 * x]);
    }
    return result;
}

TEST(PngWriter, EncodesEveryPixelInOrder)
{
    // One pixel each of pure red, green and blue on a background with three different channels:
    // swapped channels or a wrong pixel order would change the result.
    Surface surface(3, 2, 0x00112233);
    surface.SetPixel(0, 0, 0x00FF0000);
    surface.SetPixel(2, 0, 0x0000FF00);
    surface.SetPixel(1, 1, 0x000000FF);
    Decoded picture = Decode(PngWriter::Encode(surface));
    EXPECT_EQ(picture.width, 3u);
    EXPECT_EQ(picture.height, 2u);
    EXPECT_EQ(picture.pixels, (std::vector<uint32_t>{0x00FF0000, 0x00112233, 0x0000FF00,
                                                     0x00112233, 0x000000FF, 0x00112233}));
}

TEST(PngWriter, EncodesAViewWithPaddedRows)
{
    // Two rows of two pixels, stored three apart; the 99s are padding and must not reach the
    // picture.
    std::vector<uint32_t> pixels = {1, 2, 99, 3, 4, 99};
    const QelSurface host{pixels.data(), 2, 2, 3};
    Decoded picture = Decode(PngWriter::Encode(Surface::Borrow(host)));
    EXPECT_EQ(picture.pixels, (std::vector<uint32_t>{1, 2, 3, 4}));
}

TEST(PngWriter, WritesTheFileOrReportsFailure)
{
    const auto folder = std::filesystem::temp_directory_path() /
                        ("lumbra-png-" + std::to_string(getpid()));
    // The process id in the name keeps test runs at the same time out of each other's files.
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "picture.png").string();
    Surface surface(5, 4, 0x00808080);

    ASSERT_TRUE(PngWriter::WriteFile(surface, path));
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> written((std::istreambuf_iterator<char>(in)),
                                 std::istreambuf_iterator<char>());
    EXPECT_EQ(written, PngWriter::Encode(surface));

    // The parent folder does not exist, so the file cannot be created. An empty surface has no
    // encoding and is reported as a failure too.
    EXPECT_FALSE(PngWriter::WriteFile(surface, (folder / "missing" / "picture.png").string()));
    EXPECT_FALSE(PngWriter::WriteFile(Surface(), (folder / "empty.png").string()));
    EXPECT_TRUE(PngWriter::Encode(Surface()).empty());
    std::filesystem::remove_all(folder);
}

} // namespace
