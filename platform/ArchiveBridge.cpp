/*
 * Lets C code drive an Archive through a table of function pointers. The constructor fills the
 * table and stores the bridge's own address in impl; a call finds its bridge through that pointer
 * and runs its archive operation inside Guard, which turns an exception into the kept m_error.
 * Once m_error is set, Guard runs nothing more, so the archive is not touched again, and
 * ThrowIfFailed later raises the error for the host.
 */
#include "platform/ArchiveBridge.h"

#include "platform/Archive.h"

#include <cstring>
#include <exception>
#include <limits>
#include <new>
#include <span>

template <typename Operation>
bool ArchiveBridge::Guard(Operation&& operation) noexcept
{
    if (m_error) {
        return false;
    }
    // ArchiveError is caught before its base std::exception so that its cause survives; other
    // exceptions become Generic.
    try {
        operation(m_archive);
        return true;
    } catch (const ArchiveError& error) {
        m_error = error;
    } catch (const std::bad_alloc&) {
        m_error = ArchiveError(ArchiveError::Cause::Generic, "out of memory");
    } catch (const std::exception& error) {
        m_error = ArchiveError(ArchiveError::Cause::Generic, error.what());
    } catch (...) {
        m_error = ArchiveError(ArchiveError::Cause::Generic);
    }
    return false;
}

struct ArchiveBridge::Thunks {
    // Null for a null table or a null impl; a write then does nothing, a read gives 0 or an empty
    // string, and Failed gives 1.
    static ArchiveBridge* From(const QelArchive* archive)
    {
        return archive ? static_cast<ArchiveBridge*>(archive->impl) : nullptr;
    }

    static void WriteByte(QelArchive* archive, uint8_t value)
    {
        if (ArchiveBridge* bridge = From(archive)) {
            bridge->Guard([&](Archive& a) { a.WriteByte(value); });
        }
    }

    static void WriteWord(QelArchive* archive, uint16_t value)
    {
        if (ArchiveBridge* bridge = From(archive)) {
            bridge->Guard([&](Archive& a) { a.WriteWord(value); });
        }
    }

    static void WriteInt(QelArchive* archive, int32_t value)
    {
        if (ArchiveBridge* bridge = From(archive)) {
            bridge->Guard([&](Archive& a) { a.WriteInt(value); });
        }
    }

    static void WriteString(QelArchive* archive, const char* text, int32_t length)
    {
        if (ArchiveBridge* bridge = From(archive)) {
            bridge->Guard([&](Archive& a) {
                // The check runs inside Guard so that its exception is kept, and before the cast,
                // which would turn a length of -1 into a huge size. A null text with length 0
                // passes it and is replaced by an empty literal.
                CheckBuffer(text, length);
                a.WriteString({text ? text : "", static_cast<size_t>(length)});
            });
        }
    }

    static void WriteBytes(QelArchive* archive, const void* data, int32_t count)
    {
        if (ArchiveBridge* bridge = From(archive)) {
            bridge->Guard([&](Archive& a) {
                CheckBuffer(data, count);
                a.WriteBytes({static_cast<const uint8_t*>(data), static_cast<size_t>(count)});
            });
        }
    }

    static uint8_t ReadByte(QelArchive* archive)
    {
        // This 0 is the result when there is no bridge or the read fails, as value is assigned
        // only after ReadByte returns.
        uint8_t value = 0;
        if (ArchiveBridge* bridge = From(archive)) {
            bridge->Guard([&](Archive& a) { value = a.ReadByte(); });
        }
        return value;
    }

    static uint16_t ReadWord(QelArchive* archive)
    {
        uint16_t value = 0;
        if (ArchiveBridge* bridge = From(archive)) {
            bridge->Guard([&](Archive& a) { value = a.ReadWord(); });
        }
        return value;
    }

    static int32_t ReadInt(QelArchive* archive)
    {
        int32_t value = 0;
        if (ArchiveBridge* bridge = From(archive)) {
            bridge->Guard([&](Archive& a) { value = a.ReadInt(); });
        }
        return value;
    }

    static const char* ReadString(QelArchive* archive, int32_t* length)
    {
        ArchiveBridge* bridge = From(archive);
        if (length) {
            *length = 0;
        }
        if (!bridge) {
            return "";
        }
        bool done = bridge->Guard([&](Archive& a) {
            std::string text = a.ReadString();
            if (text.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max())) {
                throw ArchiveError(ArchiveError::Cause::BadLength, "bad length: string too long");
            }
            // The bridge owns the characters, so the pointer returned below holds only until the
            // next ReadString on this bridge or the bridge's end.
            bridge->m_lastString = std::move(text);
        });
        // Without this a failed call would hand out the previous string again.
        if (!done) {
            bridge->m_lastString.clear();
        }
        if (length) {
            *length = static_cast<int32_t>(bridge->m_lastString.size());
        }
        return bridge->m_lastString.c_str();
    }

    static int32_t ReadBytes(QelArchive* archive, void* buffer, int32_t count)
    {
        ArchiveBridge* bridge = From(archive);
        if (!bridge) {
            return 0;
        }
        bool done = bridge->Guard([&](Archive& a) {
            CheckBuffer(buffer, count);
            a.ReadBytes({static_cast<uint8_t*>(buffer), static_cast<size_t>(count)});
        });
        // Also zeroes the buffer when Guard refused the call for an earlier failure. The count is
        // tested again because a negative one fails in CheckBuffer and still gets here; -1 cast to
        // size_t would clear far past the buffer.
        if (!done && buffer && count > 0) {
            std::memset(buffer, 0, static_cast<size_t>(count));
        }
        return done ? 1 : 0;
    }

    static int32_t Failed(const QelArchive* archive)
    {
        const ArchiveBridge* bridge = From(archive);
        return !bridge || bridge->Failed() ? 1 : 0;
    }

    // A negative count, or a missing buffer for a nonzero count, is the plug-in's error; it
    // fails the archive instead of reaching memory.
    static void CheckBuffer(const void* data, int32_t count)
    {
        // A null pointer with count 0 is accepted; null with count 4, or a count of -1, throws.
        if (count < 0 || (count > 0 && !data)) {
            throw ArchiveError(ArchiveError::Cause::BadLength, "bad length: invalid buffer");
        }
    }
};

ArchiveBridge::ArchiveBridge(Archive& archive) : m_archive(archive), m_abi{}
{
    m_abi.impl = this;
    m_abi.storing = archive.IsStoring() ? 1 : 0;
    m_abi.WriteByte = &Thunks::WriteByte;
    m_abi.WriteWord = &Thunks::WriteWord;
    m_abi.WriteInt = &Thunks::WriteInt;
    m_abi.WriteString = &Thunks::WriteString;
    m_abi.WriteBytes = &Thunks::WriteBytes;
    m_abi.ReadByte = &Thunks::ReadByte;
    m_abi.ReadWord = &Thunks::ReadWord;
    m_abi.ReadInt = &Thunks::ReadInt;
    m_abi.ReadString = &Thunks::ReadString;
    m_abi.ReadBytes = &Thunks::ReadBytes;
    m_abi.Failed = &Thunks::Failed;
}

void ArchiveBridge::ThrowIfFailed() const
{
    // Throws a copy and keeps m_error, so a second call throws again and Guard goes on refusing.
    if (m_error) {
        throw *m_error;
    }
}
