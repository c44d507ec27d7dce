/*
 * Supplies the bundle tests with their inputs: the fixture chapter read from the source tree,
 * zipped and then encrypted, and repeatable bytes for keys and IVs. A helper whose step can fail
 * records a test failure with the error text and returns an empty value, so the caller runs on
 * instead of dereferencing an empty optional.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/crypto/crypto.h"
#include "engine/scene/bundle/bundle_cipher.h"
#include "engine/testing/harness.h"
#include "tools/orrery_bundle/pack.h"

namespace bundle_test {

using Bytes = std::vector<uint8_t>;

inline std::filesystem::path fixtureChapterDir() {
    return std::filesystem::path(engine::testing::sourceDir()) /
           "tests/engine/scene/bundle/fixture/fractions";
}

// Fixed bytes keep every outcome (padding included) the same from run to run.
inline Bytes patternBytes(size_t n, uint8_t seed) {
    Bytes b(n);
    // The cast wraps modulo 256: seed 7 gives 7, 44, 81 and so on, and another seed starts from
    // another byte.
    for (size_t i = 0; i < n; ++i) b[i] = static_cast<uint8_t>(seed + i * 37);
    return b;
}

inline std::string b64(const Bytes& b) {
    return engine::crypto::base64Encode(b);
}

inline bundle_pack::Chapter fixtureChapter() {
    std::string error;
    auto chapter = bundle_pack::readChapter(fixtureChapterDir(), error);
    EXPECT_TRUE(chapter) << error;
    return chapter ? *chapter : bundle_pack::Chapter{};
}

inline Bytes zipOf(const std::vector<bundle_pack::ChapterFile>& files, bundle_pack::ZipOptions options = {}) {
    std::string error;
    auto zip = bundle_pack::zipFiles(files, error, options);
    EXPECT_TRUE(zip) << error;
    return zip ? *zip : Bytes{};
}

inline Bytes encrypt(const Bytes& plain, const Bytes& key, const Bytes& iv) {
    std::string error;
    auto out = engine::encryptBundle(plain, key, iv, error);
    EXPECT_TRUE(out) << error;
    return out ? *out : Bytes{};
}

inline Bytes text(std::string_view s) {
    return Bytes(s.begin(), s.end());
}

}  // namespace bundle_test
