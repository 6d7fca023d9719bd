/*
 * Checks text lookup by number and the filling in of %1 to %9. Get and Format answer an unknown
 * number with an empty text, and Substitute is tested on its own with a table of patterns.
 */
#include "platform/StringTable.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>

namespace {

TEST(StringTable, GetsTextsByNumber)
{
    EXPECT_EQ(StringTable::Get(Str::UnableToLoadQel),
              "Unable to load Qel file \"%1\". Do you wish to try and find this file yourself?");
    EXPECT_EQ(StringTable::Get(Str::EventPageEnter), "PageEnter\nThe user has entered the page");
    EXPECT_EQ(StringTable::Get(0), "");
    EXPECT_EQ(StringTable::Get(-1), "");
    EXPECT_EQ(StringTable::Get(999999), "");
}

TEST(StringTable, FormatSubstitutesArgumentsLiterally)
{
    // The argument itself contains %1, %s and %n. They must come out unchanged, neither filled in
    // again nor taken as printf directives.
    EXPECT_EQ(StringTable::Format(Str::UnableToLoadQel, {"%1 %s %n.qel"}),
              "Unable to load Qel file \"%1 %s %n.qel\". Do you wish to try and find this file "
              "yourself?");
    EXPECT_EQ(StringTable::Format(999999, {"x"}), "");
}

TEST(StringTable, Substitute)
{
    struct Case {
        std::string_view text;
        std::initializer_list<std::string_view> args;
        std::string_view expected;
    };
    // One digit after the percent sign is read, so "%10" is argument 1 followed by a 0. A percent
    // sign without a matching argument stays in the text.
    const Case cases[] = {
        {"%1 and %2", {"x", "y"}, "x and y"},
        {"%2%1%2", {"a", "b"}, "bab"},
        {"[%1]", {"%2"}, "[%2]"},           // an argument is never read again
        {"%1|%2", {"%2", "z"}, "%2|z"},
        {"%3 stays", {"a"}, "%3 stays"},    // no such argument
        {"%0 %a %", {"a"}, "%0 %a %"},
        {"%1%", {""}, "%"},
        {"%9", {"1", "2", "3", "4", "5", "6", "7", "8", "nine"}, "nine"},
        {"%10", {"one"}, "one0"},
        {"", {"a"}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringTable::Substitute(c.text, c.args), c.expected) << c.text;
    }
}

} // namespace
