#include "model/expression/ExpressionTextStore.h"

#include "model/expression/ExpressionValue.h"

#include <utility>

std::string_view ExpressionTextStore::Keep(std::string text)
{
    m_texts.push_front(std::move(text));
    return m_texts.front();
}

std::string_view ExpressionTextStore::Join(const ExpressionValue& left, const ExpressionValue& right)
{
    // The left operand of a join is used up by it, so the text made for it last may grow.
    if (!m_texts.empty() && left.HasText()) {
        std::string& last = m_texts.front();
        const std::string_view text = left.TextView();
        if (text.data() == last.data() && text.size() == last.size()) {
            right.AppendTo(last);
            return last;
        }
    }
    std::string joined;
    left.AppendTo(joined);
    right.AppendTo(joined);
    return Keep(std::move(joined));
}
