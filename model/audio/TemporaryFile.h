#pragma once

#include <memory>
#include <string>
#include <string_view>

// An empty file with an unpredictable name, alone in a folder of its own that only this user
// may enter (under $TMPDIR, else /tmp), named "lumbra-<process id>-XXXXXX". Whoever knows the
// path may reopen it safely. The file and its folder are removed when the object is destroyed;
// what a killed program left is removed by the next start (RemoveLeftovers).
class TemporaryFile {
public:
    // Null when the folder or the file cannot be made.
    [[nodiscard]] static std::unique_ptr<TemporaryFile> Create(std::string_view prefix,
                                                                std::string_view suffix);
    // The same with the file named exactly `fileName` (a name without "/"): the folder alone
    // makes the path unpredictable, so a file handed to another program keeps a name a person
    // recognises.
    [[nodiscard]] static std::unique_ptr<TemporaryFile> CreateNamed(std::string_view fileName);
    ~TemporaryFile();

    // Removes this user's temporary folders whose owner process is gone; returns how many.
    // Called once at program start.
    static int RemoveLeftovers();

    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    [[nodiscard]] const std::string& GetPath() const { return m_path; }
    [[nodiscard]] const std::string& GetFolder() const { return m_folder; }

private:
    TemporaryFile(std::string folder, std::string path);
    // A new private folder, "" when it cannot be made.
    [[nodiscard]] static std::string MakeFolder();

    std::string m_folder;
    std::string m_path;
};
