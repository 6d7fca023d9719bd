#include "platform/AtomicFileWriter.h"

#include <cerrno>
#include <fcntl.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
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

// Where the new content is written before it takes the target's place.
struct Temporary {
    int descriptor = -1;
    std::string path; // "" for an unnamed file (O_TMPFILE), which leaves nothing when killed
};

enum class TemporaryKind { Unnamed, Named };

Temporary MakeTemporary(const std::string& target, TemporaryKind kind)
{
    if (kind == TemporaryKind::Unnamed) {
        const std::filesystem::path folder = std::filesystem::path(target).parent_path();
        const std::string where = folder.empty() ? std::string(".") : folder.string();
        return {open(where.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600), {}};
    }
    std::string named = target + ".XXXXXX";
    return {mkstemp(named.data()), named};
}

// Gives the finished unnamed file a name of its own beside `target`; "" when that fails.
std::string LinkTemporary(int descriptor, const std::string& target)
{
    const std::string source = "/proc/self/fd/" + std::to_string(descriptor);
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, ".%08x", static_cast<unsigned>(random()));
        const std::string name = target + suffix;
        if (linkat(AT_FDCWD, source.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            return name;
        }
        if (errno != EEXIST) {
            return {};
        }
    }
    return {};
}

// Checks that `target` may be replaced and gives the mode the new file takes; an error text
// when it may not.
std::string ModeFor(const std::string& target, mode_t& mode)
{
    mode = DefaultFileMode();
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
    return {};
}

// The outcome of one attempt: 0 or the error number, and whether the file system refused the
// unnamed file itself (then a named one is tried).
struct Attempt {
    int error = 0;
    bool unsupported = false;
};

Attempt WriteThrough(const std::string& target, std::span<const uint8_t> bytes, mode_t mode,
                     TemporaryKind kind)
{
    Temporary temporary = MakeTemporary(target, kind);
    if (temporary.descriptor < 0) {
        return {errno, kind == TemporaryKind::Unnamed};
    }
    // The temporary file is made for this user only; the result is an ordinary document.
    static_cast<void>(fchmod(temporary.descriptor, mode));
    bool ok = WriteAll(temporary.descriptor, bytes) && fsync(temporary.descriptor) == 0;
    int error = ok ? 0 : errno;
    bool unsupported = false;
    if (ok && temporary.path.empty()) {
        temporary.path = LinkTemporary(temporary.descriptor, target);
        ok = !temporary.path.empty();
        error = ok ? 0 : errno;
        // Without /proc, say, the file cannot be named; nothing of it is left to remove.
        unsupported = !ok;
    }
    if (close(temporary.descriptor) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && std::rename(temporary.path.c_str(), target.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok && !temporary.path.empty()) {
        std::remove(temporary.path.c_str());
    }
    return {ok ? 0 : error, unsupported};
}

} // namespace

std::string AtomicFileWriter::Write(const std::string& path, std::span<const uint8_t> bytes)
{
    const std::string target = TargetOf(path);
    mode_t mode = 0;
    if (std::string refused = ModeFor(target, mode); !refused.empty()) {
        return refused;
    }
    // An unnamed file in the target's folder has no name until it is complete, so a save that
    // is interrupted, even by kill -9, leaves nothing. Not every file system supports it.
    Attempt attempt = WriteThrough(target, bytes, mode, TemporaryKind::Unnamed);
    if (attempt.unsupported) {
        attempt = WriteThrough(target, bytes, mode, TemporaryKind::Named);
    }
    return attempt.error == 0 ? std::string() : std::strerror(attempt.error);
}
