#pragma once

#include "model/services/Clipboard.h"

#include <optional>
#include <string>

// Keeps what was put on the clipboard; `opens` false makes every attempt fail.
class FakeClipboard final : public Clipboard {
public:
    bool SetText(std::string_view text) override
    {
        if (!opens) {
            return false;
        }
        content = std::string(text);
        return true;
    }

    bool opens = true;
    std::optional<std::string> content;
};
