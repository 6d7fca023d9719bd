/*
 * Ties a font path, which is edited and stored, to an index that is only worked out at run time.
 * ResourcePrepare derives the index from the path, and Execute and Generate look at the index
 * alone. Edit and Serialize change just the path, so the index follows only at the next
 * ResourcePrepare.
 */
#include "sign/actions/ActionFont.h"

#include "platform/QelArchiveStream.h"
#include "sign/plugin/InitialValues.h"
#include "sign/plugin/Sign.h"
#include "sign/plugin/SignDialogs.h"
#include "util/Utility.h"

#include <utility>

namespace {

constexpr int kInfoLength = 20;

} // namespace

ActionFont::ActionFont(Sign& sign, QelInitialValues values)
    : SignAction(sign), m_sign(sign), m_path(InitialValues(values).Text(0, ""))
{
}

bool ActionFont::Edit()
{
    SignDialogs* dialogs = m_sign.Dialogs();
    std::string path = m_path;
    if (!dialogs || !dialogs->EditFont(path))
        return false;
    m_path = std::move(path);
    return true;
}

void ActionFont::Execute()
{
    m_sign.SetCurrentFontIndex(m_index);
    m_sign.SelectFont(m_index);
    m_sign.Redraw();
}

const char* ActionFont::Generate()
{
    // The index is -1 until ResourcePrepare runs and again after it meets an empty path.
    if (m_index == -1)
        return m_sign.ReturnToHost("");
    std::string text = m_sign.EncodeReference(Sign::kActionFont);
    text += m_sign.EncodeNumber(m_index, TextEnd::Last);
    return m_sign.ReturnToHost(std::move(text));
}

const char* ActionFont::Info()
{
    return m_sign.ReturnToHost(AbbreviatePath(m_path, kInfoLength));
}

void ActionFont::Serialize(QelArchive& archive)
{
    QelArchiveStream stream(&archive);
    std::string path = m_path;
    stream.Transfer(path);
    if (stream.IsLoading() && !stream.Failed())
        m_path = std::move(path);
}

void ActionFont::ResourcePrepare()
{
    // The empty path is caught before AbsolutePath, so that no entry is added for it.
    m_index = m_path.empty() ? -1 : m_sign.AddFont(AbsolutePath(m_path));
}
