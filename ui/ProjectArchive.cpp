/*
 * Moves a document between memory and disk through an Archive, with the same Serialize call for
 * both directions. Load reads the whole file before it touches the document; Save serializes
 * first, then writes a temporary file beside the target and renames it into place. Both return an
 * empty string on success and the reason otherwise.
 */
#include "ui/ProjectArchive.h"

#include "model/Doc.h"
#include "platform/Archive.h"
#include "platform/ArchiveError.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <fstream>
#include <iterator>
#include <unistd.h>
#include <vector>

namespace {

// The mode a newly created file gets under the process's umask.
mode_t DefaultFileMode()
{
    // The mask can only be read by setting it, so the second call puts it back. A mask of 022
    // gives mode 0644.
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

bool WriteAll(int descriptor, const std::vector<uint8_t>& bytes)
{
    size_t written = 0;
    while (written < bytes.size()) {
        // A write may take fewer bytes than asked, so the loop goes on from where the last one
        // ended.
        const ssize_t count = write(descriptor, bytes.data() + written, bytes.size() - written);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            return false;
        }
        written += static_cast<size_t>(count);
    }
    return true;
}

} // namespace

std::string ProjectArchive::Load(Doc& document, const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::strerror(errno);
    }
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                     std::istreambuf_iterator<char>());
    if (file.bad()) {
        return "read error";
    }
    try {
        Archive archive(bytes);
        // If the archive's constructor throws, the document still has its old contents; a failure
        // inside Serialize comes after they are gone.
        document.DeleteContents();
        document.Serialize(archive);
    } catch (const ArchiveError& error) {
        return error.what();
    } catch (const std::exception& error) {
        // Whatever a damaged file makes fail is reported like a damaged file.
        return error.what();
    }
    return {};
}

std::string ProjectArchive::Save(Doc& document, const std::string& path)
{
    Archive archive;
    try {
        document.Serialize(archive);
    } catch (const ArchiveError& error) {
        return error.what();
    }
    std::string temporary = path + ".XXXXXX";
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0) {
        return std::strerror(errno);
    }
    // mkstemp makes the file for this user only; a project is an ordinary document.
    static_cast<void>(fchmod(descriptor, DefaultFileMode()));
    const bool written = WriteAll(descriptor, archive.Bytes()) && fsync(descriptor) == 0;
    // Kept because close may overwrite errno before the reason is read.
    const int savedErrno = errno;
    // The rename comes last and runs only if the write, the flush and the close succeeded, so an
    // earlier failure leaves the old project as it was.
    if (close(descriptor) != 0 || !written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        const std::string reason = std::strerror(written ? errno : savedErrno);
        std::remove(temporary.c_str());
        return reason;
    }
    return {};
}
