/*
 * Runs a modal dialog over the top window for each pick and returns the chosen name, or an empty
 * string when it is not closed with OK.
 */
#include "ui/wx/WxExpressionPickers.h"

#include "ui/dialogs/FunctionsDialog.h"
#include "ui/dialogs/VariablesDialog.h"

#include <wx/app.h>

VariablePick WxExpressionPickers::PickVariable(ExpressionEngine& engine)
{
    VariablesDialog dialog(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, engine,
                           m_newVariableCounter);
    const bool chosen = dialog.ShowModal() == wxID_OK;
    // The changed flag is passed on whether or not a name was chosen.
    return {chosen ? dialog.GetChosenName() : std::string(), dialog.HasChangedVariables()};
}

std::string WxExpressionPickers::PickFunction(const ExpressionEngine& engine)
{
    FunctionsDialog dialog(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, engine);
    return dialog.ShowModal() == wxID_OK ? dialog.GetChosenName() : std::string();
}
