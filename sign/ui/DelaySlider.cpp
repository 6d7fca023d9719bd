/*
 * Builds a slider with a figure below it and keeps the two in step while the user drags. Build
 * must run before Show or GetPosition, since the control pointers are null until then. The parent
 * window owns the controls.
 */
#include "sign/ui/DelaySlider.h"

#include "sign/ui/SignDialog.h"

#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/stattext.h>

#include <algorithm>

wxSizer* DelaySlider::Build(wxWindow& parent, int sliderNumber, int figureNumber)
{
    m_slider = new wxSlider(&parent, wxID_ANY, 0, 0, 500, wxDefaultPosition, wxSize(260, -1),
                            wxSL_HORIZONTAL | wxSL_AUTOTICKS | wxSL_TOP, wxDefaultValidator,
                            ControlName(sliderNumber));
    // The handler uses this object and m_figure, which is made further down, so the object must
    // stay in place while the slider can send events.
    m_slider->Bind(wxEVT_SLIDER, [this](wxCommandEvent&) {
        m_figure->SetLabel(wxString::Format("%d", m_slider->GetValue()));
    });
    auto* ends = new wxBoxSizer(wxHORIZONTAL);
    ends->Add(new wxStaticText(&parent, wxID_ANY, "Small"));
    ends->AddStretchSpacer();
    ends->Add(new wxStaticText(&parent, wxID_ANY, "Large", wxDefaultPosition, wxDefaultSize,
                               wxALIGN_RIGHT));
    auto* figure = new wxBoxSizer(wxHORIZONTAL);
    figure->Add(new wxStaticText(&parent, wxID_ANY, "Milliseconds:"),
                wxSizerFlags().CentreVertical().Border(wxRIGHT, 6));
    // GTK draws no border around a label: the sunken frame is a panel's.
    auto* frame = new wxPanel(&parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_SUNKEN);
    m_figure = new wxStaticText(frame, wxID_ANY, "0", wxDefaultPosition, wxSize(60, -1),
                                wxST_NO_AUTORESIZE, ControlName(figureNumber));
    auto* inside = new wxBoxSizer(wxHORIZONTAL);
    inside->Add(m_figure, wxSizerFlags().Border(wxALL, 2));
    frame->SetSizer(inside);
    figure->Add(frame, wxSizerFlags().CentreVertical());
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_slider, wxSizerFlags().Expand());
    column->Add(ends, wxSizerFlags().Expand());
    column->Add(figure, wxSizerFlags().Border(wxTOP, 8));
    return column;
}

void DelaySlider::Show(int value, int maximum)
{
    // The range is set before the value, which could otherwise be held to the old range. A maximum
    // of 0 still gives the range 0 to 1. With value 700 and maximum 500 the slider stands at 500
    // and the figure reads 700.
    m_slider->SetRange(0, std::max(maximum, 1));
    m_slider->SetTickFreq(std::max(maximum / 10, 1));
    m_slider->SetValue(std::clamp(value, 0, std::max(maximum, 1)));
    m_figure->SetLabel(wxString::Format("%d", value));
}

int DelaySlider::GetPosition() const
{
    return m_slider->GetValue();
}
