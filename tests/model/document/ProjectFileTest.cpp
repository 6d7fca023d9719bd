/*
 * Pins down the project file byte by byte and checks that loading survives damaged input. The
 * expected bytes of a blank project are built by hand, so that reader and writer cannot agree on a
 * shared mistake. RichProject fills a document with linked objects, variables and actions and
 * saves it once; its tests read those bytes back, cut them short or change them. The corrupt-file
 * tests edit the blank bytes at fixed offsets, so the layout in BlankProjectBytes and the offset
 * constants have to change together.
 */
#include "ProjectFixture.h"

#include "model/actions/Action.h"
#include "model/actions/ActionChart.h"
#include "model/actions/ActionCondition.h"
#include "support/RecorderDoc.h"
#include "platform/ArchiveError.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace {

// True while `path` is loaded in this process.
bool IsLibraryLoaded(const std::string& path)
{
    // RTLD_NOLOAD gives a handle only if the library is already in the process. That handle counts
    // as a further use, so it is closed again, or the check itself would keep the library loaded.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle) {
        dlclose(handle);
    }
    return handle != nullptr;
}

// The chart record of an event whose chart holds only its start action at (10, 10).
void AppendBlankChart(Bytes& bytes)
{
    // The Int is the number of actions, the Word the action type, and the last Record argument the
    // owner's id, 0 for the project. One such chart takes 23 bytes.
    bytes.Int(1).Word(0xFFFF).Record("", {10, 10}, -1, 0);
}

// A new blank project, derived from the file layout by hand.
std::vector<uint8_t> BlankProjectBytes()
{
    // Adds up to 97 bytes before the charts. Six empty strings of one length byte each and the
    // actions-edited Int make 10, where the linked count stands. That count, three Ints and the 16
    // bytes of the font path reach 42, four more Ints and the script 74, and the name, count, size
    // and variable count 97.
    Bytes bytes;
    bytes.Str("").Str("").Str("").Str("");   // first name, surname, organisation, description
    bytes.Str("").Str("");                   // code base (setting empty), page path
    bytes.Int(0);                            // actions edited
    bytes.Int(0);                            // no linked objects
    bytes.Int(2).Int(5).Int(0x969696);       // sign: border style, width, colour
    bytes.Str("Fonts\\font1.vlf");           // sign: font file
    bytes.Int(1).Int(0x5A5A5A).Int(0);       // sign: wait for resources, off colour, background
    bytes.Int(0).Str("Text to display");     // sign: LED style, script
    bytes.Str("NewQel").Int(0);              // name, reference count
    bytes.Int(500).Int(50);                  // size
    bytes.Int(0);                            // no user variables
    for (int event = 0; event < 16; ++event) {
        AppendBlankChart(bytes);
    }
    return bytes.data;
}

TEST(ProjectFile, ANewBlankProjectHasTheseBytes)
{
    SignDoc blank;
    if (!blank.Loaded()) {
        GTEST_SKIP() << "no sign plug-in at " << SignPluginPath();
    }
    const std::vector<uint8_t> expected = BlankProjectBytes();
    // 97 bytes of header and 16 charts of 23 bytes make 465. A wrong length stops the test before
    // a long byte comparison.
    ASSERT_EQ(expected.size(), 97u + 16u * 23u);
    EXPECT_EQ(Save(blank.doc), expected);

    // A 300-character description takes the WORD length prefix.
    blank.doc.GetSummary().description = std::string(300, 'd');
    const std::vector<uint8_t> bytes = Save(blank.doc);
    // Three empty strings fill bytes 0 to 2, so the description's prefix starts at 3: the mark
    // 0xFF, then 300, which is 0x012C, with its low byte first.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 3, bytes.begin() + 6),
              (std::vector<uint8_t>{0xFF, 0x2C, 0x01}));
}

void PutInt(std::vector<uint8_t>& bytes, size_t at, int32_t value)
{
    // The offsets need not be multiples of four, so the value is copied bytewise instead of
    // through an int pointer. The copy uses the machine's byte order, which has to be the file's:
    // low byte first.
    std::memcpy(bytes.data() + at, &value, sizeof value);
}

