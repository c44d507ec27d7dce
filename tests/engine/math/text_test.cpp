/*
 * Checks text helpers that take and return UTF-8 but count lengths and substring positions in
 * UTF-16 units. The inputs are written as raw byte escapes, so the expected results do not depend
 * on the source file's encoding. Malformed input is part of the contract: it becomes U+FFFD, the
 * bytes EF BF BD, while a substring outside the text throws.
 */
#include "engine/math/text.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace engine {
namespace {

const char* const kSmile = "\xF0\x9F\x98\x80";  // U+1F600, two UTF-16 units

TEST(Text, LengthsCountUtf16Units) {
    struct Case {
        std::string text;
        std::size_t units;
    };
    // A code point above U+FFFF counts as two units, and each invalid or cut-off byte here counts
    // as one, the same as the replacement character.
    const Case cases[] = {
        {"", 0},
        {"abc", 3},
        {"\xC3\xA9", 1},  // é
        {kSmile, 2},
        {std::string("a") + kSmile + "b", 4},
        {"\xE2\x82\xAC", 1},  // €
        {"\xFF", 1},          // invalid byte
        {"\xC3", 1},          // cut-off sequence
    };
    for (const Case& c : cases) EXPECT_EQ(utf16Length(c.text), c.units) << c.text;
}

TEST(Text, SubstringIsCheckedAndCutsOnUnits) {
    const std::string hello = "h\xC3\xA9llo";
    EXPECT_EQ(utf16Substring(hello, 1, 3), "\xC3\xA9ll");
    EXPECT_EQ(utf16Substring(hello, 2), "llo");
    // Starting exactly at the end is allowed: the text has five units, and zero units from
    // position 5 give an empty string.
    EXPECT_EQ(utf16Substring(hello, 5, 0), "");
    const std::string withSmile = std::string("a") + kSmile + "b";
    // The units are a at 0, the pair at 1 and 2, and b at 3, four in total. Taking two units from
    // 1 therefore returns the whole four-byte character.
    EXPECT_EQ(utf16Substring(withSmile, 1, 2), kSmile);
    EXPECT_EQ(utf16Substring(withSmile, 3, 1), "b");
    EXPECT_EQ(utf16Substring(withSmile, 1, 1), "\xEF\xBF\xBD");  // half a pair
    // Out-of-range requests are not shortened: 3 + 2 = 5 exceeds the four units, and a start of 5
    // is past the end even for a length of 0.
    EXPECT_THROW(utf16Substring(withSmile, 3, 2), std::out_of_range);
    EXPECT_THROW(utf16Substring(withSmile, 5, 0), std::out_of_range);
    EXPECT_THROW(utf16Substring(withSmile, 5), std::out_of_range);
}

TEST(Text, CodePointsRoundTrip) {
    const std::string mixed = std::string("A\xC3\xA9\xE2\x82\xAC") + kSmile;
    std::vector<char32_t> cps = codePoints(mixed);
    EXPECT_EQ(cps, (std::vector<char32_t>{U'A', U'\u00E9', U'\u20AC', U'\U0001F600'}));
    std::string rebuilt;
    for (char32_t cp : cps) appendCodePoint(rebuilt, cp);
    EXPECT_EQ(rebuilt, mixed);
    std::string bad;
    // 0xD800 is a surrogate and 0x110000 is one past the last code point, so neither can be
    // encoded and each appends U+FFFD instead.
    appendCodePoint(bad, 0xD800);
    appendCodePoint(bad, 0x110000);
    EXPECT_EQ(bad, "\xEF\xBF\xBD\xEF\xBF\xBD");
    // Overlong encodings and surrogates in the input read as U+FFFD per byte.
    EXPECT_EQ(codePoints("\xC0\xAF"), (std::vector<char32_t>{0xFFFD, 0xFFFD}));
    EXPECT_EQ(codePoints("\xED\xA0\x80").front(), 0xFFFDu);
}

TEST(Text, PercentEncodeKeepsOnlyUnreserved) {
    // Encoding works byte by byte, so é becomes two escapes, and a space becomes %20 rather than a
    // plus sign.
    EXPECT_EQ(percentEncode("a b&c=\xC3\xA9"), "a%20b%26c%3D%C3%A9");
    EXPECT_EQ(percentEncode("AZaz09-_.~"), "AZaz09-_.~");
    EXPECT_EQ(percentEncode("a/b?c+d%"), "a%2Fb%3Fc%2Bd%25");
    EXPECT_EQ(percentEncode(kSmile), "%F0%9F%98%80");
    EXPECT_EQ(percentEncode(""), "");
}

TEST(Text, TrimAndBlank) {
    EXPECT_EQ(trim("  a b \t\n"), "a b");
    EXPECT_EQ(trim("\xC2\xA0x\xE3\x80\x80"), "x");  // no-break space, ideographic space
    EXPECT_EQ(trim("   "), "");
    EXPECT_EQ(trimEnd("  a  "), "  a");
    EXPECT_EQ(trimStart("  a  "), "a  ");
    EXPECT_TRUE(isBlank(""));
    EXPECT_TRUE(isBlank(" \t\r\n"));
    EXPECT_TRUE(isBlank("\xC2\xA0"));
    EXPECT_FALSE(isBlank(" a "));
}

TEST(Text, SearchAndReplace) {
    EXPECT_EQ(afterFirst("3-4-5", "-"), "4-5");
    // Without the separator the whole text comes back, not an empty string.
    EXPECT_EQ(afterFirst("345", "-"), "345");
    EXPECT_EQ(afterFirst("ab::cd", "::"), "cd");
    EXPECT_TRUE(contains("hello", "ell"));
    EXPECT_FALSE(contains("hello", "Ell"));
    EXPECT_TRUE(startsWith("Class9.Login", "Class9."));
    EXPECT_FALSE(startsWith("Class", "Class9."));
    EXPECT_TRUE(endsWith("scene.json", ".json"));
    EXPECT_FALSE(endsWith("json", ".json"));
    EXPECT_EQ(replaceAll("a.b.c", ".", "::"), "a::b::c");
    // Matches are taken from the left without overlap: the first two letters become b and the
    // third has no partner left.
    EXPECT_EQ(replaceAll("aaa", "aa", "b"), "ba");
    // An empty pattern would match at every position, so it has to leave the text unchanged.
    EXPECT_EQ(replaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(replaceAll("abc", "z", "x"), "abc");
    EXPECT_EQ(removeSpaces(" a b\tc "), "ab\tc");
    EXPECT_EQ(toUpperAscii("a\xC3\xA9z"), "A\xC3\xA9Z");
    EXPECT_EQ(toLowerAscii("AbC"), "abc");
}

TEST(Text, SplitKeepsEmptyFields) {
    using V = std::vector<std::string>;
    EXPECT_EQ(split("a,,b", ','), (V{"a", "", "b"}));
    // The field count is one more than the number of separators, so even empty text yields one
    // empty field.
    EXPECT_EQ(split("", ','), (V{""}));
    EXPECT_EQ(split(",", ','), (V{"", ""}));
    EXPECT_EQ(split("one", ','), (V{"one"}));
    EXPECT_EQ(split("1 2 3", ' '), (V{"1", "2", "3"}));
}

TEST(Text, DropLastRemovesOneCodePoint) {
    EXPECT_EQ(dropLast("abc"), "ab");
    EXPECT_EQ(dropLast("a\xC3\xA9"), "a");
    EXPECT_EQ(dropLast(std::string("a") + kSmile), "a");
    EXPECT_EQ(dropLast("a"), "");
    EXPECT_EQ(dropLast(""), "");
}

TEST(Text, AsciiClasses) {
    EXPECT_TRUE(isLetter('a'));
    EXPECT_TRUE(isLetter('Z'));
    EXPECT_FALSE(isLetter('1'));
    // A byte of a multi-byte character must not pass as a letter, and it may be negative where
    // char is signed.
    EXPECT_FALSE(isLetter('\xC3'));
    EXPECT_TRUE(isDigit('0'));
    EXPECT_TRUE(isDigit('9'));
    EXPECT_FALSE(isDigit('a'));
}

}  // namespace
}  // namespace engine
