/*
 * Checks number parsing and formatting against fixed tables and against the C library, and the
 * random generator the sweeps draw on. Whole-string parsing must use up the entire text or fail,
 * while prefix parsing takes the longest leading number and gives 0 when there is none. For
 * doubles, snprintf and strtod supply the expected results, and comparisons go down to the bits
 * where signed zeros matter. The sweeps start from a default-built Random15, so each run tests the
 * same values.
 */
#include "platform/Random15.h"
#include "util/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// Turns the success flag and output parameter into one optional, so that a table can list refusals
// beside values.
std::optional<std::int32_t> WholeInt(std::string_view text)
{
    std::int32_t value = 0;
    return Numbers::ParseInt(text, value) ? std::optional(value) : std::nullopt;
}

std::optional<double> WholeFloat(std::string_view text)
{
    double value = 0;
    return Numbers::ParseFloat(text, value) ? std::optional(value) : std::nullopt;
}

TEST(NumbersTest, WholeStringIntegers)
{
    struct Case {
        std::string_view text;
        std::optional<std::int32_t> value;
    };
    // Leading white space and a sign are accepted, trailing characters are not. A number out of
    // range still parses but is clamped: "2147483648" gives kMax, one less than written.
    for (const Case& c : {Case{"0", 0}, Case{"-0", 0}, Case{"+5", 5}, Case{" \t\n\v\f\r5", 5},
                          Case{"007", 7}, Case{"2147483647", kMax}, Case{"-2147483648", kMin},
                          Case{"2147483648", kMax}, Case{"99999999999999999999", kMax},
                          Case{"-99999999999", kMin}, Case{"", std::nullopt}, Case{" ", std::nullopt},
                          Case{"+", std::nullopt}, Case{"5 ", std::nullopt}, Case{"5a", std::nullopt},
                          Case{"--5", std::nullopt}, Case{"0x10", std::nullopt},
                          Case{"1e3", std::nullopt}, Case{"1.0", std::nullopt}})
        EXPECT_EQ(WholeInt(c.text), c.value) << c.text;
}

TEST(NumbersTest, LeadingIntegers)
{
    struct Case {
        std::string_view text;
        std::int32_t value;
    };
    // Reading stops at the first character that cannot continue an integer, so "2.7" gives 2 and
    // "1e3" gives 1. Clamping applies here too: "-3000000000" gives kMin.
    for (const Case& c : {Case{"12abc", 12}, Case{"abc", 0}, Case{" -7x", -7}, Case{"2.7", 2},
                          Case{"", 0}, Case{"-", 0}, Case{"1e3", 1}, Case{"99999999999x", kMax},
                          Case{"-3000000000", kMin}})
        EXPECT_EQ(Numbers::ParseIntPrefix(c.text), c.value) << c.text;
}

TEST(NumbersTest, WholeStringFloats)
{
    struct Case {
        std::string_view text;
        std::optional<double> value;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // Overflow gives an infinity and underflow a zero, both as successes, although the words "inf"
    // and "nan" are refused. In the long case the exponent 330 is beyond a double's range by
    // itself, but the digits stand for 1e-30, so the value is 1e300: the exponent may be judged
    // only together with the digits.
    for (const Case& c : {Case{"0.5", 0.5}, Case{".5", 0.5}, Case{"2.", 2.0}, Case{"1e3", 1000.0},
                          Case{"1E-3", 0.001}, Case{"-1e3", -1000.0}, Case{"+.5e+1", 5.0},
                          Case{" 1.5", 1.5}, Case{"7", 7.0}, Case{"0.1", 0.1},
                          Case{"1e400", inf}, Case{"-1e400", -inf}, Case{"1e-400", 0.0},
                          Case{"0.000000000000000000000000000001e330", 1e300},
                          Case{"1.5 ", std::nullopt}, Case{".", std::nullopt},
                          Case{"e3", std::nullopt}, Case{"1e", std::nullopt},
                          Case{"1e+", std::nullopt}, Case{"inf", std::nullopt},
                          Case{"nan", std::nullopt}, Case{"infinity", std::nullopt},
                          Case{"0x1p3", std::nullopt}, Case{"1,5", std::nullopt},
                          Case{"", std::nullopt}, Case{"-", std::nullopt}})
        EXPECT_EQ(WholeFloat(c.text), c.value) << c.text;
    // The table cannot show this, since -0.0 == 0.0; the sign has to survive both underflow and a
    // written "-0".
    EXPECT_TRUE(std::signbit(*WholeFloat("-1e-400")));
    EXPECT_TRUE(std::signbit(*WholeFloat("-0")));
}

TEST(NumbersTest, LeadingFloats)
{
    struct Case {
        std::string_view text;
        double value;
    };
    // An exponent without digits is left unread, so "1e+x" gives 1, and "0x10" stops at the x and
    // gives 0.
    for (const Case& c : {Case{"1.5abc", 1.5}, Case{"1e", 1.0}, Case{"1e+x", 1.0},
                          Case{"abc", 0.0}, Case{"-", 0.0}, Case{"  -2.5e1z", -25.0},
                          Case{"0x10", 0.0}, Case{"5 ", 5.0}, Case{"", 0.0}})
        EXPECT_EQ(Numbers::ParseFloatPrefix(c.text), c.value) << c.text;
}

TEST(NumbersTest, FormatInt)
{
    EXPECT_EQ(Numbers::FormatInt(0), "0");
    EXPECT_EQ(Numbers::FormatInt(-5), "-5");
    EXPECT_EQ(Numbers::FormatInt(kMin), "-2147483648");
    EXPECT_EQ(Numbers::FormatInt(kMax), "2147483647");
}

// "%f" in the C locale (tests run in it) is the reference for every double.
std::string Printf(double value)
{
    // The longest text comes from the largest negative double: a sign, 309 digits, the point, 6
    // decimals and the final null make 318 characters.
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%f", value);
    return buffer;
}

// A failed ASSERT leaves only this helper, so the calling loops go on and report further values.
void ExpectAsPrintf(double value)
{
    const std::string expected = Printf(value);
    ASSERT_EQ(Numbers::FormatFloat(value), expected) << value;
    if (std::isfinite(value)) {
        const double readBack = std::strtod(expected.c_str(), nullptr);
        const double rounded = Numbers::RoundAsFormatted(value);
        // Compared by bytes because == would accept 0.0 for -0.0: -1e-7 is written "-0.000000",
        // which reads back as -0.0. NaN and the infinities are left out of this round trip.
        ASSERT_EQ(std::memcmp(&rounded, &readBack, sizeof rounded), 0)
            << expected << " read back " << readBack << ", rounded " << rounded;
    }
}

TEST(NumbersTest, FormatFloatWritesWhatPrintfWrites)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // 0.0078125 is exactly halfway between 0.007812 and 0.007813, so it tests how ties are
    // rounded, while 4.9999999e-7 and 5e-7 lie close to the step from 0.000000 to 0.000001. The
    // large values surround 2^32 and 2^33 and go up to the largest double.
    for (const double value :
         {0.0, -0.0, 1.0, -1.0, 0.5, 1e-7, -1e-7, 5e-7, -5e-7, 4.9999999e-7, 0.0000015, 0.0078125,
          -0.0078125, 2.5e-6, 3.141592653589793, 1.0 / 3, 123456.0000005, 4294967295.9999995,
          4294967296.0, 4294967296.0000005, 8589934591.9999995, 8589934592.0, 8589934592.000001,
          1e15, 9007199254740993.0, 1e22, 1e300, 1.7976931348623157e308, -1.7976931348623157e308,
          4.9e-324, inf, -inf, nan, -nan})
        ExpectAsPrintf(value);
}

