// The number fields of the Timer, Pause and Event dialogs and the Condition dialog's name
// insertion, without a display.

#include "ui/dialogs/ActionFields.h"

#include "platform/StringTable.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Binds in-memory fields to a DataExchange and checks both directions: Write fills the texts from
// the bound values, and Read parses the texts back into them or reports a refusal. DurationDialog
// does the binding and the first Write in its constructor, so a test starts from the shown values,
// edits the texts and then calls Read. The name insertion needs no exchange and is checked as a
// plain function on a string with a selection.
struct FakeText final : TextAccess {
    std::string GetText() const override { return text; }
    void SetText(std::string_view value) override { text = value; }
    void FocusAll() override { focused = true; }

    std::string text;
    bool focused = false;
};

// The Timer dialog's fields, or the Pause dialog's when it has no id.
struct DurationDialog {
    DurationDialog(int tenths, std::optional<unsigned> timerId)
        : duration(DurationFields::Split(tenths)), id(timerId.value_or(0))
    {
        // The presence of an id picks the set of fields, and with it the order in which Read
        // checks them. Without one, idField stays unbound and its text plays no part.
        if (timerId) {
            AddTimerFields(exchange, idField, id, {minutes, seconds, tenthsField}, duration);
        } else {
            AddPauseFields(exchange, {minutes, seconds, tenthsField}, duration);
        }
        exchange.Write();
    }

    // The text of the first refusal, "" when every field was taken.
    std::string Read()
    {
        std::string shown;
        const bool read = exchange.Read([&](const FieldRefusal& refusal) { shown = refusal.text; });
        // Read must return true exactly when nothing was refused, so a refusal without a text
        // fails here as well.
        EXPECT_EQ(read, shown.empty());
        return shown;
    }

    // The exchange works on the members above it, so it is declared last: it is built after them
    // and destroyed before them.
    DurationFields duration;
    unsigned id;
    FakeText idField, minutes, seconds, tenthsField;
    DataExchange exchange;
};

TEST(DurationFieldsTest, TenthsShowAsMinutesSecondsAndTenthsAndJoinBack)
{
    // 754 tenths are 1 * 600 + 15 * 10 + 4.
    DurationDialog timer(754, 3u);
    EXPECT_EQ(timer.minutes.text, "1");
    EXPECT_EQ(timer.seconds.text, "15");
    EXPECT_EQ(timer.tenthsField.text, "4");
    EXPECT_EQ(timer.idField.text, "3");
    timer.minutes.text = "2";
    timer.seconds.text = "5";
    timer.tenthsField.text = "9";
    EXPECT_EQ(timer.Read(), "");
    // 2 * 600 + 5 * 10 + 9 = 1259. Read has to come first, since Join works on the bound numbers
    // and not on the texts.
    EXPECT_EQ(timer.duration.Join(), 1259);

    // 36000 tenths and more show more than 59 minutes, which OK then refuses.
    DurationDialog pause(36000, std::nullopt);
    EXPECT_EQ(pause.minutes.text, "60");
    EXPECT_EQ(pause.Read(), "Please enter an integer between 0 and 59.");
    EXPECT_TRUE(pause.minutes.focused);
    pause.minutes.text = "59";
    pause.seconds.text = "59";
    pause.tenthsField.text = "9";
    // A refusal does not use up the exchange: corrected texts are taken by a second Read.
    EXPECT_EQ(pause.Read(), "");
    // 59 * 600 + 59 * 10 + 9 = 35999, the longest duration these fields accept.
    EXPECT_EQ(pause.duration.Join(), 35999);
}

