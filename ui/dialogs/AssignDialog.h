#pragma once

#include "model/actions/ActionEditors.h"
#include "ui/dialogs/ExchangeDialog.h"

class HistoryList;
class QelInstance;
class wxButton;
class wxChoice;
class wxComboBox;
class wxStaticText;

// The Assign action's variable and what it is given: an expression (mode 0) or the text at a
// URL (any other mode), whose row alone is shown. The variable list holds every variable of the
// owner; the pickers may add, rename or remove some, so the list is filled again after them.
// OK checks the expression in mode 0 only, then records the expression or the URL in its
// history. `owner` and the histories are borrowed for the dialog's life.
class AssignDialog final : public ExchangeDialog {
public:
    AssignDialog(wxWindow* parent, QelInstance& owner, HistoryList& expressions, HistoryList& urls,
                 AssignChoice choice);

    [[nodiscard]] const AssignChoice& GetChoice() const { return m_choice; }

private:
    enum class Insert { Variable, Function };

    void FillVariables();
    void ShowRow(int mode);
    void OnInsert(Insert insert);
    void OnChooseVariable();
    bool AcceptValues() override;

    AssignChoice m_choice;
    QelInstance& m_owner;
    HistoryList& m_expressions;
    HistoryList& m_urls;
    wxChoice* m_variables;
    wxWindow* m_expressionRow[4];
    wxWindow* m_urlRow[2];
};
