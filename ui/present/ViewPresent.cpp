/*
 * Paints the project object with its summary text below, and passes input on to it. Mouse
 * positions go through ToView into unscrolled coordinates and on to m_input, which calls back
 * through the PresentTarget methods at the end. Painting and input share m_placement, so
 * CenterObject must run whenever the object or the client area changes size. Model notifications
 * lead to a new fit, a redraw or another cursor. After Detach m_model is null, and the event
 * handlers then leave the project alone.
 */
#include "ui/present/ViewPresent.h"

#include "model/document/Doc.h"
#include "model/expression/ExpressionEngine.h"
#include "model/plugin/QelInstance.h"
#include "model/expression/Variable.h"
#include "model/document/HintFlags.h"
#include "model/services/Services.h"
#include "ui/app/App.h"
#include "ui/hints/HintWindow.h"
#include "ui/present/CursorArt.h"
#include "ui/frame/MenuFactory.h"
#include "ui/document/TextBridge.h"
#include "ui/present/ViewPresentFrame.h"

#include <wx/dcbuffer.h>
#include <wx/menu.h>
#include <wx/settings.h>

#include <memory>

namespace {

// Built-in variables that input sets (their indexes in the built-in table).
constexpr int kMouseXVariable = 1;
constexpr int kMouseYVariable = 2;
constexpr int kKeyVariable = 3;

// The summary text stands this far below the object.
constexpr int kSummaryGap = 10;
constexpr int kSummaryPointSize = 11;
// A keyboard context menu opens this far inside the view's top-left corner.
constexpr int kKeyboardMenuInset = 5;

struct CursorEntry {
    int code;
    wxStockCursor cursor;
};

// Code 12 is the hand over a link. Codes 4 to 7 and 13 are drawn by the program (CursorFor).
constexpr CursorEntry kCursors[] = {
    {0, wxCURSOR_ARROW}, {1, wxCURSOR_CROSS},  {2, wxCURSOR_IBEAM},   {3, wxCURSOR_WAIT},
    {8, wxCURSOR_SIZENS}, {9, wxCURSOR_SIZENS}, {10, wxCURSOR_SIZEWE}, {11, wxCURSOR_SIZEWE},
    {12, wxCURSOR_HAND},
};

} // namespace

ViewPresent::ViewPresent(wxWindow* parent, Doc& model, ViewPresentFrame& frame)
    : wxScrolledCanvas(parent, wxID_ANY, wxDefaultPosition, wxSize(200, 100),
                       wxHSCROLL | wxVSCROLL | wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE),
      m_model(&model), m_frame(frame), m_hints(wxGetApp().GetHintWindow()),
      m_input(m_placement, *this)
{
    // wxAutoBufferedPaintDC in OnPaint requires this style; it also keeps the system from erasing
    // the background first, which would flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // One scroll unit is one pixel, so the view can stop at any pixel of the object.
    SetScrollRate(1, 1);
    UpdateScrollSize();
    Project().SetWindow(this);
    m_model->AddObserver(*this);
    SetCursor(wxCursor(wxCURSOR_ARROW));
    Bind(wxEVT_PAINT, &ViewPresent::OnPaint, this);
    Bind(wxEVT_SIZE, &ViewPresent::OnSize, this);
    for (const auto& type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_RIGHT_DOWN,
                             wxEVT_RIGHT_UP, wxEVT_RIGHT_DCLICK}) {
        Bind(type, &ViewPresent::OnButton, this);
    }
    Bind(wxEVT_MOTION, &ViewPresent::OnMotion, this);
    Bind(wxEVT_LEAVE_WINDOW, &ViewPresent::OnLeave, this);
    Bind(wxEVT_CHAR, &ViewPresent::OnChar, this);
    Bind(wxEVT_CONTEXT_MENU, &ViewPresent::OnContextMenu, this);
    CenterObject();
}

ViewPresent::~ViewPresent()
{
    Detach();
}

// Project() goes through m_model, so the object's window is cleared before the pointer is. A
// second call, such as the destructor's, finds null and does nothing.
void ViewPresent::Detach()
{
    if (m_model) {
        m_model->RemoveObserver(*this);
        Project().SetWindow(nullptr);
        m_model = nullptr;
    }
}

// Needs a model: callers must have made sure that the view is not detached.
QelInstance& ViewPresent::Project() const
{
    return m_model->GetProjectObject();
}

ExpressionEngine& ViewPresent::GetEngine() const
{
    return Project().GetEngine();
}

// A client area of 400 x 300 and an object of 100 x 50 put the object at (150, 125).
void ViewPresent::CenterObject()
{
    if (!m_model) {
        return;
    }
    const QelSize size = Project().GetSize();
    const wxSize client = GetClientSize();
    m_placement.Center(client.GetWidth(), client.GetHeight(), size.cx, size.cy);
}

