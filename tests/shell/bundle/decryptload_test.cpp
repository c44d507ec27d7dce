#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/crypto/base64.h"
#include "engine/scene/bundle/bundle_cipher.h"
#include "engine/scene/scene_manager.h"
#include "shell/bundle/decryptload.h"
#include "tests/shell/bundle/chapter_loader_fixture.h"

namespace {

using Bytes = std::vector<uint8_t>;

const std::string kIv = ORRERY_BUNDLE_IV_VALUE;

// Gives repeatable bytes that wrap at 256: filled(3, 250) is 250, 1, 8. Two calls whose `first`
// differs by one differ in every byte, which makes 11 and 12 below two distinct keys.
Bytes filled(size_t n, uint8_t first) {
    Bytes b(n);
    for (size_t i = 0; i < n; ++i) b[i] = static_cast<uint8_t>(first + i * 7);
    return b;
}

TEST(DecryptBytes, FollowsTheCipherForEveryKeyLength) {
    // These 18 bytes run two past a 16-byte block, so the encrypted form needs a second, padded
    // block.
    const Bytes plain = {'P', 'K', 3,   4,   'c', 'h', 'a', 'p', 't',
                         'e', 'r', ' ', 'b', 'y', 't', 'e', 's', '!'};
    // The IV is used in two forms: encryptBundle takes the decoded bytes, BundleDecryptor::make
    // the base64 text. Both must come from kIv or the round trip fails.
    const Bytes iv = *engine::crypto::base64Decode(kIv);
    for (size_t keyBytes : {16u, 24u, 32u}) {
        SCOPED_TRACE(keyBytes);
        const Bytes key = filled(keyBytes, 11);
        std::string error;
        const auto cipher = engine::encryptBundle(plain, key, iv, error);
        ASSERT_TRUE(cipher) << error;
        auto decryptor = engine::BundleDecryptor::make(engine::crypto::base64Encode(key), kIv, error);
        ASSERT_TRUE(decryptor) << error;
        EXPECT_EQ(decryptor->keyBytes(), keyBytes);
        EXPECT_EQ(decryptload::DecryptBytes(&*decryptor, &*cipher), plain);

        // Another key of the same length shows as bad padding (or, rarely, as garbage).
        auto other =
            engine::BundleDecryptor::make(engine::crypto::base64Encode(filled(keyBytes, 12)), kIv, error);
        ASSERT_TRUE(other);
        const auto wrong = decryptload::DecryptBytes(&*other, &*cipher);
        EXPECT_NE(wrong, std::optional<Bytes>(plain));
        // A cut inside a block never decrypts.
        const Bytes cut(cipher->begin(), cipher->end() - 5);
        EXPECT_FALSE(decryptload::DecryptBytes(&*decryptor, &cut).has_value());
    }
}

TEST(DecryptBytes, NoMessageEmptyMessageAndNoDecryptor) {
    std::string error;
    auto decryptor = engine::BundleDecryptor::make(engine::crypto::base64Encode(filled(16, 1)), kIv, error);
    ASSERT_TRUE(decryptor);
    // A null message gives no value, whereas an empty message gives an empty array; callers can
    // tell the two apart.
    EXPECT_FALSE(decryptload::DecryptBytes(&*decryptor, nullptr).has_value());
    const Bytes empty;
    const auto same = decryptload::DecryptBytes(&*decryptor, &empty);
    ASSERT_TRUE(same.has_value());
    EXPECT_TRUE(same->empty());
    // The empty array comes back before the decryptor is looked at.
    EXPECT_TRUE(decryptload::DecryptBytes(nullptr, &empty).has_value());
    const Bytes some(16, 0);
    // Written out instead of using EXPECT_THROW because the exception's text is checked too.
    // FAIL() is reached only when nothing is thrown.
    try {
        decryptload::DecryptBytes(nullptr, &some);
        FAIL() << "no argument error";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()), "alg");
    }
}

// Runs Loadasset as a step of its own component, the way the loader does.
class LoadassetTest : public ChapterLoaderFixture {
  protected:
    // Collects what the two callbacks of Loadasset report. Failures are kept as a list, so that a
    // message reported twice would show.
    struct Outcome {
        int done = 0;
        std::vector<std::string> failures;
    };

    // The record the build wrote for a packed chapter.
    nlohmann::json packedRecord(const std::string& key) {
        std::ifstream in(std::string(ORRERY_BUNDLES_DIR) + "/" + key + ".json");
        EXPECT_TRUE(in.good()) << key << " is not packed";
        // The empty value returned here makes the caller's ASSERT_FALSE(record.empty()) stop the
        // test, since EXPECT_TRUE alone does not.
        if (!in.good()) return {};
        return nlohmann::json::parse(in);
    }

