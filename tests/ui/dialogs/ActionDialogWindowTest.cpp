// The built-in actions' property dialogs and the variable and function pickers on a display of
// their own: each opened through its action's Edit with the program's own editors, as the chart
// editor opens it, driven with simulated keys and clicks, and the action's Info checked after.
// Pictures of the dialogs go to tests/artifacts of the build.

#include "DialogControls.h"
#include "ModalDriver.h"

#include "model/actions/Action.h"
#include "model/actions/ActionChart.h"
#include "model/document/Doc.h"
#include "model/expression/ExpressionEngine.h"
#include "model/plugin/QelInstance.h"
#include "support/AuFolder.h"
#include "support/FakeServices.h"
#include "support/TestPlugins.h"
#include "ui/dialogs/Histories.h"
#include "ui/document/TextBridge.h"
#include "ui/support/GuiHarness.h"
#include "ui/wx/WxActionEditors.h"
#include "ui/wx/WxExpressionPickers.h"

#include <gtest/gtest.h>

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>

#include <functional>
#include <string>

namespace {

// The values are handed to CreateAction as type numbers, so the order matters: they count up from
// 2 to 10 for kVisible, and 11 is skipped before kCursor.
enum ActionType { kCondition = 2, kInternet, kTimer, kAssign, kPause, kEvent, kAudio, kOutput,
                  kVisible, kCursor = 12 };

// A project whose object's actions edit through the program's own dialogs and pickers.
class ActionDialogTest : public ::testing::Test {
protected:
    // Uses ASSERT because the tests below need both the audio service and the loaded project
    // object; a failure here keeps the test body from running.
    void SetUp() override
    {
        ASSERT_TRUE(fake.audio.StartUp(fake.messages));
        ASSERT_TRUE(doc.LoadProjectObject(TestPluginPath("Recorder")));
    }

    QelInstance& Project() { return doc.GetProjectObject(); }
    Action& Make(int type)
    {
        Action* action = Project().GetChart(0)->CreateAction(Project(), type, {40, 40}, nullptr);
        if (!action) {
            // A function that returns a reference cannot use ASSERT, so it throws, and the test
            // framework reports the exception as a failure.
            throw std::runtime_error("no action " + std::to_string(type));
        }
        return *action;
    }
    // Runs the action's Edit with the driver's steps inside its dialog: what Edit returned.
    int EditWith(ModalDriver& run, Action& action)
    {
        // Edit blocks while its dialog is open, so the driver carries out the steps meanwhile. The
        // -1 remains if Edit never gave an answer, which keeps that apart from 0 for a cancelled
        // dialog and 1 for an accepted one. The empty string from Run means that the steps went
        // through.
        int edited = -1;
        EXPECT_EQ(run.Run([&] { edited = action.Edit(); }), "");
        return edited;
    }
    // Valid while a dialog is open. A step that waits for the last dialog to close has to compare
    // driver.Top() with null instead.
    wxDialog& Top() { return *driver.Top(); }
    // The step is done once no dialog is left, so an OK that a dialog refuses does not pass. The
    // lambdas hold the driver by reference, so it must live until its Run has ended.
    void Accept(ModalDriver& run)
    {
        run.Add("accept", [&run] { Click(Button(*run.Top(), wxID_OK)); },
                [&run] { return run.Top() == nullptr; });
    }

