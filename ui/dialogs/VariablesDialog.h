#pragma once

#include "ui/dialogs/ExchangeDialog.h"
#include "ui/dialogs/VariablesPresenter.h"

class wxButton;
class wxChoice;
class wxComboBox;
class wxTextCtrl;

// Browses the variables of one object's engine by category, and adds, removes, renames and
// describes its user variables, at once. Done commits the pending edit and ends with OK (the
// chosen name); Escape and the close button end with Cancel without committing it. The engine
// and the program's new-variable counter are borrowed for the dialog's life.
class VariablesDialog final : public ExchangeDialog {
public:
    VariablesDialog(wxWindow* parent, ExpressionEngine& engine, int& newVariableCounter);

    [[nodiscard]] const std::string& GetChosenName() const { return m_presenter.GetChosenName(); }
    [[nodiscard]] bool HasChangedVariables() const { return m_presenter.HasChangedVariables(); }

private:
    bool AcceptValues() override;
    // The controls as the presenter has them now.
    void Refresh();
    void FillNames(wxWindow& list);
    void OnNameText();

    VariablesPresenter m_presenter;
    wxChoice* m_categories;
    wxComboBox* m_userNames;
    wxChoice* m_otherNames;
    wxTextCtrl* m_description;
    wxButton* m_add;
    wxButton* m_remove;
    bool m_refreshing = false;
};
