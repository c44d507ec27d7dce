#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/crypto/bytes.h"

namespace engine::crypto {

// Our texts are UTF-8 in std::string. Where a byte sequence is not UTF-8, each maximal ill-formed
// part (a lone or cut-off lead byte with the continuation bytes that fit it, or a stray
// continuation byte) counts as one invalid character: "\xE2\x82" is one, "\xFF\xFF" two.

// The ASCII bytes of a text: each code point above U+007F, and each invalid character, becomes '?'.
std::string toAscii(std::string_view utf8);
// Reads bytes as UTF-8; each invalid character becomes U+FFFD. A byte order mark is kept.
std::string decodeUtf8(std::span<const std::uint8_t> bytes);

// Byte-for-byte copies between the two containers, no decoding.
Bytes toBytes(std::string_view text);
std::string toString(std::span<const std::uint8_t> bytes);

}  // namespace engine::crypto
