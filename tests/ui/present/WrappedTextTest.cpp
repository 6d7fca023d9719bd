/*
 * Checks how WrappedText breaks text into lines and when it reuses the last result. The suite
 * starts the toolkit once, since measuring text needs fonts and a device context; a small bitmap
 * serves for that, so no window opens. GetWrapCount tells a reused result from a new break.
 */
#include "ui/present/WrappedText.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/font.h>
#include <wx/init.h>

#include <string>
#include <vector>

namespace {

class WrappedTextTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "ui_present_tests";
        static char* argv[] = {name, nullptr};
        // Set before wxEntryStart, which then uses this application instead of creating one.
        wxApp::SetInstance(new wxApp);
        ASSERT_TRUE(wxEntryStart(argc, argv)) << "no display: run under xvfb-run";
    }
    static void TearDownTestSuite() { wxEntryCleanup(); }

    std::vector<std::string> Lines(const std::string& text, int width)
    {
        std::vector<std::string> lines;
        for (const wxString& line : wrapped.Lines(dc, text, width)) {
            lines.push_back(line.ToStdString());
        }
        return lines;
    }

    wxBitmap bitmap{10, 10};
    // Selects bitmap, so bitmap must be declared first.
    wxMemoryDC dc{bitmap};
    WrappedText wrapped;
};

TEST_F(WrappedTextTest, BreaksBetweenWordsAndOnlyAgainWhenTextWidthOrFontChange)
{
    dc.SetFont(wxFont(wxFontInfo(11).FaceName("Liberation Mono")));
    // Widths are measured, not written as numbers, so the expected breaks hold for whatever size
    // the font has.
    const int word = dc.GetTextExtent("abcd").GetWidth();
    const std::string text = "abcd efgh ijkl\r\nmn";
    const std::vector<std::string> narrow = {"abcd", "efgh", "ijkl", "mn"};
    EXPECT_EQ(Lines(text, word), narrow);
    EXPECT_EQ(Lines(text, word), narrow);
    EXPECT_EQ(wrapped.GetWrapCount(), 1) << "the same text, width and font: no new break";

    const std::vector<std::string> wide = {"abcd efgh", "ijkl", "mn"};
    EXPECT_EQ(Lines(text, dc.GetTextExtent("abcd efgh").GetWidth()), wide);
    EXPECT_EQ(wrapped.GetWrapCount(), 2);
    dc.SetFont(wxFont(wxFontInfo(22).FaceName("Liberation Mono")));
    static_cast<void>(Lines(text, dc.GetTextExtent("abcd efgh").GetWidth()));
    EXPECT_EQ(wrapped.GetWrapCount(), 3);
    // No word fits into 1 pixel; each gets its own line and is not cut.
    EXPECT_EQ(Lines("a much longer word", 1).size(), 4u);
    EXPECT_EQ(wrapped.GetWrapCount(), 4);
    // The tab fills up to column 8: two letters, then six spaces.
    EXPECT_EQ(Lines("ab\tc", 1000), std::vector<std::string>{"ab      c"});
}

} // namespace
