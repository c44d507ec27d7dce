/*
 * Builds JSON replies and reads single fields out of what a client sent. The field readers turn a
 * missing value, or one of the wrong kind, into empty text or 0, so a handler that must tell these
 * from a value really sent has to look at the JSON itself.
 */
#include "standin/replies.h"

#include <charconv>
#include <cstdint>
#include <limits>

namespace standin {

Reply jsonReply(const Json& body, int status) {
    return Reply{status, body.dump(), "application/json"};
}

Json sessionEnded() {
    return Json{
        {"status", -2}, {"data", Json::array()}, {"error", "Session ended"}, {"msg", "Please log in again"}};
}

Reply message(int status, const std::string& text) {
    return jsonReply(Json{{"status", status}, {"data", text}});
}

nlohmann::json parseBody(const std::string& body) {
    // With exceptions off, a bad body gives a discarded value; is_object() is false for it, so
    // textOf and numberOf need no extra check.
    return nlohmann::json::parse(body, nullptr, false);
}

std::string textOf(const nlohmann::json& object, const char* key) {
    if (!object.is_object()) return {};
    auto it = object.find(key);
    if (it == object.end()) return {};
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number_integer()) return std::to_string(it->get<std::int64_t>());
    return {};
}

std::int64_t numberOf(const nlohmann::json& object, const char* key) {
    if (!object.is_object()) return 0;
    auto it = object.find(key);
    if (it == object.end()) return 0;
    // Tested first because is_number_integer() is also true for unsigned values:
    // 9223372036854775808 would turn negative there, and gives 0 here.
    if (it->is_number_unsigned())
        return it->get<std::uint64_t>() <=
                       static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
                   ? it->get<std::int64_t>()
                   : 0;
    if (it->is_number_integer()) return it->get<std::int64_t>();
    if (it->is_number_float()) {
        // Out of range (or NaN) the cast would be undefined.
        const double v = it->get<double>();
        // The upper bound is exclusive because 2^63 is one past the largest int64, while -2^63
        // fits. 2.9 gives 2, -2.9 gives -2 and 1e19 gives 0.
        return v >= -0x1p63 && v < 0x1p63 ? static_cast<std::int64_t>(v) : 0;
    }
    return 0;
}

std::string queryText(const KeyValues& query, const char* key) {
    const std::string* v = findValue(query, key);
    return v ? *v : std::string();
}

std::int64_t queryNumber(const KeyValues& query, const char* key) {
    const std::string* v = findValue(query, key);
    if (!v) return 0;
    std::int64_t out = 0;
    auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), out);
    // The whole text must be consumed: "12" gives 12, but "12a", "+12" and an empty value give 0.
    return ec == std::errc() && end == v->data() + v->size() ? out : 0;
}

}  // namespace standin
