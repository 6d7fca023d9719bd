/*
 * Checks the Internet, assign, audio, output, visible and cursor actions through their saved
 * bytes, info line, generated text, execution and editing. Make builds an action in a chart from
 * typed initial values, and three tables of cases drive the record, info and generate tests, so a
 * new case is mostly a new row. Effects are read from the fakes: hint lines, message requests,
 * editor calls and the mixer log. Reading hint lines or the mixer log empties them, so the order
 * of reads matters. Audio needs one more step: an action has no index until its file is
 * registered, and a clip can play once the document runs.
 */
#include "model/actions/ActionAssign.h"
#include "model/actions/ActionAudio.h"
#include "model/actions/ActionCursor.h"
#include "model/actions/ActionInternet.h"
#include "model/actions/ActionOutput.h"
#include "model/actions/ActionVisible.h"

#include "support/RecorderDoc.h"
#include "model/expression/ExpressionEngine.h"
#include "platform/Archive.h"
#include "support/AuFolder.h"
#include "support/RecordingCanvas.h"
#include "util/Utility.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <variant>
#include <vector>

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::IsEmpty;

constexpr int kInternet = ActionInternet::kType;
constexpr int kAssign = ActionAssign::kType;
constexpr int kAudio = ActionAudio::kType;
constexpr int kOutput = ActionOutput::kType;
constexpr int kVisible = ActionVisible::kType;
constexpr int kCursor = ActionCursor::kType;

// The assign action sets this bound: its rows pass a variable, a mode, an expression and a URL,
// more values than the rows of the other types.
constexpr size_t kMostFields = 4;
// Slots of the host callback table.
constexpr int kHostPlayAudio = 16;
constexpr int kHostStopAudio = 17;

// One initial value as a plug-in hands it over: an int or a zero-terminated text.
using Initial = std::variant<int32_t, std::string>;

// Adds action building and filtering of hint lines to the recorder fixture. The actions go into
// the chart of event 2 unless a test names another one.
class MediaActionTest : public RecorderDocTest {
protected:
    // Creates an action on the given object and returns it by reference; the chart keeps it, so
    // callers may call Make repeatedly and hold several actions at once.
    Action& Make(QelInstance& object, int type, const std::vector<Initial>& values = {},
                 int event = 2)
    {
        // The pointers refer straight into the variants in values, so values must stay alive and
        // unchanged until CreateAction returns. An int is passed by its address and a text by its
        // characters.
        std::vector<const void*> pointers;
        for (const Initial& value : values) {
            pointers.push_back(std::holds_alternative<int32_t>(value)
                                   ? static_cast<const void*>(&std::get<int32_t>(value))
                                   : std::get<std::string>(value).c_str());
        }
        // A plug-in passes an element for every field; null ones take the default.
        pointers.resize(kMostFields, nullptr);
        // With no values a null table is passed instead of a table of nulls, so the "Default" rows
        // exercise the path without any table, while a row with fewer than four values exercises
        // null elements.
        Action* action = Chart(event).CreateAction(object, type, {30, 40},
                                                   values.empty() ? nullptr : pointers.data());
        EXPECT_NE(action, nullptr);
        return *action;
    }
    // Shorthand for an action on the project object itself. Actions on linked objects need the
    // other overload, because their generated text and their target differ.
    Action& Make(int type, const std::vector<Initial>& values = {})
    {
        return Make(Project(), type, values);
    }

    // Hint lines of text output, oldest first, cleared on reading.
    std::vector<std::string> TakeOutput()
    {
        // Other hint lines, such as the one announcing a run, are left out of the result, but the
        // clear below drops them as well. A test that needs those must read hints.lines before
        // calling this.
        std::vector<std::string> lines;
        for (const std::string& line : hints.lines) {
            if (line.rfind("StatusText=", 0) == 0 || line.rfind("ConsoleText=", 0) == 0) {
                lines.push_back(line);
            }
        }
        hints.lines.clear();
        return lines;
    }
};

// One saved-record case: the type and initial values to create with, and the bytes expected behind
// the part of the record that all actions share.
struct RecordCase {
    const char* what;
    int type;
    std::vector<Initial> values;
    std::vector<uint8_t> payload;
};

