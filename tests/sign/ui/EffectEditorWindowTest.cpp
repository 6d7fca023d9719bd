// The effect script editor and the Effect dialog on a display of their own: text typed into the
// rich-text box in colours and read back as markup, the row rules of Add, Remove and row
// changes, and the dialog's loop count.

#include "ui/dialogs/DialogControls.h"

#include "sign/player/EffectScript.h"
#include "sign/plugin/Sign.h"
#include "sign/plugin/SignAction.h"
#include "sign/script/EffectItem.h"
#include "sign/support/FakeSignHost.h"
#include "sign/ui/DialogEffect.h"
#include "sign/ui/EffectEditor.h"
#include "sign/ui/RichEdit.h"
#include "sign/ui/RowListCtrl.h"
#include "sign/ui/WxSignDialogs.h"
#include "ui/support/GuiHarness.h"

#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/listbase.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/uiaction.h>

#include <string>
#include <vector>

namespace {

// The numbers RunAttributeCommand takes; the menu test below finds the same ones behind Blue,
// Green and Wide.
constexpr int kBlue = 32794;
constexpr int kGreen = 32795;
constexpr int kWide = 32799;

// Holds an editor in a real frame on the screen, because typed text reaches the box only through a
// shown window with the focus. Tests load a script, act on the box, the effect choice or the rows,
// and read the result back from the list's columns or as a script.
class EffectEditorTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, "editor");
        m_editor = std::make_unique<EffectEditor>(
            m_frame, m_sign,
            EffectEditorNames{1009, 1007, 1005, 1006, 1008, 1003, 1004, "&Add", "&Remove"});
        auto* column = new wxBoxSizer(wxVERTICAL);
        // The parameters button is left out of the layout, since these tests ask only whether it
        // is enabled.
        for (wxWindow* control :
             std::initializer_list<wxWindow*>{&Editor().Box(), &Editor().EffectChoice(),
                                              &Editor().Rows(), &Editor().AddButton(),
                                              &Editor().RemoveButton()}) {
            column->Add(control, wxSizerFlags().Expand());
        }
        // SetSizerAndFit shrinks the frame to what its controls need, so the list gets a minimum
        // size to keep room for its rows.
        Editor().Rows().SetMinSize(wxSize(300, 120));
        m_frame->SetSizerAndFit(column);
        m_frame->Show();
        // Show only asks for the window; events have to be processed until it is really on the
        // screen.
        ASSERT_TRUE(gui::PumpUntil([&] { return m_frame->IsShownOnScreen(); }));
    }

    void TearDown() override
    {
        // The editor works on controls that belong to the frame, so it goes first. Destroy only
        // marks a frame for deletion, and pumping events until no top-level window is left keeps
        // it out of the next test.
        m_editor.reset();
        m_frame->Destroy();
        gui::PumpUntil([] { return wxTopLevelWindows.empty(); }, 2);
    }

    EffectEditor& Editor() { return *m_editor; }
    RowListCtrl& Rows() { return Editor().Rows(); }

    // The first column of each row, its plain text. Column 1 holds the effect with its parameters
    // and column 2 the alignment.
    std::vector<std::string> Texts()
    {
        std::vector<std::string> texts;
        for (long row = 0; row < Rows().GetItemCount(); ++row) {
            texts.push_back(Rows().GetItemText(row, 0).ToStdString());
        }
        return texts;
    }

    // Hands the button's event straight to its handlers. They have run when this returns, so a
    // test can check the rows at once without pumping events.
    void Press(wxButton& button)
    {
        wxCommandEvent click(wxEVT_BUTTON, button.GetId());
        click.SetEventObject(&button);
        button.ProcessWindowEvent(click);
    }

    // Types `text` into the box at its caret, as the keyboard does.
    void TypeIntoBox(const std::string& text)
    {
        RichEditBox& box = Editor().Box();
        Aim(box);
        box.SetFocus();
        // Keys sent before the focus arrives would go to another window. A failed ASSERT here
        // leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(gui::PumpUntil([&] { return HasFocus(box); }));
        // The wait below expects the old value followed by the new text, so the caret must stand
        // at the end of the box when this is called.
        const wxString before = box.GetValue();
        wxUIActionSimulator().Text(text.c_str());
        ASSERT_TRUE(gui::PumpUntil([&] { return box.GetValue() == before + text; }))
            << box.GetValue();
    }

    // Members are built in this order and destroyed in reverse: the sign's initializer uses the
    // host, and the editor works on the sign.
    FakeSignHost m_host;
    Sign m_sign{m_host.Context(), m_host.Table()};
    wxFrame* m_frame = nullptr;
    std::unique_ptr<EffectEditor> m_editor;
};

