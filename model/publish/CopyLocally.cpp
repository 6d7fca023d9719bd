/*
 * Publishes a page and its files by copying them into a folder the user picks. Run first has
 * PublishChecks accept the project, then settles the two folders and turns the selection into a
 * flat list of source and destination pairs before the copy dialog opens. CopyItems walks that
 * list, and CopyItem takes each pair through the source, replacement and copy questions. The
 * answers travel upward as a Step: Next goes on, Skip goes on but makes the run incomplete, Stop
 * ends the loop.
 */
#include "model/publish/CopyLocally.h"

#include "model/document/Doc.h"
#include "model/publish/CopyProgress.h"
#include "model/publish/PublishChecks.h"
#include "model/services/FilePicker.h"
#include "model/services/MessageService.h"
#include "model/services/Services.h"
#include "model/services/ShellFunctions.h"
#include "platform/AtomicFileWriter.h"
#include "platform/RegularFile.h"
#include "platform/StringTable.h"
#include "util/Utility.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

namespace {

// The error_code overload returns false instead of throwing, so a path that cannot be examined
// counts as missing.
bool Exists(const std::string& path)
{
    std::error_code error;
    return std::filesystem::exists(path, error);
}

bool IsFolder(const std::string& path)
{
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

// Compares the files themselves, not the spelling of the paths, so two paths that reach one file
// through a link match. An error gives false.
bool IsSameFile(const std::string& a, const std::string& b)
{
    std::error_code error;
    return std::filesystem::equivalent(a, b, error);
}

std::string WithoutTrailingSlash(std::string folder)
{
    // The size test keeps the root: "/site//" becomes "/site", while "/" stays "/".
    while (folder.size() > 1 && folder.back() == '/') {
        folder.pop_back();
    }
    return folder;
}

// Empty when `source` is now also at `destination`.
std::string CopyFile(const std::string& source, const std::string& destination)
{
    // The whole source is in memory before the destination is touched, so a source that is
    // unreadable or too large changes nothing there.
    const RegularFile::Contents contents = RegularFile::Read(source, CopyLocally::kMaxFileBytes);
    if (contents.error != FileError::None) {
        return RegularFile::Describe(contents.error, contents.systemError);
    }
    return AtomicFileWriter::Write(destination, contents.bytes);
}

} // namespace

CopyLocally::CopyLocally(Doc& document, CopyWindows& windows)
    : m_document(document), m_windows(windows), m_messages(document.GetServices().messages)
{
}

std::string CopyLocally::SourceOf(const std::string& entry)
{
    return !entry.empty() && entry.front() == '/' ? entry : AbsolutePath(entry);
}

PublishOutcome CopyLocally::Run(const PublishSelection& selection)
{
    if (!PublishChecks::Accept(m_document)) {
        return PublishOutcome::NotStarted;
    }
    const std::optional<Folders> folders = ChooseFolders();
    if (!folders) {
        return PublishOutcome::NotStarted;
    }
    const std::vector<Item> items = Items(selection, *folders);
    // The earlier returns all come before this call, so they leave no copy dialog to close. The
    // range counts the files, not the items, because the page has position -1.
    CopyProgress& progress = m_windows.BeginCopy(static_cast<int>(selection.files.size()));
    const bool complete = CopyItems(items, progress);
    // The copy dialog is still on screen while the outcome shows.
    ShowOutcome(complete);
    // The folder is remembered after an incomplete run too, in the picker's own form, which
    // ChooseFolders hands back to the picker next time.
    m_document.SetPublishFolder(folders->picked);
    m_windows.EndCopy();
    return complete ? PublishOutcome::Complete : PublishOutcome::Incomplete;
}

std::optional<CopyLocally::Folders> CopyLocally::ChooseFolders()
{
    std::string chosen;
    const std::string& last = m_document.GetPublishFolder();
    if (!BrowseForFolder(m_document.GetServices().files,
                         StringTable::Get(Str::PublishFolderTitle), chosen, last.c_str())) {
        return std::nullopt;
    }
    Folders folders;
    folders.picked = chosen;
    folders.chosen = WithoutTrailingSlash(NativePath(chosen));
    folders.resource = CombinePath(folders.chosen, NativePath(m_document.GetCodeBase()), "");
    // The chosen folder must come first: the code base folder lies inside it, and mkdir needs an
    // existing parent. Refusing the second question leaves a newly created chosen folder in place.
    if (!EnsureFolder(folders.chosen) || !EnsureFolder(folders.resource)) {
        return std::nullopt;
    }
    return folders;
}

bool CopyLocally::EnsureFolder(const std::string& folder)
{
    if (IsFolder(folder)) {
        return true;
    }
    // A plain file of this name also gets here; mkdir then fails on it and the failure message
    // shows.
    const std::string shown = PathFromNative(folder);
    if (m_messages.Show(Str::PublishCreateFolder, {shown}, MessageButtons::YesNo,
                        MessageIcon::Question) != MessageAnswer::Yes) {
        return false;
    }
    // One level only: a nested code base whose parent is missing is refused.
    if (mkdir(folder.c_str(), 0777) != 0) {
        static_cast<void>(m_messages.Show(Str::PublishFolderFailed, {shown}, MessageButtons::Ok,
                                          MessageIcon::Exclamation));
        return false;
    }
    return true;
}

std::vector<CopyLocally::Item> CopyLocally::Items(const PublishSelection& selection,
                                                   const Folders& folders) const
{
    std::vector<Item> items;
    const std::string beside = folders.chosen + "/";
    if (!selection.pagePath.empty()) {
        items.push_back({NativePath(selection.pagePath),
                         beside + NativePath(FileNamePart(selection.pagePath)), -1});
    }
    const std::string promotion = ProgramDirectory() + std::string(Doc::kPromotionImage);
    for (size_t i = 0; i < selection.files.size(); ++i) {
        const std::string source = SourceOf(selection.files[i]);
        // Compared as text with the resolved source, so the image is recognised only when both
        // spell the path alike.
        const std::string& folder = source == promotion ? beside : folders.resource;
        // With the resource folder "/site/img/", the source "/pics/a/logo.gif" goes to
        // "/site/img/logo.gif". Only the bare name is kept, so another "logo.gif" from elsewhere
        // finds the first copy there and brings up the replace question.
        items.push_back({source, folder + std::string(FileNamePart(source)), static_cast<int>(i)});
    }
    return items;
}

bool CopyLocally::CopyItems(const std::vector<Item>& items, CopyProgress& progress)
{
    bool complete = true;
    for (const Item& item : items) {
        progress.SetStatusText(
            StringTable::Format(Str::PublishCopying, {PathFromNative(FileNamePart(item.source))}));
        progress.SetProgress(item.position);
        // Asked after both setters, because they dispatch the events through which a press of
        // Cancel arrives.
        if (progress.IsCancelled()) {
            return false;
        }
        const Step step = CopyItem(item);
        if (step == Step::Stop) {
            return false;
        }
        // CopyItem has already run here, so an earlier skip never prevents a later copy; it only
        // keeps the result false.
        complete = complete && step == Step::Next;
    }
    return complete;
}

CopyLocally::Step CopyLocally::CopyItem(const Item& item)
{
    Step step = FindSource(item);
    if (step != Step::Next) {
        return step;
    }
    if (Exists(item.destination)) {
        // Copying a file onto itself would empty it: it is already where it belongs.
        if (IsSameFile(item.source, item.destination)) {
            return Step::Next;
        }
        step = AskReplace(item);
        if (step != Step::Next) {
            return step;
        }
    }
    return CopyWithRetry(item);
}

CopyLocally::Step CopyLocally::FindSource(const Item& item)
{
    // Looks again after each Retry, so the user can put the file back while the message is open.
    while (!Exists(item.source)) {
        if (const std::optional<Step> step = AskAgain(Str::PublishFileMissing,
                                                      {PathFromNative(item.source)})) {
            return *step;
        }
    }
    return Step::Next;
}

std::optional<CopyLocally::Step> CopyLocally::AskAgain(
    int message, std::initializer_list<std::string_view> args)
{
    switch (m_messages.Show(message, args, MessageButtons::AbortRetryIgnore,
                            MessageIcon::Exclamation)) {
    case MessageAnswer::Retry:
        return std::nullopt;
    case MessageAnswer::Ignore:
        return Step::Skip;
    default:
        return Step::Stop;
    }
}

CopyLocally::Step CopyLocally::AskReplace(const Item& item)
{
    switch (m_messages.Show(Str::PublishReplaceFile, {PathFromNative(item.destination)},
                            MessageButtons::YesNoCancel, MessageIcon::Question)) {
    case MessageAnswer::Yes:
        return Step::Next;
    case MessageAnswer::No:
        // No passes over this file alone, while Cancel ends the whole run.
        return Step::Skip;
    default:
        return Step::Stop;
    }
}

CopyLocally::Step CopyLocally::CopyWithRetry(const Item& item)
{
    // Retry copies again without asking about the destination again.
    while (!CopyFile(item.source, item.destination).empty()) {
        if (const std::optional<Step> step =
                AskAgain(Str::PublishCopyFailed,
                         {PathFromNative(item.source), PathFromNative(item.destination)})) {
            return *step;
        }
    }
    return Step::Next;
}

void CopyLocally::ShowOutcome(bool complete)
{
    if (!complete) {
        static_cast<void>(m_messages.Show(Str::PublishIncomplete, {}, MessageButtons::Ok,
                                          MessageIcon::Exclamation));
        return;
    }
    const int message = m_document.GetLinkedObjectCount() > 0 ? Str::PublishSucceededLinked
                                                              : Str::PublishSucceeded;
    static_cast<void>(m_messages.Show(message, {}, MessageButtons::Ok, MessageIcon::Information));
}
