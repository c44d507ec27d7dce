/*
 * Checks turning numbers into text and back. formatGeneral drops trailing zeros and keeps to a
 * digit limit set by the type, formatFixed writes a given number of decimals, and padZeros fills
 * up to a minimum of digits. tryParseInt and tryParseFloat report success by their return value
 * and write the number to an output argument, which failed input must leave alone.
 */
#include "engine/math/format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

TEST(FormatGeneral, FloatUsesSevenSignificantDigits) {
    struct Case {
        float v;
        const char* text;
    };
    // Plain digits are used while the decimal exponent is from -4 to 6: 0.0001 and 9999999 stay
    // plain, while 0.00009 becomes 9E-05 and 12345678 becomes 1.234568E+07. The exponent carries a
    // sign and at least two digits.
    const Case cases[] = {
        {0.f, "0"},
        {-0.f, "0"},
        {1.f, "1"},
        {-1.f, "-1"},
        {0.5f, "0.5"},
        {1.25f, "1.25"},
        {1.f / 3.f, "0.3333333"},
        {2.f / 3.f, "0.6666667"},
        {123456.7f, "123456.7"},
        {1234567.f, "1234567"},
        {9999999.f, "9999999"},
        {12345678.f, "1.234568E+07"},
        {20000000.f, "2E+07"},
        {99999992.f, "9.999999E+07"},
        {1.9999999f, "2"},  // rounding carries through every digit
        {0.0001f, "0.0001"},
        {0.00012345f, "0.00012345"},
        {0.00009f, "9E-05"},
        {0.00001f, "1E-05"},
        {0.000015f, "1.5E-05"},
        {-0.000015f, "-1.5E-05"},
        {3.14159274f, "3.141593"},
        {100.5f, "100.5"},
        {-123.456f, "-123.456"},
        {0.1f, "0.1"},
        {1e30f, "1E+30"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
    };
    for (const Case& c : cases) EXPECT_EQ(formatGeneral(c.v), c.text) << c.text;
}

TEST(FormatGeneral, DoubleUsesFifteenSignificantDigits) {
    struct Case {
        double v;
        const char* text;
    };
    // 0.1 + 0.2 is off only in its seventeenth digit, so fifteen digits give 0.3.
    // 999999999999999.9 rounds up to 1 followed by fifteen zeros, which no longer fits the plain
    // form and becomes 1E+15.
    const Case cases[] = {
        {1.0 / 3.0, "0.333333333333333"},
        {0.1 + 0.2, "0.3"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {999999999999999.9, "1E+15"},
        {2.5, "2.5"},
        {-0.0, "0"},
        {0.00001, "1E-05"},
        {std::nan(""), "NaN"},
    };
    for (const Case& c : cases) EXPECT_EQ(formatGeneral(c.v), c.text) << c.text;
    EXPECT_EQ(formatGeneral(42), "42");
}

TEST(FormatFixed, HalvesGoAwayFromZeroOnTheShownDecimal) {
    struct Case {
        double v;
        // Picks the float overload, which sees v narrowed to a float; otherwise v goes in as a
        // double.
        bool asFloat;
        int decimals;
        const char* text;
    };
    // Halves are judged on the decimal text: 1.005 as a float reads as 1.005 and gives 1.01, where
    // Decimal's round to even gives 1.00. A carry may add a digit, as in 9.999 to 10.00.
    const Case cases[] = {
        {2.5, true, 0, "3"},
        {-2.5, true, 0, "-3"},
        {0.5, true, 0, "1"},
        {0.125, true, 2, "0.13"},
        {-0.125, true, 2, "-0.13"},
        {2.675, false, 2, "2.68"},  // binary value lies below the half; the decimal text does not
        {1.005, true, 2, "1.01"},
        {0.05, true, 1, "0.1"},
        {0.04, true, 1, "0.0"},
        {-0.04, true, 1, "0.0"},  // no minus sign on a zero result
        {0.004, true, 2, "0.00"},
        {123.456, true, 1, "123.5"},
        {9.999, true, 2, "10.00"},
        {0.0, true, 2, "0.00"},
        {7.0, true, 0, "7"},
        {1e20, false, 0, "100000000000000000000"},
        {1234.5, true, 3, "1234.500"},
    };
    for (const Case& c : cases) {
        std::string got =
            c.asFloat ? formatFixed(static_cast<float>(c.v), c.decimals) : formatFixed(c.v, c.decimals);
        EXPECT_EQ(got, c.text) << c.v << " at " << c.decimals;
    }
    EXPECT_EQ(formatFixed(5, 2), "5.00");
    // Values that are not finite give their word, whatever the number of decimals asked for.
    EXPECT_EQ(formatFixed(std::numeric_limits<float>::quiet_NaN(), 2), "NaN");
    EXPECT_EQ(formatFixed(-std::numeric_limits<double>::infinity(), 1), "-Infinity");
}

TEST(Format, PadZerosAndBoolText) {
    EXPECT_EQ(padZeros(5, 2), "05");
    EXPECT_EQ(padZeros(125, 2), "125");
    // The width counts digits and not the minus sign, so -5 at width 2 takes three characters.
    // Longer numbers are never cut.
    EXPECT_EQ(padZeros(-5, 2), "-05");
    EXPECT_EQ(padZeros(0, 3), "000");
    EXPECT_EQ(padZeros(7, 0), "7");
    // The smallest int has no positive counterpart, so negating it as an int to get its digits
    // would overflow.
    EXPECT_EQ(padZeros(std::numeric_limits<int>::min(), 2), "-2147483648");
    EXPECT_STREQ(boolText(true), "True");
    EXPECT_STREQ(boolText(false), "False");
}

TEST(Format, TryParseInt) {
    struct Case {
        const char* text;
        bool ok;
        int value;
    };
    // Outer white space, a plus sign and leading zeros are accepted, but the sign must touch the
    // digits and nothing else may follow them. 2147483648 and -2147483649 lie one outside the
    // range of int and are refused, not wrapped.
    const Case cases[] = {
        {"12", true, 12},
        {" -7 ", true, -7},
        {"+3", true, 3},
        {"\t42\n", true, 42},
        {"007", true, 7},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, std::numeric_limits<int>::min()},
        {"", false, 0},
        {"   ", false, 0},
        {"1.5", false, 0},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"99999999999999999999", false, 0},
        {"abc", false, 0},
        {"12abc", false, 0},
        {"- 5", false, 0},
        {"+", false, 0},
        {"1 2", false, 0},
        {"1e3", false, 0},
    };
    for (const Case& c : cases) {
        // No row expects -99, so a failed parse that writes anything to value, even 0, is noticed.
        int value = -99;
        EXPECT_EQ(tryParseInt(c.text, value), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(value, c.ok ? c.value : -99) << '"' << c.text << '"';
    }
}

TEST(Format, TryParseFloat) {
    struct Case {
        const char* text;
        bool ok;
        float value;
    };
    // A point needs a digit on at least one side, so ".5" and "5." are read but "." is not. A
    // comma is no decimal mark, and 1e39 is beyond the range of float and fails where it might
    // have become infinity.
    const Case cases[] = {
        {"1.5", true, 1.5f},      {" -2.25 ", true, -2.25f}, {"+3", true, 3.f},   {"1e3", true, 1000.f},
        {"2.5E-2", true, 0.025f}, {".5", true, 0.5f},        {"5.", true, 5.f},   {"0", true, 0.f},
        {"1,5", false, 0.f},      {"abc", false, 0.f},       {"", false, 0.f},    {"1.5x", false, 0.f},
        {"1e39", false, 0.f},     {"0x10", false, 0.f},      {"--1", false, 0.f}, {".", false, 0.f},
    };
    for (const Case& c : cases) {
        float value = -99.f;
        EXPECT_EQ(tryParseFloat(c.text, value), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(value, c.ok ? c.value : -99.f) << '"' << c.text << '"';
    }
    float v = 0.f;
    // The words formatGeneral writes for infinity and NaN are read back as successes, unlike a
    // number that is too large.
    EXPECT_TRUE(tryParseFloat("-Infinity", v));
    EXPECT_EQ(v, -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(tryParseFloat("NaN", v));
    // NaN is not equal even to itself, so EXPECT_EQ could not check this.
    EXPECT_TRUE(std::isnan(v));
}

}  // namespace
}  // namespace engine