// Builds "HiYo!" in pieces and then changes single characters by position: H is 0 to 1, and the
// exclamation mark is 4 to 5.
TEST_F(EffectEditorTest, TypedTextInChosenColoursReadsBackAsMarkup)
{
    Editor().Load("[Show]");
    RichEditBox& box = Editor().Box();
    EXPECT_EQ(box.GetValue(), "");
    TypeIntoBox("Hi");
    // Nothing is selected, so the command sets the colour for what is typed next and leaves "Hi"
    // alone.
    ASSERT_TRUE(Editor().RunAttributeCommand(kBlue));
    TypeIntoBox("Yo");
    // Typing goes on in the colour before the caret.
    TypeIntoBox("!");
    box.SetSelection(0, 1);
    ASSERT_TRUE(Editor().RunAttributeCommand(kWide));
    box.SetSelection(4, 5);
    ASSERT_TRUE(Editor().RunAttributeCommand(kGreen));
    // [Wide] is a switch: the first turns wide on for the H and the second turns it off before the
    // i.
    EXPECT_EQ(RichEditToMarkup(box), "[Wide]H[Wide]i[Blue]Yo[Green]!");
    // The script takes in the text still being edited in the box, with no change of row needed
    // first, and puts the row's effect after it.
    EXPECT_EQ(Editor().ListToScript(), "[Wide]H[Wide]i[Blue]Yo[Green]![Show]");
    EXPECT_EQ(Texts(), (std::vector<std::string>{"HiYo!"}));
    // Wide on a selection that is all bold makes it plain again; mixed becomes bold.
    box.SetSelection(0, 2);
    // At this point the H is wide and the i is not, so the mixed selection becomes wide as a
    // whole.
    ASSERT_TRUE(Editor().RunAttributeCommand(kWide));
    // A change of colour is written before a change of width.
    EXPECT_EQ(RichEditToMarkup(box), "[Wide]Hi[Blue][Wide]Yo[Green]!");
    box.SetSelection(0, 2);
    // Now both letters are wide, so the same command clears them and no [Wide] remains in the
    // markup.
    ASSERT_TRUE(Editor().RunAttributeCommand(kWide));
    EXPECT_EQ(RichEditToMarkup(box), "Hi[Blue]Yo[Green]!");
}

// Each markup goes into the box and must come back unchanged, so the strings are written just as
// RichEditToMarkup writes them. The last one shows that brackets around an unknown word, a comma
// and a lone closing bracket stay ordinary text.
TEST_F(EffectEditorTest, TheBoxShowsEveryColourAndWidthOfTheMarkup)
{
    const char* markups[] = {
        "AB", "[Blue]A[Red]B", "[Wide]AB[Wide]C",
        "[Green]g[Yellow]y[Orange]o[Magenta]m[Cyan]c[White]w[Black]k", "a[b]c,]",
    };
    for (const char* markup : markups) {
        MarkupToRichEdit(markup, Editor().Box());
        EXPECT_EQ(RichEditToMarkup(Editor().Box()), markup);
    }
    // Tag names are read in lower or upper case and written back in one spelling.
    MarkupToRichEdit("[blue]x[WIDE]y", Editor().Box());
    EXPECT_EQ(RichEditToMarkup(Editor().Box()), "[Blue]x[Wide]y");
}

