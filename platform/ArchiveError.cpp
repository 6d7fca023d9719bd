/*
 * Builds the archive exception from a cause and a text, with a default text chosen by cause when
 * the caller gives none.
 */
#include "platform/ArchiveError.h"

namespace {

const char* DefaultReason(ArchiveError::Cause cause)
{
    switch (cause) {
    case ArchiveError::Cause::EndOfData:
        return "end of data";
    case ArchiveError::Cause::BadLength:
        return "bad length";
    case ArchiveError::Cause::WrongDirection:
        return "wrong archive direction";
    case ArchiveError::Cause::Generic:
        break;
    }
    // Generic breaks out of the switch to here, so the pointer returned is never null.
    return "archive error";
}

} // namespace

ArchiveError::ArchiveError(Cause cause) : ArchiveError(cause, DefaultReason(cause)) {}

ArchiveError::ArchiveError(Cause cause, const std::string& reason)
    : std::runtime_error(reason), m_cause(cause)
{
}
