/*
 * Pins down the value rules of Color and Color32: text form, byte rounding, HSV, HTML text, names
 * and arithmetic. The conversions run through tables of cases, and bytes and HSV are also taken
 * back the other way. Byte results are compared exactly, while nearColor allows computed floats a
 * small gap.
 */
#include "engine/math/color.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

::testing::AssertionResult nearColor(const Color& a, const Color& b, float tol = 1e-5f) {
    // All four channels must lie within tol. A NaN in any channel fails as well, since a
    // comparison with NaN is false.
    if (std::fabs(a.r - b.r) <= tol && std::fabs(a.g - b.g) <= tol && std::fabs(a.b - b.b) <= tol &&
        std::fabs(a.a - b.a) <= tol)
        return ::testing::AssertionSuccess();
    // An AssertionResult is returned instead of a bool so that a failed EXPECT_TRUE prints both
    // colours.
    return ::testing::AssertionFailure() << a.toString() << " vs " << b.toString();
}

TEST(Color, NamedColoursAndText) {
    EXPECT_EQ(Color::yellow().toString(), "RGBA(1.000, 0.920, 0.016, 1.000)");
    EXPECT_EQ(Color::clear().toString(), "RGBA(0.000, 0.000, 0.000, 0.000)");
    EXPECT_TRUE(Color::grey() == Color::gray());
    EXPECT_EQ(Color::gray().r, 0.5f);
    EXPECT_EQ(Color(0.1f, 0.2f, 0.3f).a, 1.f);
    EXPECT_EQ(Color32(255, 235, 4, 255).toString(), "RGBA(255, 235, 4, 255)");
    Color c;
    // Channels run from 0 to 3, so 4 is the first bad index. The index also gives write access:
    // c[2] below sets b.
    EXPECT_THROW(c[4], std::out_of_range);
    c[2] = 0.5f;
    EXPECT_EQ(c.b, 0.5f);
}

