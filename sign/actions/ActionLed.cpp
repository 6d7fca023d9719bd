/*
 * Holds one cell style and off colour and hands them to the sign when the action runs. The
 * constructor, a confirmed dialog or a load fills the two members; Execute pushes them to the
 * display, while Generate and Info turn them into text for the host. A changed member does not
 * affect the sign until Execute.
 */
#include "sign/actions/ActionLed.h"

#include "platform/QelArchiveStream.h"
#include "sign/display/ColorBytes.h"
#include "sign/display/ColorTable.h"
#include "sign/plugin/InitialValues.h"
#include "sign/plugin/Sign.h"
#include "sign/plugin/SignDialogs.h"
#include "util/Utility.h"

#include <array>
#include <string>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 3> kStyleNames = {"Fast", "LED", "LCD"};

} // namespace

ActionLed::ActionLed(Sign& sign, QelInitialValues values) : SignAction(sign), m_sign(sign)
{
    const InitialValues initial(values);
    m_style = initial.Int(0, SignDisplay::kFast);
    m_offColor = initial.Color(1, ColorTable::kDefaultOff);
}

bool ActionLed::Edit()
{
    SignDialogs* dialogs = m_sign.Dialogs();
    int32_t style = m_style;
    uint32_t offColor = m_offColor;
    // The dialog works on copies, so without dialogs or on a false result the action keeps its old
    // values.
    if (!dialogs || !dialogs->EditLed(style, offColor))
        return false;
    m_style = style;
    m_offColor = offColor;
    return true;
}

void ActionLed::Execute()
{
    // SetLed only stores the values, so it comes before the layout, whose cell gap depends on the
    // style.
    m_sign.Display().SetLed(m_style, m_offColor);
    m_sign.Layout();
    m_sign.Redraw();
}

const char* ActionLed::Generate()
{
    const ColorBytes color = ColorBytes::Of(m_offColor);
    std::string text = m_sign.EncodeReference(Sign::kActionLed);
    text += m_sign.EncodeNumber(m_style, TextEnd::More);
    text += m_sign.EncodeNumber(color.red, TextEnd::More);
    text += m_sign.EncodeNumber(color.green, TextEnd::More);
    text += m_sign.EncodeNumber(color.blue, TextEnd::Last);
    return m_sign.ReturnToHost(std::move(text));
}

const char* ActionLed::Info()
{
    const ColorBytes color = ColorBytes::Of(m_offColor);
    std::string text = "Style: ";
    // A style outside 0 to 2 has no entry in the names and leaves that part of the text empty.
    if (m_style >= 0 && static_cast<size_t>(m_style) < kStyleNames.size())
        text += kStyleNames[static_cast<size_t>(m_style)];
    text += " Color: (" + IntToString(color.red) + "," + IntToString(color.green) + "," +
            IntToString(color.blue) + ")";
    return m_sign.ReturnToHost(std::move(text));
}

void ActionLed::Serialize(QelArchive& archive)
{
    QelArchiveStream stream(&archive);
    int32_t style = m_style;
    auto offColor = static_cast<int32_t>(m_offColor);
    stream.Transfer(style);
    stream.Transfer(offColor);
    // The members change only after both values have been read, so a failed load alters neither.
    if (stream.IsLoading() && !stream.Failed()) {
        m_style = style;
        m_offColor = static_cast<uint32_t>(offColor);
    }
}
