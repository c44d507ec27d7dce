/*
 * Runs AES-ECB between text forms: keys and binary data travel as Base64, readable text as ASCII
 * or UTF-8. Both public conversions go through transform, which decodes and checks the key before
 * it touches the data. Failures travel up as nullopt until the two app-key wrappers flatten them
 * to empty text.
 */
#include "engine/crypto/app_key.h"

#include "engine/crypto/aes.h"
#include "engine/crypto/base64.h"
#include "engine/crypto/text_encoding.h"

namespace engine::crypto {
namespace {

std::optional<Bytes> transform(std::string_view keyBase64, const Bytes& input, bool encrypt) {
    const auto key = base64Decode(keyBase64);
    if (!key || !isAesKeyLength(key->size())) return std::nullopt;
    if (!encrypt) return aesEcbDecryptChecked(*key, input);
    Bytes out = aesEcbEncrypt(*key, input);
    // PKCS7 gives even an empty input one whole block, so an empty result here can only mean
    // failure. A decryption may rightly be empty and is therefore not tested this way.
    if (out.empty()) return std::nullopt;
    return out;
}

}  // namespace

std::optional<std::string> aesEcbAsciiToBase64(std::string_view keyBase64, std::string_view content,
                                               bool encrypt) {
    const auto out = transform(keyBase64, toBytes(toAscii(content)), encrypt);
    if (!out) return std::nullopt;
    return base64Encode(*out);
}

std::optional<std::string> aesEcbBase64ToUtf8(std::string_view keyBase64, std::string_view contentBase64,
                                              bool encrypt) {
    const auto input = base64Decode(contentBase64);
    if (!input) return std::nullopt;
    const auto out = transform(keyBase64, *input, encrypt);
    if (!out) return std::nullopt;
    return decodeUtf8(*out);
}

std::string encryptWithAppKey(std::string_view plainText, std::string_view appKeyBase64) {
    return aesEcbAsciiToBase64(appKeyBase64, plainText, true).value_or(std::string());
}

std::string decryptWithAppKey(std::string_view cipherBase64, std::string_view appKeyBase64) {
    // A cipher of empty text also gives "", so a caller that must tell this from a failure needs
    // aesEcbBase64ToUtf8.
    return aesEcbBase64ToUtf8(appKeyBase64, cipherBase64, false).value_or(std::string());
}

}  // namespace engine::crypto