// Where the project object's reference count stands: after its name "NewQel".
size_t CountAt(const std::vector<uint8_t>& bytes)
{
    // The length byte 6 is part of the search, so a longer string ending in the same letters does
    // not match. In a blank file the name starts at 74 and the result is 81.
    const std::string name = "\x06NewQel";
    const auto found = std::search(bytes.begin(), bytes.end(), name.begin(), name.end());
    EXPECT_NE(found, bytes.end());
    return static_cast<size_t>(found - bytes.begin()) + name.size();
}

// A project with two linked objects, user variables, every built-in action type (some for the
// linked objects) and every sign action.
class RichProject : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!source.Loaded()) {
            GTEST_SKIP() << "no sign plug-in at " << SignPluginPath();
        }
        Doc& doc = source.doc;
        doc.GetSummary() = {"Ada", "Byron", "Engines & Co", "A \"sign\""};
        doc.SetCodeBase("classes");
        doc.SetPagePath("page.html");
        doc.SetActionsEdited(1);
        // The linked objects are added before the charts are filled, because the actions below
        // need them as owners.
        QelInstance* first = doc.AddLinkedObject(TestPluginPath("Recorder"));
        QelInstance* second = doc.AddLinkedObject(TestPluginPath("RecorderB"));
        ASSERT_TRUE(first && second);
        first->SetName("Lamp");
        second->SetName("Bell");
        QelInstance& project = source.Project();
        project.AddVariable("speed", "how fast");
        project.AddVariable("lap", "");
        ActionChart& chart = *project.GetChart(0);
        // `last` is the tail of the chain: each new action is connected from it and then takes its
        // place.
        Action* last = &chart.GetAction(0);
        for (int type = 2; type <= 12; ++type) {
            last = &Append(doc, 0, project, type, *last);
            last->SetComment("step " + std::to_string(type));
        }
        for (int type = 20; type <= 24; ++type) {
            last = &Append(doc, 0, project, type, *last);
        }
        // Index 0 is the start action, so index 1 is the type 2 action appended first, which is
        // what the cast needs. By the same count index 5 is the type 6 action.
        auto& condition = static_cast<ActionCondition&>(chart.GetAction(1));
        condition.SetExpression("speed > 3");
        ASSERT_EQ(condition.ConnectCondition(chart.GetAction(5)), 1);
        // Two actions for the second object and one for the first give the reference counts that
        // the read-back test expects.
        Action& bell = Append(doc, 5, *second, 4, project.GetChart(5)->GetAction(0));
        static_cast<void>(Append(doc, 5, *second, 6, bell));
        static_cast<void>(Append(doc, 7, *first, 11, project.GetChart(7)->GetAction(0)));
        // Saved last, so that the bytes cover everything set up above.
        bytes = Save(doc);
    }

    SignDoc source;
    std::vector<uint8_t> bytes;
};

