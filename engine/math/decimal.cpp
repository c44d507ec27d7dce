/*
 * Does base-10 arithmetic on a 64-bit digit count and a scale, the value being digits / 10^scale.
 * Operators widen to 128 bits, bring both sides to one scale where needed, compute, then drop
 * trailing digits with rounding until the result fits 64 bits again. Conversions to and from
 * binary floating point go through decimal text, so the library does the correctly rounded step.
 */
#include "engine/math/decimal.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "engine/log/log.h"
#include "engine/math/format.h"

namespace engine {

namespace {

// Wide enough for the product of any two 64-bit values, which is at most 2^126 in size.
__extension__ typedef __int128 Wide;

constexpr Wide kMax64 = std::numeric_limits<std::int64_t>::max();
constexpr Wide kMin64 = std::numeric_limits<std::int64_t>::min();

bool fits64(Wide v) {
    return v >= kMin64 && v <= kMax64;
}

// n must not exceed 38, since 10^39 is beyond 128 bits; the callers check this first.
Wide pow10(int n) {
    Wide p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

// v / 10^n, the midpoint going to the even neighbour.
Wide divideRounded(Wide v, int n) {
    if (n <= 0) return v;
    // Even the largest 128-bit value is less than half of 10^39, so the quotient rounds to 0.
    if (n > 38) return 0;
    Wide p = pow10(n);
    Wide q = v / p, r = v % p;
    Wide twice = (r < 0 ? -r : r) * 2;
    // With n 1, 345 leaves 34 and remainder 5, a tie, and 34 is even, so it stays; 355 goes from
    // 35 to 36. The step takes its sign from v because q may be 0: -7 must become -1.
    if (twice > p || (twice == p && q % 2 != 0)) q += v < 0 ? -1 : 1;
    return q;
}

// v * 10^n when the result fits in 64 bits.
bool scaleUp(Wide v, int n, Wide& out) {
    if (n < 0) return false;
    // Zero fits at any scale, so it must pass before the limit on n.
    if (v == 0) {
        out = 0;
        return true;
    }
    // Any nonzero value times 10^19 exceeds 64 bits. Stopping here also keeps the product below
    // within 128 bits, given a v of 64-bit size.
    if (n > 18) return false;
    Wide r = v * pow10(n);
    if (!fits64(r)) return false;
    out = r;
    return true;
}

struct Parts {
    std::int64_t digits;
    int scale;
};

// Drops last digits (rounding) until the digits fit in 64 bits.
Parts fitted(Wide digits, int scale) {
    while (!fits64(digits)) {
        digits = divideRounded(digits, 1);
        // Each dropped digit lowers the scale by one to keep the magnitude, so the scale may turn
        // negative.
        --scale;
    }
    return {static_cast<std::int64_t>(digits), scale};
}

// Both numbers at one scale: the finer one's, or as fine as the coarser one allows.
void aligned(std::int64_t da, int sa, std::int64_t db, int sb, Wide& a, Wide& b, int& scale) {
    // Starts at the finer scale and steps down until both fit: 1.5 and 0.25 meet at scale 2 as 150
    // and 25. It ends at the coarser scale at the latest, where one side is unchanged and the
    // other is only divided.
    for (int s = std::max(sa, sb);; --s) {
        Wide ua = 0, ub = 0;
        bool okA = s >= sa ? scaleUp(da, s - sa, ua) : (ua = divideRounded(da, sa - s), true);
        bool okB = s >= sb ? scaleUp(db, s - sb, ub) : (ub = divideRounded(db, sb - s), true);
        if (okA && okB) {
            a = ua;
            b = ub;
            scale = s;
            return;
        }
    }
}

}  // namespace

Decimal Decimal::fromFloat(float v) {
    if (!std::isfinite(v)) {
        log::warning("Decimal: " + formatGeneral(v) + " is not a finite number; 0 is used");
        return {};
    }
    if (v == 0.f) return {};
    // Seven significant digits, correctly rounded from the float's exact binary value.
    char text[32];
    std::snprintf(text, sizeof text, "%.6e", static_cast<double>(v));
    std::int64_t digits = 0;
    const char* p = text;
    bool negative = *p == '-';
    if (negative) ++p;
    // Testing for digits skips the decimal separator, whichever character the locale uses.
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') digits = digits * 10 + (*p - '0');
    int exponent = std::atoi(*p == 'e' ? p + 1 : p);
    // The text has six digits after its point. 0.345f prints as 3.450000e-01, giving digits
    // 3450000 and scale 7, which the loop reduces to 345 and 3. At 1e10 the scale is -4.
    int scale = 6 - exponent;
    while (scale > 0 && digits % 10 == 0) {
        digits /= 10;
        --scale;
    }
    return {negative ? -digits : digits, scale};
}

Decimal Decimal::round(int places) const {
    if (places < 0) places = 0;
    if (scale_ <= places) return *this;
    // Dividing only shrinks the digits, so the cast back to 64 bits cannot overflow.
    return {static_cast<std::int64_t>(divideRounded(digits_, scale_ - places)), places};
}

std::int64_t Decimal::truncate() const {
    if (scale_ <= 0) {
        Wide out = 0;
        if (scaleUp(digits_, -scale_, out)) return static_cast<std::int64_t>(out);
        return digits_ < 0 ? std::numeric_limits<std::int64_t>::min()
                           : std::numeric_limits<std::int64_t>::max();
    }
    // 64-bit digits are below 10^19, so nothing is left before the point. It also keeps the power
    // below within 64 bits.
    if (scale_ > 18) return 0;
    return static_cast<std::int64_t>(digits_ / static_cast<std::int64_t>(pow10(scale_)));
}

double Decimal::toDouble() const {
    std::string text = toString();
    double out = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), out);
    return out;
}

