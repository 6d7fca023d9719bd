/*
 * Holds one colour that comes from the initial values, the sign's dialog or an archive, and gives
 * it to the sign's display only when the action executes. Both texts split the colour into red,
 * green and blue and go back through the sign's ReturnToHost.
 */
#include "sign/actions/ActionBackground.h"

#include "platform/QelArchiveStream.h"
#include "sign/display/ColorBytes.h"
#include "sign/plugin/InitialValues.h"
#include "sign/plugin/Sign.h"
#include "sign/plugin/SignDialogs.h"
#include "util/Utility.h"

#include <string>

ActionBackground::ActionBackground(Sign& sign, QelInitialValues values)
    : SignAction(sign), m_sign(sign), m_color(InitialValues(values).Color(0, 0x000000))
{
}

bool ActionBackground::Edit()
{
    SignDialogs* dialogs = m_sign.Dialogs();
    // The dialog works on a copy, so a missing dialog or a false result leaves the stored colour
    // as it was.
    uint32_t color = m_color;
    if (!dialogs || !dialogs->EditBackground(color))
        return false;
    m_color = color;
    return true;
}

void ActionBackground::Execute()
{
    m_sign.Display().SetBackground(m_color);
    m_sign.Layout();
    m_sign.Redraw();
}

const char* ActionBackground::Generate()
{
    const ColorBytes color = ColorBytes::Of(m_color);
    std::string text = m_sign.EncodeReference(Sign::kActionBackground);
    text += m_sign.EncodeNumber(color.red, TextEnd::More);
    text += m_sign.EncodeNumber(color.green, TextEnd::More);
    // Only the final number carries TextEnd::Last; a parameter added behind it has to take that
    // mark over.
    text += m_sign.EncodeNumber(color.blue, TextEnd::Last);
    return m_sign.ReturnToHost(std::move(text));
}

const char* ActionBackground::Info()
{
    const ColorBytes color = ColorBytes::Of(m_color);
    return m_sign.ReturnToHost("Background: (" + IntToString(color.red) + "," +
                               IntToString(color.green) + "," + IntToString(color.blue) + ")");
}

void ActionBackground::Serialize(QelArchive& archive)
{
    QelArchiveStream stream(&archive);
    auto color = static_cast<int32_t>(m_color);
    stream.Transfer(color);
    // The same Transfer serves saving and loading, so the member is replaced only after a load
    // that succeeded.
    if (stream.IsLoading() && !stream.Failed())
        m_color = static_cast<uint32_t>(color);
}
