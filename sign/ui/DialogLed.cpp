/*
 * Offers three styles as one radio group and the colour of unlit cells as a colour button. The
 * constructor makes the controls and registers a field for each of the two values with Exchange(),
 * tied to the members that the setters fill and the getters read; Finish then takes the assembled
 * body.
 */
#include "sign/ui/DialogLed.h"

#include "sign/ui/ColorButton.h"
#include "ui/dialogs/ExchangeControls.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

DialogLed::DialogLed(wxWindow* parent) : SignDialog(parent, "LED", wxSize(190, 106))
{
    auto* styles = new wxStaticBoxSizer(wxVERTICAL, this, "Style");
    wxStaticBox* box = styles->GetStaticBox();
    std::vector<wxRadioButton*> buttons;
    const struct {
        int number;
        const char* label;
    } choices[] = {{1501, "&Fast"},
                   {1502, "&LED (Light Emitting Diode)"},
                   {1503, "L&CD (Liquid Crystal Display)"}};
    for (const auto& choice : choices) {
        // The vector is empty for the first button alone, so that one gets wxRB_GROUP and the two
        // after it join its group.
        buttons.push_back(new wxRadioButton(box, wxID_ANY, choice.label, wxDefaultPosition,
                                            wxDefaultSize, buttons.empty() ? wxRB_GROUP : 0,
                                            wxDefaultValidator, ControlName(choice.number)));
        styles->Add(buttons.back(), wxSizerFlags().Border(wxALL, 3));
    }
    Exchange().Add(RadioField(buttons, m_style));

    auto* colour = new wxBoxSizer(wxHORIZONTAL);
    colour->Add(new wxStaticText(this, wxID_ANY, "&Off Color:"),
                wxSizerFlags().CentreVertical().Border(wxRIGHT, 6));
    auto* button = new ColorButton(this, ControlName(1504), Units(wxSize(50, 40)));
    // The pointer is captured by value, because the local variable is gone by the time of a click.
    button->Bind(wxEVT_BUTTON, [button](wxCommandEvent&) { ChooseColor(*button); });
    Exchange().Add(ColorField(*button, m_offColor));
    colour->Add(button);

    auto* body = new wxBoxSizer(wxHORIZONTAL);
    body->Add(styles, wxSizerFlags(1).Expand().Border(wxRIGHT, 8));
    body->Add(colour, wxSizerFlags().Top());
    Finish(body);
}
