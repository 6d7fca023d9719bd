/*
 * Shows the pause and its maximum on a DelaySlider and takes the slider's position back on
 * acceptance.
 */
#include "sign/ui/DialogDelay.h"

DialogDelay::DialogDelay(wxWindow* parent) : SignDialog(parent, "Delay", wxSize(186, 79))
{
    Finish(m_slider.Build(*this, 1101, 1102));
}

void DialogDelay::ValuesShown()
{
    m_slider.Show(m_value, m_maximum);
}

bool DialogDelay::AcceptValues()
{
    m_value = m_slider.GetPosition();
    return true;
}
