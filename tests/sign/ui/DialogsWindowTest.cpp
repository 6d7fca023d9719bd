// The sign's dialogs on a display of their own, each opened for real through the seam the sign's
// actions use, driven with simulated clicks and keys inside its own modal loop.

#include "abi/QelAbi.h"
#include "sign/plugin/FontHistory.h"
#include "sign/plugin/Sign.h"
#include "sign/plugin/SignAction.h"
#include "sign/ui/ColorButton.h"
#include "sign/ui/DialogDelay.h"
#include "sign/ui/DialogDelayLoop.h"
#include "sign/ui/DialogUrl.h"
#include "sign/ui/WindowDialogs.h"
#include "sign/ui/WxSignDialogs.h"
#include "sign/support/FakeSignHost.h"
#include "ui/dialogs/DialogControls.h"
#include "ui/dialogs/ModalDriver.h"
#include "util/Utility.h"

#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/colordlg.h>
#include <wx/combobox.h>
#include <wx/filedlg.h>
#include <wx/radiobut.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/uiaction.h>

#include <functional>
#include <memory>

#include <dlfcn.h>
#include <stdlib.h>
#include <string>
#include <vector>

namespace {

// The loop count's refusal, compared whole. The test that expects it types 2001, the first integer
// past the range.
const std::string kRange0To2000 = "Please enter an integer between 0 and 2000.";
// The border width's refusal. The border test types 0 and 51, the integers on either side of the
// range.
const std::string kRange1To50 = "Please enter an integer between 1 and 50.";

// Steps are added to the driver before Run, because the call that opens a dialog does not return
// until that dialog closes. Run makes that call, and the tests expect an empty string from it. The
// step functions capture locals by reference, so whatever they use must live until Run returns.
class DialogsWindowTest : public testing::Test {
protected:
    ModalDriver driver;
    // Its Edit functions take the values by reference and return whether the dialog was accepted,
    // so a test compares its own variables after Run.
    WxSignDialogs dialogs;
};

// Clicks OK and expects no dialog to be left on top. It fits only as the last step of a run with
// one dialog open: a refused OK, or another dialog underneath, would leave Top() non-null. The
// driver is captured by reference and must outlive its steps.
void OkStep(ModalDriver& driver)
{
    driver.Add("OK", [&driver] { Click(Button(*driver.Top(), wxID_OK)); },
               [&driver] { return driver.Top() == nullptr; });
}

// With 800 set and a maximum of 500, the figure in 1102 still reads 800 while the slider 1101
// stands at its end, 500.
TEST_F(DialogsWindowTest, DelayAboveItsMaximumShowsItsValueAndGivesTheSliderPosition)
{
    DialogDelay dialog(nullptr);
    dialog.SetValue(800);
    dialog.SetMaximum(500);
    driver.Add("open", [&] {
        wxDialog& shown = *driver.Top();
        EXPECT_EQ(shown.GetTitle(), "Delay");
        EXPECT_EQ(Find<wxStaticText>(shown, 1102).GetLabel(), "800");
        EXPECT_EQ(Find<wxSlider>(shown, 1101).GetValue(), 500);
        EXPECT_EQ(Find<wxSlider>(shown, 1101).GetMax(), 500);
        SavePicture(shown, "sign-delay");
    });
    OkStep(driver);
    int answer = 0;
    EXPECT_EQ(driver.Run([&] { answer = dialog.ShowModal(); }), "");
    EXPECT_EQ(answer, wxID_OK);
    // OK was clicked without touching the slider, so the result is the slider's 500 and not the
    // 800 shown beside it.
    EXPECT_EQ(dialog.GetValue(), 500);
}

TEST_F(DialogsWindowTest, DelaySliderMovesItsFigure)
{
    DialogDelay dialog(nullptr);
    dialog.SetValue(20);
    dialog.SetMaximum(10000);
    driver.Add("open", [&] { EXPECT_EQ(Find<wxSlider>(*driver.Top(), 1101).GetMax(), 10000); });
    // A simulated key goes to whichever window has the focus, so the slider is given it first. The
    // condition looks at the figure and not at the slider, which proves that the dialog followed
    // the move.
    driver.Add("End key", [&] {
        wxSlider& slider = Find<wxSlider>(*driver.Top(), 1101);
        Aim(slider);
        slider.SetFocus();
        wxUIActionSimulator().Char(WXK_END);
    }, [&] { return Find<wxStaticText>(*driver.Top(), 1102).GetLabel() == "10000"; });
    OkStep(driver);
    EXPECT_EQ(driver.Run([&] { dialog.ShowModal(); }), "");
    EXPECT_EQ(dialog.GetValue(), 10000);
}

// One run of the loop dialog: the count it opens with, what is done to it, and the count it must
// give after OK.
struct LoopCase {
    const char* name;
    // Also decides how the dialog opens: 0 means Continuously is ticked and the count field
    // disabled, any other count here the reverse.
    int times;
    // What is done before OK: tick or untick Continuously, then type into the count field.
    bool click;
    const char* typed; // nullptr: nothing
    int expected;
};

// The click flips the box, so its effect depends on the opening count. In the second row 3 opens
// unticked, the click ticks it and the result is 0 although the field held 3. In the last row 0
// opens ticked, the click enables the field and the typed 12 is the result.
const LoopCase kLoopCases[] = {
    {"opened with 0: ticked, the count unused", 0, false, nullptr, 0},
    {"opened with 3, ticked: 0", 3, true, nullptr, 0},
    {"opened with 3, OK: 3", 3, false, nullptr, 3},
    {"opened with 3, typed 7: 7", 3, false, "7", 7},
    {"opened with 0, unticked, typed 12: 12", 0, true, "12", 12},
};

TEST_F(DialogsWindowTest, DelayLoopContinuouslyStoresACountOfZero)
{
    for (const LoopCase& c : kLoopCases) {
        // A driver and a dialog for each case keep the steps, messages and state of one case out
        // of the next.
        ModalDriver run;
        DialogDelayLoop dialog(nullptr);
        dialog.SetTimes(c.times);
        run.Add("open", [&] {
            wxDialog& shown = *run.Top();
            EXPECT_EQ(Find<wxCheckBox>(shown, 1202).GetValue(), c.times == 0) << c.name;
            EXPECT_EQ(Edit(shown, 1201).IsEnabled(), c.times != 0) << c.name;
            EXPECT_EQ(Edit(shown, 1201).GetValue(), std::to_string(c.times)) << c.name;
        });
        // The field must end up the opposite of how it opened: disabled at first for 0, so enabled
        // now, and enabled at first for 3, so disabled now. Comparing IsEnabled() with times == 0
        // covers both.
        if (c.click) {
            run.Add("click", [&] { Click(Find<wxCheckBox>(*run.Top(), 1202)); }, [&] {
                return Edit(*run.Top(), 1201).IsEnabled() == (c.times == 0);
            });
        }
        // Typing needs an enabled field, so a row that opens with 0 and types a count has to click
        // as well.
        if (c.typed) {
            TypeStep(run, 1201, c.typed);
        }
        OkStep(run);
        EXPECT_EQ(run.Run([&] { dialog.ShowModal(); }), "") << c.name;
        EXPECT_EQ(dialog.GetTimes(), c.expected) << c.name;
        // No case sets the delay, so 20 is the value the dialog starts with, and editing the count
        // must leave it alone.
        EXPECT_EQ(dialog.GetValue(), 20) << c.name;
    }
}

// The same field is first refused while it counts, then holds text that is no number while
// Continuously is ticked, and OK goes through.
TEST_F(DialogsWindowTest, DelayLoopChecksTheCountOnlyWhileItCounts)
{
    DialogDelayLoop dialog(nullptr);
    dialog.SetTimes(3);
    driver.Add("open", [&] { SavePicture(*driver.Top(), "sign-delay-loop"); });
    TypeStep(driver, 1201, "2001");
    // A refused OK leaves the dialog open with the focus back in the field. The comparison with a
    // list of one also rules out a second message.
    driver.Add("refused", [&] { Click(Button(*driver.Top(), wxID_OK)); }, [&] {
        return driver.TakeMessages() == std::vector<std::string>{kRange0To2000} &&
               HasFocus(Edit(*driver.Top(), 1201));
    });
    TypeStep(driver, 1201, "many");
    // Continuously leaves the count out: what the field holds is no longer read.
    driver.Add("tick", [&] { Click(Find<wxCheckBox>(*driver.Top(), 1202)); },
               [&] { return !Edit(*driver.Top(), 1201).IsEnabled(); });
    OkStep(driver);
    EXPECT_EQ(driver.Run([&] { dialog.ShowModal(); }), "");
    // The range message was taken in the step that expected it, so an empty list here shows that
    // "many" was never complained about.
    EXPECT_TRUE(driver.TakeMessages().empty());
    EXPECT_EQ(dialog.GetTimes(), 0);
}

// In a script the address stands inside a command such as [URL,address], where a comma separates
// parameters and a closing bracket ends the command. The semicolon in the last address has no such
// role and is accepted.
TEST_F(DialogsWindowTest, UrlRefusesWhatWouldEndItsCommand)
{
    DialogUrl dialog(nullptr);
    dialog.SetAddress("https://vemra.example/");
    driver.Add("open", [&] {
        EXPECT_EQ(Edit(*driver.Top(), 1301).GetValue(), "https://vemra.example/");
        SavePicture(*driver.Top(), "sign-url");
    });
    // Both bad addresses are tried in one opening of the dialog, so this also shows that a refusal
    // leaves the field usable for the next attempt.
    for (const char* bad : {"https://a.example/?x=1,2", "https://a.example/]"}) {
        TypeStep(driver, 1301, bad);
        driver.Add(std::string("refused ") + bad, [&] { Click(Button(*driver.Top(), wxID_OK)); },
                   [&] {
                       return driver.TakeMessages().size() == 1 &&
                              HasFocus(Edit(*driver.Top(), 1301));
                   });
    }
    TypeStep(driver, 1301, "https://b.example/page?x=1;y=2");
    OkStep(driver);
    EXPECT_EQ(driver.Run([&] { dialog.ShowModal(); }), "");
    EXPECT_EQ(dialog.GetAddress(), "https://b.example/page?x=1;y=2");
}

// The edges are bits: 5 is 1 | 4 and ticks 1406 and 1407, and ticking 1409 adds 8, which leaves 2
// for 1408. The style is an index counted from 1402, so 2 selects 1404 and Dip, at 1405, gives 3.
TEST_F(DialogsWindowTest, BorderShowsItsEdgesAndStyleAndDipGivesThree)
{
    int32_t edges = 5;
    int32_t style = 2;
    uint32_t color = 0x969696;
    int32_t width = 5;
    driver.Add("open", [&] {
        wxDialog& shown = *driver.Top();
        EXPECT_EQ(shown.GetTitle(), "Border");
        // Only the first entry names std::pair. The list's element type is deduced from it, and
        // the entries in bare braces are converted to that type.
        for (auto [number, ticked] : {std::pair{1406, true}, {1407, true}, {1408, false},
                                      {1409, false}}) {
            EXPECT_EQ(Find<wxCheckBox>(shown, number).GetValue(), ticked) << number;
        }
        for (auto [number, on] : {std::pair{1402, false}, {1403, false}, {1404, true},
                                  {1405, false}}) {
            EXPECT_EQ(Find<wxRadioButton>(shown, number).GetValue(), on) << number;
        }
        EXPECT_EQ(Edit(shown, 1410).GetValue(), "5");
        EXPECT_EQ(Find<ColorButton>(shown, 1401).GetColor(), 0x969696u);
        SavePicture(shown, "sign-border");
    });
    driver.Add("Dip", [&] { Click(Find<wxRadioButton>(*driver.Top(), 1405)); },
               [&] { return Find<wxRadioButton>(*driver.Top(), 1405).GetValue(); });
    driver.Add("Bottom", [&] { Click(Find<wxCheckBox>(*driver.Top(), 1409)); },
               [&] { return Find<wxCheckBox>(*driver.Top(), 1409).GetValue(); });
    // These are the nearest integers outside 1 to 50; the 50 typed afterwards shows that the upper
    // limit itself is accepted.
    for (const char* refused : {"0", "51"}) {
        TypeStep(driver, 1410, refused);
        driver.Add(std::string("width ") + refused, [&] { Click(Button(*driver.Top(), wxID_OK)); },
                   [&] {
                       return driver.TakeMessages() == std::vector<std::string>{kRange1To50} &&
                              HasFocus(Edit(*driver.Top(), 1410));
                   });
    }
    TypeStep(driver, 1410, "50");
    OkStep(driver);
    bool accepted = false;
    EXPECT_EQ(driver.Run([&] { accepted = dialogs.EditBorder(edges, style, color, width); }), "");
    EXPECT_TRUE(accepted);
    EXPECT_EQ(style, 3);
    // The two edges ticked at the start are kept and Bottom is added: 5 | 8 is 13.
    EXPECT_EQ(edges, 5 | 8);
    EXPECT_EQ(width, 50);
    EXPECT_EQ(color, 0x969696u);
}

// Style 7 matches none of the four buttons, which stand for 0 to 3, so the dialog opens with no
// button selected.
TEST_F(DialogsWindowTest, BorderWithAStyleOutsideTheFourShowsNoneAndKeepsNone)
{
    int32_t edges = 0;
    int32_t style = 7;
    uint32_t color = 0;
    int32_t width = 3;
    driver.Add("open", [&] {
        for (int number : {1402, 1403, 1404, 1405}) {
            EXPECT_FALSE(Find<wxRadioButton>(*driver.Top(), number).GetValue()) << number;
        }
    });
    OkStep(driver);
    EXPECT_EQ(driver.Run([&] { EXPECT_TRUE(dialogs.EditBorder(edges, style, color, width)); }), "");
    // With nothing selected, OK stores -1; the 7 that came in is not carried through.
    EXPECT_EQ(style, -1);
    EXPECT_EQ(edges, 0);
}

// Two dialogs in turn: LED is accepted after its style moves from 1 (button 1502) to 2 (button
// 1503), then Background is cancelled.
TEST_F(DialogsWindowTest, LedAndBackgroundShowTheirValuesAndCancelKeepsThem)
{
    int32_t style = 1;
    uint32_t off = 0x5A5A5A;
    driver.Add("LED", [&] {
        wxDialog& shown = *driver.Top();
        EXPECT_EQ(shown.GetTitle(), "LED");
        EXPECT_TRUE(Find<wxRadioButton>(shown, 1502).GetValue());
        EXPECT_EQ(Find<ColorButton>(shown, 1504).GetColor(), 0x5A5A5Au);
        SavePicture(shown, "sign-led");
    });
    driver.Add("LCD", [&] { Click(Find<wxRadioButton>(*driver.Top(), 1503)); },
               [&] { return Find<wxRadioButton>(*driver.Top(), 1503).GetValue(); });
    OkStep(driver);
    EXPECT_EQ(driver.Run([&] { EXPECT_TRUE(dialogs.EditLed(style, off)); }), "");
    EXPECT_EQ(style, 2);

    // The second dialog has its own driver, so its steps do not mix with those of the LED run.
    ModalDriver background;
    uint32_t color = 0x123456;
    background.Add("Background", [&] {
        EXPECT_EQ(Find<ColorButton>(*background.Top(), 1601).GetColor(), 0x123456u);
        SavePicture(*background.Top(), "sign-background");
    });
    background.Add("Cancel", [&] { Click(Button(*background.Top(), wxID_CANCEL)); },
                   [&] { return background.Top() == nullptr; });
    // Cancel is reported as false, and the caller's colour stays as it was passed in.
    EXPECT_EQ(background.Run([&] { EXPECT_FALSE(dialogs.EditBackground(color)); }), "");
    EXPECT_EQ(color, 0x123456u);
}

TEST_F(DialogsWindowTest, TheFirstControlInTabOrderHasTheFocus)
{
    // Each entry opens one dialog on throwaway values, since the run ends with Cancel and only the
    // focus matters.
    const struct {
        const char* title;
        int first;
        std::function<void(WxSignDialogs&)> open;
    } cases[] = {
        {"Border", 1406, [](WxSignDialogs& d) {
             int32_t edges = 0, style = 0, width = 1;
             uint32_t color = 0;
             d.EditBorder(edges, style, color, width);
         }},
        {"LED", 1501, [](WxSignDialogs& d) {
             int32_t style = 0;
             uint32_t off = 0;
             d.EditLed(style, off);
         }},
        {"Fonts", 5271, [](WxSignDialogs& d) {
             std::string file;
             d.EditFont(file);
         }},
    };
    for (const auto& c : cases) {
        ModalDriver run;
        bool focused = false;
        run.Add("look", [&] {
            // The focus is read before the click on Cancel, which closes the dialog, and is
            // checked after Run. The lookup uses wxWindow because the first controls differ in
            // type: a check box, a radio button and a combo box.
            focused = HasFocus(Find<wxWindow>(*run.Top(), c.first));
            Click(Button(*run.Top(), wxID_CANCEL));
        }, [&] { return run.Top() == nullptr; });
        EXPECT_EQ(run.Run([&] { c.open(dialogs); }), "") << c.title;
        EXPECT_TRUE(focused) << c.title;
    }
}

// One run of the Fonts dialog, with the file it must give and the whole history expected after OK.
struct FontCase {
    const char* name;
    int chosen; // the list entry chosen, -1: the field left as it is
    const char* file;
    std::vector<std::string> history;
};

// A choice is put in front without removing its older entry: choosing font2 from {font1, font2}
// gives {font2, font1, font2}. A choice that already stands first adds nothing. Accepting the
// empty field puts an empty name in front.
TEST_F(DialogsWindowTest, FontsOffersTheHistoryAndPutsTheChoiceFirst)
{
    const std::vector<std::string> loaded{"Fonts\\font1.vlf", "Fonts\\font2.vlf"};
    const FontCase cases[] = {
        {"the second entry", 1, "Fonts\\font2.vlf",
         {"Fonts\\font2.vlf", "Fonts\\font1.vlf", "Fonts\\font2.vlf"}},
        {"the first entry", 0, "Fonts\\font1.vlf", loaded},
        {"nothing", -1, "", {"", "Fonts\\font1.vlf", "Fonts\\font2.vlf"}},
    };
    for (const FontCase& c : cases) {
        // The history is shared by the whole program and OK changes it, so each case starts by
        // setting it again.
        FontHistory::Names() = loaded;
        std::string file;
        ModalDriver run;
        run.Add("open", [&] {
            wxComboBox& combo = Find<wxComboBox>(*run.Top(), 5271);
            EXPECT_EQ(combo.GetValue(), "") << c.name;
            EXPECT_EQ(combo.GetCount(), 2u) << c.name;
            EXPECT_EQ(combo.GetString(1), "Fonts\\font2.vlf") << c.name;
            if (c.chosen >= 0) {
                // Selecting by program sends no event, so the result has to come from what the
                // field holds when OK is clicked.
                combo.SetSelection(c.chosen);
            }
            SavePicture(*run.Top(), "sign-fonts");
        });
        OkStep(run);
        EXPECT_EQ(run.Run([&] { EXPECT_TRUE(dialogs.EditFont(file)); }), "") << c.name;
        EXPECT_EQ(file, c.file) << c.name;
        EXPECT_EQ(FontHistory::Names(), c.history) << c.name;
    }
    // Leaves the two names in the shared history, not what the last case made of it.
    FontHistory::Names() = loaded;
}

// Every sign action but Effect opens its dialog from its Edit once the sign has the dialogs.
TEST(SignActionDialogsTest, EachActionsEditOpensItsDialog)
{
    // Declared before the sign, which is built on its context and table, so that it is destroyed
    // after the sign.
    FakeSignHost host;
    Sign sign(host.Context(), host.Table());
    // The dialogs come from the factory here, not from the fixture's WxSignDialogs, so the test
    // covers the path from an action's Edit through the sign to the dialog.
    sign.AdoptDialogs(MakeWindowDialogs());
    const struct {
        int32_t type;
        const char* title;
    } cases[] = {{Sign::kActionBorder, "Border"},
                 {Sign::kActionLed, "LED"},
                 {Sign::kActionBackground, "Background"},
                 {Sign::kActionFont, "Fonts"}};
    for (const auto& c : cases) {
        // The actions are created with no stored values to start from. The caller owns what
        // ActionCreate returns, hence the unique_ptr.
        const std::unique_ptr<SignAction> action(sign.ActionCreate(c.type, nullptr));
        ASSERT_NE(action, nullptr) << c.type;
        ModalDriver run;
        wxString title;
        run.Add("seen", [&] {
            // The title is copied while the dialog is still open; it is compared after Run, when
            // the dialog is gone.
            title = run.Top()->GetTitle();
            Click(Button(*run.Top(), wxID_CANCEL));
        }, [&] { return run.Top() == nullptr; });
        EXPECT_EQ(run.Run([&] { EXPECT_FALSE(action->Edit()); }), "") << c.title;
        EXPECT_EQ(title, c.title);
    }
}

} // namespace

