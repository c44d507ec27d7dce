#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "engine/crypto/bytes.h"

namespace engine::crypto {

// AES-128, -192 or -256, chosen by the key's length (16, 24 or 32 bytes), with PKCS7 padding.
// Nothing here throws: every failure (a key length AES does not take, an IV that is not 16 bytes, a
// cipher text that is not whole blocks, bad padding) gives an empty result. A valid empty plain text
// still encrypts to one block, so only decryption needs the checked forms to tell "failed" from
// "decrypted to nothing". An empty cipher text decrypts to nothing once key and IV are acceptable.

constexpr std::size_t kAesBlockBytes = 16;

bool isAesKeyLength(std::size_t bytes);

Bytes aesEcbEncrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> plain);
Bytes aesEcbDecrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> cipher);
std::optional<Bytes> aesEcbDecryptChecked(std::span<const std::uint8_t> key,
                                          std::span<const std::uint8_t> cipher);

Bytes aesCbcEncrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                    std::span<const std::uint8_t> plain);
Bytes aesCbcDecrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                    std::span<const std::uint8_t> cipher);
std::optional<Bytes> aesCbcDecryptChecked(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                          std::span<const std::uint8_t> cipher);
// Decrypts `data` where it lies and trims it to the plain text: no second buffer for a large input.
// False on any failure the checked form reports; `data` is then cleared.
bool aesCbcDecryptInPlace(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv, Bytes& data);

}  // namespace engine::crypto
