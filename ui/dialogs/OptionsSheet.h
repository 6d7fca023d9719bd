#pragma once

#include "ui/app/AppSettings.h"
#include "ui/dialogs/PropertySheet.h"

class FilePicker;
struct HintFlags;

// What the Options sheet edits: the application's options and whether hints are shown.
struct OptionsValues {
    AppOptions options;
    int showHints = 0;
};

// Tools Options: the Browser, User Level, Hints, Promotion Button and Non Java pages, in that
// order. The caller reads GetValues only after OK. The Hints page's Reset clears the hint flags
// at once (Show stays): that stays when the sheet is then cancelled.
class OptionsSheet final : public PropertySheet {
public:
    static constexpr int kStartPage = 0;

    // `hints` (what Reset clears) and `files` (the browse dialog) are borrowed for the sheet's
    // life; `first` is the page shown first.
    OptionsSheet(wxWindow* parent, OptionsValues values, HintFlags& hints, FilePicker& files,
                 int first = kStartPage);

    [[nodiscard]] const OptionsValues& GetValues() const { return m_values; }

private:
    OptionsValues m_values;
};
