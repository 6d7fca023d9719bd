#pragma once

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

    void WriteByte(uint8_t value);
    void WriteWord(uint16_t value);
    void WriteInt(int32_t value);
    void WriteBytes(std::span<const uint8_t> bytes);
    void WriteString(std::string_view text);

    [[nodiscard]] uint8_t ReadByte();
    [[nodiscard]] uint16_t ReadWord();
    [[nodiscard]] int32_t ReadInt();
    // Fills all of `buffer` or throws (and then leaves it unchanged).
    void ReadBytes(std::span<uint8_t> buffer);
    [[nodiscard]] std::string ReadString();

    // Writes `value` when storing, reads into it when loading: one Serialize for both directions.
    void Transfer(uint8_t& value);
    void Transfer(uint16_t& value);
    void Transfer(int32_t& value);
    void Transfer(std::string& text);

    // What a storing archive has written.
    [[nodiscard]] const std::vector<uint8_t>& Bytes() const { return m_written; }
    [[nodiscard]] std::vector<uint8_t> TakeBytes();

    // Read position and bytes left of a loading archive.
    [[nodiscard]] size_t Position() const { return m_position; }
    [[nodiscard]] size_t Remaining() const { return m_input.size() - m_position; }

private:
    void RequireStoring() const;
    void RequireLoading() const;
    // The next `count` bytes, advancing past them; throws EndOfData when fewer are left.
    std::span<const uint8_t> Take(size_t count);
    uint32_t ReadLengthPrefix(bool& wide);
    std::string ReadWideCharacters(uint32_t length);

    bool m_storing;
    std::vector<uint8_t> m_written;
    std::span<const uint8_t> m_input;
    size_t m_position = 0;
};