// An effect command ends a row: "Hello" closes at [ScrollLeft], and [Center] and [Blue] stand
// before "World" and so belong to the second row, which closes at [Blink,20,5]. The alignment goes
// to the list's third column, while the colour stays in the row's markup.
TEST_F(EffectEditorTest, LoadingSelectsTheLastRowAndShowsItInTheBox)
{
    Editor().Load("Hello[ScrollLeft][Center][Blue]World[Blink,20,5]");
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Hello", "World"}));
    EXPECT_EQ(Rows().GetItemText(1, 1), "Blink, 20, 5");
    EXPECT_EQ(Rows().GetItemText(1, 2), "Center");
    EXPECT_EQ(Rows().GetSelection(), 1);
    EXPECT_EQ(Editor().Current(), 1);
    EXPECT_EQ(RichEditToMarkup(Editor().Box()), "[Blue]World");
    // The position in the choice is compared directly with the effect's constant, so the entries
    // must stand in the order of those constants.
    EXPECT_EQ(Editor().EffectChoice().GetSelection(), EffectScript::kBlink);

    // Load adds to the rows already there, and an empty script adds one row with a default text.
    Editor().Load("");
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Hello", "World", "Text to display"}));
}

// The box edits a copy of the current row. Leaving the row is what writes "B2" back to the list,
// before the box is filled with "A".
TEST_F(EffectEditorTest, ChangingRowsStoresTheBoxIntoTheRowItLeaves)
{
    Editor().Load("A[Show]B[Blink,20,3]");
    TypeIntoBox("2");
    Rows().Select(0);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"A", "B2"}));
    EXPECT_EQ(Editor().Box().GetValue(), "A");
    // Selecting a row by program shows its effect without resetting its parameters.
    Rows().Select(1);
    EXPECT_EQ(Editor().EffectChoice().GetSelection(), EffectScript::kBlink);
    EXPECT_EQ(Rows().GetItemText(1, 1), "Blink, 20, 3");
    EXPECT_EQ(Editor().ListToScript(), "A[Show]B2[Blink,20,3]");
}

// Choosing an effect replaces the row's parameters with that effect's defaults, so the 5 and 3 of
// Blink do not carry over to Pause.
TEST_F(EffectEditorTest, ChoosingAnEffectResetsItsParameters)
{
    Editor().Load("A[Blink,5,3]");
    wxChoice& effect = Editor().EffectChoice();
    const auto choose = [&](int id) {
        // Setting the selection by program sends no event, so the event a user's choice would
        // cause is built and handed over as well. Its number is the entry's position, which is
        // also the effect's constant.
        effect.SetSelection(id);
        wxCommandEvent chosen(wxEVT_CHOICE, effect.GetId());
        chosen.SetEventObject(&effect);
        chosen.SetInt(id);
        effect.ProcessWindowEvent(chosen);
    };
    choose(EffectScript::kPause);
    EXPECT_EQ(Rows().GetItemText(0, 1), "Pause, 1000");
    EXPECT_TRUE(Editor().ParametersButton().IsEnabled());
    choose(EffectScript::kClear);
    EXPECT_EQ(Rows().GetItemText(0, 1), "Clear");
    // Clear has no parameters, so there is nothing for the button to open.
    EXPECT_FALSE(Editor().ParametersButton().IsEnabled());
    choose(EffectScript::kRainbow);
    EXPECT_EQ(Rows().GetItemText(0, 1), "Rainbow, 20, 20");
    // Parameters at their defaults are left out of the script: the list shows "Rainbow, 20, 20",
    // the script only [Rainbow].
    EXPECT_EQ(Editor().ListToScript(), "A[Rainbow]");
}

