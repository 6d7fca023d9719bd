#pragma once

#include "ui/dialogs/ExchangeDialog.h"

#include <string>

// The comment of an action: several lines of free text (Enter starts a new line).
class CommentDialog final : public ExchangeDialog {
public:
    CommentDialog(wxWindow* parent, std::string comment);

    [[nodiscard]] const std::string& GetComment() const { return m_comment; }

private:
    std::string m_comment;
};
