#include "ui/hints/HelpPopup.h"

#include "ui/hints/HintLayout.h"

#include <wx/display.h>
#include <wx/html/htmlcell.h>
#include <wx/html/htmlwin.h>
#include <wx/settings.h>
#include <wx/sizer.h>

namespace {

constexpr int kPadding = 4;

} // namespace

ScreenRect ClientAreaAt(const wxPoint& at)
{
    const int index = wxDisplay::GetFromPoint(at);
    const wxRect area = wxDisplay(index == wxNOT_FOUND ? 0u : static_cast<unsigned>(index))
                            .GetClientArea();
    return {area.GetLeft(), area.GetTop(), area.GetRight() + 1, area.GetBottom() + 1};
}

HelpPopup::HelpPopup(wxWindow* owner, const wxString& url, const wxPoint& at)
    : wxPopupTransientWindow(owner, wxBORDER_SIMPLE)
{
    SetName("HelpPopup");
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_INFOBK));
    auto* page = new wxHtmlWindow(this, wxID_ANY, wxDefaultPosition, wxSize(kWidth, 40),
                                  wxHW_SCROLLBAR_NEVER);
    page->SetBorders(kPadding);
    page->LoadPage(url);
    page->GetInternalRepresentation()->Layout(kWidth);
    const ScreenRect area = ClientAreaAt(at);
    const int height = page->GetInternalRepresentation()->GetHeight();
    const ScreenRect place = HintLayout::Place({at.x, at.y}, kWidth, height, area);
    // The sizer fits the page's smallest size, not the size it was made with.
    page->SetMinSize(wxSize(place.Width() - HintLayout::kMargin,
                            place.Height() - HintLayout::kExtraHeight));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(page, wxSizerFlags(1).Expand().Border(wxALL, HintLayout::kInset));
    SetSizerAndFit(sizer);
    Move(place.left, place.top);
    // A click on the page itself closes it as well.
    page->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent&) { Dismiss(); });
    page->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent&) { Dismiss(); });
}

void HelpPopup::OnDismiss()
{
    // Dismissed from inside its own event handlers: it goes once they have returned.
    CallAfter([this] { Destroy(); });
}
