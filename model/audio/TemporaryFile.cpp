/*
 * Makes a file inside a new folder whose name carries the process id, and removes both when the
 * object goes. Both ways of creating make the folder first and take it away again when the file
 * cannot be made. The sweep for leftovers reads the process id back out of the folder names, so
 * the name built in MakeFolder and the parsing in OwnerOf must change together.
 */
#include "model/audio/TemporaryFile.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

std::string TemporaryRoot()
{
    // An empty TMPDIR counts as unset.
    const char* root = std::getenv("TMPDIR");
    return root != nullptr && *root != '\0' ? root : "/tmp";
}

constexpr std::string_view kFolderPrefix = "lumbra-";
// mkdtemp replaces the last six characters.
constexpr size_t kRandomPart = 6;

// The owner's process id in a folder name "lumbra-<pid>-XXXXXX", none for other names.
std::optional<pid_t> OwnerOf(std::string_view name)
{
    // The 2 stands for at least one digit and the dash after it, so the shortest name taken has 7
    // + 2 + 6 = 15 characters.
    if (!name.starts_with(kFolderPrefix) || name.size() < kFolderPrefix.size() + 2 + kRandomPart) {
        return std::nullopt;
    }
    // For "lumbra-1234-abcdef" (18 characters) this takes 18 - 7 - 6 - 1 = 4 characters from index
    // 7, "1234"; the dash is then expected at index 11.
    const std::string_view digits =
        name.substr(kFolderPrefix.size(), name.size() - kFolderPrefix.size() - kRandomPart - 1);
    // Nine digits at most keep the number, up to 999999999, within 32 bits.
    if (name[name.size() - kRandomPart - 1] != '-' || digits.empty() || digits.size() > 9) {
        return std::nullopt;
    }
    pid_t pid = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        pid = pid * 10 + (c - '0');
    }
    // 0 is no owner: kill would take it as the caller's whole process group.
    return pid > 0 ? std::optional<pid_t>(pid) : std::nullopt;
}

bool IsProcessGone(pid_t pid)
{
    // Signal 0 sends nothing and only tests. A process of another user fails with EPERM instead,
    // and so counts as alive.
    return kill(pid, 0) != 0 && errno == ESRCH;
}

// mkdtemp and mkstemps fill in the X's of a writable buffer.
std::vector<char> Template(const std::string& text)
{
    // The extra byte copies the terminating zero that the C functions need.
    return std::vector<char>(text.c_str(), text.c_str() + text.size() + 1);
}

} // namespace

TemporaryFile::TemporaryFile(std::string folder, std::string path)
    : m_folder(std::move(folder)), m_path(std::move(path))
{
}

std::string TemporaryFile::MakeFolder()
{
    // The owner's process id in the name lets a later start find what a killed run left.
    std::vector<char> folder = Template(TemporaryRoot() + "/" + std::string(kFolderPrefix) +
                                        std::to_string(getpid()) + "-XXXXXX");
    return mkdtemp(folder.data()) == nullptr ? "" : std::string(folder.data());
}

std::unique_ptr<TemporaryFile> TemporaryFile::Create(std::string_view prefix,
                                                     std::string_view suffix)
{
    const std::string folderPath = MakeFolder();
    if (folderPath.empty()) {
        return nullptr;
    }
    std::vector<char> file =
        Template(folderPath + "/" + std::string(prefix) + "XXXXXX" + std::string(suffix));
    // The suffix length tells mkstemps how far before the end the X's stand.
    const int descriptor = mkstemps(file.data(), static_cast<int>(suffix.size()));
    if (descriptor < 0) {
        rmdir(folderPath.c_str());
        return nullptr;
    }
    close(descriptor);
    return std::unique_ptr<TemporaryFile>(new TemporaryFile(folderPath, file.data()));
}

std::unique_ptr<TemporaryFile> TemporaryFile::CreateNamed(std::string_view fileName)
{
    if (fileName.empty() || fileName.find('/') != std::string_view::npos || fileName == "." ||
        fileName == "..") {
        return nullptr;
    }
    const std::string folderPath = MakeFolder();
    if (folderPath.empty()) {
        return nullptr;
    }
    const std::string path = folderPath + "/" + std::string(fileName);
    // O_EXCL makes the call fail rather than open a file that already exists.
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        rmdir(folderPath.c_str());
        return nullptr;
    }
    close(descriptor);
    return std::unique_ptr<TemporaryFile>(new TemporaryFile(folderPath, path));
}

TemporaryFile::~TemporaryFile()
{
    // The file goes first, since rmdir removes only an empty folder.
    unlink(m_path.c_str());
    rmdir(m_folder.c_str());
}

int TemporaryFile::RemoveLeftovers()
{
    std::error_code error;
    int removed = 0;
    // A root that cannot be opened gives an iterator already at its end, so the result is 0.
    for (const auto& entry : std::filesystem::directory_iterator(TemporaryRoot(), error)) {
        const std::string name = entry.path().filename().string();
        const std::optional<pid_t> owner = OwnerOf(name);
        struct stat status {};
        // Only this user's own folders, never through a link; a live owner keeps its folder.
        if (!owner || lstat(entry.path().c_str(), &status) != 0 || !S_ISDIR(status.st_mode) ||
            status.st_uid != getuid() || !IsProcessGone(*owner)) {
            continue;
        }
        std::error_code ignored;
        std::filesystem::remove_all(entry.path(), ignored);
        ++removed;
    }
    return removed;
}
