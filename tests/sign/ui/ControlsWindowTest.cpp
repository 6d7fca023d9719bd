// The sign's small controls on a display of their own: the colour button's picture pixel by
// pixel, and the row list driven with the simulated mouse.

#include "ui/dialogs/DialogControls.h"

#include "sign/ui/Bevel.h"
#include "sign/ui/ColorButton.h"
#include "sign/ui/RowListCtrl.h"
#include "ui/support/GuiHarness.h"

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/settings.h>
#include <wx/uiaction.h>

#include <string>
#include <vector>

namespace {

// The low byte is red: 0x00, then 0x82 = 130 for green and 0xFF = 255 for blue.
constexpr uint32_t kBlue = 0xFF8200; // (0, 130, 255) as the sign keeps colours

// What `draw` paints on a `width` x `height` picture that starts in `ground` (white).
template <typename Draw>
wxImage Picture(int width, int height, const Draw& draw, const wxColour& ground = *wxWHITE)
{
    wxBitmap bitmap(width, height, 24);
    {
        // The inner scope destroys the DC, which releases the bitmap before it is converted.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(ground));
        dc.Clear();
        draw(dc);
    }
    return bitmap.ConvertToImage();
}

wxColour At(const wxImage& image, int x, int y)
{
    return {image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)};
}

// The picture as letters: S the sunken edge's top-left colour, H its bottom-right colour, C the
// button's colour, F a focus dot, ? anything else.
std::vector<std::string> Letters(const wxImage& image)
{
    // Built only to ask for its two edge colours, which come from the same class the expected
    // picture relies on.
    const Bevel bevel(2, BevelStyle::Sunken, BevelFrame::None, BevelShade::Dark);
    const wxColour colour = ToColour(kBlue);
    // A focus dot is the button's colour inverted: (0, 130, 255) gives (255, 125, 0).
    const wxColour dot(255 - colour.Red(), 255 - colour.Green(), 255 - colour.Blue());
    std::vector<std::string> rows;
    for (int y = 0; y < image.GetHeight(); ++y) {
        std::string row;
        for (int x = 0; x < image.GetWidth(); ++x) {
            const wxColour pixel = At(image, x, y);
            // The first match wins, so the order matters if two of these colours are equal.
            row += pixel == bevel.TopLeft()       ? 'S'
                   : pixel == bevel.BottomRight() ? 'H'
                   : pixel == colour              ? 'C'
                   : pixel == dot                 ? 'F'
                                                  : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

class ControlsWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "controls", wxPoint(0, 0), wxSize(400, 300));
        frame->Show();
        // Windows appear asynchronously; without the wait a test could click or read sizes before
        // the frame is on screen. A failure here keeps the test body from running.
        ASSERT_TRUE(gui::PumpUntil([this] { return frame->IsShownOnScreen(); }));
    }
    void TearDown() override
    {
        // A top-level window is deleted later, not inside Destroy, so the event loop gets a turn
        // before the next test. The controls go with the frame, their parent.
        frame->Destroy();
        gui::PumpOnce();
    }

    wxFrame* frame = nullptr;
};

TEST_F(ControlsWindowTest, ColorButtonIsItsColourInsideTwoSunkenLinesWithTheFocusInside)
{
    // The frame owns the button. The test calls DrawItem on a DC of its own, so neither the screen
    // nor the real focus affects the picture.
    auto* button = new ColorButton(frame, "1401", wxSize(12, 10));
    button->SetColor(kBlue);
    const wxImage focused = Picture(12, 10, [&](wxDC& dc) {
        button->DrawItem(dc, wxRect(0, 0, 12, 10), ItemFocus::Focused);
    });
    // The focus rectangle starts 4 pixels in and ends, exclusively, 5 before the far edges: x from
    // 4 to 6 and y 4 alone for 12 x 10. Every other pixel is a dot, hence F at 4 and 6. At the
    // corners each edge line steps in by one, so row 1 ends in H and row 8 starts with S.
    EXPECT_EQ(Letters(focused), (std::vector<std::string>{
                                    "SSSSSSSSSSSS",
                                    "SSSSSSSSSSSH",
                                    "SSCCCCCCCCHH",
                                    "SSCCCCCCCCHH",
                                    "SSCCFCFCCCHH",
                                    "SSCCCCCCCCHH",
                                    "SSCCCCCCCCHH",
                                    "SSCCCCCCCCHH",
                                    "SHHHHHHHHHHH",
                                    "HHHHHHHHHHHH",
                                }));
    const wxImage plain = Picture(12, 10, [&](wxDC& dc) {
        button->DrawItem(dc, wxRect(0, 0, 12, 10), ItemFocus::None);
    });
    // Row 4 is the one that carried the dots; without focus it is plain colour.
    EXPECT_EQ(Letters(plain)[4], "SSCCCCCCCCHH");
}

