/*
 * Forwards each read and write to the function table of the host's archive, passing the archive
 * itself as first argument. Each call checks for a null archive first, so callers can run a whole
 * sequence of fields and ask Failed once at the end. The Transfer overloads choose the direction
 * from the archive, which lets one routine both save and load its fields in the same order.
 */
#include "platform/QelArchiveStream.h"

#include <cstring>
#include <limits>

bool QelArchiveStream::Failed() const
{
    return !m_archive || m_archive->Failed(m_archive) != 0;
}

void QelArchiveStream::WriteByte(uint8_t value)
{
    if (m_archive) {
        m_archive->WriteByte(m_archive, value);
    }
}

void QelArchiveStream::WriteWord(uint16_t value)
{
    if (m_archive) {
        m_archive->WriteWord(m_archive, value);
    }
}

void QelArchiveStream::WriteInt(int32_t value)
{
    if (m_archive) {
        m_archive->WriteInt(m_archive, value);
    }
}

void QelArchiveStream::WriteString(std::string_view text)
{
    if (!m_archive) {
        return;
    }
    // A text too long for the 32-bit count goes across as an invalid length, so that the host
    // fails the archive rather than storing a cut string.
    const bool fits = text.size() <= static_cast<size_t>(std::numeric_limits<int32_t>::max());
    // The length travels separately because a string_view need not end in a zero.
    m_archive->WriteString(m_archive, text.data(), fits ? static_cast<int32_t>(text.size()) : -1);
}

void QelArchiveStream::WriteBytes(const void* data, int32_t count)
{
    if (m_archive) {
        m_archive->WriteBytes(m_archive, data, count);
    }
}

uint8_t QelArchiveStream::ReadByte()
{
    return m_archive ? m_archive->ReadByte(m_archive) : 0;
}

uint16_t QelArchiveStream::ReadWord()
{
    return m_archive ? m_archive->ReadWord(m_archive) : 0;
}

int32_t QelArchiveStream::ReadInt()
{
    return m_archive ? m_archive->ReadInt(m_archive) : 0;
}

std::string QelArchiveStream::ReadString()
{
    if (!m_archive) {
        return {};
    }
    int32_t length = 0;
    const char* text = m_archive->ReadString(m_archive, &length);
    // A null text or a length of zero or less reads as "". Otherwise the length decides, so zeros
    // inside the text survive.
    if (!text || length <= 0) {
        return {};
    }
    return std::string(text, static_cast<size_t>(length));
}

bool QelArchiveStream::ReadBytes(void* buffer, int32_t count)
{
    if (m_archive) {
        return m_archive->ReadBytes(m_archive, buffer, count) != 0;
    }
    // With no host to fill the buffer, it is cleared here, so the caller never sees stale bytes.
    if (buffer && count > 0) {
        std::memset(buffer, 0, static_cast<size_t>(count));
    }
    return false;
}

// A null archive counts as not storing, so Transfer then takes the read branch and overwrites the
// value with 0, or the text with "".
void QelArchiveStream::Transfer(uint8_t& value)
{
    if (IsStoring()) {
        WriteByte(value);
    } else {
        value = ReadByte();
    }
}

void QelArchiveStream::Transfer(uint16_t& value)
{
    if (IsStoring()) {
        WriteWord(value);
    } else {
        value = ReadWord();
    }
}

void QelArchiveStream::Transfer(int32_t& value)
{
    if (IsStoring()) {
        WriteInt(value);
    } else {
        value = ReadInt();
    }
}

void QelArchiveStream::Transfer(std::string& text)
{
    if (IsStoring()) {
        WriteString(text);
    } else {
        text = ReadString();
    }
}
