#pragma once

#include "ui/dialogs/ExchangeDialog.h"

#include <vector>

class QelInstance;
class wxChoice;
class wxTextCtrl;

// The event an Event action raises: one of the owner's own events by number (mode 0), or a
// user event by id, 1 to 93 (mode 1). Events without a name have no row. OK takes the selected
// row's event, then checks the user id in either mode. OK is not the default button. `owner` is
// borrowed for the dialog's life.
class EventDialog final : public ExchangeDialog {
public:
    EventDialog(wxWindow* parent, QelInstance& owner, int event, int mode, unsigned userId);

    [[nodiscard]] int GetEvent() const { return m_event; }
    [[nodiscard]] int GetMode() const { return m_mode; }
    [[nodiscard]] unsigned GetUserId() const { return m_userId; }

private:
    void EnableFor(int mode);

    int m_event;
    int m_mode;
    unsigned m_userId;
    std::vector<int> m_rowEvents; // the event number of each row of the list
    wxChoice* m_events;
    wxTextCtrl* m_userField;
};
