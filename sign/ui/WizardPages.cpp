/*
 * Builds the wizard's pages and moves their values to and from the shared settings. Each
 * constructor lays out the controls and, where the page has plain fields, ties them to members
 * through the page's exchange. Show copies settings into those members and then writes the
 * controls; Leave reads the controls back and stores the result, returning false when a field is
 * refused. Colors and the effect script bypass the exchange and are passed directly between the
 * settings and their own controls.
 */
#include "sign/ui/WizardPages.h"

#include "sign/plugin/WizardSettings.h"
#include "sign/ui/ColorButton.h"
#include "sign/ui/DialogFonts.h"
#include "sign/ui/EffectEditor.h"
#include "sign/ui/RowListCtrl.h"
#include "ui/dialogs/BrowseIcon.h"
#include "sign/ui/WxSignDialogs.h"
#include "ui/dialogs/ExchangeControls.h"
#include "ui/document/TextBridge.h"

#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

constexpr IntegerBounds kBorderWidths{1, 50};

// A static text wrapped to the page's width.
wxStaticText* Text(wxWindow* page, const char* text)
{
    auto* label = new wxStaticText(page, wxID_ANY, text);
    // Wrap counts in pixels, so the 220 dialog units are converted with the page's font first.
    label->Wrap(page->ConvertDialogToPixels(wxSize(220, 0)).x);
    return label;
}

wxSizerFlags Gap()
{
    return wxSizerFlags().Border(wxBOTTOM, 8);
}

// Border styles 0 Up, 1 Down, 2 Bump, 3 Dip against the buttons Up, Down, Dip, Bump: the same
// exchange both ways.
int SwapBumpAndDip(int value)
{
    // Style 2 (Bump) becomes 3, the fourth button, and style 3 (Dip) becomes 2, the third; 0, 1
    // and other values pass through. Applying it twice gives the first value back.
    return value == 2 ? 3 : value == 3 ? 2 : value;
}

} // namespace

WizardPage::WizardPage(wxWizard* wizard, const wxString& title) : wxWizardPageSimple(wizard)
{
    SetLabel(title);
}

WizardPage::~WizardPage() = default;

TextAccess& WizardPage::Access(wxTextCtrl& control)
{
    // A wxTextCtrl is both the window and the text entry that Access asks for, so it is passed as
    // both.
    return m_fields.Access(control, control);
}

bool WizardPage::ReadFields()
{
    return ReadSignFields(Exchange(), this);
}

WizardFont::WizardFont(wxWizard* wizard) : WizardPage(wizard, "VemraLumbra Resources")
{
    SetName("1800");
    m_file = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                            wxDefaultValidator, ControlName(1801));
    auto* browse = new wxBitmapButton(this, wxID_ANY, DialogArt::BrowseIcon(), wxDefaultPosition,
                                      wxDefaultSize, 0, wxDefaultValidator, ControlName(1802));
    auto* wait = new wxCheckBox(this, wxID_ANY, "Yes, wait for resources", wxDefaultPosition,
                                wxDefaultSize, 0, wxDefaultValidator, ControlName(1113));
    browse->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Browse(); });
    // The exchange is tied to the members m_fontFile and m_wait, not to the settings: Show must
    // set them before it writes, and Leave may use them only after a successful read.
    Exchange().AddText(Access(*m_file), m_fontFile);
    Exchange().Add(CheckField(*wait, m_wait));

    auto* file = new wxBoxSizer(wxHORIZONTAL);
    file->Add(m_file, wxSizerFlags(1).CentreVertical());
    file->Add(browse, wxSizerFlags().Border(wxLEFT, 4));
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(Text(this, "What font would you like to use?"), Gap());
    column->Add(file, wxSizerFlags().Expand().Border(wxBOTTOM, 8));
    column->Add(Text(this, "You can have better control over font selection, such as using "
                           "multiple fonts, by modifying the project in Expert mode."),
                wxSizerFlags().Border(wxBOTTOM, 16));
    column->Add(Text(this, "Do you want to wait for all the resources (such as fonts) to load "
                           "before starting any activity?"),
                Gap());
    column->Add(wait, Gap());
    column->Add(Text(this, "If you intend to use audio later, you may wish not to wait for the "
                           "all resources to load, to help improve responsiveness."));
    SetSizerAndFit(column);
}

void WizardFont::Show(const WizardSettings& settings)
{
    m_fontFile = settings.fontFile;
    m_wait = settings.waitForResources;
    Exchange().Write();
}

