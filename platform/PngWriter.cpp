/*
 * Builds a PNG in memory and, on request, puts it on disk. Encode flattens the surface into
 * filtered rows, packs them with zlib and wraps header, pixels and end mark as chunks behind the
 * signature. An empty vector is the one sign of failure on that path, and WriteFile checks it
 * before it opens the file, so a failed encoding leaves an existing file untouched.
 */
#include "platform/PngWriter.h"

#include "platform/Surface.h"

#include <zlib.h>

#include <cstdio>
#include <memory>

namespace {

constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

void PutBigEndian32(std::vector<uint8_t>& out, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(value >> shift));
}

// A chunk is length, type, data, and the CRC of type and data.
void PutChunk(std::vector<uint8_t>& out, const char (&type)[5], const std::vector<uint8_t>& data)
{
    PutBigEndian32(out, static_cast<uint32_t>(data.size()));
    // An offset, not a pointer: the inserts below may move the buffer. It lies after the length,
    // which the CRC leaves out.
    const size_t typeAt = out.size();
    // Four characters only; the literal's closing zero must not reach the file.
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32(crc, out.data() + typeAt, static_cast<uInt>(4 + data.size()));
    PutBigEndian32(out, static_cast<uint32_t>(crc));
}

// Every row starts with filter type 0 (none), then red, green, blue of each pixel.
std::vector<uint8_t> RawRows(const Surface& surface)
{
    std::vector<uint8_t> raw;
    // One filter byte and three per pixel: a row 2 pixels wide takes 7 bytes.
    const size_t rowBytes = 1 + 3 * static_cast<size_t>(surface.Width());
    raw.reserve(static_cast<size_t>(surface.Height()) * rowBytes);
    for (int y = 0; y < surface.Height(); ++y) {
        raw.push_back(0);
        const uint32_t* row = surface.Row(y);
        for (int x = 0; x < surface.Width(); ++x) {
            // Red sits in bits 16 to 23, green in 8 to 15, blue in 0 to 7; the top byte is
            // dropped.
            raw.push_back(static_cast<uint8_t>(row[x] >> 16));
            raw.push_back(static_cast<uint8_t>(row[x] >> 8));
            raw.push_back(static_cast<uint8_t>(row[x]));
        }
    }
    return raw;
}

bool Compress(const std::vector<uint8_t>& raw, std::vector<uint8_t>& packed)
{
    // The worst-case size goes in as the room available; compress2 replaces it with the bytes
    // used, to which the vector is then cut.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    packed.resize(size);
    if (compress2(packed.data(), &size, raw.data(), static_cast<uLong>(raw.size()),
                  Z_BEST_COMPRESSION) != Z_OK)
        return false;
    packed.resize(size);
    return true;
}

} // namespace

std::vector<uint8_t> PngWriter::Encode(const Surface& surface)
{
    if (surface.IsEmpty())
        return {};
    std::vector<uint8_t> packed;
    if (!Compress(RawRows(surface), packed))
        return {};
    std::vector<uint8_t> header;
    PutBigEndian32(header, static_cast<uint32_t>(surface.Width()));
    PutBigEndian32(header, static_cast<uint32_t>(surface.Height()));
    // 8 bits a sample, RGB, deflate, the standard filter set, no interlace.
    header.insert(header.end(), {8, 2, 0, 0, 0});

    std::vector<uint8_t> png(std::begin(kSignature), std::end(kSignature));
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", packed);
    PutChunk(png, "IEND", {});
    return png;
}

bool PngWriter::WriteFile(const Surface& surface, const std::string& path)
{
    std::vector<uint8_t> png = Encode(surface);
    if (png.empty())
        return false;
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!file)
        return false;
    bool written = std::fwrite(png.data(), 1, png.size(), file.get()) == png.size();
    // Closing flushes buffered data and can itself fail, so its result counts too. It stands first
    // so that the file is closed even after a short write, and release() keeps the pointer from
    // closing it again.
    return std::fclose(file.release()) == 0 && written;
}
