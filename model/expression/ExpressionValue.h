#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// One value of the expression language. Every value is a text; whether an operator reads it as
// an integer, a float or text is decided from that text (ValueType). A value made from a number
// keeps the number and writes its text only when asked; that text is the one the number would
// have been written as at once ("%li" for integers, "%f" for floats), so nothing observable
// depends on when it is written.
//
// A value does not own its text: it views the token string, a variable's value or an
// ExpressionTextStore, which must outlive it (values live for one evaluation).
class ExpressionValue {
public:
    // The codes of the three ways a text reads.
    enum class Type : std::uint8_t { Text = 0, Integer = 1, Float = 2 };

    // The empty text, which reads as the integer 0.
    constexpr ExpressionValue() = default;

    [[nodiscard]] static ExpressionValue FromText(std::string_view text)
    {
        return ExpressionValue(text.data(), static_cast<std::uint32_t>(text.size()), kHasText,
                               Type::Text, 0, 0);
    }
    [[nodiscard]] static ExpressionValue FromInt(std::int32_t value)
    {
        return ExpressionValue(nullptr, 0, kClassified, Type::Integer, value, value);
    }
    // A float result: it is held as its six-decimal text reads back, so the next operation sees
    // the rounded value. Infinite and undefined results are the texts "inf", "-inf", "nan" and
    // "-nan", which read as text.
    [[nodiscard]] static ExpressionValue FromFloat(double value);

    // The same as assigning FromText, FromInt or FromFloat, written in place.
    void SetText(std::string_view text)
    {
        m_data = text.data();
        m_size = static_cast<std::uint32_t>(text.size());
        m_flags = kHasText;
    }
    void SetInt(std::int32_t value)
    {
        m_data = nullptr;
        m_size = 0;
        m_int = value;
        m_real = value;
        m_type = Type::Integer;
        m_flags = kClassified;
    }
    void SetFloat(double value);

    // Integer: the whole text is a base-10 integer (white space and a sign in front allowed) or
    // empty. Float: otherwise the whole text is a decimal float. Text: anything else.
    [[nodiscard]] Type ValueType() const
    {
        if (!(m_flags & kClassified))
            Classify();
        return m_type;
    }

    // The 32-bit value of an Integer (beyond 32 bits the text saturates); 0 for other types.
    [[nodiscard]] std::int32_t Int() const { return ValueType() == Type::Integer ? m_int : 0; }
    // The leading float of the text (0 when there is none): what an operator working in doubles
    // reads from an Integer or a Float, and what a math function reads from any value.
    [[nodiscard]] double Double() const
    {
        return ValueType() != Type::Text ? m_real : TextDouble();
    }
    // The leading integer of the text (0 when there is none): a float such as 2.7 reads as 2.
    [[nodiscard]] std::int32_t LeadingInt() const;

    // Whether the text is held (TextView), or still to be written from the number.
    [[nodiscard]] bool HasText() const { return (m_flags & kHasText) != 0; }
    [[nodiscard]] std::string_view TextView() const { return {m_data, m_size}; }
    void AppendTo(std::string& out) const;
    [[nodiscard]] std::string Text() const;
    [[nodiscard]] bool TextEquals(std::string_view text) const;

private:
    static constexpr std::uint8_t kHasText = 1;
    static constexpr std::uint8_t kClassified = 2;

    constexpr ExpressionValue(const char* data, std::uint32_t size, std::uint8_t flags, Type type,
                              std::int32_t number, double real)
        : m_data(data), m_real(real), m_size(size), m_int(number), m_type(type), m_flags(flags)
    {
    }
    void Classify() const;
    [[nodiscard]] double TextDouble() const;

    // Read and written whole in the hot paths, so the fields are few and packed. m_real holds
    // what Double gives for an Integer or a Float, m_int the value of an Integer.
    const char* m_data = "";
    mutable double m_real = 0;
    std::uint32_t m_size = 0;
    mutable std::int32_t m_int = 0;
    mutable Type m_type = Type::Integer;
    mutable std::uint8_t m_flags = kHasText | kClassified;
};