TEST(DurationFieldsTest, TheTimerChecksIdTenthsMinutesSecondsAndThePauseMinutesFirst)
{
    struct Case {
        const char* row;
        bool timer;
        const char* id;
        const char* minutes;
        const char* seconds;
        const char* tenths;
        const char* message;
    };
    // Most rows spoil several fields at once, so the message shows which one was checked first.
    // With tenths "10" and minutes "x", the 0 to 9 message proves that the tenths came before the
    // minutes. The wide number is 2 to the power 32, which would become an acceptable 0 if cut to
    // 32 bits.
    const Case cases[] = {
        {"negative id", true, "-1", "x", "x", "x", "Please enter a positive integer."},
        {"id 94", true, "94", "x", "x", "x", "Please enter an integer between 0 and 93."},
        {"tenths before minutes", true, "93", "x", "x", "10",
         "Please enter an integer between 0 and 9."},
        {"empty minutes", true, "0", "", "x", "9", "Please enter an integer."},
        {"-0 minutes", true, "0", "-0", "60", "0", "Please enter an integer."},
        {"timer seconds", true, "0", "59", "60", "0", "Please enter an integer between 0 and 59."},
        {"pause minutes before tenths", false, "", "60", "x", "10",
         "Please enter an integer between 0 and 59."},
        {"pause seconds", false, "", "0", "x", "10", "Please enter an integer."},
        {"pause tenths", false, "", "0", "0", "10", "Please enter an integer between 0 and 9."},
        {"a wide number never wraps", false, "", "4294967296", "0", "0",
         "Please enter an integer between 0 and 59."},
    };
    for (const Case& c : cases) {
        // The 5 only selects the Timer's fields; the texts written by the constructor are replaced
        // before Read.
        DurationDialog dialog(0, c.timer ? std::optional<unsigned>(5) : std::nullopt);
        dialog.idField.text = c.id;
        dialog.minutes.text = c.minutes;
        dialog.seconds.text = c.seconds;
        dialog.tenthsField.text = c.tenths;
        EXPECT_EQ(dialog.Read(), c.message) << c.row;
    }
}

TEST(ActionFieldsTest, TheUserEventIdRunsFromOneTo93)
{
    for (const auto& [text, message] : std::vector<std::pair<std::string, std::string>>{
             {"0", "Please enter an integer between 1 and 93."},
             {"94", "Please enter an integer between 1 and 93."},
             {"-3", "Please enter a positive integer."},
             {"1", ""},
             {"93", ""}}) {
        // 7 lies within the bounds and is none of the tested inputs, so finding it afterwards
        // proves that a refused text left the value alone.
        unsigned id = 7;
        FakeText field;
        DataExchange exchange;
        exchange.AddUnsigned(field, id, ActionFields::kUserEventBounds);
        field.text = text;
        std::string shown;
        static_cast<void>(exchange.Read([&](const FieldRefusal& refusal) { shown = refusal.text; }));
        EXPECT_EQ(shown, message) << text;
        // stoul runs only for accepted texts, so "-3" is never converted here.
        EXPECT_EQ(id, message.empty() ? std::stoul(text) : 7u) << text;
    }
}

TEST(ActionFieldsTest, APickedNameTakesThePlaceOfTheSelectionAsItIs)
{
    struct Case {
        const char* text;
        // Positions count from 0 and the end is exclusive: 4 to 5 in "a + b" covers just the "b",
        // and equal positions are a caret.
        long start;
        long end;
        const char* name;
        const char* result;
    };
    const Case cases[] = {
        {"a + b", 4, 5, "x", "a + x"},      // the last character selected
        {"a + b", 5, 5, "x", "a + bx"},     // the caret at the end: appended
        {"", 0, 0, "ab", "ab"},             // an empty field takes the name exactly
        {"a+b", 0, 3, "Len", "Len"},        // all selected
        {"(1)", 1, 1, "PI", "(PI1)"},       // no blank or operator added
        {"abc", 2, 9, "x", "abc"},          // a range beyond the text changes nothing
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        InsertPickedName(text, c.start, c.end, c.name);
        EXPECT_EQ(text, c.result) << c.text << " " << c.start << ".." << c.end;
    }
}

} // namespace
