#include "DialogControls.h"

#include "ui/support/GuiHarness.h"

#include <wx/dialog.h>

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/uiaction.h>

#include <filesystem>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace fs = std::filesystem;

wxButton& Button(wxWindow& dialog, int id)
{
    auto* button = dynamic_cast<wxButton*>(dialog.FindWindow(id));
    if (!button) {
        throw std::runtime_error("no button " + std::to_string(id));
    }
    return *button;
}

void Click(wxWindow& control)
{
    wxUIActionSimulator simulator;
    simulator.MouseMove(control.GetScreenRect().GetPosition() + control.GetSize() / 2);
    simulator.MouseClick();
}

// Without a window manager the keyboard follows the pointer: it is put over the dialog first.
void Aim(wxWindow& window)
{
    wxWindow& dialog = *wxGetTopLevelParent(&window);
    const wxRect area = dialog.GetScreenRect();
    if (!area.Contains(wxGetMousePosition())) {
        wxUIActionSimulator().MouseMove(area.GetPosition() + wxPoint(4, 4));
        gui::PumpOnce();
    }
}

void Press(wxWindow& dialog, int key)
{
    Aim(dialog);
    wxUIActionSimulator().Char(key);
}

// Replaces the text of `control` by typing `text` into it.
void Type(wxWindow& control, wxTextEntry& entry, const char* text)
{
    Aim(control);
    control.SetFocus();
    entry.SelectAll();
    wxUIActionSimulator().Text(text);
}

wxNotebook& Book(wxWindow& sheet)
{
    for (wxWindow* child : sheet.GetChildren()) {
        if (auto* book = dynamic_cast<wxNotebook*>(child)) {
            return *book;
        }
    }
    throw std::runtime_error("no tabs");
}

void NextTab(wxWindow& sheet)
{
    Aim(sheet);
    wxUIActionSimulator().Char(WXK_PAGEDOWN, wxMOD_CONTROL);
}

// Keys typed meanwhile would reach a page that is not on screen yet.
void TabStep(ModalDriver& driver, int index)
{
    driver.Add("to tab " + std::to_string(index), [&driver] { NextTab(*driver.Top()); },
               [&driver, index] { return Book(*driver.Top()).GetSelection() == index; });
}

wxTextCtrl& Edit(wxWindow& dialog, int number)
{
    return Find<wxTextCtrl>(dialog, number);
}

void TypeInto(wxWindow& dialog, int number, const char* text)
{
    wxTextCtrl& edit = Edit(dialog, number);
    Type(edit, edit, text);
}

// What the display shows of `window`, saved as tests/artifacts/dialog-<name>.png. Read from the
// X server itself: a screen device context of wx keeps showing its first picture.
void SavePicture(wxWindow& window, const std::string& name)
{
    const wxRect area = window.GetScreenRect();
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    XImage* shot = XGetImage(display, DefaultRootWindow(display), area.x, area.y,
                             static_cast<unsigned>(area.width),
                             static_cast<unsigned>(area.height), AllPlanes, ZPixmap);
    ASSERT_NE(shot, nullptr);
    wxImage picture(area.width, area.height, false);
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            const unsigned long pixel = XGetPixel(shot, x, y);
            picture.SetRGB(x, y, (pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
        }
    }
    XDestroyImage(shot);
    XCloseDisplay(display);
    const fs::path folder = fs::path(LUMBRA_BIN_DIR) / ".." / "tests" / "artifacts";
    fs::create_directories(folder);
    EXPECT_TRUE(picture.SaveFile((folder / ("dialog-" + name + ".png")).string(),
                                 wxBITMAP_TYPE_PNG));
}

bool HasFocus(wxWindow& control)
{
    return wxWindow::FindFocus() == &control;
}

// A step that types `text` into field `number` of the dialog on top; keys arrive later, so the
// step waits until the field shows them.
void TypeStep(ModalDriver& driver, int number, const char* text)
{
    driver.Add(std::string("type ") + text + " into " + std::to_string(number),
               [&driver, number, text] { TypeInto(*driver.Top(), number, text); },
               [&driver, number, text] { return Edit(*driver.Top(), number).GetValue() == text; });
}

int RunDialogTests(int argc, char** argv, const char* programName)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests)) {
        return RUN_ALL_TESTS();
    }
    gui::FailOnToolkitWarnings();
    const pid_t display = gui::StartProgramDisplay();
    wxApp::SetInstance(new wxApp);
    wxInitAllImageHandlers();
    int count = 1;
    std::string name = programName;
    char* arguments[] = {name.data(), nullptr};
    if (!wxEntryStart(count, arguments)) {
        gui::StopOwnDisplay(display);
        return 1;
    }
    int result = 1;
    {
        wxGUIEventLoop loop;
        wxEventLoopActivator active(&loop);
        wxTheApp->CallOnInit();
        result = RUN_ALL_TESTS();
    }
    wxEntryCleanup();
    gui::StopOwnDisplay(display);
    return result;
}
