/*
 * Turns a message request into a modal wx dialog and the dialog's result back into an answer.
 * Buttons, icon and default answer each map to style bits, which are combined into one style.
 * Requests for Abort, Retry and Ignore branch off first, because they borrow other buttons and so
 * need their own labels, default and result mapping.
 */
#include "ui/wx/WxMessageService.h"

#include "platform/StringTable.h"
#include "ui/document/TextBridge.h"

#include <wx/app.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

#include <iterator>

namespace {

constexpr int kCaptionId = 57344;

long ButtonStyle(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok:
        return wxOK;
    case MessageButtons::OkCancel:
        return wxOK | wxCANCEL;
    case MessageButtons::YesNo:
        return wxYES_NO;
    case MessageButtons::YesNoCancel:
    // ShowMessage handles this value before it calls here.
    case MessageButtons::AbortRetryIgnore:
        return wxYES_NO | wxCANCEL;
    }
    return wxOK;
}

long IconStyle(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::None:
        return wxICON_NONE;
    case MessageIcon::Information:
        return wxICON_INFORMATION;
    case MessageIcon::Exclamation:
        return wxICON_EXCLAMATION;
    case MessageIcon::Question:
        return wxICON_QUESTION;
    case MessageIcon::Stop:
        return wxICON_ERROR;
    }
    return wxICON_NONE;
}

long DefaultStyle(MessageAnswer answer)
{
    switch (answer) {
    case MessageAnswer::No:
        return wxNO_DEFAULT;
    case MessageAnswer::Cancel:
        return wxCANCEL_DEFAULT;
    // Ok and Yes need no flag, as wx makes that button the default by itself.
    default:
        return 0;
    }
}

// The toolkit has no Abort, Retry and Ignore buttons: they are its No, Cancel and Yes relabelled,
// which GTK lays out in that order. Abort, the first, is the default; Escape (Cancel) retries,
// which only asks again.
constexpr MessageAnswer kAbortRetryIgnore[] = {MessageAnswer::Abort, MessageAnswer::Retry,
                                              MessageAnswer::Ignore};
// This array and the next run parallel to kAbortRetryIgnore, so an index must mean the same button
// in all three: Retry, at index 1, pairs with wxID_CANCEL and wxCANCEL_DEFAULT.
constexpr int kAbortRetryIgnoreIds[] = {wxID_NO, wxID_CANCEL, wxID_YES};
constexpr long kAbortRetryIgnoreDefaults[] = {wxNO_DEFAULT, wxCANCEL_DEFAULT, 0};

size_t AbortRetryIgnoreIndex(MessageAnswer answer)
{
    for (size_t i = 0; i < std::size(kAbortRetryIgnore); ++i) {
        if (kAbortRetryIgnore[i] == answer) {
            return i;
        }
    }
    // An answer outside the three, such as Ok, makes Abort the default.
    return 0;
}

MessageAnswer AskAbortRetryIgnore(wxWindow* parent, const MessageRequest& request)
{
    wxMessageDialog dialog(parent, ToWx(request.text), ToWx(StringTable::Get(kCaptionId)),
                           wxYES_NO | wxCANCEL | IconStyle(request.icon) |
                               kAbortRetryIgnoreDefaults[AbortRetryIgnoreIndex(
                                   request.defaultAnswer)]);
    // wx takes the labels in the order Yes, No, Cancel, not in display order; they must agree with
    // kAbortRetryIgnoreIds, or a click would return another button's answer.
    dialog.SetYesNoCancelLabels("&Ignore", "&Abort", "&Retry");
    const int result = dialog.ShowModal();
    for (size_t i = 0; i < std::size(kAbortRetryIgnoreIds); ++i) {
        if (kAbortRetryIgnoreIds[i] == result) {
            return kAbortRetryIgnore[i];
        }
    }
    // A result that matches no button only leads to another try.
    return MessageAnswer::Retry;
}

MessageAnswer Answer(int result)
{
    switch (result) {
    case wxID_YES:
        return MessageAnswer::Yes;
    case wxID_NO:
        return MessageAnswer::No;
    case wxID_CANCEL:
        return MessageAnswer::Cancel;
    default:
        return MessageAnswer::Ok;
    }
}

} // namespace

MessageAnswer WxMessageService::ShowMessage(const MessageRequest& request)
{
    wxWindow* parent = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    if (request.buttons == MessageButtons::AbortRetryIgnore) {
        return AskAbortRetryIgnore(parent, request);
    }
    wxMessageDialog dialog(parent, ToWx(request.text), ToWx(StringTable::Get(kCaptionId)),
                           ButtonStyle(request.buttons) | IconStyle(request.icon) |
                               DefaultStyle(request.defaultAnswer));
    return Answer(dialog.ShowModal());
}

void WxMessageService::Beep()
{
    wxBell();
}
