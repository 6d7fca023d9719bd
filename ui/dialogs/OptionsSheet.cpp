/*
 * Edits the program's options on five pages of one sheet. The sheet owns a copy of the values and
 * hands each page references into it, so accepted input gathers in m_values. Two things lie
 * outside that copy: the caller's HintFlags, which the Reset button changes at once, and the
 * FilePicker, which the Browser page asks for a program path.
 */
#include "ui/dialogs/OptionsSheet.h"

#include "model/document/HintFlags.h"
#include "model/services/FilePicker.h"
#include "platform/StringTable.h"
#include "ui/dialogs/ActionControls.h"
#include "ui/dialogs/DialogArt.h"
#include "ui/dialogs/ExchangeControls.h"
#include "ui/dialogs/PropertyPage.h"
#include "ui/document/TextBridge.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// The pages' size in dialog units; the Hints page is smaller.
const wxSize kPageUnits(207, 114);
const wxSize kHintsUnits(183, 94);
// Where the pages' explanations wrap, in dialog units.
constexpr int kTextUnits = 236;
// On this system programs seldom carry an extension, so every file is offered.
constexpr char kBrowserFilter[] = "All Files (*)|*||";

// Wrap counts in pixels, so the width is converted from dialog units, which follow the page's
// font; the text then breaks at about the same words at other font sizes.
wxStaticText* Explanation(wxWindow* page, const char* text)
{
    auto* label = new wxStaticText(page, wxID_ANY, text);
    label->Wrap(page->ConvertDialogToPixels(wxSize(kTextUnits, 0)).x);
    return label;
}

// Holds the browser path and whether local files are passed to it as such. Options and picker are
// both borrowed: m_options is the sheet's copy, so a path picked here reaches the caller only
// through the sheet's values.
class BrowserPage final : public PropertyPage {
public:
    BrowserPage(wxWindow* book, AppOptions& options, FilePicker& files)
        : PropertyPage(book, "Browser", kPageUnits), m_options(options), m_files(files)
    {
        auto* path = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                    wxDefaultSize, 0, wxDefaultValidator, ControlName(6001));
        auto* browse = new wxBitmapButton(this, wxID_ANY, DialogArt::BrowseIcon(),
                                          wxDefaultPosition, wxDefaultSize, wxBU_AUTODRAW,
                                          wxDefaultValidator, ControlName(6002));
        browse->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Browse(); });
        auto* local = new wxCheckBox(this, wxID_ANY, "&Pass as local file", wxDefaultPosition,
                                     wxDefaultSize, 0, wxDefaultValidator, ControlName(6003));
        wxSizer* row = LabelRow(this, "&Browser:", path);
        row->Add(browse, wxSizerFlags().CentreVertical().Border(wxLEFT, 4));
        auto* body = new wxBoxSizer(wxVERTICAL);
        body->Add(Explanation(this, "If the Browser field is not set, the default system "
                                    "browser will be used."));
        body->Add(row, wxSizerFlags().Expand().Border(wxTOP, 8));
        body->Add(local, wxSizerFlags().Border(wxTOP, 8));
        body->Add(Explanation(this, "If your browser fails to load a local file specified as a "
                                    "URL address (eg. Microsoft Internet Explorer), try "
                                    "clicking the 'Pass as local file' checkbox instead."),
                  wxSizerFlags().Border(wxTOP, 8));
        Exchange().AddText(Access(*path, *path), m_options.browser);
        Exchange().Add(CheckField(*local, m_options.browserLocal));
        Finish(body);
    }

private:
    // Lets the user pick the program from a file dialog and puts its path in the field. It runs
    // while the page is open, so it moves the values both ways itself instead of waiting for OK.
    void Browse()
    {
        // Takes in what is on screen first, since Write below refills the fields from m_options.
        // Without it, a freshly ticked 'Pass as local file' would be unticked again once a file
        // was chosen. It also lets the picker start at a path just typed. The empty handler keeps
        // a refusal silent, as nothing is being accepted yet.
        static_cast<void>(Exchange().Read([](const FieldRefusal&) {}));
        FileOpenRequest request;
        request.title = "Open";
        request.defaultExtension = "exe";
        request.initialPath = m_options.browser;
        request.filter = kBrowserFilter;
        request.fileMustExist = true;
        // A cancelled picker gives no value, and the controls stay as they are.
        if (const std::optional<std::string> chosen = m_files.PickOpenFile(request)) {
            m_options.browser = *chosen;
            Exchange().Write();
        }
    }

    AppOptions& m_options;
    FilePicker& m_files;
};

