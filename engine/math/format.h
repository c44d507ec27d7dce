#pragma once

#include <string>
#include <string_view>

namespace engine {

// Number text. Every rounding here works on the shortest decimal text that reads back as the same
// value (what a person sees when the number is printed), and halves go away from zero on that text.
// So 2.675 rounds to "2.68" at two places, although its binary value lies just below the half.

// "General" text: whole values without a point, else at most 7 significant digits (15 for double)
// with no trailing zeros; exponent form from 1e7 (1e15 for double) up and below 1e-4 ("1E-05",
// "1.5E-05", "2E+07"). Negative zero prints "0"; NaN "NaN"; infinities "Infinity" and "-Infinity".
std::string formatGeneral(float v);
std::string formatGeneral(double v);
std::string formatGeneral(int v);

// Fixed text with exactly `decimals` places ("0", "0.0", "0.00" formats): formatFixed(2.5f, 0) is
// "3", formatFixed(0.125f, 2) is "0.13". A result that rounds to zero has no minus sign.
std::string formatFixed(float v, int decimals);
std::string formatFixed(double v, int decimals);
std::string formatFixed(int v, int decimals);

// Pads the digits with leading zeros to `width`, keeping the sign: (5, 2) -> "05", (-5, 2) -> "-05".
std::string padZeros(int v, int width);

// Clock text of a time in seconds: the whole part of seconds / 60 and the whole part of the
// remainder (its sign is that of the time), each through padZeros(_, 2): 360 reads "06:00",
// 7 reads "00:07", 7500 reads "125:00", -5 reads "00:-05". Non-finite times read "00:00".
std::string formatMinutesSeconds(double seconds);

// Whole seconds, the fraction dropped toward zero (59.9 reads "59", -0.5 reads "0").
std::string formatSecondsTruncated(double seconds);
// Whole seconds to the nearest, halves away from zero (59.5 reads "60"); formatFixed(_, 0).
std::string formatSecondsNearest(double seconds);

// "True" or "False".
const char* boolText(bool v);

// Surrounding blanks and one leading sign allowed; 32-bit range; false (value untouched) otherwise.
bool tryParseInt(std::string_view text, int& value);
// "." is the decimal point whatever the locale; exponents, "NaN" and "Infinity" accepted;
// values beyond the float range fail.
bool tryParseFloat(std::string_view text, float& value);

}  // namespace engine