// Payloads list the fields in stored order. For audio that is repeat, stop and file, so {1, 1,
// "a.au"} is a stop action with its repeat field also set. Output stores a leading zero that no
// initial value supplies: {1, "hi"} becomes 0, 1, "hi". Visible is the type whose default is 1
// rather than 0.
const RecordCase kRecordCases[] = {
    {"InternetDefault", kInternet, {}, Bytes().Str("").Int(0).data},
    {"InternetValues", kInternet, {std::string("a.html"), 2}, Bytes().Str("a.html").Int(2).data},
    {"AssignDefault", kAssign, {}, Bytes().Str("").Int(0).Str("").Str("").data},
    {"AssignValues", kAssign, {std::string("x"), 1, std::string("x+1"), std::string("u")},
     Bytes().Str("x").Int(1).Str("x+1").Str("u").data},
    {"AudioDefault", kAudio, {}, Bytes().Int(0).Int(0).Str("").data},
    {"AudioValues", kAudio, {1, 1, std::string("a.au")}, Bytes().Int(1).Int(1).Str("a.au").data},
    {"OutputDefault", kOutput, {}, Bytes().Int(0).Int(0).Str("").data},
    {"OutputValues", kOutput, {1, std::string("hi")}, Bytes().Int(0).Int(1).Str("hi").data},
    {"VisibleShowsByDefault", kVisible, {}, Bytes().Int(1).data},
    {"VisibleHide", kVisible, {0}, Bytes().Int(0).data},
    {"CursorDefault", kCursor, {}, Bytes().Int(0).data},
    {"CursorValue", kCursor, {12}, Bytes().Int(12).data},
};

TEST_F(MediaActionTest, EachRecordCarriesItsPayloadAfterTheCommonRecordAndReadsBack)
{
    for (const RecordCase& c : kRecordCases) {
        SCOPED_TRACE(c.what);
        // Restarting the chart keeps the action of the previous row out of the bytes compared for
        // this one.
        Chart(2).Restart();
        Make(c.type, c.values);
        ExpectSavedAndReadBack(c.type, c.payload);
    }
}

TEST_F(MediaActionTest, TheOutputsReservedWordIsWrittenBackAsRead)
{
    // The chart is written by hand because Make cannot set the reserved word. The leading 2 counts
    // the two records; 77 sits where a newly made output stores 0, so writing a constant there
    // would change the bytes and fail the comparison.
    const std::vector<uint8_t> stored = Bytes()
                                            .Int(2)
                                            .Word(0xFFFF).Record("", {10, 10}, 1, 0)
                                            .Word(kOutput).Record("", {0, 0}, -1, 0)
                                            .Int(77).Int(1).Str("hi")
                                            .data;
    Archive archive(stored);
    Chart(2).Serialize(archive);
    EXPECT_EQ(Save(Chart(2)), stored);
}

// One info case: the action to build and the exact line that Info returns for it.
struct InfoCase {
    const char* what;
    int type;
    std::vector<Initial> values;
    const char* info;
};

