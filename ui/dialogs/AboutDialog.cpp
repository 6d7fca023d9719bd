/*
 * Builds the whole dialog in its constructor: a picture on the left, and on the right a column of
 * version texts above two buttons. The small helpers make the text rows, and Finish receives the
 * completed layout together with the choice of an OK button alone. The controls are children of
 * the dialog, so wx destroys them with it and nothing here deletes them.
 */
#include "ui/dialogs/AboutDialog.h"

#include "ui/app/VersionInfo.h"
#include "ui/dialogs/ContributorsDialog.h"
#include "ui/dialogs/DialogArt.h"
#include "ui/dialogs/DialogReadMe.h"
#include "ui/document/TextBridge.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>

namespace {

constexpr int kTextWidth = 260;

// `text` as it stands: an "&" in it is no mnemonic.
wxStaticText* PlainText(wxWindow* parent, int number, const std::string& text)
{
    // The label is created empty and filled afterwards because the constructor would read "&" as a
    // mnemonic marker. SetLabelText escapes it, so "A & B" is shown unchanged.
    auto* label = new wxStaticText(parent, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                   wxDefaultSize, 0, ControlName(number));
    label->SetLabelText(ToWx(text));
    return label;
}

// Only the value goes through PlainText and gets a control number; the caption before it is an
// ordinary label.
wxSizer* LabelledText(wxWindow* parent, const wxString& label, int number,
                      const std::string& text)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(parent, wxID_ANY, label));
    row->Add(PlainText(parent, number, text), wxSizerFlags().Border(wxLEFT, 6));
    return row;
}

} // namespace

AboutDialog::AboutDialog(wxWindow* parent, const VersionInfo& version)
    : ExchangeDialog(parent, "About VemraLumbra")
{
    auto* texts = new wxBoxSizer(wxVERTICAL);
    texts->Add(PlainText(this, 7001, version.productName));
    texts->Add(LabelledText(this, "Version:", 7002, version.productVersion),
               wxSizerFlags().Border(wxTOP, 6));
    texts->Add(LabelledText(this, "Build:", 7003, version.privateBuild),
               wxSizerFlags().Border(wxTOP, 2));
    wxStaticText* description = PlainText(this, 7004, version.fileDescription);
    // Wrapping comes first because it changes the label's text and size. The minimum size then
    // reserves the full width and two lines of text, even for a short or empty description.
    description->Wrap(kTextWidth);
    description->SetMinSize(wxSize(kTextWidth, 2 * GetCharHeight()));
    texts->Add(description, wxSizerFlags().Border(wxTOP, 6));
    texts->Add(PlainText(this, 7005, version.legalCopyright), wxSizerFlags().Border(wxTOP, 6));
    texts->Add(new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL,
                                ControlName(501)),
               wxSizerFlags().Expand().Border(wxTOP | wxBOTTOM, 8));
    auto* contributors = new wxButton(this, wxID_ANY, "&Contributors...", wxDefaultPosition,
                                      wxDefaultSize, 0, wxDefaultValidator, ControlName(7008));
    contributors->Bind(wxEVT_BUTTON, &AboutDialog::OnContributors, this);
    auto* readMe = new wxButton(this, wxID_ANY, "&Read Me...", wxDefaultPosition, wxDefaultSize,
                                0, wxDefaultValidator, ControlName(7009));
    // The handler can hold the dialog's pointer because the button belongs to the dialog and goes
    // with it.
    readMe->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { DialogReadMe::ShowReadMe(this); });
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(contributors);
    buttons->Add(readMe, wxSizerFlags().Border(wxLEFT, 6));
    texts->Add(buttons);
    auto* body = new wxBoxSizer(wxHORIZONTAL);
    body->Add(new wxStaticBitmap(this, wxID_ANY, DialogArt::AboutPicture()));
    // The proportion of 1 gives spare width to the texts, while the picture keeps its own size.
    body->Add(texts, wxSizerFlags(1).Border(wxLEFT, 14));
    Finish(body, DialogButtons::OkOnly);
}

void AboutDialog::OnContributors(wxCommandEvent& /*event*/)
{
    // The list runs modally on the stack, so it is gone when this returns. Its result is dropped
    // because it has nothing to hand back.
    ContributorsDialog contributors(this);
    static_cast<void>(contributors.ShowModal());
}
