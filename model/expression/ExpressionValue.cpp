#include "model/expression/ExpressionValue.h"

#include "util/Numbers.h"

#include <cmath>
#include <limits>

ExpressionValue ExpressionValue::FromFloat(double number)
{
    if (std::isnan(number))
        return FromText(std::signbit(number) ? "-nan" : "nan");
    if (std::isinf(number))
        return FromText(number < 0 ? "-inf" : "inf");
    return ExpressionValue(nullptr, 0, kClassified, Type::Float, 0, Numbers::RoundAsFormatted(number));
}

void ExpressionValue::SetFloat(double value)
{
    if (!std::isfinite(value)) {
        *this = FromFloat(value);
        return;
    }
    m_data = nullptr;
    m_size = 0;
    m_real = Numbers::RoundAsFormatted(value);
    m_type = Type::Float;
    m_flags = kClassified;
}

namespace {

// Whether a number's text (as Numbers parses it) may start with `c`: white space, a sign, a
// digit or a point.
bool MayStartNumber(char c)
{
    switch (c) {
    case ' ': case '\t': case '\n': case '\v': case '\f': case '\r':
    case '+': case '-': case '.':
        return true;
    default: return c >= '0' && c <= '9';
    }
}

} // namespace

void ExpressionValue::Classify() const
{
    m_flags |= kClassified;
    const std::string_view text = TextView();
    if (text.empty()) {
        m_type = Type::Integer;
        m_int = 0;
        m_real = 0;
    } else if (!MayStartNumber(text[0])) {
        // Most texts start with a letter; joined texts are read again at every join, so they
        // are told apart from numbers without the two parses.
        m_type = Type::Text;
    } else if (Numbers::ParseInt(text, m_int)) {
        m_type = Type::Integer;
        // A saturated integer text and "-0" read differently as floats.
        const bool exact = m_int != 0 && m_int != std::numeric_limits<std::int32_t>::max() &&
                           m_int != std::numeric_limits<std::int32_t>::min();
        m_real = exact ? m_int : Numbers::ParseFloatPrefix(text);
    } else if (Numbers::ParseFloat(text, m_real)) {
        m_type = Type::Float;
    } else {
        m_type = Type::Text;
    }
}

double ExpressionValue::TextDouble() const
{
    return Numbers::ParseFloatPrefix(TextView());
}

std::int32_t ExpressionValue::LeadingInt() const
{
    switch (ValueType()) {
    case Type::Integer:
        return m_int;
    case Type::Float:
        if (!HasText()) {
            // The text of a held float is its exact six-decimal form, so its integer digits are
            // the truncated value.
            const double truncated = std::trunc(m_real);
            if (truncated >= 2147483647.0)
                return std::numeric_limits<std::int32_t>::max();
            if (truncated <= -2147483648.0)
                return std::numeric_limits<std::int32_t>::min();
            return static_cast<std::int32_t>(truncated);
        }
        break;
    case Type::Text:
        break;
    }
    return Numbers::ParseIntPrefix(TextView());
}

void ExpressionValue::AppendTo(std::string& out) const
{
    if (HasText())
        out.append(m_data, m_size);
    else if (m_type == Type::Integer)
        Numbers::AppendInt(out, m_int);
    else
        Numbers::AppendFloat(out, m_real);
}

std::string ExpressionValue::Text() const
{
    std::string text;
    AppendTo(text);
    return text;
}

bool ExpressionValue::TextEquals(std::string_view text) const
{
    return HasText() ? TextView() == text : Text() == text;
}