// Info shows texts as entered, so "page{n}.html" keeps its braces. For assign the mode decides
// which field must be filled: mode 0 needs the expression, mode 1 the URL, and mode 2 reads as not
// set even with both filled. Cursor codes run from 0 to 13, and the rows with 14 and -1 pin both
// ends of that range.
const InfoCase kInfoCases[] = {
    {"InternetUnset", kInternet, {}, "URL not set"},
    {"InternetUrl", kInternet, {std::string("page{n}.html"), 1}, "page{n}.html"},
    {"AssignNoVariable", kAssign, {std::string(""), 0, std::string("1")}, "Assignment not set"},
    {"AssignExpression", kAssign, {std::string("x"), 0, std::string("x + 1")}, "x := x + 1"},
    {"AssignEmptyExpression", kAssign, {std::string("x"), 0, std::string("")},
     "Assignment not set"},
    {"AssignUrl", kAssign, {std::string("x"), 1, std::string("e"), std::string("http://a")},
     "x from http://a"},
    {"AssignUrlEmpty", kAssign, {std::string("x"), 1, std::string("e"), std::string("")},
     "Assignment not set"},
    {"AssignOtherMode", kAssign, {std::string("x"), 2, std::string("e"), std::string("u")},
     "Assignment not set"},
    {"AudioUnset", kAudio, {1, 0, std::string("")}, "Audio action not set"},
    {"AudioRepeat", kAudio, {1, 0, std::string("a.au")}, "Repeatedly play \"a.au\" repeatedly"},
    {"AudioOnce", kAudio, {0, 0, std::string("a.au")}, "Play \"a.au\""},
    {"AudioStop", kAudio, {1, 1, std::string("a.au")}, "Stop playing \"a.au\""},
    {"OutputStatus", kOutput, {0, std::string("n is {n}")},
     "Output \"n is {n}\" to the status line"},
    {"OutputConsole", kOutput, {1, std::string("hi")}, "Output \"hi\" to the console"},
    {"OutputOtherWhere", kOutput, {5, std::string("hi")}, "Output \"hi\" to the console"},
    {"CursorFirst", kCursor, {0}, "Set cursor to: Default"},
    {"CursorMiddle", kCursor, {7}, "Set cursor to: North East Resize"},
    {"CursorLast", kCursor, {13}, "Set cursor to: Move"},
    {"CursorPastTheEnd", kCursor, {14}, "Set cursor to: Not Set"},
    {"CursorNegative", kCursor, {-1}, "Set cursor to: Not Set"},
};

TEST_F(MediaActionTest, InfoTexts)
{
    for (const InfoCase& c : kInfoCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Make(c.type, c.values).Info(), c.info);
    }
    // Show and hide name the object they act on, so these two need a linked object with a known
    // name and cannot be rows of the table.
    QelInstance& lamp = AddLinked("Lamp");
    EXPECT_EQ(Make(lamp, kVisible, {1}).Info(), "Show Lamp");
    EXPECT_EQ(Make(lamp, kVisible, {0}).Info(), "Hide Lamp");
}

TEST_F(MediaActionTest, AnAudioInfoShortensALongPath)
{
    const std::string path = "/home/user/sounds/effects/bell.au";
    EXPECT_EQ(Make(kAudio, {0, 0, path}).Info(),
              "Play \"" + AbbreviatePath(path, ActionAudio::kInfoPathLength) + "\"");
    // Guards the check above: if the path were short enough to stay whole, the first comparison
    // would pass without any shortening.
    EXPECT_NE(AbbreviatePath(path, ActionAudio::kInfoPathLength), path);
}

TEST_F(MediaActionTest, TheBoxShowsTheInfoText)
{
    RecordingCanvas canvas;
    Make(kCursor, {12}).Draw(canvas);
    // Matching the end of the line keeps the test independent of where the box is drawn.
    EXPECT_THAT(canvas.Take(), Contains(EndsWith("=Cursor|Set cursor to: Hand")));
}

// One generate case: the action to build and the text it must produce, where an empty text means
// that the action contributes nothing.
struct GenerateCase {
    const char* what;
    int type;
    std::vector<Initial> values;
    const char* text;
};

// A bar ends each generated action, so a bar inside a text is written as \| and "a|b" becomes
// "a\|b". Internet targets 0 to 3 select a frame name, and 7 and -1 fall back to _self. An assign
// by URL to the built-in mouseY starts with 6, while one to the user variable x starts with 4.
const GenerateCase kGenerateCases[] = {
    {"InternetSelf", kInternet, {std::string("a|b"), 0}, "&a\\|b~_self|"},
    {"InternetParent", kInternet, {std::string("a"), 1}, "&a~_parent|"},
    {"InternetTop", kInternet, {std::string("a"), 2}, "&a~_top|"},
    {"InternetBlank", kInternet, {std::string("a"), 3}, "&a~_blank|"},
    {"InternetTargetOutOfRangeStillEnds", kInternet, {std::string("a"), 7}, "&a~_self|"},
    {"InternetNegativeTarget", kInternet, {std::string("a"), -1}, "&a~_self|"},
    {"AssignExpression", kAssign, {std::string("x"), 0, std::string("x > 1")}, "(0~0~e#(_1_|"},
    {"AssignUrl", kAssign, {std::string("x"), 1, std::string(""), std::string("q|r")},
     "(4~0~q\\|r|"},
    {"AssignUrlBuiltIn", kAssign, {std::string("mouseY"), 1, std::string(""), std::string("u")},
     "(6~2~u|"},
    {"AssignUnknownVariable", kAssign, {std::string("gone"), 0, std::string("1")}, ""},
    {"AudioWithoutIndex", kAudio, {0, 0, std::string("")}, ""},
    {"OutputKeepsBracesCompiled", kOutput, {1, std::string("Hi|{x}")}, ",1~Hi\\|{e#}|"},
    {"VisibleShow", kVisible, {1}, "-1|"},
    {"CursorHand", kCursor, {12}, "/12|"},
};

