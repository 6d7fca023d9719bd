#include "ui/dialogs/DialogCopy.h"

#include "model/services/EventPump.h"
#include "ui/dialogs/CopyAnimation.h"
#include "ui/dialogs/ExchangeDialog.h"
#include "ui/document/TextBridge.h"
#include "ui/wx/ToolkitFunction.h"

#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>

namespace {

constexpr int kStatusWidth = 320;

// The window manager keeps the modal Publish dialog above its other windows, and GTK sends the
// input to it alone: the copy dialog, which runs no modal loop of its own, must be marked modal
// too to be seen and clicked. wx offers no call for that, so GTK's own is found in the process,
// where wx has loaded it; without it the dialog is shown all the same.
void MarkModal(wxDialog& dialog)
{
#ifdef __WXGTK__
    if (auto setModal = ToolkitFunction<void(void* window, int modal)>("gtk_window_set_modal")) {
        setModal(dialog.GetHandle(), 1);
    }
#else
    static_cast<void>(dialog);
#endif
}

} // namespace

DialogCopy::DialogCopy(wxWindow* parent, int fileCount, EventPump& pump)
    : wxDialog(parent, wxID_ANY, "Copy", wxDefaultPosition, wxDefaultSize, wxCAPTION),
      m_pump(pump), m_fileCount(fileCount)
{
    auto* animation = new CopyAnimation(this, ControlName(5601));
    m_status = new wxStaticText(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                wxSize(kStatusWidth, -1), wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_MIDDLE,
                                ControlName(5603));
    // A bar over an empty range would not draw: with no files it stays at its start all the same.
    m_progress = new wxGauge(this, wxID_ANY, std::max(1, fileCount), wxDefaultPosition,
                             wxSize(kStatusWidth, -1), wxGA_HORIZONTAL | wxGA_SMOOTH,
                             wxDefaultValidator, ControlName(5602));
    auto* cancel = new wxButton(this, wxID_CANCEL);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(animation, wxSizerFlags().Centre().Border(wxALL, 10));
    column->Add(m_status, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT, 10));
    column->Add(m_progress, wxSizerFlags().Expand().Border(wxALL, 10));
    column->Add(cancel, wxSizerFlags().Centre().Border(wxBOTTOM, 10));
    SetSizerAndFit(column);
    SetEscapeId(wxID_CANCEL);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); }, wxID_CANCEL);
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { OnCancel(); });
    CentreOnParent();
    MarkModal(*this);
    Show();
}

void DialogCopy::SetStatusText(const std::string& text)
{
    m_statusText = text;
    m_pump.PumpMessages(nullptr);
    m_status->SetLabel(ToWx(m_statusText));
}

void DialogCopy::SetProgress(int position)
{
    m_pump.PumpMessages(nullptr);
    m_progress->SetValue(std::clamp(position, 0, std::max(1, m_fileCount)));
}

void DialogCopy::OnCancel()
{
    m_cancelled = true;
    Hide();
}
