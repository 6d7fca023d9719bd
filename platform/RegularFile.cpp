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
    std::vector<uint8_t> bytes;
    bytes.reserve(static_cast<size_t>(opened.size));
    for (;;) {
        const size_t start = bytes.size();
        bytes.resize(start + kChunk);
        const size_t got = std::fread(bytes.data() + start, 1, kChunk, opened.file.get());
        bytes.resize(start + got);
        if (bytes.size() > limit) {
            return {{}, FileError::TooLarge, 0};
        }
        if (got < kChunk) {
            break;
        }
    }
    if (std::ferror(opened.file.get())) {
        return {{}, FileError::ReadFailed, errno};
    }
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
