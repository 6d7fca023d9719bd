/*
 * Tests the host's wrapper around a plug-in library, from binding to teardown. Small test
 * libraries take the place of real plug-ins, and the recorder among them logs the export calls it
 * receives as lines of text, so a test can compare both the answers and the calls that crossed the
 * boundary, in order. Load leaves lines in that log itself, so tests about later calls first empty
 * it with Take(). Message boxes and file pickers go to fakes that hand out queued answers and keep
 * the requests, which means an answer has to be queued before the Load that asks for it.
 */
#include "model/plugin/QelInstance.h"

#include "support/TestPlugins.h"
#include "model/actions/ActionChart.h"
#include "model/document/Doc.h"
#include "model/plugin/HostCallbacks.h"
#include "platform/StringTable.h"
#include "support/FakeServices.h"
#include "support/RecorderClient.h"
#include "util/Utility.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Lines = std::vector<std::string>;

// GoogleTest builds a new fixture object for each test, so requests counted in one test cannot
// come from another.
class QelInstanceTest : public ::testing::Test {
protected:
    // ASSERT_TRUE returns from this helper only; after a failed load the calling test carries on
    // with its next line.
    void LoadRecorder(QelInstance& instance, ObjectRole role = ObjectRole::Project)
    {
        ASSERT_TRUE(instance.Load(&doc, TestPluginPath("Recorder"), role));
    }

    // Must stay above doc: members are built in the order of declaration and doc's initialiser
    // reads fake.services. It is also destroyed after doc for the same reason.
    FakeServices fake;
    Doc doc{fake.services};
};

// The client is attached after Load and still reads the lines logged during it, so the whole load
// sequence can be checked afterwards.
TEST_F(QelInstanceTest, LoadBindsTheFileAndMakesOneChartPerEvent)
{
    QelInstance instance;
    LoadRecorder(instance);
    RecorderClient recorder(instance);

    // The totals are checked first; then every chart's start action asks the plug-in for an
    // instance, as every action does.
    Lines expected = {"QelCheck", "QelCreate", "EventTotal", "ActionTotal", "EventTotal"};
    // This form of insert appends the same line kRecorderEventTotal times, one for each chart's
    // start action, so the expected log has 5 + kRecorderEventTotal lines.
    expected.insert(expected.end(), kRecorderEventTotal, "ActionCreate(-1)");
    EXPECT_EQ(recorder.Take(), expected);
    EXPECT_EQ(recorder.Host(), &instance);
    // Compares addresses: the plug-in has to hold the host's own callback table and not a copy of
    // it.
    EXPECT_EQ(recorder.Callbacks(), &GetHostCallbacks());
    EXPECT_EQ(instance.GetName(), "NewQel");
    // Loading by path does not fill GetPath. The path of the bound library is read from
    // GetModule().Path(), as the teardown test does.
    EXPECT_EQ(instance.GetPath(), "");
    EXPECT_EQ(instance.GetDocument(), &doc);
    EXPECT_TRUE(instance.IsProjectObject());
    // ASSERT rather than EXPECT, since the loop below reads one chart per index.
    ASSERT_EQ(instance.GetChartCount(), kRecorderEventTotal);
    for (int event = 0; event < kRecorderEventTotal; ++event) {
        ASSERT_NE(instance.GetChart(event), nullptr);
        EXPECT_EQ(instance.GetChart(event)->GetEvent(), event);
        EXPECT_EQ(&instance.GetChart(event)->GetOwner(), &instance);
    }
    // The valid range is 0 to kRecorderEventTotal - 1. The ids just outside both ends answer null
    // instead of reading beyond the charts.
    EXPECT_EQ(instance.GetChart(-1), nullptr);
    EXPECT_EQ(instance.GetChart(kRecorderEventTotal), nullptr);
    EXPECT_THAT(fake.messages.Requests(), IsEmpty());
}

