#include "model/actions/ActionChart.h"

#include "support/RecorderDoc.h"
#include "model/actions/Action.h"
#include "model/actions/ActionCondition.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kCondition = 2;
constexpr int kTimer = 4;
constexpr int kAssign = 5;
constexpr int kPause = 6;
constexpr int kStop = 11;
// A plug-in action type of the recorder that the tests make generate a given text.
constexpr int kScripted = 29;

// The project object has the user variable x at index 0. The helpers are public for the
// builders of the chain table.
class ChainEncodingTest : public RecorderDocTest {
public:
    void SetUp() override
    {
        RecorderDocTest::SetUp();
        ASSERT_NE(Project().GetEngine().AddVariable("x", "", kUserVariable, kUserCategory, -1, "0",
                                                    false),
                  nullptr);
    }

    Action& Make(int type, std::vector<int32_t> values = {}, QelInstance* owner = nullptr)
    {
        std::vector<const void*> pointers;
        for (const int32_t& value : values) {
            pointers.push_back(&value);
        }
        Action* action = Chart(2).CreateAction(owner ? *owner : Project(), type, {0, 0},
                                               pointers.empty() ? nullptr : pointers.data());
        EXPECT_NE(action, nullptr);
        return *action;
    }

    ActionCondition& Condition(const std::string& expression)
    {
        auto& condition = static_cast<ActionCondition&>(Make(kCondition));
        condition.SetExpression(expression);
        return condition;
    }

    // Links the start action of chart 2 through `chain`, in order.
    void Link(std::initializer_list<Action*> chain)
    {
        Action* from = &Start(2);
        for (Action* to : chain) {
            ASSERT_EQ(from->Connect(*to), 1);
            from = to;
        }
    }

    static void True(ActionCondition& condition, Action& target)
    {
        ASSERT_EQ(condition.ConnectCondition(target), 1);
    }

    // The VALUE of chart 2's line, or "<none>" when the line is empty.
    std::string Value()
    {
        const std::string line = Chart(2).WriteParam();
        const std::string head = "<PARAM NAME=PageExit VALUE=\"";
        const std::string tail = "\">\r\n";
        if (line.empty()) {
            return "<none>";
        }
        EXPECT_EQ(line.rfind(head, 0), 0u) << line;
        EXPECT_GE(line.size(), head.size() + tail.size());
        EXPECT_EQ(line.substr(line.size() - tail.size()), tail);
        return line.substr(head.size(), line.size() - head.size() - tail.size());
    }

    // An Assign of `expression` to x.
    Action& Assign(const char* expression)
    {
        const int32_t fromUrl = 0;
        const void* values[] = {"x", &fromUrl, expression, ""};
        Action* action = Chart(2).CreateAction(Project(), kAssign, {0, 0}, values);
        EXPECT_NE(action, nullptr);
        return *action;
    }

    using RecorderDocTest::AddLinked;
};

struct TextCase {
    const char* text;
    FieldEnd end;
    const char* encoded;
    int messages;
};

const TextCase kTextCases[] = {
    {"", FieldEnd::More, "~", 0},
    {"", FieldEnd::Last, "|", 0},
    {"a|b~c", FieldEnd::Last, "a\\|b\\~c|", 0},
    {"a\\|b", FieldEnd::Last, "a\\|b|", 0},            // already escaped: no second backslash
    {"<\"q\">\\", FieldEnd::More, "<\"q\">\\~", 0},    // nothing else is escaped or doubled
    {"Score {x * 2}!", FieldEnd::Last, "Score {e#-_2_}!|", 0},
    {"{x || x}", FieldEnd::Last, "{e#$e#}|", 0},
    {"{\"a|b\"}", FieldEnd::Last, "{_a\\|b_}|", 0},   // the token string is escaped too
    {"{x", FieldEnd::More, "{e#}~", 0},                // the rest of the text is the expression
    {"{}", FieldEnd::Last, "{}|", 0},
    {"\\{x}", FieldEnd::Last, "\\{x}|", 0},
    {"a{zz}b|", FieldEnd::Last, "ab\\||", 1},          // a failing part is left out
    {"{zz}", FieldEnd::Last, "|", 1},
};

