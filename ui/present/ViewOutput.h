#pragma once

#include "model/document/DocObserver.h"

#include <wx/textctrl.h>

class Doc;

// The console under the presentation view: read-only text that empties when a play starts and
// takes one line for every console output. Output never marks the project modified. Lines are
// always added at the end, wherever the user put the caret.
class ViewOutput final : public wxTextCtrl, public DocObserver {
public:
    // `model` is borrowed until Detach.
    ViewOutput(wxWindow* parent, Doc& model);
    ~ViewOutput() override;

    // The document is going: the console stops observing it.
    void Detach();

    // DocObserver
    void OnRunStarted() override;
    void OnConsoleText(std::string_view text) override;

private:
    Doc* m_model;
};
