/*
 * Decodes UTF-8 into code points and builds ASCII or well-formed UTF-8 from them. toAscii and
 * decodeUtf8 share forEachCodePoint, which calls back once for each character or ill-formed part,
 * and differ in what they append for it. toBytes and toString bypass the decoder and keep damaged
 * bytes as they are.
 */
#include "engine/crypto/text_encoding.h"

namespace engine::crypto {
namespace {

// Lies above U+10FFFF, so no decoded character can equal it. It is also not below 0x80, so toAscii
// turns it into '?' without a test of its own.
constexpr char32_t kInvalid = 0xFFFFFFFF;

// Follows the Unicode "maximal subpart" practice, so a decoder elsewhere that follows it too agrees
// on how many replacement characters a damaged text holds.
template <class Emit>
void forEachCodePoint(std::span<const std::uint8_t> s, Emit emit) {
    std::size_t i = 0;
    while (i < s.size()) {
        const std::uint8_t lead = s[i++];
        if (lead < 0x80) {
            emit(char32_t{lead});
            continue;
        }
        int needed = 0;
        // The range allowed for the next continuation byte. Some lead bytes narrow it, for the
        // first continuation byte only.
        std::uint8_t lower = 0x80, upper = 0xBF;
        char32_t cp = 0;
        // 0xC0 and 0xC1 could only start overlong forms, so they end in the invalid branch, as do
        // stray continuation bytes and leads above 0xF4.
        if (lead >= 0xC2 && lead <= 0xDF) {
            needed = 1;
            cp = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            needed = 2;
            cp = lead & 0x0F;
            if (lead == 0xE0) lower = 0xA0;  // overlong
            if (lead == 0xED) upper = 0x9F;  // surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            needed = 3;
            cp = lead & 0x07;
            if (lead == 0xF0) lower = 0x90;  // overlong
            if (lead == 0xF4) upper = 0x8F;  // past U+10FFFF
        } else {
            emit(kInvalid);
            continue;
        }
        bool complete = true;
        for (int k = 0; k < needed; ++k) {
            // The byte that does not fit is not consumed, so the outer loop reads it as a new
            // lead: E2 82 41 gives one invalid character and then 'A'.
            if (i >= s.size() || s[i] < lower || s[i] > upper) {
                complete = false;
                break;
            }
            // Each continuation byte adds 6 bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
            cp = (cp << 6) | (s[i++] & 0x3F);
            lower = 0x80;
            upper = 0xBF;
        }
        emit(complete ? cp : kInvalid);
    }
}

// Takes real code points only, so kInvalid has to be replaced before the call. U+20AC takes the
// three-byte branch and becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::span<const std::uint8_t> bytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

std::string toAscii(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    forEachCodePoint(bytesOf(utf8), [&](char32_t cp) { out += cp < 0x80 ? static_cast<char>(cp) : '?'; });
    return out;
}

std::string decodeUtf8(std::span<const std::uint8_t> bytes) {
    std::string out;
    // Only a starting size: one invalid byte grows to the three bytes of U+FFFD.
    out.reserve(bytes.size());
    forEachCodePoint(bytes, [&](char32_t cp) { appendUtf8(out, cp == kInvalid ? char32_t{0xFFFD} : cp); });
    return out;
}

Bytes toBytes(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

std::string toString(std::span<const std::uint8_t> bytes) {
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace engine::crypto
