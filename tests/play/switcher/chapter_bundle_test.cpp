#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/crypto/base64.h"
#include "engine/scene/bundle/bundles.h"
#include "engine/scene/scene_manager.h"
#include "fixture_game.h"
#include "play/results/analytics.h"
#include "play/session/user_details.h"
#include "play/switcher/loader_script.h"
#include "standin/route.h"
#include "switcher_fixture.h"
#include "tools/orrery_bundle/pack.h"

namespace {

// The fixture chapter packed into a bundle and opened the way the app opens a chapter, with a
// logged-in grade 9 student, so the poster's results reach the stand-in.
class ChapterBundle : public SwitcherFixture {
  protected:
    void SetUp() override {
        // Goes past SwitcherFixture::SetUp, which would add the fixture's scenes and resources to
        // the harness by name; here they have to come out of the bundle.
        ShellFixture::SetUp();
        if (HasFatalFailure()) return;
        registerComponents();
        ASSERT_NO_FATAL_FAILURE(startLoggedInSession(session));
    }

    void openPackedChapter() {
        std::string error;
        auto chapter = bundle_pack::readChapter(fixtureDir(), error);
        ASSERT_TRUE(chapter) << error;
        const std::vector<uint8_t> key(32, 0x5a), iv(16, 0x21);
        auto packed = bundle_pack::packChapter(*chapter, key, iv, error);
        ASSERT_TRUE(packed) << error;
        EXPECT_EQ(packed->sceneName, "Chapter");
        auto load = engine::Bundles::of(world()).loadFromMemoryAsync(packed->encrypted, packed->keyBase64,
                                                                     engine::crypto::base64Encode(iv));
        // The load runs across frames, so bundle and error are read only after isDone turns true.
        ASSERT_TRUE(stepUntil([&] { return load->isDone(); }));
        ASSERT_TRUE(load->bundle) << load->error;
        world().scenes().loadSceneAsync(packed->sceneName);
        ASSERT_TRUE(stepUntilScene("Chapter"));
        h().step();
    }

    size_t posts() { return server().requestsTo(standin::Route::ResultPost).size(); }

    userDetails* session = nullptr;
};

TEST_F(ChapterBundle, AReplayedGameKeepsThePosterSoOnlyTheFirstResultIsPosted) {
    ASSERT_NO_FATAL_FAILURE(openPackedChapter());
    auto* ls = world().findObjectOfType<LoaderScript>();
    ASSERT_NE(ls, nullptr);
    ASSERT_TRUE(Class9::Analytics::_analytics);

    tapOn(*world().find("PlayButton"));
    stepSeconds(0.05f);
    ASSERT_NE(world().find("SwPlainGame(Clone)"), nullptr);
    tapOn(*world().find("WinButton"));
    // The post is sent by a coroutine; counting before it completes could still find none.
    ASSERT_TRUE(waitFor([&] { return Class9::Analytics::_analytics->isCoroutineCompleted; }));
    ASSERT_EQ(posts(), 1u);
    const std::string body = server().requestsTo(standin::Route::ResultPost).front().body;
    EXPECT_NE(body.find("\"status\":true"), std::string::npos) << body;
    EXPECT_NE(body.find("fixture-game"), std::string::npos) << body;

    // A Ref turns false once its object is destroyed, which is how the check after the replay sees
    // that the played copy is gone.
    engine::Ref<engine::GameObject> played = ls->currentScene;
    tapOn(*world().find("ReplayButton"));
    stepSeconds(0.05f);
    EXPECT_FALSE(played);
    ASSERT_NE(world().find("SwPlainGame(Clone)"), nullptr);
    tapOn(*world().find("LoseButton"));
    // Leaves time for a second post to arrive. The results list shows that the loss was reached,
    // so an unchanged count means the poster held it back.
    stepSeconds(0.5f);
    EXPECT_EQ(FixtureGame::results(), (std::vector<std::string>{"won", "lost"}));
    EXPECT_EQ(posts(), 1u) << "the poster lives on through the replay";
}

}  // namespace
