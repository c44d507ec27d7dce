/*
 * Exercises three parts of the learn kit: a camera that glides between stages, info panels that
 * block further clicks while open, and slide pages. Scenes come from JSON files beside the test
 * and are driven by pressing their buttons or calling component handlers directly. The glide is
 * measured in steps, so the tests count frames and not seconds. The panels keep their open flags
 * in static members, which makes closing a panel and leaving a scene the two points where those
 * flags must be cleared.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/register_render.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_source.h"
#include "engine/testing/harness.h"
#include "engine/ui/register_ui.h"
#include "kit/learn/learn_info.h"
#include "kit/learn/learn_manager.h"
#include "kit/learn/learn_slides.h"
#include "kit/learn/register_learn.h"

namespace {

using Manager = Class9::Proabability::LearnManager;

class LearnTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::registerRenderComponents(engine::registry());
        engine::registerUiComponents(engine::registry());
        registerLearnComponents(engine::registry());
    }
    // The ASSERT macros merely return from this helper, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well. An error logged while the scene loads or
    // during its first step also counts as a failed load.
    void load(const std::string& file, const std::string& name) {
        auto text = engine::readTextFile(engine::testing::sourceDir() + "/tests/kit/learn/" + file);
        ASSERT_TRUE(text);
        h.addScene(name, *text);
        ASSERT_TRUE(h.loadScene(name));
        h.step();
        for (const auto& line : h.log().lines()) ASSERT_NE(line.level, engine::LogLevel::Error) << line.text;
    }
    // find() skips inactive objects.
    engine::GameObject* object(const std::string& name) {
        for (engine::GameObject* r : h.world().roots())
            if (r->name == name) return r;
        ADD_FAILURE() << "no object " << name;
        return nullptr;
    }
    // Copes with the null that object() returns for an unknown name. The helpers below dereference
    // it directly, so they need names that exist in the loaded scene.
    bool shown(const std::string& name) {
        engine::GameObject* o = object(name);
        return o && o->activeSelf();
    }
    std::string text(const std::string& name) { return object(name)->getComponent<engine::Text>()->text; }
    void press(const std::string& name) { object(name)->getComponent<engine::Button>()->press(); }
    Manager& manager() { return *object("Learn")->getComponent<Manager>(); }
    engine::Vector3 cam() { return object("Cam")->transform().position(); }
    engine::testing::Harness h;
};

// Walks from stage 0 to 2 and back. A button that leads past the new stage's end hides on the
// press, whereas one that becomes usable again appears when the glide is over. Going from 0 to 1,
// Previous is still hidden at once and shown afterwards; going from 1 to 2, Next disappears
// immediately and stays away.
TEST_F(LearnTest, StageButtonsFollowTheGlides) {
    ASSERT_NO_FATAL_FAILURE(load("stages.json", "Stages"));
    struct Row {
        const char* button;
        int stage;
        bool nextAtOnce, previousAtOnce;  // right after the press
        bool nextAfter, previousAfter;    // after the glide
    };
    const Row rows[] = {
        {"Next", 1, true, false, true, true},
        {"Next", 2, false, true, false, true},
        {"Previous", 1, false, true, true, true},
        {"Previous", 0, true, false, true, false},
    };
    for (const Row& r : rows) {
        press(r.button);
        EXPECT_EQ(manager().CurrentStageIndex, r.stage) << r.button << " " << r.stage;
        EXPECT_EQ(shown("Next"), r.nextAtOnce) << r.stage;
        EXPECT_EQ(shown("Previous"), r.previousAtOnce) << r.stage;
        // Sixty steps outlast a glide, which is over by step 52, so the next row starts with the
        // block released.
        h.step(60);
        EXPECT_FALSE(manager().block);
        EXPECT_EQ(shown("Next"), r.nextAfter) << r.stage;
        EXPECT_EQ(shown("Previous"), r.previousAfter) << r.stage;
    }
}

// Runs the same glide at two frame times, one four times the other, and with game time both
// running and stopped. In all four runs it must end at the same step count.
TEST_F(LearnTest, TheGlideCountsFramesNotTime) {
    ASSERT_NO_FATAL_FAILURE(load("stages.json", "Stages"));
    const float frameTimes[] = {1.f / 60.f, 1.f / 15.f};
    for (float frameTime : frameTimes) {
        for (bool paused : {false, true}) {
            h.frameTime = frameTime;
            // Reloading puts the camera and the stage index back to their start before each
            // combination.
            ASSERT_TRUE(h.loadScene("Stages"));
            h.step();
            h.world().time().timeScale = paused ? 0.f : 1.f;
            press("Next");
            EXPECT_TRUE(manager().block);
            // The glide is still running after 50 steps and done after 52, so it ends on step 51
            // or 52 whatever the frame time or time scale.
            h.step(50);
            EXPECT_TRUE(manager().block) << frameTime << " " << paused;
            EXPECT_LT(cam().x, 10.f);
            h.step(2);
            EXPECT_FALSE(manager().block) << frameTime << " " << paused;
            // Compared exactly, without a tolerance: the camera has to land on the stage's x and
            // not merely come close to it.
            EXPECT_EQ(cam().x, 10.f);
            EXPECT_EQ(cam().y, 5.f) << "the camera keeps its height";
            EXPECT_EQ(cam().z, 0.f);
            // Undone so that the next pass reloads and takes its first step at normal speed.
            h.world().time().timeScale = 1.f;
        }
    }
}

TEST_F(LearnTest, PressesDuringAGlideAreIgnored) {
    ASSERT_NO_FATAL_FAILURE(load("stages.json", "Stages"));
    press("Next");
    // Ten steps leave the glide well short of its end, so both calls arrive while block is set. If
    // either were accepted, the index would no longer be 1.
    h.step(10);
    manager().Next();
    manager().Previous();
    EXPECT_EQ(manager().CurrentStageIndex, 1);
    h.step(60);
    EXPECT_EQ(cam().x, 10.f);
}

TEST_F(LearnTest, ASingleStageNeverMoves) {
    auto text = engine::readTextFile(engine::testing::sourceDir() + "/tests/kit/learn/stages.json");
    ASSERT_TRUE(text);
    std::string json = *text;
    // Cuts the stage list down to its first entry. The 39 is the exact length of the searched
    // text: three entries of 11 characters, two separators of 2 and the two brackets. The text
    // must match the JSON file character for character, because a failed find gives npos and
    // replace would then throw.
    json.replace(json.find("[{\"ref\": 10}, {\"ref\": 11}, {\"ref\": 12}]"), 39, "[{\"ref\": 10}]");
    h.addScene("One", json);
    ASSERT_TRUE(h.loadScene("One"));
    h.step();
    manager().Next();
    h.step(60);
    EXPECT_EQ(manager().CurrentStageIndex, 0);
    EXPECT_EQ(cam().x, 0.f);
}

// Each kind of panel has its own static flag, per class and per namespace. The coin's open panel
// stops the die, which shares its class, but not the cell, which uses the other one.
TEST_F(LearnTest, AnOpenPanelBlocksItsOwnFormAndNamespaceOnly) {
    ASSERT_NO_FATAL_FAILURE(load("panels.json", "Panels"));
    auto coin = object("Coin")->getComponent<Class9::Proabability::ClickToLearn>();
    auto die = object("Die")->getComponent<Class9::Proabability::ClickToLearn>();
    coin->onMouseUpAsButton();
    EXPECT_TRUE(shown("Panel"));
    EXPECT_EQ(text("PanelTitle"), "Coin");
    // Ignored while the coin's panel is open, so both title and text must still be the coin's.
    die->onMouseUpAsButton();
    EXPECT_EQ(text("PanelTitle"), "Coin");
    EXPECT_EQ(text("PanelInfo"), "Two faces");

    // Other namespaces and the other form keep their own flags.
    EXPECT_FALSE(Class9::GRM::ClickToLearn::CurrentBlock);
    object("Cell")->getComponent<Class9::ObjectLearnScript>()->onMouseUpAsButton();
    EXPECT_TRUE(shown("InfoPanel"));
    EXPECT_EQ(text("InfoName"), "Cell");
    EXPECT_EQ(text("InfoData"), "Unit of life");
    EXPECT_TRUE(Class9::ObjectLearnScript::BlockTouch);
    EXPECT_FALSE(Class9::Parallel::ObjectLearnScript::BlockTouch);

    press("Close");
    EXPECT_FALSE(shown("Panel"));
    // The same call that was ignored before now succeeds, which shows that Close clears the flag
    // as well as hiding the panel.
    die->onMouseUpAsButton();
    EXPECT_TRUE(shown("Panel"));
    EXPECT_EQ(text("PanelTitle"), "Die");
    press("InfoClose");
    EXPECT_FALSE(shown("InfoPanel"));
    EXPECT_FALSE(Class9::ObjectLearnScript::BlockTouch);
}

// Static flags outlive the scene's objects. Without a reset when the scene goes away, the reloaded
// scene would refuse every click on its cards.
TEST_F(LearnTest, LeavingASceneWithAPanelOpenClearsTheFlags) {
    ASSERT_NO_FATAL_FAILURE(load("panels.json", "Panels"));
    object("Coin")->getComponent<Class9::Proabability::ClickToLearn>()->onMouseUpAsButton();
    object("Cell")->getComponent<Class9::ObjectLearnScript>()->onMouseUpAsButton();
    ASSERT_TRUE(Class9::Proabability::ClickToLearn::CurrentBlock);
    h.world().scenes().setBuildList({"Panels"});
    // Loads through the world's scene manager instead of the harness, and takes two steps before
    // the new scene is examined.
    h.world().scenes().loadScene("Panels");
    h.step(2);
    EXPECT_FALSE(Class9::Proabability::ClickToLearn::CurrentBlock);
    EXPECT_FALSE(Class9::ObjectLearnScript::BlockTouch);
    // Looked up again by name, since the objects of the earlier scene are gone after the reload.
    object("Die")->getComponent<Class9::Proabability::ClickToLearn>()->onMouseUpAsButton();
    EXPECT_EQ(text("PanelTitle"), "Die");
}

TEST_F(LearnTest, SlidesShowOnePageOfTheFirstEight) {
    ASSERT_NO_FATAL_FAILURE(load("panels.json", "Panels"));
    EXPECT_TRUE(shown("Page0"));
    auto& slides = *object("Slides")->getComponent<Class9::LearnSlides>();
    // With 3, just Page3 of the first eight is shown. With 8, j == i holds for none of 0 to 7, so
    // all eight must be hidden while Page8 stays visible.
    for (int i : {3, 8}) {
        slides.NextSlide(i);
        for (int j = 0; j < 8; ++j) EXPECT_EQ(shown("Page" + std::to_string(j)), j == i) << i << " " << j;
        EXPECT_TRUE(shown("Page8")) << "pages after the eighth are never touched";
    }
}

}  // namespace
