#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Color32;

// Linear components, nominally 0..1 (not clamped: arithmetic may leave the range).
struct Color {
    float r = 0.f;
    float g = 0.f;
    float b = 0.f;
    float a = 1.f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.f) : r(r_), g(g_), b(b_), a(a_) {}
    // Each byte / 255.
    explicit Color(const Color32& c);

    static constexpr Color white() { return {1.f, 1.f, 1.f, 1.f}; }
    static constexpr Color black() { return {0.f, 0.f, 0.f, 1.f}; }
    static constexpr Color red() { return {1.f, 0.f, 0.f, 1.f}; }
    static constexpr Color green() { return {0.f, 1.f, 0.f, 1.f}; }
    static constexpr Color blue() { return {0.f, 0.f, 1.f, 1.f}; }
    static constexpr Color yellow() { return {1.f, 0.92f, 0.016f, 1.f}; }
    static constexpr Color cyan() { return {0.f, 1.f, 1.f, 1.f}; }
    static constexpr Color magenta() { return {1.f, 0.f, 1.f, 1.f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.f}; }
    static constexpr Color grey() { return gray(); }
    static constexpr Color clear() { return {0.f, 0.f, 0.f, 0.f}; }

    // Throws std::out_of_range outside 0..3 (r, g, b, a).
    float& operator[](int i);
    float operator[](int i) const;

    // Perceived brightness (0.299 r + 0.587 g + 0.114 b).
    float grayscale() const;
    // "RGBA(1.000, 0.920, 0.016, 1.000)".
    std::string toString() const;

    // t clamped to [0, 1].
    static Color lerp(const Color& x, const Color& y, float t);
    static Color lerpUnclamped(const Color& x, const Color& y, float t);

    // h, s and v each in [0, 1]; h is 0 for greys.
    static void rgbToHsv(const Color& c, float& h, float& s, float& v);
    // h wraps round (1 is red again); alpha is 1.
    static Color hsvToRgb(float h, float s, float v);
    // "#RRGGBB" or "#RRGGBBAA" (also the short "#RGB" and "#RGBA"), hex digits in either case.
    static std::optional<Color> fromHtml(std::string_view text);
    // The named colours above by name ("white", "black", "red", "green", "blue", "yellow", "cyan",
    // "magenta", "gray", "grey", "clear"), in any letter case. Scene data, code and rich text all
    // read names here.
    static std::optional<Color> fromName(std::string_view name);
};

constexpr Color operator+(const Color& x, const Color& y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}
constexpr Color operator-(const Color& x, const Color& y) {
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}
constexpr Color operator*(const Color& x, const Color& y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
constexpr Color operator*(const Color& x, float d) {
    return {x.r * d, x.g * d, x.b * d, x.a * d};
}
constexpr Color operator*(float d, const Color& x) {
    return x * d;
}
constexpr Color operator/(const Color& x, float d) {
    return {x.r / d, x.g / d, x.b / d, x.a / d};
}
// Approximate, like vectors: closer than 0.00001 as a 4D point.
bool operator==(const Color& x, const Color& y);

// 8-bit colour.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_)
        : r(r_), g(g_), b(b_), a(a_) {}
    // Each component clamped to [0, 1], times 255, rounded (halves to even).
    explicit Color32(const Color& c);

    // "RGBA(255, 235, 4, 255)".
    std::string toString() const;

    bool operator==(const Color32&) const = default;
};

}  // namespace engine
