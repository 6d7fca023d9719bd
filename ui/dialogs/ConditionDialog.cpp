/*
 * Edits a condition and inserts names picked from the owner's variables or functions. A pick
 * replaces the field's selection by way of m_condition: the text is read back, changed there and
 * written to the field again. OK has the owner's engine check m_condition and keeps a refused one
 * out of the history.
 */
#include "ui/dialogs/ConditionDialog.h"

#include "model/expression/ExpressionEngine.h"
#include "model/plugin/QelInstance.h"
#include "ui/dialogs/ActionControls.h"
#include "ui/dialogs/ActionFields.h"
#include "ui/dialogs/ExchangeControls.h"
#include "ui/dialogs/HistoryList.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/sizer.h>

ConditionDialog::ConditionDialog(wxWindow* parent, QelInstance& owner, HistoryList& conditions,
                                 std::string condition)
    : ExchangeDialog(parent, "Condition"), m_condition(std::move(condition)), m_owner(owner),
      m_conditions(conditions), m_field(MakeCombo(this, 4701, 360))
{
    FillCombo(m_conditions, *m_field);
    StopTypingAtVisibleWidth(*m_field);
    Exchange().AddText(Access(*m_field, *m_field), m_condition);
    auto* variables = new wxButton(this, wxID_ANY, "&Variables...", wxDefaultPosition,
                                   wxDefaultSize, 0, wxDefaultValidator, ControlName(4702));
    auto* functions = new wxButton(this, wxID_ANY, "&Functions...", wxDefaultPosition,
                                   wxDefaultSize, 0, wxDefaultValidator, ControlName(4703));
    variables->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnPick(Picker::Variable); });
    functions->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnPick(Picker::Function); });
    auto* pickers = new wxBoxSizer(wxHORIZONTAL);
    pickers->Add(variables);
    pickers->Add(functions, wxSizerFlags().Border(wxLEFT, 6));
    auto* body = new wxBoxSizer(wxVERTICAL);
    body->Add(LabelRow(this, "&Condition:", m_field), wxSizerFlags().Expand());
    body->Add(pickers, wxSizerFlags().Right().Border(wxTOP, 8));
    Finish(body, DialogButtons::OkCancel);
}

void ConditionDialog::OnPick(Picker picker)
{
    // Taken before the picker opens, while the field still has the selection the user made.
    m_field->GetSelection(&m_selectionStart, &m_selectionEnd);
    const std::string name =
        picker == Picker::Variable ? m_owner.PickVariable() : m_owner.PickFunction();
    if (name.empty()) {
        return;
    }
    // The stored positions count characters of the field's present text, so m_condition must match
    // it before the insertion. In "A+B" with 2 to 3 selected, picking "Total" gives "A+Total".
    static_cast<void>(Exchange().Read([](const FieldRefusal&) {}));
    InsertPickedName(m_condition, m_selectionStart, m_selectionEnd, name);
    Exchange().Write();
}

bool ConditionDialog::AcceptValues()
{
    if (!m_owner.GetEngine().CheckExpression(m_condition)) {
        return false;
    }
    m_conditions.Record(m_condition);
    return true;
}
