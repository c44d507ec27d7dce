/*
 * Converts colours between float components, bytes, hue/saturation/value and text. Float to byte
 * conversion clamps, whereas float arithmetic and unclamped blending may leave 0..1. Both text
 * parsers return an empty optional for input they do not recognise, and the hex one builds bytes
 * first and then uses the byte conversion to reach floats.
 */
#include "engine/math/color.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/math/format.h"
#include "engine/math/mathf.h"

namespace engine {

namespace {

std::uint8_t toByte(float v) {
    // Clamping comes before the cast so that the result fits a byte: 1.2 becomes 255 and -0.5
    // becomes 0.
    return static_cast<std::uint8_t>(mathf::roundToInt(mathf::clamp01(v) * 255.f));
}

// Returns -1 for a character that is no hex digit, which fromHtml uses to reject the text before
// it combines digits.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

Color::Color(const Color32& c) : r(c.r / 255.f), g(c.g / 255.f), b(c.b / 255.f), a(c.a / 255.f) {}

float& Color::operator[](int i) {
    switch (i) {
        case 0:
            return r;
        case 1:
            return g;
        case 2:
            return b;
        case 3:
            return a;
        default:
            throw std::out_of_range("Color index " + std::to_string(i) + " is not 0..3");
    }
}

float Color::operator[](int i) const {
    // Shares the switch and its exception with the other overload; the cast is harmless because
    // the reference is only read.
    return const_cast<Color&>(*this)[i];
}

float Color::grayscale() const {
    return 0.299f * r + 0.587f * g + 0.114f * b;
}

std::string Color::toString() const {
    return "RGBA(" + formatFixed(r, 3) + ", " + formatFixed(g, 3) + ", " + formatFixed(b, 3) + ", " +
           formatFixed(a, 3) + ")";
}

Color Color::lerp(const Color& x, const Color& y, float t) {
    return lerpUnclamped(x, y, mathf::clamp01(t));
}

Color Color::lerpUnclamped(const Color& x, const Color& y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

void Color::rgbToHsv(const Color& c, float& h, float& s, float& v) {
    float maxC = std::fmax(c.r, std::fmax(c.g, c.b));
    float minC = std::fmin(c.r, std::fmin(c.g, c.b));
    float delta = maxC - minC;
    v = maxC;
    // A grey has no hue and would divide by zero below, and black would do so for saturation.
    if (delta <= 0.f || maxC <= 0.f) {
        h = 0.f;
        s = 0.f;
        return;
    }
    s = delta / maxC;
    float sector;
    // Exact comparison works because maxC is a copy of one of the components. The largest one
    // picks the base sector (0, 2 or 4) and the difference of the other two shifts it by up to 1
    // either way.
    if (maxC == c.r)
        sector = (c.g - c.b) / delta;
    else if (maxC == c.g)
        sector = 2.f + (c.b - c.r) / delta;
    else
        sector = 4.f + (c.r - c.g) / delta;
    h = sector / 6.f;
    // Colours between magenta and red come out negative: (1, 0, 0.5) gives sector -0.5, h -0.083,
    // then 0.917. Adding 1 to a tiny negative can round to exactly 1, which the next line turns
    // into 0.
    if (h < 0.f) h += 1.f;
    if (h >= 1.f) h -= 1.f;
}

Color Color::hsvToRgb(float h, float s, float v) {
    if (s <= 0.f) return {v, v, v, 1.f};
    // Subtracting the floor wraps any finite hue, so -0.25 becomes 0.75. For a tiny negative hue
    // the difference can round to 1, giving sector 6, which the remainder below brings back to 0.
    float scaled = (h - std::floor(h)) * 6.f;
    int sector = static_cast<int>(std::floor(scaled)) % 6;
    float f = scaled - std::floor(scaled);
    // In each sector one component stays at v, one at the low value p, and the third falls (q) or
    // rises (t) with f. For h 0.5, s 1, v 1: sector 3, f 0, p 0, q 1, so the result is (0, 1, 1),
    // cyan.
    float p = v * (1.f - s);
    float q = v * (1.f - s * f);
    float t = v * (1.f - s * (1.f - f));
    switch (sector) {
        case 0:
            return {v, t, p, 1.f};
        case 1:
            return {q, v, p, 1.f};
        case 2:
            return {p, v, t, 1.f};
        case 3:
            return {p, q, v, 1.f};
        case 4:
            return {t, p, v, 1.f};
        default:
            return {v, p, q, 1.f};
    }
}

std::optional<Color> Color::fromHtml(std::string_view text) {
    if (text.empty() || text[0] != '#') return std::nullopt;
    std::string_view hex = text.substr(1);
    int n = static_cast<int>(hex.size());
    if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
    for (char c : hex)
        if (hexValue(c) < 0) return std::nullopt;
    // Alpha starts at 255, so forms without alpha digits are opaque.
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    bool shortForm = n <= 4;
    int count = shortForm ? n : n / 2;
    for (int i = 0; i < count; ++i) {
        // Multiplying by 17 repeats the digit, as 8 * 16 + 8 is 8 * 17: "8" means "88", or 136.
        int value = shortForm ? hexValue(hex[static_cast<size_t>(i)]) * 17
                              : hexValue(hex[static_cast<size_t>(2 * i)]) * 16 +
                                    hexValue(hex[static_cast<size_t>(2 * i + 1)]);
        bytes[i] = static_cast<std::uint8_t>(value);
    }
    return Color(Color32(bytes[0], bytes[1], bytes[2], bytes[3]));
}

std::optional<Color> Color::fromName(std::string_view name) {
    struct Named {
        std::string_view name;
        Color color;
    };
    static constexpr Named table[] = {
        {"white", white()}, {"black", black()},   {"red", red()},     {"green", green()},
        {"blue", blue()},   {"yellow", yellow()}, {"cyan", cyan()},   {"magenta", magenta()},
        {"gray", gray()},   {"grey", grey()},     {"clear", clear()},
    };
    // Only the input is lowered, so table names must be written in lower case. ASCII arithmetic
    // keeps the match independent of the locale.
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (const Named& n : table) {
        if (n.name.size() != name.size()) continue;
        if (std::equal(name.begin(), name.end(), n.name.begin(),
                       [&](char a, char b) { return lower(a) == b; }))
            return n.color;
    }
    return std::nullopt;
}

bool operator==(const Color& x, const Color& y) {
    float dr = x.r - y.r, dg = x.g - y.g, db = x.b - y.b, da = x.a - y.a;
    // Compares squared distances, which saves a square root. A NaN component makes the result
    // false, even against itself.
    return dr * dr + dg * dg + db * db + da * da < 0.00001f * 0.00001f;
}

Color32::Color32(const Color& c) : r(toByte(c.r)), g(toByte(c.g)), b(toByte(c.b)), a(toByte(c.a)) {}

std::string Color32::toString() const {
    return "RGBA(" + std::to_string(r) + ", " + std::to_string(g) + ", " + std::to_string(b) + ", " +
           std::to_string(a) + ")";
}

}  // namespace engine
