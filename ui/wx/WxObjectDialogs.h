#pragma once

#include "model/services/ObjectDialogs.h"

// Plain wx forms of the two dialogs of inserting a linked object (a file dialog and a name
// prompt), standing in until the program's own dialogs with their history lists exist.
class WxObjectDialogs final : public ObjectDialogs {
public:
    std::optional<std::string> AskQelFile() override;
    std::optional<std::string> AskObjectName(Doc& document, std::string_view proposed) override;
};