float Decimal::toFloat() const {
    std::string text = toString();
    float out = 0.f;
    std::from_chars(text.data(), text.data() + text.size(), out);
    return out;
}

std::string Decimal::toString() const {
    std::string digits = std::to_string(digits_);
    bool negative = digits.front() == '-';
    // The sign is removed from the text, so padding counts digits only and the smallest 64-bit
    // value needs no negation.
    if (negative) digits.erase(0, 1);
    if (scale_ < 0) {
        if (digits != "0") digits.append(static_cast<size_t>(-scale_), '0');
    } else if (scale_ > 0) {
        size_t s = static_cast<size_t>(scale_);
        // Pads so that one digit stands before the point: 5 at scale 3 becomes "0005", then
        // "0.005".
        if (digits.size() <= s) digits.insert(0, s + 1 - digits.size(), '0');
        digits.insert(digits.size() - s, ".");
    }
    return negative ? "-" + digits : digits;
}

Decimal operator+(const Decimal& a, const Decimal& b) {
    Wide x = 0, y = 0;
    int scale = 0;
    aligned(a.digits_, a.scale_, b.digits_, b.scale_, x, y, scale);
    Parts p = fitted(x + y, scale);
    return {p.digits, p.scale};
}

Decimal operator-(const Decimal& a) {
    // The smallest 64-bit value has no positive counterpart, so it is negated in 128 bits and
    // loses its last digit to rounding.
    if (a.digits_ == std::numeric_limits<std::int64_t>::min()) {
        Parts p = fitted(-static_cast<Wide>(a.digits_), a.scale_);
        return {p.digits, p.scale};
    }
    return {-a.digits_, a.scale_};
}

Decimal operator-(const Decimal& a, const Decimal& b) {
    return a + (-b);
}

Decimal operator*(const Decimal& a, const Decimal& b) {
    // Scales add as the digits multiply: 1.5 * 0.25 is 15 * 25 = 375 at scale 3, or 0.375.
    Parts p = fitted(static_cast<Wide>(a.digits_) * b.digits_, a.scale_ + b.scale_);
    return {p.digits, p.scale};
}

bool operator==(const Decimal& a, const Decimal& b) {
    // Defined through the ordering so that the two agree.
    return (a <=> b) == 0;
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
    Wide x = 0, y = 0;
    int scale = 0;
    aligned(a.digits_, a.scale_, b.digits_, b.scale_, x, y, scale);
    return x <=> y;
}

}  // namespace engine
