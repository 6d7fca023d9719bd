#pragma once

#include "ui/dialogs/ExchangeDialog.h"

#include <string>

// A text file in a read-only, scrolling box beside the program's picture, with Done. A file that
// cannot be read gives an empty box.
class DialogReadMe final : public ExchangeDialog {
public:
    static constexpr char kFileName[] = "ReadMe.txt";

    // `path` is the file in the system's form.
    DialogReadMe(wxWindow* parent, const std::string& path);

    // The program's read-me file (beside the program), run modally over `parent`.
    static void ShowReadMe(wxWindow* parent);
};
