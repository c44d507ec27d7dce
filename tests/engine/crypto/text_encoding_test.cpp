/*
 * Checks the conversions between bytes, UTF-8 text and ASCII. One table drives both lossy
 * conversions, as they must agree on where each character or invalid part ends: one puts '?'
 * there, the other U+FFFD. Further tests cover the edges of the valid range and plain copying.
 */
#include "engine/crypto/text_encoding.h"

#include <gtest/gtest.h>

namespace engine::crypto {
namespace {

// U+FFFD, the replacement character, as its three UTF-8 bytes.
const std::string kReplacement = "\xEF\xBF\xBD";

// One input with both expected results. For E2 82 followed by 'a', the two bytes form one cut-off
// part, so the results are "?a" and U+FFFD with 'a'.
struct Case {
    std::string input;
    std::string ascii;    // toAscii
    std::string decoded;  // decodeUtf8
};

// Each invalid part counts once, following the "maximal subpart" rule.
const Case kCases[] = {
    {"", "", ""},
    {"android", "android", "android"},
    {std::string("a\0b", 3), std::string("a\0b", 3), std::string("a\0b", 3)},
    {"\x7F", "\x7F", "\x7F"},
    {"caf\u00E9", "caf?", "caf\u00E9"},                             // 2 bytes
    {"\u20AC5", "?5", "\u20AC5"},                                   // 3 bytes
    {"\U0001F600!", "?!", "\U0001F600!"},                           // 4 bytes: still one '?'
    {"\uFEFFx", "?x", "\uFEFFx"},                                   // byte order mark kept
    {"\xFF", "?", kReplacement},                                    // never valid
    {std::string("a\x80") + "b", "a?b", "a" + kReplacement + "b"},  // stray continuation
    {"\xC3", "?", kReplacement},                                    // cut off at the end
    {"\xE2\x82", "?", kReplacement},                                // one part, two bytes
    {std::string("\xE2\x82") + "a", "?a", kReplacement + "a"},
    {"\xF0\x9F\x98", "?", kReplacement},
    {"\xC0\xAF", "??", kReplacement + kReplacement},                      // overlong '/'
    {"\xE0\x80\xAF", "???", kReplacement + kReplacement + kReplacement},  // overlong, 3 bytes
    {"\xED\xA0\x80", "???", kReplacement + kReplacement + kReplacement},  // a surrogate
    {"\xF4\x90\x80\x80", "????", kReplacement + kReplacement + kReplacement + kReplacement},  // > U+10FFFF
    {"\xF5", "?", kReplacement},
    {"\u00E9\xC3", "??", "\u00E9" + kReplacement},
};

TEST(TextEncoding, AsciiAndUtf8Tables) {
    for (const Case& c : kCases) {
        EXPECT_EQ(toAscii(c.input), c.ascii) << testing::PrintToString(c.input);
        EXPECT_EQ(decodeUtf8(toBytes(c.input)), c.decoded) << testing::PrintToString(c.input);
    }
}

TEST(TextEncoding, DecodesTheWholeUnicodeRangeBackUnchanged) {
    // The first and last characters of each encoded length, U+0080 to U+10FFFF, and the neighbours
    // of the surrogate gap, U+D7FF and U+E000.
    for (const char* valid : {"\xC2\x80", "\xDF\xBF", "\xE0\xA0\x80", "\xED\x9F\xBF", "\xEE\x80\x80",
                              "\xEF\xBF\xBF", "\xF0\x90\x80\x80", "\xF4\x8F\xBF\xBF"}) {
        EXPECT_EQ(decodeUtf8(toBytes(valid)), valid) << testing::PrintToString(std::string(valid));
        // One character gives one '?', whether it takes two, three or four bytes.
        EXPECT_EQ(toAscii(valid), "?") << testing::PrintToString(std::string(valid));
    }
}

TEST(TextEncoding, BytesAndStringsCopyEveryByte) {
    // The length is given because the leading zero byte would otherwise end the literal at once
    // and leave an empty string.
    const std::string raw("\x00\xFF\x80z", 4);
    const Bytes bytes = toBytes(raw);
    EXPECT_EQ(bytes, (Bytes{0x00, 0xFF, 0x80, 'z'}));
    EXPECT_EQ(toString(bytes), raw);
}

}  // namespace
}  // namespace engine::crypto
