#include <gtest/gtest.h>

#include <string>

#include "play/server/app_key_cipher.h"

namespace {

// Bytes 00..0F; the expected texts come from another AES implementation.
constexpr const char* kKey = "AAECAwQFBgcICQoLDA0ODw==";

TEST(AppKeyCipher, EncryptsTheAsciiBytesAsBase64AndReadsThemBack) {
    EXPECT_EQ(AppKeyCipher::EncryptAESdevice(kKey, "android", true).value_or("?"),
              "EXLH8BbAmMEOXfAqiQjPgA==");
    // Letters beyond ASCII go as '?'.
    EXPECT_EQ(AppKeyCipher::EncryptAESdevice(kKey, "Grüße", true).value_or("?"), "TMc0LIr7vT7fs8XmoHNN3Q==");
    // The UTF-8 form reads the bytes the Base64 text encodes.
    EXPECT_EQ(AppKeyCipher::EncryptAES(kKey, "+LqwI0khdaZ0eTOOpjV7/g==", false).value_or("?"), "Grüße");
    EXPECT_EQ(AppKeyCipher::EncryptAES(kKey, "EXLH8BbAmMEOXfAqiQjPgA==", false).value_or("?"), "android");
    // An empty text still encrypts to one block.
    EXPECT_EQ(AppKeyCipher::EncryptAESdevice(kKey, "", true).value_or("?").size(), 24u);
}

TEST(AppKeyCipher, AnyFailureGivesNothing) {
    struct Case {
        const char* what;
        std::optional<std::string> result;
    };
    const Case cases[] = {
        {"key not Base64", AppKeyCipher::EncryptAESdevice("not a key!", "android", true)},
        {"key of 5 bytes", AppKeyCipher::EncryptAESdevice("AAECAwQ=", "android", true)},
        {"content not Base64", AppKeyCipher::EncryptAES(kKey, "%%%", false)},
        {"cipher not whole blocks", AppKeyCipher::EncryptAES(kKey, "AAECAwQ=", false)},
        {"wrong key for the padding",
         AppKeyCipher::EncryptAES("AQECAwQFBgcICQoLDA0ODw==", "EXLH8BbAmMEOXfAqiQjPgA==", false)},
        {"key not Base64, UTF-8 form", AppKeyCipher::EncryptAES("???", "EXLH8BbAmMEOXfAqiQjPgA==", false)},
    };
    for (const Case& c : cases) EXPECT_FALSE(c.result.has_value()) << c.what << ": " << c.result.value_or("");
}

}  // namespace