// The two loads use different roles on purpose. A second Load that stored its role before refusing
// would turn IsProjectObject true, and one that made a new object would change the handle.
TEST_F(QelInstanceTest, ASecondLoadOfABoundInstanceChangesNothing)
{
    QelInstance instance;
    LoadRecorder(instance, ObjectRole::Linked);
    void* object = instance.GetPluginHandle();
    EXPECT_FALSE(instance.Load(&doc, TestPluginPath("Recorder"), ObjectRole::Project));
    EXPECT_EQ(instance.GetPluginHandle(), object);
    EXPECT_FALSE(instance.IsProjectObject());
}

// Each stub aborts the process when the host calls any export it should not.
class RefusedPlugin : public QelInstanceTest, public ::testing::WithParamInterface<const char*> {};

// A refused library must leave the instance as if Load had not been called: no module, no object,
// no charts and an empty name. These refusals are silent, unlike those for a lacking EventExecute
// or an oversized EventTotal, which show a message.
TEST_P(RefusedPlugin, FailsSilentlyAndIsUnloaded)
{
    const std::string path = TestPluginPath(GetParam());
    {
        QelInstance instance;
        EXPECT_FALSE(instance.Load(&doc, path, ObjectRole::Linked));
        // Checked while the instance still exists, so the unloading has to come from the failed
        // Load and not from the destructor.
        EXPECT_FALSE(IsLibraryLoaded(path));
        EXPECT_FALSE(instance.GetModule().IsLoaded());
        EXPECT_EQ(instance.GetPluginHandle(), nullptr);
        EXPECT_EQ(instance.GetChartCount(), 0);
        EXPECT_EQ(instance.GetName(), "");
    }
    // Checked after the inner scope has closed, so a message shown during destruction would be
    // caught as well.
    EXPECT_THAT(fake.messages.Requests(), IsEmpty());
    EXPECT_THAT(fake.files.Requests(), IsEmpty());
}

// The lambda makes the stub's name part of the test's name. GoogleTest accepts only letters,
// digits and underscores there and wants each name once, so a new stub has to be named
// accordingly.
INSTANTIATE_TEST_SUITE_P(Stubs, RefusedPlugin,
                         ::testing::Values("NoCheck", "CheckZero", "CreateNull"),
                         [](const auto& info) { return std::string(info.param); });

// The user has no choice to make here, so the box carries only an OK button and the test queues no
// answer.
TEST_F(QelInstanceTest, AFileLackingAnExportIsRefusedWithAMessageNamingIt)
{
    const std::string path = TestPluginPath("NoEventExecute");
    {
        QelInstance instance;
        EXPECT_FALSE(instance.Load(&doc, path, ObjectRole::Linked));
        EXPECT_FALSE(IsLibraryLoaded(path));
        EXPECT_EQ(instance.GetPluginHandle(), nullptr);
        EXPECT_TRUE(instance.HasReportedLoadFailure());
    }
    // The size is asserted before the first request is read, because indexing an empty vector is
    // undefined.
    ASSERT_EQ(fake.messages.Requests().size(), 1u);
    const MessageRequest& message = fake.messages.Requests()[0];
    EXPECT_EQ(message.stringId, Str::MissingQelEntryPoint);
    EXPECT_EQ(message.text, "The Qel file \"" + path +
                                "\" cannot be used: it does not provide the entry point "
                                "EventExecute.");
    EXPECT_EQ(message.buttons, MessageButtons::Ok);
    EXPECT_EQ(message.icon, MessageIcon::Stop);
}

