#pragma once

#include "ui/dialogs/ExchangeDialog.h"

#include <string>

class HistoryList;

// The Internet action's address and the window it opens in: 0 the current window, 1 the
// parent, 2 the top-most, 3 a new one; -1 or any other value shows none chosen and an
// unchosen list reads back -1. OK records the address in the URL history.
class InternetDialog final : public ExchangeDialog {
public:
    InternetDialog(wxWindow* parent, HistoryList& urls, std::string url, int target);

    [[nodiscard]] const std::string& GetUrl() const { return m_url; }
    [[nodiscard]] int GetTarget() const { return m_target; }

private:
    bool AcceptValues() override;

    HistoryList& m_urls;
    std::string m_url;
    int m_target;
};
