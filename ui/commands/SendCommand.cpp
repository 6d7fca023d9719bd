/*
 * Mails the active project by handing a file to an external composer. Execute first obtains a path
 * from Attachment, which returns the project's own file or has WriteCopy save the model to a
 * temporary one, then starts the composer and waits for a limited time. An empty path means the
 * user has already been told why, so Execute stops without a second message. Temporary files are
 * owned by m_copies and so live as long as the command.
 */
#include "ui/commands/SendCommand.h"

#include "model/audio/TemporaryFile.h"
#include "model/document/Doc.h"
#include "model/services/BusyCursor.h"
#include "model/services/MessageService.h"
#include "model/services/Services.h"
#include "platform/ProcessLauncher.h"
#include "platform/StringTable.h"
#include "ui/commands/ActiveProject.h"
#include "ui/document/ProjectArchive.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

constexpr std::string_view kProjectExtension = ".lbp";

// The attachment's name: the project's title as a file name ending in ".lbp".
std::string CopyName(std::string title)
{
    // The extension is removed first so that it is not doubled: "Song.lbp" stays "Song.lbp", "a/b"
    // becomes "a_b.lbp", and ".lbp" leaves nothing and becomes "Project.lbp". A slash would
    // otherwise be read as a folder separator.
    if (title.ends_with(kProjectExtension)) {
        title.resize(title.size() - kProjectExtension.size());
    }
    std::replace(title.begin(), title.end(), '/', '_');
    if (title.empty() || title == "." || title == "..") {
        title = "Project";
    }
    return title + std::string(kProjectExtension);
}

} // namespace

SendCommand::SendCommand(ActiveProject& project, ProcessLauncher& launcher)
    : m_project(project), m_launcher(launcher)
{
}

SendCommand::~SendCommand() = default;

bool SendCommand::IsEnabled() const
{
    const Doc* doc = m_project.GetModel();
    return doc && !doc->IsPlayingOrUnwinding();
}

void SendCommand::Execute()
{
    Doc* doc = m_project.GetModel();
    if (!doc) {
        return;
    }
    const std::string attachment = Attachment(*doc);
    if (attachment.empty()) {
        return;
    }
    ProcessOutcome outcome;
    {
        const WaitCursor wait(doc->GetServices().busy);
        outcome = m_launcher.StartAndWait({kComposer, "--attach", attachment},
                                          kComposerWaitMilliseconds);
    }
    // A composer still running when the wait ends is neither NotStarted nor Ended, and so counts
    // as success.
    const bool failed = outcome.state == ProcessOutcome::State::NotStarted ||
                        (outcome.state == ProcessOutcome::State::Ended && outcome.exitStatus != 0);
    if (failed) {
        static_cast<void>(doc->GetServices().messages.Show(Str::SendNoComposer, {},
                                                           MessageButtons::Ok,
                                                           MessageIcon::Exclamation));
    }
}

std::string SendCommand::Attachment(Doc& doc)
{
    const std::string file = m_project.GetFilePath();
    // An unmodified project without a path was never saved, so it needs a copy too.
    if (!file.empty() && !doc.IsModified()) {
        return file;
    }
    return WriteCopy(doc);
}

std::string SendCommand::WriteCopy(Doc& doc)
{
    std::unique_ptr<TemporaryFile> copy = TemporaryFile::CreateNamed(CopyName(m_project.GetTitle()));
    // An empty reason means success. errno is read straight after the failed creation, before
    // another call can overwrite it.
    std::string reason = copy ? ProjectArchive::Save(doc, copy->GetPath()) : std::strerror(errno);
    if (!reason.empty()) {
        static_cast<void>(doc.GetServices().messages.Show(Str::SendNotPrepared, {reason},
                                                          MessageButtons::Ok,
                                                          MessageIcon::Exclamation));
        return {};
    }
    // The path is taken before the move, which leaves copy null.
    const std::string path = copy->GetPath();
    m_copies.push_back(std::move(copy));
    return path;
}