TEST_F(MediaActionTest, GenerateTexts)
{
    // The rows need x to exist, since it is looked up and compiled during Generate. The name
    // "gone" is deliberately not added, which gives its row the empty text.
    Project().AddVariable("x", "");
    for (const GenerateCase& c : kGenerateCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Make(c.type, c.values).Generate(), c.text);
    }
    // The rows that generate nothing must do so silently: an unknown variable or an audio action
    // without an index asks for no message.
    EXPECT_THAT(fake.messages.Requests(), IsEmpty());
}

TEST_F(MediaActionTest, AnAssignWhoseExpressionDoesNotCompileGeneratesNothing)
{
    Project().AddVariable("x", "");
    // Here the variable exists and the expression is at fault. Unlike the unknown variable in the
    // table, this case also raises one message.
    EXPECT_EQ(Make(kAssign, {std::string("x"), 0, std::string("zz +")}).Generate(), "");
    EXPECT_EQ(fake.messages.Requests().size(), 1u);
}

TEST_F(MediaActionTest, ALinkedObjectsActionsReferenceIt)
{
    QelInstance& lamp = AddLinked("Lamp");
    // The project's own actions generate "-1|" or "/12|"; on a linked object the same kinds of
    // text are preceded by "!$".
    EXPECT_EQ(Make(lamp, kVisible, {0}).Generate(), "!$-0|");
    EXPECT_EQ(Make(lamp, kCursor, {3}).Generate(), "!$/3|");
}

TEST_F(MediaActionTest, InternetAndOutputWriteTheirExpandedTexts)
{
    Project().AddVariable("n", "");
    // The value is set in the engine so that expansion has something to find: with n at 3,
    // "page{n}.html" becomes "page3.html".
    ASSERT_TRUE(Project().GetEngine().SetVariable("n", "3"));
    static_cast<void>(Make(kInternet, {std::string("page{n}.html"), 0}).Execute());
    static_cast<void>(Make(kOutput, {0, std::string("n={n}")}).Execute());
    static_cast<void>(Make(kOutput, {1, std::string("n={n}")}).Execute());
    // One take covers all three actions, so their order is checked too. The Internet action only
    // announces its jump on the console, and the output's first value picks the line: 0 for
    // status, 1 for console.
    EXPECT_THAT(TakeOutput(), ElementsAre("ConsoleText=When executing on your web page, a jump to "
                                          "'page3.html' will be made.",
                                          "StatusText=n=3", "ConsoleText=n=3"));
}

TEST_F(MediaActionTest, AssignSetsTheNamedVariableOnlyWhenTheExpressionWorks)
{
    Project().AddVariable("x", "");
    ExpressionEngine& engine = Project().GetEngine();
    ASSERT_TRUE(engine.SetVariable("x", "4"));
    // With x at 4 the expression gives 4 * 2 + 1 = 9. The failing cases below leave this 9 in
    // place, which shows that they wrote nothing.
    static_cast<void>(Make(kAssign, {std::string("x"), 0, std::string("x * 2 + 1")}).Execute());
    EXPECT_EQ(engine.FindVariable("x")->Value(), "9");

    static_cast<void>(Make(kAssign, {std::string("x"), 0, std::string("x +")}).Execute());
    EXPECT_EQ(engine.FindVariable("x")->Value(), "9");
    EXPECT_EQ(fake.messages.Requests().size(), 1u);

    // Assigning to an unknown name must not create the variable as a side effect.
    static_cast<void>(Make(kAssign, {std::string("gone"), 0, std::string("1")}).Execute());
    EXPECT_EQ(engine.FindVariable("gone"), nullptr);

    // Clears what the earlier assigns may have left, so that the take below sees just the URL
    // assign. That mode reports what a browser would do and leaves x at 9.
    hints.lines.clear();
    static_cast<void>(
        Make(kAssign, {std::string("x"), 1, std::string(""), std::string("http://a")}).Execute());
    EXPECT_EQ(engine.FindVariable("x")->Value(), "9");
    EXPECT_THAT(TakeOutput(), ElementsAre("ConsoleText=When viewed through a browser, variable 'x' will be "
                                          "set with URL 'http://a'."));
}

