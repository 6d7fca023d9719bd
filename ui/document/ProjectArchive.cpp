#include "ui/document/ProjectArchive.h"

#include "model/document/Doc.h"
#include "platform/Archive.h"
#include "platform/ArchiveError.h"
#include "platform/AtomicFileWriter.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// A file's bytes, or why they could not be read.
struct FileBytes {
    std::vector<uint8_t> bytes;
    std::string error;
};

// Reads until the end of the file.
bool ReadToEnd(int descriptor, std::vector<uint8_t>& bytes, size_t used)
{
    constexpr size_t kBlock = 64 * 1024;
    for (;;) {
        if (bytes.size() == used) {
            bytes.resize(used + kBlock);
        }
        const ssize_t count = read(descriptor, bytes.data() + used, bytes.size() - used);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            bytes.resize(used);
            return count == 0;
        }
        used += static_cast<size_t>(count);
    }
}

// The whole file, in one read of the size the file has (and one more that finds its end).
FileBytes ReadFile(const std::string& path)
{
    FileBytes file;
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        file.error = std::strerror(errno);
        return file;
    }
    struct stat info {};
    if (fstat(descriptor, &info) == 0 && info.st_size > 0) {
        // One byte more, so that the read that finds the end of a file that kept its size
        // needs no more room.
        file.bytes.resize(static_cast<size_t>(info.st_size) + 1);
    }
    if (!ReadToEnd(descriptor, file.bytes, 0)) {
        file.error = std::strerror(errno);
    }
    close(descriptor);
    return file;
}

} // namespace

std::string ProjectArchive::Load(Doc& document, const std::string& path)
{
    const FileBytes file = ReadFile(path);
    if (!file.error.empty()) {
        return file.error;
    }
    const std::vector<uint8_t>& bytes = file.bytes;
    try {
        Archive archive(bytes);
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
    return AtomicFileWriter::Write(path, archive.Bytes());
}
