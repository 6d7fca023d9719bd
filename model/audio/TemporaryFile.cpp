#include "model/audio/TemporaryFile.h"

#include <cstdlib>
#include <unistd.h>
#include <vector>

namespace {

std::string TemporaryRoot()
{
    const char* root = std::getenv("TMPDIR");
    return root != nullptr && *root != '\0' ? root : "/tmp";
}

// mkdtemp and mkstemps fill in the X's of a writable buffer.
std::vector<char> Template(const std::string& text)
{
    return std::vector<char>(text.c_str(), text.c_str() + text.size() + 1);
}

} // namespace

TemporaryFile::TemporaryFile(std::string folder, std::string path)
    : m_folder(std::move(folder)), m_path(std::move(path))
{
}

std::unique_ptr<TemporaryFile> TemporaryFile::Create(std::string_view prefix,
                                                     std::string_view suffix)
{
    std::vector<char> folder = Template(TemporaryRoot() + "/lumbra-XXXXXX");
    if (mkdtemp(folder.data()) == nullptr) {
        return nullptr;
    }
    const std::string folderPath(folder.data());
    std::vector<char> file =
        Template(folderPath + "/" + std::string(prefix) + "XXXXXX" + std::string(suffix));
    const int descriptor = mkstemps(file.data(), static_cast<int>(suffix.size()));
    if (descriptor < 0) {
        rmdir(folderPath.c_str());
        return nullptr;
    }
    close(descriptor);
    return std::unique_ptr<TemporaryFile>(new TemporaryFile(folderPath, file.data()));
}

TemporaryFile::~TemporaryFile()
{
    unlink(m_path.c_str());
    rmdir(m_folder.c_str());
}