// The virtual size is that of the object alone, so the summary text adds nothing to the scroll
// range. Negative sizes count as 0.
void ViewPresent::UpdateScrollSize()
{
    const QelSize size = Project().GetSize();
    SetVirtualSize(std::max(size.cx, 0), std::max(size.cy, 0));
}

wxRect ViewPresent::GetObjectRect() const
{
    return {m_placement.GetX(), m_placement.GetY(), m_placement.GetWidth(),
            m_placement.GetHeight()};
}

wxPoint ViewPresent::ToView(const wxPoint& client) const
{
    return CalcUnscrolledPosition(client);
}

// Codes drawn by the program come first, then the stock table; an unknown code gives the arrow.
wxCursor ViewPresent::CursorFor(int code)
{
    switch (code) {
    case 4: // south-west and north-east resizes
    case 7:
        return CursorArt::Cursor(CursorArt::Shape::RisingDiagonal);
    case 5: // south-east and north-west resizes
    case 6:
        return CursorArt::Cursor(CursorArt::Shape::FallingDiagonal);
    case 13:
        return CursorArt::Cursor(CursorArt::Shape::FourHeaded);
    default:
        break;
    }
    for (const CursorEntry& entry : kCursors) {
        if (entry.code == code) {
            return wxCursor(entry.cursor);
        }
    }
    return wxCursor(wxCURSOR_ARROW);
}

void ViewPresent::OnPaint(wxPaintEvent& /*event*/)
{
    wxAutoBufferedPaintDC dc(this);
    if (!m_model) {
        dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_3DFACE)));
        dc.Clear();
        return;
    }
    // Shifts the origin by the scroll position, so everything below draws in unscrolled
    // coordinates. The update region is in client coordinates and has to be moved to match:
    // scrolled down by 30, a clip at y 10 becomes y 40.
    DoPrepareDC(dc);
    wxRect clip = GetUpdateRegion().GetBox();
    clip.SetPosition(ToView(clip.GetPosition()));
    DrawContents(dc, clip);
}

void ViewPresent::DrawContents(wxDC& dc, const wxRect& clip)
{
    if (!m_model) {
        return;
    }
    // When the repainted area lies wholly within the object, as when an animation redraws it, the
    // surroundings and the wrapped text are skipped.
    const wxRect object = GetObjectRect();
    if (!object.Contains(clip)) {
        const wxSize client = GetClientSize();
        const wxPoint end = ToView(wxPoint(client.GetWidth(), client.GetHeight()));
        const wxSize virtualSize = GetVirtualSize();
        // Reaches to the end of the visible part or of the virtual area, whichever is farther.
        // With a virtual width of 600 and a client width of 400 scrolled by 100, the visible part
        // ends at 500 and the extent is 600 wide.
        const wxRect extent(0, 0, std::max(end.x, virtualSize.GetWidth()),
                            std::max(end.y, virtualSize.GetHeight()));
        DrawBands(dc, extent);
        DrawSummary(dc, extent, clip);
    }
    DrawObject(dc);
}

// Fills the surroundings as four bands that do not overlap: left over the full height, above,
// right, and below the object. The object's own area is left out, as DrawObject covers it.
void ViewPresent::DrawBands(wxDC& dc, const wxRect& extent)
{
    const wxRect object = GetObjectRect();
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_3DFACE)));
    // The right and bottom of a wxRect are its last pixels, hence the + 1. An object at x 150 and
    // 100 wide ends at 249, so in an extent of 400 the right band starts at 250 and is 400 - 249 -
    // 1 = 150 wide.
    const int right = extent.GetRight() + 1;
    const int bottom = extent.GetBottom() + 1;
    dc.DrawRectangle(0, 0, object.GetLeft(), bottom);
    dc.DrawRectangle(object.GetLeft(), 0, right - object.GetLeft(), object.GetTop());
    dc.DrawRectangle(object.GetRight() + 1, object.GetTop(), right - object.GetRight() - 1,
                     bottom - object.GetTop());
    dc.DrawRectangle(object.GetLeft(), object.GetBottom() + 1, object.GetWidth(),
                     bottom - object.GetBottom() - 1);
}

