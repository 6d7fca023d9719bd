#pragma once

#include "abi/QelAbi.h"

#include <cstdint>
#include <string>
#include <string_view>

// The plug-in's view of the project archive during QelSerialize and ActionSerialize: reads and
// writes through the host's QelArchive table. Never throws. A failure is the host's sticky
// error: from then on reads give 0 or "", writes do nothing, and the host reports it when the
// export returns. A null archive behaves as one that has failed.
//
// Borrows `archive` for the length of the export call.
class QelArchiveStream {
public:
    explicit QelArchiveStream(QelArchive* archive) : m_archive(archive) {}

    [[nodiscard]] bool IsStoring() const { return m_archive && m_archive->storing != 0; }
    [[nodiscard]] bool IsLoading() const { return m_archive && m_archive->storing == 0; }
    [[nodiscard]] bool Failed() const;

    void WriteByte(uint8_t value);
    void WriteWord(uint16_t value);
    void WriteInt(int32_t value);
    void WriteString(std::string_view text);
    void WriteBytes(const void* data, int32_t count);

    [[nodiscard]] uint8_t ReadByte();
    [[nodiscard]] uint16_t ReadWord();
    [[nodiscard]] int32_t ReadInt();
    [[nodiscard]] std::string ReadString();
    // True when all `count` bytes arrived; otherwise the buffer is zero-filled.
    [[nodiscard]] bool ReadBytes(void* buffer, int32_t count);

    // Writes `value` when storing, reads into it when loading (0 or "" after a failure).
    void Transfer(uint8_t& value);
    void Transfer(uint16_t& value);
    void Transfer(int32_t& value);
    void Transfer(std::string& text);

private:
    QelArchive* m_archive;
};
