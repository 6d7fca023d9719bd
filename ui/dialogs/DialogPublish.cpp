/*
 * Lets the user name an HTML page and pick resource files, then hands both to CopyLocally, which
 * calls back through BeginCopy and EndCopy to show its progress. The constructor builds the
 * controls, fills the list and selects every row, in that order. Handlers that work with the page
 * path first read the edit into m_pagePath through the data exchange, and those that may change it
 * write it back. List row i stands for m_files[i], so the two must keep the same order and length.
 */
#include "ui/dialogs/DialogPublish.h"

#include "model/document/Doc.h"
#include "model/publish/CopyLocally.h"
#include "model/publish/PublishChecks.h"
#include "model/services/FilePicker.h"
#include "model/services/Services.h"
#include "ui/dialogs/ActionControls.h"
#include "ui/dialogs/DialogArt.h"
#include "ui/dialogs/DialogCopy.h"
#include "ui/dialogs/DialogServer.h"
#include "ui/document/TextBridge.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

constexpr char kPageFilter[] = "HTML file (*.html, *.htm)|*.htm;*.html|All Files (*.*)|*.*||";
constexpr int kListWidth = 360;
constexpr int kListHeight = 160;

} // namespace

DialogPublish::DialogPublish(wxWindow* parent, Doc& document, std::string pagePath)
    : ExchangeDialog(parent, "Publish"), m_document(document), m_pagePath(std::move(pagePath))
{
    auto* body = new wxBoxSizer(wxVERTICAL);
    body->Add(MakePageRow(), wxSizerFlags().Expand());
    body->Add(MakeFileRows(), wxSizerFlags(1).Expand().Border(wxTOP, 10));
    Finish(body, DialogButtons::OkOnly);
    // Finish creates the OK button, so this lookup has to come after it. Only the label changes:
    // the button keeps its id and still ends the dialog with wxID_OK.
    FindWindow(wxID_OK)->SetLabel("Done");
    FillFiles();
    OnSelectAll();
}

DialogPublish::~DialogPublish()
{
    // EndCopy sets m_copy to null, so this acts only when the dialog goes away with a copy still
    // begun.
    if (m_copy) {
        m_copy->Destroy();
    }
}

wxSizer* DialogPublish::MakePageRow()
{
    auto* edit = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                0, wxDefaultValidator, ControlName(5406));
    auto* browse = new wxBitmapButton(this, wxID_ANY, DialogArt::BrowseIcon(), wxDefaultPosition,
                                      wxDefaultSize, wxBU_AUTODRAW, wxDefaultValidator,
                                      ControlName(5407));
    auto* generate = new wxButton(this, wxID_ANY, "&Generate Page...", wxDefaultPosition,
                                  wxDefaultSize, 0, wxDefaultValidator, ControlName(5408));
    browse->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnBrowse(); });
    generate->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnGeneratePage(); });
    // Ties the edit to m_pagePath: TransferDataFromWindow stores the typed text in the member and
    // TransferDataToWindow shows the member in the edit.
    Exchange().AddText(Access(*edit, *edit), m_pagePath);
    wxSizer* row = LabelRow(this, "&HTML Page:", edit);
    row->Add(browse, wxSizerFlags().CentreVertical().Border(wxLEFT, 4));
    row->Add(generate, wxSizerFlags().CentreVertical().Border(wxLEFT, 8));
    return row;
}

wxSizer* DialogPublish::MakeFileRows()
{
    // The list has no sort style, so rows stay in the order they are appended, which SelectedFiles
    // relies on.
    m_list = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxSize(kListWidth, kListHeight), 0,
                           nullptr, wxLB_EXTENDED | wxLB_HSCROLL, wxDefaultValidator,
                           ControlName(5402));
    auto* buttons = new wxBoxSizer(wxVERTICAL);
    auto button = [&](int number, const char* label, void (DialogPublish::*handler)()) {
        auto* made = new wxButton(this, wxID_ANY, label, wxDefaultPosition, wxDefaultSize, 0,
                                  wxDefaultValidator, ControlName(number));
        // The handler is captured by value because the binding outlives this function and its
        // locals.
        made->Bind(wxEVT_BUTTON, [this, handler](wxCommandEvent&) { (this->*handler)(); });
        buttons->Add(made, wxSizerFlags().Expand().Border(wxBOTTOM, 6));
        return made;
    };
    button(5401, "Copy &Locally...", &DialogPublish::OnCopyLocally);
    button(5403, "Copy To &Server...", &DialogPublish::OnCopyToServer)->Disable();
    button(5404, "Select &All", &DialogPublish::OnSelectAll);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(m_list, wxSizerFlags(1).Expand());
    row->Add(buttons, wxSizerFlags().Border(wxLEFT, 10));
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new wxStaticText(this, wxID_ANY, "&Resources:"));
    column->Add(row, wxSizerFlags(1).Expand().Border(wxTOP, 4));
    return column;
}

