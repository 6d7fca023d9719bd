// The sign object: its block in the project file, its catalogue, its fonts as resources and the
// Fonts parameter, its answers to host events and what the wizard appends.

#include "sign/support/FakeSignHost.h"
#include "sign/support/SignTestSupport.h"

#include "platform/Archive.h"
#include "platform/ArchiveBridge.h"
#include "sign/plugin/Sign.h"
#include "sign/display/SignFont.h"

#include <gtest/gtest.h>

#include <ostream>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Members are built in declaration order, so the host has to stand before the sign, whose
// initialiser takes the host's context and table. The fake dialogs are not attached here. A test
// that wants them calls SetDialogs itself, and that leaves the sign without dialogs in the others.
class SignTest : public testing::Test {
protected:
    FakeSignHost m_host;
    FakeSignDialogs m_dialogs;
    Sign m_sign{m_host.Context(), m_host.Table()};
};

// Serialises through the bridge's ABI into an empty archive, the same route Load takes for
// reading. A failure is recorded without ending the test, so the caller still gets bytes to
// compare.
Bytes Store(Sign& sign)
{
    Archive archive;
    ArchiveBridge bridge(archive);
    sign.Serialize(*bridge.Abi());
    EXPECT_FALSE(bridge.Failed());
    return archive.TakeBytes();
}

// Loads `bytes` into `sign`; true when the archive reported no failure and nothing was left.
bool Load(Sign& sign, const Bytes& bytes)
{
    Archive archive(bytes);
    ArchiveBridge bridge(archive);
    sign.Serialize(*bridge.Abi());
    // Both halves are needed: a block that is too short shows as a failure, while a reader that
    // takes fewer bytes than were written shows only as bytes left over.
    return !bridge.Failed() && archive.Remaining() == 0;
}

void Put(Bytes& bytes, std::initializer_list<uint8_t> values)
{
    bytes.insert(bytes.end(), values);
}

// Texts are written as one length byte followed by the characters, without a terminator. The cast
// keeps only the low eight bits of the length, so this helper suits texts of up to 255 characters.
// Both default texts have 15 characters and so start with 0x0F.
void PutText(Bytes& bytes, const std::string& text)
{
    bytes.push_back(static_cast<uint8_t>(text.size()));
    bytes.insert(bytes.end(), text.begin(), text.end());
}

// ---- The block in the project file ----

