// The Variables dialog's rules without a display: categories, Add, Remove, renaming and
// describing, and when a pending edit is committed or dropped.

#include "ui/dialogs/VariablesPresenter.h"

#include "model/expression/ExpressionEngine.h"
#include "support/FakeMessageService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each test gets a fresh engine with the built-in variables, a fake that records messages, and a
// presenter over both. AddUser works on the engine behind the presenter's back; Names and Messages
// read what the presenter has done.
class VariablesPresenterTest : public ::testing::Test {
protected:
    VariablesPresenterTest() { engine.AddBuiltInVariables(); }

    // The names the shown list holds, in order.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const VariablesPresenter::Entry& entry : presenter.GetEntries()) {
            names.push_back(entry.name);
        }
        return names;
    }
    // The message ids shown since the last call.
    std::vector<int> Messages()
    {
        std::vector<int> ids;
        for (size_t i = seen; i < messages.Requests().size(); ++i) {
            ids.push_back(messages.Requests()[i].stringId);
        }
        seen = messages.Requests().size();
        return ids;
    }
    void AddUser(const char* name)
    {
        // The assertion leaves only this helper, so a test still goes on after a refused name. The
        // description "was" lets a later check tell a dropped edit from a committed one.
        ASSERT_NE(engine.AddVariable(name, "was", kUserVariable, kUserCategory, -1, "0", false),
                  nullptr);
    }
    void OpenUsers()
    {
        // Open shows category 2, the constants, so the user variables need a second call, which
        // also selects the first of them.
        presenter.Open();
        presenter.ShowCategory(1);
    }

    ExpressionEngine engine;
    FakeMessageService messages;
    size_t seen = 0;
    int counter = 1;
    // Declared last because members are initialised in order and the presenter is built from the
    // three objects named here. It advances the counter itself, which the Add test checks.
    VariablesPresenter presenter{engine, messages, counter};
};

TEST_F(VariablesPresenterTest, OpensOnConstantsReadOnlyAndListsEachCategorySorted)
{
    presenter.Open();
    EXPECT_EQ(presenter.GetCategory(), 2);
    EXPECT_EQ(Names(), std::vector<std::string>{"PI"});
    EXPECT_EQ(presenter.GetSelection(), 0);
    EXPECT_EQ(presenter.GetDescriptionText(), engine.FindVariable("PI")->Description());
    EXPECT_EQ(presenter.GetChosenName(), "PI");
    EXPECT_FALSE(presenter.IsDescriptionEditable());
    EXPECT_FALSE(presenter.IsAddEnabled());
    EXPECT_FALSE(presenter.IsRemoveEnabled());

    presenter.ShowCategory(3);
    EXPECT_EQ(Names(), (std::vector<std::string>{"event", "key", "mouseX", "mouseY", "timer"}));

    // No user variables: the name field and Remove are off, Add is on.
    presenter.ShowCategory(1);
    EXPECT_TRUE(Names().empty());
    EXPECT_EQ(presenter.GetSelection(), -1);
    EXPECT_EQ(presenter.GetChosenName(), "");
    EXPECT_FALSE(presenter.IsNameEnabled());
    EXPECT_FALSE(presenter.IsRemoveEnabled());
    EXPECT_TRUE(presenter.IsAddEnabled());
    EXPECT_FALSE(presenter.HasChangedVariables());
}

TEST_F(VariablesPresenterTest, AddNumbersItsVariablesAndSkipsARefusedNumber)
{
    OpenUsers();
    presenter.Add();
    const Variable* first = engine.FindVariable("MyVariable1");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Value(), "0");
    EXPECT_EQ(first->Description(), "Provide a description of this variable here.");
    EXPECT_EQ(presenter.GetNameText(), "MyVariable1");
    EXPECT_TRUE(presenter.IsDescriptionEditable());
    EXPECT_TRUE(presenter.HasChangedVariables());

    // The name Add would use next is taken directly in the engine, so the presenter meets it only
    // when its own attempt is refused.
    AddUser("MyVariable2");
    presenter.Add();
    EXPECT_EQ(Messages(), std::vector<int>{2211});
    presenter.Add();
    EXPECT_EQ(presenter.GetChosenName(), "MyVariable3");
    // The engine holds MyVariable2 as well, but a later Add does not bring it into the shown list.
    EXPECT_EQ(Names(), (std::vector<std::string>{"MyVariable1", "MyVariable3"}));
    // A refused number is used up too: 1 gives MyVariable1, 2 is refused, 3 gives MyVariable3, and
    // 4 is left for the next Add.
    EXPECT_EQ(counter, 4);
}

