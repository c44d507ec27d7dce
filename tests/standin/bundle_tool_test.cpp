#include <gtest/gtest.h>

#include "engine/crypto/aes.h"
#include "engine/crypto/base64.h"
#include "standin_fixture.h"
#include "tools/orrery_bundle/pack.h"

using standintest::Exchange;

namespace {

class StandinBundleTool : public standintest::StandinTest {};

// What orrery-bundle writes, the stand-in serves, and the app's key and IV open again.
TEST_F(StandinBundleTool, APackedChapterComesBackWithAKeyThatOpensIt) {
    // Twenty-four bytes select AES-192; the IV is one 16-byte block.
    const engine::crypto::Bytes key(24, 7);
    const engine::crypto::Bytes iv(16, 3);
    const std::string plain = "PK\x03\x04 a chapter archive";
    bundle_pack::PackedBundle packed;
    packed.name = "motion";
    packed.keyBase64 = engine::crypto::base64Encode(key);
    packed.sceneName = "MotionLab";
    packed.encrypted = engine::crypto::aesCbcEncrypt(
        key, iv, std::span(reinterpret_cast<const std::uint8_t*>(plain.data()), plain.size()));
    std::string error;
    // The server is already running, so it has to pick up the new pack without a restart.
    ASSERT_TRUE(bundle_pack::writePacked(packed, dir.path("bundles"), error)) << error;

    Exchange record =
        client->get(url("api/ar/ar-chapters-by-id?id=111&studentId=501&deviceId=d1"), loginToken());
    const auto& d = record.json["data"];
    ASSERT_EQ(d["sceneName"], "MotionLab") << record.text;

    auto download = std::make_shared<engine::net::Request>("GET", d["bundlePath"].get<std::string>());
    ASSERT_EQ(client->send(download).status, 200);
    auto recordKey = engine::crypto::base64Decode(d["encKey"].get<std::string>());
    ASSERT_TRUE(recordKey.has_value());
    // The record supplies the key but the IV comes from the test, so both sides must already share
    // it.
    auto opened = engine::crypto::aesCbcDecryptChecked(*recordKey, iv, download->bytes());
    ASSERT_TRUE(opened.has_value());
    EXPECT_EQ(std::string(opened->begin(), opened->end()), plain);
}

}  // namespace
