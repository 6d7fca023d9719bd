#pragma once

#include "ui/dialogs/ExchangeDialog.h"

#include <string>

class HistoryList;
class QelInstance;
class wxComboBox;

// The Condition action's expression. Its Variables... and Functions... buttons put the picked
// name in place of the field's selection (at the caret when nothing is selected). OK checks the
// expression on the owner's engine, which says what is wrong, and records it in the condition
// history. `owner` and `conditions` are borrowed for the dialog's life.
class ConditionDialog final : public ExchangeDialog {
public:
    ConditionDialog(wxWindow* parent, QelInstance& owner, HistoryList& conditions,
                    std::string condition);

    [[nodiscard]] const std::string& GetCondition() const { return m_condition; }

private:
    enum class Picker { Variable, Function };

    void OnPick(Picker picker);
    bool AcceptValues() override;

    std::string m_condition;
    long m_selectionStart = 0;
    long m_selectionEnd = 0;
    QelInstance& m_owner;
    HistoryList& m_conditions;
    wxComboBox* m_field;
};
