/*
 * Turns a Base64 key and IV into an AES-CBC decryptor, checking both before the private
 * constructor runs, so the two decrypt methods work only with lengths AES accepts.
 */
#include "shell/bundle/bundle_decryptor.h"

#include "engine/crypto/aes.h"
#include "engine/crypto/base64.h"

std::optional<BundleDecryptor> BundleDecryptor::make(std::string_view keyBase64, std::string_view ivBase64,
                                                     std::string& error) {
    auto key = engine::crypto::base64Decode(keyBase64);
    if (!key) {
        error = "the chapter key is not Base64";
        return std::nullopt;
    }
    if (!engine::crypto::isAesKeyLength(key->size())) {
        // Only the length is reported: a key that decodes to 20 bytes gives "has 20 bytes".
        error = "the chapter key has " + std::to_string(key->size()) + " bytes, which AES does not take";
        return std::nullopt;
    }
    auto iv = engine::crypto::base64Decode(ivBase64);
    // Bad Base64 and a wrong length share one message; `iv` is tested first because its size
    // exists only after a successful decode.
    if (!iv || iv->size() != engine::crypto::kAesBlockBytes) {
        error = "the bundle IV is not 16 bytes of Base64";
        return std::nullopt;
    }
    return BundleDecryptor(std::move(*key), std::move(*iv));
}

std::optional<std::vector<uint8_t>> BundleDecryptor::decrypt(std::span<const uint8_t> cipher) const {
    return engine::crypto::aesCbcDecryptChecked(key_, iv_, cipher);
}

bool BundleDecryptor::decryptInPlace(std::vector<uint8_t>& data) const {
    return engine::crypto::aesCbcDecryptInPlace(key_, iv_, data);
}
