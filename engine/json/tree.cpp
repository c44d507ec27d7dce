/*
 * Gives read access to parsed JSON through small handles, each pairing a shared pointer to the
 * whole document with a raw pointer to one value inside it. A lookup returns a new handle on the
 * same root, so a child stays usable after its parent is gone. A failed parse or missing step
 * leaves the value pointer null, which later lookups and reads test before following it.
 */
#include "engine/json/tree.h"

#include <cmath>

namespace engine::json {

Tree::Tree(std::string_view text) {
    auto parsed = parse(text);
    if (!parsed) return;
    root_ = std::make_shared<const nlohmann::ordered_json>(std::move(*parsed));
    node_ = root_.get();
}

Tree Tree::of(nlohmann::ordered_json value) {
    auto root = std::make_shared<const nlohmann::ordered_json>(std::move(value));
    // Taken before the move on the next line, which empties root.
    const auto* node = root.get();
    return Tree(std::move(root), node);
}

Tree Tree::operator[](std::string_view member) const {
    if (!isObject()) return {};
    const auto it = node_->find(member);
    if (it == node_->end()) return {};
    return Tree(root_, &*it);
}

Tree Tree::operator[](std::size_t index) const {
    if (!isArray() || index >= node_->size()) return {};
    return Tree(root_, &(*node_)[index]);
}

Tree Tree::operator[](int index) const {
    if (index < 0) return {};
    return (*this)[static_cast<std::size_t>(index)];
}

Tree Tree::at(std::initializer_list<PathKey> path) const {
    Tree here = *this;
    for (const PathKey& step : path) {
        // The visitor runs with a string_view or a size_t, so each step picks the member or the
        // index lookup by its type.
        here = std::visit([&](auto key) { return here[key]; }, step.key());
        if (!here.ok()) break;
    }
    return here;
}

bool Tree::isInteger() const {
    if (!node_ || !node_->is_number()) return false;
    if (!node_->is_number_float()) return true;
    const double d = node_->get<double>();
    // trunc returns an infinity unchanged, so the comparison alone would accept one.
    return std::isfinite(d) && std::trunc(d) == d;
}

int Tree::asInt(int fallback) const {
    // The by-value parameter doubles as decode's output, so this relies on a refused value leaving
    // it untouched.
    if (node_) decode(*node_, fallback);
    return fallback;
}

std::int64_t Tree::asInt64(std::int64_t fallback) const {
    if (node_) decode(*node_, fallback);
    return fallback;
}

double Tree::asDouble(double fallback) const {
    if (node_) decode(*node_, fallback);
    return fallback;
}

bool Tree::asBool(bool fallback) const {
    if (node_) decode(*node_, fallback);
    return fallback;
}

std::string Tree::asString(std::string_view fallback) const {
    if (isString()) return node_->get_ref<const std::string&>();
    return std::string(fallback);
}

std::size_t Tree::size() const {
    return isArray() || isObject() ? node_->size() : 0;
}

std::vector<std::string> Tree::keys() const {
    std::vector<std::string> out;
    if (!isObject()) return out;
    for (const auto& [key, value] : node_->items()) out.push_back(key);
    return out;
}

std::string Tree::dump() const {
    return node_ ? json::dump(*node_) : std::string();
}

}  // namespace engine::json
