/*
 * Asks for four server fields and offers no way to read them back: there are no accessors and no
 * data exchange. The password field is not kept as a member but found by its control name, so the
 * constructor and ClearPassword share kPasswordField. Clearing happens both when the modal loop
 * ends and on destruction.
 */
#include "ui/dialogs/DialogServer.h"

#include "ui/dialogs/ExchangeDialog.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

constexpr int kFieldWidth = 220;
constexpr int kPasswordField = 5703;

} // namespace

DialogServer::DialogServer(wxWindow* parent) : wxDialog(parent, wxID_ANY, "Server")
{
    auto* grid = new wxFlexGridSizer(2, wxSize(8, 6));
    grid->AddGrowableCol(1);
    const wxSize field(kFieldWidth, -1);
    // Adds one label and one field, which fill one row of the two-column grid; the calls below
    // therefore set the order of the rows.
    auto add = [&](const char* label, wxWindow* control) {
        grid->Add(new wxStaticText(this, wxID_ANY, label), wxSizerFlags().CentreVertical());
        grid->Add(control, wxSizerFlags().Expand());
    };
    add("&Host:", new wxComboBox(this, wxID_ANY, wxEmptyString, wxDefaultPosition, field, 0,
                                 nullptr, wxCB_DROPDOWN | wxCB_SORT, wxDefaultValidator,
                                 ControlName(5701)));
    add("&User:", new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, field, 0,
                                 wxDefaultValidator, ControlName(5702)));
    add("&Password:", new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, field,
                                     wxTE_PASSWORD, wxDefaultValidator,
                                     ControlName(kPasswordField)));
    add("&Directory:", new wxComboBox(this, wxID_ANY, wxEmptyString, wxDefaultPosition, field, 0,
                                      nullptr, wxCB_DROPDOWN | wxCB_SORT, wxDefaultValidator,
                                      ControlName(5704)));
    auto* buttons = CreateStdDialogButtonSizer(wxOK | wxCANCEL);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(grid, wxSizerFlags(1).Expand().Border(wxALL, 10));
    column->Add(buttons, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM, 10));
    SetSizerAndFit(column);
    CentreOnParent();
}

DialogServer::~DialogServer()
{
    // Covers a dialog destroyed without EndModal. The child controls still exist here, since the
    // base destructor removes them later.
    ClearPassword();
}

void DialogServer::EndModal(int returnCode)
{
    // Cleared before the base class ends the loop, so the field is already empty when ShowModal
    // returns, whatever the return code.
    ClearPassword();
    wxDialog::EndModal(returnCode);
}

void DialogServer::ClearPassword()
{
    // The search is limited to this dialog's own windows; if no text control has the name, nothing
    // happens.
    if (auto* password = dynamic_cast<wxTextCtrl*>(
            FindWindowByName(ControlName(kPasswordField), this))) {
        password->ChangeValue(wxEmptyString);
    }
}
