#pragma once

#include "sign/ui/SignDialog.h"

#include <cstdint>

// The Border action's values: which edges the border has (mask: 1 left, 2 right, 4 top,
// 8 bottom), its style (0 Up, 1 Down, 2 Bump, 3 Dip; -1 or any other value shows no style
// chosen, and OK with none chosen gives -1), its width (1 to 50) and its colour (0x00BBGGRR,
// chosen with the colour button).
class DialogBorder final : public SignDialog {
public:
    explicit DialogBorder(wxWindow* parent);

    void SetEdges(int edges) { m_edges = edges; }
    void SetStyle(int style) { m_style = style; }
    void SetWidth(int width) { m_width = width; }
    void SetColor(uint32_t color) { m_color = color; }
    [[nodiscard]] int GetEdges() const { return m_edges; }
    [[nodiscard]] int GetStyle() const { return m_style; }
    [[nodiscard]] int GetWidth() const { return m_width; }
    [[nodiscard]] uint32_t GetColor() const { return m_color; }

    bool TransferDataToWindow() override;

private:
    [[nodiscard]] wxSizer* MakeEdges();
    [[nodiscard]] wxSizer* MakeStyles();
    bool AcceptValues() override;

    int m_edges = 0;
    int m_style = -1;
    int m_width = 0;
    uint32_t m_color = 0;
    int m_top = 0;
    int m_left = 0;
    int m_right = 0;
    int m_bottom = 0;
};
