/*
 * Seals and opens data with AES-GCM under a random 32-byte key made anew for each test. Sealed
 * data is nonce, cipher text and tag in one buffer, so opening needs just the key and that buffer.
 * A refused open gives nullopt, while a refused seal gives empty bytes.
 */
#include "engine/crypto/aes_gcm.h"

#include <gtest/gtest.h>

#include "engine/crypto/random_bytes.h"
#include "engine/crypto/text_encoding.h"

namespace engine::crypto {
namespace {

class AesGcm : public ::testing::Test {
  protected:
    Bytes key = randomBytes(32);
    Bytes plain = toBytes("token=abc123; user=maya");
};

TEST_F(AesGcm, SealsWithAFreshNonceAndOpens) {
    const Bytes a = aesGcmSeal(key, plain);
    const Bytes b = aesGcmSeal(key, plain);
    ASSERT_EQ(a.size(), kGcmNonceBytes + plain.size() + kGcmTagBytes);
    EXPECT_NE(Bytes(a.begin(), a.begin() + 12), Bytes(b.begin(), b.begin() + 12));
    EXPECT_NE(a, b);
    EXPECT_EQ(aesGcmOpen(key, a), plain);
    EXPECT_EQ(aesGcmOpen(key, b), plain);

    const Bytes empty = aesGcmSeal(key, {});
    ASSERT_EQ(empty.size(), kGcmNonceBytes + kGcmTagBytes);
    // An empty plain text opens to a present but empty value, which is not the nullopt of a
    // failure.
    EXPECT_EQ(aesGcmOpen(key, empty), Bytes{});
}

TEST_F(AesGcm, DetectsEveryChangedByteAndTheWrongKey) {
    const Bytes sealed = aesGcmSeal(key, plain);
    // Walks the whole buffer, so nonce, cipher text and tag each get a flipped bit.
    for (std::size_t i = 0; i < sealed.size(); ++i) {
        Bytes changed = sealed;
        changed[i] ^= 0x01;
        EXPECT_EQ(aesGcmOpen(key, changed), std::nullopt) << "byte " << i;
    }
    EXPECT_EQ(aesGcmOpen(Bytes(sealed.begin(), sealed.end() - 1), sealed), std::nullopt);
    EXPECT_EQ(aesGcmOpen(key, Bytes(sealed.begin(), sealed.end() - 1)), std::nullopt);
    // 27 bytes is one short of a 12-byte nonce plus a 16-byte tag.
    EXPECT_EQ(aesGcmOpen(key, Bytes(sealed.begin(), sealed.begin() + 27)), std::nullopt);
    EXPECT_EQ(aesGcmOpen(randomBytes(32), sealed), std::nullopt);
}

TEST_F(AesGcm, RefusesKeysThatAreNot32Bytes) {
    const Bytes sealed = aesGcmSeal(key, plain);
    for (std::size_t n : {0u, 16u, 24u, 31u, 33u}) {
        EXPECT_TRUE(aesGcmSeal(Bytes(n, 1), plain).empty()) << n;
        EXPECT_EQ(aesGcmOpen(Bytes(n, 1), sealed), std::nullopt) << n;
    }
}

TEST(RandomBytes, GivesTheLengthAskedAndVaries) {
    EXPECT_TRUE(randomBytes(0).empty());
    EXPECT_EQ(randomBytes(33).size(), 33u);
    // 2^-256 chance of a false failure.
    EXPECT_NE(randomBytes(32), randomBytes(32));
}

}  // namespace
}  // namespace engine::crypto
