#pragma once

#include "platform/IntegerField.h"

#include <optional>
#include <string>
#include <string_view>

// One carried value of a dialog bound to its control, as DataExchange drives it. The window
// side implements the controls; DataExchange's own fields cover text and numbers.
class ExchangeField {
public:
    virtual ~ExchangeField() = default;

    // The carried value into the control.
    virtual void Write() = 0;
    // The control into the carried value; the refusal, with the value unchanged, when the
    // control holds no value of the field.
    [[nodiscard]] virtual std::optional<FieldRefusal> Read() = 0;
    // The keyboard focus on the control, its whole text selected.
    virtual void Focus() = 0;
};

// A control that holds one line of text (an edit field, the edit of a combo box), as the text
// and number fields reach it. Texts are the model's (Windows-1252).
class TextAccess {
public:
    [[nodiscard]] virtual std::string GetText() const = 0;
    // Exactly `text`: a combo box takes no entry of its list for it, however alike.
    virtual void SetText(std::string_view text) = 0;
    // The keyboard focus, the whole text selected.
    virtual void FocusAll() = 0;

protected:
    ~TextAccess() = default;
};
