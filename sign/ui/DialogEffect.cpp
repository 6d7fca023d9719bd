#include "sign/ui/DialogEffect.h"

#include "platform/StringTable.h"
#include "sign/ui/EffectEditor.h"
#include "sign/ui/RichEdit.h"
#include "sign/ui/RowListCtrl.h"
#include "ui/dialogs/ExchangeControls.h"
#include "ui/document/TextBridge.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

constexpr int kMessageCaption = 57344;
constexpr IntegerBounds kLoopCounts{0, 2000};
constexpr uint32_t kBoxBackground = 0xC0C0C0;

wxSizerFlags Label()
{
    return wxSizerFlags().Border(wxTOP | wxBOTTOM, 3);
}

} // namespace

DialogEffect::DialogEffect(Sign& sign, wxWindow* parent, std::string script, int32_t loopCount)
    : wxDialog(parent, wxID_ANY, "Effect", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE, "1000"),
      m_script(std::move(script)), m_loopCount(loopCount)
{
    m_forever = new wxCheckBox(this, wxID_ANY, "Loop &Indefinately", wxDefaultPosition,
                               wxDefaultSize, 0, wxDefaultValidator, "1001");
    auto* loopsLabel = new wxStaticText(this, wxID_ANY, "&Loops:");
    m_loops = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                             ConvertDialogToPixels(wxSize(40, 12)), 0, wxDefaultValidator, "1002");
    auto* textLabel = new wxStaticText(this, wxID_ANY, "Text:");
    m_editor = std::make_unique<EffectEditor>(
        this, sign, EffectEditorNames{1009, 1007, 1005, 1006, 1008, 1003, 1004, "&Add", "&Remove"});
    EffectEditor& e = *m_editor;
    auto* effectLabel = new wxStaticText(this, wxID_ANY, "&Effect:");
    auto* sequenceLabel = new wxStaticText(this, wxID_ANY, "&Sequence:");
    auto* ok = new wxButton(this, wxID_OK);
    auto* cancel = new wxButton(this, wxID_CANCEL);
    ok->SetDefault();
    // Tab order as the template's.
    loopsLabel->MoveAfterInTabOrder(m_forever);
    m_loops->MoveAfterInTabOrder(loopsLabel);

    m_loopsAccess = std::make_unique<TextEntryAccess>(*m_loops, *m_loops);
    m_exchange.AddInt(*m_loopsAccess, m_loopCount, kLoopCounts);
    e.Rows().SetMinSize(ConvertDialogToPixels(wxSize(180, 70)));

    auto* loops = new wxBoxSizer(wxHORIZONTAL);
    loops->Add(m_forever, wxSizerFlags().CentreVertical());
    loops->AddStretchSpacer();
    loops->Add(loopsLabel, wxSizerFlags().CentreVertical().Border(wxRIGHT, 4));
    loops->Add(m_loops, wxSizerFlags().CentreVertical());
    auto* text = new wxBoxSizer(wxHORIZONTAL);
    text->Add(&e.Box(), wxSizerFlags(1).Expand());
    text->Add(&e.AttributesButton(), wxSizerFlags().Border(wxLEFT, 4));
    auto* effect = new wxBoxSizer(wxHORIZONTAL);
    effect->Add(&e.EffectChoice(), wxSizerFlags(1));
    effect->Add(&e.ParametersButton(), wxSizerFlags().Border(wxLEFT, 4));
    auto* rowButtons = new wxBoxSizer(wxHORIZONTAL);
    rowButtons->Add(&e.AddButton());
    rowButtons->Add(&e.RemoveButton(), wxSizerFlags().Border(wxLEFT, 6));

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(loops, wxSizerFlags().Expand().Border(wxBOTTOM, 8));
    column->Add(textLabel, Label());
    column->Add(text, wxSizerFlags().Expand().Border(wxBOTTOM, 6));
    column->Add(effectLabel, Label());
    column->Add(effect, wxSizerFlags().Expand().Border(wxBOTTOM, 6));
    column->Add(sequenceLabel, Label());
    column->Add(&e.Rows(), wxSizerFlags(1).Expand().Border(wxBOTTOM, 6));
    column->Add(rowButtons);
    auto* buttons = new wxBoxSizer(wxVERTICAL);
    buttons->Add(ok, wxSizerFlags().Border(wxBOTTOM, 6));
    buttons->Add(cancel);
    auto* whole = new wxBoxSizer(wxHORIZONTAL);
    whole->Add(column, wxSizerFlags(1).Expand().Border(wxALL, 10));
    whole->Add(buttons, wxSizerFlags().Border(wxTOP | wxRIGHT | wxBOTTOM, 10));
    SetSizerAndFit(whole);
    CentreOnParent();

    m_exchange.Write();
    e.Load(m_script);
    e.SetBoxBackground(kBoxBackground);
    m_forever->SetValue(m_loopCount == 0);
    EnableLoops();
    m_forever->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { EnableLoops(); });
    ok->Bind(wxEVT_BUTTON, &DialogEffect::OnOk, this);
}

DialogEffect::~DialogEffect() = default;

void DialogEffect::EnableLoops()
{
    m_loops->Enable(!m_forever->GetValue());
}

void DialogEffect::OnOk(wxCommandEvent&)
{
    m_script = m_editor->ListToScript();
    if (m_forever->GetValue()) {
        // A field the user cannot edit is not checked: it plays until stopped.
        m_loopCount = 0;
    } else if (!m_exchange.Read([this](const FieldRefusal& refusal) {
                   wxMessageDialog box(this, ToWx(refusal.text),
                                       ToWx(StringTable::Get(kMessageCaption)),
                                       wxOK | wxICON_EXCLAMATION);
                   box.ShowModal();
               })) {
        return;
    }
    EndModal(wxID_OK);
}
