/*
 * Asks for a file name by typing, history or browsing, with m_fileName as the single value behind
 * all three. The exchange moves it to and from the combo, and OK checks that the name leads to
 * something on disk before it enters the history.
 */
#include "ui/dialogs/QelFileDialog.h"

#include "model/services/FilePicker.h"
#include "platform/StringTable.h"
#include "ui/dialogs/DialogArt.h"
#include "ui/dialogs/ExchangeControls.h"
#include "ui/dialogs/HistoryList.h"
#include "util/Utility.h"

#include <wx/bmpbuttn.h>
#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <filesystem>
#include <system_error>

namespace {

// Labels and patterns alternate between single bars, and a double bar ends the list.
constexpr char kFilter[] = "Qel Files (*.qel)|*.qel|All Files (*.*)|*.*||";

// Whether a file or a folder is there; `path` in the system's form.
bool Exists(const std::string& path)
{
    std::error_code error;
    // The error_code form does not throw: a path that cannot be examined counts as not there.
    return !path.empty() && std::filesystem::exists(path, error);
}

} // namespace

QelFileDialog::QelFileDialog(wxWindow* parent, HistoryList& history, FilePicker& files)
    : ExchangeDialog(parent, "Qel"), m_history(history), m_files(files)
{
    auto* combo = new wxComboBox(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                 wxSize(280, -1), 0, nullptr, wxCB_DROPDOWN, wxDefaultValidator,
                                 ControlName(7501));
    FillCombo(m_history, *combo);
    auto* browse = new wxBitmapButton(this, wxID_ANY, DialogArt::BrowseIcon(), wxDefaultPosition,
                                      wxDefaultSize, wxBU_AUTODRAW, wxDefaultValidator,
                                      ControlName(7502));
    browse->Bind(wxEVT_BUTTON, &QelFileDialog::OnBrowse, this);
    auto* body = new wxBoxSizer(wxHORIZONTAL);
    body->Add(new wxStaticText(this, wxID_ANY, "&File:"), wxSizerFlags().CentreVertical());
    body->Add(combo, wxSizerFlags(1).CentreVertical().Border(wxLEFT, 8));
    body->Add(browse, wxSizerFlags().CentreVertical().Border(wxLEFT, 4));
    Exchange().AddText(Access(*combo, *combo), m_fileName);
    Finish(body, DialogButtons::OkCancel);
}

void QelFileDialog::OnBrowse(wxCommandEvent& /*event*/)
{
    // Takes the typed text into m_fileName first, so the field is current even when browsing is
    // cancelled. The empty handler drops any refusal without a message.
    static_cast<void>(Exchange().Read([](const FieldRefusal&) {}));
    FileOpenRequest request;
    request.title = "Open";
    request.defaultExtension = "qel";
    request.filter = kFilter;
    request.fileMustExist = true;
    // No choice leaves both the field and the combo as they were.
    if (const std::optional<std::string> chosen = m_files.PickOpenFile(request)) {
        m_fileName = *chosen;
        Exchange().Write();
    }
}

bool QelFileDialog::AcceptValues()
{
    // The absolute form serves only the check and the message. A typed "a.qel" is looked up in the
    // program folder, but "a.qel" is what the history and GetFileName get.
    const std::string path = AbsolutePath(m_fileName);
    if (!Exists(path)) {
        static_cast<void>(Messages().Show(Str::QelFileNotFound, {PathFromNative(path)}, MessageButtons::Ok,
                                          MessageIcon::Stop));
        return false;
    }
    m_history.Record(m_fileName);
    return true;
}