TEST_F(SignTest, NewSignWritesTheDefaultWizardSettings)
{
    Bytes expected;
    // Numbers take four bytes, lowest byte first: border style 2, border width 5, then the colour
    // 0x969696.
    Put(expected, {0x02, 0, 0, 0, 0x05, 0, 0, 0, 0x96, 0x96, 0x96, 0});
    PutText(expected, "Fonts\\font1.vlf");
    // waitForResources is 1 and the off colour 0x5A5A5A. The last eight bytes are two more
    // four-byte numbers, both zero by default.
    Put(expected, {0x01, 0, 0, 0, 0x5A, 0x5A, 0x5A, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    PutText(expected, "Text to display");
    EXPECT_EQ(Store(m_sign), expected);
}

// Each value set here differs from the default of a new sign, so a field that the block or a load
// left out would show up in a comparison.
WizardSettings Changed()
{
    WizardSettings settings;
    settings.borderStyle = 3;
    settings.borderWidth = 8;
    settings.borderColor = 0x00FF8040;
    settings.fontFile = "/fonts/big.vlf";
    settings.waitForResources = 0;
    settings.offColor = 0x00282828;
    settings.background = 0x00800000;
    settings.ledStyle = 1;
    settings.script = "Hello[ScrollLeft,50]";
    return settings;
}

TEST_F(SignTest, LoadingReplacesOnlyTheWizardSettings)
{
    m_sign.SetWizardSettings(Changed());
    const Bytes block = Store(m_sign);

    Sign loaded(m_host.Context(), m_host.Table());
    // Style 1 and width 9 occur neither in the defaults nor in Changed(), so a load that also
    // touched the live display could not go unnoticed below.
    loaded.Display().SetBorder(1, 5, 0x123456, 9);
    ASSERT_TRUE(Load(loaded, block));
    EXPECT_EQ(loaded.GetWizardSettings(), Changed());
    EXPECT_EQ(Store(loaded), block);
    // The live display is not part of the block.
    EXPECT_EQ(loaded.Display().BorderStyle(), 1);
    EXPECT_EQ(loaded.Display().BorderWidth(), 9);
}

TEST_F(SignTest, BlockThatEndsEarlyFailsAndChangesNothing)
{
    const Bytes block = Store(m_sign);
    Sign other(m_host.Context(), m_host.Table());
    other.SetWizardSettings(Changed());
    // Tries each proper prefix of the block, from no bytes at all to one byte short. Cut after
    // four bytes, for example, the border style has arrived whole and still must not be taken
    // over, so the settings may change only once the complete block has been read. The same sign
    // serves all rounds, and its settings differ from those in the block, so even one stray field
    // would be seen.
    for (size_t size = 0; size < block.size(); ++size) {
        EXPECT_FALSE(Load(other, Bytes(block.begin(), block.begin() + long(size)))) << size;
        EXPECT_EQ(other.GetWizardSettings(), Changed()) << "after " << size << " bytes";
    }
}

// ---- Catalogue ----

struct CatalogueCase {
    int32_t id;
    const char* name;
    const char* description;
    bool exported;
};

// Font is the only one of the five whose export answer is false. Ids outside this table answer
// true, as LeavesOtherIdsToTheBase checks.
constexpr CatalogueCase kActions[] = {
    {20, "Effect", "Display text with various effects", true},
    {21, "Border", "Change the border displayed", true},
    {22, "LED", "Change the appearance of the LEDs", true},
    {23, "Background", "Modify the background color", true},
    {24, "Font", "Change to a new font", false},
};

constexpr CatalogueCase kEvents[] = {
    {13, "Effect", "An effect has been completed", true},
    {14, "Group", "One iteration of a group of effects has been completed", true},
    {15, "Sequence", "A complete sequence of effects has been completed", true},
};

// The picture's pixels, so that pictures can be told apart; the bitmap is freed.
std::vector<uint32_t> PixelsOf(QelBitmap* bitmap)
{
    // A missing picture becomes an empty vector, which no real picture can equal.
    // OffersFiveActionsAndThreeEvents looks for that value at its end.
    if (!bitmap)
        return {};
    EXPECT_EQ(bitmap->width, 16);
    EXPECT_EQ(bitmap->height, 16);
    std::vector<uint32_t> pixels(bitmap->pixels, bitmap->pixels + 16 * 16);
    // The caller owns the bitmap, and it is released with std::free, so it has to come from the
    // malloc family. The pixels are copied out before this point.
    std::free(bitmap);
    return pixels;
}

TEST_F(SignTest, OffersFiveActionsAndThreeEvents)
{
    // The totals are one past the highest id, not the number of entries: the last action is 24 and
    // the last event 15.
    EXPECT_EQ(m_sign.ActionTotal(), 25);
    EXPECT_EQ(m_sign.EventTotal(), 16);
    // The set starts with the object's own picture. Each later insert must report a new element,
    // so two ids that share a picture, or an id that reuses the object's, fail the test.
    std::set<std::vector<uint32_t>> pictures{PixelsOf(m_sign.Image())};
    for (const CatalogueCase& c : kActions) {
        EXPECT_STREQ(m_sign.ActionName(c.id), c.name);
        EXPECT_STREQ(m_sign.ActionDescription(c.id), c.description);
        EXPECT_EQ(m_sign.ActionExport(c.id), c.exported) << c.id;
        EXPECT_TRUE(pictures.insert(PixelsOf(m_sign.ActionImage(c.id))).second) << c.id;
    }
    for (const CatalogueCase& c : kEvents) {
        EXPECT_STREQ(m_sign.EventName(c.id), c.name);
        EXPECT_STREQ(m_sign.EventDescription(c.id), c.description);
        EXPECT_TRUE(pictures.insert(PixelsOf(m_sign.EventImage(c.id))).second) << c.id;
    }
    // The first missing picture would still be inserted as a new element, so the uniqueness checks
    // above cannot be relied on to catch it.
    EXPECT_EQ(pictures.count({}), 0u) << "every id has a picture";
}

TEST_F(SignTest, LeavesOtherIdsToTheBase)
{
    // 19 and 25 lie directly outside the action range 20 to 24, and 12 and 16 below directly
    // outside the event range 13 to 15, so an off-by-one in either range check is caught.
    for (int32_t id : {-1, 0, 11, 19, 25}) {
        EXPECT_EQ(m_sign.ActionName(id), nullptr) << id;
        EXPECT_EQ(m_sign.ActionDescription(id), nullptr) << id;
        EXPECT_EQ(m_sign.ActionImage(id), nullptr) << id;
        EXPECT_EQ(m_sign.ActionCreate(id, nullptr), nullptr) << id;
        EXPECT_TRUE(m_sign.ActionExport(id)) << id;
    }
    for (int32_t id : {-1, 0, 12, 16}) {
        EXPECT_EQ(m_sign.EventName(id), nullptr) << id;
        EXPECT_EQ(m_sign.EventDescription(id), nullptr) << id;
        EXPECT_EQ(m_sign.EventImage(id), nullptr) << id;
    }
}

// ---- Host events ----

TEST_F(SignTest, ReportsTheUrlOnMouseEvents)
{
    struct Case {
        const char* url;
        int32_t event;
        std::vector<std::string> console;
        std::vector<std::string> status;
    };
    // An empty list means that nothing was reported, while a list holding one empty string means
    // that the status line was set to an empty text. Event 5 writes to the console and event 6 to
    // the status line, both only when there is a URL. Event 7 clears the status line even without
    // one. Events 3 and 13 report nothing.
    const Case cases[] = {
        {"http://vemra.example/", 5, {"Jump to: http://vemra.example/"}, {}},
        {"http://vemra.example/", 6, {}, {"http://vemra.example/"}},
        {"http://vemra.example/", 7, {}, {""}},
        {"", 5, {}, {}},
        {"", 6, {}, {}},
        {"", 7, {}, {""}},
        {"http://vemra.example/", 3, {}, {}},
        {"http://vemra.example/", 13, {}, {}},
    };
    for (const Case& c : cases) {
        // One sign and one host serve all the cases and the fake keeps adding to its logs, so both
        // are emptied before each event.
        m_host.console.clear();
        m_host.status.clear();
        m_sign.Player().SetUrl(c.url);
        m_sign.EventExecute(c.event);
        EXPECT_EQ(m_host.console, c.console) << c.event << " " << c.url;
        EXPECT_EQ(m_host.status, c.status) << c.event << " " << c.url;
    }
}

// ---- Fonts as resources, and the Fonts parameter ----

constexpr const char* kNoFontsWarning =
    "Warning: You have not specified any fonts. The project may not work as expected.";

// The fonts are added in the order given, and the line is the complete expected output, including
// its closing CR and LF.
struct GenerateCase {
    const char* name;
    std::vector<std::string> fonts;
    bool fullPaths;
    const char* line;
};

// A row prints as its name in test listings and failures.
void PrintTo(const GenerateCase& row, std::ostream* out)
{
    *out << row.name;
}

// Paths are joined with "|" in list order. Without full paths only the part after the last
// separator is kept, and a backslash counts as one too: "Fonts\font1.vlf" becomes "font1.vlf".
// Quotes, ampersands and angle brackets are escaped, because the value stands inside a quoted HTML
// attribute.
const GenerateCase kGenerateCases[] = {
    {"NoFonts", {}, true, "<PARAM NAME=Fonts VALUE=\"\">\r\n"},
    {"FileNames",
     {"/opt/lumbra/Fonts/font1.vlf", "/opt/lumbra/Fonts/font2.vlf"},
     false,
     "<PARAM NAME=Fonts VALUE=\"font1.vlf|font2.vlf\">\r\n"},
    {"FullPaths",
     {"/opt/lumbra/Fonts/font1.vlf", "/opt/lumbra/Fonts/font2.vlf"},
     true,
     "<PARAM NAME=Fonts VALUE=\"/opt/lumbra/Fonts/font1.vlf|/opt/lumbra/Fonts/font2.vlf\">\r\n"},
    {"StoredWithBackslashes", {"Fonts\\font1.vlf"}, false,
     "<PARAM NAME=Fonts VALUE=\"font1.vlf\">\r\n"},
    {"EscapedForHtml", {"/f/\"big\" & <bold>.vlf"}, true,
     "<PARAM NAME=Fonts VALUE=\"/f/&quot;big&quot; &amp; &lt;bold&gt;.vlf\">\r\n"},
};

class GenerateTest : public SignTest, public testing::WithParamInterface<GenerateCase> {};

TEST_P(GenerateTest, WritesOneParamLine)
{
    const GenerateCase& c = GetParam();
    m_sign.SetDialogs(&m_dialogs);
    // Empties the font list, so the numbers handed out by AddFont start at 0.
    m_sign.ResourcePrepare();
    for (const std::string& font : c.fonts)
        EXPECT_GE(m_sign.AddFont(font), 0);
    // The expected text is wrapped in a std::string so that the characters are compared and not
    // two pointers.
    EXPECT_EQ(m_sign.ResourceGenerate(c.fullPaths), std::string(c.line));
    // Only an empty list warns, and with dialogs attached the warning goes to them and leaves the
    // console empty.
    const std::vector<std::string> warned =
        c.fonts.empty() ? std::vector<std::string>{kNoFontsWarning} : std::vector<std::string>{};
    EXPECT_EQ(m_dialogs.information, warned);
    EXPECT_TRUE(m_host.console.empty());
}

INSTANTIATE_TEST_SUITE_P(Fonts, GenerateTest, testing::ValuesIn(kGenerateCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SignTest, WithoutDialogsTheWarningGoesToTheConsole)
{
    // The warning does not stop the output: the parameter is still written, with an empty value.
    EXPECT_STREQ(m_sign.ResourceGenerate(false), "<PARAM NAME=Fonts VALUE=\"\">\r\n");
    EXPECT_EQ(m_host.console, (std::vector<std::string>{kNoFontsWarning}));
}

TEST_F(SignTest, FontListKeepsEachPathOnce)
{
    m_sign.SetDialogs(&m_dialogs);
    // AddFont returns the path's position in the list. Adding a known path again gives back its
    // old position, here 0, without a message and without a second entry.
    EXPECT_EQ(m_sign.AddFont("/a/font1.vlf"), 0);
    EXPECT_EQ(m_sign.AddFont("/a/font2.vlf"), 1);
    EXPECT_EQ(m_sign.AddFont("/a/font1.vlf"), 0);
    EXPECT_EQ(m_sign.AddFont("/a/FONT1.vlf"), 2) << "letter case counts";
    EXPECT_EQ(m_sign.ResourceTotal(), 3);
    EXPECT_STREQ(m_sign.ResourceGet(1), "/a/font2.vlf");
    // 3 is one past the last entry, so this and -1 are the nearest positions outside the list on
    // either side.
    EXPECT_EQ(m_sign.ResourceGet(3), nullptr);
    EXPECT_EQ(m_sign.ResourceGet(-1), nullptr);
    EXPECT_TRUE(m_dialogs.information.empty());
    m_sign.ResourcePrepare();
    EXPECT_EQ(m_sign.ResourceTotal(), 0);
}

// A "|" would split the Fonts parameter and shift every later font's number.
TEST_F(SignTest, RefusesAFontPathThatWouldSplitTheList)
{
    m_sign.SetDialogs(&m_dialogs);
    EXPECT_EQ(m_sign.AddFont("/a/one.vlf"), 0);
    EXPECT_EQ(m_sign.AddFont("/a/left|right.vlf"), -1);
    // The refused path uses up no number: the next font gets 1, and the generated parameter holds
    // just the two accepted names.
    EXPECT_EQ(m_sign.AddFont("/a/two.vlf"), 1);
    EXPECT_EQ(m_sign.ResourceTotal(), 2);
    // This has to be an ASSERT, since the next line reads the first message.
    ASSERT_EQ(m_dialogs.information.size(), 1u);
    EXPECT_NE(m_dialogs.information[0].find("/a/left|right.vlf"), std::string::npos);
    EXPECT_STREQ(m_sign.ResourceGenerate(false),
                 "<PARAM NAME=Fonts VALUE=\"one.vlf|two.vlf\">\r\n");
}

class SignFontsTest : public SignTest {
protected:
    void SetUp() override
    {
        // Writes a complete font with one glyph first and then cuts the file to 8 bytes, so that
        // it ends inside that glyph. The asserts matter: a fatal failure in SetUp keeps the test
        // body from running on files that were not written.
        ASSERT_TRUE(WriteFont(m_truncated, 7, 3, {{'A', {"#", "#", "#", "#", "#", "#", "#"}}}));
        std::filesystem::resize_file(m_truncated, 8);
        ASSERT_TRUE(WriteBytes(m_flat, {0, 3, 0, 0, 0, 0}));
    }

    // Has to be declared before the three paths below, whose initialisers call it. The path of the
    // missing font is only named, and no file is written there.
    TempFolder m_folder;
    std::string m_truncated = m_folder.File("truncated.vlf");
    std::string m_flat = m_folder.File("flat.vlf");
    std::string m_missing = m_folder.File("missing.vlf");
    const std::string m_font1 = DefaultFont("font1.vlf");
    const std::string m_font2 = DefaultFont("font2.vlf");
};

TEST_F(SignFontsTest, LoadsEveryListedFontAndSelectsTheChosenOne)
{
    LoadFonts(m_sign, {m_font1, m_font2}, 1);
    const std::vector<std::string> messages{"Loading font " + m_font1 + "...",
                                            "Loading font " + m_font2 + "..."};
    // Each load is announced in the console and in the status line with the same text, in list
    // order.
    EXPECT_EQ(m_host.console, messages);
    EXPECT_EQ(m_host.status, messages);
    ASSERT_EQ(m_sign.LoadedFonts().size(), 2u);
    EXPECT_EQ(m_sign.CurrentFont(), m_sign.LoadedFonts()[1].get());
    EXPECT_EQ(m_sign.FontHeight(), 10);
    EXPECT_EQ(m_sign.Display().Geometry().rows, 10) << "selecting a font lays the cells out";

    // Unloading drops the font objects and the selection, but the list of paths and the chosen
    // index survive it.
    m_sign.ResourceUnload();
    EXPECT_TRUE(m_sign.LoadedFonts().empty());
    EXPECT_EQ(m_sign.CurrentFont(), nullptr);
    EXPECT_EQ(m_sign.FontHeight(), 0);
    EXPECT_EQ(m_sign.ResourceTotal(), 2) << "the list stays";
    EXPECT_EQ(m_sign.CurrentFontIndex(), 1);
}

// A refused font keeps its place, so that a Font action's number still names its own file.
TEST_F(SignFontsTest, RefusedFontKeepsItsPlace)
{
    struct Case {
        std::string bad;
        const char* message;
    };
    const Case cases[] = {
        {m_truncated, "ends inside glyph 1 of 1"},
        {m_flat, "height of 0 rows"},
        {m_missing, "Unable to open the font file"},
    };
    for (const Case& c : cases) {
        // A new sign for each case keeps the font list and selection of one case out of the next.
        Sign sign(m_host.Context(), m_host.Table());
        m_host.console.clear();
        m_host.status.clear();
        LoadFonts(sign, {c.bad, m_font2}, 1);
        ASSERT_EQ(sign.LoadedFonts().size(), 2u) << c.bad;
        EXPECT_EQ(sign.LoadedFonts()[0], nullptr);
        EXPECT_EQ(sign.CurrentFont(), sign.LoadedFonts()[1].get()) << c.bad;
        // Three messages are expected: the bad font is announced, then refused, and then the good
        // one is announced. The refusal is therefore at position 1, and it names both the reason
        // and the file.
        ASSERT_EQ(m_host.console.size(), 3u);
        EXPECT_NE(m_host.console[1].find(c.message), std::string::npos) << m_host.console[1];
        EXPECT_NE(m_host.console[1].find(c.bad), std::string::npos) << m_host.console[1];
        EXPECT_EQ(m_host.status[1], m_host.console[1]);

        // Position 0 holds a null entry. Selecting it must leave the current font alone, and a
        // layout after that still uses the 10 rows of the good font.
        sign.SelectFont(0);
        EXPECT_EQ(sign.CurrentFont(), sign.LoadedFonts()[1].get()) << "stays as it was";
        sign.Layout();
        EXPECT_EQ(sign.Display().Geometry().rows, 10);
    }
    // When the only font is refused there is nothing to fall back on: no font is current, and
    // Layout has to cope with that and leave no columns.
    Sign alone(m_host.Context(), m_host.Table());
    LoadFonts(alone, {m_flat}, 0);
    EXPECT_EQ(alone.CurrentFont(), nullptr);
    alone.Layout();
    EXPECT_EQ(alone.Display().Geometry().columns, 0);
}

TEST_F(SignFontsTest, EmptyFontListWarnsAndLoadsNothing)
{
    m_sign.SetDialogs(&m_dialogs);
    LoadFonts(m_sign, {}, 0);
    EXPECT_EQ(m_dialogs.information, (std::vector<std::string>{kNoFontsWarning}));
    EXPECT_EQ(m_sign.CurrentFont(), nullptr);
}

// A Font action in the PageEnter chart runs before the fonts are loaded.
TEST_F(SignFontsTest, SelectionBeforeLoadingOnlyClearsTheText)
{
    m_sign.ResourcePrepare();
    ASSERT_EQ(m_sign.AddFont(m_font1), 0);
    // The index is stored while nothing is loaded yet. ResourceLoad further down uses it to select
    // the font, which is how the height of 7 comes about without another SelectFont.
    m_sign.SetCurrentFontIndex(0);
    m_sign.SelectFont(0);
    EXPECT_EQ(m_sign.CurrentFont(), nullptr);
    EXPECT_EQ(m_sign.Display().Geometry().columns, 0);
    m_sign.ResourceLoad();
    EXPECT_EQ(m_sign.FontHeight(), 7);
    EXPECT_EQ(m_sign.Display().Geometry().columns, 98);

    // With one font loaded only index 0 exists. Indices below and above it are ignored, and the
    // current font stays.
    for (int32_t index : {-1, 1, 9}) {
        m_sign.SelectFont(index);
        EXPECT_EQ(m_sign.FontHeight(), 7) << index;
    }
}

// ---- Size, initialisation ----

TEST_F(SignFontsTest, SizeSetDropsTheCellsAndKeepsTheSizeBounded)
{
    LoadFonts(m_sign, {m_font1}, 0);
    // Without cells at the start, the zero columns expected in the first round below would prove
    // nothing.
    ASSERT_GT(m_sign.Display().Geometry().columns, 0);
    struct Case {
        int32_t width, height, storedWidth, storedHeight;
    };
    // Sizes are held within 0 and 5000: -5 is stored as 0 and 6000 as 5000. With a height of 0 the
    // offscreen picture is expected to have no width either.
    for (const Case& c : {Case{320, 40, 320, 40}, Case{-5, 8, 0, 8}, Case{6000, 3, 5000, 3},
                          Case{0, 0, 0, 0}}) {
        m_host.redraws = 0;
        EXPECT_TRUE(m_sign.SizeSet(c.width, c.height));
        EXPECT_EQ(m_sign.SizeGet().cx, c.storedWidth);
        EXPECT_EQ(m_sign.SizeGet().cy, c.storedHeight);
        EXPECT_EQ(m_sign.Display().Offscreen().Width(), c.storedHeight ? c.storedWidth : 0);
        EXPECT_EQ(m_sign.Display().Geometry().columns, 0);
        EXPECT_EQ(m_sign.Display().Geometry().rows, 0);
        // The counter is reset in each round, so this is the cost of a single SizeSet, even for an
        // empty size.
        EXPECT_EQ(m_host.redraws, 2);
    }
}

TEST_F(SignFontsTest, InitialiseRestoresTheDefaultLook)
{
    LoadFonts(m_sign, {m_font1}, 0);
    // The border, LED and background values differ from the defaults checked below, so a value
    // that Initialise failed to reset would remain visible.
    m_sign.Display().SetBorder(0, 5, 0x0000FF, 9);
    m_sign.Display().SetLed(2, 0x101010);
    m_sign.Display().SetBackground(0x00FF00);
    m_sign.SetDisplayText("Text");
    // Kept as a copy, since Initialise runs before the comparison with the layout.
    const CellLayout before = m_sign.Display().Geometry();
    m_host.redraws = 0;

    m_sign.Initialise();
    EXPECT_EQ(m_sign.Display().BorderStyle(), 2);
    EXPECT_EQ(m_sign.Display().BorderEdges(), 15);
    EXPECT_EQ(m_sign.Display().BorderColor(), 0x969696u);
    EXPECT_EQ(m_sign.Display().BorderWidth(), 5);
    EXPECT_EQ(m_sign.Display().LedStyle(), 0);
    EXPECT_EQ(m_sign.Display().Colors().At(0), 0x5A5A5Au);
    EXPECT_EQ(m_sign.Display().Background(), 0u);
    // The index goes back to -1 although the loaded font stays current, as the check on
    // CurrentFont below shows. The two are separate pieces of state.
    EXPECT_EQ(m_sign.CurrentFontIndex(), -1);
    EXPECT_EQ(m_sign.Display().Text().Width(), before.columns) << "an empty text";
    EXPECT_EQ(m_sign.Display().Geometry().pitch, before.pitch) << "the last layout stays";
    EXPECT_EQ(m_sign.CurrentFont(), m_sign.LoadedFonts()[0].get());
    EXPECT_EQ(m_host.redraws, 1);
}

// ---- The wizard ----

struct WizardCase {
    // The settings in `finish` are what the fake wizard hands back. `appended` lists the entries
    // the host must then have received, in that order.
    const char* name;
    WizardSettings finish;
    std::vector<FakeSignHost::Appended> appended;
};

// A row prints as its name in test listings and failures.
void PrintTo(const WizardCase& row, std::ostream* out)
{
    *out << row.name;
}

// Starts from the default settings, so a row names only what it changes. The lambdas capture
// nothing and therefore convert to the plain function pointer.
WizardSettings With(void (*change)(WizardSettings&))
{
    WizardSettings settings;
    change(settings);
    return settings;
}

// The second number is the action id from the catalogue. Font, Effect and the closing entry appear
// in each row, while Border, LED and Background are added only when one of their values differs
// from the default: 0x969697 instead of 0x969696 is enough for a Border entry. An added entry
// carries its unchanged values too, so a new off colour alone gives "0,282828". The leading number
// of the first entries is 1 or 0 as waitForResources is, and colours are written as six hex
// digits.
const WizardCase kWizardCases[] = {
    {"Defaults",
     WizardSettings{},
     {{1, 24, "Fonts\\font1.vlf", true},
      {1, 20, "Text to display,0", false},
      {2, 11, "Text to display,0", true}}},
    {"OffColourChanged",
     With([](WizardSettings& s) {
         s.waitForResources = 0;
         s.offColor = 0x282828;
     }),
     {{0, 24, "Fonts\\font1.vlf", true},
      {0, 22, "0,282828", false},
      {0, 20, "Text to display,0", false},
      {2, 11, "Text to display,0", true}}},
    {"EverythingChanged",
     With([](WizardSettings& s) {
         s.borderWidth = 8;
         s.borderStyle = 3;
         s.borderColor = 0x0000FF;
         s.ledStyle = 1;
         s.background = 0x804000;
         s.fontFile = "/f/2.vlf";
         s.script = "Hi[Blink]";
     }),
     {{1, 24, "/f/2.vlf", true},
      {1, 21, "3,15,0000FF,8", false},
      {1, 22, "1,5A5A5A", false},
      {1, 23, "804000", false},
      {1, 20, "Hi[Blink],0", false},
      {2, 11, "Hi[Blink],0", true}}},
    {"OnlyTheBorderColour",
     With([](WizardSettings& s) { s.borderColor = 0x969697; }),
     {{1, 24, "Fonts\\font1.vlf", true},
      {1, 21, "2,15,969697,5", false},
      {1, 20, "Text to display,0", false},
      {2, 11, "Text to display,0", true}}},
};

class WizardTest : public SignTest, public testing::WithParamInterface<WizardCase> {};

TEST_P(WizardTest, FinishedWizardAppendsWhatItsSettingsNeed)
{
    const WizardCase& c = GetParam();
    m_sign.SetDialogs(&m_dialogs);
    m_dialogs.finish = c.finish;
    EXPECT_TRUE(m_sign.Wizard());
    // The wizard opens with the sign's present settings, which are the defaults here, and only its
    // result replaces them.
    EXPECT_EQ(m_dialogs.wizardShown, WizardSettings{});
    EXPECT_EQ(m_dialogs.wizardSign, &m_sign);
    EXPECT_EQ(m_sign.GetWizardSettings(), c.finish);
    EXPECT_EQ(m_host.appended, c.appended);
}

INSTANTIATE_TEST_SUITE_P(Settings, WizardTest, testing::ValuesIn(kWizardCases),
                         [](const auto& info) { return std::string(info.param.name); });

// No finish settings are given to the fake dialogs, so the wizard counts as cancelled. It was
// still shown the sign's own settings, and afterwards neither the settings nor the host's project
// have changed.
TEST_F(SignTest, CancelledWizardChangesNothing)
{
    m_sign.SetWizardSettings(Changed());
    m_sign.SetDialogs(&m_dialogs);
    EXPECT_FALSE(m_sign.Wizard());
    EXPECT_EQ(m_dialogs.wizardShown, Changed());
    EXPECT_EQ(m_sign.GetWizardSettings(), Changed());
    m_sign.SetDialogs(nullptr);
    EXPECT_FALSE(m_sign.Wizard()) << "no window system: nothing to run";
    EXPECT_TRUE(m_host.appended.empty());
}

} // namespace
