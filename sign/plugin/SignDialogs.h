#pragma once

#include <cstdint>
#include <string>

class Sign;
struct WizardSettings;

// The modal boxes that the sign shows. The sign core knows no window system and the host's
// callback table offers no message box, so the plug-in's user-interface layer implements this
// and hands it to each sign made while the host runs a window system (Sign::AdoptDialogs); tests
// lend theirs (Sign::SetDialogs). A sign without one writes its messages to the host's console
// and treats the wizard and every edit as cancelled.
//
// Called on the host's thread, from inside an export; the boxes are modal and return when the
// user has closed them.
class SignDialogs {
public:
    virtual ~SignDialogs() = default;

    // An information box showing `text` with an OK button.
    virtual void Information(const std::string& text) = 0;
    // Runs the set-up wizard of `sign` (its effect page reads the sign's effect keywords and
    // parameters) on `settings`. True when the user finished it, with `settings` holding the
    // pages' values; false when cancelled, with `settings` as they were passed in.
    virtual bool RunWizard(Sign& sign, WizardSettings& settings) = 0;

    // The edit dialogs of the sign's actions, each run on copies of the action's fields. True
    // when the user pressed OK, with the values changed as the user left them; false when
    // cancelled. Without dialogs of its own an implementation cancels. Colours are 0x00BBGGRR.
    virtual bool EditEffect(Sign& sign, std::string& script, int32_t& loopCount);
    virtual bool EditBorder(int32_t& edges, int32_t& style, uint32_t& color, int32_t& width);
    virtual bool EditLed(int32_t& style, uint32_t& offColor);
    virtual bool EditBackground(uint32_t& color);
    virtual bool EditFont(std::string& path);
};