// Ties on the exact binary value (odd multiples of 2^-7 times a power of ten) and values near
// the two thresholds where the fast rounding changes method.
TEST(NumbersTest, FormatFloatSweep)
{
    Random15 random;
    for (int k = -3000; k <= 3000; ++k) {
        // An odd k gives seven decimals ending in 5, an exact tie at the sixth: 3 / 128 is
        // 0.0234375, between 0.023437 and 0.023438.
        ExpectAsPrintf(k / 128.0);
        ExpectAsPrintf(k / 1048576.0);
        ExpectAsPrintf(k * 1e-6);
        ExpectAsPrintf(k * 1e-6 + 0.5e-6);
        ExpectAsPrintf(4294967296.0 + k * 1e-6);
        ExpectAsPrintf(8589934592.0 + k * 1e-6);
    }
    for (int i = 0; i < 100000; ++i) {
        // Two draws are joined as digits in base 32768 and divided by 32768 squared, so the
        // mantissa is at least 0 and below 1.
        const double mantissa = (random.Next() * 32768.0 + random.Next()) / 1073741824.0;
        // The exponent runs from -40 to 39, which covers values that format as zero as well as
        // those far above both thresholds.
        const int exponent = random.Next() % 80 - 40;
        const double value = std::ldexp(mantissa, exponent) * (random.Next() % 2 ? 1 : -1);
        ExpectAsPrintf(value);
    }
}

// strtod in the C locale (tests run in it) is the reference for reading decimal texts.
TEST(NumbersTest, ParseFloatReadsWhatStrtodReads)
{
    Random15 random;
    for (int i = 0; i < 50000; ++i) {
        const double mantissa = (random.Next() * 32768.0 + random.Next()) / 1073741824.0;
        const double value = std::ldexp(mantissa, random.Next() % 200 - 100);
        // 17 significant digits identify a double exactly; the shorter formats give texts that
        // stand for other numbers nearby. The expected value is therefore read from the text, not
        // taken from `value`.
        for (const char* format : {"%.17g", "%.15g", "%.6f", "%.3e", "%.1f"}) {
            char text[400];
            std::snprintf(text, sizeof text, format, value);
            const double expected = std::strtod(text, nullptr);
            const std::optional<double> read = WholeFloat(text);
            ASSERT_TRUE(read.has_value()) << text;
            ASSERT_EQ(std::memcmp(&*read, &expected, sizeof expected), 0) << text;
            // The added "x" cannot continue a decimal number, so the prefix reader must stop there
            // with the same result.
            ASSERT_EQ(Numbers::ParseFloatPrefix(std::string(text) + "x"), expected) << text;
        }
    }
}

TEST(Random15Test, SameSequenceFromEveryStartWithinRange)
{
    Random15 first;
    Random15 second;
    int distinct = 0;
    int previous = -1;
    for (int i = 0; i < 10000; ++i) {
        const int value = first.Next();
        ASSERT_EQ(value, second.Next());
        ASSERT_GE(value, 0);
        ASSERT_LE(value, Random15::kMax);
        // Counts changes from the value before, not different values overall. The first draw
        // counts because -1 is out of range; a generator stuck on one value would end at 1.
        distinct += value != previous;
        previous = value;
    }
    EXPECT_GT(distinct, 9000);
}

} // namespace
