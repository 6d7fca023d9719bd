// The plug-in object base on its own: the wrappers of the host's callback table, the scratch
// string, and the base answers that every concrete object inherits.

#include "sign/plugin/FontHistory.h"
#include "sign/plugin/QelObject.h"
#include "sign/plugin/SignAction.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// ---- A fake host whose every slot records its index, context and arguments. ----

struct HostCall {
    // Position of the callback in the HostCallbacks table, counted from 0.
    int slot;
    void* host;
    std::string args;
};

// Shared by all tests because the callbacks are plain functions, so each test clears it before the
// calls it wants to check.
std::vector<HostCall> g_calls;
// Like the real host, every text result lives in one scratch string per context, so a wrapper
// that keeps a pointer instead of copying at once sees the next result.
std::string g_hostScratch;
// Only its address matters: Pump recognises it and records the word window instead of a pointer
// value that changes between runs.
int g_windowToken;
const char* const kInitialValues[] = {"Fonts\\font2.vlf"};

void Record(int slot, void* host, std::string args)
{
    g_calls.push_back({slot, host, std::move(args)});
}

// Each call overwrites the previous text. When GetVariable asks for a name and then a description,
// var6 is replaced by about6, so the name must have been copied in between.
const char* HostText(std::string text)
{
    g_hostScratch = std::move(text);
    return g_hostScratch.c_str();
}

std::string Join(std::initializer_list<std::string> parts)
{
    std::string text;
    // The first part is recognised by its address, not by the text being empty. An empty first
    // argument therefore still gets its comma, as in ",0" for empty console output.
    for (const std::string& part : parts)
        text += (&part == parts.begin() ? "" : ",") + part;
    return text;
}

std::string Str(int value)
{
    return std::to_string(value);
}

// The 18 slots of the fake host table, in table order.
void Pump(void* h, void* w) { Record(0, h, w == &g_windowToken ? "window" : w ? "other" : "null"); }
int32_t Running(void* h) { Record(1, h, ""); return 1; }
void Output(void* h, const char* t, int32_t s) { Record(2, h, Join({t, Str(s)})); }
const char* EncRef(void* h, int32_t i) { Record(3, h, Str(i)); return HostText("ref:" + Str(i)); }
const char* EncText(void* h, const char* t, int32_t l)
{
    // The arguments go into both the log and the result, so a test sees what was sent and that the
    // answer came back unchanged.
    Record(4, h, Join({t, Str(l)}));
    return HostText("text:" + Join({t, Str(l)}));
}
int32_t Append(void* h, int32_t e, int32_t t, QelInitialValues v, int32_t r)
{
    // Reads only the first value, so a list passed here needs at least one entry, which must be
    // text. A null list is recorded as the word null.
    std::string values = v ? static_cast<const char*>(v[0]) : "null";
    Record(5, h, Join({Str(e), Str(t), values, Str(r)}));
    return 1;
}
const char* Expand(void* h, const char* t)
{
    Record(6, h, t);
    return HostText(std::string("expanded:") + t);
}
void ExecEvent(void* h, int32_t e) { Record(7, h, Str(e)); }
void Redraw(void* h) { Record(8, h, ""); }
// Slots of kind k whose index is a multiple of 3 hold a variable.
const char* VarName(void* h, int32_t i, int32_t k)
{
    Record(9, h, Join({Str(i), Str(k)}));
    // Index 6 yields var6, while index 5 yields null, which stands for a free slot.
    return i % 3 == 0 ? HostText("var" + Str(i)) : nullptr;
}
const char* VarDesc(void* h, int32_t i, int32_t k)
{
    Record(10, h, Join({Str(i), Str(k)}));
    return HostText("about" + Str(i));
}
void AddVar(void* h, const char* n, const char* d) { Record(11, h, Join({n, d})); }
int32_t SetVar(void* h, int32_t i, const char* v, int32_t k)
{
    Record(12, h, Join({Str(i), v, Str(k)}));
    return 1;
}
const char* PickVar(void* h) { Record(13, h, ""); return HostText("picked-variable"); }
const char* PickFunc(void* h) { Record(14, h, ""); return HostText("picked-function"); }
// 42 differs from the -1 that AddAudio gives without a host, so the two outcomes cannot be
// confused.
int32_t AddAudio(void* h, const char* f) { Record(15, h, f); return 42; }
void PlayAudio(void* h, int32_t i, int32_t r) { Record(16, h, Join({Str(i), Str(r)})); }
void StopAudio(void* h, int32_t i) { Record(17, h, Str(i)); }

