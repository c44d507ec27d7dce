/*
 * Turns numbers into text and text into numbers with rules of its own instead of the locale's.
 * Printing a finite float or double runs one path: its shortest round-trip digits go into a
 * Decimal, rounding works on those digits, and the layout step only places them, so the printed
 * digits never depend on binary remainders. NaN and infinities must leave that path before the
 * digits are taken. Parsing trims blanks, takes one sign by hand and writes the caller's value
 * only once the whole text has been accepted.
 */
#include "engine/math/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace engine {

namespace {

// value = 0 when digits is empty, else d0.d1d2... * 10^exponent; no trailing zeros in digits.
struct Decimal {
    bool negative = false;
    std::string digits;
    // Power of ten of the first digit: 123.4 is "1234" with exponent 2.
    int exponent = 0;
};

// Restores the Decimal invariant after a change. Zero must get exponent 0, since positional prints
// exponent + 1 whole digits and a leftover 3 would read "0000".
void stripTrailingZeros(Decimal& d) {
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.exponent = 0;
}

// Splits the scientific text into digits and exponent: 1250 arrives as "1.25e+03" and becomes
// "125" with exponent 3. v must be finite, because the letters of "inf" or "nan" would be taken
// for digits.
template <typename T>
Decimal shortestDecimal(T v) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    std::string_view text(buf, static_cast<size_t>(res.ptr - buf));
    Decimal d;
    size_t i = 0;
    if (text[i] == '-') {
        d.negative = true;
        ++i;
    }
    for (; i < text.size() && text[i] != 'e'; ++i)
        if (text[i] != '.') d.digits.push_back(text[i]);
    int exponent = 0;
    if (i < text.size()) {
        std::string_view e = text.substr(i + 1);
        // from_chars rejects a leading plus, which to_chars writes for exponents of zero and up.
        if (!e.empty() && e[0] == '+') e.remove_prefix(1);
        std::from_chars(e.data(), e.data() + e.size(), exponent);
    }
    d.exponent = exponent;
    if (d.digits.find_first_not_of('0') == std::string::npos) d.digits.clear();
    stripTrailingZeros(d);
    return d;
}

// Keeps the first `keep` digits, rounding half away from zero on the dropped ones.
void roundToDigits(Decimal& d, int keep) {
    if (keep >= static_cast<int>(d.digits.size())) return;
    // The first digit lies at least two places below the last kept one, so the value cannot reach
    // half a unit: 0.004 at one place has keep -1 and becomes zero.
    if (keep < 0) {
        d.digits.clear();
        d.exponent = 0;
        return;
    }
    // The first dropped digit alone settles it, since 5 or more there means at least half.
    bool up = d.digits[static_cast<size_t>(keep)] >= '5';
    d.digits.resize(static_cast<size_t>(keep));
    if (up) {
        // The carry runs left through nines. For "999" with keep 2, "99" turns into "00", a 1 goes
        // in front and the exponent rises, so 9.99 becomes 10.
        int i = keep - 1;
        while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') {
            d.digits[static_cast<size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++d.digits[static_cast<size_t>(i)];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exponent;
        }
    }
    stripTrailingZeros(d);
}

// Positions outside the stored digits read as zero, both before the first digit (0.05) and after
// the last (1200).
char digitAt(const Decimal& d, int index) {
    return index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[static_cast<size_t>(index)]
                                                                   : '0';
}

// Cuts at `decimals` without rounding, so callers round first. The sign is dropped for zero.
std::string positional(const Decimal& d, int decimals) {
    std::string out;
    if (d.negative && !d.digits.empty()) out.push_back('-');
    if (d.exponent < 0) {
        out.push_back('0');
    } else {
        for (int i = 0; i <= d.exponent; ++i) out.push_back(digitAt(d, i));
    }
    if (decimals > 0) {
        out.push_back('.');
        // The k-th decimal is digit exponent + k. For 0.05 ("5", exponent -2), k = 1 asks for
        // index -1 and gives 0, k = 2 gives 5.
        for (int k = 1; k <= decimals; ++k) out.push_back(digitAt(d, d.exponent + k));
    }
    return out;
}

template <typename T>
std::string nonFinite(T v) {
    // NaN goes first: it fails v < 0 and would otherwise read "Infinity".
    if (std::isnan(v)) return "NaN";
    return v < 0 ? "-Infinity" : "Infinity";
}

template <typename T>
std::string general(T v, int precision) {
    if (!std::isfinite(v)) return nonFinite(v);
    Decimal d = shortestDecimal(v);
    // Rounding comes before the choice of form because a carry can raise the exponent:
    // 999999999999999.5 at 15 digits becomes "1" with exponent 15 and so prints "1E+15".
    roundToDigits(d, precision);
    if (d.digits.empty()) return "0";
    if (d.exponent >= precision || d.exponent < -4) {
        std::string out;
        if (d.negative) out.push_back('-');
        out.push_back(d.digits[0]);
        if (d.digits.size() > 1) {
            out.push_back('.');
            out.append(d.digits, 1);
        }
        out.push_back('E');
        out.push_back(d.exponent < 0 ? '-' : '+');
        int e = std::abs(d.exponent);
        if (e < 10) out.push_back('0');
        out += std::to_string(e);
        return out;
    }
    // Digits left after the point: "1234" with exponent 1 gives 2 (12.34), while "12" with
    // exponent 3 gives -2, raised to 0 (1200).
    int fractionDigits = std::max(0, static_cast<int>(d.digits.size()) - 1 - d.exponent);
    return positional(d, fractionDigits);
}

