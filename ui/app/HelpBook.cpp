/*
 * Opens the HTML help book on first use and shows its contents, a topic or a pop-up page from it.
 * The display methods reach the controller only after Open has reported success.
 */
#include "ui/app/HelpBook.h"

#include "model/services/ShellFunctions.h"

#include "ui/document/TextBridge.h"
#include "ui/hints/HelpPopup.h"
#include "util/Utility.h"

#include <wx/html/helpctrl.h>

namespace {

constexpr char kBook[] = "help/lumbra.hhp";

} // namespace

HelpBook::HelpBook(wxWindow* parent) : m_parent(parent) {}

HelpBook::~HelpBook() = default;

bool HelpBook::Open()
{
    // The controller's existence marks the attempt, so a book that failed to load is not tried
    // again and the stored result is returned.
    if (!m_controller) {
        m_controller = std::make_unique<wxHtmlHelpController>(wxHF_DEFAULT_STYLE, m_parent);
        m_opened = m_controller->AddBook(NativeToWx(ProgramDirectory() + kBook));
    }
    return m_opened;
}

void HelpBook::ShowContents()
{
    if (Open()) {
        m_controller->DisplayContents();
    }
}

void HelpBook::ShowTopic(int id)
{
    ShowHelpTopic(*this, id);
}

void HelpBook::DisplayContext(int contextNumber)
{
    if (Open()) {
        m_controller->Display(contextNumber);
    }
}

bool HelpBook::ShowPopup(int topic, ChartPoint at)
{
    if (!Open()) {
        return false;
    }
    const wxString url = m_controller->GetHelpData()->FindPageById(topic);
    // No page carries this number.
    if (url.empty()) {
        return false;
    }
    auto* popup = new HelpPopup(m_parent, url, wxPoint(at.x, at.y));
    popup->Popup();
    return true;
}
