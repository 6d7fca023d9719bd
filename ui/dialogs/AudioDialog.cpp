/*
 * Edits the file, mode and repeat flag of an audio action and lets the user hear the file first.
 * The constructor binds the controls to m_fileName, m_mode and m_repeat; browsing and previewing
 * read the controls into these members before using them. The members can therefore change before
 * OK is pressed and count as the result only once the dialog has been accepted. The preview
 * button's picture follows m_preview, both after a press and when the preview reports its end.
 */
#include "ui/dialogs/AudioDialog.h"

#include "model/audio/AudioClip.h"
#include "model/services/FilePicker.h"
#include "ui/dialogs/ActionControls.h"
#include "ui/dialogs/DialogArt.h"
#include "ui/dialogs/ExchangeControls.h"
#include "ui/dialogs/HistoryList.h"
#include "util/Utility.h"

#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>

namespace {

// Pairs of description and pattern separated by bars, with a double bar closing the list.
constexpr char kFilter[] = "Audio Files (*.au)|*.au|All Files (*.*)|*.*||";

} // namespace

// m_preview gets this dialog as its listener before the buttons exist. As a member it is destroyed
// before the base class takes down the child windows, so the preview button outlives it.
AudioDialog::AudioDialog(wxWindow* parent, HistoryList& audioFiles, FilePicker& files,
                         AudioSession& session, std::string fileName, int mode, int repeat)
    : ExchangeDialog(parent, "Audio"), m_fileName(std::move(fileName)), m_mode(mode),
      m_repeat(repeat), m_audioFiles(audioFiles), m_files(files), m_preview(session, *this)
{
    wxComboBox* file = MakeCombo(this, 5101, 280);
    FillCombo(m_audioFiles, *file);
    auto* browse = new wxBitmapButton(this, wxID_ANY, DialogArt::BrowseIcon(), wxDefaultPosition,
                                      wxDefaultSize, wxBU_AUTODRAW, wxDefaultValidator,
                                      ControlName(5104));
    const std::vector<wxRadioButton*> modes =
        MakeRadioGroup(this, {5102, 5103}, {"&Start Audio", "Sto&p Audio"});
    DataExchange& exchange = Exchange();
    exchange.Add(RadioField(modes, m_mode));
    m_repeatBox = new wxCheckBox(this, wxID_ANY, "&Repeat", wxDefaultPosition, wxDefaultSize, 0,
                                 wxDefaultValidator, ControlName(5106));
    m_previewButton = new wxBitmapButton(this, wxID_ANY, DialogArt::PreviewIdleIcon(),
                                         wxDefaultPosition, wxDefaultSize, wxBU_AUTODRAW,
                                         wxDefaultValidator, ControlName(5105));
    exchange.AddText(Access(*file, *file), m_fileName);
    exchange.Add(CheckField(*m_repeatBox, m_repeat));

    browse->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnBrowse(); });
    m_previewButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnPreview(); });
    modes[0]->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { EnableFor(0); });
    modes[1]->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { EnableFor(1); });

    auto* fileRow = LabelRow(this, "&File:", file);
    fileRow->Add(browse, wxSizerFlags().CentreVertical().Border(wxLEFT, 4));
    auto* startRow = new wxBoxSizer(wxHORIZONTAL);
    startRow->Add(modes[0], wxSizerFlags().CentreVertical());
    startRow->Add(m_repeatBox, wxSizerFlags().CentreVertical().Border(wxLEFT, 16));
    startRow->Add(m_previewButton, wxSizerFlags().CentreVertical().Border(wxLEFT, 8));
    auto* body = new wxBoxSizer(wxVERTICAL);
    body->Add(fileRow, wxSizerFlags().Expand());
    body->Add(startRow, wxSizerFlags().Border(wxTOP, 10));
    body->Add(modes[1], wxSizerFlags().Border(wxTOP, 6));
    // Setting the radio buttons from code sends no event, so the starting state is applied by
    // hand.
    EnableFor(m_mode);
    Finish(body, DialogButtons::OkCancel);
}

// Only greys the controls out; m_repeat is not reset when the mode is Stop.
void AudioDialog::EnableFor(int mode)
{
    m_repeatBox->Enable(mode == 0);
    m_previewButton->Enable(mode == 0);
}

void AudioDialog::OnBrowse()
{
    // The typed name gives the picker its starting path. Reading every field also keeps the mode
    // and Repeat as the user left them when Write refreshes the controls after a pick.
    static_cast<void>(Exchange().Read([](const FieldRefusal&) {}));
    FileOpenRequest request;
    request.title = "Open";
    request.defaultExtension = "au";
    request.initialPath = AbsolutePath(m_fileName);
    request.filter = kFilter;
    request.fileMustExist = true;
    if (const std::optional<std::string> chosen = m_files.PickOpenFile(request)) {
        m_fileName = *chosen;
        Exchange().Write();
    }
}

void AudioDialog::OnPreview()
{
    static_cast<void>(Exchange().Read([](const FieldRefusal&) {}));
    // An empty name stays an empty path instead of being resolved by AbsolutePath.
    const std::string path = m_fileName.empty() ? std::string() : AbsolutePath(m_fileName);
    if (m_preview.Press(path, m_repeat != 0) == PreviewPress::Refused) {
        static_cast<void>(Messages().Show(AudioClip::kBadFormatMessage, {}, MessageButtons::Ok,
                                          MessageIcon::Exclamation));
    }
    // Runs after a refusal too, so the picture shows what m_preview reports and not what the press
    // asked for.
    ShowPreviewState();
}

// No button press comes with this call, so without it the playing picture would stay after the
// preview has ended.
void AudioDialog::OnPreviewEnded()
{
    ShowPreviewState();
}

void AudioDialog::ShowPreviewState()
{
    m_previewButton->SetBitmapLabel(m_preview.IsPlaying() ? DialogArt::PreviewPlayingIcon()
                                                          : DialogArt::PreviewIdleIcon());
}

bool AudioDialog::AcceptValues()
{
    // The file is opened to the check only in Start mode and with a name given; Stop, or an empty
    // name, goes straight on to Record.
    if (m_mode == 0 && !m_fileName.empty() && !AudioClip::CheckFile(AbsolutePath(m_fileName))) {
        static_cast<void>(Messages().Show(AudioClip::kBadFormatMessage, {}, MessageButtons::Ok,
                                          MessageIcon::Exclamation));
        return false;
    }
    m_audioFiles.Record(m_fileName);
    return true;
}
