/*
 * Keeps a border's four values and hands them to the sign's display on Execute, followed by layout
 * and redraw. The values are positional everywhere, and the order differs: style, edges, colour,
 * width in the initial values; edges, style, colour, width in the dialog call and the archive;
 * colour, style, edges, width in the generated text. A change to one order must not be copied
 * blindly to the others.
 */
#include "sign/actions/ActionBorder.h"

#include "platform/QelArchiveStream.h"
#include "sign/display/ColorBytes.h"
#include "sign/plugin/InitialValues.h"
#include "sign/plugin/Sign.h"
#include "sign/plugin/SignDialogs.h"
#include "util/Utility.h"

#include <array>
#include <string>
#include <string_view>

namespace {

// Indexed by m_style, so the order is fixed by the style numbers: 2 gives "Bump".
constexpr std::array<std::string_view, 4> kStyleNames = {"Up", "Down", "Bump", "Dip"};

} // namespace

ActionBorder::ActionBorder(Sign& sign, QelInitialValues values) : SignAction(sign), m_sign(sign)
{
    const InitialValues initial(values);
    m_style = initial.Int(0, kDefaultStyle);
    // The default of 15 is 1 + 2 + 4 + 8, which sets the bits of all four edges.
    m_edges = initial.Int(1, kDefaultEdges);
    m_color = initial.Color(2, SignDisplay::kDefaultBorderColor);
    m_width = initial.Int(3, SignDisplay::kDefaultBorderWidth);
}

bool ActionBorder::Edit()
{
    SignDialogs* dialogs = m_sign.Dialogs();
    // The dialog gets copies, and all four are taken over together only when it returns true.
    int32_t edges = m_edges;
    int32_t style = m_style;
    uint32_t color = m_color;
    int32_t width = m_width;
    if (!dialogs || !dialogs->EditBorder(edges, style, color, width))
        return false;
    m_edges = edges;
    m_style = style;
    m_color = color;
    m_width = width;
    return true;
}

void ActionBorder::Execute()
{
    m_sign.Display().SetBorder(m_style, m_edges, m_color, m_width);
    m_sign.Layout();
    m_sign.Redraw();
}

const char* ActionBorder::Generate()
{
    const ColorBytes color = ColorBytes::Of(m_color);
    std::string text = m_sign.EncodeReference(Sign::kActionBorder);
    text += m_sign.EncodeNumber(color.red, TextEnd::More);
    text += m_sign.EncodeNumber(color.green, TextEnd::More);
    text += m_sign.EncodeNumber(color.blue, TextEnd::More);
    text += m_sign.EncodeNumber(m_style, TextEnd::More);
    text += m_sign.EncodeNumber(m_edges, TextEnd::More);
    text += m_sign.EncodeNumber(m_width, TextEnd::Last);
    return m_sign.ReturnToHost(std::move(text));
}

const char* ActionBorder::Info()
{
    std::string text = "Style: ";
    // A style outside 0 to 3 has no name and is left out: style 7 with width 5 gives "Style:
    // Width: 5".
    if (m_style >= 0 && static_cast<size_t>(m_style) < kStyleNames.size())
        text += kStyleNames[static_cast<size_t>(m_style)];
    text += " Width: " + IntToString(m_width);
    return m_sign.ReturnToHost(std::move(text));
}

void ActionBorder::Serialize(QelArchive& archive)
{
    QelArchiveStream stream(&archive);
    int32_t edges = m_edges;
    int32_t style = m_style;
    auto color = static_cast<int32_t>(m_color);
    int32_t width = m_width;
    // The order of these calls is the layout of the stored block; swapping two would misread
    // blocks already saved.
    stream.Transfer(edges);
    stream.Transfer(style);
    stream.Transfer(color);
    stream.Transfer(width);
    // A load that fails halfway changes none of the members, so old and new values never mix.
    if (stream.IsLoading() && !stream.Failed()) {
        m_edges = edges;
        m_style = style;
        m_color = static_cast<uint32_t>(color);
        m_width = width;
    }
}
