#pragma once

#include "abi/QelAbi.h"
#include "platform/ArchiveError.h"

#include <optional>
#include <string>

class Archive;

// Presents an Archive to a plug-in as a QelArchive for the length of one QelSerialize or
// ActionSerialize call. No exception leaves the C functions: the first failure is kept (sticky),
// later reads give 0 or "" and later writes do nothing. After the plug-in returns, the host calls
// ThrowIfFailed to raise that failure as the ArchiveError a failed load expects.
//
// Borrows `archive`, which must outlive this object; not copyable or movable, because the
// QelArchive handed out points back here.
class ArchiveBridge {
public:
    explicit ArchiveBridge(Archive& archive);
    ArchiveBridge(const ArchiveBridge&) = delete;
    ArchiveBridge& operator=(const ArchiveBridge&) = delete;

    // The table to pass across the boundary; valid while this object lives.
    [[nodiscard]] QelArchive* Abi() { return &m_abi; }

    [[nodiscard]] bool Failed() const { return m_error.has_value(); }

    // Throws the first failure as ArchiveError; nothing when all went well.
    void ThrowIfFailed() const;

private:
    // The C functions of the table, defined beside the implementation.
    struct Thunks;
    friend struct Thunks;

    // Runs `operation` on the archive unless a failure is already kept, and keeps the failure
    // it raises. True when it ran and succeeded.
    template <typename Operation>
    bool Guard(Operation&& operation) noexcept;

    Archive& m_archive;
    QelArchive m_abi;
    std::optional<ArchiveError> m_error;
    std::string m_lastString;
};
