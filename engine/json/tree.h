#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json/record.h"

namespace engine::json {

// One step of a path: a member name or an array index. `{"data", 0, "name"}` reads
// data[0].name.
class PathKey {
  public:
    PathKey(const char* name) : key_(std::string_view(name)) {}
    PathKey(std::string_view name) : key_(name) {}
    PathKey(std::size_t index) : key_(index) {}
    PathKey(int index) : key_(index < 0 ? SIZE_MAX : static_cast<std::size_t>(index)) {}

    const std::variant<std::string_view, std::size_t>& key() const { return key_; }

  private:
    std::variant<std::string_view, std::size_t> key_;
};

// A parsed JSON text, for replies whose members must be tested by type before they are read (a
// "status" that is the number -2 and not the text "-2"). Parse once, then walk: a step that does
// not exist gives a Tree that is not ok(), and every question asked of it answers false or the
// fallback, so paths can be chained without checks. Copies are cheap and share the parsed text.
class Tree {
  public:
    Tree() = default;
    explicit Tree(std::string_view text);
    static Tree of(nlohmann::ordered_json value);

    // The text was JSON (for the root) / the path exists (for a step).
    bool ok() const { return node_ != nullptr; }

    Tree operator[](std::string_view member) const;
    Tree operator[](const char* member) const { return (*this)[std::string_view(member)]; }
    Tree operator[](std::size_t index) const;
    Tree operator[](int index) const;
    Tree at(std::initializer_list<PathKey> path) const;
    bool has(std::string_view member) const { return (*this)[member].ok(); }

    bool isNull() const { return node_ && node_->is_null(); }
    bool isBool() const { return node_ && node_->is_boolean(); }
    bool isNumber() const { return node_ && node_->is_number(); }
    // A number with no fraction (-2 and -2.0, not -2.5).
    bool isInteger() const;
    bool isString() const { return node_ && node_->is_string(); }
    bool isArray() const { return node_ && node_->is_array(); }
    bool isObject() const { return node_ && node_->is_object(); }

    // The value when it is of that kind, else the fallback: asInt on the text "-2" gives the
    // fallback, asString on the number 5 too. Whole-number reads follow the record rules (a
    // fraction or a value out of range is no int).
    int asInt(int fallback = 0) const;
    std::int64_t asInt64(std::int64_t fallback = 0) const;
    double asDouble(double fallback = 0) const;
    bool asBool(bool fallback = false) const;
    std::string asString(std::string_view fallback = {}) const;

    // Elements of an array or members of an object; 0 for anything else.
    std::size_t size() const;
    // Member names of an object in text order; empty for anything else.
    std::vector<std::string> keys() const;
    // This value as compact JSON text; "" when it does not exist or nests deeper than kMaxDepth.
    std::string dump() const;
    // The underlying value, or nullptr.
    const nlohmann::ordered_json* value() const { return node_; }

    // Fills a record from this value under the record rules; false when the value does not exist
    // or is not of the record's kind.
    template <class T>
    bool read(T& out) const {
        return node_ && decode(*node_, out);
    }

  private:
    Tree(std::shared_ptr<const nlohmann::ordered_json> root, const nlohmann::ordered_json* node)
        : root_(std::move(root)), node_(node) {}

    std::shared_ptr<const nlohmann::ordered_json> root_;
    const nlohmann::ordered_json* node_ = nullptr;
};

}  // namespace engine::json
