#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::net {

using Fields = std::vector<std::pair<std::string, std::string>>;

// Appends "key=value" pairs to an address, each value percent-encoded; keys are appended as they
// stand. The first pair follows a "?" (added when the address has none) unless the address
// already ends in "?" or "&".
std::string withQuery(std::string base, std::initializer_list<std::pair<std::string, std::string>> kv);

// An application/x-www-form-urlencoded body: key=value joined by "&", both percent-encoded.
std::string formEncode(const Fields& fields);

// What the log may show of an address: scheme, host, port and path, without user information,
// query or fragment (they may carry secrets).
std::string routeOf(std::string_view url);

}  // namespace engine::net
