#include "engine/crypto/base64.h"

#include <gtest/gtest.h>

#include "engine/crypto/random_bytes.h"
#include "engine/crypto/text_encoding.h"

namespace engine::crypto {
namespace {

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
    // RFC 4648 section 10: every padding length.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(base64Encode(plain), encoded);
        EXPECT_EQ(base64Encode(toBytes(plain)), encoded);
        const auto decoded = base64Decode(encoded);
        ASSERT_TRUE(decoded) << encoded;
        EXPECT_EQ(toString(*decoded), plain);
    }
}

TEST(Base64, UsesTheStandardAlphabetAndKeepsZeroBytes) {
    const Bytes high = {0xFB, 0xFF, 0xBF, 0x00, 0x00};
    EXPECT_EQ(base64Encode(high), "+/+/AAA=");
    EXPECT_EQ(base64Decode("+/+/AAA="), high);
    // Trailing zero bytes must survive the trim of the padding.
    EXPECT_EQ(base64Decode("AAAA"), Bytes(3, 0));
    EXPECT_EQ(base64Decode("AA=="), Bytes(1, 0));
    // The app key form: 24 characters are 16 bytes.
    const auto key = base64Decode("AAECAwQFBgcICQoLDA0ODw==");
    ASSERT_TRUE(key);
    EXPECT_EQ(key->size(), 16u);
    EXPECT_EQ((*key)[15], 15);
}

TEST(Base64, RoundTripsRandomBytesOfEveryLengthClass) {
    for (std::size_t n = 0; n < 70; ++n) {
        const Bytes bytes = randomBytes(n);
        EXPECT_EQ(base64Decode(base64Encode(bytes)), bytes) << n;
    }
}

TEST(Base64, RejectsWhatIsNotBase64) {
    const char* const invalid[] = {
        "Zg",   // padding left off
        "Zm8",  // padding left off
        "Zg=",  // short padding
        "Z",        "Zm9vY",
        "Zm9v\n",  // white space
        " Zm9v",    "Zm 9v",
        "Zm9v====",  // padding block
        "====",     "Z===",
        "Zg==Zg==",          // padding in the middle
        "Z=g=",     "Zm-v",  // URL-safe alphabet
        "Zm_v",     "\xC3\xA9Zm8",
    };
    for (const char* text : invalid) EXPECT_EQ(base64Decode(text), std::nullopt) << text;
    EXPECT_EQ(base64Decode(std::string_view("Zm9\0", 4)), std::nullopt);
}

}  // namespace
}  // namespace engine::crypto
