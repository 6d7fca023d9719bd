// The sign's five actions: their initial values and blocks in the project file, their applet
// texts and one-line descriptions, what they do to the sign, their edit dialogs and the Font
// action's registration of its file.

#include "sign/support/PlayFixture.h"

#include "platform/Archive.h"
#include "platform/ArchiveBridge.h"
#include "sign/actions/ActionBorder.h"
#include "sign/actions/ActionFont.h"
#include "sign/plugin/SignAction.h"
#include "sign/plugin/SignDialogs.h"
#include "util/Utility.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;
using Action = std::unique_ptr<SignAction>;

// Values of every kind that an initial-value array points to.
const char* const kScript = "Hi[Show]";
// The arrays hold pointers, not numbers, so each value needs an object that outlives the call.
const int32_t kZero = 0;
const int32_t kOne = 1;
const int32_t kThree = 3;
const int32_t kFive = 5;
const int32_t kSeven = 7;
const int32_t kEight = 8;
const int32_t kFifteen = 15;
// Colors keep red in the lowest byte and blue in the third, as the two mixed colors below show;
// for a grey the order makes no difference.
const uint32_t kGrey = 0x969696;
const uint32_t kDarkGrey = 0x282828;
const uint32_t kBlueish = 0xFF8000; // R 0, G 128, B 255
const uint32_t kMixed = 0xFF8040;   // R 64, G 128, B 255
const char* const kFontPath = "Fonts\\font1.vlf";
const char* const kLongPath = "/home/user/fonts/big/font1.vlf";

class SignActionTest : public PlayFixture {
protected:
    // An empty list is passed as a null array, which asks for the action's defaults. The test owns
    // the action it gets back. A failed check does not end the test, so the null action is still
    // returned.
    Action Create(int32_t type, std::vector<const void*> values)
    {
        Action action(m_sign.ActionCreate(type, values.empty() ? nullptr : values.data()));
        EXPECT_NE(action, nullptr) << type;
        return action;
    }
};

// An archive made without bytes is in storing mode, so Serialize writes the action's fields into
// it; Load gives it bytes and the same call reads them.
Bytes Store(SignAction& action)
{
    Archive archive;
    ArchiveBridge bridge(archive);
    action.Serialize(*bridge.Abi());
    EXPECT_FALSE(bridge.Failed());
    return archive.TakeBytes();
}

// True when the whole block was read without a failure.
bool Load(SignAction& action, const Bytes& bytes)
{
    Archive archive(bytes);
    ArchiveBridge bridge(archive);
    action.Serialize(*bridge.Abi());
    return !bridge.Failed() && archive.Remaining() == 0;
}

// Joins the parts into one block; each inner list is one field, which keeps the expected bytes
// readable.
Bytes Block(std::initializer_list<std::initializer_list<uint8_t>> parts)
{
    Bytes bytes;
    for (const auto& part : parts)
        bytes.insert(bytes.end(), part);
    return bytes;
}

// A string in a block is one length byte and then its characters: "abc" becomes 3, 'a', 'b', 'c'.
// The length is cut to a byte, so this helper suits texts of up to 255 characters.
Bytes Text(const std::string& text)
{
    Bytes bytes(1 + text.size(), static_cast<uint8_t>(text.size()));
    std::copy(text.begin(), text.end(), bytes.begin() + 1);
    return bytes;
}

// One action type with its initial values and the exact bytes it must store for them.
struct BlockCase {
    int32_t type;
    std::vector<const void*> values; // empty: no array
    Bytes block;
};

// The Border's array starts with the style, its block with the edges.
const BlockCase kBlockCases[] = {
    {20, {}, Block({{0}, {0, 0, 0, 0}})},
    {20, {kScript, &kThree}, Block({{8, 'H', 'i', '[', 'S', 'h', 'o', 'w', ']'}, {3, 0, 0, 0}})},
    {21, {}, Block({{15, 0, 0, 0}, {2, 0, 0, 0}, {0x96, 0x96, 0x96, 0}, {5, 0, 0, 0}})},
    {21, {&kOne, &kFive, &kGrey, &kFive},
     Block({{5, 0, 0, 0}, {1, 0, 0, 0}, {0x96, 0x96, 0x96, 0}, {5, 0, 0, 0}})},
    {22, {}, Block({{0, 0, 0, 0}, {0x5A, 0x5A, 0x5A, 0}})},
    {22, {&kOne, &kDarkGrey}, Block({{1, 0, 0, 0}, {0x28, 0x28, 0x28, 0}})},
    {23, {}, Block({{0, 0, 0, 0}})},
    {23, {&kBlueish}, Block({{0x00, 0x80, 0xFF, 0}})},
    {24, {}, Block({{0}})},
    {24, {kFontPath}, Text(kFontPath)},
};

