#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Text is UTF-8. Lengths and indexes count UTF-16 code units, the unit the app's texts were measured
// in: a character outside the basic plane (an emoji) counts 2. Invalid UTF-8 bytes read as U+FFFD,
// one each.

std::size_t utf16Length(std::string_view s);
// Throws std::out_of_range when start or start + length runs past utf16Length(s). A cut through the
// middle of a surrogate pair leaves U+FFFD for the half that was kept.
std::string utf16Substring(std::string_view s, std::size_t start, std::size_t length);
std::string utf16Substring(std::string_view s, std::size_t start);
std::vector<char32_t> codePoints(std::string_view s);
// Encodes as UTF-8; surrogates and values past U+10FFFF become U+FFFD.
void appendCodePoint(std::string& out, char32_t cp);

// Only A-Z / a-z change.
std::string toUpperAscii(std::string_view s);
std::string toLowerAscii(std::string_view s);
// Strip Unicode white space (ASCII blanks, no-break and the other Unicode spaces).
std::string trim(std::string_view s);
std::string trimStart(std::string_view s);
std::string trimEnd(std::string_view s);
// Empty or white space only.
bool isBlank(std::string_view s);
bool contains(std::string_view s, std::string_view fragment);
bool startsWith(std::string_view s, std::string_view prefix);
bool endsWith(std::string_view s, std::string_view suffix);
// Text after the first occurrence of `separator`; the whole text when it does not occur.
std::string afterFirst(std::string_view s, std::string_view separator);
// Drops every ' ' (other blanks stay).
std::string removeSpaces(std::string_view s);
// Without its last code point; empty stays empty.
std::string dropLast(std::string_view s);
bool isLetter(char c);
bool isDigit(char c);
// Every field, empty ones included: split("a,,b", ',') is {"a", "", "b"}; split("", ',') is {""}.
std::vector<std::string> split(std::string_view s, char separator);
// Left to right, without overlaps; an empty `from` changes nothing.
std::string replaceAll(std::string_view s, std::string_view from, std::string_view to);
// Keeps A-Z a-z 0-9 - _ . ~; every other byte of the UTF-8 becomes %XX (upper-case hex).
std::string percentEncode(std::string_view s);

}  // namespace engine