TEST_F(ChainEncodingTest, EncodeTextEscapesSeparatorsAndCompilesBracedExpressions)
{
    for (const TextCase& c : kTextCases) {
        SCOPED_TRACE(c.text);
        const size_t before = fake.messages.Requests().size();
        EXPECT_EQ(Action::EncodeText(c.text, &Project(), c.end), c.encoded);
        EXPECT_EQ(fake.messages.Requests().size() - before, static_cast<size_t>(c.messages));
    }
    EXPECT_EQ(Action::EncodeText("a", nullptr, FieldEnd::Last), "");
    EXPECT_EQ(Action::EncodeNumber(-17, &Project(), FieldEnd::Last), "-17|");
    EXPECT_EQ(Action::EncodeTokens("_{x}|_", &Project(), FieldEnd::More), "_{x}\\|_~");
}

TEST_F(ChainEncodingTest, AReferenceNamesALinkedObjectBeforeTheAction)
{
    QelInstance& lamp = AddLinked();
    QelInstance& bell = AddLinked("Bell");
    EXPECT_EQ(Action::EncodeReference(&Project(), 2), "%");
    EXPECT_EQ(Action::EncodeReference(&Project(), 12), "/");
    EXPECT_EQ(Action::EncodeReference(&Project(), 20), "7");
    EXPECT_EQ(Action::EncodeReference(&lamp, 10), "!$-");
    EXPECT_EQ(Action::EncodeReference(&bell, 11), "!%.");
    EXPECT_EQ(Action::EncodeReference(nullptr, 2), "");
}

TEST_F(ChainEncodingTest, TheWorkedExampleComesOutCharacterForCharacter)
{
    // A plug-in action stands in for the Output action (where 1, text Hi|there): it encodes
    // the same fields through the host callbacks.
    project->GenerateAs(kScripted, 9, "1\nHi|there");
    Action& output = Make(kScripted);
    ActionCondition& condition = Condition("x > 1");
    Action& timer = Make(kTimer, {2, 5});
    Action& stop = Make(kStop);
    Link({&output, &condition, &stop});
    True(condition, timer);
    ASSERT_EQ(timer.Connect(output), 1);

    const std::string line = Chart(2).WriteParam();
    EXPECT_EQ(line, "<PARAM NAME=PageExit VALUE=\",1~Hi\\|there|%e#(_1_~4|'2~500|$0|.\">\r\n");
    EXPECT_EQ(line.size(), std::string("<PARAM NAME=PageExit VALUE=\"\">\r\n").size() + 34);
    // Numbering pass: Output 0, Condition 1, Timer 2, the jump 3, Stop 4.
    EXPECT_EQ(output.GetNumber(), 0);
    EXPECT_EQ(condition.GetNumber(), 1);
    EXPECT_EQ(timer.GetNumber(), 2);
    EXPECT_EQ(stop.GetNumber(), 4);
    EXPECT_EQ(Chart(2).GetCounter(), -1);
    EXPECT_FALSE(Project().GetEngine().HasError());
}

TEST_F(ChainEncodingTest, TheValueIsEscapedOnceForTheAttribute)
{
    // A quote would end the attribute, and a typed entity would be decoded into other text.
    project->GenerateAs(kScripted, 9, "1\nsay \"hi\" &amp; <b>");
    Link({&Make(kScripted), &Make(kStop)});
    EXPECT_EQ(Chart(2).WriteParam(),
              "<PARAM NAME=PageExit VALUE=\",1~say &quot;hi&quot; &amp;amp; &lt;b&gt;|.\">\r\n");
}

TEST_F(ChainEncodingTest, ConditionsNestedThroughTheirTrueBranchesTakeNoStack)
{
    // Each true branch is embedded in the one before; the encoder once recursed per level.
    constexpr int kDepth = 100000;
    ActionCondition* previous = nullptr;
    for (int i = 0; i < kDepth; ++i) {
        ActionCondition& condition = Condition("x");
        if (previous) {
            True(*previous, condition);
        } else {
            Link({&condition});
        }
        previous = &condition;
    }
    std::string expected;
    for (int i = 0; i < kDepth; ++i) {
        expected += "%e#~-1|";
    }
    expected += std::string(kDepth, '#');
    EXPECT_EQ(Value(), expected);
    EXPECT_EQ(previous->GetNumber(), kDepth - 1);
    EXPECT_TRUE(fake.messages.Requests().empty());
}

struct ChainCase {
    const char* what;
    std::function<void(ChainEncodingTest&)> build;
    const char* value;
};

