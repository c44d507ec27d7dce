/*
 * Plays the lens levels, in which a ray from a light source has to pass through each lens in turn
 * and reach a sheet of paper. Tests drag lenses onto their marks, step frames and check the chain
 * of hits, the flames, the countdown and the posted results. Light travels along the chain over
 * several frames, so tests wait a few frames after a lens moves. A level ends in a win when the
 * paper burns or in a loss when time runs out or the player leaves. Scene order comes from the
 * chapter's manifest, which the next-level button depends on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_source.h"
#include "engine/testing/harness.h"
#include "engine/ui/screen_rect.h"
#include "engine/ui/toggle.h"
#include "play/navigation/loadscene.h"
#include "science/physics/lens_levels/lens_levels.h"
#include "science/physics/register_physics.h"
#include "tests/kit/support/activity_harness.h"

namespace {

using engine::Vector3;

// Shares one way of opening a level and of placing a lens, so that the tests differ only in what
// they do to the light.
class LensLevels : public ::testing::Test {
  protected:
    void SetUp() override {
        registerPhysicsActivityComponents(engine::registry());
        ASSERT_TRUE(a.addChapter("class7/light"));
        a.stubScenes({"PhysicsMainMenu"});
        log = std::make_shared<engine::CaptureSink>();
        engine::log::addSink(log);
        auto manifest = engine::readTextFile(engine::testing::sourceDir() +
                                             "/content/chapters/class7/light/manifest.json");
        // Stops before the pointer is read: without the manifest there is nothing to parse.
        ASSERT_TRUE(manifest);
        const nlohmann::json parsed = nlohmann::json::parse(*manifest);
        // Keeps the manifest's own order, as a scene's place in this list becomes its index in the
        // bundle.
        for (const auto& scene : parsed["scenes"]) order.push_back(scene["name"]);
    }
    void TearDown() override { engine::log::removeSink(log); }
    void open(const std::string& scene) {
        // The scene list is set before opening, so that the opened scene has an index from which a
        // next level can be counted.
        a.world().scenes().setBundleScenes(order);
        ASSERT_TRUE(a.open(scene));
        // Added after the scene is open, and again on each call, so every level a test opens this
        // way gets its shell.
        a.addShell(7, "70101", "Light");
        a.frames(2);
    }
    void tapUi(const std::string& name) {
        a.harness().tap(engine::screenRect(*a.object(name)).center());
        a.frames(2);
    }
    Class7::ray* ray(const std::string& name) { return a.object(name)->getComponent<Class7::ray>(); }
    // Drags a lens onto its mark (height and turn kept), then lets a few frames pass.
    void placeLens(int i) {
        // Both positions are read before the drag. The target takes x and z from the mark and y
        // from the lens, so a lens stays at its own height.
        const Vector3 mark = a.object("Mark" + std::to_string(i))->transform().position();
        const Vector3 at = a.object("Lens" + std::to_string(i))->transform().position();
        a.dragObjectTo("Lens" + std::to_string(i), Vector3(mark.x, at.y, mark.z), 20);
        // The drag follows the pointer at the lens's depth; set the last bit by hand.
        a.object("Lens" + std::to_string(i))->transform().setPosition(Vector3(mark.x, at.y, mark.z));
        // Lets the rays find the lens in its new place and pass the light on before the caller
        // checks.
        a.frames(3);
    }
    // The first flame stands for the whole fire in these checks.
    bool flames() { return a.object("Flame1")->activeSelf(); }

    kit_test::ActivityHarness a;
    std::shared_ptr<engine::CaptureSink> log;
    std::vector<std::string> order;
};

TEST_F(LensLevels, LensesBendByTheirKindAboutTheirRightAxis) {
    open("Level3_Lens");
    struct Case {
        const char* name;
        float angle;
    };
    auto& w = a.world();
    for (const Case& c : {Case{"LightSource", 0.f}, Case{"Lens1", -135.f}, Case{"Lens2", -45.f}}) {
        SCOPED_TRACE(c.name);
        // The source's own ray is not turned, hence angle 0; each lens carries its own signed
        // angle.
        EXPECT_FLOAT_EQ(ray(c.name)->angles, c.angle);
    }
    // The source's ray starts yoffset above it and runs along its forward axis.
    Class7::ray* source = ray("LightSource");
    const Vector3 s = a.object("LightSource")->transform().position();
    EXPECT_NEAR(source->startpos.y, s.y + source->yoffset, 1e-5f);
    const auto& line = a.object("LightSource")->getComponent<engine::LineRenderer>()->positions();
    // Guards the two index reads below: a line with fewer points would be read past its end.
    ASSERT_EQ(line.size(), 2u);
    const Vector3 dir = (line[1] - line[0]).normalized();
    const Vector3 fwd = a.object("LightSource")->transform().forward();
    // Both vectors have length one, so their distance measures only the difference in direction,
    // whatever the length of the line.
    EXPECT_NEAR(Vector3::distance(dir, fwd), 0.f, 1e-4f);
    (void)w;
}

TEST_F(LensLevels, AChainLitFrameByFrameBurnsThePaperAndWins) {
    open("Level2_Lens");
    // The lens starts off the light, so the hit checked after placing it is due to the move.
    EXPECT_FALSE(ray("Lens1")->ishit);
    tapUi("StartButton");
    placeLens(1);
    EXPECT_TRUE(ray("Lens1")->ishit);
    // lensespoint holds what a ray currently strikes, so reading it link by link shows how far the
    // light has come.
    EXPECT_EQ(ray("LightSource")->lensespoint.get(), a.object("Lens1"));
    EXPECT_FALSE(flames());
    placeLens(2);
    a.frames(3);
    EXPECT_TRUE(ray("Lens2")->ishit);
    EXPECT_TRUE(flames());
    EXPECT_TRUE(log->contains("flame"));
    EXPECT_TRUE(a.object("WinningText")->activeSelf());
    EXPECT_TRUE(a.object("NextControls")->activeSelf());
    // Winning posts at once, without leaving the level, and exactly once.
    ASSERT_EQ(a.journal().size(), 1u);
    EXPECT_TRUE(a.journal()[0].won);

    // The first lens taken out: it, then the second lens, then the paper go dark, one link per
    // update, each lens saying "hello".
    log->clear();
    // Moved through its transform and not by a drag, so the frames counted below start from one
    // sudden change.
    a.object("Lens1")->transform().setPosition(Vector3(-2.8f, 0.5f, -2.4f));
    a.frames();
    EXPECT_FALSE(ray("Lens1")->ishit);
    EXPECT_TRUE(ray("Lens2")->ishit);
    EXPECT_TRUE(flames());
    a.frames();
    EXPECT_FALSE(ray("Lens2")->ishit);
    EXPECT_TRUE(flames());
    a.frames();
    EXPECT_FALSE(flames());
    // Counting over all three frames shows that each lens reports going dark once, and not again
    // on every frame it stays dark.
    size_t hellos = 0;
    for (const auto& l : log->lines())
        if (l.text == "hello") ++hellos;
    EXPECT_EQ(hellos, 2u);
    // Back in place: the light reaches the paper again and it burns again, with no second post;
    // the countdown stays stopped.
    placeLens(1);
    a.frames(3);
    EXPECT_TRUE(ray("Lens1")->ishit);
    EXPECT_EQ(ray("Lens1")->lensespoint.get(), a.object("Lens2"));
    EXPECT_TRUE(ray("Lens2")->ishit);
    EXPECT_TRUE(flames());
    EXPECT_EQ(a.journal().size(), 1u);
    // The text counts whole seconds, so a clock still running would change it within the two
    // seconds that follow.
    const std::string shown = a.object("ClockText")->getComponent<engine::TextMesh>()->text;
    a.seconds(2.f);
    EXPECT_EQ(a.object("ClockText")->getComponent<engine::TextMesh>()->text, shown);
}

TEST_F(LensLevels, ALensSweptThroughTheLightBurnsNothingUntilItIsLetGo) {
    open("Level2_Lens");
    tapUi("StartButton");
    // The second lens goes first: with Lens1 still off the light nothing reaches it, and the paper
    // stays dark.
    placeLens(2);
    ASSERT_FALSE(flames());
    // One press: the first lens dragged onto its mark and on past it, then let go off the light.
    const engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    // Drops the depth from the projected point, as touches need only the two screen coordinates.
    auto screen = [&](const Vector3& p) {
        const Vector3 v = cam->worldToScreenPoint(p);
        return engine::Vector2(v.x, v.y);
    };
    const Vector3 start = a.object("Lens1")->transform().position();
    const Vector3 mark = a.object("Mark1")->transform().position();
    const Vector3 onMark(mark.x, start.y, mark.z);
    // Brings the pointer over the lens before the press, so the touch starts on it.
    a.world().input().mouseMove(screen(start));
    a.harness().touchDown(0, screen(start));
    a.frames(2);
    // Twenty small steps, one frame each, move the lens the way a finger would, so the rays are
    // worked out at places along the way.
    for (int i = 1; i <= 20; ++i) {
        a.harness().touchMove(0, screen(Vector3::lerp(start, onMark, static_cast<float>(i) / 20.f)));
        a.frames(1);
    }
    // Gives the light time to run down the chain from the source to the paper while the touch is
    // still down.
    a.frames(4);
    // Held on the mark, the light runs through both lenses to the paper...
    ASSERT_LT(Vector3::distance(a.object("Lens1")->transform().position(), onMark), 0.3f);
    // Needed for the checks below to mean anything: if the light missed the paper, no flame would
    // prove nothing.
    ASSERT_EQ(ray("Lens2")->lensespoint.get(), a.object("Paper"));
    // ...and nothing burns while the lens is held.
    EXPECT_FALSE(flames());
    EXPECT_FALSE(log->contains("flame"));
    EXPECT_FALSE(a.object("WinningText")->activeSelf());
    EXPECT_TRUE(a.journal().empty());
    // Far enough from the mark in both x and z to take the lens out of the light before it is let
    // go.
    const Vector3 away(onMark.x + 2.5f, start.y, onMark.z - 1.5f);
    for (int i = 1; i <= 10; ++i) {
        a.harness().touchMove(0, screen(Vector3::lerp(onMark, away, static_cast<float>(i) / 10.f)));
        a.frames(1);
    }
    a.harness().touchUp(0, screen(away));
    a.frames(5);
    EXPECT_FALSE(flames());
    EXPECT_FALSE(a.object("WinningText")->activeSelf());
    EXPECT_TRUE(a.journal().empty());
    // Time left and no win together show that the level is still being played, neither won nor
    // timed out.
    EXPECT_GT(a.object("Clock")->getComponent<Class7::clocklens>()->timeleft, 0.f);
    EXPECT_FALSE(a.object("Paper")->getComponent<Class7::fianl>()->win) << "the countdown runs on";
    // Let go on the mark: the verdict burns the paper and wins.
    placeLens(1);
    EXPECT_TRUE(flames());
    EXPECT_TRUE(log->contains("flame"));
    EXPECT_TRUE(a.object("WinningText")->activeSelf());
    ASSERT_EQ(a.journal().size(), 1u);
    EXPECT_TRUE(a.journal()[0].won);
}

TEST_F(LensLevels, TheCountdownWaitsForTrackingAndTimesOutLost) {
    open("Level1_Lens_AR");
    // The static pointer leads to the clock of the open level, so it is read only after the scene
    // has been opened.
    auto* clock = Class7::clocklens::_clock.get();
    ASSERT_NE(clock, nullptr);
    // Shortened so that the time-out comes within a few simulated seconds.
    clock->timeleft = 2.5f;
    tapUi("StartButton");
    a.seconds(2.f);
    // Start was pressed, yet two seconds pass without any being taken off, because the target has
    // not been found.
    EXPECT_FLOAT_EQ(clock->timeleft, 2.5f);
    a.findTarget("lens");
    a.seconds(0.7f);
    // 2.5 - 0.7 leaves about 1.8 seconds, shown as 1: the text drops the fraction and does not
    // round.
    EXPECT_EQ(a.object("ClockText")->getComponent<engine::TextMesh>()->text, "Time Left:1");
    a.seconds(2.f);
    // Two more seconds would carry 1.8 below zero, and the text has to stop at 0 and not show a
    // negative number.
    EXPECT_EQ(a.object("ClockText")->getComponent<engine::TextMesh>()->text, "Time Left:0");
    EXPECT_TRUE(a.object("LostPanel")->activeSelf());
    ASSERT_EQ(a.journal().size(), 1u);
    EXPECT_FALSE(a.journal()[0].won);
    // Behind the lost panel the lenses stay where they are.
    const Vector3 before = a.object("Lens1")->transform().position();
    const Vector3 mark = a.object("Mark1")->transform().position();
    a.dragObjectTo("Lens1", Vector3(mark.x, before.y, mark.z), 20);
    EXPECT_LT(Vector3::distance(a.object("Lens1")->transform().position(), before), 1e-4f);
}

TEST_F(LensLevels, EveryLevelHasAWorkingArrangementAndLeavingEarlyPostsLost) {
    for (int k = 1; k <= 3; ++k) {
        for (bool ar : {false, true}) {
            const std::string scene = "Level" + std::to_string(k) + "_Lens" + (ar ? "_AR" : "");
            SCOPED_TRACE(scene);
            open(scene);
            if (ar) a.findTarget("lens");
            // Levels hold different numbers of lenses, so the loop runs until no object of the
            // next number exists. They are placed in order from the source outwards.
            for (int i = 1; a.world().find("Lens" + std::to_string(i)); ++i) placeLens(i);
            a.frames(4);
            // Start was not pressed here, so the paper burns by the light alone, whether or not
            // the countdown runs.
            EXPECT_TRUE(flames());
        }
    }
    open("Level1_Lens");
    a.frames(2);
    tapUi("MenuButton");
    a.frames(3);
    EXPECT_EQ(a.activeScene(), "Menu_Lens_7");
    // Earlier levels in this test have already posted, so only the newest entry tells how this
    // exit ended.
    ASSERT_FALSE(a.journal().empty());
    EXPECT_FALSE(a.journal().back().won);
}

TEST_F(LensLevels, NextLevelAndTheMenuKeepTheMode) {
    open("Level1_Lens");
    placeLens(1);
    a.frames(3);
    const int index = a.world().scenes().activeSceneIndex();
    tapUi("NextButton");
    a.frames(3);
    // The step is two places in manifest order, passing over the scene between; the name checked
    // next confirms that the level is still the version without AR.
    EXPECT_EQ(a.world().scenes().activeSceneIndex(), index + 2);
    EXPECT_EQ(a.activeScene(), "Level2_Lens");

    open("Menu_lens");
    auto* toggle = a.object("ARToggle")->getComponent<engine::Toggle>();
    // Taps only if the toggle is on, since the mode may be left over from before and a blind tap
    // could switch it on.
    if (toggle->isOn()) tapUi("ARToggle");
    tapUi("Level3Button");
    a.frames(3);
    EXPECT_EQ(a.activeScene(), "Level3_Lens");
    open("Menu_Lens_7");
    // The mode turned off in the one menu scene is still off in the other after a level was opened
    // in between, so it is kept outside the scene's objects.
    EXPECT_FALSE(a.object("ARToggle")->getComponent<engine::Toggle>()->isOn());

    tapUi("LearnButton");
    tapUi("ConcaveButton");
    auto* learn = a.object("LensLearn")->getComponent<Class7::lenslearn>();
    EXPECT_EQ(learn->itext->text, learn->concavestr);
    EXPECT_TRUE(a.object("ConcaveLens")->activeSelf());
    EXPECT_FALSE(a.object("ConvexLens")->activeSelf());
    EXPECT_TRUE(a.object("PrincipleAxis")->activeSelf());
}

}  // namespace

namespace {

TEST_F(LensLevels, AnUntaggedBlockerKeepsTheLensLitAndTheLayerMaskLetsTheRayThrough) {
    open("Level1_Lens");
    placeLens(1);
    // The lens has to be lit to begin with, or the later check that it stays lit would have
    // nothing to keep.
    ASSERT_TRUE(ray("Lens1")->ishit);
    engine::GameObject& block = a.world().createObject("Block");
    block.transform().setPosition(Vector3(-2.5f, 0.5f, 0.f));
    block.addComponent<engine::BoxCollider>();
    // Given a layer of its own, so that the mask below can leave out this one object and nothing
    // the level uses is affected.
    block.layer = 8;
    a.frames(3);
    // Stopped by an object of no kind: the line keeps its 4 units and the lens stays lit.
    const auto& line = a.object("LightSource")->getComponent<engine::LineRenderer>()->positions();
    EXPECT_NEAR(Vector3::distance(line[0], line[1]), Class7::ray::rayLength, 1e-4f);
    EXPECT_TRUE(ray("Lens1")->ishit);
    EXPECT_TRUE(flames());
    // Taken out of the mask, the blocker lets the light through to the lens again.
    ray("LightSource")->_layer = ~(1 << 8);
    a.frames(2);
    // The ray now ends at the lens, so its line is more than half a unit shorter than the full
    // length it had at the blocker.
    EXPECT_LT(Vector3::distance(line[0], line[1]), Class7::ray::rayLength - 0.5f);
    EXPECT_EQ(ray("LightSource")->lensespoint.get(), a.object("Lens1"));
}

}  // namespace

namespace {

// A time-out, then "Try again": the same level again from its start, its countdown full.
TEST_F(LensLevels, TryAgainAfterATimeOutStartsTheLevelAfresh) {
    for (const char* scene : {"Level1_Lens_AR", "Level2_Lens", "Level3_Lens_AR"}) {
        SCOPED_TRACE(scene);
        open(scene);
        // Only the AR levels hold an image target, so its presence tells which levels need
        // tracking before the clock can run.
        const bool ar = a.world().find("ImageTargetLens") != nullptr;
        const Vector3 lensAt = a.object("Lens1")->transform().position();
        if (ar) a.findTarget("lens");
        tapUi("StartButton");
        // Moves the lens off its starting place, so that the position check after the retry has
        // something to catch.
        a.dragObjectTo("Lens1", lensAt + Vector3(0.8f, 0.f, 0.6f), 10);
        // Counts only entries that really went out. The journal also keeps dropped ones, so its
        // size alone would not tell the two apart.
        auto sent = [&] {
            return std::count_if(a.journal().begin(), a.journal().end(),
                                 [](const auto& j) { return j.posted; });
        };
        const size_t posts = a.journal().size();
        const auto sentBefore = sent();
        // Longer than the full 60 seconds, with two to spare, so the time-out is certain to have
        // come.
        a.seconds(62.f);
        ASSERT_TRUE(a.object("LostPanel")->activeSelf());
        ASSERT_EQ(a.journal().size(), posts + 1);
        EXPECT_FALSE(a.journal().back().won);
        EXPECT_TRUE(a.journal().back().posted);
        tapUi("LostRetry");
        a.frames(5);
        EXPECT_EQ(a.activeScene(), scene);
        EXPECT_FALSE(a.object("LostPanel")->activeSelf());
        EXPECT_TRUE(a.object("StartButton")->activeSelf());
        EXPECT_EQ(a.object("ClockText")->getComponent<engine::TextMesh>()->text, "Time Left:60");
        EXPECT_LT(Vector3::distance(a.object("Lens1")->transform().position(), lensAt), 1e-4f);
        // Leaving posts lost again, which the poster drops: the scene's first result went out.
        EXPECT_EQ(sent(), sentBefore + 1);
        // The new round plays: the countdown runs and the level can be won.
        if (ar) a.findTarget("lens");
        tapUi("StartButton");
        a.seconds(1.5f);
        // 60 - 1.5 leaves 58.5, a little less after the frames that follow the tap, and the text
        // shows the whole seconds, 58.
        EXPECT_EQ(a.object("ClockText")->getComponent<engine::TextMesh>()->text, "Time Left:58");
        for (int i = 1; a.world().find("Lens" + std::to_string(i)); ++i) placeLens(i);
        a.frames(4);
        EXPECT_TRUE(flames());
        // One result from the lost round and one from the won round make two.
        EXPECT_EQ(sent(), sentBefore + 2) << "the level opened again posts its own result";
        EXPECT_TRUE(a.journal().back().won);
        EXPECT_TRUE(a.journal().back().posted);
    }
}

// Where the pieces lie on screen, at both sizes: the paper hides neither the countdown, the light
// source nor a label, and each lens's label goes with its lens.
TEST_F(LensLevels, ThePaperHidesNothingAndLabelsGoWithTheirLenses) {
    struct Size {
        int width, height;
    };
    for (const Size size : {Size{1280, 720}, Size{720, 1280}}) {
        for (int k = 1; k <= 3; ++k) {
            const std::string scene = "Level" + std::to_string(k) + "_Lens";
            SCOPED_TRACE(scene + " " + std::to_string(size.width));
            a.world().input().setScreenSize(size.width, size.height);
            open(scene);
            const engine::Camera* cam = engine::Camera::main();
            ASSERT_NE(cam, nullptr);
            // The paper's screen box, from the corners of its collider.
            const engine::Transform& paper = a.object("Paper")->transform();
            // The bounds start inside out, so the first corner replaces all four of them.
            float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
            for (float dx : {-0.5f, 0.5f})
                for (float dy : {-0.5f, 0.5f})
                    for (float dz : {-0.05f, 0.05f}) {
                        // The corners are given in the paper's own space and carried through its
                        // position, turn and scale; all eight are needed, since the camera may see
                        // the sheet at a slant.
                        const Vector3 p = cam->worldToScreenPoint(paper.transformPoint({dx, dy, dz}));
                        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
                        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
                    }
            std::vector<std::string> shown = {"ClockText", "SourceLabel", "Torch", "PaperLabel"};
            for (const std::string& name : shown) {
                const Vector3 p = cam->worldToScreenPoint(a.object(name)->transform().position());
                // The box is widened by 8 pixels on each side, so a piece that merely touches the
                // paper's edge fails too.
                EXPECT_FALSE(p.x > x0 - 8.f && p.x < x1 + 8.f && p.y > y0 - 8.f && p.y < y1 + 8.f)
                    << name << " lies under the paper at " << p.x << ", " << p.y;
                EXPECT_TRUE(p.x > 0.f && p.x < size.width && p.y > 0.f && p.y < size.height) << name;
            }
            for (int i = 1; a.world().find("Lens" + std::to_string(i)); ++i) {
                engine::GameObject* lens = a.object("Lens" + std::to_string(i));
                placeLens(i);
                engine::GameObject* label = lens->findChild("LensLabel");
                ASSERT_NE(label, nullptr);
                // The offset is in world axes from the lens's position, so a lens's own turn must
                // not swing its label round.
                const Vector3 expected = lens->transform().position() + Vector3(0.f, -0.45f, -0.8f);
                EXPECT_LT(Vector3::distance(label->transform().position(), expected), 1e-3f);
                // The label keeps one fixed tilt of 60 degrees whatever the rotation of the lens
                // it hangs on.
                EXPECT_NEAR(engine::Quaternion::angle(label->transform().rotation(),
                                                      engine::Quaternion::euler(60.f, 0.f, 0.f)),
                            0.f, 0.05f);
            }
        }
    }
}

}  // namespace
