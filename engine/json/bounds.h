#pragma once

// Depth checks and short quotes for JSON from outside. nlohmann's parser and destructor do not
// recurse, but dumping, copying and comparing a value do: a value is checked here, without
// recursion, before anything of that kind is done with it.

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine::json {

// Nesting allowed in records and replies read with this library.
inline constexpr std::size_t kMaxDepth = 256;

// True when no array or object of the JSON text nests deeper than `limit` (a scalar is depth 0,
// [] is 1). Text that is no JSON passes: the parser refuses it.
inline bool textDepthWithin(std::string_view text, std::size_t limit) {
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return false;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return true;
}

// True when `value` nests no deeper than `limit`.
template <class J>
bool depthWithin(const J& value, std::size_t limit) {
    std::vector<std::pair<const J*, std::size_t>> todo{{&value, 0}};
    while (!todo.empty()) {
        auto [node, depth] = todo.back();
        todo.pop_back();
        if (!node->is_structured()) continue;
        if (depth + 1 > limit) return false;
        for (const auto& child : *node) todo.emplace_back(&child, depth + 1);
    }
    return true;
}

// Parses text no deeper than `limit`; a discarded value for text that is no JSON or too deep
// (`tooDeep` tells which).
template <class J>
J parseWithin(std::string_view text, std::size_t limit, bool& tooDeep) {
    tooDeep = !textDepthWithin(text, limit);
    if (tooDeep) return J(nlohmann::json::value_t::discarded);
    return J::parse(text.begin(), text.end(), nullptr, false);
}

// The start of `value` as compact JSON, at most about `maxChars` long, for error messages: a
// value of any size or depth is quoted in bounded time and stack.
template <class J>
std::string excerpt(const J& value, std::size_t maxChars = 80) {
    std::string out;
    // Each entry is a value still to write, or a closing bracket when `node` is null.
    struct Item {
        const J* node;
        char close;
        bool comma;
        const std::string* key;
    };
    std::vector<Item> todo{{&value, 0, false, nullptr}};
    while (!todo.empty() && out.size() <= maxChars) {
        Item item = todo.back();
        todo.pop_back();
        if (item.comma) out += ',';
        if (!item.node) {
            out += item.close;
            continue;
        }
        if (item.key) {
            out += J(item.key->substr(0, maxChars + 1)).dump(-1, ' ', false, J::error_handler_t::replace);
            out += ':';
        }
        const J& node = *item.node;
        if (node.is_array() || node.is_object()) {
            out += node.is_array() ? '[' : '{';
            todo.push_back({nullptr, node.is_array() ? ']' : '}', false, nullptr});
            // Pushed in reverse so they are written in order; only as many as could fit.
            std::vector<Item> children;
            for (auto it = node.begin(); it != node.end() && children.size() <= maxChars; ++it) {
                const std::string* key = node.is_object() ? &it.key() : nullptr;
                children.push_back({&*it, 0, !children.empty(), key});
            }
            for (auto it = children.rbegin(); it != children.rend(); ++it) todo.push_back(*it);
        } else if (node.is_string()) {
            const auto& s = node.template get_ref<const typename J::string_t&>();
            out += J(s.substr(0, maxChars + 1)).dump(-1, ' ', false, J::error_handler_t::replace);
        } else {
            out += node.dump();
        }
    }
    if (out.size() > maxChars || !todo.empty()) {
        out.resize(std::min(out.size(), maxChars));
        // No half of a UTF-8 sequence at the cut.
        std::size_t keep = out.size();
        while (keep > 0 && (static_cast<unsigned char>(out[keep - 1]) & 0xC0) == 0x80) --keep;
        if (keep > 0 && static_cast<unsigned char>(out[keep - 1]) >= 0xC0) out.resize(keep - 1);
        out += "...";
    }
    return out;
}

}  // namespace engine::json
