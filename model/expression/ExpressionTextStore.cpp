#include "model/expression/ExpressionTextStore.h"

#include "model/expression/ExpressionValue.h"

#include <utility>

std::string& ExpressionTextStore::Next()
{
    if (m_used == m_texts.size()) {
        m_texts.emplace_back();
    }
    std::string& text = m_texts[m_used++];
    text.clear();
    return text;
}

std::string_view ExpressionTextStore::Keep(std::string text)
{
    std::string& kept = Next();
    kept = std::move(text);
    return kept;
}

std::string_view ExpressionTextStore::Join(const ExpressionValue& left, const ExpressionValue& right)
{
    // The left operand of a join is used up by it, so the text made for it last may grow.
    if (m_used > 0 && left.HasText()) {
        std::string& last = m_texts[m_used - 1];
        const std::string_view text = left.TextView();
        if (text.data() == last.data() && text.size() == last.size()) {
            right.AppendTo(last);
            return last;
        }
    }
    std::string& joined = Next();
    left.AppendTo(joined);
    right.AppendTo(joined);
    return joined;
}
