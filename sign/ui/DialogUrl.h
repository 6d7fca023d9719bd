#pragma once

#include "sign/ui/SignDialog.h"

#include <string>

class wxTextCtrl;

// The address a URL effect step opens, taken as typed, except that an address holding "," or
// "]" is refused (message 309): it would end the command it is written into. Texts are the
// model's (Windows-1252).
class DialogUrl final : public SignDialog {
public:
    explicit DialogUrl(wxWindow* parent);

    void SetAddress(const std::string& address) { m_address = address; }
    [[nodiscard]] const std::string& GetAddress() const { return m_address; }

private:
    bool AcceptValues() override;

    wxTextCtrl* m_field = nullptr;
    std::string m_address;
};