// Checks both directions: the initial values must give the block, and the block must give itself
// back.
TEST_F(SignActionTest, InitialValuesAndBlocks)
{
    for (const BlockCase& c : kBlockCases) {
        Action action = Create(c.type, c.values);
        EXPECT_EQ(Store(*action), c.block) << c.type;

        // Starts from the defaults, so fields that match afterwards must have come from the block.
        Action loaded = Create(c.type, {});
        ASSERT_TRUE(Load(*loaded, c.block)) << c.type;
        EXPECT_EQ(Store(*loaded), c.block) << c.type;
    }
}

// Cuts every block at each length from 0 to one byte short of complete. Fields read before the cut
// must not be taken over either: a Border block cut after 15 bytes holds three whole fields, yet
// the action keeps its old ones.
TEST_F(SignActionTest, BlockThatEndsEarlyChangesNothing)
{
    for (const BlockCase& c : kBlockCases) {
        Action action = Create(c.type, {});
        const Bytes before = Store(*action);
        for (size_t size = 0; size < c.block.size(); ++size) {
            EXPECT_FALSE(Load(*action, Bytes(c.block.begin(), c.block.begin() + long(size))));
            EXPECT_EQ(Store(*action), before) << c.type << " after " << size << " bytes";
        }
    }
}

// The host's encoders here write a reference as "<type>" and follow each field by "~", the last
// by "|".
TEST_F(SignActionTest, AppletTextsAndDescriptions)
{
    struct Case {
        int32_t type;
        std::vector<const void*> values;
        std::string generated;
        std::string info;
    };
    // The first Border case shows the reordering: the array gives style 3, edges 15, color and
    // width 8, while the text puts the color first as 64, 128, 255 and then 3, 15, 8. A style
    // without a name, such as 7, leaves a blank in the description but is still generated as a
    // number.
    const Case cases[] = {
        {20, {kScript, &kThree}, "<20>Hi[Show]~3|", "Hi[Show]"},
        {20, {}, "<20>~0|", ""},
        {21, {&kThree, &kFifteen, &kMixed, &kEight}, "<21>64~128~255~3~15~8|",
         "Style: Dip Width: 8"},
        {21, {&kZero, &kFive, &kGrey, &kOne}, "<21>150~150~150~0~5~1|", "Style: Up Width: 1"},
        {21, {&kSeven, &kFive, &kGrey, &kOne}, "<21>150~150~150~7~5~1|", "Style:  Width: 1"},
        {22, {&kOne, &kDarkGrey}, "<22>1~40~40~40|", "Style: LED Color: (40,40,40)"},
        {22, {}, "<22>0~90~90~90|", "Style: Fast Color: (90,90,90)"},
        {22, {&kThree, &kDarkGrey}, "<22>3~40~40~40|", "Style:  Color: (40,40,40)"},
        {23, {&kBlueish}, "<23>0~128~255|", "Background: (0,128,255)"},
        // Without resource preparation a Font action has no index and writes nothing.
        {24, {kFontPath}, "", kFontPath},
        {24, {kLongPath}, "", "/.../big/font1.vlf"},
        {24, {}, "", ""},
    };
    // Comparing with a std::string compares the characters, not the pointers.
    for (const Case& c : cases) {
        Action action = Create(c.type, c.values);
        EXPECT_EQ(action->Generate(), c.generated) << c.type;
        EXPECT_EQ(action->Info(), c.info) << c.type;
    }
}

// An encoder may show a message box whose pumping asks the sign for another action's text; the
// text being built must not be the worse for it.
TEST_F(SignActionTest, TextsSurviveANestedRequestDuringEncoding)
{
    Action nested = Create(22, {&kOne, &kDarkGrey});
    Action effect = Create(20, {kScript, &kThree});
    Action border = Create(21, {&kThree, &kFifteen, &kMixed, &kEight});
    // Runs whenever the host encodes something, so the inner description is built while the outer
    // text is only partly done. A buffer shared between actions would be overwritten here.
    m_host.onEncode = [&] { EXPECT_STREQ(nested->Info(), "Style: LED Color: (40,40,40)"); };
    EXPECT_STREQ(effect->Generate(), "<20>Hi[Show]~3|");
    EXPECT_STREQ(border->Generate(), "<21>64~128~255~3~15~8|");
}

