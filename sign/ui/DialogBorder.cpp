/*
 * Edits a border's edges, style, width and colour. The edge mask is split into four flags before
 * the controls are filled and put together again on acceptance, because each check box is tied to
 * an int of its own. The other values are tied directly to their members.
 */
#include "sign/ui/DialogBorder.h"

#include "sign/ui/ColorButton.h"
#include "ui/dialogs/ExchangeControls.h"

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// Edge bits, as the sign's border keeps them.
constexpr int kLeft = 1;
constexpr int kRight = 2;
constexpr int kTop = 4;
constexpr int kBottom = 8;

} // namespace

DialogBorder::DialogBorder(wxWindow* parent) : SignDialog(parent, "Border", wxSize(232, 126))
{
    auto* groups = new wxBoxSizer(wxHORIZONTAL);
    groups->Add(MakeEdges(), wxSizerFlags(1).Expand().Border(wxRIGHT, 8));
    groups->Add(MakeStyles(), wxSizerFlags(1).Expand());

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(this, wxID_ANY, "&Width:"),
             wxSizerFlags().CentreVertical().Border(wxRIGHT, 6));
    auto* width = new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxSize(60, -1), 0,
                                 wxDefaultValidator, ControlName(1410));
    row->Add(width, wxSizerFlags().CentreVertical());
    row->AddStretchSpacer();
    auto* button = new ColorButton(this, ControlName(1401), Units(wxSize(50, 38)));
    button->Bind(wxEVT_BUTTON, [button](wxCommandEvent&) { ChooseColor(*button); });
    row->Add(button);
    // Both fields are registered after those of the two groups, which MakeEdges and MakeStyles
    // have already added to the same exchange.
    Exchange().AddInt(Access(*width, *width), m_width, {1, 50});
    Exchange().Add(ColorField(*button, m_color));

    auto* body = new wxBoxSizer(wxVERTICAL);
    body->Add(groups, wxSizerFlags().Expand());
    body->Add(row, wxSizerFlags().Expand().Border(wxTOP, 8));
    Finish(body);
}

wxSizer* DialogBorder::MakeEdges()
{
    auto* edges = new wxStaticBoxSizer(wxVERTICAL, this, "Edge");
    wxStaticBox* box = edges->GetStaticBox();
    // Each row ties a control number and label to the flag its check box fills. The flags are
    // members, so the pointers kept by the fields outlive this table.
    const struct {
        int number;
        const char* label;
        int* flag;
    } boxes[] = {{1406, "&Top", &m_top},
                 {1407, "&Left", &m_left},
                 {1408, "&Right", &m_right},
                 {1409, "&Bottom", &m_bottom}};
    for (const auto& b : boxes) {
        auto* check = new wxCheckBox(box, wxID_ANY, b.label, wxDefaultPosition, wxDefaultSize, 0,
                                     wxDefaultValidator, ControlName(b.number));
        edges->Add(check, wxSizerFlags().Border(wxALL, 3));
        Exchange().Add(CheckField(*check, *b.flag));
    }
    return edges;
}

wxSizer* DialogBorder::MakeStyles()
{
    auto* styles = new wxStaticBoxSizer(wxVERTICAL, this, "Style");
    wxStaticBox* box = styles->GetStaticBox();
    // Only the first button passes wxRB_GROUP; the ones made after it with style 0 join its group.
    auto radio = [&](int number, const char* label, long style) {
        auto* button = new wxRadioButton(box, wxID_ANY, label, wxDefaultPosition, wxDefaultSize,
                                         style, wxDefaultValidator, ControlName(number));
        styles->Add(button, wxSizerFlags().Border(wxALL, 3));
        return button;
    };
    // In the order shown; each stands for the style its label names (Up 0, Down 1, Bump 2,
    // Dip 3).
    wxRadioButton* up = radio(1402, "&Up", wxRB_GROUP);
    wxRadioButton* down = radio(1403, "&Down", 0);
    wxRadioButton* dip = radio(1405, "D&ip", 0);
    wxRadioButton* bump = radio(1404, "Bum&p", 0);
    // This list is in the order of the stored numbers, not of the screen: Dip is shown third but
    // listed fourth, for style 3. Reordering it would change what saved styles mean.
    Exchange().Add(RadioField({up, down, bump, dip}, m_style));
    return styles;
}

bool DialogBorder::TransferDataToWindow()
{
    // The flags must be set before the base class fills the check boxes from them. A mask of 5
    // sets m_left and m_top and clears the other two.
    m_left = (m_edges & kLeft) != 0 ? 1 : 0;
    m_right = (m_edges & kRight) != 0 ? 1 : 0;
    m_top = (m_edges & kTop) != 0 ? 1 : 0;
    m_bottom = (m_edges & kBottom) != 0 ? 1 : 0;
    return SignDialog::TransferDataToWindow();
}

bool DialogBorder::AcceptValues()
{
    // The mask is built from nothing, so bits above 8 in the value given are dropped.
    m_edges = (m_left ? kLeft : 0) | (m_right ? kRight : 0) | (m_top ? kTop : 0) |
              (m_bottom ? kBottom : 0);
    return true;
}