TEST_F(ChainEncodingTest, ChainsWriteJumpsBranchesAndNumbersInEncodingOrder)
{
    const ChainCase kCases[] = {
        {"StopAlone", [](ChainEncodingTest& t) { t.Link({&t.Make(kStop)}); }, "."},
        {"LastLinksBackToTheFirst",
         [](ChainEncodingTest& t) {
             Action& pause = t.Make(kPause, {5});
             t.Link({&pause, &t.Make(kStop), &pause});
         },
         ")5|.|$0"},
        {"LastIsACondition",
         [](ChainEncodingTest& t) {
             ActionCondition& condition = t.Condition("x > 1");
             t.Link({&t.Make(kPause, {1}), &condition});
             True(condition, t.Make(kStop));
         },
         ")1|%e#(_1_~-1|.|#"},
        {"TrueTargetAlreadyWritten",
         [](ChainEncodingTest& t) {
             Action& pause = t.Make(kPause, {1});
             ActionCondition& condition = t.Condition("x > 1");
             t.Link({&pause, &condition});
             True(condition, pause);
         },
         ")1|%e#(_1_~-1|#"},
        {"NoTrueTarget",
         [](ChainEncodingTest& t) { t.Link({&t.Condition("x"), &t.Make(kStop)}); },
         "%e#~1|#."},
        {"ABranchRunsOnIntoTheNextOfItsCondition",
         [](ChainEncodingTest& t) {
             ActionCondition& outer = t.Condition("x > 1");
             ActionCondition& inner = t.Condition("x < 5");
             Action& pause = t.Make(kPause, {3});
             t.Link({&outer, &pause});
             True(outer, inner);
             True(inner, t.Make(kStop));
             ASSERT_EQ(inner.Connect(pause), 1);
         },
         "%e#(_1_~3|%e#'_5_~3|.|#)3|#"},
        {"AnEmptyPluginTextStillTakesItsNumber",
         [](ChainEncodingTest& t) {
             Action& plugin = t.Make(20);
             t.Link({&plugin, &t.Make(kPause, {1}), &plugin});
         },
         ")1|$0"},
        {"BracesOfAStringConstantSurvive",
         [](ChainEncodingTest& t) { t.Link({&t.Condition("x = \"{x}|\"")}); },
         "%e#%_{x}\\|_~-1|#"},
        {"AnActionOfTheFirstLinkedObject",
         [](ChainEncodingTest& t) { t.Link({&t.Make(kStop, {}, &t.AddLinked())}); },
         "!$."},
    };
    for (const ChainCase& c : kCases) {
        SCOPED_TRACE(c.what);
        Chart(2).Restart();
        c.build(*this);
        EXPECT_EQ(Value(), c.value);
        EXPECT_TRUE(fake.messages.Requests().empty());
    }
}

TEST_F(ChainEncodingTest, AnExpressionThatFailsAnywhereDropsTheLineAndStopsThePage)
{
    // The failing condition comes first; the one compiled last succeeds.
    ActionCondition& failing = Condition("zz > 1");
    ActionCondition& good = Condition("x > 1");
    Action& branch = Make(kStop);
    Link({&failing, &good});
    True(failing, branch);
    EXPECT_EQ(Value(), "<none>");
    EXPECT_TRUE(Project().GetEngine().HasError());
    // One error box, from the numbering pass; the branch was neither written nor numbered.
    EXPECT_EQ(fake.messages.Requests().size(), 1u);
    EXPECT_EQ(branch.GetNumber(), -1);
    EXPECT_EQ(good.GetNumber(), 1);

    // A braced field that fails in a linked object's plug-in action does the same.
    Chart(2).Restart();
    Project().GetEngine().ClearError();
    QelInstance& lamp = AddLinked();
    linked->GenerateAs(kScripted, 30, "on\n{zz}");
    Link({&Make(kScripted, {}, &lamp), &Make(kStop)});
    EXPECT_EQ(Value(), "<none>");
    EXPECT_TRUE(Project().GetEngine().HasError());

    // A failing Assign counts like the others, even when a later expression compiles: one
    // box, and no line with the Assign left out.
    Chart(2).Restart();
    Project().GetEngine().ClearError();
    const size_t boxes = fake.messages.Requests().size();
    Link({&Assign("zz + 1"), &Condition("x"), &Assign("x + 1")});
    EXPECT_EQ(Value(), "<none>");
    EXPECT_TRUE(Project().GetEngine().HasError());
    EXPECT_EQ(fake.messages.Requests().size() - boxes, 1u);

    // The encoders count failures only; a chart that compiles writes its line again.
    Chart(2).Restart();
    Link({&Condition("x")});
    EXPECT_EQ(Value(), "%e#~-1|#");
}

} // namespace
