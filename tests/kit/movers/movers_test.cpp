/*
 * Checks how the mover components turn or shift their objects frame by frame: swipe rotators,
 * constant rotators, a tilt driven by input axes, straight and back-and-forth movers, and
 * billboards. A test loads a scene, sets the frame length or feeds input, steps the harness and
 * compares transforms with values worked out by hand. Component types have to be registered before
 * a scene that names them is loaded. The touch tests build small scenes in place, while the others
 * share the Movers scene from a JSON fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "kit/movers/constant_rotators.h"
#include "kit/movers/register_movers.h"
#include "tests/kit/kit_fixture.h"

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using engine::testing::Harness;

namespace {

// Compares rotations by the angle between them, so a check needs one tolerance instead of one per
// quaternion component.
float apart(const Quaternion& a, const Quaternion& b) {
    return Quaternion::angle(a, b);
}

class Movers : public ::testing::Test {
  protected:
    void SetUp() override {
        kit_test::registerEngine();
        registerMoverComponents(engine::registry());
    }
    // Called by the tests that need the shared scene rather than by SetUp, as the touch tests load
    // scenes of their own. No frame has run when it returns, which the billboard test relies on.
    void loadMovers() {
        kit_test::addFixture(h, "Movers", "movers/movers.json");
        ASSERT_TRUE(h.loadScene("Movers"));
    }
    // The found pointer is used directly, so the name must belong to an object in the loaded
    // scene.
    engine::Transform& of(const std::string& name) { return h.find(name)->transform(); }
    Harness h;
};

TEST_F(Movers, EveryTouchRotatorCopyTurnsOnAMostlyVerticalSwipeAndLogsItsTouches) {
    struct Copy {
        const char* type;
        bool logs;
    };
    const Copy copies[] = {
        {"Class6.rotate", true},     {"Class6.rotaterep", true}, {"Class6.rotateresp", true},
        {"Class7.rotate", true},     {"Class7.rotate4", true},   {"Class7.rotate_FC", true},
        {"Class7.rotatedig", true},  {"Class7.rotatenut", true}, {"Class7.rotaterep", true},
        {"Class7.rotateresp", true}, {"Class8.rotate", false}};
    // The rows follow one finger: what counts is the move from the previous row's point, and
    // turnedAboutY is the running total. The turn is minus half the vertical move: 103 to 113
    // gives -5, then 114 to 108 gives +3 and a total of -2. Moves of (3, 3) and (20, 1) turn
    // nothing, because the vertical part has to be larger than the sideways part.
    struct Swipe {
        const char* what;
        Vector2 to;             // from (100, 100)
        float turnedAboutY;     // degrees, from the start
        const char* phaseLine;  // besides "Touching at: "
    };
    const Swipe swipes[] = {
        {"began", {100.f, 100.f}, 0.f, "Touch phase began at: (100.0, 100.0)"},
        {"diagonal (3, 3)", {103.f, 103.f}, 0.f, nullptr},
        {"up (0, 10)", {103.f, 113.f}, -5.f, nullptr},
        {"sideways (20, 1)", {123.f, 114.f}, -5.f, nullptr},
        {"down (1, -6)", {124.f, 108.f}, -2.f, nullptr},
        {"ended", {124.f, 108.f}, -2.f, "Touch phase Ended"},
    };
    for (const Copy& c : copies) {
        // A new harness for each copy starts with an unturned object, no touches and an empty log.
        Harness fresh;
        fresh.addScene(
            "S", std::string(
                     R"({"scene": "S", "objects": [{"id": 1, "name": "Organ", "components": [{"type": ")") +
                     c.type + R"("}]}]})");
        ASSERT_TRUE(fresh.loadScene("S"));
        // The name is logged before the first touch; the clear() in the loop below keeps that line
        // out of the counts.
        if (std::string(c.type) == "Class7.rotatedig") {
            fresh.step();
            EXPECT_TRUE(fresh.log().contains("Organ")) << "names itself before its first frame";
        }
        engine::Transform& organ = fresh.find("Organ")->transform();
        for (const Swipe& s : swipes) {
            fresh.log().clear();
            if (std::string(s.what) == "began")
                fresh.touchDown(0, s.to);
            else if (std::string(s.what) == "ended")
                fresh.touchUp(0, s.to);
            else
                fresh.touchMove(0, s.to);
            fresh.step();
            const std::string what = std::string(c.type) + " " + s.what;
            EXPECT_LT(apart(organ.rotation(), Quaternion::euler(0.f, s.turnedAboutY, 0.f)), 1e-3f) << what;
            // Counting the lines as well as matching them catches extra output: 2 for the began
            // and ended rows, which add a phase line to the position, and 1 for the moves.
            const size_t lines = fresh.log().lines().size();
            if (!c.logs) {
                EXPECT_EQ(lines, 0u) << what;
                continue;
            }
            EXPECT_TRUE(fresh.log().contains("Touching at: " + s.to.toString())) << what;
            EXPECT_EQ(lines, s.phaseLine ? 2u : 1u) << what;
            if (s.phaseLine) {
                EXPECT_TRUE(fresh.log().contains(s.phaseLine)) << what;
            }
        }
    }
}

TEST_F(Movers, TwoFingersAndADisabledRotatorTurnNothing) {
    h.addScene("S", R"({"scene": "S", "objects": [
        {"id": 1, "name": "Organ", "components": [{"type": "Class7.rotatenut"}]},
        {"id": 2, "name": "Skeleton", "components": [{"type": "Class6.rotateresp", "enabled": false}]}]})");
    ASSERT_TRUE(h.loadScene("S"));
    h.touchDown(0, {100.f, 100.f});
    h.touchDown(1, {300.f, 100.f});
    h.step();
    // Both fingers move up by 50, which would turn the object by -25 if one finger did it alone.
    h.touchMove(0, {100.f, 150.f});
    h.touchMove(1, {300.f, 150.f});
    h.step();
    EXPECT_EQ(of("Organ").rotation(), Quaternion::identity());
    EXPECT_FALSE(h.log().contains("Touching at: "));
    h.touchUp(1, {300.f, 150.f});
    h.step(2);
    h.log().clear();
    // With one finger left, the move runs from 150 to 200, so the turn is -50 / 2 = -25. The 50
    // covered earlier with two fingers is not made up for.
    h.touchMove(0, {100.f, 200.f});
    h.step();
    EXPECT_LT(apart(of("Organ").rotation(), Quaternion::euler(0.f, -25.f, 0.f)), 1e-3f);
    EXPECT_EQ(of("Skeleton").rotation(), Quaternion::identity()) << "switched off until its puzzle is done";
    EXPECT_EQ(h.log().lines().size(), 1u) << "only the enabled rotator logs";
}

TEST_F(Movers, ConstantRotatorsTurnPerFrameOrPerSecond) {
    loadMovers();
    h.frameTime = 0.25f;
    // Four frames of 0.25 s make exactly one second, so a step of 3 degrees a frame ends at 12 and
    // a speed of 60 degrees a second ends at 60.
    h.step(4);
    struct Case {
        const char* object;
        Quaternion expected;
    };
    const Case cases[] = {
        {"Rotate6", Quaternion::euler(0.f, 4.f, 0.f)},
        {"RotateObject7", Quaternion::euler(0.f, 0.f, 8.f)},
        {"Script6", Quaternion::euler(0.f, 12.f, 0.f)},
        {"Script7", Quaternion::euler(0.f, 12.f, 0.f)},
        {"Wheel", Quaternion::euler(0.f, 8.f, 0.f)},
        {"Dna7", Quaternion::euler(0.f, 60.f, 0.f)},  // 60 a second for 1 s
        {"Dna8", Quaternion::euler(0.f, 1.f, 0.f)},
    };
    for (const Case& c : cases) EXPECT_LT(apart(of(c.object).rotation(), c.expected), 1e-3f) << c.object;
    EXPECT_EQ(Class7::RotateWheel::instance()->gameObject().name, "Wheel") << "the first wheel created";
}

TEST_F(Movers, Grade6RotationScriptRestsWhileThePauseHolds) {
    loadMovers();
    // Frames still run at time scale 0, so Script7 reaches 5 x 3 = 15 degrees while Script6 stays
    // put.
    h.world().time().timeScale = 0.f;
    h.step(5);
    EXPECT_EQ(of("Script6").rotation(), Quaternion::identity());
    EXPECT_LT(apart(of("Script7").rotation(), Quaternion::euler(0.f, 15.f, 0.f)), 1e-3f)
        << "grade 7 always turns";
}

TEST_F(Movers, RotaaomlcaClampsItsTiltAndTurnsFreely) {
    loadMovers();
    h.frameTime = 0.1f;
    auto* atom = h.find("Atom")->getComponent<Class9::Rotaaomlca>();
    // The speed is 30 degrees a second, so 3 a frame here. Five frames give -15, 40 more would
    // give -135 but stop at -45, and 50 the other way stop at 45. The turn about y has no such
    // limit: 60 frames make 180, then 10 back make 150, while the tilt keeps its 45.
    struct Case {
        float vertical, horizontal;
        int frames;
        float x, y;
    };
    // Rows follow each other.
    const Case cases[] = {
        {1.f, 0.f, 5, -15.f, 0.f},   {1.f, 0.f, 40, -45.f, 0.f},   {-1.f, 0.f, 50, 45.f, 0.f},
        {0.f, 1.f, 60, 45.f, 180.f}, {0.f, -1.f, 10, 45.f, 150.f},
    };
    for (const Case& c : cases) {
        h.world().input().setAxis("Vertical", c.vertical);
        h.world().input().setAxis("Horizontal", c.horizontal);
        h.step(c.frames);
        EXPECT_NEAR(atom->rotationX, c.x, 1e-3f);
        EXPECT_NEAR(atom->rotationY, c.y, 1e-2f);
        EXPECT_LT(apart(of("Atom").rotation(), Quaternion::euler(c.x, c.y, 0.f)), 1e-2f);
    }
}

TEST_F(Movers, MoveGoesFourUnitsASecondAlongItsOwnX) {
    loadMovers();
    // Four frames of 0.25 s at 4 units a second cover 4 units.
    h.frameTime = 0.25f;
    h.step(4);
    const Vector3 p = of("Mover").position();
    EXPECT_NEAR(p.z, -4.f, 1e-4f) << "turned 90 about y, its x is the world's -z";
    EXPECT_NEAR(p.x, 0.f, 1e-4f);
}

TEST_F(Movers, PingPongMoversReverseAfterOneOvershoot) {
    loadMovers();
    h.frameTime = 0.05f;  // 0.25 a frame at speed 5
    struct Track {
        const char* object;
        bool local;
        int axis;
        float low, high;
    };
    // The two are recorded one after the other in the same running scene: Pillar over the first 40
    // frames, Lift over the next 40.
    for (const Track& t : {Track{"Pillar", true, 2, -1.f, 1.f}, Track{"Lift", false, 1, -1.f, 1.f}}) {
        std::vector<float> path;
        // 40 frames cover 10 units, and a leg with an overshoot at both ends is at most 2.5 units
        // long, so at least three turns fit into the record.
        for (int i = 0; i < 40; ++i) {
            h.step();
            const Vector3 p = t.local ? of(t.object).localPosition : of(t.object).position();
            path.push_back(p[t.axis]);
        }
        int turns = 0;
        // The first and last samples are left out because a turn is recognised by comparing a
        // sample with both its neighbours.
        for (size_t i = 1; i + 1 < path.size(); ++i) {
            // The bounds allow one step of 0.25 past the limit, plus a little float slack.
            EXPECT_LE(path[i], t.high + 0.25f + 1e-4f) << t.object;
            EXPECT_GE(path[i], t.low - 0.25f - 1e-4f) << t.object;
            const bool peak = path[i] > path[i - 1] && path[i] > path[i + 1];
            const bool dip = path[i] < path[i - 1] && path[i] < path[i + 1];
            if (peak) {
                EXPECT_GT(path[i], t.high) << t.object << ": turns only after crossing";
            }
            if (dip) {
                EXPECT_LT(path[i], t.low) << t.object;
            }
            turns += peak || dip;
        }
        EXPECT_GE(turns, 3) << t.object;
    }
    EXPECT_NEAR(of("Pillar").position().z - of("Pillar").localPosition.z, 50.f, 1e-4f)
        << "local, under its parent";
}

TEST_F(Movers, BillboardsTakeTheCamerasOrientation) {
    loadMovers();
    const Quaternion camera = of("Main Camera").rotation();
    // Checked before the first step, which separates the label that faces the camera on creation
    // from the one that waits for a frame.
    EXPECT_LT(apart(of("Label2").rotation(), camera), 1e-2f) << "lookat2 faces when created";
    EXPECT_EQ(of("Label7").rotation(), Quaternion::identity()) << "grade 7 lookat waits for its first frame";
    h.step();
    for (const char* label : {"Label7", "Label2", "LabelWater"})
        EXPECT_LT(apart(of(label).rotation(), camera), 1e-2f) << label;
    EXPECT_EQ(of("Label6").rotation(), Quaternion::identity()) << "the grade 6 lookat does nothing";
    // Turning the camera afterwards shows that the label keeps following it instead of copying the
    // rotation once.
    of("Main Camera").setRotation(Quaternion::euler(0.f, -40.f, 0.f));
    h.step();
    EXPECT_LT(apart(of("Label7").rotation(), Quaternion::euler(0.f, -40.f, 0.f)), 1e-2f);
}

}  // namespace
