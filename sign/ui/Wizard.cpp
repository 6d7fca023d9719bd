/*
 * Chains four pages and runs them over one working copy of the settings. When a page is about to
 * be left, its Leave puts its values into m_settings; when a page appears, its Show fills it from
 * there, so a later page sees what the earlier ones chose.
 */
#include "sign/ui/Wizard.h"

#include "platform/StringTable.h"
#include "sign/ui/WizardPages.h"
#include "sign/ui/WizardPicture.h"
#include "ui/document/TextBridge.h"

#include <wx/sizer.h>

namespace {

constexpr int kCaption = 305;

} // namespace

Wizard::Wizard(Sign& sign, wxWindow* parent, const WizardSettings& settings)
    : wxWizard(parent, wxID_ANY, ToWx(StringTable::Get(kCaption)), WizardPicture()),
      m_settings(settings)
{
    SetName("Wizard");
    m_font = new WizardFont(this);
    auto* led = new WizardLed(this);
    auto* border = new WizardBorder(this);
    auto* effect = new WizardEffect(this, sign);
    wxWizardPageSimple::Chain(m_font, led);
    wxWizardPageSimple::Chain(led, border);
    wxWizardPageSimple::Chain(border, effect);
    // Adding the first page lets wx size the page area for the pages chained after it as well.
    GetPageAreaSizer()->Add(m_font);
    Bind(wxEVT_WIZARD_PAGE_CHANGING, &Wizard::OnPageChanging, this);
    Bind(wxEVT_WIZARD_PAGE_CHANGED, &Wizard::OnPageChanged, this);
}

bool Wizard::Run(WizardSettings& settings)
{
    if (!RunWizard(m_font)) {
        return false;
    }
    settings = m_settings;
    return true;
}

// Next, Back and Finish all read the page; a refused field keeps it.
void Wizard::OnPageChanging(wxWizardEvent& event)
{
    auto* page = dynamic_cast<WizardPage*>(event.GetPage());
    // With no page of this kind in the event, nothing is read and the move goes on.
    if (page && !page->Leave(m_settings)) {
        event.Veto();
    }
}

void Wizard::OnPageChanged(wxWizardEvent& event)
{
    if (auto* page = dynamic_cast<WizardPage*>(event.GetPage())) {
        page->Show(m_settings);
    }
}
