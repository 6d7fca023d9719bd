#pragma once

#include "platform/ExchangeField.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

// Moves a dialog's carried values into its controls when it opens and back when OK is pressed,
// in the order the fields were added: each field is read and checked in turn, and the first one
// refused stops the read (the later ones are not read) and gets the focus with its text
// selected. Fields borrow their controls and values; both must outlive the exchange.
class DataExchange {
public:
    static constexpr IntegerBounds kIntBounds{std::numeric_limits<std::int32_t>::min(),
                                              std::numeric_limits<std::int32_t>::max()};
    static constexpr IntegerBounds kUnsignedBounds{0, std::numeric_limits<std::uint32_t>::max()};

    void AddText(TextAccess& control, std::string& value);
    // A number with a sign, within `bounds` (which lie within the int range).
    void AddInt(TextAccess& control, int& value, IntegerBounds bounds = kIntBounds);
    // A number without a sign, within `bounds` (which lie within the unsigned range).
    void AddUnsigned(TextAccess& control, unsigned& value, IntegerBounds bounds = kUnsignedBounds);
    // Any other kind of field (check boxes, radio buttons, lists).
    void Add(std::unique_ptr<ExchangeField> field);

    // The field AddInt adds, for a caller that wraps it before adding it.
    [[nodiscard]] static std::unique_ptr<ExchangeField> IntField(TextAccess& control, int& value,
                                                                 IntegerBounds bounds);

    // Every carried value into its control.
    void Write() const;
    // Every control into its carried value, in order. At the first refused field `refuse` shows
    // the refusal, then that field gets the focus and the read stops: false.
    [[nodiscard]] bool Read(const std::function<void(const FieldRefusal&)>& refuse) const;

private:
    std::vector<std::unique_ptr<ExchangeField>> m_fields;
};
