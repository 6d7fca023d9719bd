#pragma once

#include "sign/ui/DelaySlider.h"
#include "sign/ui/SignDialog.h"

class wxCheckBox;
class wxTextCtrl;

// The pause and the count of a repeating effect (Blink, Invert, Rainbow): the pause on a slider
// up to a maximum, the count in a field (0 to 2000) or "Continuously", which stores a count of 0.
// The count is read and checked only while the field is enabled, that is without Continuously.
class DialogDelayLoop final : public SignDialog {
public:
    explicit DialogDelayLoop(wxWindow* parent);

    void SetValue(int value) { m_value = value; }
    void SetMaximum(int maximum) { m_maximum = maximum; }
    void SetTimes(int times) { m_times = times; }
    [[nodiscard]] int GetValue() const { return m_value; }
    [[nodiscard]] int GetTimes() const { return m_times; }

    // A count of 0 ticks Continuously before the values reach the controls.
    bool TransferDataToWindow() override;

private:
    void ValuesShown() override;
    bool AcceptValues() override;
    void ShowTimesState();

    DelaySlider m_slider;
    wxCheckBox* m_continuouslyBox = nullptr;
    wxTextCtrl* m_timesField = nullptr;
    int m_value = 20;
    int m_maximum = 500;
    int m_continuously = 0;
    int m_times = 0;
};