template <typename T>
std::string fixed(T v, int decimals) {
    if (!std::isfinite(v)) return nonFinite(v);
    // Negative counts act as 0, and the upper bound limits the text length and keeps the sum for
    // `keep` from overflowing.
    decimals = std::clamp(decimals, 0, 400);
    Decimal d = shortestDecimal(v);
    if (!d.digits.empty()) {
        // Number of digits down to the last printed place: 2.675 at two places keeps 3, and the
        // dropped 5 turns "267" into "268".
        int keep = d.exponent + 1 + decimals;
        if (keep == 0) {
            // Only the first digit decides: 0.5 at zero places becomes 1.
            bool up = d.digits[0] >= '5';
            d.digits = up ? "1" : "";
            // Rounding up leaves a single 1 in the last printed place: 0.007 at two places becomes
            // "1" with exponent -2, or 0.01.
            d.exponent = up ? -decimals : 0;
        } else {
            roundToDigits(d, keep);
        }
    }
    return positional(d, decimals);
}

bool isBlankChar(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && isBlankChar(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlankChar(s.back())) s.remove_suffix(1);
    return s;
}

// Folds ASCII capitals in `a` only, so `b` must be given in lower case.
bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        if (x != b[i]) return false;
    }
    return true;
}

}  // namespace

std::string formatGeneral(float v) {
    return general(v, 7);
}
std::string formatGeneral(double v) {
    return general(v, 15);
}
std::string formatGeneral(int v) {
    return std::to_string(v);
}

std::string formatFixed(float v, int decimals) {
    return fixed(v, decimals);
}
std::string formatFixed(double v, int decimals) {
    return fixed(v, decimals);
}
std::string formatFixed(int v, int decimals) {
    return fixed(static_cast<double>(v), decimals);
}

std::string padZeros(int v, int width) {
    // Widened first, because the magnitude of the lowest int does not fit in an int.
    long long magnitude = std::llabs(static_cast<long long>(v));
    std::string digits = std::to_string(magnitude);
    if (static_cast<int>(digits.size()) < width)
        digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
    return v < 0 ? "-" + digits : digits;
}

const char* boolText(bool v) {
    return v ? "True" : "False";
}

bool tryParseInt(std::string_view text, int& value) {
    std::string_view s = trimBlanks(text);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) return false;
    std::int64_t acc = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        acc = acc * 10 + (c - '0');
        // Checked after each digit, so a long run of digits cannot overflow acc. The limit is one
        // above the int maximum to let "-2147483648" through; the same digits without the minus
        // fail the range test below.
        if (acc > 2147483648LL) return false;
    }
    if (negative) acc = -acc;
    if (acc > std::numeric_limits<int>::max() || acc < std::numeric_limits<int>::min()) return false;
    value = static_cast<int>(acc);
    return true;
}

bool tryParseFloat(std::string_view text, float& value) {
    std::string_view s = trimBlanks(text);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) return false;
    float parsed = 0.f;
    if (equalsIgnoreCase(s, "infinity")) {
        parsed = std::numeric_limits<float>::infinity();
    } else if (equalsIgnoreCase(s, "nan")) {
        parsed = std::numeric_limits<float>::quiet_NaN();
    } else {
        // Keeps out what from_chars would accept by itself, such as a second minus sign or "inf".
        bool leadsWithDigit =
            (s[0] >= '0' && s[0] <= '9') || (s[0] == '.' && s.size() > 1 && s[1] >= '0' && s[1] <= '9');
        if (!leadsWithDigit) return false;
        auto res = std::from_chars(s.data(), s.data() + s.size(), parsed, std::chars_format::general);
        // The error code catches values out of range; the end pointer catches trailing text, as in
        // "1.5x".
        if (res.ec != std::errc() || res.ptr != s.data() + s.size()) return false;
    }
    value = negative ? -parsed : parsed;
    return true;
}

namespace {
// A time's whole part as an int, saturated, so huge or non-finite times cannot overflow.
int wholePart(double v) {
    if (!std::isfinite(v)) return 0;
    const double t = std::trunc(v);
    if (t >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (t <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(t);
}
}  // namespace

std::string formatMinutesSeconds(double seconds) {
    if (!std::isfinite(seconds)) return "00:00";
    // Truncating keeps the seconds below 60, so 59.9 reads "00:59". fmod keeps the sign of the
    // time, so -65 reads "-01:-05".
    return padZeros(wholePart(seconds / 60.0), 2) + ":" + padZeros(wholePart(std::fmod(seconds, 60.0)), 2);
}

// Going through an int means -0.5 has no minus sign, and times beyond the int range print the
// nearest int limit.
std::string formatSecondsTruncated(double seconds) {
    return std::to_string(wholePart(seconds));
}

std::string formatSecondsNearest(double seconds) {
    return formatFixed(seconds, 0);
}

}  // namespace engine
