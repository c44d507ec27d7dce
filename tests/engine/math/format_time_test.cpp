/*
 * Table tests for three formatters that take the same time in seconds: a minutes:seconds clock, a
 * whole number cut toward zero and a whole number rounded to nearest. A row feeds one time to the
 * three, so their differences show side by side.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/math/format.h"

namespace {

struct Case {
    double seconds;
    const char* clock;
    const char* truncated;
    const char* nearest;
};

TEST(FormatTime, ClockTruncatedAndNearestForms) {
    const double inf = std::numeric_limits<double>::infinity();
    // Nearest rounds halves away from zero: -0.5 gives -1, where half-to-even would give 0.
    const Case cases[] = {
        {360.0, "06:00", "360", "360"},
        {359.99, "05:59", "359", "360"},
        {7.0, "00:07", "7", "7"},
        {59.5, "00:59", "59", "60"},
        {7500.0, "125:00", "7500", "7500"},
        {0.4, "00:00", "0", "0"},
        {-0.5, "00:00", "0", "-1"},
        // The remainder keeps the time's sign.
        {-5.0, "00:-05", "-5", "-5"},
        {-65.0, "-01:-05", "-65", "-65"},
        {inf, "00:00", "0", "Infinity"},
        {std::nan(""), "00:00", "0", "NaN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(engine::formatMinutesSeconds(c.seconds), c.clock);
        EXPECT_EQ(engine::formatSecondsTruncated(c.seconds), c.truncated);
        EXPECT_EQ(engine::formatSecondsNearest(c.seconds), c.nearest);
    }
}

TEST(FormatTime, HugeTimesSaturateInsteadOfOverflowing) {
    // 1e300 does not fit an int, and casting it directly would be undefined behaviour.
    EXPECT_EQ(engine::formatSecondsTruncated(1e300), std::to_string(std::numeric_limits<int>::max()));
    EXPECT_EQ(engine::formatSecondsTruncated(-1e300), std::to_string(std::numeric_limits<int>::min()));
}

}  // namespace
