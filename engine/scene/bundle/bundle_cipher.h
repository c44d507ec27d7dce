#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// A chapter bundle is its zip encrypted as a whole with AES-CBC/PKCS7: the chapter's key (16, 24
// or 32 bytes) and the build's bundle IV (16 bytes), both written as Base64.
bool isBundleKeyLength(size_t bytes);

// The decryptor of the chapter bundles: a key and an IV, checked once when it is made. Errors say
// why (never with the key itself).
class BundleDecryptor {
  public:
    // Nothing when the key or IV is not Base64 or has a length AES does not take.
    static std::optional<BundleDecryptor> make(std::string_view keyBase64, std::string_view ivBase64,
                                               std::string& error);

    // Nothing when the bytes are not whole blocks or the padding is wrong (what a wrong key gives).
    // Nothing decrypts to nothing.
    std::optional<std::vector<uint8_t>> decrypt(std::span<const uint8_t> encrypted, std::string& error) const;
    // The same where the bytes lie, for a download that would not fit twice: they hold the zip
    // afterwards, or nothing on failure.
    bool decryptInPlace(std::vector<uint8_t>& bytes, std::string& error) const;

    size_t keyBytes() const { return key_.size(); }

  private:
    BundleDecryptor(std::vector<uint8_t> key, std::vector<uint8_t> iv)
        : key_(std::move(key)), iv_(std::move(iv)) {}

    std::vector<uint8_t> key_;
    std::vector<uint8_t> iv_;
};

// One bundle decrypted with a decryptor made for it: nullopt with the reason in `error` where
// make() or decrypt() gives nothing.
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
