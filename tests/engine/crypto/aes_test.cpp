/*
 * Checks AES in ECB and CBC mode against fixed cipher texts, then with random data over key and
 * padding lengths, and then on bad input. Decryption comes in three forms that must agree: a plain
 * one that gives empty bytes on failure, a checked one that gives nullopt, and one that works in
 * the caller's buffer and returns a bool. The checked form is the yardstick, since it alone tells
 * an empty plain text from a failure by its return value.
 */
#include "engine/crypto/aes.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/crypto/random_bytes.h"
#include "tests/engine/crypto/hex.h"

namespace engine::crypto {
namespace {

using testing::fromHex;
using testing::toHex;

// NIST SP 800-38A, F.1 and F.2: four blocks of plain text under AES-128/192/256. The fifth cipher
// block of each expected text is the PKCS7 padding block (sixteen 0x10 bytes), computed once with
// `openssl enc -aes-<bits>-<mode> -K <key> [-iv <iv>] -nosalt` and pasted here.
const std::string kPlain =
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710";
const std::string kKey128 = "2b7e151628aed2a6abf7158809cf4f3c";
const std::string kKey192 = "8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b";
const std::string kKey256 = "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4";
// Serves as the IV of the CBC cases, and as the AES-128 key of the bad padding check further down.
const std::string kIv = "000102030405060708090a0b0c0d0e0f";

// One row of the table. The IV is not part of it because the CBC rows share kIv. Each cipher is
// 160 hex digits, or 80 bytes: 64 of text and 16 of padding.
struct KnownAnswer {
    const char* name;
    std::string key;
    bool cbc;
    std::string cipher;
};

const KnownAnswer kKnownAnswers[] = {
    {"ECB-AES128", kKey128, false,
     "3ad77bb40d7a3660a89ecaf32466ef97f5d3d58503b9699de785895a96fdbaaf"
     "43b1cd7f598ece23881b00e3ed0306887b0c785e27e8ad3f8223207104725dd4"
     "a254be88e037ddd9d79fb6411c3f9df8"},
    {"ECB-AES192", kKey192, false,
     "bd334f1d6e45f25ff712a214571fa5cc974104846d0ad3ad7734ecb3ecee4eef"
     "ef7afd2270e2e60adce0ba2face6444e9a4b41ba738d6c72fb16691603c18e0e"
     "daa0af074bd8083c8a32d4fc563c55cc"},
    {"ECB-AES256", kKey256, false,
     "f3eed1bdb5d2a03c064b5a7e3db181f8591ccb10d410ed26dc5ba74a31362870"
     "b6ed21b99ca6f4f9f153e7b1beafed1d23304b7a39f9f3ff067d8d8f9e24ecc7"
     "4c45dfb3b3b484ec35b0512dc8c1c4d6"},
    {"CBC-AES128", kKey128, true,
     "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
     "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7"
     "8cb82807230e1321d3fae00d18cc2012"},
    {"CBC-AES192", kKey192, true,
     "4f021db243bc633d7178183a9fa071e8b4d9ada9ad7dedf4e5e738763f69145a"
     "571b242012fb7ae07fa9baac3df102e008b0e27988598881d920a9e64f5615cd"
     "612ccd79224b350935d45dd6a98f8176"},
    {"CBC-AES256", kKey256, true,
     "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
     "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b"
     "3f461796d6b0d6b2e0c2a72b4d80e644"},
};

TEST(Aes, MatchesKnownAnswersBothWays) {
    const Bytes plain = fromHex(kPlain), iv = fromHex(kIv);
    for (const KnownAnswer& c : kKnownAnswers) {
        SCOPED_TRACE(c.name);
        const Bytes key = fromHex(c.key);
        const Bytes sealed = c.cbc ? aesCbcEncrypt(key, iv, plain) : aesEcbEncrypt(key, plain);
        EXPECT_EQ(toHex(sealed), c.cipher);
        // Decryption starts from the expected text, not from the result above, so a mistake made
        // the same way in both directions can't cancel out.
        const Bytes cipher = fromHex(c.cipher);
        EXPECT_EQ(c.cbc ? aesCbcDecrypt(key, iv, cipher) : aesEcbDecrypt(key, cipher), plain);
    }
}

TEST(Aes, RoundTripsEveryKeyLengthAndPaddingLength) {
    for (std::size_t keyBytes : {16u, 24u, 32u}) {
        const Bytes key = randomBytes(keyBytes), iv = randomBytes(16);
        // Lengths on both sides of the 16-byte block edge: 15 pads to 16, 16 to 32, 17 to 32, and
        // 1000 to 1008.
        for (std::size_t length : {0u, 1u, 15u, 16u, 17u, 31u, 32u, 1000u}) {
            SCOPED_TRACE(std::to_string(keyBytes) + "-byte key, " + std::to_string(length) + " bytes");
            const Bytes plain = randomBytes(length);
            const std::size_t padded = (length / 16 + 1) * 16;  // PKCS7 always adds 1..16 bytes

            const Bytes ecb = aesEcbEncrypt(key, plain);
            EXPECT_EQ(ecb.size(), padded);
            EXPECT_EQ(aesEcbDecryptChecked(key, ecb), plain);

            const Bytes cbc = aesCbcEncrypt(key, iv, plain);
            EXPECT_EQ(cbc.size(), padded);
            EXPECT_EQ(aesCbcDecryptChecked(key, iv, cbc), plain);
        }
    }
}

TEST(Aes, CbcChainsAndEcbDoesNot) {
    const Bytes key = fromHex(kKey128), iv = fromHex(kIv);
    // Two identical blocks show whether a block's cipher text depends on the one before it. The
    // comparisons stop at byte 32 and so leave out the padding block.
    const Bytes twoEqualBlocks(32, 0x41);
    const Bytes ecb = aesEcbEncrypt(key, twoEqualBlocks);
    const Bytes cbc = aesCbcEncrypt(key, iv, twoEqualBlocks);
    EXPECT_TRUE(std::equal(ecb.begin(), ecb.begin() + 16, ecb.begin() + 16));
    EXPECT_FALSE(std::equal(cbc.begin(), cbc.begin() + 16, cbc.begin() + 16));
    Bytes otherIv = iv;
    // One changed bit in the IV must change the result, which shows that the IV is really used.
    otherIv[0] ^= 1;
    EXPECT_NE(aesCbcEncrypt(key, otherIv, twoEqualBlocks), cbc);
}

// Each bad input is tried with all else valid, so that a failure can come from that input alone.
TEST(Aes, EveryFailureGivesEmpty) {
    const Bytes key = fromHex(kKey128), iv = fromHex(kIv);
    const Bytes plain = fromHex(kPlain);
    const Bytes ecb = aesEcbEncrypt(key, plain);
    const Bytes cbc = aesCbcEncrypt(key, iv, plain);
    // Encryption also reports failure as empty bytes, and an empty cipher text would make the
    // checks below meaningless.
    ASSERT_FALSE(ecb.empty());
    ASSERT_FALSE(cbc.empty());

    // None of these is 16, 24 or 32. The list includes lengths next to valid ones, and 20, which
    // lies between two of them.
    for (std::size_t badKey : {0u, 1u, 15u, 17u, 20u, 33u, 64u}) {
        SCOPED_TRACE(std::to_string(badKey) + "-byte key");
        const Bytes k(badKey, 7);
        EXPECT_TRUE(aesEcbEncrypt(k, plain).empty());
        EXPECT_TRUE(aesEcbDecrypt(k, ecb).empty());
        EXPECT_EQ(aesEcbDecryptChecked(k, ecb), std::nullopt);
        EXPECT_TRUE(aesCbcEncrypt(k, iv, plain).empty());
        EXPECT_EQ(aesCbcDecryptChecked(k, iv, cbc), std::nullopt);
    }
    // The IV is one block, 16 bytes, whatever the key length; 32 shows that a longer one is not
    // cut to fit.
    for (std::size_t badIv : {0u, 8u, 15u, 17u, 32u}) {
        SCOPED_TRACE(std::to_string(badIv) + "-byte IV");
        const Bytes v(badIv, 0);
        EXPECT_TRUE(aesCbcEncrypt(key, v, plain).empty());
        EXPECT_EQ(aesCbcDecryptChecked(key, v, cbc), std::nullopt);
    }

    // Not whole blocks.
    const Bytes cut(cbc.begin(), cbc.end() - 1);
    EXPECT_EQ(aesCbcDecryptChecked(key, iv, cut), std::nullopt);
    // 80 bytes less 5 leaves 75, which is not a multiple of 16.
    EXPECT_EQ(aesEcbDecryptChecked(key, Bytes(ecb.begin(), ecb.end() - 5)), std::nullopt);

    // Bad padding: sixteen zero bytes encrypted without padding end in 0x00 once decrypted, computed
    // with `openssl enc -aes-128-ecb -K 000102030405060708090a0b0c0d0e0f -nosalt -nopad`.
    const Bytes unpadded = fromHex("c6a13b37878f5b826f4f8162a1c8d879");
    // The last byte of a PKCS7 text gives the padding length, 1 to 16, so a final 0x00 can't be
    // valid.
    EXPECT_EQ(aesEcbDecryptChecked(fromHex(kIv), unpadded), std::nullopt);
    EXPECT_TRUE(aesEcbDecrypt(fromHex(kIv), unpadded).empty());

    // A wrong key almost always shows as bad padding; when it does not, the bytes still differ.
    Bytes wrongKey = key;
    wrongKey[5] ^= 0x80;
    const auto wrong = aesCbcDecryptChecked(wrongKey, iv, cbc);
    // Accepts either outcome, because the last byte may pass for valid padding by chance.
    EXPECT_TRUE(!wrong || *wrong != plain);
}

// Real encryption never gives zero bytes, as padding adds a block even to an empty text. Such
// input is still accepted as an empty result, but only after key and IV pass their length checks.
TEST(Aes, EmptyCipherTextDecryptsToNothingButStillChecksKeyAndIv) {
    const Bytes key = fromHex(kKey256), iv = fromHex(kIv);
    EXPECT_EQ(aesCbcDecryptChecked(key, iv, {}), Bytes{});
    EXPECT_EQ(aesEcbDecryptChecked(key, {}), Bytes{});
    EXPECT_EQ(aesCbcDecryptChecked(Bytes(20, 1), iv, {}), std::nullopt);
    EXPECT_EQ(aesCbcDecryptChecked(key, Bytes(12, 1), {}), std::nullopt);
}

// In place gives what the checked form gives, failures included, for sizes around one chunk of
// OpenSSL's internal buffering and a large input.
TEST(Aes, CbcDecryptsInPlaceAsTheCheckedFormDoes) {
    const Bytes iv = fromHex(kIv);
    for (const std::string& hexKey : {kKey128, kKey192, kKey256}) {
        const Bytes key = fromHex(hexKey);
        for (size_t size :
             {size_t{0}, size_t{1}, size_t{15}, size_t{16}, size_t{17}, size_t{4095}, size_t{3} << 20}) {
            const Bytes plain = randomBytes(size);
            Bytes data = aesCbcEncrypt(key, iv, plain);
            // Even size 0 encrypts to 16 bytes, so an empty buffer here can only mean that
            // encryption failed.
            ASSERT_FALSE(data.empty());
            EXPECT_TRUE(aesCbcDecryptInPlace(key, iv, data)) << size;
            EXPECT_EQ(data, plain) << size;
        }
    }
    const Bytes key = fromHex(kKey128);
    const Bytes cbc = aesCbcEncrypt(key, iv, randomBytes(100));
    struct Case {
        const char* what;
        Bytes key;
        Bytes iv;
        Bytes data;
    };
    Bytes wrongKey = key;
    wrongKey[0] ^= 1;
    // The cipher text is 112 bytes, 100 padded up, so cutting 3 leaves 109 and no whole number of
    // blocks.
    const Case failures[] = {
        {"a key AES does not take", Bytes(20, 1), iv, cbc},
        {"an IV that is not 16 bytes", key, Bytes(12, 1), cbc},
        {"no whole blocks", key, iv, Bytes(cbc.begin(), cbc.end() - 3)},
        {"a wrong key (bad padding)", wrongKey, iv, cbc},
    };
    for (const Case& c : failures) {
        // The in-place call overwrites its buffer, so it gets a copy and the checked call reads
        // the untouched case.
        Bytes data = c.data;
        const bool checked = aesCbcDecryptChecked(c.key, c.iv, c.data).has_value();
        const bool inPlace = aesCbcDecryptInPlace(c.key, c.iv, data);
        // Compares the two forms and does not demand failure: the plain text is random, so a wrong
        // key can now and then yield valid padding, and then both must succeed.
        EXPECT_EQ(inPlace, checked) << c.what;
        if (!inPlace) {
            // On failure the buffer is emptied, so no half-decrypted bytes stay with the caller.
            EXPECT_TRUE(data.empty()) << c.what;
        }
    }
    Bytes none;
    EXPECT_TRUE(aesCbcDecryptInPlace(key, iv, none));
    EXPECT_TRUE(none.empty());
}

}  // namespace
}  // namespace engine::crypto
