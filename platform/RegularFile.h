#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

// Why a file from outside could not be opened or read.
enum class FileError {
    None,
    CannotOpen, // missing, unreadable, or an open that the system refused
    NotRegular, // a device, a FIFO, a socket or a folder: it could block or never end
    TooLarge,   // more bytes than the caller's limit for its kind of file
    ReadFailed, // the system reported an error while reading
};

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// Opens and reads files named by projects and users, which may name anything: only regular files
// are accepted, checked on the opened descriptor so that nothing swapped in after a check slips
// through, and opened without blocking, so that a FIFO cannot hold the thread. Every read is
// bounded by the caller's limit for its kind of file.
class RegularFile {
public:
    struct Opened {
        FilePtr file; // positioned at the start; null unless error is None
        FileError error = FileError::None;
        uint64_t size = 0; // as the system reported it when opened
        int systemError = 0; // errno of a refused open
    };
    struct Contents {
        std::vector<uint8_t> bytes; // empty unless error is None
        FileError error = FileError::None;
        int systemError = 0;
    };

    // `nativePath` in the system's form (NativePath). A file the system reports larger than
    // `limit` bytes is refused at once.
    [[nodiscard]] static Opened Open(const std::string& nativePath, uint64_t limit);
    // The whole file, when it is regular and holds at most `limit` bytes (also when it grows
    // while it is read, or reports no size, as files under /proc do).
    [[nodiscard]] static Contents Read(const std::string& nativePath, uint64_t limit);
    // A short English reason for a message ("not a regular file"; the system's text for an open
    // it refused with `systemError`).
    [[nodiscard]] static std::string Describe(FileError error, int systemError);
};
