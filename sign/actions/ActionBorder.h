#pragma once

#include "sign/plugin/SignAction.h"

#include <cstdint>

class Sign;

// Changes the sign's border (type 21). Initial values: style, edges, colour, width. Block: int
// edges, int style, colour, int width (the edges first, unlike the initial values).
class ActionBorder : public SignAction {
public:
    static constexpr int32_t kDefaultEdges = 15;
    static constexpr int32_t kDefaultStyle = 2;

    // `values` may be NULL: all edges, Bump, 0x969696, 5 pixels.
    ActionBorder(Sign& sign, QelInitialValues values);

    bool Edit() override;
    // Gives the sign this border, lays the cells out again and redraws.
    void Execute() override;
    [[nodiscard]] const char* Generate() override;
    // "Style: <Up|Down|Bump|Dip> Width: <width>".
    [[nodiscard]] const char* Info() override;
    void Serialize(QelArchive& archive) override;

    [[nodiscard]] int32_t Edges() const { return m_edges; }
    [[nodiscard]] int32_t Style() const { return m_style; }
    [[nodiscard]] uint32_t Color() const { return m_color; }
    [[nodiscard]] int32_t Width() const { return m_width; }

private:
    Sign& m_sign;
    int32_t m_edges;  // bits: 1 left, 2 right, 4 top, 8 bottom
    int32_t m_style;  // 0 Up, 1 Down, 2 Bump, 3 Dip
    uint32_t m_color; // 0x00BBGGRR
    int32_t m_width;  // pixels
};
