/*
 * Lets the user pick one of an engine's functions through two linked lists and read its help.
 * Choosing a category refills m_shown and the name list together; choosing a name shows that
 * entry's help and stores its name. No control is registered with the exchange here: m_chosenName
 * follows each selection as it is made, so OK has no field of this dialog to read back.
 */
#include "ui/dialogs/FunctionsDialog.h"

#include "model/expression/ExpressionEngine.h"
#include "ui/document/TextBridge.h"
#include "util/Utility.h"

#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace {

// The help texts end their lines with CR LF; a GTK text view shows a line end as LF.
wxString HelpForDisplay(const std::string& help)
{
    wxString text = ToWx(help);
    text.Replace("\r\n", "\n");
    return text;
}

} // namespace

FunctionsDialog::FunctionsDialog(wxWindow* parent, const ExpressionEngine& engine)
    : ExchangeDialog(parent, "Functions"), m_engine(engine)
{
    m_categories = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxSize(220, -1), 0, nullptr,
                                0, wxDefaultValidator, ControlName(4201));
    for (const int category : kCategories) {
        m_categories->Append(ToWx(ExpressionEngine::FunctionCategoryName(category)));
    }
    m_names = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxSize(220, -1), 0, nullptr, 0,
                           wxDefaultValidator, ControlName(4202));
    m_help = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(380, 220),
                            wxTE_MULTILINE | wxTE_READONLY | wxVSCROLL, wxDefaultValidator,
                            ControlName(4203));
    auto* grid = new wxFlexGridSizer(2, 6, 8);
    grid->Add(new wxStaticText(this, wxID_ANY, "&Categories:"), wxSizerFlags().CentreVertical());
    grid->Add(m_categories);
    grid->Add(new wxStaticText(this, wxID_ANY, "&Name:"), wxSizerFlags().CentreVertical());
    grid->Add(m_names);
    auto* body = new wxBoxSizer(wxVERTICAL);
    body->Add(grid);
    body->Add(m_help, wxSizerFlags(1).Expand().Border(wxTOP, 8));
    // GetSelection gives wxNOT_FOUND, -1, when nothing is selected; the max turns that into row 0.
    // Row 2 stands for category 4, as kCategories is {2, 1, 4, 3}.
    m_categories->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
        ShowCategory(kCategories[std::max(0, m_categories->GetSelection())]);
    });
    m_names->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { ShowFunction(m_names->GetSelection()); });
    m_categories->SetSelection(0);
    // SetSelection sends no event, so the handler bound above does not run; the first category is
    // filled in directly.
    ShowCategory(kCategories[0]);
    Finish(body, DialogButtons::OkCancel);
}

void FunctionsDialog::ShowCategory(int category)
{
    m_shown.clear();
    for (const FunctionEntry* entry : m_engine.Functions()) {
        if (entry->Category() == category) {
            m_shown.push_back(entry);
        }
    }
    // Names that compare equal apart from letter case keep the engine's order, since the sort is
    // stable.
    std::stable_sort(m_shown.begin(), m_shown.end(), [](const FunctionEntry* a, const FunctionEntry* b) {
        return AsciiLessIgnoringCase(a->Name(), b->Name());
    });
    // The rows of m_names and m_shown must stay in step: ShowFunction uses the row as an index
    // into m_shown.
    m_names->Clear();
    for (const FunctionEntry* entry : m_shown) {
        m_names->Append(ToWx(entry->Name()));
    }
    ShowFunction(m_shown.empty() ? -1 : 0);
}

void FunctionsDialog::ShowFunction(int index)
{
    m_names->SetSelection(index);
    if (index < 0 || static_cast<size_t>(index) >= m_shown.size()) {
        m_help->Clear();
        return;
    }
    const FunctionEntry& entry = *m_shown[static_cast<size_t>(index)];
    m_help->ChangeValue(HelpForDisplay(entry.HelpText()));
    m_chosenName = entry.Name();
}
