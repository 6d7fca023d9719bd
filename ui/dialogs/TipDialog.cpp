/*
 * Shows one tip at a time from a TipsFile, which reads the first tip while it is constructed and
 * stores its position when destroyed. Each tip takes the same path: the file's status is turned
 * into m_tipText by TakeTip, and ShowFields copies the fields into the controls. The controls must
 * therefore exist before ShowFields is called, which is why the constructor calls it last. The
 * start-up choice is written to the settings only by the Close button.
 */
#include "ui/dialogs/TipDialog.h"

#include "platform/Settings.h"
#include "platform/StringTable.h"
#include "ui/dialogs/DialogArt.h"
#include "ui/document/TextBridge.h"
#include "util/Utility.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

namespace {

constexpr int kTipWidth = 360;
constexpr int kTipLines = 5;

// Only a failed seek gets a message box; a missing file or one without tips is explained in the
// tip area instead, by TakeTip.
void ReportUnreadable(const TipsFile& file, MessageService& messages)
{
    if (file.GetStatus() == TipsFile::Status::CannotRead) {
        messages.Show(Str::TipsFileTrouble, {}, MessageButtons::Ok, MessageIcon::None);
    }
}

} // namespace

TipDialog::TipDialog(wxWindow* parent, Settings& settings, const std::string& path)
    : ExchangeDialog(parent, "Tip Of The Day"), m_settings(settings),
      m_showAtStartUp(ShowsAtStartUp(settings)), m_file(settings, path)
{
    TakeTip();
    ReportUnreadable(m_file, Messages());
    auto* body = new wxBoxSizer(wxHORIZONTAL);
    body->Add(new wxStaticBitmap(this, wxID_ANY, DialogArt::SideBandPicture()));
    body->Add(MakeTipPanel(), wxSizerFlags(1).Expand().Border(wxLEFT, 10));
    m_check = new wxCheckBox(this, wxID_ANY, "&Show Tips At Start Up", wxDefaultPosition,
                             wxDefaultSize, 0, wxDefaultValidator, ControlName(4002));
    auto* next = new wxButton(this, wxID_ANY, "&Next Tip", wxDefaultPosition, wxDefaultSize, 0,
                              wxDefaultValidator, ControlName(4003));
    // Without an open file, ReadNextTip could only return the same status again.
    next->Enable(m_file.IsOpen());
    next->Bind(wxEVT_BUTTON, &TipDialog::OnNextTip, this);
    auto* close = new wxButton(this, wxID_OK, "&Close");
    close->SetDefault();
    close->Bind(wxEVT_BUTTON, &TipDialog::OnCloseButton, this);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(m_check, wxSizerFlags().CentreVertical());
    row->AddStretchSpacer();
    row->Add(next);
    row->Add(close, wxSizerFlags().Border(wxLEFT, 6));
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(body, wxSizerFlags(1).Expand().Border(wxALL, 10));
    column->Add(row, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM, 10));
    SetSizerAndFit(column);
    CentreOnParent();
    ShowFields();
}

bool TipDialog::ShowsAtStartUp(Settings& settings)
{
    // The stored value is inverted: 0 means show, so a setting that was never written shows the
    // tip.
    return settings.GetInt("Tip", "StartUp", 0) == 0;
}

void TipDialog::PassOverTip(Settings& settings, const std::string& path, MessageService& messages)
{
    // The work is done by the object's lifetime: the constructor reads a tip and the destructor
    // stores the position after it.
    const TipsFile file(settings, path);
    ReportUnreadable(file, messages);
}

std::string TipDialog::ProgramTipsPath()
{
    // No separator is added here, so the directory has to end with one.
    return ProgramDirectory() + TipsFile::kFileName;
}

wxSizer* TipDialog::MakeTipPanel()
{
    // The white area with the bulb and "Did you know..." above the tip.
    auto* panel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                              wxBORDER_SUNKEN, ControlName(4001));
    // Background and text colours are fixed together, because a theme's light text would vanish on
    // white.
    panel->SetBackgroundColour(*wxWHITE);
    auto* heading = new wxBoxSizer(wxHORIZONTAL);
    heading->Add(new wxStaticBitmap(panel, wxID_ANY, DialogArt::BulbPicture()));
    auto* know = new wxStaticText(panel, wxID_ANY, ToWx(StringTable::Get(Str::DidYouKnow)));
    know->SetForegroundColour(*wxBLACK);
    know->SetFont(know->GetFont().Bold().Scaled(1.3F));
    heading->Add(know, wxSizerFlags().CentreVertical().Border(wxLEFT, 10));
    m_tip = new wxStaticText(panel, wxID_ANY, wxEmptyString, wxDefaultPosition,
                             wxSize(kTipWidth, kTipLines * GetCharHeight()), 0, ControlName(4050));
    m_tip->SetForegroundColour(*wxBLACK);
    auto* inside = new wxBoxSizer(wxVERTICAL);
    inside->Add(heading, wxSizerFlags().Border(wxALL, 6));
    inside->Add(m_tip, wxSizerFlags(1).Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM, 12));
    panel->SetSizer(inside);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(panel, wxSizerFlags(1).Expand());
    return sizer;
}

void TipDialog::TakeTip()
{
    switch (m_file.GetStatus()) {
    case TipsFile::Status::Found:
        m_tipText = m_file.GetTip();
        break;
    case TipsFile::Status::NoFile:
        m_tipText = StringTable::Get(Str::TipsFileMissing);
        break;
    case TipsFile::Status::NoTips:
        m_tipText = StringTable::Get(Str::TipsFileEmpty);
        break;
    // The previous text stays; on the first call that is the empty string.
    case TipsFile::Status::CannotRead:
        break;
    }
}

void TipDialog::ShowFields()
{
    // SetLabelText shows an ampersand in a tip as it is instead of taking it for a mnemonic. Wrap
    // puts line breaks into the label itself, so it has to follow every new text.
    m_tip->SetLabelText(ToWx(m_tipText));
    m_tip->Wrap(kTipWidth);
    m_check->SetValue(m_showAtStartUp);
    Layout();
}

void TipDialog::OnNextTip(wxCommandEvent& /*event*/)
{
    // The result can be dropped because the file keeps it as its status, which the next two calls
    // look at.
    static_cast<void>(m_file.ReadNextTip());
    ReportUnreadable(m_file, Messages());
    TakeTip();
    // Both controls come from the fields: an untouched tick box shows the stored choice again.
    ShowFields();
}

void TipDialog::OnCloseButton(wxCommandEvent& event)
{
    m_showAtStartUp = m_check->GetValue();
    m_settings.WriteInt("Tip", "StartUp", m_showAtStartUp ? 0 : 1);
    // Lets the dialog's own handling of wxID_OK run; without it the click would end here and the
    // box would stay open.
    event.Skip();
}
