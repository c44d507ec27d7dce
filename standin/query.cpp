/*
 * Turns a raw query string into an ordered list of decoded pairs and finds values in such lists.
 * The text is split at its separators first and each side decoded afterwards, so an escaped "&" or
 * "=" stays part of its value. The find functions return pointers into the list they are given,
 * valid only while that list lives unchanged.
 */
#include "standin/query.h"

#include <cctype>

namespace standin {

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

std::string percentDecode(std::string_view text, bool plusIsSpace) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // Both digits must lie inside the text, so a trailing "%4" is copied as it stands. "%41"
        // gives 4 * 16 + 1 = 65, the letter A.
        if (c == '%' && i + 2 < text.size()) {
            int hi = hexValue(text[i + 1]);
            int lo = hexValue(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out.push_back(static_cast<char>(hi * 16 + lo));
                // Skipping the two digits means the output is never decoded again: "%2526" becomes
                // "%26", and "%2B" stays a plus sign even when plusIsSpace is set.
                i += 2;
                continue;
            }
        }
        out.push_back(plusIsSpace && c == '+' ? ' ' : c);
    }
    return out;
}

KeyValues parseQuery(std::string_view query) {
    KeyValues out;
    size_t at = 0;
    while (at <= query.size()) {
        size_t end = query.find('&', at);
        if (end == std::string_view::npos) end = query.size();
        std::string_view part = query.substr(at, end - at);
        if (!part.empty()) {
            // Only the first "=" separates, so "a=b=c" gives the key "a" with the value "b=c".
            size_t eq = part.find('=');
            if (eq == std::string_view::npos)
                out.emplace_back(percentDecode(part, true), std::string());
            else
                out.emplace_back(percentDecode(part.substr(0, eq), true),
                                 percentDecode(part.substr(eq + 1), true));
        }
        // After the last part this moves one past the end of the query, which is what stops the
        // loop.
        at = end + 1;
    }
    return out;
}

const std::string* findValue(const KeyValues& pairs, std::string_view key) {
    for (const auto& [k, v] : pairs)
        if (k == key) return &v;
    return nullptr;
}

const std::string* findHeader(const KeyValues& headers, std::string_view name) {
    for (const auto& [k, v] : headers)
        if (equalsIgnoringCase(k, name)) return &v;
    return nullptr;
}

}  // namespace standin
