#include "ui/wx/WxMessageService.h"

#include "platform/StringTable.h"
#include "ui/document/TextBridge.h"

#include <wx/app.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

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
    case MessageAnswer::Retry:
        return wxNO_DEFAULT;
    case MessageAnswer::Cancel:
    case MessageAnswer::Ignore:
        return wxCANCEL_DEFAULT;
    case MessageAnswer::Ok:
    case MessageAnswer::Yes:
    case MessageAnswer::Abort:
        break;
    }
    return 0;
}

// The toolkit has no Abort, Retry and Ignore buttons: they are its Yes, No and Cancel relabelled,
// so Escape (Cancel) ignores, as it skips no more than the one item asked about.
MessageAnswer AbortRetryIgnoreAnswer(int result)
{
    switch (result) {
    case wxID_YES:
        return MessageAnswer::Abort;
    case wxID_NO:
        return MessageAnswer::Retry;
    default:
        return MessageAnswer::Ignore;
    }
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
    wxMessageDialog dialog(parent, ToWx(request.text), ToWx(StringTable::Get(kCaptionId)),
                           ButtonStyle(request.buttons) | IconStyle(request.icon) |
                               DefaultStyle(request.defaultAnswer));
    if (request.buttons == MessageButtons::AbortRetryIgnore) {
        dialog.SetYesNoCancelLabels("&Abort", "&Retry", "&Ignore");
        return AbortRetryIgnoreAnswer(dialog.ShowModal());
    }
    return Answer(dialog.ShowModal());
}

void WxMessageService::Beep()
{
    wxBell();
}
