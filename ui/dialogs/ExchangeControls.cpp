/*
 * Adapts wx controls to the data exchange. Each field object pairs a control with a reference to
 * the caller's variable: Write shows the variable, Read stores the control's state and Focus moves
 * the input there. The factory functions hand these objects out as ExchangeField. Since only
 * references and borrowed pointers are held, the controls and variables must outlive any use of
 * the fields.
 */
#include "ui/dialogs/ExchangeControls.h"

#include "ui/dialogs/HistoryList.h"
#include "ui/document/TextBridge.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>

TextAccess& ExchangeFields::Access(wxWindow& window, wxTextEntry& entry)
{
    // Each access is allocated on its own, so the reference returned stays valid when the vector
    // grows.
    m_accesses.push_back(std::make_unique<TextEntryAccess>(window, entry));
    return *m_accesses.back();
}

std::string TextEntryAccess::GetText() const
{
    return FromWx(m_entry.GetValue());
}

void TextEntryAccess::SetText(std::string_view text)
{
    // ChangeValue sends no text event, so filling the field does not set off handlers meant for
    // typing.
    m_entry.ChangeValue(ToWx(text));
}

void TextEntryAccess::FocusAll()
{
    m_window.SetFocus();
    // With all the text selected, the next key typed replaces it.
    m_entry.SelectAll();
}

namespace {

class CheckBoxField final : public ExchangeField {
public:
    CheckBoxField(wxCheckBox& box, int& flag) : m_box(box), m_flag(flag) {}

    void Write() override { m_box.SetValue(m_flag != 0); }
    std::optional<FieldRefusal> Read() override
    {
        m_flag = m_box.GetValue() ? 1 : 0;
        return std::nullopt;
    }
    void Focus() override { m_box.SetFocus(); }

private:
    wxCheckBox& m_box;
    int& m_flag;
};

class RadioButtonsField final : public ExchangeField {
public:
    // The list must not be empty, as its first button supplies the parent. m_buttons is declared
    // before m_none and so is set first; m_none must read the member, because the parameter has
    // been moved from.
    RadioButtonsField(std::vector<wxRadioButton*> buttons, int& index)
        : m_buttons(std::move(buttons)), m_index(index),
          m_none(new wxRadioButton(m_buttons.front()->GetParent(), wxID_ANY, wxEmptyString))
    {
        m_none->Hide();
    }

    void Write() override
    {
        // The sign is tested before the cast, which would turn -1 into a huge index. With two
        // buttons, index 1 checks the second, while 2 or -1 checks the hidden button and so clears
        // the visible ones.
        const bool inRange = m_index >= 0 && static_cast<size_t>(m_index) < m_buttons.size();
        (inRange ? m_buttons[static_cast<size_t>(m_index)] : m_none)->SetValue(true);
    }
    std::optional<FieldRefusal> Read() override
    {
        // The hidden button is not among those searched, so when it is the checked one the index
        // stays -1.
        m_index = -1;
        for (size_t i = 0; i < m_buttons.size(); ++i) {
            if (m_buttons[i]->GetValue()) {
                m_index = static_cast<int>(i);
                break;
            }
        }
        return std::nullopt;
    }
    void Focus() override { m_buttons.front()->SetFocus(); }

private:
    std::vector<wxRadioButton*> m_buttons; // borrowed, children of the dialog
    int& m_index;
    wxRadioButton* m_none; // a child of the buttons' parent
};

class ChoiceIndexField final : public ExchangeField {
public:
    ChoiceIndexField(wxChoice& list, int& index) : m_list(list), m_index(index) {}

    void Write() override
    {
        const bool inRange = m_index >= 0 && static_cast<unsigned>(m_index) < m_list.GetCount();
        m_list.SetSelection(inRange ? m_index : wxNOT_FOUND);
    }
    std::optional<FieldRefusal> Read() override
    {
        // GetSelection gives wxNOT_FOUND, which is -1, when nothing is selected, so the value
        // needs no translation.
        m_index = m_list.GetSelection();
        return std::nullopt;
    }
    void Focus() override { m_list.SetFocus(); }

private:
    wxChoice& m_list;
    int& m_index;
};

// Wraps and owns another field. The control's state is looked up at each read, so enabling or
// disabling it after the field is made still counts.
class EnabledField final : public ExchangeField {
public:
    EnabledField(wxWindow& control, std::unique_ptr<ExchangeField> field)
        : m_control(control), m_field(std::move(field))
    {
    }

    void Write() override { m_field->Write(); }
    std::optional<FieldRefusal> Read() override
    {
        if (!m_control.IsEnabled()) {
            return std::nullopt;
        }
        return m_field->Read();
    }
    void Focus() override { m_field->Focus(); }

private:
    wxWindow& m_control;
    std::unique_ptr<ExchangeField> m_field;
};

} // namespace

std::unique_ptr<ExchangeField> WhileEnabled(wxWindow& control, std::unique_ptr<ExchangeField> field)
{
    return std::make_unique<EnabledField>(control, std::move(field));
}

std::unique_ptr<ExchangeField> ChoiceField(wxChoice& list, int& index)
{
    return std::make_unique<ChoiceIndexField>(list, index);
}

std::unique_ptr<ExchangeField> CheckField(wxCheckBox& box, int& flag)
{
    return std::make_unique<CheckBoxField>(box, flag);
}

std::unique_ptr<ExchangeField> RadioField(std::vector<wxRadioButton*> buttons, int& index)
{
    return std::make_unique<RadioButtonsField>(std::move(buttons), index);
}

void FillCombo(const HistoryList& history, wxComboBox& combo)
{
    // The text is saved and put back around the appending, again without a text event. Entries
    // already in the list stay, so a second call would add the history twice.
    const wxString text = combo.GetValue();
    for (const std::string& entry : history.ComboEntries()) {
        combo.Append(ToWx(entry));
    }
    combo.ChangeValue(text);
}

wxString ControlName(int number)
{
    return wxString::Format("%d", number);
}