bool WizardFont::Leave(WizardSettings& settings)
{
    // A refused read returns before anything is stored, so the settings keep their former font and
    // wait choice.
    if (!ReadFields()) {
        return false;
    }
    settings.fontFile = m_fontFile;
    settings.waitForResources = m_wait;
    return true;
}

void WizardFont::Browse()
{
    // Reading first hands the typed name to the file dialog and also picks up the check box.
    // Without it, the Write below would put back the values from the last read and undo what the
    // user has changed since.
    if (!ReadFields()) {
        return;
    }
    // When no file comes back, neither the member nor the text control is touched.
    if (const std::optional<std::string> chosen = BrowseFontFile(this, m_fontFile)) {
        m_fontFile = *chosen;
        Exchange().Write();
    }
}

WizardLed::WizardLed(wxWizard* wizard) : WizardPage(wizard, "VemraLumbra LED Styles")
{
    SetName("1900");
    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, "Style");
    std::vector<wxRadioButton*> buttons;
    const char* labels[] = {"Fast", "LED (Light Emitting Diode)", "LCD (Liquid Crystal Display)"};
    for (int i = 0; i < 3; ++i) {
        // Only the first button carries wxRB_GROUP, which makes the three exclude one another. The
        // control numbers follow the index: 1901, 1902 and 1903.
        buttons.push_back(new wxRadioButton(box->GetStaticBox(), wxID_ANY, labels[i],
                                            wxDefaultPosition, wxDefaultSize,
                                            i == 0 ? wxRB_GROUP : 0, wxDefaultValidator,
                                            ControlName(1901 + i)));
        box->Add(buttons.back(), wxSizerFlags().Border(wxALL, 3));
    }
    // The order of the vector ties each button to a value of m_style, so reordering the labels
    // would change what a stored style means.
    Exchange().Add(RadioField(buttons, m_style));
    m_off = new ColorButton(this, ControlName(1905), ConvertDialogToPixels(wxSize(50, 40)));
    m_background = new ColorButton(this, ControlName(1904), ConvertDialogToPixels(wxSize(50, 41)));
    for (ColorButton* button : {m_off, m_background}) {
        // The pointer is captured by value because the loop variable is gone by the time a button
        // is clicked; each handler keeps its own button.
        button->Bind(wxEVT_BUTTON, [button](wxCommandEvent&) { ChooseColor(*button); });
    }

    auto* style = new wxBoxSizer(wxHORIZONTAL);
    style->Add(box);
    auto* off = new wxBoxSizer(wxVERTICAL);
    off->Add(new wxStaticText(this, wxID_ANY, "Off Color:"), wxSizerFlags().Border(wxBOTTOM, 4));
    off->Add(m_off);
    style->Add(off, wxSizerFlags().Border(wxLEFT, 12));
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(Text(this, "What style would you like the LEDs to be?"), Gap());
    column->Add(style, wxSizerFlags().Expand().Border(wxBOTTOM, 16));
    column->Add(Text(this, "What color would you like behind the LEDs?"), Gap());
    column->Add(m_background);
    SetSizerAndFit(column);
}

void WizardLed::Show(const WizardSettings& settings)
{
    m_style = settings.ledStyle;
    // The color buttons are not part of the exchange, so they are set directly, while the style
    // reaches its radio buttons with the Write below.
    m_background->SetColor(settings.background);
    m_off->SetColor(settings.offColor);
    Exchange().Write();
}

bool WizardLed::Leave(WizardSettings& settings)
{
    // The colors are stored before the fields are read, so they reach the wizard's working copy
    // even if the read is refused; the style is stored only after it succeeds.
    settings.background = m_background->GetColor();
    settings.offColor = m_off->GetColor();
    if (!ReadFields()) {
        return false;
    }
    settings.ledStyle = m_style;
    return true;
}

