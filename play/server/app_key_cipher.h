#pragma once

#include <optional>
#include <string>
#include <string_view>

// The two AES operations that use the key shared with the login host (Base64 text, 16 bytes):
// AES-ECB with PKCS7 over the whole input at once. Both give nothing on any failure (a key that is
// not Base64 or not an AES length, content that is not Base64, bad padding).
class AppKeyCipher {
  public:
    // Over the ASCII bytes of `content`; the output as Base64 text.
    static std::optional<std::string> EncryptAESdevice(std::string_view virtualkey, std::string_view content,
                                                       bool doEncryption);
    // Over the bytes the Base64 text `content` encodes; the output read as UTF-8 text.
    static std::optional<std::string> EncryptAES(std::string_view virtualkey, std::string_view content,
                                                 bool doEncryption);
};
