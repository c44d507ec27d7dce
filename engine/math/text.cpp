/*
 * Handles UTF-8 text: measuring and slicing in UTF-16 units, trimming, splitting, replacing, ASCII
 * case changes and percent-encoding. Functions that need characters walk the bytes through
 * decodeAt(), which consumes at least one byte per step, so malformed input cannot stall a loop.
 * The searching and ASCII functions work on raw bytes and leave malformed sequences as they are,
 * whereas utf16Substring re-encodes through appendCodePoint() and writes U+FFFD for them. Offsets
 * passed to utf16Substring are UTF-16 units, not bytes.
 */
#include "engine/math/text.h"

#include <stdexcept>

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

struct Decoded {
    char32_t cp;
    std::size_t length;
};

// One code point at s[i]; malformed input yields U+FFFD for a single byte.
Decoded decodeAt(std::string_view s, std::size_t i) {
    // char may be signed, so bytes are widened as unsigned before the range tests.
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char b0 = byte(i);
    if (b0 < 0x80) return {b0, 1};
    std::size_t need;
    char32_t cp;
    char32_t minimum;
    if ((b0 & 0xE0) == 0xC0) {
        need = 1;
        cp = b0 & 0x1F;
        // The smallest code point that needs this length; anything lower is an overlong form. C0
        // 80 would decode to 0 and is rejected below.
        minimum = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        need = 2;
        cp = b0 & 0x0F;
        minimum = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        need = 3;
        cp = b0 & 0x07;
        minimum = 0x10000;
    } else {
        return {kReplacement, 1};
    }
    // i + need is the index of the last continuation byte, so this catches a sequence cut off by
    // the end of the string.
    if (i + need >= s.size()) return {kReplacement, 1};
    for (std::size_t k = 1; k <= need; ++k) {
        unsigned char b = byte(i + k);
        // Consuming just the lead byte lets decoding resume at the next one: E2 41 42 yields
        // U+FFFD, then A and B.
        if ((b & 0xC0) != 0x80) return {kReplacement, 1};
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (b & 0x3F);
    }
    // Besides overlong forms, this rejects surrogates and values past the Unicode limit.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {kReplacement, 1};
    return {cp, need + 1};
}

bool isWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

// Byte offset just past the leading white space.
std::size_t startOfContent(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        Decoded d = decodeAt(s, i);
        if (!isWhiteSpace(d.cp)) break;
        i += d.length;
    }
    return i;
}

// Byte offset just past the last character that is not white space.
std::size_t endOfContent(std::string_view s) {
    // Scans forwards so characters split at the same places as elsewhere. Blank or empty input
    // leaves 0.
    std::size_t end = 0;
    for (std::size_t i = 0; i < s.size();) {
        Decoded d = decodeAt(s, i);
        i += d.length;
        if (!isWhiteSpace(d.cp)) end = i;
    }
    return end;
}

}  // namespace

std::size_t utf16Length(std::string_view s) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < s.size();) {
        Decoded d = decodeAt(s, i);
        // Code points above U+FFFF take a surrogate pair in UTF-16; a malformed byte counts as one
        // unit.
        units += d.cp > 0xFFFF ? 2 : 1;
        i += d.length;
    }
    return units;
}

std::string utf16Substring(std::string_view s, std::size_t start, std::size_t length) {
    std::size_t total = utf16Length(s);
    // Comparing against total - start avoids the overflow that start + length could have, and the
    // first test keeps that subtraction from wrapping.
    if (start > total || length > total - start)
        throw std::out_of_range("utf16Substring(" + std::to_string(start) + ", " + std::to_string(length) +
                                ") past length " + std::to_string(total));
    std::size_t end = start + length;
    std::string out;
    std::size_t unit = 0;
    for (std::size_t i = 0; i < s.size() && unit < end;) {
        Decoded d = decodeAt(s, i);
        std::size_t width = d.cp > 0xFFFF ? 2 : 1;
        std::size_t first = unit, last = unit + width;
        // A character wholly inside the range is copied. One cut by either end becomes a single
        // U+FFFD, as when start 1 and length 1 fall on the second half of a pair.
        if (first >= start && last <= end)
            appendCodePoint(out, d.cp);
        else if (last > start && first < end)
            appendCodePoint(out, kReplacement);  // half a surrogate pair
        unit = last;
        i += d.length;
    }
    return out;
}

