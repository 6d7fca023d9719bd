/*
 * Exercises helpers for text, times, angles, paths and HTML, mostly through local tables that one
 * loop runs, naming the failing input. The tests built on the ProgramFolder fixture share
 * process-wide state, the program folder override and the LUMBRA_PROGRAM_DIR variable, so they set
 * it up first and clear it again afterwards. The path tests also pin down which text form applies
 * where: Windows-1252 for stored paths, UTF-8 for those handed to the system.
 */
#include "util/Utility.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr double kQuarterTurn = 1.5707963267949;
// Rounded to 13 decimals, about 1.4e-14 above the exact value. The NormalizeAngle checks need this
// rounded form: EXPECT_DOUBLE_EQ allows 4 ULPs, and near 5.28 the gap is about 15 of them.
constexpr double kFullTurn = 6.2831853071796;

TEST(Utility, NextTokenWalksAText)
{
    struct Case {
        std::string_view text;
        std::string_view delimiters;
        int start;
        std::vector<std::string> tokens;   // each followed by the position it leaves
        std::vector<int> positions;
        // Where the position rests after the call that returns false. Skipped delimiters still
        // count, so ", ," ends at 3 without a token, while a start beyond the text stays as given,
        // 9 for "ab".
        int end;
    };
    const Case cases[] = {
        {"  a,b", " ,", 0, {"a", "b"}, {3, 5}, 5},
        {"", " ,", 0, {}, {}, 0},
        {", ,", " ,", 0, {}, {}, 3},
        {"one two", " ", 0, {"one", "two"}, {3, 7}, 7},
        {"one two", " ", 2, {"e", "two"}, {3, 7}, 7},
        {"ab", "", 0, {"ab"}, {2}, 2},
        {"ab", " ", -4, {"ab"}, {2}, 2},   // a negative start reads from the beginning
        {"ab", " ", 9, {}, {}, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string token = "unchanged";
        int position = c.start;
        std::vector<std::string> tokens;
        std::vector<int> positions;
        // Token and position are carried from call to call. For "  a,b" the first call skips two
        // blanks and leaves 3, just behind the a; the second skips the comma and leaves 5; the
        // third finds nothing.
        while (NextToken(c.text, c.delimiters, token, position)) {
            tokens.push_back(token);
            positions.push_back(position);
        }
        EXPECT_EQ(tokens, c.tokens);
        EXPECT_EQ(positions, c.positions);
        EXPECT_EQ(position, c.end);
        // The failing last call must leave the token alone, so it still holds the previous match,
        // or its initial text if there was none.
        EXPECT_EQ(token, c.tokens.empty() ? "unchanged" : c.tokens.back());
    }
}

TEST(Utility, StringEdits)
{
    enum Edit { Delete, Insert, Replace };
    struct Case {
        Edit edit;
        std::string_view text;
        int position;
        int count;
        std::string_view insert;
        bool result;
        std::string_view expected;
    };
    // Delete and Replace take a range only if it fits whole: position 2 with count 3 is refused in
    // "abcd", position 4 with count 0 is accepted and changes nothing. INT_MAX twice would
    // overflow if a range check added the two as int. Insert clamps its position instead: 10
    // becomes the end of "abc" and -5 its start.
    const Case cases[] = {
        {Delete, "abcd", 2, 3, "", false, "abcd"},
        {Delete, "abcd", 2, 2, "", true, "ab"},
        {Delete, "abcd", 0, 4, "", true, ""},
        {Delete, "abcd", 4, 0, "", true, "abcd"},
        {Delete, "abcd", -1, 2, "", false, "abcd"},
        {Delete, "abcd", 1, -1, "", false, "abcd"},
        {Delete, "abcd", INT_MAX, INT_MAX, "", false, "abcd"},
        {Insert, "abc", 1, 0, "X", true, "aXbc"},
        {Insert, "abc", 3, 0, "X", true, "abcX"},
        {Insert, "abc", 10, 0, "X", true, "abcX"},
        {Insert, "abc", -5, 0, "X", true, "Xabc"},
        {Replace, "abc", 1, 1, "XY", true, "aXYc"},
        {Replace, "abc", 3, 0, "d", true, "abcd"},
        {Replace, "abc", 0, 3, "", true, ""},
        {Replace, "abc", 2, 2, "x", false, "abc"},
        {Replace, "abc", -1, 1, "x", false, "abc"},
    };
    for (const Case& c : cases) {
        std::string text(c.text);
        bool result = false;
        switch (c.edit) {
        case Delete:
            result = DeleteChars(text, c.position, c.count);
            break;
        case Insert:
            result = InsertString(text, c.position, c.insert);
            break;
        case Replace:
            result = ReplaceChars(text, c.position, c.count, c.insert);
            break;
        }
        // The edit prints as its number: 0 Delete, 1 Insert, 2 Replace.
        EXPECT_EQ(result, c.result) << c.edit << " " << c.text << " " << c.position;
        // Compared after a refusal as well, so a failed edit may not leave the text half changed.
        EXPECT_EQ(text, c.expected) << c.edit << " " << c.text << " " << c.position;
    }
}

TEST(Utility, Tenths)
{
    struct Case {
        int value;
        int minutes, seconds, tenths;
        std::string_view text;
    };
    // 754 holds one 600 for the minute; the remaining 154 are 15 seconds and 4 tenths. Negative
    // values give zero in all parts, and minutes widen past two digits rather than turn into
    // hours.
    const Case cases[] = {
        {754, 1, 15, 4, "01:15.4"},
        {0, 0, 0, 0, "00:00.0"},
        {-4, 0, 0, 0, "00:00.0"},
        {5, 0, 0, 5, "00:00.5"},
        {599, 0, 59, 9, "00:59.9"},
        {600, 1, 0, 0, "01:00.0"},
        {6010, 10, 1, 0, "10:01.0"},
        {60000, 100, 0, 0, "100:00.0"},
        {INT_MAX, 3579139, 24, 7, "3579139:24.7"},
        {INT_MIN, 0, 0, 0, "00:00.0"},
    };
    for (const Case& c : cases) {
        // -1 is never an expected part, so an output left unset shows up.
        int minutes = -1, seconds = -1, tenths = -1;
        SplitTenths(c.value, minutes, seconds, tenths);
        EXPECT_EQ(minutes, c.minutes) << c.value;
        EXPECT_EQ(seconds, c.seconds) << c.value;
        EXPECT_EQ(tenths, c.tenths) << c.value;
        EXPECT_EQ(FormatTenths(c.value), c.text) << c.value;
        // The split flattens negative values to zero, so joining the parts cannot bring them back.
        if (c.value > 0) {
            EXPECT_EQ(JoinTenths(minutes, seconds, tenths), c.value);
        }
    }
    // No range checks: odd parts add up as they are, and overflow wraps as 32-bit values do.
    EXPECT_EQ(JoinTenths(0, 75, 14), 764);
    EXPECT_EQ(JoinTenths(0, 0, -3), -3);
    // 3579140 * 600 is 2147484000, which is 353 above INT_MAX; less 2^32 it is -2147483296.
    EXPECT_EQ(JoinTenths(3579140, 0, 0), -2147483296);
}

TEST(Utility, Angles)
{
    struct Case {
        int x1, y1, x2, y2;
        double expected;
    };
    // Zero points straight up and angles grow clockwise with y running down: right is a quarter
    // turn, down a half, left three quarters. A line without length gives 0.
    const Case cases[] = {
        {0, 0, 0, 0, 0.0},
        {0, 0, 10, 0, kQuarterTurn},
        {0, 0, 0, 10, 3.1415926535898},
        {0, 0, -10, 0, 4.7123889803847},
        {5, 5, 0, 0, 5.4977871437821},  // up-left: below 0 before the correction
        {3, 3, 3, 3, 0.0},
    };
    for (const Case& c : cases) {
        const double angle = LineAngle(c.x1, c.y1, c.x2, c.y2);
        EXPECT_NEAR(angle, c.expected, 1e-9) << c.x2 << "," << c.y2;
        // Exact equality on purpose: integer and double arguments must lead to the same bits.
        EXPECT_EQ(angle, LineAngle(double(c.x1), double(c.y1), double(c.x2), double(c.y2)));
    }
    // Straight up comes out as the literal minus the exact quarter turn: tiny, but not 0.
    const double up = LineAngle(0, 0, 0, -10);
    EXPECT_GT(up, 0.0);
    // The upper bound also rules out a result near a full turn, which is where a sum slightly
    // below 0 would end up after the correction.
    EXPECT_LT(up, 1e-12);
    EXPECT_EQ(LineAngle(0.0, 0.0, 0.0, 0.0), 0.0);

    // At most one full turn is added or subtracted, so a result can still lie outside the circle:
    // -7 gives about -0.717 and 13 about 6.717.
    EXPECT_DOUBLE_EQ(NormalizeAngle(-1.0), kFullTurn - 1.0);
    EXPECT_DOUBLE_EQ(NormalizeAngle(7.0), 7.0 - kFullTurn);
    EXPECT_DOUBLE_EQ(NormalizeAngle(-7.0), kFullTurn - 7.0);  // one correction only ...
    EXPECT_DOUBLE_EQ(NormalizeAngle(13.0), 13.0 - kFullTurn); // ... in either direction
    // The upper limit is inclusive: exactly one full turn is kept, not folded to 0.
    EXPECT_EQ(NormalizeAngle(kFullTurn), kFullTurn);
    EXPECT_EQ(NormalizeAngle(0.0), 0.0);
}

TEST(Utility, AbbreviatePath)
{
    struct Case {
        std::string_view path;
        int maxLength;
        std::string_view expected;
    };
    // The limit decides whether a path is shortened, not how long the result is. The first path
    // has 37 characters, so 37 keeps it and 36 shortens it. The last folder and the file name stay
    // whole, which can even lengthen a path: "Fonts\font1.vlf" grows from 15 characters to 20.
    const Case cases[] = {
        {"C:\\Program Files\\Sounds\\Bells\\ring.au", 20, "C:\\...\\Bells\\ring.au"},
        {"C:\\Program Files\\Sounds\\Bells\\ring.au", 37, "C:\\Program Files\\Sounds\\Bells\\ring.au"},
        {"C:\\Program Files\\Sounds\\Bells\\ring.au", 36, "C:\\...\\Bells\\ring.au"},
        {"/home/user/sounds/ring.au", 10, "/.../sounds/ring.au"},
        {"dir\\sub/c.au", 3, "\\...\\sub\\c.au"},   // any "\" keeps that style
        {"/a/b/c/", 2, "/.../c/"},
        {"Fonts\\font1.vlf", 5, "\\...\\Fonts\\font1.vlf"},
        {"C:\\averyverylongname.au", 5, "C:\\averyverylongname.au"}, // no folder to shorten
        {"averyverylongname.au", 5, "averyverylongname.au"},
        {"", 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AbbreviatePath(c.path, c.maxLength), c.expected) << c.path << " " << c.maxLength;
    }
}

TEST(Utility, SmallConversions)
{
    EXPECT_EQ(IntToString(0), "0");
    EXPECT_EQ(IntToString(-1), "-1");
    EXPECT_EQ(AsciiUpperCase("ScrollLeft [red] \xe9z"), "SCROLLLEFT [RED] \xe9Z");
    EXPECT_TRUE(AsciiEqualIgnoringCase("ScrollLeft", "SCROLLleft"));
    EXPECT_FALSE(AsciiEqualIgnoringCase("Show", "Shows"));
    EXPECT_FALSE(AsciiEqualIgnoringCase("\xe9", "\xc9")); // only ASCII letters fold
    EXPECT_EQ(IntToString(2024), "2024");
    EXPECT_EQ(IntToString(INT_MAX), "2147483647");
    // INT_MIN has no positive counterpart in int, so a conversion that negated the value first
    // would overflow.
    EXPECT_EQ(IntToString(INT_MIN), "-2147483648");
    EXPECT_EQ(LoadStringResource(1200), "PageEnter\nThe user has entered the page");
    // An id without a text yields an empty string.
    EXPECT_EQ(LoadStringResource(1), "");
}

// Gives each test a known program folder. An empty name drops the override again, and gtest calls
// TearDown even after a failed assertion in the test body, so the folder does not reach the next
// test.
class ProgramFolder : public testing::Test {
protected:
    void SetUp() override { SetProgramDirectoryForTesting("/opt/lumbra"); }
    void TearDown() override { SetProgramDirectoryForTesting(""); }
};

TEST_F(ProgramFolder, AbsolutePath)
{
    struct Case {
        std::string_view path;
        std::string_view expected;
    };
    // A relative path is joined to the program folder and then tidied: "." and doubled separators
    // vanish, ".." removes a folder, a trailing separator stays. An empty path and one with a
    // drive prefix come back as they are.
    const Case cases[] = {
        {"", ""},
        {"C:x.qel", "C:x.qel"},
        {"\\x", "/x"},                    // absolute paths are only converted
        {"/x", "/x"},
        {"/a/../b", "/a/../b"},          // and not normalised
        {"/M\xfcll.au", "/M\xc3\xbcll.au"},
        {"\\", "/opt/lumbra/"},          // a single separator counts as relative
        {"x", "/opt/lumbra/x"},
        {"fonts\\..\\a.vlf", "/opt/lumbra/a.vlf"},
        {"Fonts\\font1.vlf", "/opt/lumbra/Fonts/font1.vlf"},
        {"./a/./b/", "/opt/lumbra/a/b/"},
        {"a//b", "/opt/lumbra/a/b"},
        {"..", "/opt"},
        {"..\\..\\..\\..\\etc", "/etc"}, // never above the root
        {"Pl\xe4ne\\a.au", "/opt/lumbra/Pl\xc3\xa4ne/a.au"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AbsolutePath(c.path), c.expected) << c.path;
    }
}

TEST_F(ProgramFolder, OverrideReachesPlugInsThroughTheEnvironment)
{
    EXPECT_EQ(ProgramDirectory(), "/opt/lumbra/");
    // The pointer refers to the environment's own storage and may go stale when the variable
    // changes, so its text is compared before the override is dropped.
    const char* seen = std::getenv("LUMBRA_PROGRAM_DIR");
    ASSERT_NE(seen, nullptr);
    EXPECT_STREQ(seen, "/opt/lumbra/");

    SetProgramDirectoryForTesting("");
    EXPECT_EQ(std::getenv("LUMBRA_PROGRAM_DIR"), nullptr);
    const std::string real = ProgramDirectory();
    // Must stop the test here, since back() on an empty string is undefined.
    ASSERT_FALSE(real.empty());
    EXPECT_EQ(real.back(), '/');
    // Without an override the folder has to be a real one that contains an entry called
    // util_tests; renaming that entry breaks this check.
    EXPECT_TRUE(std::filesystem::exists(real + "util_tests"));
}

// Paths cross to the system as UTF-8 and come back in the model's Windows-1252 text.
TEST(Utility, PathsCrossToTheSystemsCharacterSet)
{
    struct Case {
        std::string_view stored;
        std::string_view native;
    };
    // These pairs hold in both directions. 0x80 is the euro sign in Windows-1252; 0x81 has no
    // character there and passes as the control code U+0081, so it survives the round trip.
    const Case both[] = {
        {"/a/b", "/a/b"},
        {"/home/M\xfcller/Pl\xe4ne.lbp", "/home/M\xc3\xbcller/Pl\xc3\xa4ne.lbp"},
        {"/\x80 \x9f \x81", "/\xe2\x82\xac \xc5\xb8 \xc2\x81"},
    };
    for (const Case& c : both) {
        EXPECT_EQ(NativePath(c.stored), c.native) << c.stored;
        EXPECT_EQ(PathFromNative(c.native), c.stored) << c.native;
    }
    // Kept out of the two-way table because a backslash becomes a slash and cannot be recovered.
    EXPECT_EQ(NativePath("Fonts\\font1.vlf"), "Fonts/font1.vlf");
    // What the code page lacks, and bytes that are not UTF-8, become '?'.
    const Case fromSystem[] = {
        {"/?/?.lbp", "/\xe6\x97\xa5/\xf0\x9f\x98\x80.lbp"},
        {"/a?b", "/a\xff" "b"},
        {"/a?", "/a\xc3"},
        {"/??", "/\xc0\xaf"}, // an overlong "/" is no separator: two stray bytes
    };
    // One '?' replaces a whole valid character, so the four bytes of U+1F600 give one, but each
    // stray byte gives its own. The literal with \xff is split in two because the b after it would
    // be read as a further hex digit.
    for (const Case& c : fromSystem) {
        EXPECT_EQ(PathFromNative(c.native), c.stored) << c.native;
    }
}

TEST_F(ProgramFolder, TheProgramFolderKeepsTheSystemsBytes)
{
    // "Документы": Windows-1252 has none of these characters.
    const std::string documents = "/home/u/\xd0\x94\xd0\xbe\xd0\xba\xd1\x83\xd0\xbc\xd0\xb5\xd0\xbd\xd1\x82\xd1\x8b";
    // The folder is already UTF-8. A detour through the code page would turn each of these letters
    // into '?'.
    SetProgramDirectoryForTesting(documents);
    EXPECT_EQ(ProgramDirectory(), documents + "/");
    EXPECT_STREQ(std::getenv("LUMBRA_PROGRAM_DIR"), (documents + "/").c_str());
    // Stored paths are converted, the folder is not.
    EXPECT_EQ(AbsolutePath("Fonts\\M\xfcll.vlf"), documents + "/Fonts/M\xc3\xbcll.vlf");
    // A plug-in sees only the environment.
    SetProgramDirectoryForTesting("");
    // Clearing the override removes the variable too, so it has to come before this call. The
    // value lacks the final slash, which ProgramDirectory must add.
    setenv("LUMBRA_PROGRAM_DIR", documents.c_str(), 1);
    EXPECT_EQ(ProgramDirectory(), documents + "/");
    EXPECT_EQ(AbsolutePath("Lumbra.qel"), documents + "/Lumbra.qel");
    unsetenv("LUMBRA_PROGRAM_DIR");
}

TEST(Utility, PathsInThePageKeepWhatTheCodePageLacks)
{
    struct Case {
        std::string_view native;
        std::string_view page;
    };
    // Characters the code page has become its single bytes; others become decimal references by
    // code point, so D0 94, which is U+0414, gives &#1044;. Unlike PathFromNative, only malformed
    // bytes are lost to '?'.
    const Case cases[] = {
        {"/a b/c.vlf", "/a b/c.vlf"},
        {"/M\xc3\xbcll/\xe2\x82\xac.au", "/M\xfcll/\x80.au"}, // the code page's own
        {"/\xd0\x94\xd0\xb0/\xf0\x9f\x98\x80", "/&#1044;&#1072;/&#128512;"},
        {"/\"&<>?", "/&quot;&amp;&lt;&gt;?"},
        {"/a\xff", "/a?"}, // not UTF-8
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EscapeHtmlPath(c.native), c.page) << c.native;
    }
}

