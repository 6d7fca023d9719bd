#pragma once

#include "sign/ui/SignDialog.h"

#include <cstdint>

class ColorButton;

// The Background action's colour (0x00BBGGRR), chosen with the colour button.
class DialogBackground final : public SignDialog {
public:
    explicit DialogBackground(wxWindow* parent);

    void SetColor(uint32_t color) { m_color = color; }
    [[nodiscard]] uint32_t GetColor() const { return m_color; }

    bool TransferDataToWindow() override;

private:
    bool AcceptValues() override;

    ColorButton* m_button = nullptr;
    uint32_t m_color = 0;
};