std::string utf16Substring(std::string_view s, std::size_t start) {
    std::size_t total = utf16Length(s);
    if (start > total)
        throw std::out_of_range("utf16Substring(" + std::to_string(start) + ") past length " +
                                std::to_string(total));
    return utf16Substring(s, start, total - start);
}

std::vector<char32_t> codePoints(std::string_view s) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        Decoded d = decodeAt(s, i);
        out.push_back(d.cp);
        i += d.length;
    }
    return out;
}

void appendCodePoint(std::string& out, char32_t cp) {
    // Surrogates and out-of-range values are replaced, so the appended bytes are valid UTF-8.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        // The lead byte carries the top bits and the rest carry six each: 0x20AC becomes E2 82 AC.
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string toUpperAscii(std::string_view s) {
    std::string out(s);
    // Bytes of multi-byte characters fall outside a..z, so they pass through unchanged.
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::string toLowerAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string trim(std::string_view s) {
    std::size_t begin = startOfContent(s);
    // For non-empty blank text endOfContent() is 0, and the subtraction below would wrap.
    if (begin == s.size()) return {};
    return std::string(s.substr(begin, endOfContent(s) - begin));
}

std::string trimStart(std::string_view s) {
    return std::string(s.substr(startOfContent(s)));
}

std::string trimEnd(std::string_view s) {
    return std::string(s.substr(0, endOfContent(s)));
}

bool isBlank(std::string_view s) {
    // Empty text counts as blank.
    return startOfContent(s) == s.size();
}

bool contains(std::string_view s, std::string_view fragment) {
    // An empty fragment is found in any string.
    return s.find(fragment) != std::string_view::npos;
}

bool startsWith(std::string_view s, std::string_view prefix) {
    return s.starts_with(prefix);
}

bool endsWith(std::string_view s, std::string_view suffix) {
    return s.ends_with(suffix);
}

std::string afterFirst(std::string_view s, std::string_view separator) {
    std::size_t at = s.find(separator);
    // Without a separator the whole text comes back, not an empty string.
    if (at == std::string_view::npos) return std::string(s);
    return std::string(s.substr(at + separator.size()));
}

std::string removeSpaces(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s)
        if (c != ' ') out.push_back(c);
    return out;
}

std::string dropLast(std::string_view s) {
    std::size_t lastStart = 0;
    for (std::size_t i = 0; i < s.size();) {
        // Remembers where the last code point begins, so a multi-byte character is removed whole.
        // Empty input stays empty.
        lastStart = i;
        i += decodeAt(s, i).length;
    }
    return std::string(s.substr(0, lastStart));
}

bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::vector<std::string> split(std::string_view s, char separator) {
    std::vector<std::string> out;
    std::size_t begin = 0;
    for (;;) {
        std::size_t at = s.find(separator, begin);
        if (at == std::string_view::npos) {
            // The remainder is added even when empty, so the result has at least one piece: "a,,b"
            // gives a, an empty piece and b, and a trailing separator gives a final empty piece.
            out.emplace_back(s.substr(begin));
            return out;
        }
        out.emplace_back(s.substr(begin, at - begin));
        begin = at + 1;
    }
}

std::string replaceAll(std::string_view s, std::string_view from, std::string_view to) {
    // An empty pattern would match at begin without advancing, and the loop would not end.
    if (from.empty()) return std::string(s);
    std::string out;
    std::size_t begin = 0;
    for (;;) {
        std::size_t at = s.find(from, begin);
        if (at == std::string_view::npos) break;
        out.append(s.substr(begin, at - begin));
        out.append(to);
        // Resumes after the match, so inserted text is not searched again: replacing "aa" with "b"
        // in "aaa" gives "ba".
        begin = at + from.size();
    }
    out.append(s.substr(begin));
    return out;
}

std::string percentEncode(std::string_view s) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char c : s) {
        // Everything else is escaped byte by byte, slashes included: a space becomes %20, and the
        // bytes C3 A9 become %C3%A9.
        if (isLetter(c) || isDigit(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out.push_back(c);
        } else {
            // A negative char would otherwise give a negative index into kHex.
            auto b = static_cast<unsigned char>(c);
            out.push_back('%');
            out.push_back(kHex[b >> 4]);
            out.push_back(kHex[b & 0x0F]);
        }
    }
    return out;
}

}  // namespace engine
