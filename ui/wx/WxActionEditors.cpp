/*
 * Lets the user edit an action's values in modal dialogs. Each method builds its dialog from the
 * caller's current values, shows it, and copies the results back through the reference parameters
 * only when it closes with wxID_OK. Any other result returns false with the caller's values not
 * assigned here, so a caller can tell a cancelled edit from a confirmed one. Some dialogs also
 * receive a shared history, which outlives the single edit.
 */
#include "ui/wx/WxActionEditors.h"

#include "ui/dialogs/AssignDialog.h"
#include "ui/dialogs/AudioDialog.h"
#include "ui/dialogs/ConditionDialog.h"
#include "ui/dialogs/CursorDialog.h"
#include "ui/dialogs/EventDialog.h"
#include "ui/dialogs/Histories.h"
#include "ui/dialogs/InternetDialog.h"
#include "ui/dialogs/OutputDialog.h"
#include "ui/dialogs/PauseDialog.h"
#include "ui/dialogs/TimerDialog.h"
#include "ui/dialogs/VisibleDialog.h"

#include <wx/app.h>

namespace {

wxWindow* Parent()
{
    // Asked anew for each dialog, since the top window can change; null, when no application
    // object exists, gives the dialog no parent.
    return wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
}

} // namespace

bool WxActionEditors::EditCondition(QelInstance& owner, std::string& expression)
{
    ConditionDialog dialog(Parent(), owner, m_histories.condition, expression);
    if (dialog.ShowModal() != wxID_OK) {
        return false;
    }
    expression = dialog.GetCondition();
    return true;
}

bool WxActionEditors::EditEvent(QelInstance& owner, EventChoice& choice)
{
    // The dialog takes the mode as a number: 1 for User, 0 for anything else. The mapping after OK
    // mirrors this, so both must change together.
    const int mode = choice.mode == EventMode::User ? 1 : 0;
    // The id is signed in the choice and unsigned in the dialog; with a 32-bit int, -1 goes in as
    // 4294967295.
    EventDialog dialog(Parent(), owner, choice.event, mode, static_cast<unsigned>(choice.userId));
    if (dialog.ShowModal() != wxID_OK) {
        return false;
    }
    choice.mode = dialog.GetMode() == 1 ? EventMode::User : EventMode::Internal;
    choice.event = dialog.GetEvent();
    choice.userId = static_cast<int>(dialog.GetUserId());
    return true;
}

bool WxActionEditors::EditTimer(int& tenths, int& timerId)
{
    TimerDialog dialog(Parent(), tenths, static_cast<unsigned>(timerId));
    if (dialog.ShowModal() != wxID_OK) {
        return false;
    }
    tenths = dialog.GetTenths();
    timerId = static_cast<int>(dialog.GetTimerId());
    return true;
}

bool WxActionEditors::EditPause(int& tenths)
{
    PauseDialog dialog(Parent(), tenths);
    if (dialog.ShowModal() != wxID_OK) {
        return false;
    }
    tenths = dialog.GetTenths();
    return true;
}

bool WxActionEditors::EditInternet(QelInstance& /*owner*/, std::string& url, int& target)
{
    InternetDialog dialog(Parent(), m_histories.url, url, target);
    if (dialog.ShowModal() != wxID_OK) {
        return false;
    }
    url = dialog.GetUrl();
    target = dialog.GetTarget();
    return true;
}

bool WxActionEditors::EditAssign(QelInstance& owner, AssignChoice& choice)
{
    // Takes two histories, and the URL one is the same that EditInternet uses, so both dialogs
    // share its entries.
    AssignDialog dialog(Parent(), owner, m_histories.expression, m_histories.url, choice);
    if (dialog.ShowModal() != wxID_OK) {
        return false;
    }
    choice = dialog.GetChoice();
    return true;
}

bool WxActionEditors::EditAudio(int& stop, int& repeat, std::string& file)
{
    // The dialog's argument order differs from this method's: file comes before stop and repeat.
    // The two ints would swap without a compiler error.
    AudioDialog dialog(Parent(), m_histories.audio, m_files, m_audio, file, stop, repeat);
    if (dialog.ShowModal() != wxID_OK) {
        return false;
    }
    stop = dialog.GetMode();
    repeat = dialog.GetRepeat();
    file = dialog.GetFileName();
    return true;
}

bool WxActionEditors::EditOutput(int& where, std::string& text)
{
    OutputDialog dialog(Parent(), m_histories.output, text, where);
    if (dialog.ShowModal() != wxID_OK) {
        return false;
    }
    where = dialog.GetTarget();
    text = dialog.GetText();
    return true;
}

bool WxActionEditors::EditVisible(int& choice)
{
    VisibleDialog dialog(Parent(), choice);
    if (dialog.ShowModal() != wxID_OK) {
        return false;
    }
    choice = dialog.GetChoice();
    return true;
}

bool WxActionEditors::EditCursor(int& cursorCode)
{
    CursorDialog dialog(Parent(), cursorCode);
    if (dialog.ShowModal() != wxID_OK) {
        return false;
    }
    cursorCode = dialog.GetCursorCode();
    return true;
}
