/*
 * Plays or stops a clip, or encodes that for the page, through an index that ResourcePrepare
 * obtains from the owner. Until it has run, m_audioIndex is -1: Execute just moves on and Generate
 * returns an empty piece. Edit and Serialize leave the index alone, so ResourcePrepare must run
 * again after the file changes.
 */
#include "model/actions/ActionAudio.h"

#include "model/actions/ActionEditors.h"
#include "model/plugin/QelInstance.h"
#include "model/services/Services.h"
#include "platform/Archive.h"
#include "util/Utility.h"

ActionAudio::ActionAudio(QelInstance* owner, ChartPoint position, QelInitialValues values)
    : Action(owner, kType, position, nullptr), m_repeat(InitialInt(values, 0, 0)),
      m_stop(InitialInt(values, 1, 0)), m_file(InitialText(values, 2, ""))
{
}

void ActionAudio::Serialize(Archive& archive)
{
    Action::Serialize(archive);
    archive.Transfer(m_repeat);
    archive.Transfer(m_stop);
    archive.Transfer(m_file);
}

int ActionAudio::Edit()
{
    Services* services = GetServices();
    if (!services) {
        return 0;
    }
    int stop = m_stop;
    int repeat = m_repeat;
    std::string file = m_file;
    // Stop comes before repeat here but after it in the record; both are ints, so a swap would
    // compile unnoticed.
    if (!services->editors.EditAudio(stop, repeat, file)) {
        return 0;
    }
    m_stop = stop;
    m_repeat = repeat;
    m_file = std::move(file);
    return 1;
}

Action* ActionAudio::Execute()
{
    QelInstance* owner = GetOwner();
    if (owner && m_audioIndex != -1) {
        if (m_stop == 0) {
            owner->PlayAudio(m_audioIndex, m_repeat != 0);
        } else {
            owner->StopAudio(m_audioIndex);
        }
    }
    return GetNext();
}

std::string ActionAudio::Generate() const
{
    QelInstance* owner = GetOwner();
    if (!owner || m_audioIndex == -1) {
        return {};
    }
    std::string text =
        EncodeReference(owner, kType) + EncodeNumber(m_stop, owner, FieldEnd::More);
    // Playing clip 2 with m_repeat 1 gives the fields 0, 2, 1 after the reference; stopping it
    // with m_stop 1 gives 1, 2, the index closing the piece.
    if (m_stop == 0) {
        return text + EncodeNumber(m_audioIndex, owner, FieldEnd::More) +
               EncodeNumber(m_repeat, owner, FieldEnd::Last);
    }
    return text + EncodeNumber(m_audioIndex, owner, FieldEnd::Last);
}

std::string ActionAudio::Info() const
{
    if (m_file.empty()) {
        return "Audio action not set";
    }
    const std::string file = AbbreviatePath(m_file, kInfoPathLength);
    // Stop wins over repeat, as in Execute.
    if (m_stop != 0) {
        return "Stop playing \"" + file + "\"";
    }
    if (m_repeat != 0) {
        return "Repeatedly play \"" + file + "\" repeatedly";
    }
    return "Play \"" + file + "\"";
}

void ActionAudio::ResourcePrepare()
{
    QelInstance* owner = GetOwner();
    m_audioIndex = owner && !m_file.empty() ? owner->AddAudio(AbsolutePath(m_file)) : -1;
}
