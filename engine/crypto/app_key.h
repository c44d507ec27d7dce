#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::crypto {

// The AES operations that the app and the login host share. The key is given as Base64 text (the
// app key: 24 characters, 16 bytes; any AES key length works); AES-ECB with PKCS7 over the whole
// input at once.

// The ASCII bytes of `content` (see toAscii), encrypted or decrypted, as Base64 text. nullopt when
// the key is not Base64 or not an AES length, or on a decryption failure.
std::optional<std::string> aesEcbAsciiToBase64(std::string_view keyBase64, std::string_view content,
                                               bool encrypt);
// The bytes that the Base64 text `contentBase64` encodes, encrypted or decrypted, read as UTF-8
// (see decodeUtf8). nullopt for the failures above and for content that is not Base64.
std::optional<std::string> aesEcbBase64ToUtf8(std::string_view keyBase64, std::string_view contentBase64,
                                              bool encrypt);

// What the app uses them for: the encrypted device type it sends, and the password that the
// registration reply carries encrypted. Empty text on every failure.
std::string encryptWithAppKey(std::string_view plainText, std::string_view appKeyBase64);
std::string decryptWithAppKey(std::string_view cipherBase64, std::string_view appKeyBase64);

}  // namespace engine::crypto
