/*
 * Checks what happens to a round when the player navigates away from its scene. A small behaviour
 * ties a round to a leave handler, the navigation singleton is asked for another level, and the
 * result journal shows what was sent. The tests cover a round still open, one already decided or
 * disabled, and a scene whose result poster is gone. In each of them the scene change itself must
 * still go through.
 */
#include "kit/round/leave_post.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/scene/scene_source.h"
#include "engine/testing/harness.h"
#include "play/navigation/loadscene.h"
#include "play/navigation/register_navigation.h"
#include "play/results/register_results.h"
#include "play/results/result_journal.h"
#include "play/switcher/register_switcher.h"

namespace {

// A grade 7 game that posts a loss when its scene is left before its verdict.
struct LeavingGame : engine::Behaviour {
    kit::GameRound<Class7::Analytics> round;
    // Built from round, so round has to be declared first.
    kit::LeavePost<Class7::loadscene> leavePost{round};
    // The subscription follows the enabled state, which is why disabling the game is enough to
    // silence it.
    void onEnable() override { leavePost.onEnable(); }
    void onDisable() override { leavePost.onDisable(); }
    static void declare(engine::TypeBuilder<LeavingGame>&) {}
};

class LeavePostTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto& r = engine::registry();
        // The component types are registered before the load, because the scene text refers to
        // them by name.
        registerResultsComponents(r);
        registerSwitcherComponents(r);
        registerNavigationComponents(r);
        r.add<LeavingGame>("Test.LeavingGame");
        auto text = engine::readTextFile(engine::testing::sourceDir() + "/tests/kit/round/leave_game.json");
        ASSERT_TRUE(text);
        h.addScene("LeaveGame", *text);
        h.addScene("Menu_Heat", R"({"scene": "Menu_Heat", "objects": []})");
        ASSERT_TRUE(h.loadScene("LeaveGame"));
        h.step();
    }
    LeavingGame& game(const char* name) { return *h.find(name)->getComponent<LeavingGame>(); }
    void leave() {
        Class7::loadscene::instance->loadlevels("Menu_Heat");
        // Gives the scene change frames to complete before the active scene is checked.
        h.step(3);
    }
    engine::testing::Harness h;
};

TEST_F(LeavePostTest, LeavingBeforeTheVerdictPostsOneLossAndTheSceneIsLeft) {
    // Leaving has to work from a frozen game, and the next scene must not inherit the zero time
    // scale.
    h.world().time().timeScale = 0.f;
    leave();
    const auto& journal = shell::sentDataJournal();
    // Both games handle the leave in registration order; only the first call posts.
    ASSERT_EQ(journal.size(), 2u);
    EXPECT_EQ(journal[0].grade, 7);
    EXPECT_EQ(journal[0].gameId, "g-leave");
    EXPECT_FALSE(journal[0].won);
    EXPECT_TRUE(journal[0].posted);
    EXPECT_FALSE(journal[1].posted);
    EXPECT_EQ(h.world().scenes().activeSceneName(), "Menu_Heat");
    EXPECT_EQ(h.world().time().timeScale, 1.f);
}

TEST_F(LeavePostTest, AfterAVerdictOrWhileDisabledNothingIsSent) {
    game("First").round.win();
    // First already has its verdict and Second no longer listens, so the win stays the single
    // journal entry.
    game("Second").setEnabled(false);
    EXPECT_FALSE(game("Second").leavePost.subscribed());
    leave();
    const auto& journal = shell::sentDataJournal();
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_TRUE(journal[0].won);
    EXPECT_EQ(h.world().scenes().activeSceneName(), "Menu_Heat");
}

TEST_F(LeavePostTest, WithoutAPosterTheRoundEndsAndTheSceneIsLeft) {
    h.world().destroyImmediate(*h.find("Analytics"));
    LeavingGame& first = game("First");
    Class7::loadscene::instance->loadlevels("Menu_Heat");
    // Checked before stepping, while the old scene and this reference still exist.
    EXPECT_TRUE(first.round.ended());
    h.step(3);
    EXPECT_TRUE(shell::sentDataJournal().empty());
    EXPECT_EQ(h.world().scenes().activeSceneName(), "Menu_Heat");
}

}  // namespace
