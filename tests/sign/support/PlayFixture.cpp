/*
 * Builds the small sign that play tests start from and turns its offscreen picture into text they
 * can compare. The constructor writes the font, routes the sign's waits to the host, sizes the
 * display and loads the font, then clears what this setup left in the host's log and counters.
 * Frame() reads pixels back, while the other two methods prepare a picture or a text to play.
 */
#include "PlayFixture.h"

#include "platform/Surface.h"
#include "sign/display/ColorTable.h"

PlayFixture::PlayFixture()
{
    const std::string font = m_folder.File("small.vlf");
    EXPECT_TRUE(WriteFont(font, 3, 1,
                          {{'a', {"#", ".", "."}},
                           {'b', {".", "#", "."}},
                           {'c', {".", ".", "#"}},
                           {'d', {"#", "#", "#"}}}));
    m_sign.Player().SetSleeper(&m_host);
    m_sign.SizeSet(20, 12);
    m_sign.Display().SetBorder(2, 15, 0x969696, 0);
    LoadFonts(m_sign, {font}, 0);
    // With cells of 4 pixels, 20 x 12 gives 20 / 4 = 5 columns and 12 / 4 = 3 rows.
    EXPECT_EQ(m_sign.Display().Geometry().columns, 5);
    EXPECT_EQ(m_sign.Display().Geometry().rows, 3);
    m_host.log.clear();
    m_host.redraws = 0;
    m_host.pumps = 0;
    // The flag lives inside the closure, so a runaway play adds one failure, though Stop is called
    // again at each further pump.
    m_host.onRunaway = [this, reported = false]() mutable {
        if (!reported)
            ADD_FAILURE() << "the sign is still playing after " << m_host.pumpLimit << " pumps";
        reported = true;
        m_sign.Stop();
    };
}

std::string PlayFixture::Frame() const
{
    const CellLayout& grid = m_sign.Display().Geometry();
    std::string frame;
    for (int row = 0; row < grid.rows; ++row) {
        if (row > 0)
            frame += ' ';
        for (int column = 0; column < grid.columns; ++column) {
            // Inside the cell whatever its shape, clear of an LED's glint.
            const int inset = (grid.cellSize - 1) / 2;
            const uint32_t pixel = m_sign.Display().Offscreen().GetPixel(grid.CellX(column) + inset,
                                                               grid.CellY(row) + inset);
            char cell = '?';
            for (int index = 0; index < ColorTable::kCount; ++index) {
                if (Surface::PixelFromColor(m_sign.Display().Colors().At(index)) == pixel)
                    cell = index == 0 ? '.' : char('0' + index);
            }
            frame += cell;
        }
    }
    return frame;
}

void PlayFixture::PaintOldPicture()
{
    SignDisplay& display = m_sign.Display();
    // Cell (0, 0) gets colour 4 and cell (4, 2) gets 4 + 6 % 5 = 5; the range is 4 to 8, so no
    // cell is left unlit.
    for (int column = 0; column < display.Geometry().columns; ++column)
        for (int row = 0; row < display.Geometry().rows; ++row)
            display.PaintCell(display.Offscreen(), column, row, 4 + (column + row) % 5);
}

void PlayFixture::SetThreeColourText()
{
    m_sign.SetDisplayText("[Green]a[Red]b[Blue]c");
    // Three glyphs of one column, each with a blank after it, make 6. A failure here ends only
    // this helper, not the test that called it.
    ASSERT_EQ(m_sign.Display().Text().Width(), 6);
}