namespace {

// The toolkit's colour selection inside wx's colour dialog, reached through the library the
// toolkit has already loaded: the test sees what the selection itself shows, not only what wx
// handed it.
struct ChooserColour {
    // Laid out like GTK's GdkRGBA: four doubles from 0.0 to 1.0 in this order. The toolkit reads
    // and writes them through a plain pointer, so neither order nor type may change.
    double red, green, blue, alpha;
};
using SelectionOf = void* (*)(void* dialog);
using ChooserGet = void (*)(void* selection, ChooserColour* colour);
using ChooserSet = void (*)(void* selection, const ChooserColour* colour);

// Looks the name up among the libraries already loaded in the process and returns null if none has
// it. Nothing checks F against the real function, so the caller must pass the matching type.
template <typename F>
F ToolkitFunction(const char* name)
{
    return reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
}

// The selection is a part of the chooser, so the pointer is good only while that dialog exists.
void* Selection(wxDialog& chooser)
{
    return ToolkitFunction<SelectionOf>("gtk_color_selection_dialog_get_color_selection")(
        chooser.GetHandle());
}

// Turns the toolkit's fractions back into bytes. Adding 0.5 rounds to the nearest: 130 arrives as
// about 0.5098, and without the rounding a product just under 130 would be cut to 129.
wxColour Selected(wxDialog& chooser)
{
    ChooserColour colour{};
    ToolkitFunction<ChooserGet>("gtk_color_selection_get_current_rgba")(Selection(chooser),
                                                                        &colour);
    auto byte = [](double part) { return static_cast<unsigned char>(part * 255 + 0.5); };
    return {byte(colour.red), byte(colour.green), byte(colour.blue)};
}

// A null pointer gives false, so the step conditions can pass Top() without testing it first.
bool IsColourDialog(wxDialog* dialog)
{
    return dynamic_cast<wxColourDialog*>(dialog) != nullptr;
}

TEST_F(DialogsWindowTest, TheColourDialogStartsWithTheButtonsColourAndOnlyOkChangesIt)
{
    // Stops the test here if the toolkit lacks the function; calling through the null pointer
    // later would crash the whole binary.
    ASSERT_NE(ToolkitFunction<SelectionOf>("gtk_color_selection_dialog_get_color_selection"),
              nullptr);
    // The lowest byte is red: 0x00 is red 0, 0x82 is green 130 and 0xFF is blue 255.
    uint32_t color = 0xFF8200; // (0, 130, 255)
    wxColour seen;
    // Clicking the colour button opens the chooser over the Background dialog. The step is done
    // when the top dialog is the chooser, so the next step can work on it.
    auto openChooser = [&](const char* name) {
        driver.Add(name, [&] { Click(Find<ColorButton>(*driver.Top(), 1601)); },
                   [&] { return IsColourDialog(driver.Top()); });
    };
    openChooser("choose");
    driver.Add("cancel", [&] {
        // Has to be read before EndModal, while the chooser and its selection still exist.
        seen = Selected(*driver.Top());
        driver.Top()->EndModal(wxID_CANCEL);
    }, [&] { return !IsColourDialog(driver.Top()); });
    driver.Add("unchanged", [&] {
        EXPECT_EQ(Find<ColorButton>(*driver.Top(), 1601).GetColor(), 0xFF8200u);
    });
    openChooser("choose again");
    // Sets the colour in the toolkit's own selection and then ends the chooser with OK, so the new
    // colour must travel from there back to the button.
    driver.Add("pick green", [&] {
        const ChooserColour green{0.0, 1.0, 0.0, 1.0};
        ToolkitFunction<ChooserSet>("gtk_color_selection_set_current_rgba")(
            Selection(*driver.Top()), &green);
        driver.Top()->EndModal(wxID_OK);
    }, [&] { return !IsColourDialog(driver.Top()); });
    // Does nothing but wait: the chooser no longer being on top does not yet prove that the button
    // has taken its colour.
    driver.Add("green", [&] {}, [&] {
        return Find<ColorButton>(*driver.Top(), 1601).GetColor() == 0x00FF00u;
    });
    OkStep(driver);
    EXPECT_EQ(driver.Run([&] { EXPECT_TRUE(dialogs.EditBackground(color)); }, 20), "");
    // Red and blue differ here, so swapped channels would show. The green check below cannot tell,
    // because 0x00FF00 reads the same in either byte order.
    EXPECT_EQ(seen, wxColour(0, 130, 255));
    EXPECT_EQ(color, 0x00FF00u);
}

} // namespace