// Files are matched by their resolved path, so two spellings of font1.vlf share index 0 and
// font2.vlf gets 1. An empty path adds no entry, keeps index -1 and generates nothing.
TEST_F(SignActionTest, FontActionsShareTheEntryOfTheirFile)
{
    // Relative font paths are resolved against this directory. It is a setting of the whole
    // process, so it is put back once the actions have registered.
    SetProgramDirectoryForTesting("/prog/");
    const char* same = "Fonts/../Fonts/font1.vlf";
    const char* other = "Fonts/font2.vlf";
    const char* empty = "";
    Action first = Create(24, {"Fonts/font1.vlf"});
    Action second = Create(24, {same});
    Action third = Create(24, {other});
    Action none = Create(24, {empty});
    // The sign prepares first, then each action adds its file; the order of the actions decides
    // the indexes.
    m_sign.ResourcePrepare();
    for (SignAction* action : {first.get(), second.get(), third.get(), none.get()})
        action->ResourcePrepare();
    SetProgramDirectoryForTesting("");

    EXPECT_EQ(m_sign.FontList(),
              (std::vector<std::string>{"/prog/Fonts/font1.vlf", "/prog/Fonts/font2.vlf"}));
    // The cast holds because type 24 creates an ActionFont.
    EXPECT_EQ(static_cast<ActionFont&>(*second).Index(), 0);
    EXPECT_STREQ(first->Generate(), "<24>0|");
    EXPECT_STREQ(second->Generate(), "<24>0|");
    EXPECT_STREQ(third->Generate(), "<24>1|");
    EXPECT_EQ(static_cast<ActionFont&>(*none).Index(), -1);
    EXPECT_STREQ(none->Generate(), "");
}

TEST_F(SignActionTest, DisplayActionsChangeTheSignAndRedraw)
{
    // The action is gone at the end of the statement, so the sign must have taken the values over
    // rather than refer to them.
    Create(21, {&kOne, &kFive, &kMixed, &kOne})->Execute();
    EXPECT_EQ(m_sign.Display().BorderStyle(), 1);
    EXPECT_EQ(m_sign.Display().BorderEdges(), 5);
    EXPECT_EQ(m_sign.Display().BorderColor(), kMixed);
    EXPECT_EQ(m_sign.Display().BorderWidth(), 1);
    EXPECT_EQ(m_sign.Display().Geometry().columns, 6) << "laid out inside the new border";
    // The count runs on through the test: 1 after the border, 3 after all three actions.
    EXPECT_EQ(m_host.Count("redraw"), 1);

    Create(22, {&kOne, &kDarkGrey})->Execute();
    EXPECT_EQ(m_sign.Display().LedStyle(), 1);
    EXPECT_EQ(m_sign.Display().Colors().At(0), kDarkGrey);
    EXPECT_EQ(m_sign.Display().Geometry().gap, 0) << "a 3-pixel pitch has no gap for round cells";

    Create(23, {&kBlueish})->Execute();
    EXPECT_EQ(m_sign.Display().Background(), kBlueish);
    // (10, 10) lies below the cells, inside the one-pixel border.
    EXPECT_EQ(m_sign.Display().Offscreen().GetPixel(10, 10), Surface::PixelFromColor(kBlueish))
        << "the picture is made anew on the new background";
    EXPECT_EQ(m_host.Count("redraw"), 3);
}