// Filled by position, so the order must be that of the HostCallbacks fields. Several neighbours
// share a signature, such as PickVar and PickFunc, and swapping them would compile; only the
// recorded slot number would show it.
constexpr HostCallbacks kFakeHost = {
    Pump, Running, Output, EncRef, EncText, Append, Expand, ExecEvent, Redraw,
    VarName, VarDesc, AddVar, SetVar, PickVar, PickFunc, AddAudio, PlayAudio, StopAudio,
};

// ---- A minimal concrete object and action. ----

class ProbeObject : public QelObject {
public:
    // The tag goes into the text of ActionName, so tests with two objects can tell whose answer
    // they hold.
    ProbeObject(void* host, const HostCallbacks* callbacks, std::string tag = "probe")
        : QelObject(host, callbacks), m_tag(std::move(tag))
    {
    }
    QelBitmap* Image() override { return nullptr; }
    const char* ClassName() override { return "Probe"; }
    void Draw(QelSurface&) override {}
    // Builds its answer in the scratch string, as concrete objects do.
    const char* ActionName(int32_t type) override { return ReturnToHost(m_tag + ":" + Str(type)); }

private:
    std::string m_tag;
};

class ProbeAction : public SignAction {
public:
    // Keeps a reference to the caller's flag and sets it in the destructor, so the flag must
    // outlive the action.
    ProbeAction(QelObject& owner, bool& destroyed) : SignAction(owner), m_destroyed(destroyed) {}
    ~ProbeAction() override { m_destroyed = true; }

private:
    bool& m_destroyed;
};

// ---- Each wrapper reaches its own slot with its own arguments. ----

struct WrapperCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything and use
    // globals such as g_windowToken instead.
    std::string (*call)(QelObject&); // runs the wrapper, returns what it gave as text
    const char* calls;               // the host calls it made: "slot(args)" joined by spaces
    const char* result;              // its result with the fake host
    // Used for two situations: no table at all, and a table whose slots are null.
    const char* neutral;             // its result when the host offers no such callback
};

std::string Flag(bool value)
{
    return value ? "1" : "0";
}

std::string GetVariableText(QelObject& o, int32_t index)
{
    // The starting text shows whether the outputs were touched. Index 6 gives "1 var6 about6",
    // while the free index 5 must leave both alone and gives "0 keep keep".
    std::string name = "keep";
    std::string description = "keep";
    bool found = o.GetVariable(index, name, description, 1);
    return Flag(found) + " " + name + " " + description;
}