WizardBorder::WizardBorder(wxWizard* wizard) : WizardPage(wizard, "VemraLumbra Border Styles")
{
    SetName("1700");
    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, "Style");
    std::vector<wxRadioButton*> buttons;
    // The numbers are paired with the labels because they do not run on: Bump, the last button, is
    // 1706, after 1704 and 1705 went to the width and the color.
    const std::pair<const char*, int> labels[] = {{"Up", 1701}, {"Down", 1702}, {"Dip", 1703},
                                                  {"Bump", 1706}};
    for (const auto& [label, number] : labels) {
        // The vector is still empty while the first button's arguments are evaluated, so that
        // button alone starts the radio group.
        buttons.push_back(new wxRadioButton(box->GetStaticBox(), wxID_ANY, label,
                                            wxDefaultPosition, wxDefaultSize,
                                            buttons.empty() ? wxRB_GROUP : 0, wxDefaultValidator,
                                            ControlName(number)));
        box->Add(buttons.back(), wxSizerFlags().Border(wxALL, 3));
    }
    Exchange().Add(RadioField(buttons, m_button));
    auto* width = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                 ConvertDialogToPixels(wxSize(30, 12)), 0, wxDefaultValidator,
                                 ControlName(1704));
    // The exchange keeps the way to this control, so the page needs no member for it; the text is
    // read into m_width within kBorderWidths.
    Exchange().AddInt(Access(*width), m_width, kBorderWidths);
    m_color = new ColorButton(this, ControlName(1705), ConvertDialogToPixels(wxSize(50, 38)));
    m_color->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ChooseColor(*m_color); });

    auto* thickness = new wxBoxSizer(wxHORIZONTAL);
    thickness->Add(width);
    thickness->Add(new wxStaticText(this, wxID_ANY, "pixels"),
                   wxSizerFlags().CentreVertical().Border(wxLEFT, 4));
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(Text(this, "What style would you like the VemraLumbra border to be?"), Gap());
    column->Add(box, wxSizerFlags().Border(wxBOTTOM, 12));
    column->Add(Text(this, "How thick do you want the border to be?"), Gap());
    column->Add(thickness, wxSizerFlags().Border(wxBOTTOM, 12));
    column->Add(Text(this, "What color would you like the border to be?"), Gap());
    column->Add(m_color);
    SetSizerAndFit(column);
}

void WizardBorder::Show(const WizardSettings& settings)
{
    // The settings number the styles differently from the button order: a stored 2 (Bump) gives
    // m_button 3, which selects the fourth button.
    m_button = SwapBumpAndDip(settings.borderStyle);
    m_width = settings.borderWidth;
    m_color->SetColor(settings.borderColor);
    Exchange().Write();
}

bool WizardBorder::Leave(WizardSettings& settings)
{
    settings.borderColor = m_color->GetColor();
    if (!ReadFields()) {
        return false;
    }
    // The same swap turns the button back into a style: the third button, Dip, gives m_button 2
    // and is stored as 3.
    settings.borderStyle = SwapBumpAndDip(m_button);
    settings.borderWidth = m_width;
    return true;
}

WizardEffect::WizardEffect(wxWizard* wizard, Sign& sign)
    : WizardPage(wizard, "VemraLumbra Effects")
{
    SetName("2000");
    // The editor comes before the layout because the sizers below take its text row, effect row,
    // list and button row. It has the page as its parent window, but the page holds the editor
    // itself through m_editor.
    m_editor = std::make_unique<EffectEditor>(
        this, sign, EffectEditorNames{2007, 2005, 2003, 2004, 2006, 2001, 2002, "Add", "Remove"});
    EffectEditor& e = *m_editor;
    e.Rows().SetMinSize(ConvertDialogToPixels(wxSize(220, 80)));

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(Text(this, "Enter text, then select an effect. Select Add at the bottom to add "
                           "another effect."),
                Gap());
    column->Add(e.MakeTextRow(), wxSizerFlags().Expand().Border(wxBOTTOM, 8));
    column->Add(Text(this, "Enter the effect you wish to apply to the above text."), Gap());
    column->Add(e.MakeEffectRow(), wxSizerFlags().Expand().Border(wxBOTTOM, 8));
    column->Add(Text(this, "Select lines below to edit above in edit box."), Gap());
    // The list alone has a stretch proportion, so it takes the spare height, and the minimum set
    // above keeps it from shrinking below 220 x 80 dialog units.
    column->Add(&e.Rows(), wxSizerFlags(1).Expand().Border(wxBOTTOM, 6));
    column->Add(e.MakeButtonRow());
    SetSizerAndFit(column);
}

// m_editor is destroyed here, before the base class destroys the page's child windows.
WizardEffect::~WizardEffect() = default;

void WizardEffect::Show(const WizardSettings& settings)
{
    // The script is loaded on the first showing only, so returning to the page keeps the editor as
    // the user left it. The background is applied each time, since it may have been changed on the
    // LED page in between.
    if (!m_loaded) {
        m_editor->Load(settings.script);
        m_loaded = true;
    }
    m_editor->SetBoxBackground(settings.background);
}

bool WizardEffect::Leave(WizardSettings& settings)
{
    // Nothing here can be refused, so the page can always be left; going Back stores the script as
    // well.
    settings.script = m_editor->ListToScript();
    return true;
}
