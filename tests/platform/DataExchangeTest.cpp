/*
 * Tests how dialog fields become variables and back, on two levels. IntegerField turns one text
 * into a number or a refusal with a message, and formats numbers. DataExchange binds controls to
 * variables in the order they are added: Write fills the controls, and Read takes them in the same
 * order up to the first refusal, which it reports and gives the focus. FakeText replaces the real
 * control, and Dialog holds four bound fields for the tests.
 */
#include "platform/DataExchange.h"
#include "platform/IntegerField.h"
#include "platform/StringTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr IntegerBounds kTimerId{0, 93};
constexpr IntegerBounds kMinutes{0, 59};
// The whole 64-bit range, in which nothing can be out of bounds, so a row using it shows the value
// that overlong digits end up with.
constexpr IntegerBounds kWide{std::numeric_limits<std::int64_t>::min(),
                              std::numeric_limits<std::int64_t>::max()};

// One text and its expected outcome. Accepted rows end after the value, since the message and its
// text are compared just for refused ones.
struct ReadCase {
    std::string_view text;
    IntegerSign sign;
    IntegerBounds bounds;
    std::optional<std::int64_t> value; // nullopt: refused with `message`
    int message = 0;
    std::string_view refusal = "";
};

constexpr IntegerSign S = IntegerSign::Signed;
constexpr IntegerSign U = IntegerSign::Unsigned;

TEST(IntegerFieldTest, ReadsTheTextOfANumberField)
{
    const std::string_view notInteger = "Please enter an integer.";
    const std::string_view notPositive = "Please enter a positive integer.";
    // The form of the text is judged before its range. A malformed text gets the message for the
    // field's sign, while a well-formed number outside the bounds gets the range message in both
    // kinds. So "-1" is out of range in a signed field but malformed in an unsigned one. The large
    // numbers would pass if they wrapped to 32 bits: 4294967296 would become 0, and 4294967353
    // would become 57. 2 to the power 64 saturates at the 64-bit maximum, which the widest bounds
    // accept.
    const ReadCase cases[] = {
        {"7", S, kMinutes, 7},
        {" \t 59\t ", S, kMinutes, 59},
        {"+5", S, kMinutes, 5},
        {"007", S, kMinutes, 7},
        {"0", S, kMinutes, 0},
        {"00", U, kTimerId, 0},
        {"-3", S, {-10, 10}, -3},
        {"93", U, kTimerId, 93},
        // A zero must begin with the digit 0.
        {"-0", S, kMinutes, std::nullopt, Str::EnterInteger, notInteger},
        {"+0", S, kMinutes, std::nullopt, Str::EnterInteger, notInteger},
        {"-0", U, kTimerId, std::nullopt, Str::EnterPositiveInteger, notPositive},
        {"", S, kMinutes, std::nullopt, Str::EnterInteger, notInteger},
        {"   ", S, kMinutes, std::nullopt, Str::EnterInteger, notInteger},
        {"", U, kTimerId, std::nullopt, Str::EnterPositiveInteger, notPositive},
        {"12a", S, kMinutes, std::nullopt, Str::EnterInteger, notInteger},
        {"1 2", S, kMinutes, std::nullopt, Str::EnterInteger, notInteger},
        {"0x10", U, kTimerId, std::nullopt, Str::EnterPositiveInteger, notPositive},
        {"1.5", S, kMinutes, std::nullopt, Str::EnterInteger, notInteger},
        {"--1", S, kMinutes, std::nullopt, Str::EnterInteger, notInteger},
        // Only blanks and tabs are skipped.
        {"5\n", S, kMinutes, std::nullopt, Str::EnterInteger, notInteger},
        {"\n5", S, kMinutes, std::nullopt, Str::EnterInteger, notInteger},
        // No sign at all in an unsigned field.
        {"-1", U, kTimerId, std::nullopt, Str::EnterPositiveInteger, notPositive},
        {"+1", U, kTimerId, std::nullopt, Str::EnterPositiveInteger, notPositive},
        // Outside the bounds: the range message, never a wrapped value.
        {"94", U, kTimerId, std::nullopt, Str::EnterIntegerBetween,
         "Please enter an integer between 0 and 93."},
        {"-1", S, kMinutes, std::nullopt, Str::EnterIntegerBetween,
         "Please enter an integer between 0 and 59."},
        {"4294967296", U, kTimerId, std::nullopt, Str::EnterIntegerBetween,
         "Please enter an integer between 0 and 93."},
        {"4294967353", U, {0, 4294967295}, std::nullopt, Str::EnterIntegerBetween,
         "Please enter an integer between 0 and 4294967295."},
        {"99999999999999999999999", S, kMinutes, std::nullopt, Str::EnterIntegerBetween,
         "Please enter an integer between 0 and 59."},
        {"-99999999999999999999999", S, kMinutes, std::nullopt, Str::EnterIntegerBetween,
         "Please enter an integer between 0 and 59."},
        // The 64-bit extremes themselves, and digits beyond them saturating.
        {"9223372036854775807", S, kWide, std::numeric_limits<std::int64_t>::max()},
        {"-9223372036854775808", S, kWide, std::numeric_limits<std::int64_t>::min()},
        {"18446744073709551616", U, kWide, std::numeric_limits<std::int64_t>::max()},
    };
    for (const ReadCase& c : cases) {
        const IntegerRead read = IntegerField::Read(c.text, c.sign, c.bounds);
        // The quotes make leading and trailing blanks visible in a failure message.
        const std::string row = "\"" + std::string(c.text) + "\"" + (c.sign == S ? " signed" : " unsigned");
        if (c.value) {
            // The streamed part is evaluated just when the check fails, which means a refusal
            // exists, so the dereference is valid there.
            EXPECT_FALSE(read.refusal) << row << ": " << read.refusal->text;
            EXPECT_EQ(read.value, *c.value) << row;
        } else {
            // Has to be an ASSERT, because the next two lines dereference the refusal. A failure
            // here ends the test and skips the remaining rows.
            ASSERT_TRUE(read.refusal) << row << " gave " << read.value;
            EXPECT_EQ(read.refusal->messageId, c.message) << row;
            EXPECT_EQ(read.refusal->text, c.refusal) << row;
        }
    }
}

