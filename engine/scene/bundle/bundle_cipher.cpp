/*
 * Turns an encrypted bundle back into zip bytes and, for producers, the reverse. make() decodes
 * and measures the key and IV, so a BundleDecryptor that exists can go straight to the crypto
 * calls; the free functions for decryption make one for a single use. Failures come back as an
 * empty optional or false with the reason in `error`, which success leaves untouched.
 */
#include "engine/scene/bundle/bundle_cipher.h"

#include "engine/crypto/crypto.h"

namespace engine {

bool isBundleKeyLength(size_t bytes) {
    return bytes == 16 || bytes == 24 || bytes == 32;
}

namespace {

constexpr const char* kNoDecrypt = "the bytes do not decrypt with this key (bad length or padding)";

std::string keyLengthError(size_t bytes) {
    return "the key is " + std::to_string(bytes) + " bytes; AES takes 16, 24 or 32";
}

}  // namespace

// The key is judged before the IV, so when both are wrong the error speaks of the key. The length
// that counts is that of the decoded bytes: 24 Base64 characters ending in "==" make a 16-byte
// key.
std::optional<BundleDecryptor> BundleDecryptor::make(std::string_view keyBase64, std::string_view ivBase64,
                                                     std::string& error) {
    auto key = crypto::base64Decode(keyBase64);
    if (!key) {
        error = "the key is not Base64";
        return std::nullopt;
    }
    if (!isBundleKeyLength(key->size())) {
        error = keyLengthError(key->size());
        return std::nullopt;
    }
    auto iv = crypto::base64Decode(ivBase64);
    if (!iv || iv->size() != 16) {
        // Both failures arrive here, so iv is tested again before its size is read.
        error = iv ? "the bundle IV is " + std::to_string(iv->size()) + " bytes, not 16"
                   : "the bundle IV is not Base64";
        return std::nullopt;
    }
    return BundleDecryptor(std::move(*key), std::move(*iv));
}

std::optional<std::vector<uint8_t>> BundleDecryptor::decrypt(std::span<const uint8_t> encrypted,
                                                             std::string& error) const {
    // Nothing decrypts to nothing, which is no bundle (said by whoever opens it).
    if (encrypted.empty()) return std::vector<uint8_t>{};
    auto plain = crypto::aesCbcDecryptChecked(key_, iv_, encrypted);
    if (!plain) {
        error = kNoDecrypt;
        return std::nullopt;
    }
    return std::move(*plain);
}

bool BundleDecryptor::decryptInPlace(std::vector<uint8_t>& bytes, std::string& error) const {
    if (crypto::aesCbcDecryptInPlace(key_, iv_, bytes)) return true;
    error = kNoDecrypt;
    return false;
}

std::optional<std::vector<uint8_t>> decryptBundle(const std::vector<uint8_t>& encrypted,
                                                  std::string_view keyBase64, std::string_view ivBase64,
                                                  std::string& error) {
    auto decryptor = BundleDecryptor::make(keyBase64, ivBase64, error);
    if (!decryptor) return std::nullopt;
    return decryptor->decrypt(encrypted, error);
}

bool decryptBundleInPlace(std::vector<uint8_t>& bytes, std::string_view keyBase64, std::string_view ivBase64,
                          std::string& error) {
    auto decryptor = BundleDecryptor::make(keyBase64, ivBase64, error);
    if (!decryptor) {
        // make() never saw the bytes, so they are cleared here to keep the promise that failure
        // leaves nothing in them.
        bytes.clear();
        return false;
    }
    return decryptor->decryptInPlace(bytes, error);
}

std::optional<std::vector<uint8_t>> encryptBundle(const std::vector<uint8_t>& zipBytes,
                                                  const std::vector<uint8_t>& key,
                                                  const std::vector<uint8_t>& iv, std::string& error) {
    if (!isBundleKeyLength(key.size())) {
        error = keyLengthError(key.size());
        return std::nullopt;
    }
    if (iv.size() != 16) {
        error = "the bundle IV is " + std::to_string(iv.size()) + " bytes, not 16";
        return std::nullopt;
    }
    auto cipher = crypto::aesCbcEncrypt(key, iv, zipBytes);
    // PKCS7 always adds 1 to 16 bytes, so even an empty zip would give 16 bytes, and 32 bytes give
    // 48; an empty result can only mean failure.
    if (cipher.empty()) {
        error = "the bytes cannot be encrypted";
        return std::nullopt;
    }
    return cipher;
}

}  // namespace engine