TEST_F(ControlsWindowTest, ColorButtonFocusRectangleOfA50By38Button)
{
    auto* button = new ColorButton(frame, "1401", wxSize(50, 38));
    button->SetColor(kBlue);
    const std::vector<std::string> letters = Letters(Picture(50, 38, [&](wxDC& dc) {
        button->DrawItem(dc, wxRect(0, 0, 50, 38), ItemFocus::Focused);
    }));
    // Collects the smallest rectangle around all dots. It is compared with one built from two
    // corner points, which wxRect takes as inclusive, so 45 and 33 become 44 and 32.
    wxRect dots;
    for (int y = 0; y < 38; ++y) {
        for (int x = 0; x < 50; ++x) {
            if (letters[static_cast<size_t>(y)][static_cast<size_t>(x)] == 'F') {
                dots = dots.IsEmpty() ? wxRect(x, y, 1, 1) : dots.Union(wxRect(x, y, 1, 1));
            }
        }
    }
    // The rectangle (4, 4, 45, 33), right and bottom exclusive.
    EXPECT_EQ(dots, wxRect(wxPoint(4, 4), wxPoint(44, 32)));
    // Rows 2 and 35 are the first and last inside the two edge lines, and 50 - 2 * 2 = 46 pixels
    // lie between the side edges. Full colour there shows that the focus dots stay off the border.
    EXPECT_EQ(letters[2].substr(2, 46), std::string(46, 'C'));
    EXPECT_EQ(letters[35].substr(2, 46), std::string(46, 'C'));
    EXPECT_EQ(letters[37], std::string(50, 'H'));
}

TEST_F(ControlsWindowTest, RaisedBevelInsideABlackFrameReturnsWhatItEncloses)
{
    const Bevel bevel(1, BevelStyle::Raised, BevelFrame::Black, BevelShade::Dark);
    // Nearly black but not equal to it, so untouched ground can be told from the frame.
    const wxColour ground(1, 2, 3);
    wxRect inside;
    const wxImage image = Picture(6, 5, [&](wxDC& dc) {
        inside = bevel.Draw(dc, wxRect(0, 0, 6, 5), true);
    }, ground);
    std::vector<std::string> rows;
    for (int y = 0; y < 5; ++y) {
        std::string row;
        for (int x = 0; x < 6; ++x) {
            const wxColour pixel = At(image, x, y);
            // The letters swap sides against the sunken button: on a raised edge the top-left is
            // the highlight H and the bottom-right the shadow S.
            row += pixel == *wxBLACK              ? 'K'
                   : pixel == bevel.TopLeft()     ? 'H'
                   : pixel == bevel.BottomRight() ? 'S'
                   : pixel == ground              ? '.'
                                                  : '?';
        }
        rows.push_back(row);
    }
    // The black frame and the bevel take one pixel each per side, leaving (2, 2) with 6 - 4 = 2 by
    // 5 - 4 = 1. The top line owns the top-right corner and the bottom line the bottom-left one.
    EXPECT_EQ(rows, (std::vector<std::string>{"KKKKKK", "KHHHHK", "KH..SK", "KSSSSK", "KKKKKK"}));
    EXPECT_EQ(inside, wxRect(2, 2, 2, 1));
    EXPECT_EQ(bevel.TopLeft(), wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT));
}

class RowListWindowTest : public ControlsWindowTest {
protected:
    void SetUp() override
    {
        // Goes first because the list needs the frame as its parent.
        ControlsWindowTest::SetUp();
        // The columns add up to 110 + 90 + 80 = 280 of 320 pixels, which leaves a strip to the
        // right of the last one for the tests to click and inspect.
        list = new RowListCtrl(frame, "1008", wxPoint(0, 0), wxSize(320, 150));
        list->AppendColumn("Text", 110);
        list->AppendColumn("Effect", 90);
        list->AppendColumn("Alignment", 80);
        const char* rows[][3] = {{"Hello", "Scroll Left, 20", "Left"},
                                 {"World", "Reveal Center Out, 20", "Center"},
                                 {"Again", "Show", "Right"}};
        for (const auto& row : rows) {
            // Inserting at the current count appends; the returned index is the row whose other
            // columns are then filled.
            const long at = list->InsertItem(list->GetItemCount(), row[0]);
            list->SetItemText(at, 1, row[1]);
            list->SetItemText(at, 2, row[2]);
        }
        // Bound after the rows are in, so `selections` holds only what the test itself causes.
        list->Bind(wxEVT_LIST_ITEM_SELECTED,
                   [this](wxListEvent& event) { selections.push_back(event.GetIndex()); });
        frame->Layout();
        gui::PumpOnce();
    }

    // Takes a point in the list's client coordinates and clicks there with the real pointer, so
    // the list must be visible on screen.
    void ClickAt(const wxPoint& point)
    {
        wxUIActionSimulator simulator;
        simulator.MouseMove(list->ClientToScreen(point));
        gui::PumpOnce();
        simulator.MouseClick();
        // The condition is never true, so this keeps handling events for the full 0.2, giving the
        // click time to arrive.
        gui::PumpUntil([] { return false; }, 0.2);
    }

    RowListCtrl* list = nullptr;
    std::vector<long> selections;
};