TEST_F(MediaActionTest, VisibleActsOnlyWhileRunningAndCursorSetsTheCode)
{
    QelInstance& lamp = AddLinked("Lamp");
    Action& hide = Make(lamp, kVisible, {0});
    // Run while the document is stopped, so the object keeps its initial visibility of 1.
    static_cast<void>(hide.Execute());
    EXPECT_EQ(lamp.GetVisible(), 1);

    // Sets just the flag, without the plug-in calls and clip loading of a full play, which is
    // enough for the visibility check.
    doc.SetRunningFlag(true);
    static_cast<void>(hide.Execute());
    EXPECT_EQ(lamp.GetVisible(), 0);
    static_cast<void>(Make(lamp, kVisible, {1}).Execute());
    EXPECT_EQ(lamp.GetVisible(), 1);
    doc.SetRunningFlag(false);

    // The running flag is off again by now, so this also shows that the cursor action does not
    // depend on it.
    static_cast<void>(Make(lamp, kCursor, {12}).Execute());
    EXPECT_EQ(lamp.GetCursor(), 12);
}

TEST_F(MediaActionTest, EditCopiesValuesInAndBackOnlyOnOk)
{
    auto& visible = static_cast<ActionVisible&>(Make(kVisible, {1}));
    FakeActionEditors& editors = fake.editors;
    // No visible editor is installed yet, and the edit counts as cancelled: it returns 0.
    EXPECT_EQ(visible.Edit(), 0);
    // The editor's choice is the reverse of the stored value: show 1 opens as choice 0, and
    // choosing 1 stores show 0. The third edit therefore opens with choice 1.
    editors.visible = [](int& choice) {
        choice = 1;
        return true;
    };
    EXPECT_EQ(visible.Edit(), 1);
    EXPECT_EQ(visible.GetShow(), 0);
    EXPECT_EQ(visible.Edit(), 1);

    auto& assign = static_cast<ActionAssign&>(
        Make(kAssign, {std::string("x"), 0, std::string("1"), std::string("u")}));
    // Changes the choice but reports cancel. The action must work on a copy, or these values would
    // stick despite the 0 it returns.
    editors.assign = [](AssignChoice& choice) {
        choice = {"y", 1, "2", "v"};
        return false;
    };
    EXPECT_EQ(assign.Edit(), 0);
    EXPECT_EQ(assign.GetVariable(), "x");
    editors.assign = [](AssignChoice& choice) {
        choice = {"y", 1, "2", "v"};
        return true;
    };
    EXPECT_EQ(assign.Edit(), 1);
    EXPECT_EQ(assign.Info(), "y from v");

    auto& audio = static_cast<ActionAudio&>(Make(kAudio, {1, 0, std::string("a.au")}));
    editors.audio = [](int& stop, int& repeat, std::string& file) {
        stop = 1;
        repeat = 0;
        file = "b.au";
        return true;
    };
    EXPECT_EQ(audio.Edit(), 1);
    EXPECT_EQ(audio.Info(), "Stop playing \"b.au\"");
    // The editors log the values they were opened with. The second assign line still reads "x 0 1
    // u", which proves that the cancelled edit changed no field. Audio opens with stop before
    // repeat, the opposite of the stored order.
    EXPECT_THAT(editors.opened, ElementsAre("visible 0", "visible 0", "visible 1", "assign x 0 1 u",
                                            "assign x 0 1 u", "audio 0 1 a.au"));
}

