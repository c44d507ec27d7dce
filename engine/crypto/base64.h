#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/crypto/bytes.h"

namespace engine::crypto {

// Standard alphabet (A-Z a-z 0-9 + /) with '=' padding to a multiple of 4 characters.
std::string base64Encode(std::span<const std::uint8_t> bytes);
std::string base64Encode(std::string_view bytes);

// Strict: nullopt for a length that is not a multiple of 4, any character outside the alphabet
// (white space included), or '=' anywhere but the last one or two places. "" decodes to no bytes.
// Unused low bits of the last character are ignored, as most decoders do.
std::optional<Bytes> base64Decode(std::string_view text);

}  // namespace engine::crypto