TEST_F(RichProject, ReadsBackToTheSameFile)
{
    SignDoc copy;
    HintLog hints;
    copy.doc.AddObserver(hints);
    Load(copy.doc, bytes);
    EXPECT_EQ(copy.Project().GetReferenceCount(), source.Project().GetReferenceCount());
    const std::vector<uint8_t> again = Save(copy.doc);
    // This form of std::mismatch stops at the shorter range, so it also works when the two lengths
    // differ.
    const auto differ = std::mismatch(again.begin(), again.end(), bytes.begin(), bytes.end());
    EXPECT_EQ(again, bytes) << "first difference at " << (differ.first - again.begin()) << ": "
        << ::testing::PrintToString(std::vector<uint8_t>(differ.first - 8, differ.first + 24)) << " vs "
        << ::testing::PrintToString(std::vector<uint8_t>(differ.second - 8, differ.second + 24));
    // Observers hear of the load after everything else, so they can look at a complete document.
    EXPECT_EQ(hints.lines.back(), "DocumentLoaded");

    Doc& doc = copy.doc;
    EXPECT_EQ(doc.GetSummary().organisation, "Engines & Co");
    EXPECT_EQ(doc.GetActionsEdited(), 1);
    ASSERT_EQ(doc.GetLinkedObjectCount(), 2);
    EXPECT_EQ(doc.GetLinkedObject(1).GetName(), "Bell");
    EXPECT_EQ(doc.GetLinkedObject(1).GetId(), 2);
    // Counts of linked objects are rebuilt from the actions that target them.
    EXPECT_EQ(doc.GetLinkedObject(0).GetReferenceCount(), 1);
    EXPECT_EQ(doc.GetLinkedObject(1).GetReferenceCount(), 2);
    // The owner must be the linked object of the loaded document, found again through its stored
    // id.
    EXPECT_EQ(copy.Project().GetChart(5)->GetAction(1).GetOwner(), &doc.GetLinkedObject(1));
    // The start action, 11 of types 2 to 12 and 5 of types 20 to 24.
    EXPECT_EQ(copy.Project().GetChart(0)->GetActionCount(), 17);
    const Variable* speed = copy.Project().GetEngine().FindVariable("speed");
    ASSERT_NE(speed, nullptr);
    EXPECT_EQ(speed->Description(), "how fast");
    EXPECT_EQ(speed->Value(), "");
}

// SetUp made the first save, so these are the second and third of the same document.
TEST_F(RichProject, SuccessiveSavesOfOneDocumentAreIdentical)
{
    // The first save grew its buffer; the later ones write into the room it left.
    EXPECT_EQ(Save(source.doc), bytes);
    EXPECT_EQ(Save(source.doc), bytes);
}

TEST_F(RichProject, EveryStrictPrefixFailsAndLeavesNothingBehind)
{
    const std::vector<uint8_t> file = bytes;
    // The source document holds the same plug-in library open. Unless it lets go, the library
    // would count as loaded whatever the reader does.
    source.doc.DeleteContents();
    ASSERT_FALSE(IsLibraryLoaded(TestPluginPath("RecorderB")));
    // One reader takes all the failing loads in turn, so anything a failed load left behind would
    // show in a later round.
    SignDoc reader;
    for (size_t length = 0; length < file.size(); ++length) {
        // Each length from 0 to one byte short of the file must throw. Afterwards the document has
        // no linked object, chart 0 has its start action alone, and the plug-in library is
        // unloaded.
        EXPECT_THROW(Load(reader.doc, std::span(file.data(), length)), ArchiveError) << length;
        ASSERT_EQ(reader.doc.GetLinkedObjectCount(), 0) << length;
        ASSERT_EQ(reader.Project().GetChart(0)->GetActionCount(), 1) << length;
        ASSERT_FALSE(IsLibraryLoaded(TestPluginPath("RecorderB"))) << length;
    }
    // After all those failures the same document must still take the whole file.
    Load(reader.doc, file);
    EXPECT_EQ(Save(reader.doc), file);
}

TEST_F(RichProject, OpenThenSaveIsAFixedPoint)
{
    // Whatever count a file holds, loading gives the one its actions imply.
    PutInt(bytes, CountAt(bytes), 7777);
    std::vector<std::vector<uint8_t>> saves;
    // The first round reads the altered bytes, each later one the save of the round before, always
    // in a new document.
    for (int round = 0; round < 3; ++round) {
        SignDoc reader;
        Load(reader.doc, saves.empty() ? bytes : saves.back());
        saves.push_back(Save(reader.doc));
    }
    EXPECT_EQ(saves[0], saves[1]);
    EXPECT_EQ(saves[1], saves[2]);
    // The source document never saw the 7777, so its count is the one the actions imply.
    const int32_t count = source.Project().GetReferenceCount();
    EXPECT_EQ(0, std::memcmp(saves[0].data() + CountAt(saves[0]), &count, sizeof count));
}

// Offsets in a blank project file.
constexpr size_t kLinkedCountAt = 10;
// The four bytes just before this offset hold the number of user variables.
constexpr size_t kFirstChartAt = 97;


