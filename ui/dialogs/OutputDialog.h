#pragma once

#include "ui/dialogs/ExchangeDialog.h"

#include <string>

class HistoryList;

// The Output action's text and where it goes: 0 the status line, 1 the console; any other
// value shows neither chosen. OK records the text in the output history.
class OutputDialog final : public ExchangeDialog {
public:
    OutputDialog(wxWindow* parent, HistoryList& outputs, std::string text, int target);

    [[nodiscard]] const std::string& GetText() const { return m_text; }
    [[nodiscard]] int GetTarget() const { return m_target; }

private:
    bool AcceptValues() override;

    HistoryList& m_outputs;
    std::string m_text;
    int m_target;
};
