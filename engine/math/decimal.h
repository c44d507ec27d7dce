#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace engine {

// A base-10 number: digits times a power of ten, so 0.345 is exactly 345 thousandths and rounds
// to two places as a person would expect (0.34, midpoints to even), which a float cannot do.
class Decimal {
  public:
    constexpr Decimal() = default;
    constexpr Decimal(std::int64_t whole) : digits_(whole) {}  // implicit, like an int
    constexpr Decimal(int whole) : digits_(whole) {}

    // The float's value to 7 significant digits, trailing zeros dropped (0.345f gives 0.345).
    // NaN and infinities give 0 and a warning.
    static Decimal fromFloat(float v);

    // To `places` digits after the point (negative counts as 0); midpoints go to the even digit.
    // Fewer places already: unchanged.
    Decimal round(int places) const;
    // The whole part, toward zero (-2.7 gives -2); clamped to the 64-bit range.
    std::int64_t truncate() const;
    float toFloat() const;
    double toDouble() const;
    // Digits as kept, "-" for negatives, "." as the point: "0.34", "3.00", "-12".
    std::string toString() const;

    // The number of digits after the point as kept (3.00 has 2).
    int scale() const { return scale_; }

    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a);
    // Keeps the digits of both sides (0.30 * 10 is 3.00), rounding away the last ones only when
    // the product would not fit.
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    // By value: 0.3 equals 0.30.
    friend bool operator==(const Decimal& a, const Decimal& b);
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);

  private:
    constexpr Decimal(std::int64_t digits, int scale) : digits_(digits), scale_(scale) {}

    std::int64_t digits_ = 0;
    // Digits after the point; negative means trailing zeros before it (big floats).
    int scale_ = 0;
};

}  // namespace engine
