/*
 * Shows and edits variables by category, with the state and the rules kept in m_presenter and the
 * controls only mirroring it. Each choice or button press goes to the presenter first and then to
 * Refresh, which sets every control from the presenter's answers. Typing in the name or
 * description goes to the presenter without a Refresh, so the text is not replaced under the
 * user's hands. While Refresh runs, m_refreshing keeps its own changes from being taken for
 * typing. No field goes through the exchange.
 */
#include "ui/dialogs/VariablesDialog.h"

#include "model/expression/ExpressionEngine.h"
#include "ui/dialogs/ActionControls.h"
#include "ui/document/TextBridge.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace {

wxArrayString Names(const std::vector<VariablesPresenter::Entry>& entries)
{
    wxArrayString names;
    for (const VariablesPresenter::Entry& entry : entries) {
        names.Add(ToWx(entry.name));
    }
    return names;
}

} // namespace

VariablesDialog::VariablesDialog(wxWindow* parent, ExpressionEngine& engine,
                                 int& newVariableCounter)
    : ExchangeDialog(parent, "Variables"), m_presenter(engine, Messages(), newVariableCounter)
{
    m_categories = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxSize(220, -1), 0, nullptr,
                                0, wxDefaultValidator, ControlName(4106));
    // The list is filled in kCategories order, so a position in it is also an index into
    // kCategories, both in the choice handler and in Refresh.
    for (const int category : VariablesPresenter::kCategories) {
        m_categories->Append(ToWx(ExpressionEngine::VariableCategoryName(category)));
    }
    m_userNames = new wxComboBox(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                 wxSize(220, -1), 0, nullptr, wxCB_DROPDOWN, wxDefaultValidator,
                                 ControlName(4101));
    m_otherNames = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxSize(220, -1), 0, nullptr,
                                0, wxDefaultValidator, ControlName(4102));
    m_description = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                   wxSize(300, 90), wxTE_MULTILINE | wxVSCROLL,
                                   wxDefaultValidator, ControlName(4103));
    m_add = new wxButton(this, wxID_ANY, "&Add", wxDefaultPosition, wxDefaultSize, 0,
                         wxDefaultValidator, ControlName(4104));
    m_remove = new wxButton(this, wxID_ANY, "&Remove", wxDefaultPosition, wxDefaultSize, 0,
                            wxDefaultValidator, ControlName(4105));

    auto* grid = new wxFlexGridSizer(2, 6, 8);
    grid->Add(new wxStaticText(this, wxID_ANY, "&Categories:"), wxSizerFlags().CentreVertical());
    grid->Add(m_categories);
    grid->Add(new wxStaticText(this, wxID_ANY, "&Name:"), wxSizerFlags().CentreVertical());
    auto* names = new wxBoxSizer(wxVERTICAL);
    // Both name controls share one grid cell; Refresh shows the editable combo for the user's list
    // and the plain choice for the others.
    names->Add(m_userNames);
    names->Add(m_otherNames);
    grid->Add(names);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(m_add);
    buttons->Add(m_remove, wxSizerFlags().Border(wxLEFT, 6));
    auto* body = new wxBoxSizer(wxVERTICAL);
    body->Add(grid);
    body->Add(m_description, wxSizerFlags(1).Expand().Border(wxTOP, 8));
    body->Add(buttons, wxSizerFlags().Border(wxTOP, 8));

    m_categories->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
        // No selection is -1, which max turns into the first category rather than a huge index.
        m_presenter.ShowCategory(VariablesPresenter::kCategories[static_cast<size_t>(
            std::max(0, m_categories->GetSelection()))]);
        Refresh();
    });
    m_userNames->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) {
        m_presenter.SelectName(m_userNames->GetSelection());
        Refresh();
    });
    m_otherNames->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
        m_presenter.SelectName(m_otherNames->GetSelection());
        Refresh();
    });
    m_userNames->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnNameText(); });
    StopTypingAtVisibleWidth(*m_userNames);
    m_description->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
        if (!m_refreshing) {
            m_presenter.EditDescription(FromWx(m_description->GetValue()));
        }
    });
    m_add->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        m_presenter.Add();
        Refresh();
    });
    m_remove->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        m_presenter.Remove();
        Refresh();
    });
    // The presenter has to be opened before the first Refresh, which asks it for everything shown,
    // and all the controls must have been made by then.
    m_presenter.Open();
    Refresh();
    Finish(body, DialogButtons::OkOnly);
    // Finish makes the OK button, so it can be found only afterwards; the new label may need
    // another width, hence the Layout.
    FindWindow(wxID_OK)->SetLabel("Done");
    Layout();
}

void VariablesDialog::OnNameText()
{
    // Choosing an entry from the list changes the text first; the choice itself follows.
    const int chosen = m_userNames->GetSelection();
    // Suppose entry 1 is current and the user picks entry 3: the text event comes with selection
    // 3, differs from the presenter's 1 and is ignored, and the choice event then calls
    // SelectName(3). Taken as typing, it would give entry 1 the name of entry 3. Typed text has no
    // selection or the current one, and passes.
    if (m_refreshing || (chosen != wxNOT_FOUND && chosen != m_presenter.GetSelection())) {
        return;
    }
    m_presenter.EditName(FromWx(m_userNames->GetValue()));
}

void VariablesDialog::FillNames(wxWindow& list)
{
    // Both controls are windows and item containers, but the two bases are unrelated, so the cast
    // has to be dynamic. Another kind of window would throw std::bad_cast.
    auto& items = dynamic_cast<wxItemContainer&>(list);
    const wxArrayString names = Names(m_presenter.GetEntries());
    // Setting the items clears the selection, so an unchanged list is left alone.
    if (items.GetStrings() != names) {
        items.Set(names);
    }
}

// Hides wxWindow::Refresh inside this class: it refills the controls rather than asking for a
// repaint.
void VariablesDialog::Refresh()
{
    m_refreshing = true;
    const auto& categories = VariablesPresenter::kCategories;
    const auto shown = std::find(categories.begin(), categories.end(), m_presenter.GetCategory());
    // Relies on the presenter's category being one of kCategories; otherwise the index would be
    // one past the last entry.
    m_categories->SetSelection(static_cast<int>(shown - categories.begin()));
    const bool user = m_presenter.IsUserList();
    m_userNames->Show(user);
    m_otherNames->Show(!user);
    const int selection = m_presenter.GetSelection();
    if (user) {
        FillNames(*m_userNames);
        m_userNames->SetSelection(selection);
        // Comes after SetSelection, which puts the entry's own name into the edit field; the
        // presenter's name text may differ from it and has to win.
        m_userNames->ChangeValue(ToWx(m_presenter.GetNameText()));
    } else {
        FillNames(*m_otherNames);
        m_otherNames->SetSelection(selection);
    }
    m_userNames->Enable(m_presenter.IsNameEnabled());
    m_description->ChangeValue(ToWx(m_presenter.GetDescriptionText()));
    m_description->SetEditable(m_presenter.IsDescriptionEditable());
    m_add->Enable(m_presenter.IsAddEnabled());
    m_remove->Enable(m_presenter.IsRemoveEnabled());
    // Hiding one name control and showing the other changes what the grid cell has to hold.
    Layout();
    m_refreshing = false;
}

bool VariablesDialog::AcceptValues()
{
    // The answer is kept while the controls are refreshed, so they match the presenter even when
    // Done refuses and the dialog stays open.
    const bool done = m_presenter.Done();
    Refresh();
    return done;
}
