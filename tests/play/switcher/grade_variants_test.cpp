/*
 * Runs the grade-specific switchers and scene choosers of the Levels scene, each test starting
 * from a freshly opened scene. Tests either call a component's methods directly or run a
 * registered operation by name through callOp, then check which menu is active, which template
 * copies exist and what was logged. The parameterised suites repeat one scenario for each motion
 * switcher and for each chooser in both modes. Copies that appear after a delay, and copies that
 * are destroyed, are counted only after frames have been stepped.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/input/key_code.h"
#include "engine/log/log.h"
#include "engine/ui/toggle.h"
#include "play/switcher/loader_script.h"
#include "play/switcher/replayinmotiontime.h"
#include "play/switcher/scene_chooser.h"
#include "play/switcher/test_loader.h"
#include "switcher_fixture.h"

namespace {

// The Levels scene: a grade 6 level switcher, the three grade 7 motion switchers with their
// holder, and the grade 8 and 9 scene choosers.
class GradeVariants : public SwitcherFixture {
  protected:
    void SetUp() override {
        SwitcherFixture::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it is checked here
        // before a scene is opened on a half-built world.
        if (HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(open("Levels"));
    }

    template <class T>
    T& componentOn(const std::string& name) {
        engine::GameObject* o = object(name);
        EXPECT_NE(o, nullptr) << name;
        T* c = o ? o->getComponent<T>() : nullptr;
        // Fatal assertions need a void function and this one returns a reference, so a missing
        // component ends the test by an exception instead.
        if (!c) throw std::runtime_error("no component on " + name);
        return *c;
    }

    void callOp(engine::Component& target, const std::string& op) {
        // An empty result means that the operation ran; a returned value fails the test.
        EXPECT_FALSE(engine::registry().call(target, op).has_value());
    }

    size_t linesSaying(const std::string& text) {
        size_t n = 0;
        // Adds 1 for each line whose whole text equals the given text; a line that merely contains
        // it does not count.
        for (const auto& line : h().log().lines()) n += line.text == text;
        return n;
    }
};

TEST_F(GradeVariants, TheLevelSwitcherStartsLevelOneAtOnceInEitherMode) {
    auto& tl = componentOn<TestLoader>("LevelLoader");
    engine::GameObject* menu = object("LevelMenu");
    EXPECT_EQ(tl.currentScene.get(), menu);
    EXPECT_TRUE(tl.isAR);

    tl.mainGameScene();
    EXPECT_FALSE(menu->activeSelf());
    ASSERT_EQ(copiesOf("SwArLevel1"), 1) << "the copy is made in the same call";
    EXPECT_EQ(copiesOf("SwArGame"), 0) << "level 1 is the second element";
    EXPECT_EQ(tl.currentScene->name, "SwArLevel1(Clone)");

    componentOn<engine::Toggle>("LevelToggle").setIsOn(false);
    // The test runs the handler itself after changing the toggle; the next start then copies from
    // the plain versions.
    tl.onClickToogle();
    tl.mainGameScene();
    h().step();
    EXPECT_EQ(copiesOf("SwArLevel1"), 0);
    EXPECT_EQ(copiesOf("SwPlainLevel1"), 1);
    EXPECT_EQ(copiesOf("SwPlainGame"), 0);

    // Given the menu object instead of a template, the switcher shows it again in place, and the
    // running level copy is gone after the next frame.
    tl.startScenes(menu);
    h().step();
    EXPECT_TRUE(menu->activeSelf());
    EXPECT_EQ(copiesOf("SwPlainLevel1"), 0);
}

TEST_F(GradeVariants, ALevelListWithoutLevelOneIsReportedAndChangesNothing) {
    auto& tl = componentOn<TestLoader>("LevelLoader");
    // Keeps just the first element, so level 1, the second one, is missing. The menu must then
    // stay active and current, since nothing has replaced it.
    tl.ArScene.resize(1);
    tl.mainGameScene();
    h().step();
    EXPECT_TRUE(h().log().contains(engine::LogLevel::Error, "ArScene list has no level 1"));
    EXPECT_TRUE(object("LevelMenu")->activeSelf());
    EXPECT_EQ(tl.currentScene.get(), object("LevelMenu"));
    EXPECT_EQ(copiesOf("SwArGame"), 0);
}

// One retry: the operation to run, the object whose LoaderScript must restart, the menu that must
// be hidden, the template that must be copied and the line that must be logged.
struct MotionCase {
    const char* op;
    const char* holder;
    const char* menu;
    const char* version;
    const char* line;
};

class MotionAndTime : public GradeVariants, public ::testing::WithParamInterface<MotionCase> {};

TEST_P(MotionAndTime, EachRetryRestartsItsOwnSwitcher) {
    const MotionCase& c = GetParam();
    callOp(componentOn<Replayinmotiontime>("MotionTime"), c.op);
    EXPECT_TRUE(h().log().contains(c.line));
    // Only the case's own menu may be hidden: for replayinspeed, SpeedMenu is inactive while
    // DistanceMenu and TimeMenu stay active.
    for (const char* menu : {"DistanceMenu", "SpeedMenu", "TimeMenu"})
        EXPECT_EQ(object(menu)->activeSelf(), std::string(menu) != c.menu) << menu;
    stepSeconds(0.02f);
    EXPECT_EQ(copiesOf(c.version), 1);
    EXPECT_EQ(componentOn<LoaderScript>(c.holder).currentScene->name, std::string(c.version) + "(Clone)");
}

// The operation names double as test names, so they have to be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    Switchers, MotionAndTime,
    ::testing::Values(MotionCase{"replayindistance", "Distance", "DistanceMenu", "SwPlainGame",
                                 "Replay Distance"},
                      MotionCase{"replayinspeed", "Speed", "SpeedMenu", "SwExtraGame", "Replay Speed"},
                      MotionCase{"replayintime", "Time", "TimeMenu", "SwPlainLevel1", "Replay Time"}),
    [](const auto& p) { return std::string(p.param.op); });

TEST_F(GradeVariants, AMissingSwitcherIsReportedNotCalled) {
    auto& holder = componentOn<Replayinmotiontime>("MotionTime");
    // The menu object carries no LoaderScript, so the retry must end in a warning, before the line
    // that a successful retry logs.
    holder.speed1 = object("SpeedMenu");
    holder.replayinspeed();
    EXPECT_TRUE(h().log().contains(engine::LogLevel::Warning, "speed1 holds no LoaderScript"));
    EXPECT_FALSE(h().log().contains("Replay Speed"));

    // A retry the scene left without its switcher says which field, once.
    holder.Time1 = engine::Ref<engine::GameObject>();
    // With the log emptied, its size counts the lines of the next two calls alone: two retries,
    // one warning.
    h().log().clear();
    holder.replayintime();
    holder.replayintime();
    const std::string unset = holder.describe() + ": field Time1 is not set";
    ASSERT_EQ(h().log().lines().size(), 1u);
    EXPECT_EQ(h().log().lines()[0].text, unset);
    EXPECT_EQ(h().log().lines()[0].level, engine::LogLevel::Warning);
}

TEST_F(GradeVariants, EverySwitcherCountsEscapeForItself) {
    auto& distance = componentOn<LoaderScript>("Distance");
    // Starting one switcher at 1 tells the counters apart: a single key press takes Distance to 2,
    // where it quits, and the other two from 0 to 1, so the exit line appears once.
    distance.exitcount = 1;
    h().pressKey(engine::KeyCode::Escape);
    h().step();
    EXPECT_EQ(distance.exitcount, 2);
    EXPECT_EQ(componentOn<LoaderScript>("Speed").exitcount, 1);
    EXPECT_EQ(componentOn<LoaderScript>("Time").exitcount, 1);
    EXPECT_EQ(linesSaying("Exit From App"), 1u);
    EXPECT_TRUE(world().quitRequested());
}

// One chooser with the toggle that sets its mode, whether that toggle is flipped first, and the
// scene that must load.
struct ChooserCase {
    const char* chooser;
    const char* toggle;
    bool flipToggle;
    const char* scene;
};

class Choosers : public GradeVariants, public ::testing::WithParamInterface<ChooserCase> {};

TEST_P(Choosers, ShowTheLoadingScreenAndLoadTheSceneOfTheMode) {
    const ChooserCase& c = GetParam();
    engine::GameObject* chooser = object(c.chooser);
    ASSERT_NE(chooser, nullptr);
    auto* component = chooser->getComponent<shell::SceneChooser>();
    ASSERT_NE(component, nullptr);
    if (c.flipToggle) {
        auto& toggle = componentOn<engine::Toggle>(c.toggle);
        toggle.setIsOn(!toggle.isOn());
        callOp(*component, "onClickToogle");
    }
    callOp(*component, "loadScene");
    // No frame has been stepped since the call, so the loading screen must come up within
    // loadScene itself.
    EXPECT_TRUE(object("LevelLoading")->activeSelf());
    ASSERT_TRUE(stepUntilScene(c.scene));
}

// The unflipped cases expect ChapterAr for Chooser8 and ChapterPlain for Chooser9, so the two
// start in opposite modes and flipping each covers the other one.
INSTANTIATE_TEST_SUITE_P(Grades, Choosers,
                         ::testing::Values(ChooserCase{"Chooser8", "LevelToggle", false, "ChapterAr"},
                                           ChooserCase{"Chooser8", "LevelToggle", true, "ChapterPlain"},
                                           ChooserCase{"Chooser9", "PlainToggle", false, "ChapterPlain"},
                                           ChooserCase{"Chooser9", "PlainToggle", true, "ChapterAr"}),
                         [](const auto& p) { return std::string(p.param.chooser) + "To" + p.param.scene; });

}  // namespace
