#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

class ExpressionValue;

// The texts that one evaluation makes (joined texts, function results). The views it hands out
// stay valid until the store is cleared or destroyed, except that Join may extend the text it
// made last in place, for the value that held it. A store that is cleared and used again keeps
// the room of its texts, so evaluations after the first allocate nothing for them.
class ExpressionTextStore {
public:
    [[nodiscard]] std::string_view Keep(std::string text);

    // The text of `left` followed by that of `right`. A chain of joins extends one text, so
    // joining n pieces costs time linear in the result.
    [[nodiscard]] std::string_view Join(const ExpressionValue& left, const ExpressionValue& right);

    // Forgets every text; the views handed out before are no longer valid.
    void Clear() { m_used = 0; }

private:
    // The next text to write, emptied; a deque keeps the texts in place as it grows.
    std::string& Next();

    std::deque<std::string> m_texts;
    size_t m_used = 0; // m_texts[0, m_used) are this evaluation's texts
};
