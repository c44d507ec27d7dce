#include <charconv>
#include <cmath>
#include <string>

#include "engine/json/bounds.h"
#include "engine/json/record.h"

namespace engine::json {

std::optional<nlohmann::ordered_json> parse(std::string_view text) {
    bool tooDeep = false;
    auto value = parseWithin<nlohmann::ordered_json>(text, kMaxDepth, tooDeep);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

std::string dump(const nlohmann::ordered_json& value) {
    // Writing recurses: a value built deeper than any parsed one is not written.
    if (!depthWithin(value, kMaxDepth)) return std::string();
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

namespace detail {

nlohmann::ordered_json shortestFloat(float value) {
    if (!std::isfinite(value)) return nullptr;
    // The float's shortest digits read back as the nearest double, so 0.1f is written as 0.1 and
    // not as 0.10000000149011612.
    char digits[64];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    if (error != std::errc()) return static_cast<double>(value);
    double widened = 0;
    std::from_chars(digits, end, widened);
    return widened;
}

}  // namespace detail
}  // namespace engine::json
