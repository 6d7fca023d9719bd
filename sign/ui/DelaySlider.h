#pragma once

class wxSizer;
class wxSlider;
class wxStaticText;
class wxWindow;

// The slider of the delay dialogs with its "Small" and "Large" ends and the sunken figure that
// shows its position as it moves.
class DelaySlider {
public:
    // Makes the controls in `parent`, the slider named `sliderNumber` and the figure
    // `figureNumber`, in this tab order; the sizer that holds them.
    [[nodiscard]] wxSizer* Build(wxWindow& parent, int sliderNumber, int figureNumber);

    // Range 0 to `maximum`, a tick every tenth of it, the slider at `value` (as near as its range
    // lets it) and the figure showing `value` itself.
    void Show(int value, int maximum);
    [[nodiscard]] int GetPosition() const;

private:
    wxSlider* m_slider = nullptr;
    wxStaticText* m_figure = nullptr;
};