    // The order of these members matters: editors needs the histories and fakes, services refers
    // to the editors and pickers, and doc is built on services. They are destroyed in the opposite
    // order.
    FakeServices fake;
    Histories histories;
    WxActionEditors editors{histories, fake.files, fake.audio};
    WxExpressionPickers pickers;
    Services services{fake.messages, fake.files, fake.pump,   fake.settings,
                      fake.dialogs,  fake.hints, fake.timers, fake.presentation,
                      fake.sleeper,  editors,    fake.audio,  fake.busy, fake.approvals, pickers};
    Doc doc{services};
    ModalDriver driver;
};

// One dialog: its action, its title, what the user changes and what the action then says.
struct EditCase {
    // Names the case in failures and also the picture saved of its dialog.
    const char* name;
    int type;
    const char* title;
    std::function<void(wxDialog&)> change;
    // Polled after change, because simulated keys and clicks take effect a little later than they
    // are sent.
    std::function<bool(wxDialog&)> changed;
    const char* info;
};

void Choose(wxDialog& dialog, int number, int index)
{
    // SetSelection sends no event, so the dialog is not told. That is enough where the choice is
    // read on OK; where the dialog must react at once, ChooseEntry is needed.
    Find<wxChoice>(dialog, number).SetSelection(index);
}

// Chooses entry `text` of list `number` as a user would, telling the dialog.
void ChooseEntry(wxDialog& dialog, int number, const char* text)
{
    wxChoice& list = Find<wxChoice>(dialog, number);
    list.SetStringSelection(text);
    // Selecting the entry from code sends no event, so the one a user's choice would cause is
    // built by hand, with the list as its source and the new index, and sent through the list.
    wxCommandEvent chosen(wxEVT_CHOICE, list.GetId());
    chosen.SetEventObject(&list);
    chosen.SetInt(list.GetSelection());
    list.ProcessWindowEvent(chosen);
}

// The numbers are control ids within each dialog. Where the default values matter, the expected
// text shows them too: the timer case changes just the id to 7, so the duration still reads
// 00:00.0, while 15 in the pause dialog becomes 00:15.0.
const EditCase kEdits[] = {
    {"condition", kCondition, "Condition",
     [](wxDialog& d) { Type(Find<wxComboBox>(d, 4701), Find<wxComboBox>(d, 4701), "mouseX > 1"); },
     [](wxDialog& d) { return Find<wxComboBox>(d, 4701).GetValue() == "mouseX > 1"; },
     "Condition\r\nmouseX > 1"},
    {"internet", kInternet, "Internet Action",
     [](wxDialog& d) {
         // Leaves no trace in the Info compared later, which is the URL alone.
         Choose(d, 4303, 3);
         Type(Find<wxComboBox>(d, 4301), Find<wxComboBox>(d, 4301), "next.html");
     },
     [](wxDialog& d) { return Find<wxComboBox>(d, 4301).GetValue() == "next.html"; },
     "next.html"},
    {"timer", kTimer, "Timer", [](wxDialog& d) { TypeInto(d, 4403, "7"); },
     [](wxDialog& d) { return Edit(d, 4403).GetValue() == "7"; }, "Timer 7 set for 00:00.0"},
    {"pause", kPause, "Pause", [](wxDialog& d) { TypeInto(d, 5288, "15"); },
     [](wxDialog& d) { return Edit(d, 5288).GetValue() == "15"; }, "Pause for 00:15.0"},
    {"assign", kAssign, "Assign",
     [](wxDialog& d) {
         // The variable is chosen before the expression is typed; the expected text "key := 1 + 2"
         // needs both.
         Find<wxChoice>(d, 4602).SetStringSelection("key");
         Type(Find<wxComboBox>(d, 4601), Find<wxComboBox>(d, 4601), "1 + 2");
     },
     [](wxDialog& d) { return Find<wxComboBox>(d, 4601).GetValue() == "1 + 2"; }, "key := 1 + 2"},
    {"event", kEvent, "Event", [](wxDialog& d) { Click(Find<wxRadioButton>(d, 4802)); },
     [](wxDialog& d) { return Edit(d, 4804).IsEnabled(); }, "Execute user event 1"},
    {"output", kOutput, "Output",
     [](wxDialog& d) {
         // Set from code, which sends no click event, so the changed check reads the button back
         // together with the text.
         Find<wxRadioButton>(d, 4904).SetValue(true);
         Type(Find<wxComboBox>(d, 4901), Find<wxComboBox>(d, 4901), "hello");
     },
     [](wxDialog& d) {
         return Find<wxRadioButton>(d, 4904).GetValue() &&
                Find<wxComboBox>(d, 4901).GetValue() == "hello";
     },
     "Output \"hello\" to the console"},
    {"visible", kVisible, "Visible", [](wxDialog& d) { Click(Find<wxRadioButton>(d, 5002)); },
     [](wxDialog& d) { return Find<wxRadioButton>(d, 5002).GetValue(); }, "Hide NewQel"},
    {"cursor", kCursor, "Cursor", [](wxDialog& d) { Choose(d, 7901, 12); },
     [](wxDialog& d) { return Find<wxChoice>(d, 7901).GetSelection() == 12; },
     "Set cursor to: Hand"},
};

TEST_F(ActionDialogTest, EachDialogEditsItsActionOnOk)
{
    for (const EditCase& c : kEdits) {
        Action& action = Make(c.type);
        // A new driver for each case, so that the steps of one dialog are not mixed with those of
        // another.
        ModalDriver run;
        run.Add("open", [&] {
            EXPECT_EQ(run.Top()->GetTitle(), c.title) << c.name;
            // Taken before the change, so the picture shows the dialog as it opens.
            SavePicture(*run.Top(), c.name);
            c.change(*run.Top());
        }, [&] { return c.changed(*run.Top()); });
        Accept(run);
        EXPECT_EQ(EditWith(run, action), 1) << c.name;
        EXPECT_EQ(action.Info(), c.info) << c.name;
    }
    // One entry in each list shows that a dialog records into its own history alone: the URL typed
    // for the internet action, for instance, does not turn up among the expressions.
    EXPECT_EQ(histories.condition.GetEntries(), std::vector<std::string>{"mouseX > 1"});
    EXPECT_EQ(histories.url.GetEntries(), std::vector<std::string>{"next.html"});
    EXPECT_EQ(histories.expression.GetEntries(), std::vector<std::string>{"1 + 2"});
    EXPECT_EQ(histories.output.GetEntries(), std::vector<std::string>{"hello"});
}

TEST_F(ActionDialogTest, EscapeAndCancelLeaveEveryActionAsItWas)
{
    for (const EditCase& c : kEdits) {
        // Each case runs twice, once left with Escape and once, for the 0, with the Cancel button.
        for (const int key : {static_cast<int>(WXK_ESCAPE), 0}) {
            Action& action = Make(c.type);
            const std::string before = action.Info();
            ModalDriver run;
            // The change is made and seen to arrive before leaving, so there is really something
            // for the dialog to drop.
            run.Add("change", [&] { c.change(*run.Top()); }, [&] { return c.changed(*run.Top()); });
            run.Add("leave", [&] {
                if (key) {
                    Press(*run.Top(), key);
                } else {
                    Click(Button(*run.Top(), wxID_CANCEL));
                }
            }, [&] { return run.Top() == nullptr; });
            EXPECT_EQ(EditWith(run, action), 0) << c.name << " " << key;
            EXPECT_EQ(action.Info(), before) << c.name << " " << key;
        }
    }
    // Text typed into a dialog that was cancelled is not remembered either.
    EXPECT_TRUE(histories.condition.GetEntries().empty());
    EXPECT_TRUE(histories.output.GetEntries().empty());
}

TEST_F(ActionDialogTest, TheTimerChecksItsFieldsInOrderAndJoinsTheDuration)
{
    Action& timer = Make(kTimer);
    driver.Add("open", [&] { EXPECT_EQ(Edit(Top(), 5284).GetValue(), "0"); });
    // Both fields are made wrong at once, 94 above the limit of 93 and 10 above 9, so the first
    // message tells which one is checked first.
    TypeStep(driver, 4403, "94");
    TypeStep(driver, 5286, "10");
    // The refused OK leaves the dialog open and puts the focus on the field at fault. Taking the
    // messages also empties them for the next check.
    driver.Add("the id first", [&] { Click(Button(Top(), wxID_OK)); }, [&] {
        return driver.TakeMessages() ==
                   std::vector<std::string>{"Please enter an integer between 0 and 93."} &&
               HasFocus(Edit(Top(), 4403));
    });
    // With the id at its highest allowed value, the tenths still hold 10, so the next OK gets as
    // far as their check.
    TypeStep(driver, 4403, "93");
    driver.Add("then the tenths", [&] { Click(Button(Top(), wxID_OK)); }, [&] {
        return driver.TakeMessages() ==
                   std::vector<std::string>{"Please enter an integer between 0 and 9."} &&
               HasFocus(Edit(Top(), 5286));
    });
    TypeStep(driver, 5286, "9");
    TypeStep(driver, 5284, "2");
    TypeStep(driver, 5285, "5");
    Accept(driver);
    EXPECT_EQ(EditWith(driver, timer), 1);
    // 2 minutes, 5 seconds and 9 tenths from three separate fields are joined and padded to
    // 02:05.9.
    EXPECT_EQ(timer.Info(), "Timer 93 set for 02:05.9");
}

TEST_F(ActionDialogTest, TheConditionPutsAPickedVariableAtTheCaretAndChecksTheExpression)
{
    Action& condition = Make(kCondition);
    histories.condition.Record("abc = 1");
    driver.Add("type", [&] {
        wxComboBox& field = Find<wxComboBox>(Top(), 4701);
        Type(field, field, "1 + ");
    }, [&] { return Find<wxComboBox>(Top(), 4701).GetValue() == "1 + "; });
    driver.Add("pick", [&] {
        // The picked name goes in at the caret, so the caret is put behind "1 + " to get "1 + PI".
        Find<wxComboBox>(Top(), 4701).SetInsertionPointEnd();
        // The picker opens on top of the Condition dialog. From here Top() means the picker, until
        // the title shows that it has closed again.
        Click(Find<wxButton>(Top(), 4702));
    }, [&] { return Top().GetTitle() == "Variables"; });
    driver.Add("the Variables dialog opens on the constants", [&] {
        EXPECT_EQ(Find<wxChoice>(Top(), 4106).GetStringSelection(), "Constants");
        EXPECT_EQ(Find<wxChoice>(Top(), 4102).GetStringSelection(), "PI");
        // This button adds a variable, which the constants do not allow; it becomes enabled under
        // the User category.
        EXPECT_FALSE(Find<wxButton>(Top(), 4104).IsEnabled());
        EXPECT_EQ(Button(Top(), wxID_OK).GetLabel(), "Done");
        SavePicture(Top(), "variables");
        Click(Button(Top(), wxID_OK));
    }, [&] { return Top().GetTitle() == "Condition"; });
    driver.Add("inserted as it is", [&] {
        EXPECT_EQ(Find<wxComboBox>(Top(), 4701).GetValue(), "1 + PI");
        wxComboBox& field = Find<wxComboBox>(Top(), 4701);
        Type(field, field, "1 +");
    }, [&] { return Find<wxComboBox>(Top(), 4701).GetValue() == "1 +"; });
    // The message goes to the fake service and not to a message box, so the step waits for a
    // recorded request. The next step finds the field still there because OK was refused.
    driver.Add("a broken expression keeps the dialog open", [&] { Click(Button(Top(), wxID_OK)); },
               [&] { return !fake.messages.Requests().empty(); });
    driver.Add("fixed", [&] {
        wxComboBox& field = Find<wxComboBox>(Top(), 4701);
        Type(field, field, "1 + key");
    }, [&] { return Find<wxComboBox>(Top(), 4701).GetValue() == "1 + key"; });
    Accept(driver);
    EXPECT_EQ(EditWith(driver, condition), 1);
    EXPECT_EQ(condition.Info(), "Condition\r\n1 + key");
    // The broken expression said what was wrong once, through the engine.
    EXPECT_EQ(fake.messages.Requests().size(), 1u);
}

TEST_F(ActionDialogTest, AVariableAddedInThePickerShowsInTheAssignListAndMarksTheProject)
{
    Action& assign = Make(kAssign);
    // Cleared after the action is made, so that the flag at the end comes from what happens in the
    // dialogs.
    doc.SetModified(false);
    driver.Add("pick the variable", [&] { Click(Find<wxButton>(Top(), 4611)); },
               [&] { return Top().GetTitle() == "Variables"; });
    driver.Add("the user category", [&] {
        // Needs the event that ChooseEntry sends: the dialog enables the Add button in answer to
        // it.
        ChooseEntry(Top(), 4106, "User");
    }, [&] { return Find<wxButton>(Top(), 4104).IsEnabled(); });
    // A new variable gets a ready name, MyVariable1, which the following step types over.
    driver.Add("add", [&] { Click(Find<wxButton>(Top(), 4104)); },
               [&] { return Find<wxComboBox>(Top(), 4101).GetValue() == "MyVariable1"; });
    driver.Add("rename it", [&] {
        wxComboBox& name = Find<wxComboBox>(Top(), 4101);
        Type(name, name, "total");
    }, [&] { return Find<wxComboBox>(Top(), 4101).GetValue() == "total"; });
    driver.Add("done", [&] {
        SavePicture(Top(), "variables-user");
        // The typed name has not been confirmed separately; closing with Done is what puts the
        // rename into effect.
        Click(Button(Top(), wxID_OK));
    }, [&] { return Top().GetTitle() == "Assign"; });
    driver.Add("the new variable is chosen in the list", [&] {
        EXPECT_EQ(Find<wxChoice>(Top(), 4602).GetStringSelection(), "total");
        // Switches the dialog from an expression to a URL, which swaps the visible field from 4601
        // to 4609.
        Click(Find<wxRadioButton>(Top(), 4606));
    }, [&] { return Find<wxComboBox>(Top(), 4609).IsShown(); });
    driver.Add("URL mode hides the expression", [&] {
        EXPECT_FALSE(Find<wxComboBox>(Top(), 4601).IsShown());
        wxComboBox& url = Find<wxComboBox>(Top(), 4609);
        Type(url, url, "data.txt");
    }, [&] { return Find<wxComboBox>(Top(), 4609).GetValue() == "data.txt"; });
    Accept(driver);
    EXPECT_EQ(EditWith(driver, assign), 1);
    // Checks just the beginning of the text, the variable's name.
    EXPECT_EQ(assign.Info().rfind("total", 0), 0u) << assign.Info();
    EXPECT_NE(Project().GetEngine().FindVariable("total"), nullptr);
    EXPECT_TRUE(doc.IsModified());
    // In URL mode the entry goes to the URL history, and the hidden expression field leaves
    // nothing in its own.
    EXPECT_EQ(histories.url.GetEntries(), std::vector<std::string>{"data.txt"});
    EXPECT_TRUE(histories.expression.GetEntries().empty());
}

TEST_F(ActionDialogTest, TheFunctionsDialogShowsTheHelpTextOfTheChosenFunction)
{
    std::string picked;
    const FunctionEntry* mid = nullptr;
    // Looks the function up in the engine, so the expected help text is the engine's own and not a
    // copy kept here.
    for (const FunctionEntry* entry : Project().GetEngine().Functions()) {
        mid = entry->Name() == "Mid" ? entry : mid;
    }
    ASSERT_NE(mid, nullptr);
    wxString help = ToWx(mid->HelpText());
    // The help text has Windows line ends, while the text control gives its lines back with a
    // plain newline.
    help.Replace("\r\n", "\n");
    driver.Add("opens on Math", [&] {
        EXPECT_EQ(Find<wxChoice>(Top(), 4201).GetStringSelection(), "Math");
        EXPECT_EQ(Find<wxChoice>(Top(), 4202).GetStringSelection(), "abs");
        // Choosing another group refills the function list and selects its first entry, Char,
        // which is what the step waits for.
        ChooseEntry(Top(), 4201, "String");
    }, [&] { return Find<wxChoice>(Top(), 4202).GetStringSelection() == "Char"; });
    driver.Add("Mid", [&] {
        ChooseEntry(Top(), 4202, "Mid");
    }, [&] { return Edit(Top(), 4203).GetValue() == help; });
    driver.Add("picture", [&] { SavePicture(Top(), "functions"); });
    Accept(driver);
    // The picker is opened directly here and not from an action's dialog, and it returns the bare
    // function name.
    EXPECT_EQ(driver.Run([&] { picked = Project().PickFunction(); }), "");
    EXPECT_EQ(picked, "Mid");
}

TEST_F(ActionDialogTest, TheAudioPreviewPlaysAnAcceptedFileAndOkRefusesAnotherFormat)
{
    AuFolder folder;
    const std::string clip = folder.Write("clip.au");
    // Appends to the path, so the name ends in .txt; this test writes no file under it.
    const std::string text = folder.Write("clip.au") + ".txt";
    Action& audio = Make(kAudio);
    // Finds the button anew at each call, because no dialog exists yet when the lambda is made.
    auto preview = [&]() -> wxBitmapButton& { return Find<wxBitmapButton>(Top(), 5105); };
    driver.Add("type the file", [&] {
        wxComboBox& file = Find<wxComboBox>(Top(), 5101);
        Type(file, file, clip.c_str());
    }, [&] { return Find<wxComboBox>(Top(), 5101).GetValue() == ToWx(clip); });
    driver.Add("preview", [&] { Click(preview()); }, [&] { return fake.mixer.IsPlaying(0); });
    driver.Add("the end of the sound", [&] {
        SavePicture(Top(), "audio");
        // Ends the sound from the mixer's side. The next press must therefore start a new preview
        // and not count as a stop.
        EXPECT_TRUE(fake.mixer.Finish(0));
    });
    driver.Add("a second preview, then a press to stop it", [&] { Click(preview()); },
               [&] { return fake.mixer.IsPlaying(0); });
    // The same button pressed while the sound plays stops it.
    driver.Add("stop", [&] { Click(preview()); }, [&] { return !fake.mixer.IsPlaying(0); });
    driver.Add("another format", [&] {
        wxComboBox& file = Find<wxComboBox>(Top(), 5101);
        Type(file, file, text.c_str());
    }, [&] { return Find<wxComboBox>(Top(), 5101).GetValue() == ToWx(text); });
    driver.Add("refused", [&] { Click(Button(Top(), wxID_OK)); }, [&] {
        return driver.TakeMessages() ==
               std::vector<std::string>{"This audio is not in the correct format.  It should be "
                                        "Sun '.au' format, 8000 Hz, mono, \xB5-law."};
    });
    // Stopping needs no file to play, so the format check does not apply and the same .txt name
    // passes. The disabled check box shows that the mode has switched.
    driver.Add("stop mode takes it unchecked", [&] { Click(Find<wxRadioButton>(Top(), 5103)); },
               [&] { return !Find<wxCheckBox>(Top(), 5106).IsEnabled(); });
    Accept(driver);
    EXPECT_EQ(EditWith(driver, audio), 1);
    EXPECT_EQ(audio.Info().rfind("Stop playing", 0), 0u) << audio.Info();
    // Just the name present at OK is recorded; the clip that was merely previewed is not.
    EXPECT_EQ(histories.audio.GetEntries(), std::vector<std::string>{text});
    // The dialog must have given back the audio it used for the previews by the time it is closed.
    EXPECT_EQ(fake.audio.GetUserCount(), 0);
}

TEST_F(ActionDialogTest, TypingIntoTheConditionStopsAtTheFieldsVisibleWidth)
{
    Action& condition = Make(kCondition);
    // 120 wide letters, more than the field can show.
    const std::string wide(120, 'w');
    // Both variables are captured by reference, so they keep their values between the polls of the
    // step below.
    size_t typed = 0;
    gui::Clock::time_point steadySince = gui::Clock::now();
    driver.Add("type more than fits", [&] {
        wxComboBox& field = Find<wxComboBox>(Top(), 4701);
        Type(field, field, wide.c_str());
    }, [&] {
        // Every key has arrived once the text has not changed for a while.
        const size_t length = Find<wxComboBox>(Top(), 4701).GetValue().length();
        if (length != typed) {
            typed = length;
            steadySince = gui::Clock::now();
        }
        // More than 10 characters must have arrived, so the quiet moment before the first keys is
        // not taken for the end. Each change of length starts the one second anew.
        return typed > 10 && gui::Clock::now() - steadySince > std::chrono::seconds(1);
    });
    driver.Add("cut", [&] {
        wxComboBox& field = Find<wxComboBox>(Top(), 4701);
        // Some of the 120 letters must have been turned away, and what is left must fit the
        // field's width in pixels.
        EXPECT_LT(field.GetValue().length(), wide.size());
        EXPECT_LE(field.GetTextExtent(field.GetValue()).x, field.GetSize().x);
        // A short text typed over the long one is still taken, so the limit does not lock the
        // field.
        Type(field, field, "key");
    }, [&] { return Find<wxComboBox>(Top(), 4701).GetValue() == "key"; });
    Accept(driver);
    EXPECT_EQ(EditWith(driver, condition), 1);
    EXPECT_EQ(condition.Info(), "Condition\r\nkey");
}

TEST_F(ActionDialogTest, EscapeInTheVariablesDialogDropsTheRenameBeingTyped)
{
    ASSERT_NE(Project().GetEngine().AddVariable("abc", "", kUserVariable, kUserCategory, -1, "0",
                                                false),
              nullptr);
    // Adding the variable above is preparation; clearing the flag afterwards leaves it to the
    // picker alone.
    doc.SetModified(false);
    // A value the picker would not return, so the empty string at the end is known to come from
    // it.
    std::string picked = "?";
    driver.Add("the user category", [&] { ChooseEntry(Top(), 4106, "User"); },
               [&] { return Find<wxComboBox>(Top(), 4101).GetValue() == "abc"; });
    // The new name is typed but not confirmed, so the rename is still pending when Escape arrives.
    driver.Add("rename", [&] {
        wxComboBox& name = Find<wxComboBox>(Top(), 4101);
        Type(name, name, "renamed");
    }, [&] { return Find<wxComboBox>(Top(), 4101).GetValue() == "renamed"; });
    driver.Add("Escape", [&] { Press(Top(), WXK_ESCAPE); }, [&] { return driver.Top() == nullptr; });
    EXPECT_EQ(driver.Run([&] { picked = Project().PickVariable(); }), "");
    EXPECT_EQ(picked, "");
    // The old name must still be found and the new one must not, and the document stays unmodified
    // because nothing was changed.
    EXPECT_NE(Project().GetEngine().FindVariable("abc"), nullptr);
    EXPECT_EQ(Project().GetEngine().FindVariable("renamed"), nullptr);
    EXPECT_FALSE(doc.IsModified());
}

} // namespace

// The tests need a running toolkit and a display, so they are started through RunDialogTests and
// not by the test framework's own main.
int main(int argc, char** argv)
{
    return RunDialogTests(argc, argv, "ui_action_dialog_window_tests");
}
