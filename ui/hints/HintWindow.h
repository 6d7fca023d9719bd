#pragma once

#include "ui/hints/HintMachine.h"
#include "ui/hints/HintRequests.h"

#include <type_traits>

#include <wx/event.h>
#include <wx/timer.h>
#include <wx/weakref.h>
#include <wx/window.h>

class HelpPopups;
struct HintFlags;

// The program's one hint popup. Help hints open the help book's pop-up topic kTopicBase + help
// id and mark their flag shown; text hints show a wrapped text in a small window with the tool
// tip's colours, which holds the pointer until it moves off or a key or click arrives. Either is
// shown only once the pointer has rested kRestMilliseconds at the point of the request. Exists
// from the start; requests before Create, or after the owner has gone, show nothing.
class HintWindow final : public wxEvtHandler, public HintRequests {
public:
    static constexpr int kRestMilliseconds = 500;
    static constexpr int kTopicBase = 0x20000;

    // `flags` is borrowed and outlives the hint window.
    explicit HintWindow(HintFlags& flags);
    ~HintWindow() override;

    // The popup, owned by `owner` (the main window); `help` is borrowed and must stay until
    // Detach or until the owner is destroyed.
    void Create(wxWindow& owner, HelpPopups& help);
    // The owner is going: nothing more is shown.
    void Detach();

    void ShowHelpHint(int helpId, ChartPoint screen) override;
    void ShowTextHint(std::string_view text, ChartPoint screen, int width) override;
    void Hide() override;
    [[nodiscard]] bool IsShown() const override { return m_machine.IsShown(); }

    // The text popup, while it exists (for tests and pictures).
    [[nodiscard]] wxWindow* GetTextPopup() const;

private:
    void OnTimer(wxTimerEvent& event);
    void ShowText();
    void Restart(bool moved);

    HintFlags& m_flags;
    HintMachine m_machine;
    wxTimer m_timer;
    wxWeakRef<wxWindow> m_popup; // a HintPopup, owned by the owner
    HelpPopups* m_help = nullptr; // borrowed, see Create
};
