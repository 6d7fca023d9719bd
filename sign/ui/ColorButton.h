#pragma once

#include "platform/ExchangeField.h"

#include <cstdint>
#include <memory>

#include <wx/window.h>

class wxDC;

enum class ItemFocus { None, Focused };

// A push button that shows a colour and nothing else: filled with it inside a two-line sunken
// edge, with a dotted focus rectangle while it has the keyboard focus. A click (the left button,
// or Space while focused) sends wxEVT_BUTTON with the button's id; its host chooses the colour
// (ChooseColor). Colours are 0x00BBGGRR, as the sign keeps them.
class ColorButton final : public wxWindow {
public:
    // `name` is the number the templates give the control, found by tests as its window name.
    ColorButton(wxWindow* parent, const wxString& name, const wxSize& size);

    // Stores the colour and draws the whole button again.
    void SetColor(uint32_t color);
    [[nodiscard]] uint32_t GetColor() const { return m_color; }

    // The button's picture on `rect` (right and bottom exclusive): the colour from (0, 0) to
    // (w, h), two sunken lines at its edge and, when focused, the dotted rectangle
    // (4, 4, w - 5, h - 5).
    void DrawItem(wxDC& dc, const wxRect& rect, ItemFocus focus) const;

private:
    void OnPaint();
    void OnLeftUp(const wxPoint& point);
    void Click();

    uint32_t m_color = 0;
    bool m_pressed = false;
};

// The colour dialog in its basic form, starting with the button's colour; OK gives the button
// the colour chosen. True when the user chose one.
bool ChooseColor(ColorButton& button);

// A colour carried by a dialog or page and shown on `button`: written into it when the values
// reach the controls, read back from it with the other fields.
[[nodiscard]] std::unique_ptr<ExchangeField> ColorField(ColorButton& button, uint32_t& color);

// Colours between the sign's form (0x00BBGGRR) and wx's.
[[nodiscard]] wxColour ToColour(uint32_t color);
[[nodiscard]] uint32_t FromColour(const wxColour& colour);
