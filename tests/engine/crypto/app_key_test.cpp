#include "engine/crypto/app_key.h"

#include <gtest/gtest.h>

#include "engine/crypto/aes.h"
#include "engine/crypto/base64.h"
#include "engine/crypto/text_encoding.h"

namespace engine::crypto {
namespace {

// Key bytes 00 01 .. 0f. Every expected cipher text below was computed once, outside this code,
// with `printf '<text>' | openssl enc -aes-128-ecb -K 000102030405060708090a0b0c0d0e0f -nosalt |
// base64` and pasted here.
const char* const kAppKey = "AAECAwQFBgcICQoLDA0ODw==";

TEST(AppKey, EncryptsTheAsciiBytesToBase64) {
    EXPECT_EQ(encryptWithAppKey("android", kAppKey), "EXLH8BbAmMEOXfAqiQjPgA==");
    EXPECT_EQ(encryptWithAppKey("", kAppKey), "lU9k8uTobp7ugtICFmhImQ==");
    EXPECT_EQ(encryptWithAppKey("exactly16bytes!!", kAppKey), "Szk5H2vQ9bUOD5pBc+J0NZVPZPLk6G6e7oLSAhZoSJk=");
    // Non-ASCII characters go in as '?': "añdroid" encrypts as "a?droid".
    EXPECT_EQ(encryptWithAppKey("a\u00F1droid", kAppKey), "GIhUGr/v6xyiy42Zkh5DJQ==");
}

TEST(AppKey, DecryptsBase64ToUtf8Text) {
    EXPECT_EQ(decryptWithAppKey("EXLH8BbAmMEOXfAqiQjPgA==", kAppKey), "android");
    EXPECT_EQ(decryptWithAppKey("zWjBp+yvjyse7d4cUqNcpg==", kAppKey), "Passw\u00F6rd \u20AC1");
    // Plain bytes 'a' 'b' 0xFF 'c': the stray byte reads as U+FFFD.
    EXPECT_EQ(decryptWithAppKey("35/Nf0MrvNomDio6uO3W9w==", kAppKey), "ab\uFFFDc");
    EXPECT_EQ(decryptWithAppKey("lU9k8uTobp7ugtICFmhImQ==", kAppKey), "");
}

TEST(AppKey, RoundTripsUnderEveryAesKeyLength) {
    for (const char* key :
         {kAppKey, "AAECAwQFBgcICQoLDA0ODxAREhMUFRYX", "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8="}) {
        const std::string cipher = encryptWithAppKey("Pass-123 word", key);
        ASSERT_FALSE(cipher.empty()) << key;
        EXPECT_EQ(decryptWithAppKey(cipher, key), "Pass-123 word") << key;
    }
}

TEST(AppKey, EveryFailureGivesEmptyText) {
    const std::string good = "EXLH8BbAmMEOXfAqiQjPgA==";
    const char* const badKeys[] = {
        "",                          // no bytes
        "AAECAwQFBgcICQoLDA0ODw",    // not Base64 (padding left off)
        "AAECAwQFBgcICQoLDA0OD!==",  // not Base64
        "AAECAwQFBgcICQoLDA0O",      // 15 bytes
        "AAECAwQFBgcICQoLDA0ODxAR",  // 18 bytes
    };
    for (const char* key : badKeys) {
        EXPECT_EQ(encryptWithAppKey("android", key), "") << key;
        EXPECT_EQ(decryptWithAppKey(good, key), "") << key;
    }
    EXPECT_EQ(decryptWithAppKey("not base64!", kAppKey), "");
    EXPECT_EQ(decryptWithAppKey("EXLH8BbAmMEOXfAq", kAppKey), "");          // 12 bytes: not whole blocks
    EXPECT_EQ(decryptWithAppKey("xqE7N4ePW4JvT4FiocjYeQ==", kAppKey), "");  // bad padding
    EXPECT_EQ(decryptWithAppKey("", kAppKey), "");
}

TEST(AppKey, GeneralFormsGoBothWaysAndTellFailureFromEmpty) {
    // Decrypting ASCII text, or encrypting Base64 bytes, is allowed too.
    const auto cipherBytes = base64Decode("EXLH8BbAmMEOXfAqiQjPgA==");
    ASSERT_TRUE(cipherBytes);
    EXPECT_EQ(aesEcbAsciiToBase64(kAppKey, "android", true), "EXLH8BbAmMEOXfAqiQjPgA==");
    EXPECT_EQ(aesEcbBase64ToUtf8(kAppKey, "EXLH8BbAmMEOXfAqiQjPgA==", false), "android");
    const auto sealed = aesEcbBase64ToUtf8(kAppKey, base64Encode(std::string_view("android")), true);
    ASSERT_TRUE(sealed);
    EXPECT_EQ(*sealed, decodeUtf8(*cipherBytes));
    // 7 ASCII bytes are not whole blocks.
    EXPECT_EQ(aesEcbAsciiToBase64(kAppKey, "android", false), std::nullopt);

    EXPECT_EQ(aesEcbBase64ToUtf8(kAppKey, "lU9k8uTobp7ugtICFmhImQ==", false), "");
    EXPECT_EQ(aesEcbBase64ToUtf8(kAppKey, "lU9k8uTobp7ugtICFmhIm", false), std::nullopt);
    EXPECT_EQ(aesEcbBase64ToUtf8("bad", "lU9k8uTobp7ugtICFmhImQ==", false), std::nullopt);
}

}  // namespace
}  // namespace engine::crypto
