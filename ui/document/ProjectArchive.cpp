#include "ui/document/ProjectArchive.h"

#include "model/document/Doc.h"
#include "platform/Archive.h"
#include "platform/ArchiveError.h"
#include "platform/AtomicFileWriter.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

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