// Add puts its row straight after the selected one and selects it, so with A selected the new row
// gets index 1 and B moves to 2.
TEST_F(EffectEditorTest, AddAndRemoveKeepTheRowsAndTheBoxTogether)
{
    Editor().Load("A[Show]B[Show]C[Show]");
    Rows().Select(0);
    Press(Editor().AddButton());
    EXPECT_EQ(Texts(), (std::vector<std::string>{"A", "New text", "B", "C"}));
    EXPECT_EQ(Rows().GetSelection(), 1);
    EXPECT_EQ(Editor().Box().GetValue(), "New text");
    EXPECT_EQ(Rows().GetItemText(1, 1), "Scroll Left, 20");

    // Removing a middle row selects the one before it and leaves the others as they were.
    Rows().Select(2);
    // Row 2 is B, between "New text" and C. Once it is gone, the selection and the box must both
    // be on row 1.
    Press(Editor().RemoveButton());
    EXPECT_EQ(Texts(), (std::vector<std::string>{"A", "New text", "C"}));
    EXPECT_EQ(Rows().GetSelection(), 1);
    EXPECT_EQ(Editor().Box().GetValue(), "New text");
    // Removing the first row selects the new first row.
    Rows().Select(0);
    Press(Editor().RemoveButton());
    EXPECT_EQ(Texts(), (std::vector<std::string>{"New text", "C"}));
    EXPECT_EQ(Rows().GetSelection(), 0);
    EXPECT_EQ(Editor().Box().GetValue(), "New text");
    // The added row kept its default Scroll Left, 20, so its command is written without the
    // parameter.
    EXPECT_EQ(Editor().ListToScript(), "New text[ScrollLeft]C[Show]");
}

// [Center] alone has neither text nor an effect and makes no row. With no current row, Add and
// Remove do nothing and an attribute command returns false.
TEST_F(EffectEditorTest, AnEmptyListAddsNothingAndKeepsItsLastRow)
{
    Editor().Load("[Center]");
    EXPECT_EQ(Rows().GetItemCount(), 0);
    EXPECT_EQ(Editor().Current(), -1);
    Press(Editor().AddButton());
    Press(Editor().RemoveButton());
    EXPECT_EQ(Rows().GetItemCount(), 0);
    EXPECT_FALSE(Editor().RunAttributeCommand(EffectEditor::kAlignRight));

    Editor().Load("Only[Show]");
    // The last remaining row cannot be removed, so a list that has rows never becomes empty this
    // way.
    Press(Editor().RemoveButton());
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Only"}));
    // The alignment belongs to the row, not to the selected text: it appears in the third column
    // and is written in front of the row's text.
    ASSERT_TRUE(Editor().RunAttributeCommand(EffectEditor::kAlignRight));
    EXPECT_EQ(Rows().GetItemText(0, 2), "Right");
    EXPECT_EQ(Editor().ListToScript(), "[Right]Only[Show]");
}

// The caller owns the returned menu. Command numbers are obtained from the items' ids through
// CommandOf, not by comparing the ids directly.
TEST_F(EffectEditorTest, TheAttributesMenuHasTheColoursAlignmentsAndWide)
{
    const std::unique_ptr<wxMenu> menu = Editor().MakeAttributesMenu();
    ASSERT_EQ(menu->GetMenuItemCount(), 3u);
    const std::vector<wxMenuItem*> items(menu->GetMenuItems().begin(), menu->GetMenuItems().end());
    EXPECT_EQ(items[0]->GetItemLabel(), "&Color");
    EXPECT_EQ(items[1]->GetItemLabel(), "&Alignment");
    EXPECT_EQ(items[2]->GetItemLabel(), "&Wide");
    EXPECT_EQ(EffectEditor::CommandOf(items[2]->GetId()), kWide);
    std::vector<std::string> colors;
    for (const wxMenuItem* item : items[0]->GetSubMenu()->GetMenuItems()) {
        // Label and number are joined into one string, so a single comparison checks the order of
        // the items and which command each stands for. The menu does not follow the numbers:
        // Yellow, the lowest, comes fourth.
        colors.push_back(
            wxString::Format("%s %d", item->GetItemLabel(), EffectEditor::CommandOf(item->GetId()))
                .ToStdString());
    }
    EXPECT_EQ(colors, (std::vector<std::string>{"&Red 32793", "&Blue 32794", "&Green 32795",
                                                "&Yellow 32792", "&Orange 32796",
                                                "&Magenta 32797", "&Cyan 32798", "&White 32800",
                                                "Blac&k 32801"}));
    // Position 1 is the second entry of the Alignment submenu.
    EXPECT_EQ(EffectEditor::CommandOf(items[1]->GetSubMenu()->FindItemByPosition(1)->GetId()),
              EffectEditor::kAlignCenter);
}

