#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace standin {

// Key/value pairs in the order they came.
using KeyValues = std::vector<std::pair<std::string, std::string>>;

// %XX decoded (a malformed escape stays as it is); '+' becomes a space when `plusIsSpace`.
std::string percentDecode(std::string_view text, bool plusIsSpace);

// "a=1&b=x%26y" -> {a: 1, b: x&y}. A part without "=" is a key with an empty value, as the
// development login's bare device id is; empty parts are skipped.
KeyValues parseQuery(std::string_view query);

// The first value of `key`, or nullptr.
const std::string* findValue(const KeyValues& pairs, std::string_view key);
// The same for header names, which compare without regard to case.
const std::string* findHeader(const KeyValues& headers, std::string_view name);

}  // namespace standin
