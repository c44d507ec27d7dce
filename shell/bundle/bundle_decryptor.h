#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The AES decryptor of the chapter bundles: block 128 bits, CBC, PKCS7; a key of 16, 24 or 32
// bytes and a 16-byte IV, both given as Base64.
class BundleDecryptor {
  public:
    // Nothing, with the reason in `error` (never the key), when the key or IV is not Base64 or has
    // a length AES does not take.
    static std::optional<BundleDecryptor> make(std::string_view keyBase64, std::string_view ivBase64,
                                               std::string& error);

    // The plain bytes; nothing when the cipher text is not whole blocks or its padding is wrong
    // (what a wrong key gives).
    std::optional<std::vector<uint8_t>> decrypt(std::span<const uint8_t> cipher) const;
    // The same over the bytes themselves, for a downloaded bundle that would not fit twice; false,
    // and `data` emptied, where `decrypt` gives nothing.
    bool decryptInPlace(std::vector<uint8_t>& data) const;

    size_t keyBytes() const { return key_.size(); }

  private:
    BundleDecryptor(std::vector<uint8_t> key, std::vector<uint8_t> iv)
        : key_(std::move(key)), iv_(std::move(iv)) {}

    std::vector<uint8_t> key_;
    std::vector<uint8_t> iv_;
};