TEST_F(VariablesPresenterTest, ARenameIsCheckedAndCommittedWhenTheSelectionChanges)
{
    struct Case {
        const char* row;
        const char* name;
        int message; // 0: taken
    };
    // The accepted name comes last, because it leaves no abc for a further round to open on.
    // Letter case does not make a name different: Timer clashes with the built-in timer, and ABC
    // is refused although abc is the very variable being renamed.
    const Case cases[] = {
        {"only the letter case", "ABC", 2212},
        {"another variable's name", "Timer", 2212},
        {"a digit first", "9lives", 2213},
        {"a new name", "total", 0},
    };
    AddUser("abc");
    AddUser("zed");
    for (const Case& c : cases) {
        OpenUsers();
        ASSERT_EQ(presenter.GetNameText(), "abc") << c.row;
        presenter.EditName(c.name);
        presenter.EditDescription("now");
        // The list is sorted as abc, zed, so index 1 is zed, and leaving abc is what commits both
        // of its edits.
        presenter.SelectName(1);
        EXPECT_EQ(Messages(), c.message ? std::vector<int>{c.message} : std::vector<int>{})
            << c.row;
        const std::string kept = c.message ? "abc" : c.name;
        ASSERT_NE(engine.FindVariable(kept), nullptr) << c.row;
        // A refused rename drops the description edited with it.
        EXPECT_EQ(engine.FindVariable(kept)->Description(), c.message ? "was" : "now") << c.row;
        // The selection moves on even when the rename was refused.
        EXPECT_EQ(presenter.GetNameText(), "zed") << c.row;
    }
}

TEST_F(VariablesPresenterTest, DoneKeepsARefusedRenameOnceThenClosesWithTheOldName)
{
    AddUser("abc");
    AddUser("x");
    OpenUsers();
    presenter.EditName("x");
    EXPECT_FALSE(presenter.Done());
    EXPECT_EQ(Messages(), std::vector<int>{2212});
    EXPECT_EQ(presenter.GetNameText(), "x");
    // Nothing was typed in between, so the second Done gives up the edit instead of refusing
    // again, and the variable stays abc.
    EXPECT_TRUE(presenter.Done());
    EXPECT_EQ(presenter.GetChosenName(), "abc");
    // Variables added straight to the engine do not count as changes, nor does a refused rename.
    EXPECT_FALSE(presenter.HasChangedVariables());

    presenter.EditName("renamed");
    EXPECT_TRUE(presenter.Done());
    EXPECT_EQ(presenter.GetChosenName(), "renamed");
    EXPECT_TRUE(presenter.HasChangedVariables());
}

TEST_F(VariablesPresenterTest, RemoveDropsThePendingEditAndSelectsTheFirstLeft)
{
    AddUser("abc");
    AddUser("def");
    OpenUsers();
    // Remove must act on abc, the name the engine knows, without first renaming it to gone.
    presenter.EditName("gone");
    presenter.Remove();
    EXPECT_EQ(engine.FindVariable("abc"), nullptr);
    EXPECT_EQ(engine.FindVariable("gone"), nullptr);
    EXPECT_EQ(Names(), std::vector<std::string>{"def"});
    EXPECT_EQ(presenter.GetChosenName(), "def");
    EXPECT_TRUE(presenter.HasChangedVariables());
    EXPECT_TRUE(Messages().empty());

    // A pending edit is not committed by anything but a change, Add or Done: Cancel drops it.
    presenter.EditName("typed");
    EXPECT_EQ(engine.FindVariable("typed"), nullptr);
    // Leaving the category commits like a change of selection does, so def becomes typed here.
    presenter.ShowCategory(2);
    EXPECT_NE(engine.FindVariable("typed"), nullptr);
}

} // namespace