// Each row runs three times, once with the fake host and twice without a usable one. The smallest
// int is written as -2147483647 - 1 because the literal 2147483648 does not fit an int.
const WrapperCase kWrapperCases[] = {
    {"PumpMessages", [](QelObject& o) { o.PumpMessages(&g_windowToken); return std::string(); },
     "0(window)", "", ""},
    {"PumpMessagesAll", [](QelObject& o) { o.PumpMessages(nullptr); return std::string(); },
     "0(null)", "", ""},
    {"IsRunning", [](QelObject& o) { return Flag(o.IsRunning()); }, "1()", "1", "0"},
    {"OutputStatus",
     [](QelObject& o) { o.Output("hello", OutputTarget::StatusLine); return std::string(); },
     "2(hello,1)", "", ""},
    {"OutputConsole",
     [](QelObject& o) { o.Output("", OutputTarget::Console); return std::string(); },
     "2(,0)", "", ""},
    {"EncodeReference", [](QelObject& o) { return o.EncodeReference(7); }, "3(7)", "ref:7", ""},
    {"EncodeText", [](QelObject& o) { return o.EncodeText("a|b", TextEnd::Last); },
     "4(a|b,1)", "text:a|b,1", ""},
    {"EncodeNumber", [](QelObject& o) { return o.EncodeNumber(-2147483647 - 1, TextEnd::More); },
     "4(-2147483648,0)", "text:-2147483648,0", ""},
    {"AppendAction", [](QelObject& o) {
         // The fake host casts the first value back to text, so the recorded path proves that the
         // list arrived intact; the trailing 1 is AppendMode::Restart.
         return Flag(o.AppendAction(1, 24, reinterpret_cast<QelInitialValues>(kInitialValues),
                                    AppendMode::Restart));
     },
     "5(1,24,Fonts\\font2.vlf,1)", "1", "0"},
    {"ExpandVariables", [](QelObject& o) { return o.ExpandVariables("{x}"); },
     "6({x})", "expanded:{x}", ""},
    {"ExecuteEvent", [](QelObject& o) { o.ExecuteEvent(14); return std::string(); },
     "7(14)", "", ""},
    {"Invalidate", [](QelObject& o) { o.Invalidate(); return std::string(); }, "8()", "", ""},
    {"GetVariable", [](QelObject& o) { return GetVariableText(o, 6); },
     "9(6,1) 10(6,1)", "1 var6 about6", "0 keep keep"},
    {"GetVariableFreeSlot", [](QelObject& o) { return GetVariableText(o, 5); },
     "9(5,1)", "0 keep keep", "0 keep keep"},
    {"AddVariable", [](QelObject& o) { o.AddVariable("score", "points"); return std::string(); },
     "11(score,points)", "", ""},
    {"SetVariable", [](QelObject& o) { return Flag(o.SetVariable(3, "abc", 0)); },
     "12(3,abc,0)", "1", "0"},
    {"SetVariableInt", [](QelObject& o) { return Flag(o.SetVariableInt(4, -12, 2)); },
     "12(4,-12,2)", "1", "0"},
    {"PickVariable", [](QelObject& o) { return o.PickVariable(); }, "13()", "picked-variable", ""},
    {"PickFunction", [](QelObject& o) { return o.PickFunction(); }, "14()", "picked-function", ""},
    {"AddAudio", [](QelObject& o) { return Str(o.AddAudio("a.au")); }, "15(a.au)", "42", "-1"},
    {"PlayAudio", [](QelObject& o) { o.PlayAudio(2, 1); return std::string(); }, "16(2,1)", "", ""},
    {"StopAudio", [](QelObject& o) { o.StopAudio(3); return std::string(); }, "17(3)", "", ""},
    {"SizeSet", [](QelObject& o) {
         // The call has its own statement because the operands of + may be evaluated in any order,
         // and the size must be set before it is read. The size is stored even without a host, so
         // the neutral result is the same.
         bool result = o.SizeSet(320, 40);
         return Flag(result) + " " + Str(o.SizeGet().cx) + "x" + Str(o.SizeGet().cy);
     },
     "8()", "1 320x40", "1 320x40"},
    {"WindowSet", [](QelObject& o) {
         // The window must be stored whether or not the host can be told to redraw.
         o.WindowSet(&g_windowToken);
         return std::string(o.Window() == &g_windowToken ? "stored" : "lost");
     },
     "8()", "stored", "stored"},
};

void PrintTo(const WrapperCase& c, std::ostream* out)
{
    *out << c.name;
}

class WrapperTest : public testing::TestWithParam<WrapperCase> {
protected:
    void SetUp() override { g_calls.clear(); }

    // Puts slot, arguments and order into one string, for example "9(6,1) 10(6,1)". A call with a
    // different context adds a marker, so the single comparison in the test fails for that as
    // well.
    std::string CallsMade(void* expectedHost) const
    {
        std::string text;
        for (const HostCall& call : g_calls) {
            text += (text.empty() ? "" : " ") + Str(call.slot) + "(" + call.args + ")";
            if (call.host != expectedHost)
                text += "[wrong context]";
        }
        return text;
    }

    int m_host = 0;
};

TEST_P(WrapperTest, ReachesItsOwnSlotWithItsArguments)
{
    ProbeObject object(&m_host, &kFakeHost);
    // Drops anything recorded during construction, leaving only the calls of the wrapper.
    g_calls.clear();
    EXPECT_EQ(GetParam().call(object), GetParam().result);
    EXPECT_EQ(CallsMade(&m_host), GetParam().calls);
}

TEST_P(WrapperTest, IsNeutralWithoutAHostTable)
{
    // Has a context but no table, so a wrapper that went by the context alone would fail here.
    ProbeObject object(&m_host, nullptr);
    EXPECT_EQ(GetParam().call(object), GetParam().neutral);
}

TEST_P(WrapperTest, IsNeutralWhenTheHostLeavesASlotEmpty)
{
    // Here the table exists but every slot is null, so checking the table pointer is not enough;
    // each wrapper has to check its own slot.
    const HostCallbacks empty{};
    ProbeObject object(&m_host, &empty);
    EXPECT_EQ(GetParam().call(object), GetParam().neutral);
}