    void run(std::string url, std::string level, std::string key, Outcome& outcome) {
        engine::GameObject& host = world().createObject("Host");
        auto* runner = host.addComponent<decryptload>();
        // Both callbacks hold `outcome` by reference, so it has to stay alive until the step has
        // finished.
        runner->startStep(decryptload::Loadasset(
            std::move(url), std::move(level), 0, std::move(key),
            [&outcome](std::shared_ptr<engine::AsyncOperation>) { ++outcome.done; },
            [&outcome](const std::string& m) { outcome.failures.push_back(m); }));
        // Either callback ends the wait. The result of waitFor is not checked: after a timeout
        // `outcome` is still empty and the caller's comparison of failures fails.
        waitFor([&] { return outcome.done > 0 || !outcome.failures.empty(); });
        // A few more frames give a wrongly repeated or second callback the chance to show up.
        h().step(3);
    }
};

TEST_F(LoadassetTest, ABundleWithoutTheNamedSceneEndsTheLoad) {
    const auto record = packedRecord("motion");
    ASSERT_FALSE(record.empty());
    Outcome outcome;
    // Address and key are both right, so the load gets past download and decryption and can only
    // end at the scene name.
    run(server().baseUrl() + "bundles/motion.bundle", "NoSuchScene", record["encKey"], outcome);
    EXPECT_EQ(outcome.done, 0);
    EXPECT_EQ(outcome.failures, std::vector<std::string>{decryptload::kChapterMessage});
    EXPECT_TRUE(h().log().contains("has no scene \"NoSuchScene\""));
    // The bundle itself did load.
    ASSERT_NE(decryptload::_bundle, nullptr);
    EXPECT_EQ(decryptload::_bundle->name(), "motion");
}

TEST_F(LoadassetTest, NoAddressAndAKeyOfTheWrongLengthEndTheLoad) {
    const auto record = packedRecord("motion");
    ASSERT_FALSE(record.empty());
    struct Case {
        const char* name;
        std::string url;
        std::string key;
        std::string logged;
    };
    // The key is refused by the engine's bundle decryptor, in its words.
    const std::string shortKey = engine::crypto::base64Encode(filled(10, 3));
    std::string refused;
    ASSERT_FALSE(engine::BundleDecryptor::make(shortKey, kIv, refused));
    const std::vector<Case> cases = {
        {"no address", "", record["encKey"], "names no bundle address"},
        {"short key", server().baseUrl() + "bundles/motion.bundle", shortKey,
         "the chapter bundle cannot be opened: " + refused},
    };
    // The log is not cleared between the cases, so each `logged` text must be one that the earlier
    // cases do not write.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Outcome outcome;
        run(c.url, "Motion", c.key, outcome);
        EXPECT_EQ(outcome.done, 0);
        EXPECT_EQ(outcome.failures, std::vector<std::string>{decryptload::kChapterMessage});
        EXPECT_TRUE(h().log().contains(c.logged));
    }
}

TEST_F(LoadassetTest, TheOtherStepsWaitAndCall) {
    engine::GameObject& host = world().createObject("Host");
    auto* runner = host.addComponent<decryptload>();
    int called = 0;
    runner->startStep(decryptload::callfnxtimeout(1, [&] { ++called; }));
    // 0.9 seconds stay short of the one-second wait, and the further 0.2 bring the total to 1.1
    // and pass it.
    h().advance(0.9f);
    EXPECT_EQ(called, 0);
    h().advance(0.2f);
    EXPECT_EQ(called, 1);
    // Without an action it only waits.
    auto quiet = runner->startStep(decryptload::callfnxtimeout(0, {}));
    h().step();
    EXPECT_TRUE(quiet.done());

    h().addScene("Next", R"({"scene": "Next", "objects": [{"name": "Marker"}]})");
    engine::GameObject& keeper = world().createObject("Keeper");
    // Loading "Next" replaces the current scene. The object that runs the step has to survive
    // that, or the step would go with it before calling back.
    world().dontDestroyOnLoad(keeper);
    std::vector<bool> results;
    keeper.addComponent<decryptload>()->startStep(
        decryptload::LoadGameScene("Next", [&](bool loaded) { results.push_back(loaded); }));
    EXPECT_TRUE(results.empty());
    h().step(3);
    // Comparing the whole list checks that the callback came exactly once as well as that it
    // reported success.
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(world().scenes().activeSceneName(), "Next");
    const auto& lines = h().log().lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const auto& l) { return l.text == "Load"; }));
}

}  // namespace
