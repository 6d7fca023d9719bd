#include "platform/RegularFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr size_t kChunk = 64 * 1024;

} // namespace

RegularFile::Opened RegularFile::Open(const std::string& nativePath, uint64_t limit)
{
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
    const int descriptor = ::open(nativePath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (descriptor < 0) {
        return {nullptr, FileError::CannotOpen, 0, errno};
    }
    struct stat status {};
    FileError error = FileError::None;
    if (::fstat(descriptor, &status) != 0) {
        error = FileError::CannotOpen;
    } else if (!S_ISREG(status.st_mode)) {
        error = FileError::NotRegular;
    } else if (static_cast<uint64_t>(status.st_size) > limit) {
        error = FileError::TooLarge;
    }
    // Regular files never block; the flag goes so that reads behave as usual.
    if (error == FileError::None && ::fcntl(descriptor, F_SETFL, 0) != 0) {
        error = FileError::CannotOpen;
    }
    std::FILE* file = error == FileError::None ? ::fdopen(descriptor, "rb") : nullptr;
    if (!file) {
        const int systemError = errno;
        ::close(descriptor);
        return {nullptr, error == FileError::None ? FileError::CannotOpen : error, 0, systemError};
    }
    return {FilePtr(file), FileError::None, static_cast<uint64_t>(status.st_size), 0};
}

RegularFile::Contents RegularFile::Read(const std::string& nativePath, uint64_t limit)
{
    Opened opened = Open(nativePath, limit);
    if (opened.error != FileError::None) {
        return {{}, opened.error, opened.systemError};
    }
    // Room for the size the system reported and one byte more, so that a file that kept its
    // size is read in one read and its end found by a second one that needs no more room.
    // Files that report no size (under /proc) or grow meanwhile take further blocks.
    std::vector<uint8_t> bytes(static_cast<size_t>(opened.size) + 1);
    size_t used = 0;
    for (;;) {
        if (used == bytes.size()) {
            bytes.resize(used + kChunk);
        }
        const size_t got =
            std::fread(bytes.data() + used, 1, bytes.size() - used, opened.file.get());
        used += got;
        if (used > limit) {
            return {{}, FileError::TooLarge, 0};
        }
        if (got == 0) {
            break;
        }
    }
    if (std::ferror(opened.file.get())) {
        return {{}, FileError::ReadFailed, errno};
    }
    bytes.resize(used);
    return {std::move(bytes), FileError::None, 0};
}

std::string RegularFile::Describe(FileError error, int systemError)
{
    switch (error) {
    case FileError::None:
        return {};
    case FileError::CannotOpen:
        return std::strerror(systemError == 0 ? ENOENT : systemError);
    case FileError::NotRegular:
        return "not a regular file";
    case FileError::TooLarge:
        return "the file is too large";
    case FileError::ReadFailed:
        return "read error";
    }
    return {};
}