TEST(IntegerFieldTest, FormatsInAnyLocale)
{
    EXPECT_EQ(IntegerField::Format(0), "0");
    EXPECT_EQ(IntegerField::Format(-1234567), "-1234567");
    // The smallest value has no positive counterpart in 64 bits, so formatting cannot simply
    // negate it and print the digits.
    EXPECT_EQ(IntegerField::Format(std::numeric_limits<std::int64_t>::min()),
              "-9223372036854775808");
}

// A control as the exchange sees it, recording where the focus went.
struct FakeText final : TextAccess {
    std::string GetText() const override { return text; }
    void SetText(std::string_view value) override { text = value; }
    void FocusAll() override { focused = true; }

    std::string text;
    bool focused = false;
};

// Four fields in a dialog's order: a name, a signed count (0..59), an unsigned id (0..93) and a
// signed number of the whole int range.
struct Dialog {
    // Binds each control to its variable; the order of the calls is the order in which Read checks
    // them. The exchange works on these very members, so they must stay in place for as long as it
    // is used.
    Dialog()
    {
        exchange.AddText(nameField, name);
        exchange.AddInt(countField, count, {0, 59});
        exchange.AddUnsigned(idField, id, {0, 93});
        // No bounds are given, so the limits of int apply.
        exchange.AddInt(anyField, any);
    }

    // The refusals shown while reading.
    std::vector<FieldRefusal> Read(bool& accepted)
    {
        std::vector<FieldRefusal> shown;
        // The callback collects the refusals where a dialog would show a message, which lets a
        // test count them.
        accepted = exchange.Read([&](const FieldRefusal& refusal) { shown.push_back(refusal); });
        return shown;
    }

    std::string name = "Lamp";
    int count = 7;
    unsigned id = 12;
    int any = -5;
    FakeText nameField, countField, idField, anyField;
    DataExchange exchange;
};

