#pragma once

#include "sign/ui/SignDialog.h"

#include <cstdint>

// The LED action's values: the cells' style (0 Fast, 1 LED, 2 LCD; any other value shows none
// chosen, and OK with none chosen gives -1) and the colour of unlit cells (0x00BBGGRR).
class DialogLed final : public SignDialog {
public:
    explicit DialogLed(wxWindow* parent);

    void SetStyle(int style) { m_style = style; }
    void SetOffColor(uint32_t color) { m_offColor = color; }
    [[nodiscard]] int GetStyle() const { return m_style; }
    [[nodiscard]] uint32_t GetOffColor() const { return m_offColor; }

private:
    int m_style = -1;
    uint32_t m_offColor = 0;
};
