/*
 * Lets the user type a font file, pick it from the shared history or browse for it. All three ways
 * end in the combo box text, which the exchange reads into m_file, and acceptance records that
 * file in the history.
 */
#include "sign/ui/DialogFonts.h"

#include "sign/plugin/FontHistory.h"
#include "ui/dialogs/BrowseIcon.h"
#include "sign/ui/WxSignDialogs.h"
#include "ui/document/TextBridge.h"
#include "util/Utility.h"

#include <wx/bmpbuttn.h>
#include <wx/combobox.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

DialogFonts::DialogFonts(wxWindow* parent) : SignDialog(parent, "Fonts", wxSize(261, 47))
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(this, wxID_ANY, "&File:"),
             wxSizerFlags().CentreVertical().Border(wxRIGHT, 6));
    m_combo = new wxComboBox(this, wxID_ANY, "", wxDefaultPosition, wxSize(300, -1), {},
                             wxCB_DROPDOWN, wxDefaultValidator, ControlName(5271));
    row->Add(m_combo, wxSizerFlags(1).CentreVertical());
    auto* browse = new wxBitmapButton(this, wxID_ANY, DialogArt::BrowseIcon(), wxDefaultPosition,
                                      wxDefaultSize, wxBU_AUTODRAW, wxDefaultValidator,
                                      ControlName(5272));
    browse->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Browse(); });
    row->Add(browse, wxSizerFlags().CentreVertical().Border(wxLEFT, 4));
    Exchange().AddText(Access(*m_combo, *m_combo), m_file);
    Finish(row);
}

void DialogFonts::ValuesShown()
{
    // The text already shown is put back after the list is filled; ChangeValue does so without
    // sending a text event. Empty history entries are left out of the list.
    const wxString text = m_combo->GetValue();
    for (const std::string& entry : FontHistory::Names()) {
        if (!entry.empty()) {
            m_combo->Append(ToWx(entry));
        }
    }
    m_combo->ChangeValue(text);
}

bool DialogFonts::AcceptValues()
{
    std::vector<std::string>& history = FontHistory::Names();
    // Names() gives the shared list itself, so the insertion lasts beyond this dialog. Only the
    // front is compared: with A, B in the list, accepting B gives B, A, B.
    if (history.empty() || history.front() != m_file) {
        history.insert(history.begin(), m_file);
    }
    return true;
}

void DialogFonts::Browse()
{
    // Reading first brings typed text into m_file, so the file dialog starts there. Cancelling
    // leaves the text as typed.
    if (!ReadFields()) {
        return;
    }
    if (const std::optional<std::string> chosen = BrowseFontFile(this, m_file)) {
        m_file = *chosen;
        m_combo->ChangeValue(ToWx(m_file));
    }
}

std::optional<std::string> BrowseFontFile(wxWindow* parent, const std::string& file)
{
    // The stored name is made absolute, then split into the folder to open and the name to
    // propose.
    const wxFileName start(NativeToWx(AbsolutePath(file)));
    wxFileDialog dialog(parent, wxFileSelectorPromptStr, start.GetPath(), start.GetFullName(),
                        "VemraLumbra Font Files (*.vlf)|*.vlf|All Files (*.*)|*.*",
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK) {
        return std::nullopt;
    }
    return PathFromNative(std::string(dialog.GetPath().utf8_str()));
}