TEST_F(RowListWindowTest, ClickRightOfTheLastColumnSelectsTheRowAndBelowTheRowsDoesNothing)
{
    const wxRect second = list->GetRowRect(1);
    // The click goes 5 pixels inside the right edge; a width above 290 puts it at 286 or more,
    // clear of the columns ending at 280.
    ASSERT_GT(list->GetClientSize().GetWidth(), 280 + 10);
    ClickAt(wxPoint(list->GetClientSize().GetWidth() - 5, second.GetTop() + second.GetHeight() / 2));
    EXPECT_EQ(list->GetSelection(), 1);
    EXPECT_EQ(selections, std::vector<long>{1});
    EXPECT_TRUE(HasFocus(*list));

    const wxRect last = list->GetRowRect(2);
    // Ten pixels under the last row, at an x where rows do have text, so only the height can make
    // the click miss. It must neither clear the selection nor report it again.
    ClickAt(wxPoint(40, last.GetBottom() + 10));
    EXPECT_EQ(list->GetSelection(), 1) << "below the last row";
    EXPECT_EQ(selections, std::vector<long>{1});
}

TEST_F(RowListWindowTest, ArrowKeysMoveTheSelectionWithinTheRows)
{
    // This click gives the list the keyboard focus and contributes the first reported index, 0.
    ClickAt(wxPoint(40, list->GetRowRect(0).GetTop() + 2));
    ASSERT_TRUE(HasFocus(*list));
    wxUIActionSimulator simulator;
    // From row 0 the keys lead to 1 and 2; the third Down finds no further row and reports
    // nothing, and Up goes back to 1.
    for (int key : {WXK_DOWN, WXK_DOWN, WXK_DOWN, WXK_UP}) {
        simulator.Char(key);
        gui::PumpUntil([] { return false; }, 0.1);
    }
    EXPECT_EQ(selections, (std::vector<long>{0, 1, 2, 1}));
}

TEST_F(RowListWindowTest, ProgramSelectionReportsOnceAndDeletingTheSelectedRowLeavesNone)
{
    // No events are pumped before the check, so the report has to arrive during Select itself.
    // Selecting the same row again is silent.
    list->Select(2);
    list->Select(2);
    EXPECT_EQ(selections, std::vector<long>{2});
    // A row inserted above moves the selected one from 2 to 3. Neither this shift nor the deletion
    // below counts as a selection, so the list of reports stays {2}.
    list->InsertItem(0, "First");
    EXPECT_EQ(list->GetSelection(), 3) << "the selection stays on its row";
    list->DeleteItem(3);
    EXPECT_EQ(list->GetSelection(), -1);
    EXPECT_EQ(selections, std::vector<long>{2});
}

TEST_F(RowListWindowTest, SelectedRowIsHighlightedToTheRightEdgeAndCutLabelsStayInTheirColumn)
{
    list->Select(0);
    const wxSize size = list->GetClientSize();
    const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    // The picture has the client area's size, so rectangles from GetRowRect can be used on it
    // directly. A new memory DC does not carry the list's font, which is therefore set before
    // drawing.
    const wxImage image = Picture(size.GetWidth(), size.GetHeight(), [&](wxDC& dc) {
        dc.SetFont(list->GetFont());
        dc.SetTextForeground(*wxBLACK);
        list->DrawItem(dc, 0);
        list->DrawItem(dc, 1);
    });
    const wxRect first = list->GetRowRect(0);
    const int middle = first.GetTop() + first.GetHeight() / 2;
    EXPECT_EQ(At(image, size.GetWidth() - 3, middle), highlight) << "right of the last column";
    EXPECT_EQ(At(image, 1, first.GetTop() + 1), highlight);

    wxMemoryDC measure;
    measure.SetFont(list->GetFont());
    // The label must be wider than its 90-pixel column, or the check for cut text would pass
    // without any cutting.
    ASSERT_GT(measure.GetTextExtent("Reveal Center Out, 20").GetWidth(), 90);
    // Row 1 is not selected, so its background is white and anything else counts as ink.
    const wxRect second = list->GetRowRect(1);
    bool inked = false;
    for (int y = second.GetTop(); y < second.GetBottom(); ++y) {
        // Columns 110 and 90 meet at x = 200; the strip from 194 to 205 covers both sides of that
        // boundary.
        for (int x = 110 + 90 - 6; x < 110 + 90 + 6; ++x) {
            inked = inked || At(image, x, y) != *wxWHITE;
        }
    }
    EXPECT_FALSE(inked) << "the cut Effect text runs into the Alignment column";
    bool effectInked = false;
    // Guards against an empty column passing the check above. One line is enough: the middle of
    // row 0 plus a row height is the middle of row 1, scanned from x = 116 to 139.
    for (int x = 110 + 6; x < 110 + 30; ++x) {
        effectInked = effectInked || At(image, x, middle + second.GetHeight()) != *wxWHITE;
    }
    EXPECT_TRUE(effectInked) << "the Effect column shows the start of its text";
}

} // namespace