TEST(DataExchangeTest, WritesEveryValueAndReadsThemBack)
{
    Dialog dialog;
    dialog.exchange.Write();
    EXPECT_EQ(dialog.nameField.text, "Lamp");
    EXPECT_EQ(dialog.countField.text, "7");
    EXPECT_EQ(dialog.idField.text, "12");
    EXPECT_EQ(dialog.anyField.text, "-5");

    // Text is taken over with its blanks, while the number below loses its leading one.
    dialog.nameField.text = " Sign 2 ";
    dialog.countField.text = " 59";
    dialog.idField.text = "0";
    // The smallest int, which must be accepted in the field without bounds.
    dialog.anyField.text = "-2147483648";
    bool accepted = false;
    EXPECT_TRUE(dialog.Read(accepted).empty());
    EXPECT_TRUE(accepted);
    EXPECT_EQ(dialog.name, " Sign 2 ");
    EXPECT_EQ(dialog.count, 59);
    EXPECT_EQ(dialog.id, 0u);
    EXPECT_EQ(dialog.any, std::numeric_limits<int>::min());
}

TEST(DataExchangeTest, TheFirstRefusedFieldStopsTheReadAndTakesTheFocus)
{
    // The texts of the three number fields, the message expected, and which of the controls should
    // hold the focus. The name has no column because text is not refused.
    struct Case {
        std::string count, id, any;
        int message;
        bool countFocused, idFocused, anyFocused;
    };
    // Every field of the row holds a fault; the earliest one in the order is reported.
    const Case cases[] = {
        {"60", "-1", "x", Str::EnterIntegerBetween, true, false, false},
        {"5", "-1", "x", Str::EnterPositiveInteger, false, true, false},
        {"5", "94", "x", Str::EnterIntegerBetween, false, true, false},
        {"5", "9", "x", Str::EnterInteger, false, false, true},
        // The int range of a field without bounds of its own: no wrap into it.
        {"5", "9", "4294967295", Str::EnterIntegerBetween, false, false, true},
    };
    // In the third row the count 5 is accepted, then the id 94 has the right form but exceeds 93.
    // The range message appears once, the id gets the focus, and the faulty "x" after it goes
    // unreported.
    for (const Case& c : cases) {
        Dialog dialog;
        dialog.exchange.Write();
        dialog.nameField.text = "Typed";
        dialog.countField.text = c.count;
        dialog.idField.text = c.id;
        dialog.anyField.text = c.any;
        // Starts as true, so the false expected below has to come from the read.
        bool accepted = true;
        const std::vector<FieldRefusal> shown = dialog.Read(accepted);
        const std::string row = c.count + " / " + c.id + " / " + c.any;
        EXPECT_FALSE(accepted) << row;
        ASSERT_EQ(shown.size(), 1u) << row;
        EXPECT_EQ(shown[0].messageId, c.message) << row;
        EXPECT_EQ(dialog.countField.focused, c.countFocused) << row;
        EXPECT_EQ(dialog.idField.focused, c.idFocused) << row;
        EXPECT_EQ(dialog.anyField.focused, c.anyFocused) << row;
        // Later fields were not read; the refused one kept its value.
        EXPECT_EQ(dialog.any, -5) << row;
        // The name comes before the refused field and has already been stored: a failed read does
        // not restore the variables it has passed.
        EXPECT_EQ(dialog.name, "Typed") << row;
    }
}

TEST(DataExchangeTest, BoundsBeyondTheCarriedTypeAreNarrowedToIt)
{
    FakeText field;
    unsigned value = 3;
    DataExchange exchange;
    // The bounds are 64-bit but the variable is unsigned, so -5 is raised to 0 and 2 to the power
    // 40 is lowered to 4294967295.
    exchange.AddUnsigned(field, value, {-5, std::int64_t{1} << 40});
    std::vector<FieldRefusal> shown;
    // One more than the largest unsigned value, though well below the upper bound passed in.
    // Without the narrowing it would be accepted and stored as 0.
    field.text = "4294967296";
    EXPECT_FALSE(exchange.Read([&](const FieldRefusal& refusal) { shown.push_back(refusal); }));
    ASSERT_EQ(shown.size(), 1u);
    // The message names the narrowed bounds, which are the ones the user can actually meet.
    EXPECT_EQ(shown[0].text, "Please enter an integer between 0 and 4294967295.");
    EXPECT_EQ(value, 3u);
}

} // namespace
