/*
 * Edits a pause and a repeat count, where a count of 0 stands for endless repetition. The check
 * box state is kept in m_continuously, which decides both whether the count field is enabled and
 * whether 0 replaces the count on acceptance.
 */
#include "sign/ui/DialogDelayLoop.h"

#include "ui/dialogs/ExchangeControls.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

DialogDelayLoop::DialogDelayLoop(wxWindow* parent)
    : SignDialog(parent, "Delay & Loop", wxSize(186, 117))
{
    wxSizer* slider = m_slider.Build(*this, 1203, 1204);
    auto* loop = new wxStaticBoxSizer(wxHORIZONTAL, this, "Loop");
    wxStaticBox* box = loop->GetStaticBox();
    m_continuouslyBox = new wxCheckBox(box, wxID_ANY, "&Continuously", wxDefaultPosition,
                                       wxDefaultSize, 0, wxDefaultValidator, ControlName(1202));
    loop->Add(m_continuouslyBox, wxSizerFlags().CentreVertical().Border(wxALL, 4));
    loop->AddStretchSpacer();
    loop->Add(new wxStaticText(box, wxID_ANY, "&Times:"),
              wxSizerFlags().CentreVertical().Border(wxALL, 4));
    m_timesField = new wxTextCtrl(box, wxID_ANY, "", wxDefaultPosition, wxSize(60, -1), 0,
                                  wxDefaultValidator, ControlName(1201));
    loop->Add(m_timesField, wxSizerFlags().CentreVertical().Border(wxALL, 4));
    m_continuouslyBox->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
        // The member is updated at once because ShowTimesState looks at it and not at the box.
        m_continuously = m_continuouslyBox->GetValue() ? 1 : 0;
        ShowTimesState();
    });

    Exchange().Add(CheckField(*m_continuouslyBox, m_continuously));
    Exchange().Add(WhileEnabled(*m_timesField,
                                DataExchange::IntField(Access(*m_timesField, *m_timesField),
                                                       m_times, {0, 2000})));
    auto* body = new wxBoxSizer(wxVERTICAL);
    body->Add(slider, wxSizerFlags().Expand());
    body->Add(loop, wxSizerFlags().Expand().Border(wxTOP, 8));
    Finish(body);
}

bool DialogDelayLoop::TransferDataToWindow()
{
    // This comes before the base call, which copies m_continuously to the check box.
    if (m_times == 0) {
        m_continuously = 1;
    }
    return SignDialog::TransferDataToWindow();
}

void DialogDelayLoop::ValuesShown()
{
    m_slider.Show(m_value, m_maximum);
    // Setting a check box from code sends no wxEVT_CHECKBOX, so the field's state has to be set
    // here too.
    ShowTimesState();
}

void DialogDelayLoop::ShowTimesState()
{
    m_timesField->Enable(m_continuously == 0);
}

bool DialogDelayLoop::AcceptValues()
{
    m_value = m_slider.GetPosition();
    // The disabled field was not read, so m_times may still hold an earlier count: 5 with the box
    // ticked becomes 0 here.
    if (m_continuously != 0) {
        m_times = 0;
    }
    return true;
}
