#pragma once

#include "sign/ui/SignDialog.h"

#include <cstdint>

// The Background action's colour (0x00BBGGRR), chosen with the colour button.
class DialogBackground final : public SignDialog {
public:
    explicit DialogBackground(wxWindow* parent);

    void SetColor(uint32_t color) { m_color = color; }
    [[nodiscard]] uint32_t GetColor() const { return m_color; }

private:
    uint32_t m_color = 0;
};
