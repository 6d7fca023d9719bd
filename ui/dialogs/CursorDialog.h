#pragma once

#include "ui/dialogs/ExchangeDialog.h"

// The pointer shape the Cursor action sets, as the code 0 to 13 of the presentation view's
// cursors; any other value shows none chosen, and none chosen reads back -1.
class CursorDialog final : public ExchangeDialog {
public:
    CursorDialog(wxWindow* parent, int cursorCode);

    [[nodiscard]] int GetCursorCode() const { return m_cursorCode; }

private:
    int m_cursorCode;
};
