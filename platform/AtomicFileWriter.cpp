#include "platform/AtomicFileWriter.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

mode_t DefaultFileMode()
{
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

bool WriteAll(int descriptor, std::span<const uint8_t> bytes)
{
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t count = write(descriptor, bytes.data() + written, bytes.size() - written);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            if (count == 0) {
                errno = EIO;
            }
            return false;
        }
        written += static_cast<size_t>(count);
    }
    return true;
}

// The file a write to `path` replaces: the one a link names (the link stays), or `path` itself.
std::string TargetOf(const std::string& path)
{
    std::unique_ptr<char, decltype(&std::free)> resolved(realpath(path.c_str(), nullptr),
                                                         &std::free);
    if (resolved) {
        return resolved.get();
    }
    // A link to a file that does not exist yet: that file is made, and the link kept.
    std::error_code error;
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(path, error))) {
        std::filesystem::path target = std::filesystem::read_symlink(path, error);
        if (!error) {
            return (target.is_relative() ? std::filesystem::path(path).parent_path() / target
                                         : target)
                .string();
        }
    }
    return path;
}

} // namespace

std::string AtomicFileWriter::Write(const std::string& path, std::span<const uint8_t> bytes)
{
    const std::string target = TargetOf(path);
    mode_t mode = DefaultFileMode();
    struct stat existing {};
    if (stat(target.c_str(), &existing) == 0) {
        // Renaming over a read-only file would replace it although it may not be written. A
        // file nobody may write counts as read-only for the superuser too.
        if ((existing.st_mode & 0222) == 0) {
            return std::strerror(EACCES);
        }
        if (access(target.c_str(), W_OK) != 0) {
            return std::strerror(errno);
        }
        mode = existing.st_mode & 07777;
    }
    std::string temporary = target + ".XXXXXX";
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0) {
        return std::strerror(errno);
    }
    // mkstemp makes the file for this user only; the result is an ordinary document.
    static_cast<void>(fchmod(descriptor, mode));
    bool ok = WriteAll(descriptor, bytes) && fsync(descriptor) == 0;
    int error = ok ? 0 : errno;
    if (close(descriptor) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && std::rename(temporary.c_str(), target.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        std::remove(temporary.c_str());
        return std::strerror(error);
    }
    return {};
}
