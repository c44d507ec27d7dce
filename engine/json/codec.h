#pragma once

#include <array>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json/bounds.h"
#include "engine/json/fields.h"
#include "engine/json/whole_number.h"

namespace engine::json {

// Built-in kinds:
// - whole numbers (any integer type but bool): JSON integers that fit; a JSON number with a
//   fraction, a number out of range, text such as "-2" or a bool is mistyped;
// - float and double: any JSON number; a float is written with its shortest digits (0.1f as 0.1);
// - bool: JSON true/false only; std::string: JSON strings only (an empty text is written as "");
// - std::vector<T>: a JSON array; reading replaces the list, and an element of the wrong kind
//   reads as a default T; std::array<T, N>: reads the first N elements in place;
// - std::optional<T>: nullopt is written as null; a value of the right kind sets it;
// - nested records: a JSON object, read into the field as it stands (its missing members keep
//   their values);
// - nlohmann::ordered_json: any JSON value no deeper than kMaxDepth, copied as it is (copies
//   recurse); a deeper one is mistyped, and written as null.
// A null member is treated as missing for every kind.

namespace detail {

nlohmann::ordered_json shortestFloat(float value);

}  // namespace detail

template <class T>
requires std::integral<T> &&(!std::same_as<T, bool>)struct Codec<T> {
    static nlohmann::ordered_json write(T value) { return value; }
    static bool read(const nlohmann::ordered_json& j, T& out) { return wholeNumber(j, out); }
};

template <class T>
requires std::floating_point<T>
struct Codec<T> {
    static nlohmann::ordered_json write(T value) {
        if constexpr (std::same_as<T, float>)
            return detail::shortestFloat(value);
        else
            return static_cast<double>(value);
    }
    static bool read(const nlohmann::ordered_json& j, T& out) {
        if (!j.is_number()) return false;
        out = static_cast<T>(j.get<double>());
        return true;
    }
};

template <>
struct Codec<bool> {
    static nlohmann::ordered_json write(bool value) { return value; }
    static bool read(const nlohmann::ordered_json& j, bool& out) {
        if (!j.is_boolean()) return false;
        out = j.get<bool>();
        return true;
    }
};

template <>
struct Codec<std::string> {
    static nlohmann::ordered_json write(const std::string& value) { return value; }
    static bool read(const nlohmann::ordered_json& j, std::string& out) {
        if (!j.is_string()) return false;
        out = j.get_ref<const std::string&>();
        return true;
    }
};

template <>
struct Codec<nlohmann::ordered_json> {
    static nlohmann::ordered_json write(const nlohmann::ordered_json& value) {
        if (!depthWithin(value, kMaxDepth)) return nullptr;
        return value;
    }
    static bool read(const nlohmann::ordered_json& j, nlohmann::ordered_json& out) {
        if (!depthWithin(j, kMaxDepth)) return false;
        out = j;
        return true;
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static nlohmann::ordered_json write(const std::vector<T>& list) {
        auto out = nlohmann::ordered_json::array();
        for (const auto& item : list) out.push_back(Codec<T>::write(item));
        return out;
    }
    static bool read(const nlohmann::ordered_json& j, std::vector<T>& out) {
        if (!j.is_array()) return false;
        std::vector<T> list;
        list.reserve(j.size());
        for (const auto& element : j) {
            T item{};
            if (!element.is_null()) Codec<T>::read(element, item);
            list.push_back(std::move(item));
        }
        out = std::move(list);
        return true;
    }
};

template <class T, std::size_t N>
struct Codec<std::array<T, N>> {
    static nlohmann::ordered_json write(const std::array<T, N>& items) {
        auto out = nlohmann::ordered_json::array();
        for (const auto& item : items) out.push_back(Codec<T>::write(item));
        return out;
    }
    static bool read(const nlohmann::ordered_json& j, std::array<T, N>& out) {
        if (!j.is_array()) return false;
        for (std::size_t i = 0; i < N && i < j.size(); ++i)
            if (!j[i].is_null()) Codec<T>::read(j[i], out[i]);
        return true;
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static nlohmann::ordered_json write(const std::optional<T>& value) {
        return value ? Codec<T>::write(*value) : nlohmann::ordered_json();
    }
    static bool read(const nlohmann::ordered_json& j, std::optional<T>& out) {
        if (j.is_null()) return false;
        T item{};
        if (!Codec<T>::read(j, item)) return false;
        out = std::move(item);
        return true;
    }
};

template <Record R>
struct Codec<R> {
    static nlohmann::ordered_json write(const R& record) {
        auto out = nlohmann::ordered_json::object();
        Fields<R> fields(record, out);
        R::declare(fields);
        return out;
    }
    static bool read(const nlohmann::ordered_json& j, R& out) {
        if (!j.is_object()) return false;
        Fields<R> fields(j, out);
        R::declare(fields);
        return true;
    }
};

}  // namespace engine::json