// Runs the whole Effect dialog on a script of one row. The controls are looked up again at every
// use, because each run creates a new dialog.
class DialogEffectTest : public testing::Test {
protected:
    wxDialog& Top() { return *driver.Top(); }
    wxCheckBox& Forever() { return Find<wxCheckBox>(Top(), 1001); }

    // Runs the dialog on `loops`; the loop count after OK, -1 after Cancel.
    int Run(int32_t loops)
    {
        // Stays -1 unless the dialog ends with OK; the script, too, is stored only then.
        int result = -1;
        const std::string failed = driver.Run([&] {
            DialogEffect dialog(sign, nullptr, "Hi[Show]", loops);
            if (dialog.ShowModal() == wxID_OK) {
                result = dialog.LoopCount();
                script = dialog.Script();
            }
        });
        EXPECT_EQ(failed, "");
        return result;
    }

    void SetForever(bool value)
    {
        // SetValue sends no event, so the click event is delivered by hand to make the dialog
        // enable or disable the loops field. Unlike a real click, this sets a given state whatever
        // the box showed before.
        Forever().SetValue(value);
        wxCommandEvent click(wxEVT_CHECKBOX, Forever().GetId());
        click.SetEventObject(&Forever());
        click.SetInt(value);
        Forever().ProcessWindowEvent(click);
    }

    ModalDriver driver;
    FakeSignHost host;
    Sign sign{host.Context(), host.Table()};
    std::string script;
};

// Ticking wins over the typed count: the first run types 5, ticks again and gives 0, while the
// second leaves the box clear and gives 5.
TEST_F(DialogEffectTest, LoopingUntilStoppedDisablesTheLoopsAndStoresZero)
{
    driver.Add("opens ticked, the loops disabled at 0, the text on grey", [&] {
        EXPECT_EQ(Top().GetTitle(), "Effect");
        EXPECT_TRUE(Forever().GetValue());
        EXPECT_FALSE(Edit(Top(), 1002).IsEnabled());
        EXPECT_EQ(Edit(Top(), 1002).GetValue(), "0");
        EXPECT_EQ(Find<RichEditBox>(Top(), 1009).GetBackgroundColour(), wxColour(192, 192, 192));
        SavePicture(Top(), "effect");
        SetForever(false);
        EXPECT_TRUE(Edit(Top(), 1002).IsEnabled());
    });
    TypeStep(driver, 1002, "5");
    driver.Add("ticked again and OK", [&] {
        SetForever(true);
        Click(Button(Top(), wxID_OK));
    });
    EXPECT_EQ(Run(0), 0);
    EXPECT_EQ(script, "Hi[Show]");

    // The same driver takes the steps of the second run, added after the first has ended.
    driver.Add("untick", [&] { SetForever(false); });
    TypeStep(driver, 1002, "5");
    driver.Add("OK", [&] { Click(Button(Top(), wxID_OK)); });
    EXPECT_EQ(Run(0), 5);
}

// While the field is enabled, 2001 is refused. Once ticking has disabled it, the "x" it holds is
// not read and OK gives 0.
TEST_F(DialogEffectTest, OnlyAnEnabledLoopsFieldIsChecked)
{
    driver.Add("opens clear with 3", [&] {
        EXPECT_FALSE(Forever().GetValue());
        EXPECT_EQ(Edit(Top(), 1002).GetValue(), "3");
    });
    TypeStep(driver, 1002, "2001");
    // The condition only shows that the dialog is still open; the message itself is taken and
    // compared in the next step but one.
    driver.Add("OK is refused with the range", [&] { Click(Button(Top(), wxID_OK)); },
               [&] { return driver.Top() != nullptr; });
    TypeStep(driver, 1002, "x");
    driver.Add("a disabled field is not read", [&] {
        EXPECT_EQ(driver.TakeMessages(),
                  (std::vector<std::string>{"Please enter an integer between 0 and 2000."}));
        SetForever(true);
        Click(Button(Top(), wxID_OK));
    });
    EXPECT_EQ(Run(3), 0);
    // The range message was taken during the run, so a message about "x" would be the one found
    // here.
    EXPECT_TRUE(driver.TakeMessages().empty());
}

