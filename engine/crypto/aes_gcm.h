#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "engine/crypto/bytes.h"

namespace engine::crypto {

// AES-256-GCM for data at rest. A sealed value is nonce (12) || cipher text || tag (16), with a
// fresh random nonce per seal.
constexpr std::size_t kGcmKeyBytes = 32;
constexpr std::size_t kGcmNonceBytes = 12;
constexpr std::size_t kGcmTagBytes = 16;

// Empty when the key is not 32 bytes or the random source fails.
Bytes aesGcmSeal(std::span<const std::uint8_t> key32, std::span<const std::uint8_t> plain);
// nullopt when the key is not 32 bytes, the value is too short, or it was changed or sealed under
// another key.
std::optional<Bytes> aesGcmOpen(std::span<const std::uint8_t> key32, std::span<const std::uint8_t> sealed);

}  // namespace engine::crypto
