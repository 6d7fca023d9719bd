/*
 * Lets the user pick a variable and the source of its new value, editing a copy of the caller's
 * choice. The constructor binds the radio buttons, the variable list and both text fields to
 * members of m_choice through the DataExchange. The picker buttons share one path: ask the owner
 * for a name, read the controls into m_choice, change m_choice, then write it back to the
 * controls. AcceptValues looks at m_choice alone, so the controls must have been read before it
 * runs.
 */
#include "ui/dialogs/AssignDialog.h"

#include "model/expression/ExpressionEngine.h"
#include "model/plugin/QelInstance.h"
#include "ui/dialogs/ActionControls.h"
#include "ui/dialogs/ExchangeControls.h"
#include "ui/dialogs/HistoryList.h"
#include "ui/document/TextBridge.h"
#include "util/Utility.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>

namespace {

// The variable list carried as the selected name; a name no entry has (letter case ignored)
// shows none selected, and none selected reads back "".
class VariableNameField final : public ExchangeField {
public:
    VariableNameField(wxChoice& list, std::string& name) : m_list(list), m_name(name) {}

    // Clears the old selection first, since the loop selects only on a match. With the name
    // "count" an entry "Count" is selected, and the next Read stores the list's spelling, "Count".
    void Write() override
    {
        m_list.SetSelection(wxNOT_FOUND);
        const std::string wanted = AsciiUpperCase(m_name);
        for (unsigned i = 0; !m_name.empty() && i < m_list.GetCount(); ++i) {
            if (AsciiUpperCase(FromWx(m_list.GetString(i))) == wanted) {
                m_list.SetSelection(static_cast<int>(i));
                break;
            }
        }
    }
    std::optional<FieldRefusal> Read() override
    {
        m_name = FromWx(m_list.GetStringSelection());
        return std::nullopt;
    }
    void Focus() override { m_list.SetFocus(); }

private:
    wxChoice& m_list;
    std::string& m_name;
};

// Every variable in use of the three kinds, by name.
std::vector<std::string> VariableNames(const ExpressionEngine& engine)
{
    std::vector<std::string> names;
    for (const int kind : {kUserVariable, kReservedVariable, kBuiltInVariable}) {
        const int count = engine.CountVariables(kind);
        int added = 0;
        // The slots may have gaps, so the scan goes on until `count` variables are found: with two
        // of them in slots 0 and 5 it stops after slot 5.
        for (int index = 0; index < ExpressionEngine::kSlots && added < count; ++index) {
            if (const Variable* variable = engine.VariableAt(index, kind)) {
                names.push_back(variable->Name());
                ++added;
            }
        }
    }
    // Being stable, the sort keeps names that differ only in letter case in the order they were
    // collected.
    std::stable_sort(names.begin(), names.end(), AsciiLessIgnoringCase);
    return names;
}

wxButton* MakeButton(wxWindow* parent, int number, const char* label)
{
    return new wxButton(parent, wxID_ANY, label, wxDefaultPosition, wxDefaultSize, 0,
                        wxDefaultValidator, ControlName(number));
}

} // namespace