void ViewPresent::DrawSummary(wxDC& dc, const wxRect& extent, const wxRect& clip)
{
    const std::string text = ObjectPlacement::SummaryText(m_model->GetSummary());
    if (text.empty()) {
        return;
    }
    const wxRect object = GetObjectRect();
    // The box runs from the gap below the object to the end of the extent. With the object's last
    // row at 174 and the extent's at 299, it starts at 185 and is 115 high, so it ends at 299 as
    // well.
    const wxRect box(object.GetLeft(), object.GetBottom() + 1 + kSummaryGap, object.GetWidth(),
                     extent.GetBottom() - object.GetBottom() - kSummaryGap);
    const wxFont previous = dc.GetFont();
    dc.SetFont(wxFont(wxFontInfo(kSummaryPointSize).FaceName("Arial")));
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    // The clipping lasts until the method returns, so it no longer affects DrawObject, which draws
    // next on the same context.
    wxDCClipper clipper(dc, box);
    const int lineHeight = dc.GetCharHeight();
    int y = box.GetTop();
    for (const wxString& line : m_summary.Lines(dc, text, box.GetWidth())) {
        // Only the lines the paint reaches are drawn: a long description has thousands.
        if (y > clip.GetBottom()) {
            break;
        }
        // A line that begins above the clip but reaches into it is still drawn.
        if (y + lineHeight > clip.GetTop()) {
            dc.DrawText(line, box.GetLeft(), y);
        }
        y += lineHeight;
    }
    dc.SetFont(previous);
}

// The object draws into a pixel buffer in memory, which is then copied to an image and put on the
// context in one step. An empty object has no pixels and is skipped.
void ViewPresent::DrawObject(wxDC& dc)
{
    const wxRect object = GetObjectRect();
    if (object.IsEmpty()) {
        return;
    }
    const int width = object.GetWidth();
    const int height = object.GetHeight();
    // A hidden object draws nothing: the window's background takes its place.
    const wxColour background = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    // Packs the colour as red, green and blue from the high to the low byte: red 0x12, green 0x34
    // and blue 0x56 make 0x123456.
    const uint32_t fill = (uint32_t{background.Red()} << 16) |
                          (uint32_t{background.Green()} << 8) | background.Blue();
    // The whole buffer is filled again on every draw, or pixels the object does not touch would
    // show the previous picture.
    m_pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), fill);
    QelSurface surface{m_pixels.data(), width, height, width};
    Project().Draw(surface);
    // The image is kept between draws and made anew only for another size. It need not be cleared,
    // since the loop below writes every byte.
    if (!m_image.IsOk() || m_image.GetWidth() != width || m_image.GetHeight() != height) {
        m_image.Create(width, height, false);
    }
    unsigned char* rgb = m_image.GetData();
    // wxImage wants three bytes per pixel in the order red, green, blue; the top byte of each
    // pixel is dropped.
    for (uint32_t pixel : m_pixels) {
        *rgb++ = static_cast<unsigned char>(pixel >> 16);
        *rgb++ = static_cast<unsigned char>(pixel >> 8);
        *rgb++ = static_cast<unsigned char>(pixel);
    }
    dc.DrawBitmap(wxBitmap(m_image), object.GetLeft(), object.GetTop());
}

// RefreshRect takes client coordinates, so the object's position is converted back from unscrolled
// ones. An object at 0 in a view scrolled by 30 is refreshed from -30.
void ViewPresent::RedrawObjectNow()
{
    wxRect object = GetObjectRect();
    object.SetPosition(CalcScrolledPosition(object.GetPosition()));
    RefreshRect(object, false);
    // An animation step must be seen before the plug-in goes on to the next one.
    Update();
}

void ViewPresent::OnStatusText(std::string_view text)
{
    m_frame.SetStatusText(ToWx(text));
}

// Starts from the arrow; the object's own cursor comes with the first move over it.
void ViewPresent::OnRunStarted()
{
    ShowArrowCursor();
}

void ViewPresent::OnRunStopped()
{
    ShowArrowCursor();
}

void ViewPresent::OnObjectPropertiesChanged()
{
    FitObject();
}

void ViewPresent::OnDocumentLoaded()
{
    // The view was made before the file was read.
    FitObject();
}

// The scroll size is set first because scroll bars that come or go change the client size which
// CenterObject reads.
void ViewPresent::FitObject()
{
    UpdateScrollSize();
    CenterObject();
    Refresh();
}

void ViewPresent::OnRedrawObject(QelInstance& /*object*/)
{
    // Whichever object asks, the view shows the project object alone and paints that. The cursor
    // a Cursor action chose stays while the object redraws itself.
    RedrawObjectNow();
}

void ViewPresent::OnSize(wxSizeEvent& event)
{
    // Skipping lets the scrolled window handle the new size as well and adjust its scroll bars.
    event.Skip();
    CenterObject();
    Refresh();
}

