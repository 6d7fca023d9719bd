#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The project archive codec, one object per direction (IsStoring()). A storing archive appends
// to its own byte vector; a loading archive reads a borrowed span that must outlive it. Values
// are little-endian: int 32-bit signed, WORD 16-bit unsigned. A string is a length prefix and
// 8-bit characters without a terminator: L < 255 one byte; L < 65534 0xFF and a WORD; otherwise
// 0xFF, WORD 0xFFFF and a 32-bit length. Reading also accepts 0xFF, WORD 0xFFFE and a second
// prefix of 16-bit characters, converted to Windows-1252 ('?' for what it lacks).
//
// Every failure throws ArchiveError (platform/ArchiveError.h) and leaves the position where the
// failed value began. No length read from the data allocates more than the bytes left.
class Archive {
public:
    // A storing archive.
    Archive();
    // A loading archive over `data`.
    explicit Archive(std::span<const uint8_t> data);

    [[nodiscard]] bool IsStoring() const { return m_storing; }
    [[nodiscard]] bool IsLoading() const { return !m_storing; }

    // The common cases are inline (a project holds thousands of small values); anything the
    // fast path does not take goes the checked way.
    void WriteByte(uint8_t value)
    {
        const uint8_t bytes[] = {value};
        Append(bytes);
    }
    void WriteWord(uint16_t value)
    {
        const uint8_t bytes[] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8)};
        Append(bytes);
    }
    void WriteInt(int32_t value)
    {
        const auto bits = static_cast<uint32_t>(value);
        const uint8_t bytes[] = {static_cast<uint8_t>(bits), static_cast<uint8_t>(bits >> 8),
                                 static_cast<uint8_t>(bits >> 16),
                                 static_cast<uint8_t>(bits >> 24)};
        Append(bytes);
    }
    void WriteBytes(std::span<const uint8_t> bytes) { Append(bytes); }
    void WriteString(std::string_view text);

    [[nodiscard]] uint8_t ReadByte() { return Peek(1) ? *m_next++ : ReadByteSlow(); }
    [[nodiscard]] uint16_t ReadWord()
    {
        if (!Peek(2)) {
            return ReadWordSlow();
        }
        const uint8_t* b = m_next;
        m_next += 2;
        return static_cast<uint16_t>(b[0] | (b[1] << 8));
    }
    [[nodiscard]] int32_t ReadInt()
    {
        if (!Peek(4)) {
            return ReadIntSlow();
        }
        const uint8_t* b = m_next;
        m_next += 4;
        return DecodeInt(b);
    }
    // `N` ints in a row, with one check of the bytes left when they all lie within the data;
    // otherwise one by one, so that a failure leaves the position where the failed one began.
    // A record's fixed fields read this way do not wait for one another's position.
    template <size_t N>
    [[nodiscard]] std::array<int32_t, N> ReadInts()
    {
        std::array<int32_t, N> values{};
        if (!Peek(4 * N)) {
            for (int32_t& value : values) {
                value = ReadIntSlow();
            }
            return values;
        }
        for (size_t i = 0; i < N; ++i) {
            values[i] = DecodeInt(m_next + 4 * i);
        }
        m_next += 4 * N;
        return values;
    }
    // Fills all of `buffer` or throws (and then leaves it unchanged).
    void ReadBytes(std::span<uint8_t> buffer);
    [[nodiscard]] std::string ReadString()
    {
        std::string text;
        ReadString(text);
        return text;
    }
    // Reads a string into `text`, reusing its storage; on failure `text` is unchanged.
    void ReadString(std::string& text)
    {
        // A short 8-bit string that lies wholly within the data: one length byte, then text.
        if (Peek(1) && *m_next < kLongLength && *m_next < Remaining()) {
            const size_t length = Unbounded(*m_next);
            text.assign(reinterpret_cast<const char*>(m_next + 1), length);
            m_next += length + 1;
            return;
        }
        text = ReadStringSlow();
    }

    // Writes `value` when storing, reads into it when loading: one Serialize for both directions.
    void Transfer(uint8_t& value) { m_storing ? WriteByte(value) : void(value = ReadByte()); }
    void Transfer(uint16_t& value) { m_storing ? WriteWord(value) : void(value = ReadWord()); }
    void Transfer(int32_t& value) { m_storing ? WriteInt(value) : void(value = ReadInt()); }
    void Transfer(std::string& text) { m_storing ? WriteString(text) : ReadString(text); }

    // Makes room for `bytes` in all in a storing archive, so that writing up to there never
    // moves what is written; nothing for a loading one.
    void Reserve(size_t bytes)
    {
        if (m_storing) {
            m_written.reserve(bytes);
        }
    }

    // What a storing archive has written.
    [[nodiscard]] const std::vector<uint8_t>& Bytes() const { return m_written; }
    [[nodiscard]] std::vector<uint8_t> TakeBytes();

    // Read position and bytes left of a loading archive.
    [[nodiscard]] size_t Position() const { return static_cast<size_t>(m_next - m_begin); }
    [[nodiscard]] size_t Remaining() const { return static_cast<size_t>(m_end - m_next); }

private:
    static constexpr uint8_t kLongLength = 0xFF;

    // `length` as it is, the compiler no longer knowing its bound. GCC copies a text whose
    // length it knows to be below 256 inline with `rep movsq`, which takes several times as
    // long as the library's memcpy on the short texts a project is made of.
    [[nodiscard]] static size_t Unbounded(size_t length)
    {
#if defined(__GNUC__)
        asm("" : "+r"(length));
#endif
        return length;
    }
    [[nodiscard]] static int32_t DecodeInt(const uint8_t* b)
    {
        return static_cast<int32_t>(static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) |
                                    (static_cast<uint32_t>(b[2]) << 16) |
                                    (static_cast<uint32_t>(b[3]) << 24));
    }
    // Whether a loading archive has `count` (at least 1) more bytes; a storing one has none.
    [[nodiscard]] bool Peek(size_t count) const { return count <= Remaining(); }
    // Appends `bytes` when storing; a loading archive throws.
    void Append(std::span<const uint8_t> bytes)
    {
        if (!m_storing || m_written.capacity() - m_written.size() < bytes.size()) {
            AppendSlow(bytes);
            return;
        }
        m_written.insert(m_written.end(), bytes.begin(), bytes.end());
    }
    void AppendSlow(std::span<const uint8_t> bytes);
    [[nodiscard]] uint8_t ReadByteSlow();
    [[nodiscard]] uint16_t ReadWordSlow();
    [[nodiscard]] int32_t ReadIntSlow();
    [[nodiscard]] std::string ReadStringSlow();
    void RequireStoring() const;
    void RequireLoading() const;
    // The next `count` bytes, advancing past them; throws EndOfData when fewer are left.
    std::span<const uint8_t> Take(size_t count);
    uint32_t ReadLengthPrefix(bool& wide);
    std::string ReadWideCharacters(uint32_t length);

    bool m_storing;
    std::vector<uint8_t> m_written;
    // The data of a loading archive and the next byte to read; all null when storing.
    const uint8_t* m_begin = nullptr;
    const uint8_t* m_next = nullptr;
    const uint8_t* m_end = nullptr;
};
