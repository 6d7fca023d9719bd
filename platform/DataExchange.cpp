/*
 * Binds text controls to caller-owned variables through field objects that share one interface.
 * The Add functions wrap a control and a variable in a field and append it to m_fields; Write and
 * Read then walk that list in order. Integer fields leave parsing and formatting to IntegerField
 * and hold bounds already narrowed to the type they store.
 */
#include "platform/DataExchange.h"

#include <algorithm>

namespace {

class TextField final : public ExchangeField {
public:
    TextField(TextAccess& control, std::string& value) : m_control(control), m_value(value) {}

    void Write() override { m_control.SetText(m_value); }
    std::optional<FieldRefusal> Read() override
    {
        m_value = m_control.GetText();
        return std::nullopt;
    }
    void Focus() override { m_control.FocusAll(); }

private:
    TextAccess& m_control;
    std::string& m_value;
};

// A number carried as `Value` (int or unsigned), whose bounds lie within that type.
template <typename Value>
class IntegerTextField final : public ExchangeField {
public:
    IntegerTextField(TextAccess& control, Value& value, IntegerSign sign, IntegerBounds bounds)
        : m_control(control), m_value(value), m_sign(sign), m_bounds(bounds)
    {
    }

    void Write() override { m_control.SetText(IntegerField::Format(m_value)); }
    std::optional<FieldRefusal> Read() override
    {
        const IntegerRead read = IntegerField::Read(m_control.GetText(), m_sign, m_bounds);
        // A refused text leaves m_value as it was. The cast loses nothing for a number within
        // m_bounds, since Within has cut those to the range of Value.
        if (!read.refusal) {
            m_value = static_cast<Value>(read.value);
        }
        return read.refusal;
    }
    void Focus() override { m_control.FocusAll(); }

private:
    TextAccess& m_control;
    Value& m_value;
    IntegerSign m_sign;
    IntegerBounds m_bounds;
};

// Bounds beyond the carried type would let a value wrap; they are narrowed to it.
IntegerBounds Within(IntegerBounds bounds, IntegerBounds type)
{
    // For an unsigned field, bounds of -5 to 100 become 0 to 100, so -1 is out of bounds and
    // cannot turn into 4294967295.
    return {std::max(bounds.low, type.low), std::min(bounds.high, type.high)};
}

} // namespace

void DataExchange::AddText(TextAccess& control, std::string& value)
{
    Add(std::make_unique<TextField>(control, value));
}

void DataExchange::AddInt(TextAccess& control, int& value, IntegerBounds bounds)
{
    Add(IntField(control, value, bounds));
}

std::unique_ptr<ExchangeField> DataExchange::IntField(TextAccess& control, int& value,
                                                      IntegerBounds bounds)
{
    return std::make_unique<IntegerTextField<int>>(control, value, IntegerSign::Signed,
                                                   Within(bounds, kIntBounds));
}

void DataExchange::AddUnsigned(TextAccess& control, unsigned& value, IntegerBounds bounds)
{
    Add(std::make_unique<IntegerTextField<unsigned>>(control, value, IntegerSign::Unsigned,
                                                     Within(bounds, kUnsignedBounds)));
}

void DataExchange::Add(std::unique_ptr<ExchangeField> field)
{
    // The list owns the field, which must not be null: Write and Read call through it unchecked.
    m_fields.push_back(std::move(field));
}

void DataExchange::Write() const
{
    for (const std::unique_ptr<ExchangeField>& field : m_fields) {
        field->Write();
    }
}

bool DataExchange::Read(const std::function<void(const FieldRefusal&)>& refuse) const
{
    // Values are stored as the loop goes: if the second of three integer fields is refused, the
    // first variable is already new while the other two keep their old values.
    for (const std::unique_ptr<ExchangeField>& field : m_fields) {
        if (const std::optional<FieldRefusal> refusal = field->Read()) {
            refuse(*refusal);
            field->Focus();
            return false;
        }
    }
    return true;
}
