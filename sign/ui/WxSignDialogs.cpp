#include "sign/ui/WxSignDialogs.h"

#include "platform/StringTable.h"
#include "sign/ui/DialogEffect.h"
#include "sign/ui/WindowDialogs.h"
#include "sign/ui/Wizard.h"
#include "ui/document/TextBridge.h"

#include <wx/app.h>
#include <wx/msgdlg.h>

namespace {

constexpr int kCaptionId = 57344;

} // namespace

std::unique_ptr<SignDialogs> MakeWindowDialogs()
{
    if (!wxTheApp) {
        return nullptr;
    }
    return std::make_unique<WxSignDialogs>();
}

wxWindow* DialogParent()
{
    return wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
}

void WxSignDialogs::Information(const std::string& text)
{
    wxMessageDialog box(DialogParent(), ToWx(text), ToWx(StringTable::Get(kCaptionId)),
                        wxOK | wxICON_INFORMATION);
    box.ShowModal();
}

bool WxSignDialogs::RunWizard(Sign& sign, WizardSettings& settings)
{
    Wizard wizard(sign, DialogParent(), settings);
    return wizard.Run(settings);
}

bool WxSignDialogs::EditEffect(Sign& sign, std::string& script, int32_t& loopCount)
{
    DialogEffect dialog(sign, DialogParent(), script, loopCount);
    if (dialog.ShowModal() != wxID_OK) {
        return false;
    }
    script = dialog.Script();
    loopCount = dialog.LoopCount();
    return true;
}

bool WxSignDialogs::EditBorder(int32_t&, int32_t&, uint32_t&, int32_t&)
{
    return false;
}

bool WxSignDialogs::EditLed(int32_t&, uint32_t&)
{
    return false;
}

bool WxSignDialogs::EditBackground(uint32_t&)
{
    return false;
}

bool WxSignDialogs::EditFont(std::string&)
{
    return false;
}