TEST(ProjectFile, CorruptFilesFailWithTheArchiveError)
{
    SignDoc reader;
    if (!reader.Loaded()) {
        GTEST_SKIP() << "no sign plug-in at " << SignPluginPath();
    }
    using Cause = ArchiveError::Cause;
    struct Case {
        const char* what;
        // Gets a new copy of the blank file for each row and may change its length.
        std::function<void(std::vector<uint8_t>&)> corrupt;
        Cause cause;
    };
    const std::vector<Case> cases = {
        {"negative linked count", [](auto& b) { PutInt(b, kLinkedCountAt, -1); }, Cause::Generic},
        {"absurd linked count", [](auto& b) { PutInt(b, kLinkedCountAt, 0x7FFFFFFF); },
         Cause::Generic},
        {"unknown owner id before a plug-in block",
         [](auto& b) {
             // Says that chart 0 has two actions, then puts a second record right after the
             // 23-byte start record. Its owner id 7 belongs to no object, since the file has no
             // linked ones.
             PutInt(b, kFirstChartAt, 2);
             Bytes effect;
             effect.Word(20).Record("", {0, 0}, -1, 7);
             b.insert(b.begin() + kFirstChartAt + 23, effect.data.begin(), effect.data.end());
         },
         Cause::Generic},
        {"chart without start", [](auto& b) { PutInt(b, kFirstChartAt, 0); }, Cause::Generic},
        {"absurd string length",
         [](auto& b) {
             // The empty first name gets the longest prefix: 0xFF, then the Word 0xFFFF, then the
             // 32-bit length 0x7FFFFFFF, far more than the file holds.
             b[0] = 0xFF;
             b.insert(b.begin() + 1, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F});
         },
         Cause::BadLength},
        {"missing linked plug-in",
         [](auto& b) {
             // The count now promises one linked object, and the two short strings inserted right
             // behind it name a plug-in that does not exist.
             PutInt(b, kLinkedCountAt, 1);
             const std::vector<uint8_t> entry = {1, 'x', 4, 'n', 'o', 'n', 'e'};
             b.insert(b.begin() + kLinkedCountAt + 4, entry.begin(), entry.end());
         },
         Cause::Generic},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> file = BlankProjectBytes();
        c.corrupt(file);
        try {
            Load(reader.doc, file);
            // Reached only if Load did not throw, which is a failure of its own.
            ADD_FAILURE() << c.what << " was read";
        } catch (const ArchiveError& error) {
            EXPECT_EQ(error.GetCause(), c.cause) << c.what << ": " << error.what();
        }
        EXPECT_EQ(reader.doc.GetLinkedObjectCount(), 0) << c.what;
    }
}

TEST(ProjectFile, AStoredVariableTheEngineRefusesIsSkipped)
{
    SignDoc reader;
    if (!reader.Loaded()) {
        GTEST_SKIP() << "no sign plug-in at " << SignPluginPath();
    }
    // Replace "no user variables" by three: a built-in's name, a bad name, and a good one.
    std::vector<uint8_t> file = BlankProjectBytes();
    Bytes variables;
    // Each variable is stored as a name and a description. "timer" is taken by a built-in, "9x"
    // starts with a digit, and "lap" is acceptable.
    variables.Int(3).Str("timer").Str("").Str("9x").Str("").Str("lap").Str("laps");
    // The old four-byte count is cut out and the new block goes in at the same place, which moves
    // the charts back.
    file.erase(file.begin() + kFirstChartAt - 4, file.begin() + kFirstChartAt);
    file.insert(file.begin() + kFirstChartAt - 4, variables.data.begin(), variables.data.end());
    Load(reader.doc, file);
    const ExpressionEngine& engine = reader.Project().GetEngine();
    // The refused variables are dropped but their bytes are still consumed, so "lap" and the
    // charts behind it are read from the right place.
    EXPECT_EQ(engine.CountVariables(kUserVariable), 1);
    ASSERT_NE(engine.FindVariable("lap"), nullptr);
    EXPECT_EQ(engine.FindVariable("lap")->Description(), "laps");
}

} // namespace
