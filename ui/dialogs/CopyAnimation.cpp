/*
 * Draws a page flying between two folders, one step per timer tick. The timer handler advances
 * m_step and asks for a repaint, and OnPaint draws the whole picture anew from m_step.
 */
#include "ui/dialogs/CopyAnimation.h"

#include <wx/dcbuffer.h>

namespace {

constexpr int kWidth = 220;
constexpr int kHeight = 56;
constexpr int kStepMilliseconds = 90;
constexpr int kFolderWidth = 44;
constexpr int kFolderTop = 22;

void DrawFolder(wxDC& dc, int left)
{
    dc.SetPen(wxPen(wxColour(120, 84, 12)));
    dc.SetBrush(wxBrush(wxColour(230, 170, 20)));
    const wxPoint back[] = {{left, kFolderTop},          {left + 14, kFolderTop},
                            {left + 17, kFolderTop + 4}, {left + kFolderWidth, kFolderTop + 4},
                            {left + kFolderWidth, kHeight - 2}, {left, kHeight - 2}};
    dc.DrawPolygon(6, back);
    dc.SetBrush(wxBrush(wxColour(250, 210, 90)));
    dc.DrawRectangle(left, kFolderTop + 10, kFolderWidth, kHeight - kFolderTop - 12);
}

// The page at `step` of its flight: up out of the left folder, along an arc, down into the
// right one.
void DrawPage(wxDC& dc, int step)
{
    const int start = 12;
    const int end = kWidth - kFolderWidth + 12;
    // Dividing by kSteps - 1 makes the last step land exactly on `end`: x runs from 12 at step 0
    // to 188 at step 11.
    const int x = start + (end - start) * step / (CopyAnimation::kSteps - 1);
    const int middle = CopyAnimation::kSteps / 2;
    // A parabola that peaks at the middle step: step 0 has lift 0 and y 22, step 6 has lift 36 and
    // y 0, step 11 has lift 11 and y 16.
    const int lift = middle * middle - (step - middle) * (step - middle);
    const int y = kFolderTop - lift * kFolderTop / (middle * middle);
    dc.SetPen(wxPen(wxColour(90, 90, 90)));
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(x, y, 18, 22);
    for (int line = 0; line < 4; ++line) {
        dc.DrawLine(x + 3, y + 5 + line * 4, x + 15, y + 5 + line * 4);
    }
}

} // namespace

CopyAnimation::CopyAnimation(wxWindow* parent, const wxString& name)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxSize(kWidth, kHeight), wxBORDER_NONE, name),
      m_timer(this)
{
    // wxAutoBufferedPaintDC requires this style. The system then erases nothing, so OnPaint has to
    // clear the background itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) { OnPaint(); });
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
        m_step = (m_step + 1) % kSteps;
        Refresh();
    });
    m_timer.Start(kStepMilliseconds);
}

void CopyAnimation::OnPaint()
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(GetParent()->GetBackgroundColour()));
    dc.Clear();
    DrawFolder(dc, 2);
    DrawFolder(dc, kWidth - kFolderWidth - 2);
    // Drawn last, so the page passes in front of both folders.
    DrawPage(dc, m_step);
}
