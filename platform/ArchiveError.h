#pragma once

#include <stdexcept>
#include <string>

// The failure of a project archive: what a failed project load raises. what() is a short reason
// ("end of data", "bad length: ..."), fit to be shown after the file name.
class ArchiveError : public std::runtime_error {
public:
    enum class Cause {
        Generic,        // the load cannot go on for a reason of the caller's (e.g. a missing plug-in)
        EndOfData,      // a value was read past the last byte
        BadLength,      // a length prefix that runs past the end or is malformed
        WrongDirection, // a read on a storing archive or a write on a loading one
    };

    explicit ArchiveError(Cause cause);
    ArchiveError(Cause cause, const std::string& reason);

    [[nodiscard]] Cause GetCause() const { return m_cause; }

private:
    Cause m_cause;
};
