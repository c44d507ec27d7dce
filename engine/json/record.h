#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/json/codec.h"
#include "engine/json/fields.h"

namespace engine::json {

// JSON text in and out. Parsing is strict (one value, nothing after it, no comments); written text
// is compact, and bytes in a text that are not UTF-8 are written as U+FFFD. Text nested deeper
// than kMaxDepth is not parsed, and a value deeper than that is written as "".
std::optional<nlohmann::ordered_json> parse(std::string_view text);
std::string dump(const nlohmann::ordered_json& value);

template <class T>
nlohmann::ordered_json encode(const T& value) {
    return Codec<T>::write(value);
}

// False, with `out` as it was, when `value` is not of T's kind.
template <class T>
bool decode(const nlohmann::ordered_json& value, T& out) {
    return Codec<T>::read(value, out);
}

// A record (or any kind that codec.h knows) as JSON text: members in declaration order.
template <class T>
std::string toJson(const T& value) {
    return dump(encode(value));
}

// Fills `out` by field name: unknown members are ignored, and missing, null or mistyped ones leave
// their fields as they were. False only when `text` is not JSON, with `out` untouched; JSON of
// another kind than T's (an array for a record) also leaves `out` untouched but counts as read.
template <class T>
bool fromJson(std::string_view text, T& out) {
    const auto value = parse(text);
    if (!value) return false;
    decode(*value, out);
    return true;
}

}  // namespace engine::json