INSTANTIATE_TEST_SUITE_P(Wrappers, WrapperTest, testing::ValuesIn(kWrapperCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(QelObjectTest, VariableCountAsksEverySlotOfTheKind)
{
    int host = 0;
    ProbeObject object(&host, &kFakeHost);
    g_calls.clear();
    // Free slots lie between the used ones, so the count must go on past index 1 instead of
    // stopping at the first gap.
    EXPECT_EQ(object.VariableCount(2), 30); // indexes 0, 3, ..., 87
    // One call for each possible index, free or not, and no second request for a description.
    ASSERT_EQ(g_calls.size(), size_t{QelObject::kVariableSlots});
    for (size_t i = 0; i < g_calls.size(); ++i)
        EXPECT_EQ(g_calls[i].args, Join({Str(static_cast<int>(i)), "2"})) << i;
}

TEST(QelObjectTest, TableIsCopiedNotKept)
{
    int host = 0;
    HostCallbacks table = kFakeHost;
    ProbeObject object(&host, &table);
    // Empties the caller's table after construction. An object that had kept the pointer would now
    // find a null slot and record nothing.
    table = HostCallbacks{};
    g_calls.clear();
    object.Invalidate();
    EXPECT_EQ(g_calls.size(), 1u);
}

TEST(QelObjectTest, ObjectsKeepTheirOwnScratchStringAndContext)
{
    int hostA = 0;
    int hostB = 0;
    ProbeObject a(&hostA, &kFakeHost, "a");
    ProbeObject b(&hostB, &kFakeHost, "b");
    const char* first = a.ActionName(1);
    const char* second = b.ActionName(2);
    // Read only after the second object has built its own text. With a buffer shared between
    // objects this would already be "b:2".
    EXPECT_STREQ(first, "a:1");
    EXPECT_STREQ(second, "b:2");

    g_calls.clear();
    a.Invalidate();
    b.Invalidate();
    ASSERT_EQ(g_calls.size(), 2u);
    // Both objects use the same functions, so the context is the only thing that tells the host
    // which one is calling.
    EXPECT_EQ(g_calls[0].host, &hostA);
    EXPECT_EQ(g_calls[1].host, &hostB);
}

TEST(QelObjectTest, BaseAnswersForWhatItDoesNotOwn)
{
    ProbeObject object(nullptr, &kFakeHost);
    // The base starts at 100 by 100; a concrete object may choose another size, as the sign does
    // with 500 by 50.
    EXPECT_EQ(object.SizeGet().cx, 100);
    EXPECT_EQ(object.SizeGet().cy, 100);
    EXPECT_EQ(object.Window(), nullptr);
    EXPECT_EQ(object.Description(), nullptr);
    EXPECT_EQ(object.ActionTotal(), 20);
    EXPECT_EQ(object.EventTotal(), 13);
    // 20 and 13 are the first ids beyond the base totals, where a concrete object's own actions
    // and events begin. The base knows none of them and answers null.
    EXPECT_EQ(object.ActionCreate(20, nullptr), nullptr);
    EXPECT_EQ(object.ActionImage(20), nullptr);
    EXPECT_EQ(object.ActionDescription(20), nullptr);
    // The one answer here that is not empty, null or false: an action is exported unless a
    // concrete object says otherwise.
    EXPECT_TRUE(object.ActionExport(20));
    EXPECT_EQ(object.EventImage(13), nullptr);
    EXPECT_EQ(object.EventName(13), nullptr);
    EXPECT_EQ(object.EventDescription(13), nullptr);
    EXPECT_STREQ(object.ResourceGenerate(true), "");
    EXPECT_EQ(object.ResourceTotal(), 0);
    EXPECT_EQ(object.ResourceGet(0), nullptr);
    EXPECT_FALSE(object.Wizard());
}

TEST(QelObjectTest, DeleteActionDestroysThroughTheInstance)
{
    ProbeObject object(nullptr, nullptr);
    bool destroyed = false;
    // Allocated with new because DeleteAction takes ownership and destroys it; the test must not
    // use or delete the pointer afterwards.
    auto* action = new ProbeAction(object, destroyed);
    EXPECT_EQ(&action->Owner(), &object);
    EXPECT_STREQ(action->Generate(), "");
    EXPECT_STREQ(action->Info(), "");
    EXPECT_FALSE(action->Edit());
    object.DeleteAction(action);
    // The flag is set in ProbeAction's own destructor, so this shows that the derived part was
    // destroyed too.
    EXPECT_TRUE(destroyed);
    // Null must be accepted without effect.
    object.DeleteAction(nullptr);
}

TEST(FontHistoryTest, HoldsTheTwoDefaultFontsFirst)
{
    const std::vector<std::string> expected{"Fonts\\font1.vlf", "Fonts\\font2.vlf"};
    // Compares the complete list, so it also fails if anything earlier in this process has added a
    // font name.
    EXPECT_EQ(FontHistory::Names(), expected);
}

} // namespace
