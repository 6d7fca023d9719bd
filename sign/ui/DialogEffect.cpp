/*
 * Lays out a loop count above an effect script editor. The script goes into the editor once, in
 * the constructor, and comes back as text on acceptance. The loop count goes through the field
 * exchange, with 0 shown as a ticked box.
 */
#include "sign/ui/DialogEffect.h"

#include "sign/ui/EffectEditor.h"
#include "sign/ui/RowListCtrl.h"
#include "ui/dialogs/ExchangeControls.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// A typed 0 is accepted and means the same as the box: play until stopped.
constexpr IntegerBounds kLoopCounts{0, 2000};
constexpr uint32_t kBoxBackground = 0xC0C0C0;

wxSizerFlags Label()
{
    return wxSizerFlags().Border(wxTOP | wxBOTTOM, 3);
}

} // namespace

DialogEffect::DialogEffect(Sign& sign, wxWindow* parent, std::string script, int32_t loopCount)
    : SignDialog(parent, "Effect", wxSize(252, 185)), m_script(std::move(script)),
      m_loopCount(loopCount)
{
    SetName("1000");
    m_forever = new wxCheckBox(this, wxID_ANY, "Loop &Indefinately", wxDefaultPosition,
                               wxDefaultSize, 0, wxDefaultValidator, ControlName(1001));
    auto* loopsLabel = new wxStaticText(this, wxID_ANY, "&Loops:");
    m_loops = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                             Units(wxSize(40, 12)), 0, wxDefaultValidator, ControlName(1002));
    auto* textLabel = new wxStaticText(this, wxID_ANY, "Text:");
    // The editor makes its controls as children of this dialog; the dialog only places the rows it
    // hands out.
    m_editor = std::make_unique<EffectEditor>(
        this, sign, EffectEditorNames{1009, 1007, 1005, 1006, 1008, 1003, 1004, "&Add", "&Remove"});
    EffectEditor& e = *m_editor;
    auto* effectLabel = new wxStaticText(this, wxID_ANY, "&Effect:");
    auto* sequenceLabel = new wxStaticText(this, wxID_ANY, "&Sequence:");
    Exchange().Add(WhileEnabled(*m_loops, DataExchange::IntField(Access(*m_loops, *m_loops),
                                                                 m_loopCount, kLoopCounts)));
    e.Rows().SetMinSize(Units(wxSize(180, 70)));

    auto* loops = new wxBoxSizer(wxHORIZONTAL);
    loops->Add(m_forever, wxSizerFlags().CentreVertical());
    loops->AddStretchSpacer();
    loops->Add(loopsLabel, wxSizerFlags().CentreVertical().Border(wxRIGHT, 4));
    loops->Add(m_loops, wxSizerFlags().CentreVertical());
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(loops, wxSizerFlags().Expand().Border(wxBOTTOM, 8));
    column->Add(textLabel, Label());
    column->Add(e.MakeTextRow(), wxSizerFlags().Expand().Border(wxBOTTOM, 6));
    column->Add(effectLabel, Label());
    column->Add(e.MakeEffectRow(), wxSizerFlags().Expand().Border(wxBOTTOM, 6));
    column->Add(sequenceLabel, Label());
    column->Add(&e.Rows(), wxSizerFlags(1).Expand().Border(wxBOTTOM, 6));
    column->Add(e.MakeButtonRow());
    Finish(column);

    // The member is loaded because the constructor's parameter has been moved from.
    e.Load(m_script);
    e.SetBoxBackground(kBoxBackground);
    m_forever->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { EnableLoops(); });
}

// Defined here, where EffectEditor is a complete type, as the unique_ptr needs in order to delete
// it; the header only declares the class.
DialogEffect::~DialogEffect() = default;

void DialogEffect::ValuesShown()
{
    // The box is set first because EnableLoops reads it, and setting it from code sends no event
    // that would do so.
    m_forever->SetValue(m_loopCount == 0);
    EnableLoops();
}

void DialogEffect::EnableLoops()
{
    m_loops->Enable(!m_forever->GetValue());
}

bool DialogEffect::AcceptValues()
{
    m_script = m_editor->ListToScript();
    // While the box is ticked the loops field is disabled and not read, so m_loopCount could keep
    // an old count such as 3 without this.
    if (m_forever->GetValue()) {
        m_loopCount = 0;
    }
    return true;
}
