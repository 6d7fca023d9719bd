#pragma once

#include <forward_list>
#include <string>
#include <string_view>

class ExpressionValue;

// The texts that one evaluation makes (joined texts, function results). The views it hands out
// stay valid until the store is destroyed, except that Join may extend the text it made last in
// place, for the value that held it.
class ExpressionTextStore {
public:
    [[nodiscard]] std::string_view Keep(std::string text);

    // The text of `left` followed by that of `right`. A chain of joins extends one text, so
    // joining n pieces costs time linear in the result.
    [[nodiscard]] std::string_view Join(const ExpressionValue& left, const ExpressionValue& right);

private:
    std::forward_list<std::string> m_texts;
};
