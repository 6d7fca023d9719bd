#pragma once

#include "sign/plugin/SignAction.h"

#include <cstdint>

class Sign;

// Changes the colour behind the sign's cells (type 23). Initial value: colour. Block: colour.
class ActionBackground : public SignAction {
public:
    // `values` may be NULL: black.
    ActionBackground(Sign& sign, QelInitialValues values);

    bool Edit() override;
    // Gives the sign this background, lays the cells out again and redraws.
    void Execute() override;
    [[nodiscard]] const char* Generate() override;
    // "Background: (<r>,<g>,<b>)".
    [[nodiscard]] const char* Info() override;
    void Serialize(QelArchive& archive) override;

    [[nodiscard]] uint32_t Color() const { return m_color; }

private:
    Sign& m_sign;
    uint32_t m_color; // 0x00BBGGRR
};
