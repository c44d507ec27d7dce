/*
 * Forwards to two AES-ECB routines that differ in text form: ASCII to Base64, and Base64 to UTF-8.
 * Despite the method names, doEncryption chooses the direction in both.
 */
#include "play/server/app_key_cipher.h"

#include "engine/crypto/app_key.h"

std::optional<std::string> AppKeyCipher::EncryptAESdevice(std::string_view virtualkey,
                                                          std::string_view content, bool doEncryption) {
    return engine::crypto::aesEcbAsciiToBase64(virtualkey, content, doEncryption);
}

std::optional<std::string> AppKeyCipher::EncryptAES(std::string_view virtualkey, std::string_view content,
                                                    bool doEncryption) {
    return engine::crypto::aesEcbBase64ToUtf8(virtualkey, content, doEncryption);
}