TEST(Color, ByteConversionsRoundAndClamp) {
    struct Case {
        Color in;
        Color32 out;
    };
    // A channel is clamped to 0 to 1, scaled by 255 and rounded to the nearest whole number: 0.998
    // gives 254.49 and so 254, and 0.002 gives 0.51 and so 1.
    const Case cases[] = {
        {{1.f, 0.f, 0.5f, 1.f}, {255, 0, 128, 255}},  // 127.5 -> 128 (even)
        {{1.5f, -0.2f, 0.2f, 0.f}, {255, 0, 51, 0}},  // clamped; 51 exactly
        {Color::yellow(), {255, 235, 4, 255}},        // 234.6, 4.08
        {{0.998f, 0.002f, 0.502f, 0.5f}, {254, 1, 128, 128}},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(Color32(c.in) == c.out) << c.in.toString() << " -> " << Color32(c.in).toString();
    // Every byte survives the trip through floats.
    for (int v = 0; v < 256; ++v) {
        // The counter is an int because a std::uint8_t would wrap from 255 to 0 and the loop would
        // not end.
        auto b = static_cast<std::uint8_t>(v);
        Color32 original(b, b, b, b);
        EXPECT_TRUE(Color32(Color(original)) == original) << v;
    }
    EXPECT_TRUE(nearColor(Color(Color32(255, 0, 51, 255)), {1.f, 0.f, 0.2f, 1.f}));
}

TEST(Color, HsvRoundTrips) {
    struct Case {
        Color rgb;
        float h, s, v;
    };
    // Hue is a fraction of a full turn. For (0.5, 0.25, 0.375) red is largest and the spread is
    // 0.25, so hue is (0.25 - 0.375) / 0.25 / 6 = -0.0833, which wraps to 0.9166667; saturation is
    // 0.25 / 0.5 = 0.5. Greys and black have no spread and give hue 0.
    const Case cases[] = {
        {Color::red(), 0.f, 1.f, 1.f},
        {Color::green(), 1.f / 3.f, 1.f, 1.f},
        {Color::blue(), 2.f / 3.f, 1.f, 1.f},
        {{0.5f, 0.5f, 0.5f}, 0.f, 0.f, 0.5f},
        {{1.f, 0.5f, 0.f}, 1.f / 12.f, 1.f, 1.f},
        {{0.5f, 0.25f, 0.375f}, 0.9166667f, 0.5f, 0.5f},
        {Color::black(), 0.f, 0.f, 0.f},
    };
    for (const Case& c : cases) {
        // -1 lies outside the range of the results, so an output that is never written fails the
        // checks below.
        float h = -1.f, s = -1.f, v = -1.f;
        Color::rgbToHsv(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-5f) << c.rgb.toString();
        EXPECT_NEAR(s, c.s, 1e-5f) << c.rgb.toString();
        EXPECT_NEAR(v, c.v, 1e-5f) << c.rgb.toString();
        // The way back starts from the expected values, not from h, s and v, so an error in one
        // direction does not hide or cause one in the other.
        EXPECT_TRUE(nearColor(Color::hsvToRgb(c.h, c.s, c.v), c.rgb));
    }
    // Hue wraps: a full turn is red again, and 4/3 is the same green as 1/3.
    EXPECT_TRUE(nearColor(Color::hsvToRgb(1.f, 1.f, 1.f), Color::red()));
    EXPECT_TRUE(nearColor(Color::hsvToRgb(4.f / 3.f, 1.f, 1.f), Color::green()));
}

TEST(Color, FromHtml) {
    struct Case {
        const char* text;
        bool ok;
        Color32 value;
    };
    // The short forms double each digit, so #aBc means AA, BB, CC, or 170, 187, 204. Alpha is 255
    // when not given. The # is required, and a trailing space is refused, not trimmed.
    const Case cases[] = {
        {"#FF0000", true, {255, 0, 0, 255}},
        {"#00ff0080", true, {0, 255, 0, 128}},
        {"#aBc", true, {170, 187, 204, 255}},
        {"#abcd", true, {170, 187, 204, 221}},
        {"#12345", false, {}},
        {"FF0000", false, {}},
        {"#GG0000", false, {}},
        {"", false, {}},
        {"#", false, {}},
        {"#FF0000 ", false, {}},
    };
    for (const Case& c : cases) {
        std::optional<Color> parsed = Color::fromHtml(c.text);
        ASSERT_EQ(parsed.has_value(), c.ok) << c.text;
        // Refused text leaves the optional empty, so it must not be dereferenced.
        if (c.ok) {
            EXPECT_TRUE(Color32(*parsed) == c.value) << c.text;
        }
    }
}

TEST(Color, NamesComeFromOneTableInAnyCase) {
    struct Case {
        const char* name;
        std::optional<Color> expected;
    };
    // "re" and "redd" show that the whole name must match. Hex text is not a name here; fromHtml
    // reads that.
    const Case cases[] = {
        {"red", Color::red()},
        {"Yellow", Color(1.f, 0.92f, 0.016f, 1.f)},
        {"GREY", Color::gray()},
        {"gray", Color(0.5f, 0.5f, 0.5f, 1.f)},
        {"clear", Color(0.f, 0.f, 0.f, 0.f)},
        {"magenta", Color(1.f, 0.f, 1.f, 1.f)},
        {"purple", std::nullopt},
        {"re", std::nullopt},
        {"redd", std::nullopt},
        {"", std::nullopt},
        {"#FF0000", std::nullopt},
    };
    for (const Case& c : cases) {
        std::optional<Color> got = Color::fromName(c.name);
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.name;
        if (got) {
            EXPECT_TRUE(nearColor(*got, *c.expected)) << c.name << ": " << got->toString();
        }
    }
}

TEST(Color, LerpAndArithmetic) {
    EXPECT_TRUE(nearColor(Color::lerp(Color::black(), Color::white(), 0.25f), {0.25f, 0.25f, 0.25f, 1.f}));
    EXPECT_TRUE(nearColor(Color::lerp(Color::black(), Color::white(), 3.f), Color::white()));
    // Without the clamp, 2 goes past the end: 0 + (0.5 - 0) * 2 = 1 in each colour channel, while
    // alpha stays 1. lerp above holds 3 down to 1 instead.
    EXPECT_TRUE(nearColor(Color::lerpUnclamped(Color::black(), Color::gray(), 2.f), Color::white()));
    // Arithmetic covers alpha too and does not clamp: halving red halves its alpha, and red plus
    // blue has alpha 2.
    EXPECT_TRUE(nearColor(Color::red() * 0.5f, {0.5f, 0.f, 0.f, 0.5f}));
    EXPECT_TRUE(nearColor(Color::yellow() * Color::red(), {1.f, 0.f, 0.f, 1.f}));
    EXPECT_TRUE(nearColor(Color::red() + Color::blue(), {1.f, 0.f, 1.f, 2.f}));
    // Equality has a tolerance: a gap of 0.000009 in blue passes and one of 0.00002 does not.
    EXPECT_TRUE(Color(0.1f, 0.2f, 0.3f) == Color(0.1f, 0.2f, 0.300009f));
    EXPECT_FALSE(Color(0.1f, 0.2f, 0.3f) == Color(0.1f, 0.2f, 0.30002f));
    EXPECT_NEAR(Color::white().grayscale(), 1.f, 1e-6f);
}

}  // namespace
}  // namespace engine
