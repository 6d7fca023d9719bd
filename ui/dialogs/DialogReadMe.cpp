/*
 * Reads a whole text file and shows it in a read-only box beside a picture. The text goes straight
 * into the control, with no field added to the data exchange, so closing the dialog carries
 * nothing back.
 */
#include "ui/dialogs/DialogReadMe.h"

#include "ui/dialogs/DialogArt.h"
#include "ui/dialogs/ReadMeText.h"
#include "ui/document/TextBridge.h"
#include "util/Utility.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

namespace {

constexpr int kBoxWidth = 520;
constexpr int kBoxHeight = 340;

} // namespace

DialogReadMe::DialogReadMe(wxWindow* parent, const std::string& path)
    : ExchangeDialog(parent, "VemraLumbra Read Me Information",
                     wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    std::string text;
    {
        // The busy cursor lasts for this block alone: its destructor restores the normal one as
        // soon as the file is read.
        wxBusyCursor wait;
        text = ReadMeText(path);
    }
    auto* box = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                               wxSize(kBoxWidth, kBoxHeight),
                               wxTE_MULTILINE | wxTE_READONLY | wxVSCROLL,
                               wxDefaultValidator, ControlName(7201));
    // The box takes LF line ends; the CR of each CR LF would show as a character.
    wxString shown = ToWx(text);
    // For example, "a\r\nb" becomes "a\nb"; a CR with no LF after it stays.
    shown.Replace("\r\n", "\n");
    box->ChangeValue(shown);
    auto* body = new wxBoxSizer(wxHORIZONTAL);
    body->Add(new wxStaticBitmap(this, wxID_ANY, DialogArt::SideBandPicture()));
    body->Add(box, wxSizerFlags(1).Expand().Border(wxLEFT, 10));
    Finish(body, DialogButtons::OkOnly);
    if (auto* done = dynamic_cast<wxButton*>(FindWindow(wxID_OK))) {
        done->SetLabel("Done");
    }
}

void DialogReadMe::ShowReadMe(wxWindow* parent)
{
    // The name is joined on without a separator, so ProgramDirectory has to end in one.
    DialogReadMe dialog(parent, ProgramDirectory() + kFileName);
    static_cast<void>(dialog.ShowModal());
}
