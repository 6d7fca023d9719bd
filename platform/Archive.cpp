/*
 * Writes values into a growing byte buffer or reads them back from borrowed bytes, in one
 * direction fixed by the constructor. Reads that reach this code go through Take, which checks the
 * direction and the remaining size before it moves the position. Strings carry a length prefix of
 * one byte, a word or 32 bits, and the reader also accepts 16-bit text, which it converts to the
 * Windows-1252 code page.
 */
#include "platform/Archive.h"

#include "platform/ArchiveError.h"
#include "platform/Windows1252.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

constexpr size_t kFirstBlock = 64 * 1024;
constexpr uint16_t kWideMark = 0xFFFE;
constexpr uint16_t kHugeLength = 0xFFFF;

bool IsHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

} // namespace

Archive::Archive() : m_storing(true) {}

// The bytes are not copied, so the caller's buffer must outlive the archive and the spans that
// Take returns.
Archive::Archive(std::span<const uint8_t> data)
    : m_storing(false), m_begin(data.data()), m_next(data.data()), m_end(data.data() + data.size())
{
}

void Archive::RequireStoring() const
{
    if (!m_storing) {
        throw ArchiveError(ArchiveError::Cause::WrongDirection, "archive is open for reading");
    }
}

void Archive::RequireLoading() const
{
    if (m_storing) {
        throw ArchiveError(ArchiveError::Cause::WrongDirection, "archive is open for writing");
    }
}

void Archive::AppendSlow(std::span<const uint8_t> bytes)
{
    RequireStoring();
    const size_t needed = m_written.size() + bytes.size();
    if (m_written.capacity() < needed) {
        // Geometric growth from a first block that holds a small project whole.
        m_written.reserve(std::max({needed, 2 * m_written.capacity(), kFirstBlock}));
    }
    m_written.insert(m_written.end(), bytes.begin(), bytes.end());
}

void Archive::WriteString(std::string_view text)
{
    const size_t length = text.size();
    if (length > std::numeric_limits<uint32_t>::max()) {
        throw ArchiveError(ArchiveError::Cause::BadLength, "bad length: string too long to store");
    }
    if (length < kLongLength) {
        WriteByte(static_cast<uint8_t>(length));
    } else if (length < kWideMark) {
        WriteByte(kLongLength);
        WriteWord(static_cast<uint16_t>(length));
    } else {
        // A length of 0xFFFE must also take this form: written as a plain word, it would be read
        // back as the 16-bit mark.
        WriteByte(kLongLength);
        WriteWord(kHugeLength);
        // The cast to a signed value keeps the bit pattern, and ReadLengthPrefix casts it back, so
        // lengths above 0x7FFFFFFF survive.
        WriteInt(static_cast<int32_t>(static_cast<uint32_t>(length)));
    }
    WriteBytes({reinterpret_cast<const uint8_t*>(text.data()), length});
}

std::span<const uint8_t> Archive::Take(size_t count)
{
    RequireLoading();
    // Checked before the position moves, so a failed Take consumes nothing.
    if (count > Remaining()) {
        throw ArchiveError(ArchiveError::Cause::EndOfData);
    }
    const std::span<const uint8_t> bytes(m_next, count);
    m_next += count;
    return bytes;
}

uint8_t Archive::ReadByteSlow()
{
    return Take(1)[0];
}

uint16_t Archive::ReadWordSlow()
{
    std::span<const uint8_t> b = Take(2);
    // The low byte comes first: 0x34, 0x12 gives 0x1234.
    return static_cast<uint16_t>(b[0] | (b[1] << 8));
}

int32_t Archive::ReadIntSlow()
{
    return DecodeInt(Take(4).data());
}

void Archive::ReadBytes(std::span<uint8_t> buffer)
{
    std::span<const uint8_t> bytes = Take(buffer.size());
    std::copy(bytes.begin(), bytes.end(), buffer.begin());
}

uint32_t Archive::ReadLengthPrefix(bool& wide)
{
    const uint8_t first = ReadByte();
    if (first < kLongLength) {
        return first;
    }
    const uint16_t word = ReadWord();
    if (word == kWideMark) {
        // The mark may stand only once, in front of the prefix of the 16-bit characters.
        if (wide) {
            throw ArchiveError(ArchiveError::Cause::BadLength, "bad length: repeated 16-bit mark");
        }
        wide = true;
        // Reads the real prefix behind the mark. As wide is now true, a second mark throws, which
        // limits the recursion to one level.
        return ReadLengthPrefix(wide);
    }
    if (word < kHugeLength) {
        return word;
    }
    return static_cast<uint32_t>(ReadInt());
}

std::string Archive::ReadStringSlow()
{
    RequireLoading();
    // Remembered so that a failure after the prefix was read puts the position back at the start
    // of the string.
    const uint8_t* const start = m_next;
    try {
        bool wide = false;
        const uint32_t length = ReadLengthPrefix(wide);
        // Computed in 64 bits, because doubling a length such as 0x80000000 would wrap to 0 in 32
        // bits and pass the size check.
        const uint64_t bytes = static_cast<uint64_t>(length) * (wide ? 2 : 1);
        if (bytes > Remaining()) {
            throw ArchiveError(ArchiveError::Cause::BadLength,
                               "bad length: string runs past the end of data");
        }
        if (wide) {
            return ReadWideCharacters(length);
        }
        std::span<const uint8_t> text = Take(length);
        return std::string(text.begin(), text.end());
    } catch (...) {
        m_next = start;
        throw;
    }
}

std::string Archive::ReadWideCharacters(uint32_t length)
{
    std::span<const uint8_t> bytes = Take(static_cast<size_t>(length) * 2);
    auto unitAt = [&](size_t i) {
        return static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    };
    std::string text;
    text.reserve(length);
    for (size_t i = 0; i < length; ++i) {
        const char16_t unit = unitAt(i);
        // The units 0xD83D, 0xDE00 give a single "?". A surrogate without its partner is converted
        // alone, and the index test keeps unitAt inside the data.
        if (IsHighSurrogate(unit) && i + 1 < length && IsLowSurrogate(unitAt(i + 1))) {
            ++i; // a pair is one character, and none beyond 0xFFFF is in the code page
            text += '?';
        } else {
            text += UnicodeToWindows1252(unit);
        }
    }
    return text;
}

std::vector<uint8_t> Archive::TakeBytes()
{
    // Moves the buffer out and leaves an empty one, so a second call returns only what was written
    // since.
    return std::exchange(m_written, {});
}