namespace {

// The browse button opens the file dialog at the typed file, made absolute against the
// program's folder; the file chosen there replaces the text.
TEST_F(DialogsWindowTest, FontsBrowsesFromTheTypedFile)
{
    // The toolkit's file chooser keeps its own settings; without a session bus they stay in
    // memory.
    setenv("GSETTINGS_BACKEND", "memory", 1);
    // Sets the folder against which the relative name below is resolved; the test expects the file
    // dialog to open in its Fonts subfolder.
    SetProgramDirectoryForTesting(LUMBRA_BIN_DIR "/");
    const std::string chosen = std::string(LUMBRA_BIN_DIR) + "/Fonts/font2.vlf";
    std::string file = "Fonts\\font1.vlf";
    wxString folder;
    wxString wildcard;
    driver.Add("browse", [&] { Click(Find<wxWindow>(*driver.Top(), 5272)); },
               [&] { return dynamic_cast<wxFileDialog*>(driver.Top()) != nullptr; });
    driver.Add("choose", [&] {
        // The cast to a reference throws if another dialog is on top; the condition of the browse
        // step has already made sure of the file dialog.
        auto& dialog = dynamic_cast<wxFileDialog&>(*driver.Top());
        folder = dialog.GetDirectory();
        wildcard = dialog.GetWildcard();
        dialog.SetPath(chosen);
        dialog.EndModal(wxID_OK);
    }, [&] {
        // The type is tested first so that the combo box is looked up only once the Fonts dialog
        // is on top again.
        return dynamic_cast<wxFileDialog*>(driver.Top()) == nullptr &&
               Find<wxComboBox>(*driver.Top(), 5271).GetValue() == chosen;
    });
    OkStep(driver);
    EXPECT_EQ(driver.Run([&] { EXPECT_TRUE(dialogs.EditFont(file)); }, 20), "");
    // Undone before the checks, which need only the copies made during the run.
    SetProgramDirectoryForTesting("");
    EXPECT_EQ(file, chosen);
    EXPECT_EQ(folder, std::string(LUMBRA_BIN_DIR) + "/Fonts");
    EXPECT_EQ(wildcard, "VemraLumbra Font Files (*.vlf)|*.vlf|All Files (*.*)|*.*");
    // Accepting the dialog changes the shared history, so it is set to two known names again.
    FontHistory::Names() = {"Fonts\\font1.vlf", "Fonts\\font2.vlf"};
}

} // namespace