// A choice between two user levels, stored as the button's position: 0 for Beginner, 1 for Expert.
class LevelPage final : public PropertyPage {
public:
    LevelPage(wxWindow* book, int& level) : PropertyPage(book, "User Level", kPageUnits)
    {
        auto* group = new wxStaticBoxSizer(wxVERTICAL, this, "Level");
        const std::vector<wxRadioButton*> levels =
            MakeRadioGroup(group->GetStaticBox(), {6701, 6702}, {"&Beginner", "&Expert"});
        Exchange().Add(RadioField(levels, level));
        for (wxRadioButton* button : levels) {
            group->Add(button, wxSizerFlags().Border(wxALL, 4));
        }
        auto* body = new wxBoxSizer(wxVERTICAL);
        body->Add(group, wxSizerFlags().Expand());
        Finish(body);
    }
};

// Works on two separate places: the check box is tied to `show`, the sheet's copied value, while
// Reset writes to `hints`, the caller's own flags. A reset therefore holds even when the sheet is
// cancelled, while the tick waits in the sheet's values.
class HintsPage final : public PropertyPage {
public:
    HintsPage(wxWindow* book, int& show, HintFlags& hints)
        : PropertyPage(book, "Hints", kHintsUnits), m_hints(hints)
    {
        auto* box = new wxCheckBox(this, wxID_ANY, "Show Hints", wxDefaultPosition,
                                   wxDefaultSize, 0, wxDefaultValidator, ControlName(7701));
        auto* reset = new wxButton(this, wxID_ANY, "Reset", wxDefaultPosition, wxDefaultSize, 0,
                                   wxDefaultValidator, ControlName(7702));
        reset->SetToolTip("Show every help hint again");
        reset->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Reset(); });
        auto* body = new wxBoxSizer(wxVERTICAL);
        body->Add(box);
        body->Add(reset, wxSizerFlags().Border(wxTOP, 12));
        Exchange().Add(CheckField(*box, show));
        Finish(body);
    }

private:
    // Every help hint may be shown again; whether hints are shown at all stays.
    void Reset()
    {
        // Assigning a fresh HintFlags overwrites `show` as well, hence the value saved before and
        // put back after.
        const int show = m_hints.show;
        m_hints = HintFlags{};
        m_hints.show = show;
    }

    HintFlags& m_hints;
};

// One yes or no option with a preview. The bitmap is only a picture and has no place in the
// exchange.
class PromotionPage final : public PropertyPage {
public:
    PromotionPage(wxWindow* book, int& publish)
        : PropertyPage(book, "Promotion Button", kPageUnits)
    {
        auto* box = new wxCheckBox(this, wxID_ANY, "Publish Promotional Button",
                                   wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                                   ControlName(7601));
        auto* body = new wxBoxSizer(wxVERTICAL);
        body->Add(box);
        body->Add(Explanation(this, "The following button will appear on your web page when "
                                    "published:"),
                  wxSizerFlags().Border(wxTOP, 12));
        body->Add(new wxStaticBitmap(this, wxID_ANY, DialogArt::PromotionButton()),
                  wxSizerFlags().Border(wxTOP, 8));
        Exchange().Add(CheckField(*box, publish));
        Finish(body);
    }
};

// An empty message is a valid answer, meaning that none is to be shown; the page has no
// AcceptValues that would refuse it.
class NonJavaPage final : public PropertyPage {
public:
    NonJavaPage(wxWindow* book, std::string& message)
        : PropertyPage(book, "Non Java", kPageUnits)
    {
        auto* edit = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                    wxDefaultSize, 0, wxDefaultValidator, ControlName(7401));
        auto* body = new wxBoxSizer(wxVERTICAL);
        body->Add(Explanation(this, "The message below will be displayed when viewing the "
                                    "project with non Java enabled browsers. Delete the message "
                                    "if you do not wish to have it displayed."));
        body->Add(new wxStaticText(this, wxID_ANY, "Message:"), wxSizerFlags().Border(wxTOP, 8));
        body->Add(edit, wxSizerFlags().Expand().Border(wxTOP, 4));
        Exchange().AddText(Access(*edit, *edit), message);
        Finish(body);
    }
};

} // namespace

OptionsSheet::OptionsSheet(wxWindow* parent, OptionsValues values, HintFlags& hints,
                           FilePicker& files, int first)
    : PropertySheet(parent, ToWx(StringTable::Get(Str::OptionsCaption))),
      m_values(std::move(values))
{
    // The order here numbers the pages for `first`: 0 Browser, 1 User Level, 2 Hints, 3 Promotion
    // Button, 4 Non Java. The references point into m_values, so it must stay in place while the
    // pages use it.
    AddPage(new BrowserPage(GetBook(), m_values.options, files));
    AddPage(new LevelPage(GetBook(), m_values.options.userLevel));
    AddPage(new HintsPage(GetBook(), m_values.showHints, hints));
    AddPage(new PromotionPage(GetBook(), m_values.options.promotionButton));
    AddPage(new NonJavaPage(GetBook(), m_values.options.nonJavaMessage));
    FinishPages(first);
}
