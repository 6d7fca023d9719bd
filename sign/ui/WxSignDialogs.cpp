/*
 * Puts the sign's questions to the user in modal wx dialogs and hands the answers back through the
 * caller's references. The single-dialog edits share one course: the dialog is filled from the
 * arguments, run, and read back only after OK, so a cancel returns false with the arguments
 * unchanged. Message boxes and field refusals go through one helper, which gives them the same
 * caption and text conversion.
 */
#include "sign/ui/WxSignDialogs.h"

#include "platform/DataExchange.h"
#include "platform/StringTable.h"
#include "sign/ui/DialogBackground.h"
#include "sign/ui/DialogBorder.h"
#include "sign/ui/DialogEffect.h"
#include "sign/ui/DialogFonts.h"
#include "sign/ui/DialogLed.h"
#include "sign/ui/WindowDialogs.h"
#include "sign/ui/Wizard.h"
#include "ui/document/TextBridge.h"

#include <wx/app.h>
#include <wx/msgdlg.h>

namespace {

constexpr int kCaptionId = 57344;

} // namespace

// Callers must be ready for null, the result when no GUI application is running.
std::unique_ptr<SignDialogs> MakeWindowDialogs()
{
    // A console application has no windows to show them in.
    if (!wxTheApp || !wxTheApp->IsGUI()) {
        return nullptr;
    }
    return std::make_unique<WxSignDialogs>();
}

wxWindow* DialogParent()
{
    return wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
}

// Blocks until the box is closed. The caption is looked up in the string table at each call.
void SignMessageBox(wxWindow* parent, const std::string& text, long icon)
{
    wxMessageDialog box(parent, ToWx(text), ToWx(StringTable::Get(kCaptionId)), wxOK | icon);
    box.ShowModal();
}

// The callback only reports the refusal; the result is whatever the exchange's own read returns.
bool ReadSignFields(const DataExchange& exchange, wxWindow* parent)
{
    return exchange.Read([parent](const FieldRefusal& refusal) {
        SignMessageBox(parent, refusal.text, wxICON_EXCLAMATION);
    });
}

void WxSignDialogs::Information(const std::string& text)
{
    SignMessageBox(DialogParent(), text, wxICON_INFORMATION);
}

bool WxSignDialogs::RunWizard(Sign& sign, WizardSettings& settings)
{
    // The settings go in twice: to build the wizard, and again to the run, which can change them.
    Wizard wizard(sign, DialogParent(), settings);
    return wizard.Run(settings);
}

bool WxSignDialogs::EditEffect(Sign& sign, std::string& script, int32_t& loopCount)
{
    // Script and loop count enter through the constructor, so no setters are called before the
    // dialog is shown.
    DialogEffect dialog(sign, DialogParent(), script, loopCount);
    if (dialog.ShowModal() != wxID_OK) {
        return false;
    }
    script = dialog.Script();
    loopCount = dialog.LoopCount();
    return true;
}

bool WxSignDialogs::EditBorder(int32_t& edges, int32_t& style, uint32_t& color, int32_t& width)
{
    DialogBorder dialog(DialogParent());
    dialog.SetEdges(edges);
    dialog.SetStyle(style);
    dialog.SetColor(color);
    dialog.SetWidth(width);
    if (dialog.ShowModal() != wxID_OK) {
        return false;
    }
    // All four values are taken over together, so the caller never sees a half-changed border.
    edges = dialog.GetEdges();
    style = dialog.GetStyle();
    color = dialog.GetColor();
    width = dialog.GetWidth();
    return true;
}

bool WxSignDialogs::EditLed(int32_t& style, uint32_t& offColor)
{
    DialogLed dialog(DialogParent());
    dialog.SetStyle(style);
    dialog.SetOffColor(offColor);
    if (dialog.ShowModal() != wxID_OK) {
        return false;
    }
    style = dialog.GetStyle();
    offColor = dialog.GetOffColor();
    return true;
}

bool WxSignDialogs::EditBackground(uint32_t& color)
{
    DialogBackground dialog(DialogParent());
    dialog.SetColor(color);
    if (dialog.ShowModal() != wxID_OK) {
        return false;
    }
    color = dialog.GetColor();
    return true;
}

bool WxSignDialogs::EditFont(std::string& path)
{
    DialogFonts dialog(DialogParent());
    dialog.SetFile(path);
    if (dialog.ShowModal() != wxID_OK) {
        return false;
    }
    path = dialog.GetFile();
    return true;
}
