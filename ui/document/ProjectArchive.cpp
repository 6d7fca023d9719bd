/*
 * Moves a project between a Doc and a file through an in-memory archive, and returns failures as
 * text. The same Serialize() call serves both ways: an archive made from bytes is read, an empty
 * one is filled.
 */
#include "ui/document/ProjectArchive.h"

#include "model/document/Doc.h"
#include "platform/Archive.h"
#include "platform/ArchiveError.h"
#include "platform/AtomicFileWriter.h"
#include "platform/RegularFile.h"

#include <exception>

std::string ProjectArchive::Load(Doc& document, const std::string& path)
{
    try {
        const RegularFile::Contents contents = RegularFile::Read(path, kMaxProjectBytes);
        if (contents.error != FileError::None) {
            return RegularFile::Describe(contents.error, contents.systemError);
        }
        Archive archive(contents.bytes);
        // Emptied only once the file has been read, so an unreadable file leaves the document
        // untouched.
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
        // Completed in memory before the writer sees the path, so an archive error leaves the
        // target alone.
        document.Serialize(archive);
    } catch (const ArchiveError& error) {
        return error.what();
    }
    return AtomicFileWriter::Write(path, archive.Bytes());
}
