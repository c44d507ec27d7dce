/*
 * Assembles query strings and form bodies by joining encoded pairs, and strips an address for
 * logging; the three functions share no state.
 */
#include "engine/net/url.h"

#include "engine/math/text.h"

namespace engine::net {

std::string withQuery(std::string base, std::initializer_list<std::pair<std::string, std::string>> kv) {
    bool first = true;
    for (const auto& [key, value] : kv) {
        if (first) {
            // An address such as "/a?x=1" gets "&" before the first pair, while "/a?" already ends
            // in a separator and gets nothing.
            if (base.find('?') == std::string::npos)
                base += '?';
            else if (!base.ends_with('?') && !base.ends_with('&'))
                base += '&';
            first = false;
        } else {
            base += '&';
        }
        base += key;
        base += '=';
        base += percentEncode(value);
    }
    return base;
}

std::string formEncode(const Fields& fields) {
    std::string out;
    for (const auto& [key, value] : fields) {
        if (!out.empty()) out += '&';
        out += percentEncode(key);
        out += '=';
        out += percentEncode(value);
    }
    return out;
}

std::string routeOf(std::string_view url) {
    // Cutting the query first keeps an "@" or "/" inside it out of the searches below.
    url = url.substr(0, url.find_first_of("?#"));
    size_t scheme = url.find("://");
    size_t authority = scheme == std::string_view::npos ? 0 : scheme + 3;
    size_t pathStart = url.find('/', authority);
    size_t at = url.substr(0, pathStart).rfind('@');
    if (at == std::string_view::npos || at < authority) return std::string(url);
    return std::string(url.substr(0, authority)) + std::string(url.substr(at + 1));
}

}  // namespace engine::net
