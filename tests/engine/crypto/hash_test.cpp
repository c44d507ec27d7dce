/*
 * Checks SHA-256 against known digests, then hashes passwords and verifies them against the stored
 * text. That text has four parts split by '$': scheme, iteration count, salt and hash, the last
 * two in Base64. Verifying reads count and salt from it, so a hash made with a low count verifies
 * without being told the count.
 */
#include "engine/crypto/hash.h"

#include <gtest/gtest.h>

#include "engine/crypto/base64.h"
#include "engine/crypto/text_encoding.h"

namespace engine::crypto {
namespace {

TEST(Sha256, MatchesKnownDigests) {
    // FIPS 180-2 examples.
    EXPECT_EQ(sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // 56 bytes leave no room in a 64-byte block for the end marker and the 8-byte length, so the
    // padding runs into a second block.
    EXPECT_EQ(sha256Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
}

// A low count keeps the tests quick; the stored form carries its own count.
constexpr int kFast = 1000;

TEST(Password, HashHasTheStoredFormAndVerifies) {
    const std::string stored = hashPassword("s3cret pass", kFast);
    // A match at position 0 means "starts with". The prefix is 19 characters, which is where the
    // salt begins.
    ASSERT_EQ(stored.rfind("pbkdf2-sha256$1000$", 0), 0u) << stored;
    const auto salt = stored.substr(19, stored.find('$', 19) - 19);
    const auto hash = stored.substr(stored.rfind('$') + 1);
    EXPECT_EQ(base64Decode(salt)->size(), 16u);
    EXPECT_EQ(base64Decode(hash)->size(), 32u);

    EXPECT_TRUE(verifyPassword("s3cret pass", stored));
    EXPECT_FALSE(verifyPassword("s3cret pasS", stored));
    EXPECT_FALSE(verifyPassword("s3cret pass ", stored));
    EXPECT_FALSE(verifyPassword("", stored));
}

// Equal passwords must not give equal stored texts, yet each must verify with its own salt.
TEST(Password, SaltsMakeEveryHashDifferent) {
    const std::string a = hashPassword("same", kFast), b = hashPassword("same", kFast);
    EXPECT_NE(a, b);
    EXPECT_TRUE(verifyPassword("same", a));
    EXPECT_TRUE(verifyPassword("same", b));
}

TEST(Password, DefaultCountAndNonAsciiPasswords) {
    const std::string stored = hashPassword("p\xC3\xA4ss\xE2\x82\xAC");
    EXPECT_EQ(stored.rfind("pbkdf2-sha256$" + std::to_string(kPasswordIterations) + "$", 0), 0u);
    EXPECT_TRUE(verifyPassword("p\xC3\xA4ss\xE2\x82\xAC", stored));
    // Would pass if non-ASCII characters were turned into '?' before hashing, which would let
    // different passwords match.
    EXPECT_FALSE(verifyPassword("p?ss?", stored));
}

TEST(Password, MalformedStoredTextsNeverVerify) {
    const std::string good = hashPassword("pw", kFast);
    // Proves the starting text good, so each refusal below comes from the change made to it.
    ASSERT_TRUE(verifyPassword("pw", good));
    // Splits at each '$'. The loop stops at the last separator, so the final part is added after
    // it.
    const auto fields = [&] {
        std::vector<std::string> out;
        std::size_t at = 0;
        for (std::size_t cut; (cut = good.find('$', at)) != std::string::npos; at = cut + 1)
            out.push_back(good.substr(at, cut - at));
        out.push_back(good.substr(at));
        return out;
    }();
    ASSERT_EQ(fields.size(), 4u);
    const std::string& salt = fields[2];
    const std::string& hash = fields[3];
    // The rows spoil one part at a time: scheme, count, number of parts, salt or hash. 99999999999
    // is too large for a 32-bit int, and the last row puts the 32-byte hash where the 16-byte salt
    // belongs.
    const std::string bad[] = {
        "",
        "pw",
        "pbkdf2-sha1$1000$" + salt + "$" + hash,
        "pbkdf2-sha256$999$" + salt + "$" + hash,  // another count derives another hash
        "pbkdf2-sha256$0$" + salt + "$" + hash,
        "pbkdf2-sha256$-1000$" + salt + "$" + hash,
        "pbkdf2-sha256$1000x$" + salt + "$" + hash,
        "pbkdf2-sha256$$" + salt + "$" + hash,
        "pbkdf2-sha256$99999999999$" + salt + "$" + hash,
        "pbkdf2-sha256$1000$" + salt + "$" + hash + "$",
        "pbkdf2-sha256$1000$" + salt,
        "pbkdf2-sha256$1000$$" + hash,
        "pbkdf2-sha256$1000$" + salt + "$",
        "pbkdf2-sha256$1000$" + salt + "$" + hash.substr(0, 20),  // not Base64
        "pbkdf2-sha256$1000$" + salt + "$" + base64Encode(std::string_view("short")),
        "pbkdf2-sha256$1000$" + hash + "$" + hash,
    };
    for (const std::string& stored : bad) EXPECT_FALSE(verifyPassword("pw", stored)) << stored;
}

TEST(Password, RefusesCountsOutOfRange) {
    // A refused count gives an empty text, which itself never verifies.
    EXPECT_EQ(hashPassword("pw", 0), "");
    EXPECT_EQ(hashPassword("pw", -5), "");
}

}  // namespace
}  // namespace engine::crypto
