#pragma once

#include <cstdint>
#include <string>

class Doc;

// Reads and writes a project file. A save goes to a new file beside the target that replaces
// it only once it is complete, so a failed save leaves the old file as it was.
class ProjectArchive {
public:
    // A project is header texts and chart records; real ones stay well under a megabyte. The
    // bound keeps a file such as /dev/zero, or one that keeps growing, from filling the memory.
    static constexpr uint64_t kMaxProjectBytes = 64 * 1024 * 1024;

    // Empty on success, otherwise a short reason for the message. `path` is the system's form of
    // the name (the project's own name is not kept in the model, so any name the desktop allows
    // will do). Only a regular file of at most kMaxProjectBytes is read. A failed load leaves a partly filled document for the caller to discard.
    [[nodiscard]] static std::string Load(Doc& document, const std::string& path);
    [[nodiscard]] static std::string Save(Doc& document, const std::string& path);
};
