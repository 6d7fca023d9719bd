/*
 * Decides what mouse and key input means, depending on whether the project plays. While it plays,
 * the built-in variables are set first and the event is fired after, so that the event's chart
 * reads current values. While it is idle, input leads to hints or the properties instead.
 * m_pointerOutside pairs MouseEnter with MouseExit.
 */
#include "ui/present/PresentInput.h"

#include "model/document/HintFlags.h"
#include "ui/present/ObjectPlacement.h"

namespace {

constexpr int kWizardHint = 500;
constexpr int kPlayingHint = 501;
constexpr int kEditingHint = 502;

} // namespace

void PresentInput::SetMouse(int x, int y)
{
    m_target.SetMouseVariables(m_placement.ToObjectX(x), m_placement.ToObjectY(y));
}

bool PresentInput::OnButton(Button button, Side side, int x, int y)
{
    if (!m_target.IsPlaying()) {
        m_target.HideHint();
        return button == Button::DoubleClick && side == Side::Left && m_target.EditProperties();
    }
    // Clicks beside the object raise no event and leave the mouse variables alone.
    if (!m_placement.Contains(x, y)) {
        m_target.HideHint();
        return false;
    }
    SetMouse(x, y);
    switch (button) {
    case Button::Down:
        m_target.Fire(PresentEvent::MouseDown);
        break;
    case Button::Up:
        m_target.Fire(PresentEvent::MouseUp);
        break;
    case Button::DoubleClick:
        m_target.Fire(PresentEvent::MouseDblClick);
        break;
    }
    return false;
}

void PresentInput::OnMove(int x, int y, bool leftDown)
{
    if (!m_target.IsPlaying()) {
        m_target.ShowArrowCursor();
        if (const std::optional<int> help = HelpHintFor(m_target.GetHintFlags());
            help && !leftDown) {
            m_target.ShowHelpHint(*help);
        }
        return;
    }
    // The variables follow the pointer outside the object too, clamped to its edges, so MouseExit
    // sees where it left.
    SetMouse(x, y);
    if (!m_placement.Contains(x, y)) {
        ExitObject();
        return;
    }
    m_target.ShowObjectCursor();
    if (m_pointerOutside) {
        // Cleared before firing: Fire may handle further input meanwhile, which would otherwise
        // raise a second MouseEnter.
        m_pointerOutside = false;
        m_target.Fire(PresentEvent::MouseEnter);
    }
    m_target.Fire(PresentEvent::MouseMove);
    if (leftDown) {
        m_target.Fire(PresentEvent::MouseDrag);
    }
}

void PresentInput::OnLeave(int x, int y)
{
    if (m_target.IsPlaying() && !m_pointerOutside) {
        SetMouse(x, y);
        ExitObject();
    }
}

void PresentInput::ExitObject()
{
    if (!m_pointerOutside) {
        m_target.ShowArrowCursor();
        // Set before firing for the same reason, so that a nested move outside does not raise
        // MouseExit again.
        m_pointerOutside = true;
        m_target.Fire(PresentEvent::MouseExit);
    }
}

void PresentInput::OnChar(int code)
{
    if (!m_target.IsPlaying()) {
        m_target.HideHint();
        return;
    }
    m_target.SetKeyVariable(code);
    m_target.Fire(PresentEvent::Key);
}

std::optional<int> PresentInput::HelpHintFor(const HintFlags& flags)
{
    return flags.HintToShow(kWizardHint, {kPlayingHint, kEditingHint});
}
