#pragma once

#include <cmath>
#include <cstdint>
#include <utility>

namespace engine::json {

// A JSON number as a whole number of type T (3.0 is the number 3): false, leaving `out`, for a
// fraction, a non-finite number or one outside T's range, checked before any conversion.
template <class T, class J>
bool wholeNumber(const J& j, T& out) {
    if (j.is_number_unsigned()) {
        const auto v = j.template get<std::uint64_t>();
        if (!std::in_range<T>(v)) return false;
        out = static_cast<T>(v);
        return true;
    }
    if (j.is_number_integer()) {
        const auto v = j.template get<std::int64_t>();
        if (!std::in_range<T>(v)) return false;
        out = static_cast<T>(v);
        return true;
    }
    if (!j.is_number_float()) return false;
    const double d = j.template get<double>();
    if (!std::isfinite(d) || std::trunc(d) != d || d < -0x1p63 || d >= 0x1p63) return false;
    const auto v = static_cast<std::int64_t>(d);
    if (!std::in_range<T>(v)) return false;
    out = static_cast<T>(v);
    return true;
}

}  // namespace engine::json