// The stub claims 2000000000 events and the limit is 1000. With one chart made per event, the
// total has to be compared with the limit before the first chart is made; checking afterwards
// would mean two billion allocations.
TEST_F(QelInstanceTest, AFileWithAnAbsurdEventTotalIsRefusedBeforeAnyChartIsMade)
{
    const std::string path = TestPluginPath("HugeEventTotal");
    QelInstance instance;
    EXPECT_FALSE(instance.Load(&doc, path, ObjectRole::Linked));
    EXPECT_FALSE(IsLibraryLoaded(path));
    EXPECT_EQ(instance.GetPluginHandle(), nullptr);
    EXPECT_EQ(instance.GetChartCount(), 0);
    EXPECT_TRUE(instance.HasReportedLoadFailure());
    ASSERT_EQ(fake.messages.Requests().size(), 1u);
    EXPECT_EQ(fake.messages.Requests()[0].stringId, Str::QelTotalTooLarge);
    EXPECT_EQ(fake.messages.Requests()[0].text,
              "The Qel file \"" + path +
                  "\" cannot be used: its EventTotal of 2000000000 is more than the 1000 a Qel "
                  "file may have.");
}

// One conversation between the loader and the user. The answers feed the message boxes and the
// picks feed the file pickers, each in order. A picker opens only after an Ok, so CancelAtTheBox
// has one answer and no picks.
struct MissingFileCase {
    const char* what;
    std::vector<MessageAnswer> answers;
    std::vector<std::optional<std::string>> picks; // "Recorder" stands for the recorder's path
    bool loaded;
    // Boxes expected in all. The number grows only when a pick is missing too: the last case has
    // two, one for Missing.qel and one after /nowhere/Other.qel fails.
    size_t messages;
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// the struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const MissingFileCase& c, std::ostream* os)
{
    *os << c.what;
}

// An empty pick is a picker the user cancelled. It ends the load without another box, while a pick
// that cannot be found brings the box back.
const MissingFileCase kMissingFileCases[] = {
    {"CancelAtTheBox", {MessageAnswer::Cancel}, {}, false, 1},
    {"CancelAtThePicker", {MessageAnswer::Ok}, {std::nullopt}, false, 1},
    {"PickTheRecorder", {MessageAnswer::Ok}, {"Recorder"}, true, 1},
    {"PickAnotherMissingFileThenTheRecorder",
     {MessageAnswer::Ok, MessageAnswer::Ok},
     {"/nowhere/Other.qel", "Recorder"},
     true,
     2},
};

class MissingFile : public QelInstanceTest,
                    public ::testing::WithParamInterface<MissingFileCase> {
protected:
    // Relative names such as Missing.qel are looked up in this directory. The setting lives
    // outside the fixture, so TearDown sets it again to keep it from reaching tests of other
    // suites.
    void SetUp() override { SetProgramDirectoryForTesting(LUMBRA_TEST_PLUGIN_DIR); }
    void TearDown() override { SetProgramDirectoryForTesting(""); }
};

TEST_P(MissingFile, AsksThenTriesWhatTheUserPicks)
{
    const MissingFileCase& c = GetParam();
    // Everything is queued up front because Load asks all its questions inside one call, leaving
    // the test no moment to step in.
    for (MessageAnswer answer : c.answers) {
        fake.messages.QueueAnswer(answer);
    }
    for (const std::optional<std::string>& pick : c.picks) {
        // An empty optional never equals a string, so a cancelled pick fails this comparison and
        // is queued unchanged.
        fake.files.QueueAnswer(pick == "Recorder" ? TestPluginPath("Recorder") : pick);
    }
    QelInstance instance;
    EXPECT_EQ(instance.Load(&doc, "Missing.qel", ObjectRole::Project), c.loaded);
    EXPECT_EQ(instance.GetModule().IsLoaded(), c.loaded);
    EXPECT_EQ(instance.GetName(), c.loaded ? "NewQel" : "");
    EXPECT_EQ(instance.GetPath(), "");

    // The boxes are expected to name the file first asked for, in its resolved form. In the last
    // case the second box still says Missing.qel, although Other.qel is the one that just failed.
    const std::string asked = std::string(LUMBRA_TEST_PLUGIN_DIR) + "/Missing.qel";
    ASSERT_EQ(fake.messages.Requests().size(), c.messages);
    for (const MessageRequest& message : fake.messages.Requests()) {
        EXPECT_EQ(message.stringId, 2224);
        EXPECT_EQ(message.text, "Unable to load Qel file \"" + asked +
                                    "\". Do you wish to try and find this file yourself?");
        EXPECT_EQ(message.buttons, MessageButtons::OkCancel);
        EXPECT_EQ(message.icon, MessageIcon::Stop);
    }
    // The loop below indexes the requests by pick, so the two sizes must agree first.
    ASSERT_EQ(fake.files.Requests().size(), c.picks.size());
    for (size_t i = 0; i < c.picks.size(); ++i) {
        const FileOpenRequest& request = fake.files.Requests()[i];
        EXPECT_EQ(request.defaultExtension, "qel");
        // Each picker starts from the name that failed last: first the name as it was given to
        // Load, unresolved, then the previous pick. In the last case the second picker starts at
        // /nowhere/Other.qel. Reading the previous pick needs a value, which holds because a
        // cancelled pick ends its list.
        EXPECT_EQ(request.initialPath, i == 0 ? std::string("Missing.qel") : *c.picks[i - 1]);
        EXPECT_EQ(request.filter, "Qel Files (*.qel)|*.qel|All Files (*.*)|*.*||");
        EXPECT_TRUE(request.fileMustExist);
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, MissingFile, ::testing::ValuesIn(kMissingFileCases),
                         [](const auto& info) { return std::string(info.param.what); });

// A program folder of its own ("prog/") beside a folder outside it ("other/"), each holding a
// copy of the recorder, so that what the loader asks depends only on where a file lies.
class PluginFolders : public QelInstanceTest {
protected:
    void SetUp() override
    {
        // mkdtemp overwrites the six X characters in place, so this has to be a writable array and
        // not a pointer to a literal.
        char pattern[] = "/tmp/lumbra-qel-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_root = pattern;
        // A colon is an ordinary character in file names here, so C:X.qel and a folder named C:
        // can exist under prog/. They are bait: a loader that took a Windows drive path for a
        // relative one would find them, and the drive path test would fail.
        for (const char* file : {"prog/Inside.qel", "other/Outside.qel", "prog/C:X.qel",
                                 "prog/C:/Lumbra/X.qel"}) {
            const std::filesystem::path target = m_root / file;
            std::filesystem::create_directories(target.parent_path());
            std::filesystem::copy_file(TestPluginPath("Recorder"), target);
        }
        // Set with a trailing slash. A name such as ../other/Outside.qel must still resolve to
        // exactly the text that Outside() gives.
        SetProgramDirectoryForTesting((m_root / "prog").string() + "/");
    }
    void TearDown() override
    {
        SetProgramDirectoryForTesting("");
        std::filesystem::remove_all(m_root);
    }
    [[nodiscard]] std::string Outside() const { return (m_root / "other/Outside.qel").string(); }

    std::filesystem::path m_root;
};

// The files are copies of the same library, so only the location can explain the different
// treatment. The answer is kept for the resolved path, which lets the relative and the absolute
// spelling share it.
TEST_F(PluginFolders, AFileOutsideTheProgramFolderLoadsOnlyWhenTheUserSaysYesOnce)
{
    QelInstance inside;
    EXPECT_TRUE(inside.Load(&doc, "Inside.qel", ObjectRole::Linked));
    EXPECT_THAT(fake.messages.Requests(), IsEmpty());

    fake.messages.QueueAnswer(MessageAnswer::No);
    QelInstance refused;
    // The two dots have to be folded away before the location is judged. Joined but unresolved,
    // this path would begin with the program folder and look as if it lay inside.
    EXPECT_FALSE(refused.Load(&doc, "../other/Outside.qel", ObjectRole::Linked));
    EXPECT_TRUE(refused.HasReportedLoadFailure());
    EXPECT_FALSE(IsLibraryLoaded(Outside()));
    ASSERT_EQ(fake.messages.Requests().size(), 1u); // no offer to look for the file
    const MessageRequest& question = fake.messages.Requests()[0];
    EXPECT_EQ(question.stringId, Str::LoadOutsideQel);
    EXPECT_EQ(question.text, "The Qel file \"" + Outside() +
                                 "\" is not in the program's folder. Loading a Qel file runs "
                                 "its code. Do you wish to load it?");
    EXPECT_EQ(question.buttons, MessageButtons::YesNo);
    // With No as the default, accepting the box unread does not run the file's code.
    EXPECT_EQ(question.defaultAnswer, MessageAnswer::No);

    // The answer holds for the session: the same file is not asked about again.
    QelInstance again;
    // No answer is queued for this load. It uses the absolute spelling, and the No given for the
    // relative one has to cover it, so the count of requests stays at 1.
    EXPECT_FALSE(again.Load(&doc, Outside(), ObjectRole::Linked));
    EXPECT_EQ(fake.messages.Requests().size(), 1u);

    // New services and a new document start without the earlier No, so the same file is asked
    // about once more.
    FakeServices other;
    Doc otherDoc(other.services);
    other.messages.QueueAnswer(MessageAnswer::Yes);
    QelInstance allowed;
    EXPECT_TRUE(allowed.Load(&otherDoc, Outside(), ObjectRole::Linked));
    QelInstance second;
    // The other direction of the same rule: the Yes was given for the absolute spelling and now
    // covers the relative one.
    EXPECT_TRUE(second.Load(&otherDoc, "../other/Outside.qel", ObjectRole::Linked));
    EXPECT_EQ(other.messages.Requests().size(), 1u);
}

// Both paths have a bait file under prog/. For example, C:\Lumbra\X.qel would reach
// prog/C:/Lumbra/X.qel if its backslashes were turned into slashes and it were joined to the
// program folder. The box must be the one for a file not found, not the question about loading
// from outside.
TEST_F(PluginFolders, AWindowsDrivePathIsNotFoundAndOffersTheSearch)
{
    for (const char* path : {"C:\\Lumbra\\X.qel", "C:X.qel"}) {
        SCOPED_TRACE(path);
        FakeServices other;
        Doc otherDoc(other.services);
        other.messages.QueueAnswer(MessageAnswer::Cancel);
        QelInstance instance;
        EXPECT_FALSE(instance.Load(&otherDoc, path, ObjectRole::Linked));
        EXPECT_FALSE(instance.GetModule().IsLoaded());
        ASSERT_EQ(other.messages.Requests().size(), 1u);
        EXPECT_EQ(other.messages.Requests()[0].stringId, Str::UnableToLoadQel);
    }
}

// Without a document there are no services to show a box or a picker through, so Load has to fail
// on its own and must not follow the null pointer.
TEST_F(QelInstanceTest, AMissingFileWithoutADocumentFailsWithoutAsking)
{
    QelInstance instance;
    EXPECT_FALSE(instance.Load(nullptr, "/nowhere/Missing.qel", ObjectRole::Linked));
}

// The order matters because QelDestroy is code inside the library: it has to run while the library
// is still loaded.
TEST_F(QelInstanceTest, TeardownDeletesTheChartsThenDestroysTheObjectThenUnloads)
{
    // Held by pointer so that the test picks the moment of destruction and can look at the results
    // afterwards.
    auto instance = std::make_unique<QelInstance>();
    LoadRecorder(*instance);
    // Copied now, because the module goes away together with the instance.
    const std::string path = instance->GetModule().Path();
    RecorderClient recorder(*instance);
    // unique_ptr::reset stores null before it deletes the old object, so instance.get() would
    // already be null inside the callback. The raw pointer still reaches the object that is being
    // torn down.
    QelInstance* raw = instance.get();
    // No chart count can be -1, so a callback that never ran cannot pass for the expected 0.
    int chartsAtDestroy = -1;
    // Runs at the moment a line is logged, which is how the chart count can be sampled in the
    // middle of the teardown.
    recorder.OnLine([&](const std::string& line) {
        if (line == "QelDestroy") {
            chartsAtDestroy = raw->GetChartCount();
        }
    });

    instance.reset();

    // QelDestroy is expected alone although nothing was taken before: the lines of the load are
    // not part of Lines().
    EXPECT_THAT(recorder.Lines(), ElementsAre("QelDestroy"));
    EXPECT_EQ(chartsAtDestroy, 0);
    EXPECT_FALSE(IsLibraryLoaded(path));
}

// What the host itself must answer for one action id. The exported flags do not follow the
// recorder's rule of odd ids: 10 is exported and 3 is not, so an answer from the wrong side shows
// up.
struct ActionCase {
    int type;
    const char* name;
    const char* description;
    bool exported;
};

// The ids run from 2 to 12 without a gap. Their neighbours 1 and 13 are in kPluginActionIds, so
// both edges of the host's range are tested.
constexpr ActionCase kActionCases[] = {
    {2, "Condition", "Conditionally branch", false},
    {3, "Internet", "Jump to a location on the Internet", false},
    {4, "Timer", "Set up a timer", false},
    {5, "Assign", "Assign an expression or URL contents to a variable", false},
    {6, "Pause", "Pause for a duration", false},
    {7, "Event", "Execute an internal or user defined event", true},
    {8, "Audio", "Start or stop playing audio", false},
    {9, "Output", "Write to the status line in browser or console", false},
    {10, "Visible", "Set visible or hide", true},
    {11, "Stop", "Stop any activity (except resource loading)", true},
    {12, "Cursor", "Set the cursor to display", true},
};

// Ids the host does not own go to the plug-in (the recorder exports odd ids).
constexpr std::array kPluginActionIds = {0, 1, 13, 19, 20, -1};

TEST_F(QelInstanceTest, BuiltInActionsAreAnsweredByTheHost)
{
    QelInstance instance;
    LoadRecorder(instance);
    RecorderClient recorder(instance);
    // Drops the lines of the load, so that the empty log at the end speaks only of the loop.
    recorder.Take();
    for (const ActionCase& c : kActionCases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(instance.GetActionName(c.type), c.name);
        EXPECT_EQ(instance.GetActionDescription(c.type), c.description);
        EXPECT_EQ(instance.IsActionExported(c.type), c.exported);
        QelBitmapPtr image = instance.GetActionImage(c.type);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->width, 16);
        EXPECT_EQ(image->height, 16);
    }
    // Read once after all eleven ids; a single question passed on to the plug-in would have left a
    // line.
    EXPECT_THAT(recorder.Take(), IsEmpty());
}

TEST_F(QelInstanceTest, OtherActionIdsAreAnsweredByThePlugin)
{
    QelInstance instance;
    LoadRecorder(instance);
    RecorderClient recorder(instance);
    recorder.Take();
    for (int type : kPluginActionIds) {
        SCOPED_TRACE(type);
        const std::string id = std::to_string(type);
        EXPECT_EQ(instance.GetActionName(type), "PluginAction" + id);
        EXPECT_EQ(instance.GetActionDescription(type), "PluginActionText" + id);
        // In two's complement the lowest bit of -1 is set, so -1 counts as odd: it is exported
        // like 1, 13 and 19, while 0 and 20 are not.
        EXPECT_EQ(instance.IsActionExported(type), (type & 1) != 0);
        QelBitmapPtr image = instance.GetActionImage(type);
        ASSERT_NE(image, nullptr);
        // The recorder writes the id into the first pixel, which proves the id that reached it.
        // For -1 the cast gives 4294967295.
        EXPECT_EQ(image->pixels[0], static_cast<uint32_t>(type));
        // Taken inside the loop, so each id has to account for exactly four calls in the order
        // made above.
        EXPECT_THAT(recorder.Take(),
                    ElementsAre("ActionName(" + id + ")", "ActionDescription(" + id + ")",
                                "ActionExport(" + id + ")", "ActionImage(" + id + ")"));
    }
    // A null text from the plug-in becomes an empty string, while a null image stays null, so
    // callers must test the image pointer.
    EXPECT_EQ(instance.GetActionName(kRecorderNullId), "");
    EXPECT_EQ(instance.GetActionDescription(kRecorderNullId), "");
    EXPECT_EQ(instance.GetActionImage(kRecorderNullId), nullptr);
}

// The row number is the event id, from 0 for PageEnter to 12 for UserEvent, so the order of the
// rows matters. Event 13 is the first that the plug-in answers.
constexpr std::array<std::array<const char*, 2>, 13> kHostEvents = {{
    {"PageEnter", "The user has entered the page"},
    {"PageLoaded", "All resources have completed loading"},
    {"PageExit", "The user has exited the page"},
    {"MouseDown", "A mouse button has been pressed"},
    {"MouseMove", "The mouse has been moved"},
    {"MouseUp", "A mouse button has been released (clicked)"},
    {"MouseEnter", "The mouse has entered the Qel"},
    {"MouseExit", "The mouse has exited the Qel"},
    {"MouseDrag", "The mouse has been dragged"},
    {"MouseDblClick", "A mouse button has been double clicked"},
    {"Key", "A key has been pressed"},
    {"Timer", "A timer has elapsed"},
    {"UserEvent", "User event received"},
}};

TEST_F(QelInstanceTest, HostEventsComeFromTheHostAndTheRestFromThePlugin)
{
    QelInstance instance;
    LoadRecorder(instance);
    RecorderClient recorder(instance);
    recorder.Take();
    for (int event = 0; event < static_cast<int>(kHostEvents.size()); ++event) {
        SCOPED_TRACE(event);
        EXPECT_EQ(instance.GetEventName(event), kHostEvents[static_cast<size_t>(event)][0]);
        EXPECT_EQ(instance.GetEventDescription(event), kHostEvents[static_cast<size_t>(event)][1]);
        EXPECT_NE(instance.GetEventImage(event), nullptr);
    }
    EXPECT_THAT(recorder.Take(), IsEmpty());

    // One id just past the host's table and one before it. A test of the upper bound alone would
    // index the table at -1.
    for (int event : {13, -1}) {
        const std::string id = std::to_string(event);
        EXPECT_EQ(instance.GetEventName(event), "PluginEvent" + id);
        EXPECT_EQ(instance.GetEventDescription(event), "PluginEventText" + id);
        EXPECT_EQ(instance.GetEventImage(event)->pixels[0], static_cast<uint32_t>(event));
        EXPECT_THAT(recorder.Take(), ElementsAre("EventName(" + id + ")", "EventDescription(" + id + ")",
                                                 "EventImage(" + id + ")"));
    }
    EXPECT_EQ(instance.GetEventName(kRecorderNullId), "");
    EXPECT_EQ(instance.GetEventDescription(kRecorderNullId), "");
}

TEST_F(QelInstanceTest, WrappersPassTheObjectExportsThrough)
{
    QelInstance instance;
    LoadRecorder(instance);
    RecorderClient recorder(instance);
    recorder.Take();

    EXPECT_EQ(instance.GetClass(), "Recorder");
    EXPECT_EQ(instance.GetDescription(), ""); // the recorder answers NULL
    instance.SetSize(7, 9);
    const QelSize size = instance.GetSize();
    EXPECT_EQ(size.cx, 7);
    EXPECT_EQ(size.cy, 9);
    // The host only passes the window handle on, so any recognisable value will do; 5 is no real
    // address and must not be dereferenced.
    instance.SetWindow(reinterpret_cast<void*>(5));
    EXPECT_TRUE(instance.Wizard());
    instance.StopActivity();
    EXPECT_EQ(instance.GetActionTotal(), kRecorderActionTotal);
    EXPECT_EQ(instance.GetEventTotal(), kRecorderEventTotal);
    // Asked twice on purpose: two EventTotal lines in the log show that the wrapper asks the
    // plug-in each time and keeps no copy.
    EXPECT_EQ(instance.GetEventTotal(), kRecorderEventTotal);
    EXPECT_NE(instance.GetImage(), nullptr);
    EXPECT_THAT(recorder.Take(),
                ElementsAre("QelClass", "QelDescription", "QelSizeSet(7,9)", "QelSizeGet",
                            "QelWindowSet(5)", "QelWizard", "QelStopActivity", "ActionTotal",
                            "EventTotal", "EventTotal", "QelImage"));
}

TEST_F(QelInstanceTest, DrawsOnlyWhileVisibleAndVisibilityChangesOnlyWhileRunning)
{
    QelInstance instance;
    LoadRecorder(instance);
    RecorderClient recorder(instance);
    // Room for the 4 x 3 = 12 pixels of the surface below.
    std::array<uint32_t, 12> pixels{};
    QelSurface surface{pixels.data(), 4, 3, 4};

    instance.SetVisible(0); // not running: ignored
    EXPECT_EQ(instance.GetVisible(), 1);
    // SetVisible looks at the document's running flag, so the call that was ignored above now
    // takes effect.
    doc.SetRunningFlag(true);
    instance.SetVisible(0);
    EXPECT_EQ(instance.GetVisible(), 0);
    // Emptied right before Draw, so the empty log that follows shows that a hidden instance does
    // not pass the call on.
    recorder.Take();
    instance.Draw(surface);
    EXPECT_THAT(recorder.Take(), IsEmpty());

    instance.SetVisible(1);
    instance.Draw(surface);
    EXPECT_THAT(recorder.Take(), ElementsAre("QelDraw(4x3)"));
}

// A refused Load leaves an instance in this state, so the wrappers must cope without any export to
// call: actions do nothing, texts are empty, numbers are 0 and pointers are null.
TEST_F(QelInstanceTest, AnUnboundInstanceAnswersWithoutAPlugin)
{
    QelInstance instance;
    std::array<uint32_t, 1> pixel{};
    QelSurface surface{pixel.data(), 1, 1, 1};
    instance.Draw(surface);
    instance.SetSize(3, 4);
    instance.ExecuteEvent(0);
    // Still 0 after SetSize(3, 4): the host does not remember a size of its own.
    EXPECT_EQ(instance.GetSize().cx, 0);
    EXPECT_EQ(instance.GetClass(), "");
    EXPECT_EQ(instance.GetImage(), nullptr);
    EXPECT_FALSE(instance.Wizard());
    EXPECT_EQ(instance.GetEventTotal(), 0);
    EXPECT_EQ(instance.GetActionName(20), "");
    EXPECT_FALSE(instance.IsActionExported(20));
    // Ids that belong to the host keep their answers with no library bound. Id 20 above would go
    // to the plug-in and therefore comes back empty.
    EXPECT_EQ(instance.GetActionName(7), "Event");
    EXPECT_EQ(instance.GetEventName(12), "UserEvent");
}

// A negative count is final, counts from 0 up follow the calls, and the largest int takes no more
// additions.
TEST(QelInstanceReferences, ChangeOnlyWhileNotNegative)
{
    struct Case {
        int start;
        bool add;
        int expected;
    };
    // A release at 0 matches no reference: the count becomes -1 and stays there. A full count
    // stays full rather than wrapping round.
    constexpr int kFull = std::numeric_limits<int>::max();
    // A release takes 2 to 1 and 0 to -1, and from -1 neither call leads away. The full count
    // ignores an addition, because incrementing the largest int is undefined in C++, but a release
    // still lowers it by one.
    constexpr Case kCases[] = {
        {0, true, 1},   {2, false, 1},        {0, false, -1},           {-1, true, -1},
        {-1, false, -1}, {kFull, true, kFull}, {kFull, false, kFull - 1},
    };
    for (const Case& c : kCases) {
        // A new instance for each case, since a count that has reached -1 could not be moved by
        // the next case's calls.
        QelInstance instance;
        instance.SetReferenceCount(c.start);
        c.add ? instance.AddReference() : instance.RemoveReference();
        EXPECT_EQ(instance.GetReferenceCount(), c.expected) << c.start << (c.add ? " +1" : " -1");
    }
}

} // namespace