// The script has two rows, an empty text with a URL and "b" with Pause. The same button must open
// the address dialog for the first and the delay dialog for the second.
TEST_F(DialogEffectTest, TheParametersButtonOpensTheDialogOfTheRowsEffect)
{
    std::string result;
    // Builds a step's condition from a title. It also tests for null, since there may be no dialog
    // on top when it is evaluated.
    const auto titled = [&](const char* title) {
        return [this, title] { return driver.Top() && driver.Top()->GetTitle() == title; };
    };
    driver.Add("the URL row's dialog", [&] {
        // The dialog opens on its last row, so the URL row has to be selected before the button is
        // clicked.
        Find<RowListCtrl>(Top(), 1008).Select(0);
        Click(Find<wxButton>(Top(), 1006));
    }, titled("URL (Internet Address)"));
    TypeStep(driver, 1301, "http://a.example/x,y");
    driver.Add("an address with a comma is refused", [&] { Click(Button(Top(), wxID_OK)); },
               [&] { return !driver.TakeMessages().empty(); });
    TypeStep(driver, 1301, "http://a.example/");
    driver.Add("taken", [&] { Click(Button(Top(), wxID_OK)); }, titled("Effect"));
    driver.Add("the Pause row's dialog", [&] {
        // The accepted address must already be in the row's effect column before the other row is
        // selected.
        EXPECT_EQ(Find<RowListCtrl>(Top(), 1008).GetItemText(0, 1), "URL, http://a.example/");
        Find<RowListCtrl>(Top(), 1008).Select(1);
        Click(Find<wxButton>(Top(), 1006));
    }, titled("Delay"));
    // Cancelling the delay dialog leaves the row's 300 as it was, which the final script confirms.
    driver.Add("cancelled", [&] { Click(Button(Top(), wxID_CANCEL)); }, titled("Effect"));
    driver.Add("OK", [&] { Click(Button(Top(), wxID_OK)); });
    EXPECT_EQ(driver.Run([&] {
        DialogEffect dialog(sign, nullptr, "[URL]b[Pause,300]", 0);
        if (dialog.ShowModal() == wxID_OK) {
            result = dialog.Script();
        }
    }), "");
    EXPECT_EQ(result, "[URL,http://a.example/]b[Pause,300]");
}

TEST(EffectActionTest, EditOpensTheEffectDialogOnTheActionsScriptAndLoops)
{
    FakeSignHost host;
    Sign sign(host.Context(), host.Table());
    WxSignDialogs dialogs;
    sign.SetDialogs(&dialogs);
    const char* script = "A[Show]";
    const int32_t loops = 3;
    // The values are passed as an array of pointers, the script first and then the address of the
    // loop count, so the order matters.
    const void* values[] = {script, &loops};
    const std::unique_ptr<SignAction> action(sign.ActionCreate(Sign::kActionEffect, values));
    ASSERT_NE(action, nullptr);
    ModalDriver driver;
    driver.Add("opens on the action", [&] {
        EXPECT_EQ(driver.Top()->GetTitle(), "Effect");
        EXPECT_EQ(Edit(*driver.Top(), 1002).GetValue(), "3");
        EXPECT_EQ(Find<RichEditBox>(*driver.Top(), 1009).GetValue(), "A");
    });
    TypeStep(driver, 1002, "7");
    driver.Add("OK", [&] { Click(Button(*driver.Top(), wxID_OK)); },
               [&] { return driver.Top() == nullptr; });
    EXPECT_EQ(driver.Run([&] { EXPECT_TRUE(action->Edit()); }), "");
    // A second Edit on the same action shows 7, so OK in the first wrote the new count back into
    // the action. Cancel makes this Edit return false.
    driver.Add("opens on what was kept", [&] {
        EXPECT_EQ(Edit(*driver.Top(), 1002).GetValue(), "7");
        Click(Button(*driver.Top(), wxID_CANCEL));
    }, [&] { return driver.Top() == nullptr; });
    EXPECT_EQ(driver.Run([&] { EXPECT_FALSE(action->Edit()); }), "");
}

} // namespace

// The wizard's tests share this binary (WizardWindowTest.cpp).
int main(int argc, char** argv)
{
    return RunDialogTests(argc, argv, "sign_editor_window_tests");
}