void DialogPublish::FillFiles()
{
    // The result is ignored: the list shows whatever entries m_files holds afterwards, possibly
    // none.
    static_cast<void>(m_document.GetPublishFiles(m_files));
    for (const std::string& file : m_files) {
        // Every entry gets exactly one row, even if two rows read alike; skipping one here would
        // shift the later rows against m_files.
        m_list->Append(wxString::FromUTF8(CopyLocally::SourceOf(file)));
    }
}

void DialogPublish::OnSelectAll()
{
    for (unsigned i = 0; i < m_list->GetCount(); ++i) {
        // In a list with multiple selection this adds the row to the selection and leaves the
        // others selected.
        m_list->SetSelection(static_cast<int>(i));
    }
}

void DialogPublish::OnBrowse()
{
    // Takes in what was typed before the picker opens, and stops if it is refused. If the picker
    // returns nothing, the field and m_pagePath both stay as typed.
    if (!TransferDataFromWindow()) {
        return;
    }
    FileOpenRequest request{"Open", "html", "", kPageFilter, true};
    if (std::optional<std::string> chosen = m_document.GetServices().files.PickOpenFile(request)) {
        m_pagePath = std::move(*chosen);
        TransferDataToWindow();
    }
}

void DialogPublish::OnGeneratePage()
{
    // The linked names are checked only once the fields have been read; if either step fails,
    // nothing is saved.
    if (!TransferDataFromWindow() || !PublishChecks::AcceptLinkedNames(m_document)) {
        return;
    }
    // The page path field keeps its text: the page written is the user's choice alone.
    std::string path;
    static_cast<void>(m_document.SaveHtml(path, true, false));
}

void DialogPublish::OnCopyLocally()
{
    if (!TransferDataFromWindow()) {
        return;
    }
    // Run gets the path and the selected entries, and uses this dialog as its CopyWindows. Its
    // result is dropped, so the dialog stays open however the copy ends, and the page field is
    // then rewritten from m_pagePath.
    static_cast<void>(CopyLocally(m_document, *this).Run({m_pagePath, SelectedFiles()}));
    TransferDataToWindow();
}

void DialogPublish::OnCopyToServer()
{
    // Never reached while the button is disabled; what the dialog collects goes nowhere.
    DialogServer server(this);
    static_cast<void>(server.ShowModal());
}

std::vector<std::string> DialogPublish::SelectedFiles() const
{
    std::vector<std::string> selected;
    // Both bounds are tested so that no row can index past m_files. With three files and rows 0
    // and 2 selected, the result is m_files[0] and m_files[2]; with no row selected it is empty.
    for (unsigned i = 0; i < m_list->GetCount() && i < m_files.size(); ++i) {
        if (m_list->IsSelected(static_cast<int>(i))) {
            selected.push_back(m_files[i]);
        }
    }
    return selected;
}

CopyProgress& DialogPublish::BeginCopy(int fileCount)
{
    m_copy = new DialogCopy(this, fileCount, m_document.GetServices().pump);
    // The copy dialog dispatches pending events during the copy. Without this, a click here could
    // start a second copy inside the first and overwrite m_copy.
    Disable();
    return *m_copy;
}

void DialogPublish::EndCopy()
{
    // Enabled before the copy dialog is destroyed, so that this window can become active again
    // when the other closes.
    Enable();
    if (m_copy) {
        m_copy->Destroy();
        // Cleared so that the destructor does not destroy the same dialog again.
        m_copy = nullptr;
    }
    // The focus went with the disabling; without it Escape and the mnemonics reach nothing.
    FindWindow(ControlName(5401))->SetFocus();
}
