/*
 * Drives the host callback table through the Recorder test plug-in, which calls a slot by number
 * and logs the call. The effects are seen in three places: the fake event pump, a ViewTrace
 * observing the document, and the plug-in's log. Text results built by the host share one scratch
 * string, so an earlier pointer shows the text of the latest such call. The log has to be emptied
 * with Take between steps wherever a test compares it, or older lines mix with new ones.
 */
#include "model/plugin/HostCallbacks.h"

#include "support/TestPlugins.h"
#include "model/document/Doc.h"
#include "model/plugin/QelInstance.h"
#include "support/FakeServices.h"
#include "support/RecorderClient.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using ::testing::ElementsAre;

// Writes what reaches the views as "console(<text>)", "status(<text>)" or
// "redraw(<self|other>)".
class ViewTrace final : public DocObserver {
public:
    explicit ViewTrace(const QelInstance& self) : m_self(self) {}

    void OnConsoleText(std::string_view line) override { Add("console(" + std::string(line) + ")"); }
    void OnStatusText(std::string_view line) override { Add("status(" + std::string(line) + ")"); }
    void OnRedrawObject(QelInstance& object) override
    {
        // Compares addresses, so only the watched instance itself counts as self.
        Add(std::string("redraw(") + (&object == &m_self ? "self" : "other") + ")");
    }

    // From this call on, each notification throws.
    void Throw() { m_throw = true; }

    std::string text;

private:
    void Add(const std::string& call)
    {
        // Throws before appending, so a failed notification leaves nothing in the text.
        if (m_throw) {
            throw std::runtime_error("view failed");
        }
        text += call;
    }

    const QelInstance& m_self;
    bool m_throw = false;
};

class HostCallbacksTest : public ::testing::Test {
protected:
    // The recorder is made only after Load has succeeded, which is why it is optional. Take then
    // drops what has been logged so far, and the observer joins last, so tests start with an empty
    // log and trace.
    void SetUp() override
    {
        ASSERT_TRUE(instance.Load(&doc, TestPluginPath("Recorder"), ObjectRole::Project));
        recorder.emplace(instance);
        recorder->Take();
        doc.AddObserver(hints);
    }

    // What a callback did that can be seen outside the instance: pumps, hints, and the
    // plug-in's own calls among `lines` (its log without the callback's own line).
    std::string Effects(const std::vector<std::string>& lines) const
    {
        // The parts come grouped, not in order of time: pumps, then view calls, then plug-in
        // calls. Slot 7 with 13 gives "pump(0)EventExecute(13)".
        std::string effects;
        for (void* window : fake.pump.Windows()) {
            effects += "pump(" + std::to_string(reinterpret_cast<intptr_t>(window)) + ")";
        }
        effects += hints.text;
        for (const std::string& line : lines) {
            // rfind from position 0 can match only at the start, so this tests for a prefix.
            if (line.rfind("Callback(", 0) != 0) {
                effects += line;
            }
        }
        return effects;
    }

    // The order of these members matters: doc is built from the services in fake, and hints binds
    // to instance.
    FakeServices fake;
    Doc doc{fake.services};
    QelInstance instance;
    ViewTrace hints{instance};
    std::optional<RecorderClient> recorder;
};

struct SlotCase {
    int slot;
    int a;
    int b;
    const char* text;
    const char* result;  // quoted text, "NULL", an int, or "" for slots without a result
    bool scratch;        // the text result is the scratch string
    const char* effects; // see Effects()
};

