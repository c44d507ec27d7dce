#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A chapter bundle is its zip encrypted as a whole with AES-CBC/PKCS7: the chapter's key (16, 24
// or 32 bytes) and the build's bundle IV (16 bytes), both written as Base64.
bool isBundleKeyLength(size_t bytes);

// nullopt with the reason in `error` (never the key itself) when the key or IV is not Base64 or has
// a length AES does not take, or the bytes do not decrypt (a wrong key shows as bad padding).
std::optional<std::vector<uint8_t>> decryptBundle(const std::vector<uint8_t>& encrypted,
                                                  std::string_view keyBase64, std::string_view ivBase64,
                                                  std::string& error);

// The same, decrypting `bytes` where they lie (they hold the zip afterwards, or nothing on failure).
bool decryptBundleInPlace(std::vector<uint8_t>& bytes, std::string_view keyBase64, std::string_view ivBase64,
                          std::string& error);

// The producer's side; nullopt with the reason in `error` for a key or IV of the wrong length.
std::optional<std::vector<uint8_t>> encryptBundle(const std::vector<uint8_t>& zipBytes,
                                                  const std::vector<uint8_t>& key,
                                                  const std::vector<uint8_t>& iv, std::string& error);

}  // namespace engine
