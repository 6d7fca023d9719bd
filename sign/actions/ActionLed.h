#pragma once

#include "sign/plugin/SignAction.h"

#include <cstdint>

class Sign;

// Changes the style of the sign's cells and the colour of unlit cells (type 22). Initial values:
// style, off colour. Block: int style, colour.
class ActionLed : public SignAction {
public:
    // `values` may be NULL: Fast, 0x5A5A5A.
    ActionLed(Sign& sign, QelInitialValues values);

    bool Edit() override;
    // Gives the sign this cell style and off colour, lays the cells out again and redraws.
    void Execute() override;
    [[nodiscard]] const char* Generate() override;
    // "Style: <Fast|LED|LCD> Color: (<r>,<g>,<b>)" of the off colour.
    [[nodiscard]] const char* Info() override;
    void Serialize(QelArchive& archive) override;

    [[nodiscard]] int32_t Style() const { return m_style; }
    [[nodiscard]] uint32_t OffColor() const { return m_offColor; }

private:
    Sign& m_sign;
    int32_t m_style;     // 0 Fast, 1 LED, 2 LCD
    uint32_t m_offColor; // 0x00BBGGRR
};