AssignDialog::AssignDialog(wxWindow* parent, QelInstance& owner, HistoryList& expressions,
                           HistoryList& urls, AssignChoice choice)
    : ExchangeDialog(parent, "Assign"), m_choice(std::move(choice)), m_owner(owner),
      m_expressions(expressions), m_urls(urls), m_variables(MakeList(this, 4602, {}, 220))
{
    wxButton* pick = MakeButton(this, 4611, "...");
    const std::vector<wxRadioButton*> modes = MakeRadioGroup(
        this, {4605, 4606}, {"Assign From Expression", "Assign From URL (Internet)"});
    DataExchange& exchange = Exchange();
    exchange.Add(RadioField(modes, m_choice.fromUrl));
    wxComboBox* expression = MakeCombo(this, 4601, 300);
    wxComboBox* url = MakeCombo(this, 4609, 300);
    FillCombo(m_expressions, *expression);
    StopTypingAtVisibleWidth(*expression);
    FillCombo(m_urls, *url);
    m_expressionRow[0] = new wxStaticText(this, wxID_ANY, "&Expression:", wxDefaultPosition,
                                          wxDefaultSize, 0, ControlName(4607));
    m_expressionRow[1] = expression;
    m_expressionRow[2] = MakeButton(this, 4603, "Variables...");
    m_expressionRow[3] = MakeButton(this, 4604, "Functions...");
    m_urlRow[0] = new wxStaticText(this, wxID_ANY, "URL:", wxDefaultPosition, wxDefaultSize, 0,
                                   ControlName(4608));
    m_urlRow[1] = url;
    exchange.Add(std::make_unique<VariableNameField>(*m_variables, m_choice.variable));
    exchange.AddText(Access(*expression, *expression), m_choice.expression);
    exchange.AddText(Access(*url, *url), m_choice.url);
    FillVariables();

    pick->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnChooseVariable(); });
    m_expressionRow[2]->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnInsert(Insert::Variable); });
    m_expressionRow[3]->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnInsert(Insert::Function); });
    modes[0]->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { ShowRow(0); });
    modes[1]->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { ShowRow(1); });

    auto* variableRow = LabelRow(this, "&Variable:", m_variables);
    variableRow->Add(pick, wxSizerFlags().CentreVertical().Border(wxLEFT, 4));
    auto* sourceRow = new wxBoxSizer(wxHORIZONTAL);
    // Both rows share one sizer. A hidden window takes no room in it, so either row starts at the
    // left edge.
    for (wxWindow* window : m_expressionRow) {
        sourceRow->Add(window, wxSizerFlags().CentreVertical().Border(wxRIGHT, 4));
    }
    for (wxWindow* window : m_urlRow) {
        sourceRow->Add(window, wxSizerFlags().CentreVertical().Border(wxRIGHT, 4));
    }
    auto* body = new wxBoxSizer(wxVERTICAL);
    body->Add(variableRow);
    for (wxRadioButton* mode : modes) {
        body->Add(mode, wxSizerFlags().Border(wxTOP, 8));
    }
    body->Add(sourceRow, wxSizerFlags().Border(wxTOP, 8));
    // Setting a radio button from code sends no wxEVT_RADIOBUTTON, so the starting row has to be
    // chosen here.
    ShowRow(m_choice.fromUrl);
    Finish(body, DialogButtons::OkCancel);
}

// Replacing the entries drops the list's selection, so it is set again from m_choice.variable. The
// handlers must read the controls into m_choice first, or a selection the user has just made is
// lost.
void AssignDialog::FillVariables()
{
    wxArrayString names;
    for (const std::string& name : VariableNames(m_owner.GetEngine())) {
        names.Add(ToWx(name));
    }
    m_variables->Set(names);
    VariableNameField(*m_variables, m_choice.variable).Write();
}

void AssignDialog::ShowRow(int mode)
{
    for (wxWindow* window : m_expressionRow) {
        window->Show(mode == 0);
    }
    for (wxWindow* window : m_urlRow) {
        window->Show(mode != 0);
    }
    // Show alone does not move the neighbouring windows, so the sizers are run again.
    Layout();
}

void AssignDialog::OnInsert(Insert insert)
{
    const std::string name =
        insert == Insert::Variable ? m_owner.PickVariable() : m_owner.PickFunction();
    if (name.empty()) {
        return;
    }
    // Brings the user's edits into m_choice, because the Write below overwrites the controls. The
    // empty handler drops a refusal, as nothing is being accepted yet.
    static_cast<void>(Exchange().Read([](const FieldRefusal&) {}));
    // Position 0 puts the name in front of the whole expression, wherever the caret is: "N" picked
    // for "+1" gives "N+1".
    static_cast<void>(InsertString(m_choice.expression, 0, name));
    if (insert == Insert::Variable) {
        FillVariables();
    }
    Exchange().Write();
}

void AssignDialog::OnChooseVariable()
{
    const std::string name = m_owner.PickVariable();
    if (name.empty()) {
        return;
    }
    static_cast<void>(Exchange().Read([](const FieldRefusal&) {}));
    // Set after the read, which would replace the pick with the list's old selection, and before
    // FillVariables, which selects by this name.
    m_choice.variable = name;
    FillVariables();
    Exchange().Write();
}

// An expression the engine refuses returns before Record and so stays out of the history.
bool AssignDialog::AcceptValues()
{
    if (m_choice.fromUrl == 0) {
        if (!m_owner.GetEngine().CheckExpression(m_choice.expression)) {
            return false;
        }
        m_expressions.Record(m_choice.expression);
    } else {
        m_urls.Record(m_choice.url);
    }
    return true;
}
