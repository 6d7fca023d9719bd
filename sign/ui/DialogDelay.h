#pragma once

#include "sign/ui/DelaySlider.h"
#include "sign/ui/SignDialog.h"

// The pause of an effect step, in milliseconds, chosen on a slider from 0 to a maximum (500 for
// the moving effects, 10000 for Pause). A value above the maximum is shown as it is, with the
// slider at its end; OK gives the slider's position.
class DialogDelay final : public SignDialog {
public:
    explicit DialogDelay(wxWindow* parent);

    void SetValue(int value) { m_value = value; }
    void SetMaximum(int maximum) { m_maximum = maximum; }
    [[nodiscard]] int GetValue() const { return m_value; }

private:
    void ValuesShown() override;
    bool AcceptValues() override;

    DelaySlider m_slider;
    int m_value = 20;
    int m_maximum = 500;
};