// A folder of .au files removed with it.
TEST_F(MediaActionTest, ResourcePrepareRegistersTheAbsolutePathOnceForEveryUser)
{
    // Two actions share one relative path, one plays and one stops, to show that the index belongs
    // to the file and not to the action.
    auto& relative = static_cast<ActionAudio&>(Make(kAudio, {0, 0, std::string("snd/a.au")}));
    auto& same = static_cast<ActionAudio&>(Make(kAudio, {1, 1, std::string("snd/a.au")}));
    auto& other = static_cast<ActionAudio&>(Make(kAudio, {0, 0, std::string("/s/b.au")}));
    auto& none = static_cast<ActionAudio&>(Make(kAudio, {}));
    relative.ResourcePrepare();
    same.ResourcePrepare();
    other.ResourcePrepare();
    none.ResourcePrepare();
    // The relative path is joined to the program directory and the absolute one is kept. Four
    // actions give two names, since the shared file is registered once and the empty file name not
    // at all.
    EXPECT_THAT(Project().GetAudioNames(), ElementsAre(ProgramDirectory() + "snd/a.au", "/s/b.au"));
    EXPECT_EQ(relative.GetAudioIndex(), 0);
    EXPECT_EQ(same.GetAudioIndex(), 0);
    EXPECT_EQ(other.GetAudioIndex(), 1);
    EXPECT_EQ(none.GetAudioIndex(), -1);
    // A play writes 0, the clip index and the repeat flag; a stop writes 1 and the index, leaving
    // its repeat flag out.
    EXPECT_EQ(relative.Generate(), "+0~0~0|");
    EXPECT_EQ(same.Generate(), "+1~0|");
    EXPECT_EQ(other.Generate(), "+0~1~0|");
}

TEST_F(MediaActionTest, AudioActionsPlayAndStopTheirClipWhileRunning)
{
    const AuFolder folder;
    const std::string path = folder.Write("bell.au");
    auto& play = static_cast<ActionAudio&>(Make(kAudio, {0, 0, path}));
    auto& loop = static_cast<ActionAudio&>(Make(kAudio, {1, 0, path}));
    auto& stop = static_cast<ActionAudio&>(Make(kAudio, {0, 1, path}));
    auto& unset = static_cast<ActionAudio&>(Make(kAudio, {}));
    static_cast<void>(play.Execute()); // no index yet: nothing
    EXPECT_THAT(Plays(fake.mixer.TakeLog()), IsEmpty());

    // A full play is needed here, because it prepares the actions, which gives them their indexes,
    // and loads the clip. The log is then emptied so that loading does not mix with the plays.
    doc.SetRunning(1);
    ASSERT_EQ(play.GetAudioIndex(), 0);
    ASSERT_EQ(Project().GetClipCount(), 1);
    fake.mixer.TakeLog();
    static_cast<void>(play.Execute());
    EXPECT_THAT(Plays(fake.mixer.TakeLog()), ElementsAre("play 0 wave 1 loops 0"));
    static_cast<void>(stop.Execute());
    EXPECT_FALSE(fake.mixer.IsPlaying(0));
    static_cast<void>(loop.Execute());
    // A repeating play asks for 65535 loops where a single one asks for 0.
    EXPECT_THAT(Plays(fake.mixer.TakeLog()), ElementsAre("play 0 wave 1 loops 65535"));
    static_cast<void>(unset.Execute());
    EXPECT_THAT(Plays(fake.mixer.TakeLog()), IsEmpty());

    // The plug-in reaches the same clips through its play and stop callbacks.
    static_cast<void>(project->Invoke(kHostStopAudio, 0, 0, nullptr));
    EXPECT_FALSE(fake.mixer.IsPlaying(0));
    static_cast<void>(project->Invoke(kHostPlayAudio, 0, 0, nullptr));
    static_cast<void>(project->Invoke(kHostPlayAudio, 1, 1, nullptr)); // no such clip
    static_cast<void>(project->Invoke(kHostStopAudio, -1, 0, nullptr));
    EXPECT_THAT(Plays(fake.mixer.TakeLog()), ElementsAre("play 0 wave 1 loops 0"));
    doc.SetRunning(0);
    EXPECT_FALSE(fake.mixer.IsSessionOpen());
}

} // namespace
