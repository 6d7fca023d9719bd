#pragma once

#include "ui/dialogs/ExchangeDialog.h"

#include <string>

class Doc;

// The name of a linked object: OK refuses a name that the project object or a linked object of
// `document` already has (letter case counts), and accepts anything else.
class NameDialog final : public ExchangeDialog {
public:
    // `document` is borrowed for the dialog's life.
    NameDialog(wxWindow* parent, Doc& document, std::string name);

    [[nodiscard]] const std::string& GetObjectName() const { return m_name; }

private:
    bool AcceptValues() override;

    Doc& m_document;
    std::string m_name;
};
