#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "engine/log/log.h"
#include "engine/math/decimal.h"

namespace engine {
namespace {

TEST(Decimal, FromFloatKeepsSevenSignificantDigits) {
    struct Case {
        float v;
        const char* text;
    };
    // Digits past the seventh are rounded away: 123456789 becomes 123456800, and 1.0000001 differs
    // from 1 only in its eighth digit. Negative zero loses its sign.
    const Case cases[] = {
        {0.345f, "0.345"},  // the float lies just below 0.345
        {0.3f, "0.3"},        {-2.5f, "-2.5"},
        {100.f, "100"},       {123456789.f, "123456800"},
        {1.0000001f, "1"},    {0.1f + 0.2f, "0.3"},
        {1e-7f, "0.0000001"}, {0.f, "0"},
        {-0.f, "0"},          {3.4028235e38f, "340282300000000000000000000000000000000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Decimal::fromFloat(c.v).toString(), c.text) << c.v;
    }
}

TEST(Decimal, RoundsMidpointsToEvenOnTheDecimalDigits) {
    struct Case {
        float v;
        int places;
        const char* text;
    };
    // At a midpoint the last kept digit decides: 2.675 goes up to 2.68 because 7 is odd, and 1.005
    // stays at 1.00 because 0 is even. Zeros left by rounding are kept in the text.
    const Case cases[] = {
        {0.345f, 2, "0.34"},  // a midpoint: 4 is even
        {0.355f, 2, "0.36"},  // the float lies just below 0.355, so rounding it in binary gives 0.35
        {2.675f, 2, "2.68"}, {1.005f, 2, "1.00"}, {0.3f, 2, "0.3"},  // fewer places already: unchanged
        {0.349f, 2, "0.35"}, {-2.5f, 0, "-2"},    {-3.5f, 0, "-4"},
        {0.5f, 0, "0"},      {1.25f, -1, "1"},  // negative places count as 0
        {0.004f, 2, "0.00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Decimal::fromFloat(c.v).round(c.places).toString(), c.text) << c.v << " to " << c.places;
    }
}

TEST(Decimal, TruncatesTowardZeroAfterExactArithmetic) {
    struct Case {
        float slider;
        std::int64_t force;
    };
    // A value rounded to two places, times ten, cut to a whole number: 0.30 to 0.39 all give 3.
    const Case cases[] = {{0.3f, 3},    {0.39f, 3}, {0.29f, 2},  {0.345f, 3},
                          {0.999f, 10}, {0.f, 0},   {-0.27f, -2}};
    for (const Case& c : cases) {
        // Rounding comes before the multiplication, and this shows in 0.999: it becomes 1.00 and
        // then 10, where cutting 9.99 would give 9. For -0.27 the product is -2.7, which is cut
        // toward zero to -2.
        Decimal r = Decimal::fromFloat(c.slider).round(2);
        EXPECT_EQ((r * 10).truncate(), c.force) << c.slider;
    }
    Decimal product = Decimal::fromFloat(0.3f).round(2) * 10;
    EXPECT_EQ(product.toString(), "3.0") << "digits of both sides are kept";
    EXPECT_EQ(product, Decimal(3)) << "equal by value whatever the digits kept";
    EXPECT_EQ(Decimal::fromFloat(-2.7f).truncate(), -2);
    // A value too large for the result type stops at its maximum and does not wrap.
    EXPECT_EQ(Decimal::fromFloat(3.4e38f).truncate(), std::numeric_limits<std::int64_t>::max());
}

TEST(Decimal, ArithmeticAndOrderAreExact) {
    Decimal a = Decimal::fromFloat(0.1f), b = Decimal::fromFloat(0.2f);
    EXPECT_EQ((a + b).toString(), "0.3");
    EXPECT_EQ(a + b, Decimal::fromFloat(0.3f));
    EXPECT_EQ((a - b).toString(), "-0.1");
    EXPECT_EQ((Decimal(1) - Decimal::fromFloat(0.001f)).toString(), "0.999");
    EXPECT_LT(Decimal::fromFloat(0.34f), Decimal::fromFloat(0.345f));
    EXPECT_GT(Decimal(-1), Decimal::fromFloat(-1.5f));
    EXPECT_FLOAT_EQ(Decimal::fromFloat(0.345f).round(2).toFloat(), 0.34f);
    // This is the double nearest to 0.345, not the float widened to a double, which would carry
    // over the float's own error.
    EXPECT_DOUBLE_EQ(Decimal::fromFloat(0.345f).toDouble(), 0.345);
    // Far apart scales still compare and add (the finest digits give way).
    Decimal huge = Decimal::fromFloat(1e30f), tiny = Decimal::fromFloat(1e-30f);
    EXPECT_LT(tiny, huge);
    EXPECT_EQ((tiny * huge).toString(), "1.000000");
    // The two lie 60 powers of ten apart, more than the digits kept, so the sum is huge unchanged.
    EXPECT_EQ(huge + tiny, huge);
}

TEST(Decimal, NotFiniteGivesZeroAndAWarning) {
    auto capture = std::make_shared<CaptureSink>();
    // The sink stays in the log until removeSink at the end of the test, so the two calls must be
    // kept as a pair.
    log::addSink(capture);
    const float bad[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity()};
    for (float v : bad) {
        // Clearing for each value makes the count of 1 below stand for this value alone.
        capture->clear();
        Decimal d = Decimal::fromFloat(v);
        EXPECT_EQ(d, Decimal(0));
        EXPECT_EQ(d.toString(), "0");
        EXPECT_EQ(capture->count(LogLevel::Warning), 1u) << v;
        EXPECT_TRUE(capture->contains(LogLevel::Warning, "not a finite number")) << v;
    }
    log::removeSink(capture);
}

}  // namespace
}  // namespace engine