// Free variable slots (index 10 of the user table) keep rows 9, 10 and 12 valid with any
// engine. The document is running.
const SlotCase kSlotCases[] = {
    {0, 7, 0, nullptr, "", false, "pump(7)"},
    {0, 0, 0, nullptr, "", false, "pump(0)"},
    {1, 0, 0, nullptr, "1", false, ""},
    {2, 0, 0, "hello", "", false, "console(hello)"},
    {2, 1, 0, "hello", "", false, "status(hello)"},
    {2, 1, 0, nullptr, "", false, "status()"},
    {3, 4, 0, nullptr, "\"'\"", true, ""},
    {4, 1, 0, "a|b{1}", "\"a\\|b{_1_}|\"", true, ""},
    {4, 0, 0, nullptr, "\"~\"", true, ""},
    {5, 0, 2, nullptr, "0", false, ""},
    {6, 0, 0, "x{1+2}y\\", "\"x3y\\\"", true, ""},
    {6, 0, 0, "\\{x}", "\"{x}\"", true, ""},
    {6, 0, 0, nullptr, "\"\"", true, ""},
    {7, 13, 0, nullptr, "", false, "pump(0)EventExecute(13)"},
    {7, -1, 0, nullptr, "", false, "EventExecute(-1)"},
    {8, 0, 0, nullptr, "", false, "redraw(self)"},
    {9, 10, 0, nullptr, "NULL", false, ""},
    {10, 10, 0, nullptr, "NULL", false, ""},
    {11, 0, 0, "v", "", false, ""},
    {12, 10, 0, "5", "1", false, ""},
    {13, 0, 0, nullptr, "\"\"", true, ""},
    {14, 0, 0, nullptr, "\"\"", true, ""},
    {15, 0, 0, "a.au", "0", false, ""},
    {16, 0, 1, nullptr, "", false, ""},
    {17, 0, 0, nullptr, "", false, ""},
};

TEST_F(HostCallbacksTest, EverySlotReachesItsOperation)
{
    doc.SetRunningFlag(true);
    for (const SlotCase& c : kSlotCases) {
        SCOPED_TRACE("slot " + std::to_string(c.slot) + " a " + std::to_string(c.a));
        // A fresh pump and an empty trace let each row see only its own effects.
        fake.pump = FakeEventPump();
        hints.text.clear();
        // Fetches the address of the scratch string, which the row's own result is compared with
        // below.
        const char* scratch = recorder->Invoke(6, 0, 0, "scratch");
        recorder->Take();

        const char* result = recorder->Invoke(c.slot, c.a, c.b, c.text);
        const std::vector<std::string> lines = recorder->Take();
        ASSERT_FALSE(lines.empty());
        // The callback's own line comes last, after calls the host made into the plug-in
        // meanwhile, such as EventExecute. Slots without a result have no "=" part.
        EXPECT_EQ(lines.back(), "Callback(" + std::to_string(c.slot) + ")" +
                                    (*c.result ? "=" + std::string(c.result) : std::string()));
        EXPECT_EQ(Effects(lines), c.effects);
        if (c.scratch) {
            // Compares addresses, not texts: the result must sit in the very string seen before.
            EXPECT_EQ(result, scratch);
        }
    }
}

TEST_F(HostCallbacksTest, IsRunningFollowsTheDocument)
{
    // Neither answer is -1, so a 0 below shows that the callback really replied.
    int running = -1;
    recorder->Invoke(1, 0, 0, nullptr, &running);
    EXPECT_EQ(running, 0);
    doc.SetRunningFlag(true);
    recorder->Invoke(1, 0, 0, nullptr, &running);
    EXPECT_EQ(running, 1);
}

TEST_F(HostCallbacksTest, EachStringResultOverwritesTheScratchString)
{
    const char* first = recorder->Invoke(6, 0, 0, "first");
    recorder->Invoke(6, 0, 0, "second");
    // The old pointer still leads to the scratch string, which now holds the second result.
    EXPECT_STREQ(first, "second");
    recorder->Invoke(3, 1);
    EXPECT_STREQ(first, "$");

    // Output copies its text into the scratch string before the views see it.
    const char* before = recorder->Invoke(6, 0, 0, "before");
    recorder->Invoke(2, 0, 0, "after");
    EXPECT_STREQ(before, "after");
    EXPECT_EQ(hints.text, "console(after)");

    // A plug-in may hand a host result straight back.
    hints.text.clear();
    const char* echo = recorder->Invoke(6, 0, 0, "echo");
    // The input is the scratch string itself here, so the host must not clear that string before
    // it has read the text.
    recorder->Invoke(2, 1, 0, echo);
    // The inner result is both source and target of the outer call. Afterwards echo reads "again",
    // as it points to the same string.
    recorder->Invoke(6, 0, 0, recorder->Invoke(6, 0, 0, "again"));
    EXPECT_EQ(hints.text, "status(echo)");
    EXPECT_STREQ(echo, "again");
}

