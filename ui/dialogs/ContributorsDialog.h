#pragma once

#include "ui/dialogs/ExchangeDialog.h"

#include <string>

// Whom the maker thanks: the contributors' text (string 2019) in a read-only field.
class ContributorsDialog final : public ExchangeDialog {
public:
    explicit ContributorsDialog(wxWindow* parent);

    [[nodiscard]] const std::string& GetText() const { return m_text; }

private:
    std::string m_text;
};
