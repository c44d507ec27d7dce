/*
 * Checks the mirror levels on small fixture scenes: MirrorTwo starts solved, MirrorMiss starts
 * unsolved, and MirrorFacing keeps the light going back and forth. A turn runs from a tap, which
 * selects a piece, through the slider to the piece's rotation and on to the drawn path, which the
 * tests read back from the line renderer after two frames. Winning and losing are followed through
 * the target component, the panels' texts and the journal. The traced points gather in a static
 * list shared by the mirrors, so a test that starts a trace itself clears that list first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "science/physics/mirror_levels/mirror_levels.h"
#include "science/physics/register_physics.h"
#include "tests/kit/support/activity_harness.h"

namespace {

using engine::Vector3;

class MirrorLevels : public ::testing::Test {
  protected:
    void SetUp() override {
        registerPhysicsActivityComponents(engine::registry());
        ASSERT_TRUE(a.addFixture("science/physics/mirror_levels/MirrorTwo.json"));
        ASSERT_TRUE(a.addFixture("science/physics/mirror_levels/MirrorFacing.json"));
        ASSERT_TRUE(a.addFixture("science/physics/mirror_levels/MirrorMiss.json"));
        a.stubScenes({"NextLevel"});
        log = std::make_shared<engine::CaptureSink>();
        engine::log::addSink(log);
    }
    void TearDown() override { engine::log::removeSink(log); }
    void open(const char* scene) {
        ASSERT_TRUE(a.open(scene));
        // The shell is added to the scene just opened, and two frames run before a test looks at
        // the path.
        a.addShell(8, "80102", "Light");
        a.frames(2);
        target = a.object("Target")->getComponent<Class8::win>();
    }
    // Returns a copy, so a path kept by a test stays as it was when the pieces are turned later.
    std::vector<Vector3> path() {
        return a.object("Path")->getComponent<engine::LineRenderer>()->positions();
    }
    std::string text(const char* name) { return a.object(name)->getComponent<engine::Text>()->text; }
    engine::Slider* slider() { return a.object("AngleSlider")->getComponent<engine::Slider>(); }
    // The tap has to come first, since the slider acts on the selected piece. The two frames let
    // the rotation and the path follow.
    void turn(const char* object, float value) {
        a.tapObject(object);
        slider()->setValue(value);
        a.frames(2);
    }

    kit_test::ActivityHarness a;
    std::shared_ptr<engine::CaptureSink> log;
    Class8::win* target = nullptr;
};

// Needs no scene, because reflected is called on the class with plain vectors. The expected
// direction comes from the usual mirror formula, worked out here on its own.
TEST(MirrorReflection, DirectionsAreMirroredAboutTheNormal) {
    const Vector3 in(-1.f, 0.f, 0.f);
    // From light falling straight onto the mirror at 0, through nearly grazing light at 89, to
    // normals that point away from the light, such as 120.
    for (float angle : {0.f, 10.f, 30.f, 45.f, 60.f, 89.f, 120.f, 135.f, 170.f, 225.f, 300.f}) {
        SCOPED_TRACE(angle);
        const float r = angle * 3.14159265f / 180.f;
        Vector3 n(std::cos(r), std::sin(r), 0.f);
        // At 120 degrees the normal is (-0.5, 0.87) and its dot product with the light is 0.5, so
        // it is turned round to (0.5, -0.87).
        if (Vector3::dot(in, n) > 0.f) n = n * -1.f;  // the face the light meets
        // At 45 degrees the normal is (0.71, 0.71) and the dot product -0.71; taking away -1.41
        // times the normal turns (-1, 0) into (0, 1), straight up.
        const Vector3 expected = in - n * (2.f * Vector3::dot(in, n));
        // reflected expects the direction back towards the light's source, hence the changed sign.
        const Vector3 got = Class8::ray::reflected(in * -1.f, n);
        EXPECT_NEAR(got.x, expected.x, 1e-4f);
        EXPECT_NEAR(got.y, expected.y, 1e-4f);
        EXPECT_NEAR(got.z, 0.f, 1e-4f);
    }
}

TEST_F(MirrorLevels, TwoMirrorsLeadTheLightToTheTargetAndTheLevelIsWon) {
    open("MirrorTwo");
    const std::vector<Vector3> p = path();
    // The light meets the 45 degree mirror 0.1 / cos 45 = 0.141 before its centre, so it turns at
    // x = -1.859 and not at -2.
    const float face = 0.1f * std::sqrt(2.f);  // half the mirror's thickness along the ray
    const std::vector<Vector3> expected = {{4, 0, 0}, {-2 + face, 0, 0}, {-2 + face, 4, 0}, {2.5f, 4, 0}};
    ASSERT_EQ(p.size(), expected.size());
    for (size_t i = 0; i < p.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(p[i].x, expected[i].x, 1e-3f);
        EXPECT_NEAR(p[i].y, expected[i].y, 1e-3f);
        EXPECT_NEAR(p[i].z, expected[i].z, 1e-3f);
    }
    EXPECT_TRUE(a.object("Flare")->activeSelf());
    EXPECT_FALSE(a.object("SliderPanel")->activeSelf());
    EXPECT_TRUE(a.object("TutorialPanel")->activeSelf());
    // Won 2 s after the path first reached the target, even with the instructions still up.
    a.seconds(1.9f);
    EXPECT_FALSE(a.object("ResultPanel")->activeSelf());
    a.seconds(0.2f);
    EXPECT_TRUE(a.object("ResultPanel")->activeSelf());
    EXPECT_EQ(text("ResultText"), "Nice Job !");
    // One win, one entry. The same count is checked again after the instructions are closed, so
    // the stopped countdown must not record a second result.
    ASSERT_EQ(a.journal().size(), 1u);
    EXPECT_TRUE(a.journal()[0].won);
    EXPECT_FALSE(a.journal()[0].posted) << "grade 8 sends nothing";
    // Closing the instructions starts the countdown, which the path stops again at once.
    target->hideTutorial();
    a.frames(2);
    EXPECT_FALSE(target->b);
    EXPECT_EQ(a.journal().size(), 1u);
}

TEST_F(MirrorLevels, TheTimeOutStopsTheGameAndALateHitNeverWins) {
    open("MirrorMiss");  // the first mirror sends the light back the way it came
    EXPECT_FALSE(a.object("Flare")->activeSelf());
    const size_t before = a.journal().size();
    target->hideTutorial();
    // The readings follow a three-second countdown: after 1.4 s there are 1.6 left, shown as 2;
    // after 2.6 s there are 0.4 left, shown as 0; after 3.2 s it has run out.
    a.seconds(1.4f);
    EXPECT_EQ(text("TimerText"), "Timer : 2");
    a.seconds(1.2f);
    EXPECT_EQ(text("TimerText"), "Timer : 0") << "the nearest whole second";
    a.seconds(0.6f);
    EXPECT_EQ(text("TimerText"), "0");
    EXPECT_EQ(text("ResultText"), "OOps !! Try Again");
    EXPECT_EQ(a.world().time().timeScale, 0.f);
    ASSERT_GT(a.journal().size(), before);
    // The index is the old size, which picks the first entry written since the countdown began.
    EXPECT_FALSE(a.journal()[before].won);

    // Turning the mirror back lights the flare, but with time stopped "Nice Job !" never comes.
    a.tapObject("Mirror1");
    slider()->setValue(45.f);
    // Counted in frames, because the game's scaled time stands still after the loss.
    a.frames(30);
    EXPECT_TRUE(a.object("Flare")->activeSelf());
    EXPECT_FALSE(target->b);
    EXPECT_EQ(text("ResultText"), "OOps !! Try Again");

    target->next("NextLevel");
    a.frames(3);
    EXPECT_EQ(a.activeScene(), "NextLevel");
    // The time scale was set to 0 by the loss; leaving the level has to restore it, or the next
    // scene would stand still.
    EXPECT_EQ(a.world().time().timeScale, 1.f);
}

TEST_F(MirrorLevels, SelectingAndTurningRoundTrips) {
    open("MirrorTwo");
    auto* selection = a.object("Selection")->getComponent<Class8::sliderval>();
    a.tapObject("Mirror2");
    EXPECT_EQ(selection->mirror.get(), a.object("Mirror2"));
    // Selecting a piece moves the slider to the angle the piece already has, so that the selection
    // alone turns nothing.
    EXPECT_NEAR(slider()->value(), 315.f, 1e-3f);
    struct Case {
        const char* object;
        float value;
    };
    // Past 90 degrees the emitter's Euler angles come back as another triple (120 as 60, 90, 180):
    // the turn must be read back as it was set.
    for (const Case& c : {Case{"Mirror1", 60.f}, Case{"Emitter", 30.f}, Case{"Emitter", 300.f},
                          Case{"Emitter", 120.f}, Case{"Emitter", 95.f}, Case{"Emitter", 250.f},
                          Case{"Emitter", 0.f}, Case{"Mirror2", 200.f}, Case{"Mirror1", 100.f}}) {
        SCOPED_TRACE(std::string(c.object) + " " + std::to_string(c.value));
        turn(c.object, c.value);
        const engine::Quaternion set = a.object(c.object)->transform().rotation();
        const bool emitter = std::string(c.object) == "Emitter";
        // The emitter turns about x with y held at 270, while the mirrors turn about z.
        const engine::Quaternion expected = emitter ? engine::Quaternion::euler(c.value, 270.f, 0.f)
                                                    : engine::Quaternion::euler(0.f, 0.f, c.value);
        // Measures the angle between the two rotations, so different Euler triples for the same
        // rotation count as equal.
        EXPECT_NEAR(engine::Quaternion::angle(set, expected), 0.f, 0.05f);
        const std::vector<Vector3> beam = path();
        // Another piece selected, then this one again: the slider reads the value back and
        // neither piece moves, nor does the light.
        const char* other = emitter ? "Mirror1" : "Emitter";
        // Kept before the taps, to show that selecting the other piece doesn't turn it either.
        const engine::Quaternion otherSet = a.object(other)->transform().rotation();
        a.tapObject("Target");  // not a mirror: nothing changes
        a.tapObject(other);
        a.tapObject(c.object);
        a.frames(2);
        // The value has to come back from the piece itself, as the slider showed the other piece
        // in between.
        EXPECT_NEAR(slider()->value(), c.value, 1e-2f);
        EXPECT_NEAR(engine::Quaternion::angle(a.object(c.object)->transform().rotation(), set), 0.f, 0.05f);
        EXPECT_NEAR(engine::Quaternion::angle(a.object(other)->transform().rotation(), otherSet), 0.f, 0.05f);
        const std::vector<Vector3> again = path();
        ASSERT_EQ(again.size(), beam.size());
        for (size_t i = 0; i < beam.size(); ++i) EXPECT_LT(Vector3::distance(again[i], beam[i]), 1e-3f) << i;
        if (emitter) {
            // The light leaves along the emitter's forward axis, (-cos v, -sin v) in the x-y plane.
            const float r = c.value * 3.14159265f / 180.f;
            const Vector3 f = a.object("Emitter")->transform().forward();
            EXPECT_NEAR(f.x, -std::cos(r), 1e-3f);
            EXPECT_NEAR(f.y, -std::sin(r), 1e-3f);
        }
    }
}

TEST_F(MirrorLevels, FacingMirrorsEndThePathAfterTheBoundOfReflections) {
    open("MirrorFacing");
    auto* first = a.object("Mirror1")->getComponent<Class8::ray>();
    // The points are gathered in a static list, which may still hold those of the scene's own
    // trace; the count below needs it empty.
    Class8::raylist::_linespos.clear();
    // The start lies 0.1 from the mirror's centre, on its face, with the light running along x
    // between the two mirrors.
    first->checklinehit(Vector3(1, 0, 0), a.object("Mirror1")->transform().position() + Vector3(0.1f, 0, 0));
    // The bound is what ends this trace, as the light would never leave the pair; the list then
    // holds one point more than the bound.
    EXPECT_EQ(Class8::raylist::_linespos.size(), static_cast<size_t>(Class8::ray::maxReflections) + 1);
    EXPECT_TRUE(log->contains(engine::LogLevel::Warning, "bounced more than 32 times"));
    // Emptied so that the next check sees just the lines of the second trace. That trace reaches
    // the bound too but has to stay silent.
    log->clear();
    first->checklinehit(Vector3(1, 0, 0), a.object("Mirror1")->transform().position() + Vector3(0.1f, 0, 0));
    EXPECT_FALSE(log->contains(engine::LogLevel::Warning, "bounced")) << "one warning per level";
}

}  // namespace
