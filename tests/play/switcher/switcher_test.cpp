/*
 * Drives the chapter scene's LoaderScript through its life: starting on the menu, playing,
 * retrying, replaying, learning, swapping back, loading whole scenes and quitting. SetUp shortens
 * the frame to 4 ms and keeps the switcher and the menu object for the tests. Most checks turn on
 * currentScene, the one object the switcher tracks, and on the wait between a switch and its copy:
 * 10 ms for a plain start, 0.03 s for a replay. A test that changes the frame time therefore also
 * has to change its step counts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/key_code.h"
#include "engine/log/log.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"
#include "play/switcher/loader_script.h"
#include "switcher_fixture.h"

namespace {

class Switcher : public SwitcherFixture {
  protected:
    void SetUp() override {
        SwitcherFixture::SetUp();
        if (HasFatalFailure()) return;
        // Short frames, so the switcher's delays can be seen frame by frame.
        h().frameTime = 0.004f;
        ASSERT_NO_FATAL_FAILURE(open("Chapter"));
        ls = object("gameManager")->getComponent<LoaderScript>();
        ASSERT_NE(ls, nullptr);
        menu = object("ChapterMenu");
        ASSERT_NE(menu, nullptr);
    }

    // Whether the log holds these lines in this order (others may stand between).
    bool loggedInOrder(const std::vector<std::string>& expected) {
        // One cursor moves through the expected lines while the log is read once, so a, c is found
        // in a, b, c but not in c, a. An empty list always matches.
        size_t next = 0;
        for (const auto& line : h().log().lines())
            if (next < expected.size() && line.text == expected[next]) ++next;
        return next == expected.size();
    }

    LoaderScript* ls = nullptr;
    engine::GameObject* menu = nullptr;
};

TEST_F(Switcher, StartsOnTheMenuObjectInTheTogglesMode) {
    EXPECT_EQ(ls->currentScene.get(), menu);
    EXPECT_FALSE(ls->isAR);
    EXPECT_EQ(ls->exitcount, 0);
    EXPECT_TRUE(h().log().contains("GameManager:- "));
    EXPECT_TRUE(h().log().contains("90"));  // the switcher object's local rotation
}

TEST_F(Switcher, PlayHidesTheMenuAtOnceAndCopiesThePlainVersion10msLater) {
    // Drops what the scene logged on opening, so the order check at the end sees only lines from
    // this play.
    h().log().clear();
    tap("PlayButton");
    EXPECT_FALSE(menu->activeSelf());
    EXPECT_EQ(copiesOf("SwPlainGame"), 0);
    EXPECT_EQ(ls->currentScene.get(), menu) << "until the copy, the hidden menu stays current";

    h().step(2);  // 8 ms
    EXPECT_EQ(copiesOf("SwPlainGame"), 0);
    h().step();  // 12 ms
    ASSERT_EQ(copiesOf("SwPlainGame"), 1);
    EXPECT_EQ(copiesOf("SwArGame"), 0);

    engine::GameObject* copy = ls->currentScene.get();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name, "SwPlainGame(Clone)");
    EXPECT_EQ(copy->parent(), nullptr);
    // The loaded resource is the template itself; playing must put a separate object into the
    // world and not use the template.
    const engine::GameObject* original = world().resources().load("SwPlainGame");
    ASSERT_NE(original, nullptr);
    EXPECT_NE(copy, original);
    EXPECT_LT((copy->transform().position() - engine::Vector3(0, 0, 5)).magnitude(), 1e-4f);
    EXPECT_NEAR(copy->transform().eulerAngles().y, 45.f, 1e-3f);
    EXPECT_TRUE(loggedInOrder({"friction if", "Instance", "normal scene ChapterMenu",
                               "Normal Scene ChapterMenu", "normal scene SwPlainGame"}));
}

TEST_F(Switcher, ARetryDestroysTheRunningCopyAndStartsFromAFreshOne) {
    ls->mainGameScene();
    h().step(3);
    // Watches the first copy without keeping it alive: the Ref turns false when the switcher
    // destroys it.
    engine::Ref<engine::GameObject> first = ls->currentScene;
    ASSERT_TRUE(first);
    h().log().clear();

    ls->mainGameScene();
    // One frame, 4 ms, is enough for the old copy to go but too short for the new one; the two
    // frames stepped further down bring the total to 12 ms, past the 10 ms wait.
    h().step();
    EXPECT_FALSE(first) << "the running copy is destroyed";
    EXPECT_TRUE(h().log().contains("friction else ChapterMenu"));
    EXPECT_FALSE(menu->activeSelf());
    h().step(2);
    ASSERT_EQ(copiesOf("SwPlainGame"), 1);
    EXPECT_NE(ls->currentScene.get(), nullptr);

    // Back to the menu object: shown in place, at once.
    ls->startScenes(menu);
    EXPECT_TRUE(menu->activeSelf());
    EXPECT_EQ(ls->currentScene.get(), menu);
    h().step();
    EXPECT_EQ(copiesOf("SwPlainGame"), 0);
    EXPECT_TRUE(h().log().contains("menu"));
}

// A mode, the template that it must copy and the template of the other mode, which must stay
// without copies.
struct ReplayCase {
    bool arToggle;
    const char* version;
    const char* other;
};

class Replay : public Switcher, public ::testing::WithParamInterface<ReplayCase> {};

TEST_P(Replay, TheActivitysReplayButtonRestartsTheVersionOfTheMode) {
    const ReplayCase& c = GetParam();
    // The scene starts with AR off, so one tap selects it and the plain case taps nothing.
    if (c.arToggle) tap("ArToggle");
    EXPECT_EQ(ls->isAR, c.arToggle);
    tap("PlayButton");
    h().step(3);
    engine::Ref<engine::GameObject> first = ls->currentScene;
    ASSERT_TRUE(first);
    ASSERT_EQ(first->name, std::string(c.version) + "(Clone)");
    // Cleared after the first start, so the lines checked below can come only from the replay.
    h().log().clear();

    tap("ReplayButton");
    EXPECT_FALSE(first);
    EXPECT_TRUE(h().log().contains(std::string(" here also we have it") + c.version));
    // 0.03 s after the tap: 7 frames are 28 ms, 8 are 32 ms.
    h().step(7);
    EXPECT_EQ(copiesOf(c.version), 0);
    h().step();
    ASSERT_EQ(copiesOf(c.version), 1);
    EXPECT_EQ(copiesOf(c.other), 0);
    EXPECT_EQ(ls->currentScene->name, std::string(c.version) + "(Clone)");
    EXPECT_FALSE(menu->activeSelf());
    EXPECT_TRUE(h().log().contains("MenuScene ChapterMenu"));
}

INSTANTIATE_TEST_SUITE_P(Modes, Replay,
                         ::testing::Values(ReplayCase{false, "SwPlainGame", "SwArGame"},
                                           ReplayCase{true, "SwArGame", "SwPlainGame"}),
                         [](const auto& p) { return std::string(p.param.arToggle ? "Ar" : "Plain"); });

TEST_F(Switcher, ARestartFromTheMenuDestroysTheMenuObjectItself) {
    // Nothing has been played yet, so the current object is the menu. A replay destroys the
    // current object where a normal start would hide it, and the menu is gone for good.
    ls->ReplayGameScene();
    h().step();
    EXPECT_EQ(object("ChapterMenu"), nullptr);
    // 0.04 s is long enough for the replay's wait of 0.03 s to run out.
    stepSeconds(0.04f);
    EXPECT_EQ(copiesOf("SwPlainGame"), 1);

    // The extra version restarts the same way.
    ls->PlayExtrascene();
    h().step();
    EXPECT_EQ(copiesOf("SwPlainGame"), 0);
    stepSeconds(0.04f);
    EXPECT_EQ(copiesOf("SwExtraGame"), 1);
    EXPECT_EQ(ls->currentScene->name, "SwExtraGame(Clone)");
}

TEST_F(Switcher, TwoSwitchesWithin10msLeaveAnOrphanCopy) {
    // The second call comes before the first copy exists, so it finds no copy to destroy and both
    // waits end in one. currentScene can hold only one of the two, which leaves the other
    // untracked.
    ls->mainGameScene();
    ls->mainGameScene();
    h().step(3);
    ASSERT_EQ(copiesOf("SwPlainGame"), 2);

    // The next switch destroys just the tracked copy, so one SwPlainGame stays beside the new
    // SwLearn.
    ls->openlearn();
    stepSeconds(0.02f);
    EXPECT_EQ(copiesOf("SwPlainGame"), 1) << "only the current copy is left";
    ASSERT_EQ(copiesOf("SwLearn"), 1);
    EXPECT_NE(object("LearnPanel"), nullptr);
}

TEST_F(Switcher, AfterSwapSceneTheMenuStaysVisibleUnderTheNextVersion) {
    tap("LearnButton");
    stepSeconds(0.02f);
    ASSERT_EQ(copiesOf("SwLearn"), 1);

    // The menu is shown and currentScene emptied within the call, while the learn copy is checked
    // only after a frame has passed.
    ls->swapscene();
    EXPECT_TRUE(menu->activeSelf());
    EXPECT_FALSE(ls->currentScene);
    h().step();
    EXPECT_EQ(copiesOf("SwLearn"), 0);
    EXPECT_TRUE(h().log().contains("swapScene"));

    tap("PlayButton");
    stepSeconds(0.02f);
    EXPECT_EQ(copiesOf("SwPlainGame"), 1);
    EXPECT_TRUE(menu->activeSelf()) << "there was no current object to hide";
}

TEST_F(Switcher, ATimeScaleOfZeroHoldsTheCopyBack) {
    // The wait runs on scaled game time: 50 frames at scale 0 add nothing to it, and the 3 frames
    // after the scale is restored give the 12 ms it needs.
    world().time().timeScale = 0.f;
    ls->mainGameScene();
    h().step(50);
    EXPECT_EQ(copiesOf("SwPlainGame"), 0);
    world().time().timeScale = 1.f;
    h().step(3);
    EXPECT_EQ(copiesOf("SwPlainGame"), 1);
}

TEST_F(Switcher, TheSecondEscapeQuitsTheAppHoweverLateItComes) {
    h().pressKey(engine::KeyCode::Escape);
    h().step();
    EXPECT_EQ(ls->exitcount, 1);
    EXPECT_FALSE(world().quitRequested());
    EXPECT_FALSE(h().log().contains("Exit From App"));

    // The count does not run out with time: 20 s after the first press it still stands at 1, so
    // the next press reaches 2 and quits.
    h().advance(20.f);
    EXPECT_FALSE(world().quitRequested());
    h().pressKey(engine::KeyCode::Escape);
    h().step();
    EXPECT_EQ(ls->exitcount, 2);
    EXPECT_TRUE(world().quitRequested());
    EXPECT_TRUE(h().log().contains("Exit From App"));
}

// A mode, the scene it must load and whether the NonAR line is expected, which holds for the plain
// mode alone.
struct LoadCase {
    bool arToggle;
    const char* scene;
    bool logsNonAR;
};

class LoadWholeScene : public Switcher, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadWholeScene, LoadsTheSceneOfTheMode) {
    const LoadCase& c = GetParam();
    if (c.arToggle) tap("ArToggle");
    // Emptied after the toggle tap, so the NonAR check covers only what the scene button sets off.
    h().log().clear();
    tap("SceneButton");
    ASSERT_TRUE(stepUntilScene(c.scene));
    EXPECT_EQ(h().log().contains("NonAR"), c.logsNonAR);
}

// The scene names double as test names, so each case needs a different one.
INSTANTIATE_TEST_SUITE_P(Modes, LoadWholeScene,
                         ::testing::Values(LoadCase{false, "ChapterPlain", true},
                                           LoadCase{true, "ChapterAr", false}),
                         [](const auto& p) { return std::string(p.param.scene); });

TEST_F(Switcher, TheToggleCanBeTurnedBackBeforePlaying) {
    // Two taps bring the toggle back to where it started. isAR must follow both of them, and the
    // copy made afterwards must be the plain one.
    tap("ArToggle");
    tap("ArToggle");
    EXPECT_FALSE(ls->isAR);
    tap("PlayButton");
    stepSeconds(0.02f);
    EXPECT_EQ(copiesOf("SwPlainGame"), 1);
    EXPECT_EQ(copiesOf("SwArGame"), 0);
}

}  // namespace
