// The grade 8 light chapter's three mirror levels, played from their scene files.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "science/physics/mirror_levels/mirror_levels.h"
#include "science/physics/register_physics.h"
#include "tests/kit/support/activity_harness.h"

namespace {

// One level to play: the scene to open, the slider value that solves each mirror and the scene to
// go to after the win.
struct Level {
    const char* scene;
    std::vector<float> angles;  // the mirrors' working angles, Mirror1 first
    const char* next;
};

class MirrorChapter : public ::testing::TestWithParam<Level> {
  protected:
    void SetUp() override {
        registerPhysicsActivityComponents(engine::registry());
        ASSERT_TRUE(a.addChapter("class8/light_8"));
        // The sink collects the log lines from here on, so the test can ask whether opening the
        // scene logged an error.
        log = std::make_shared<engine::CaptureSink>();
        engine::log::addSink(log);
    }
    // Log sinks are registered globally, so this one is taken out again before the next test adds
    // its own.
    void TearDown() override { engine::log::removeSink(log); }
    std::string text(const char* name) { return a.object(name)->getComponent<engine::Text>()->text; }

    kit_test::ActivityHarness a;
    std::shared_ptr<engine::CaptureSink> log;
};

TEST_P(MirrorChapter, TurningTheMirrorsWinsAndLeadsOn) {
    const Level& level = GetParam();
    ASSERT_TRUE(a.open(level.scene));
    a.frames(2);
    EXPECT_EQ(log->count(engine::LogLevel::Error), 0);
    EXPECT_TRUE(a.object("TutorialPanel")->activeSelf());
    EXPECT_FALSE(a.object("Flare")->activeSelf()) << "no level starts solved";
    auto* target = a.object("Target")->getComponent<Class8::win>();
    // Closing the instructions starts the countdown, which the solved path has to stop further
    // down.
    target->hideTutorial();
    a.frames(1);
    auto* slider = a.object("AngleSlider")->getComponent<engine::Slider>();
    for (size_t i = 0; i < level.angles.size(); ++i) {
        const std::string mirror = "Mirror" + std::to_string(i + 1);
        // The slider turns the piece tapped last, so the tap has to come before the value. Mirror
        // names count from 1, the angles from 0.
        a.tapObject(mirror);
        slider->setValue(level.angles[i]);
        a.frames(2);
    }
    EXPECT_TRUE(a.object("Flare")->activeSelf());
    EXPECT_FALSE(target->b) << "the countdown stops";
    // The light runs emitter, one point per mirror, target, all in the x-y plane (within the
    // rounding of the turned mirrors).
    const auto& path = a.object("Path")->getComponent<engine::LineRenderer>()->positions();
    // One mirror gives three points, three mirrors give five.
    ASSERT_EQ(path.size(), level.angles.size() + 2);
    for (const auto& p : path) EXPECT_NEAR(p.z, 0.f, 5e-3f);
    // The win comes two seconds after the light arrives: nothing at 1.9 s, the result by 2.1 s.
    a.seconds(1.9f);
    EXPECT_FALSE(a.object("ResultPanel")->activeSelf());
    a.seconds(0.2f);
    EXPECT_EQ(text("ResultText"), "Nice Job !");
    ASSERT_FALSE(a.journal().empty());
    EXPECT_TRUE(a.journal().back().won);
    EXPECT_FALSE(a.journal().back().posted);
    target->next(level.next);
    a.frames(3);
    EXPECT_EQ(a.activeScene(), level.next);
}

// The levels form a chain, each one's next being the scene the following entry opens, and the last
// leads out to Light8. The scene name becomes the test's name, so it may hold letters, digits and
// underscores but no spaces.
INSTANTIATE_TEST_SUITE_P(Levels, MirrorChapter,
                         ::testing::Values(Level{"Mirror_Level1", {45.f}, "Mirror_Level2"},
                                           Level{"Mirror_Level2", {45.f, 315.f}, "Mirror_Level3"},
                                           Level{"Mirror_Level3", {45.f, 315.f, 45.f}, "Light8"}),
                         [](const ::testing::TestParamInfo<Level>& p) { return std::string(p.param.scene); });

}  // namespace
