/*
 * Builds the grid settings form and ties its two check boxes and two number fields to m_settings,
 * the dialog's own copy of the caller's values. The base class moves the values to the controls
 * and back, so the constructor is all that is needed here, and the caller's GridValues is left
 * untouched.
 */
#include "ui/dialogs/GridDialog.h"

#include "ui/dialogs/ExchangeControls.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

GridDialog::GridDialog(wxWindow* parent, const GridValues& settings)
    : ExchangeDialog(parent, "Grid"), m_settings(settings)
{
    auto* snap = new wxCheckBox(this, wxID_ANY, "Snap to grid", wxDefaultPosition, wxDefaultSize,
                                0, wxDefaultValidator, ControlName(5301));
    auto* show = new wxCheckBox(this, wxID_ANY, "Show grid", wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, ControlName(5302));
    auto* spacing = new wxStaticBoxSizer(wxVERTICAL, this, "Spacing");
    auto* width = new wxTextCtrl(spacing->GetStaticBox(), wxID_ANY, wxEmptyString,
                                 wxDefaultPosition, wxSize(60, -1), 0, wxDefaultValidator,
                                 ControlName(5303));
    auto* height = new wxTextCtrl(spacing->GetStaticBox(), wxID_ANY, wxEmptyString,
                                  wxDefaultPosition, wxSize(60, -1), 0, wxDefaultValidator,
                                  ControlName(5304));
    auto* grid = new wxFlexGridSizer(3, 6, 8);
    // Each pass adds three cells, label, edit and unit, which fill one row of the three-column
    // grid.
    for (auto [label, edit] : {std::pair{"&Width:", width}, std::pair{"&Height:", height}}) {
        grid->Add(new wxStaticText(spacing->GetStaticBox(), wxID_ANY, label),
                  wxSizerFlags().CentreVertical());
        grid->Add(edit);
        grid->Add(new wxStaticText(spacing->GetStaticBox(), wxID_ANY, "pixels"),
                  wxSizerFlags().CentreVertical());
    }
    spacing->Add(grid, wxSizerFlags().Border(wxALL, 6));
    auto* body = new wxBoxSizer(wxVERTICAL);
    body->Add(snap);
    body->Add(show, wxSizerFlags().Border(wxTOP, 6));
    body->Add(spacing, wxSizerFlags().Expand().Border(wxTOP, 10));

    DataExchange& exchange = Exchange();
    // Fields are read in the order they are added, not in the order on screen. With height 2 and
    // width 101, both outside 3 to 100, the height is the one reported, though width stands above
    // it.
    exchange.AddUnsigned(Access(*height, *height), m_settings.height, kSizeBounds);
    exchange.Add(CheckField(*show, m_settings.showGrid));
    exchange.Add(CheckField(*snap, m_settings.snap));
    exchange.AddUnsigned(Access(*width, *width), m_settings.width, kSizeBounds);
    Finish(body, DialogButtons::OkCancel);
}
