/*
 * Offers the cursor shapes in a list bound to m_cursorCode.
 */
#include "ui/dialogs/CursorDialog.h"

#include "ui/dialogs/ActionControls.h"
#include "ui/dialogs/ExchangeControls.h"

#include <wx/choice.h>
#include <wx/sizer.h>

CursorDialog::CursorDialog(wxWindow* parent, int cursorCode)
    : ExchangeDialog(parent, "Cursor"), m_cursorCode(cursorCode)
{
    // The position in this list is the stored code, from 0 for "Default" to 13 for "Move", so
    // reordering the entries would change what saved codes mean.
    wxChoice* cursors = MakeList(
        this, 7901,
        {"Default", "Cross Hair", "Text", "Wait", "South West Resize", "South East Resize",
         "North West Resize", "North East Resize", "North Resize", "South Resize", "West Resize",
         "East Resize", "Hand", "Move"},
        220);
    Exchange().Add(ChoiceField(*cursors, m_cursorCode));
    auto* body = new wxBoxSizer(wxVERTICAL);
    body->Add(cursors, wxSizerFlags().Expand());
    Finish(body, DialogButtons::OkCancel);
}