TEST_F(HostCallbacksTest, VariableSlotsOutsideTheTablesAreRefused)
{
    struct Slot {
        int index;
        int kind;
    };
    // In each pair just one part is out of range. With 88 slots a kind, {88, 0} would be slot 0 of
    // kind 1 if the tables were addressed as one run, so the index needs a check of its own.
    constexpr Slot kOutside[] = {{-1, 0}, {88, 0}, {0, -1}, {0, 3}, {87, 3}, {88, 2}};
    for (const Slot& s : kOutside) {
        SCOPED_TRACE(std::to_string(s.index) + "," + std::to_string(s.kind));
        EXPECT_EQ(recorder->Invoke(9, s.index, s.kind), nullptr);
        EXPECT_EQ(recorder->Invoke(10, s.index, s.kind), nullptr);
        int set = -1;
        recorder->Invoke(12, s.index, s.kind, "1", &set);
        EXPECT_EQ(set, 0);
    }
}

TEST_F(HostCallbacksTest, VariableSlotsReachTheObjectsEngine)
{
    EXPECT_STREQ(recorder->Invoke(9, 0, 2), "timer");
    EXPECT_STREQ(recorder->Invoke(9, 40, 2), "PI");
    // No user variable exists yet, and a free slot gives null for its name.
    EXPECT_EQ(recorder->Invoke(9, 0, 0), nullptr);

    recorder->Invoke(11, 0, 0, "speed");
    recorder->Invoke(11, 0, 0, "SPEED"); // names are unique whatever their case
    recorder->Invoke(11, 0, 0, "9lives"); // not a name
    // Slot 11 returns nothing, so a refusal shows only in the count: of the three adds, just the
    // first took effect.
    EXPECT_EQ(instance.GetEngine().CountVariables(0), 1);
    EXPECT_STREQ(recorder->Invoke(9, 0, 0), "speed");

    int set = -1;
    recorder->Invoke(12, 0, 0, "42", &set);
    EXPECT_EQ(set, 1);
    EXPECT_EQ(instance.GetEngine().VariableAt(0, 0)->Value(), "42");
}

TEST_F(HostCallbacksTest, AddAudioGivesAnEqualNameItsFirstIndex)
{
    int index = -1;
    for (const char* name : {"a.au", "b.au", "a.au", "A.au", "b.au"}) {
        recorder->Invoke(15, 0, 0, name, &index);
        recorder->Take();
        // The third add gives 0 again and the last gives 1, while "A.au" is new because case
        // counts here. Had no index come back, -1 would turn into a huge size_t and at() would
        // throw.
        EXPECT_EQ(instance.GetAudioNames().at(static_cast<size_t>(index)), name);
    }
    EXPECT_THAT(instance.GetAudioNames(), ElementsAre("a.au", "b.au", "A.au"));
}

TEST_F(HostCallbacksTest, NoExceptionReachesThePlugin)
{
    hints.Throw();
    fake.pump.At(1, [] { throw std::runtime_error("pump failed"); });
    // Slots 2 and 8 fail in the view, slot 0 in the pump. All three lines in the log show that the
    // plug-in got control back each time.
    recorder->Invoke(2, 0, 0, "text");
    recorder->Invoke(8);
    recorder->Invoke(0);
    EXPECT_THAT(recorder->Take(), ElementsAre("Callback(2)", "Callback(8)", "Callback(0)"));
}

TEST(HostCallbacksTable, WithoutAHostContextNothingHappens)
{
    const HostCallbacks& table = GetHostCallbacks();
    // Without a context the answer is neutral and depends on the result type: 0, an empty text or
    // null. The calls without a result only have to return.
    EXPECT_EQ(table.HostIsRunning(nullptr), 0);
    EXPECT_STREQ(table.HostEncodeText(nullptr, "x", 0), "");
    EXPECT_EQ(table.HostVariableName(nullptr, 0, 2), nullptr);
    table.HostOutput(nullptr, "x", 0);
    table.HostPumpMessages(nullptr, nullptr);
}

} // namespace