void ViewPresent::OnButton(wxMouseEvent& event)
{
    event.Skip();
    if (!m_model) {
        return;
    }
    const wxEventType type = event.GetEventType();
    // A press takes the keyboard focus, so that the keys typed next reach OnChar.
    if (type == wxEVT_LEFT_DOWN || type == wxEVT_RIGHT_DOWN) {
        SetFocus();
    }
    using Button = PresentInput::Button;
    const Button button = (type == wxEVT_LEFT_DOWN || type == wxEVT_RIGHT_DOWN) ? Button::Down
                          : (type == wxEVT_LEFT_UP || type == wxEVT_RIGHT_UP) ? Button::Up
                                                                              : Button::DoubleClick;
    // Tests the left button's three events; what remains of the bound types belongs to the right
    // one.
    const PresentInput::Side side = event.LeftDown() || event.LeftUp() || event.LeftDClick()
                                        ? PresentInput::Side::Left
                                        : PresentInput::Side::Right;
    const wxPoint at = ToView(event.GetPosition());
    if (m_input.OnButton(button, side, at.x, at.y)) {
        // The properties were accepted: the object may have another size.
        FitObject();
    }
}

void ViewPresent::OnMotion(wxMouseEvent& event)
{
    event.Skip();
    if (!m_model) {
        return;
    }
    const wxPoint at = ToView(event.GetPosition());
    // Stored before OnMove, which may call ShowHelpHint from inside. The hint timer compares this
    // point with the pointer, so an older position would keep the hint from showing.
    m_pointerOnScreen = ClientToScreen(event.GetPosition());
    m_input.OnMove(at.x, at.y, event.LeftIsDown());
}

void ViewPresent::OnLeave(wxMouseEvent& event)
{
    event.Skip();
    if (!m_model) {
        return;
    }
    const wxPoint at = ToView(event.GetPosition());
    m_input.OnLeave(at.x, at.y);
}

void ViewPresent::OnChar(wxKeyEvent& event)
{
    // While the project plays the view keeps the keyboard: Tab passed on would move the focus
    // to the console and every later key would go there. Other keys go on as usual, so that
    // menu mnemonics and accelerators still work during a play.
    if (!IsPlaying() || event.GetKeyCode() != WXK_TAB) {
        event.Skip();
    }
    if (!m_model) {
        return;
    }
    const wxChar character = event.GetUnicodeKey();
    // Keys that have no character raise no Key event.
    if (character == WXK_NONE) {
        return;
    }
    const std::string bytes = FromWx(wxString(character));
    // One byte is passed on, the first of the converted character, or 0 when the conversion gives
    // nothing. The cast keeps bytes above 127 from turning negative.
    m_input.OnChar(bytes.empty() ? 0 : static_cast<unsigned char>(bytes.front()));
}

void ViewPresent::OnContextMenu(wxContextMenuEvent& event)
{
    // There is no context menu during a play.
    if (!m_model || IsPlaying()) {
        return;
    }
    wxPoint at = event.GetPosition();
    // A menu asked for from the keyboard carries wxDefaultPosition rather than a screen point, so
    // it opens near the corner.
    at = at == wxDefaultPosition ? wxPoint(kKeyboardMenuInset, kKeyboardMenuInset)
                                 : ScreenToClient(at);
    // PopupMenu does not take ownership and returns once the menu has closed, so the menu can be
    // deleted at the end of this method.
    std::unique_ptr<wxMenu> menu(MenuFactory::CreatePresentationContextMenu());
    PopupMenu(menu.get(), at);
}

// False once detached, so input then takes the idle path.
bool ViewPresent::IsPlaying() const
{
    return m_model && m_model->IsRunning() != 0;
}

void ViewPresent::SetMouseVariables(int x, int y)
{
    GetEngine().SetVariableIntAt(kMouseXVariable, x, kBuiltInVariable);
    GetEngine().SetVariableIntAt(kMouseYVariable, y, kBuiltInVariable);
}

void ViewPresent::SetKeyVariable(int code)
{
    GetEngine().SetVariableIntAt(kKeyVariable, code, kBuiltInVariable);
}

// The enum's value is the event number the object expects: MouseDown is sent as 3.
void ViewPresent::Fire(PresentEvent event)
{
    Project().ExecuteEvent(static_cast<int>(event));
}

// The code is read anew at each call, so a cursor chosen by a chart appears with the next move
// over the object.
void ViewPresent::ShowObjectCursor()
{
    SetCursor(CursorFor(Project().GetCursor()));
}

void ViewPresent::ShowArrowCursor()
{
    SetCursor(wxCursor(wxCURSOR_ARROW));
}

void ViewPresent::HideHint()
{
    m_hints.Hide();
}

void ViewPresent::ShowHelpHint(int helpId)
{
    m_hints.ShowHelpHint(helpId, {m_pointerOnScreen.x, m_pointerOnScreen.y});
}

// Needs the model; the request comes from OnMove, and OnMotion does not call that once the view is
// detached.
const HintFlags& ViewPresent::GetHintFlags() const
{
    return m_model->GetServices().hints;
}

bool ViewPresent::EditProperties()
{
    return m_model && Project().EditProperties();
}