TEST(Utility, CombinePath)
{
    struct Case {
        std::string folder, subfolder, fileName;
        std::string_view expected;
    };
    // Blanks around folder and subfolder are trimmed, and a subfolder that starts with a separator
    // is ignored. Without a file name the result ends in a slash. An empty folder means the root,
    // and a drive prefix counts as absolute.
    const Case cases[] = {
        {"D:\\pub ", " classes", "", "D:/pub/classes/"},
        {"D:\\pub ", "\\classes", "", "D:/pub/"},
        {"/srv/pub/", "", "page.html", "/srv/pub/page.html"},
        {"/srv/pub", "classes", "Lumbra.class", "/srv/pub/classes/Lumbra.class"},
        {"/srv/pub", "classes ", "", "/srv/pub/classes/"},
        {"/srv/pub\t", "  ", "x", "/srv/pub/x"},
        {"/srv/pub", "/abs", "", "/srv/pub/"},
        {"/srv/pub", "../up", "x", "/srv/up/x"},
        {"", "", "x", "/x"},
        {"", "sub", "", "/sub/"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CombinePath(c.folder, c.subfolder, c.fileName), c.expected)
            << "[" << c.folder << "][" << c.subfolder << "][" << c.fileName << "]";
    }
    // A relative folder is completed against the current folder.
    EXPECT_EQ(CombinePath("pub", "c", "x"), std::filesystem::current_path().string() + "/pub/c/x");
}

TEST(Utility, FileNamePartTakesWhatFollowsTheLastSeparatorOfEitherKind)
{
    EXPECT_EQ(FileNamePart("C:\\site\\page.html"), "page.html");
    EXPECT_EQ(FileNamePart("/home/u/site/page.html"), "page.html");
    // With both kinds present the later one decides, here the backslash.
    EXPECT_EQ(FileNamePart("classes/sub\\Lumbra.class"), "Lumbra.class");
    EXPECT_EQ(FileNamePart("Lumbra.gif"), "Lumbra.gif");
    EXPECT_EQ(FileNamePart("folder/"), "");
}

} // namespace
