#pragma once

// A sign ready to play on a small grid: 5 columns by 3 rows of 4-pixel cells, no border, with a
// font of one-column glyphs a (top row lit), b (middle), c (bottom) and d (all three), driven by
// a PlayHost that also records the sign's waits.

#include "PlayHost.h"
#include "SignTestSupport.h"

#include "sign/plugin/Sign.h"

#include <gtest/gtest.h>

#include <string>

class PlayFixture : public testing::Test {
protected:
    PlayFixture();

    // The grid's cells as the picture shows them, rows separated by blanks: '.' unlit, '1' to
    // '9' the text colours, '?' a pixel of no cell colour.
    [[nodiscard]] std::string Frame() const;
    // Paints cell (c, r) in colour 4 + (c + r) mod 5, so that moved cells can be told apart.
    void PaintOldPicture();
    // The text "[Green]a[Red]b[Blue]c": six columns (a green on the top row, b red in the
    // middle, c blue at the bottom, each followed by a blank column), wider than the grid.
    void SetThreeColourText();

    TempFolder m_folder;
    PlayHost m_host;
    Sign m_sign{m_host.Context(), m_host.Table()};
};