// A Font action executed before the fonts are loaded (in the PageEnter chart) records its
// font and clears the text; loading the fonts then selects it.
TEST_F(SignActionTest, FontActionSelectsItsFontOnceLoaded)
{
    // Create receives a pointer into this string, so the string needs a name and a life of its
    // own.
    const std::string path = m_folder.File("small.vlf");
    Action font = Create(24, {path.c_str()});
    // Unloading and preparing again brings the sign back to the state before its fonts are loaded.
    // The action then registers its file as the first one, index 0.
    m_sign.ResourceUnload();
    m_sign.ResourcePrepare();
    font->ResourcePrepare();
    m_sign.SetDisplayText("abc");
    font->Execute();
    // The index is recorded although there is no font behind it yet; ResourceLoad below turns it
    // into the current font.
    EXPECT_EQ(m_sign.CurrentFontIndex(), 0);
    EXPECT_EQ(m_sign.CurrentFont(), nullptr);
    EXPECT_EQ(m_sign.Display().Text().Width(), 5) << "the text is cleared";
    m_sign.ResourceLoad();
    ASSERT_NE(m_sign.CurrentFont(), nullptr);
    EXPECT_EQ(m_sign.FontHeight(), 3);

    // Sets the text again so that the second Execute has something to clear, this time with the
    // font loaded. The width of 5 is again that of the cleared text.
    m_sign.SetDisplayText("abc");
    font->Execute();
    EXPECT_EQ(m_sign.Display().Text().Width(), 5);
    // As many redraws as there were Execute calls.
    EXPECT_EQ(m_host.Count("redraw"), 2);
}

// Dialogs that write their own values into what they are given, then accept or cancel.
class EditDialogs : public SignDialogs {
public:
    void Information(const std::string&) override {}
    bool RunWizard(Sign&, WizardSettings&) override { return false; }
    bool EditEffect(Sign& sign, std::string& script, int32_t& loopCount) override
    {
        // Only the effect dialog is given the sign, so only it can record which one.
        shownFor = &sign;
        script = "edited";
        loopCount = 9;
        return accept;
    }
    bool EditBorder(int32_t& edges, int32_t& style, uint32_t& color, int32_t& width) override
    {
        edges = 1;
        style = 3;
        // Stored with the lowest byte first, so the block expected below holds 3, 2, 1, 0.
        color = 0x010203;
        width = 2;
        return accept;
    }
    bool EditLed(int32_t& style, uint32_t& offColor) override
    {
        style = 2;
        offColor = 0x0A0B0C;
        return accept;
    }
    bool EditBackground(uint32_t& color) override
    {
        color = 0x112233;
        return accept;
    }
    bool EditFont(std::string& path) override
    {
        path = "new.vlf";
        return accept;
    }

    // The answer all five edit dialogs give; it has no influence on what they write.
    bool accept = false;
    Sign* shownFor = nullptr;
};

// The dialogs write their values even when they cancel, so an action that let them work directly
// on its fields would fail here. It has to offer copies and take them over only on acceptance.
TEST_F(SignActionTest, EditKeepsTheFieldsUnlessAccepted)
{
    struct Case {
        int32_t type;
        Bytes edited;
    };
    // The blocks that the dialogs' values must give. For the Border the edges (1) come before the
    // style (3).
    const Case cases[] = {
        {20, Block({{6, 'e', 'd', 'i', 't', 'e', 'd'}, {9, 0, 0, 0}})},
        {21, Block({{1, 0, 0, 0}, {3, 0, 0, 0}, {3, 2, 1, 0}, {2, 0, 0, 0}})},
        {22, Block({{2, 0, 0, 0}, {0x0C, 0x0B, 0x0A, 0}})},
        {23, Block({{0x33, 0x22, 0x11, 0}})},
        {24, Text("new.vlf")},
    };
    EditDialogs dialogs;
    for (const Case& c : cases) {
        Action action = Create(c.type, {});
        const Bytes before = Store(*action);
        // Without dialogs Edit must return false instead of calling through a null pointer.
        m_sign.SetDialogs(nullptr);
        EXPECT_FALSE(action->Edit()) << "no dialogs: " << c.type;
        m_sign.SetDialogs(&dialogs);
        dialogs.accept = false;
        EXPECT_FALSE(action->Edit()) << c.type;
        EXPECT_EQ(Store(*action), before) << "cancelled: " << c.type;
        dialogs.accept = true;
        EXPECT_TRUE(action->Edit()) << c.type;
        EXPECT_EQ(Store(*action), c.edited) << c.type;
    }
    // Set by the effect case, the first of the loop; the later dialogs leave it alone.
    EXPECT_EQ(dialogs.shownFor, &m_sign);
    // `dialogs` is a local while the sign belongs to the fixture and lives longer, so the sign
    // must let go of it before the test returns.
    m_sign.SetDialogs(nullptr);
}

} // namespace
