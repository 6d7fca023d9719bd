#pragma once

#include "ui/dialogs/ExchangeDialog.h"

#include <string>
#include <vector>

class ExpressionEngine;
class FunctionEntry;
class wxChoice;
class wxTextCtrl;

// Browses the built-in functions of one object's engine by category, with the help text of the
// chosen one. OK returns its name; the engine is borrowed for the dialog's life.
class FunctionsDialog final : public ExchangeDialog {
public:
    // The category numbers in the order the category list shows them (by name).
    static constexpr int kCategories[] = {2, 1, 4, 3};

    FunctionsDialog(wxWindow* parent, const ExpressionEngine& engine);

    // The function chosen last; an empty category leaves the one chosen before.
    [[nodiscard]] const std::string& GetChosenName() const { return m_chosenName; }

private:
    void ShowCategory(int category);
    void ShowFunction(int index);

    std::string m_chosenName;
    const ExpressionEngine& m_engine;
    std::vector<const FunctionEntry*> m_shown; // borrowed from the engine's table
    wxChoice* m_categories;
    wxChoice* m_names;
    wxTextCtrl* m_help;
};
