/*
 * Runs the publish dialog modally and turns its outcome into an optional page path, without a
 * value unless it ends with OK.
 */
#include "ui/dialogs/WxPublishWindow.h"

#include "ui/dialogs/DialogPublish.h"

#include <wx/app.h>

std::optional<std::string> WxPublishWindow::RunPublish(Doc& document, const std::string& pagePath)
{
    DialogPublish dialog(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, document, pagePath);
    if (dialog.ShowModal() != wxID_OK) {
        return std::nullopt;
    }
    return dialog.GetPagePath();
}
