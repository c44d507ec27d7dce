/*
 * Checks that a dragged object follows the screen pointer at its own camera depth, and how each
 * constraint bends that path. A drag runs as begin, then follow for each pointer position, then
 * end, which hands back the pose from the start. The expected places are worked out separately
 * through the main camera's projection, so the tests compare two routes to the same point. The
 * remaining tests cover changes made to the object during a drag, and input that must leave it
 * where it is.
 */
#include "kit/drag_depth/drag_at_depth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "tests/kit/kit_fixture.h"

using engine::Vector2;
using engine::Vector3;
using kit::DragConstraint;

namespace {

class DragAtDepthTest : public ::testing::Test {
  protected:
    void SetUp() override {
        kit_test::registerEngine();
        kit_test::addFixture(h, "Drag", "drag_depth/drag.json");
        ASSERT_TRUE(h.loadScene("Drag"));
        h.step();
    }
    engine::GameObject& piece() { return *h.find("Piece"); }
    // The result's z is the depth in front of the camera, which screenToWorldPoint needs to get
    // back to the same point. A main camera must exist.
    Vector3 screen(const Vector3& world) { return engine::Camera::main()->worldToScreenPoint(world); }
    Vector2 pieceOnScreen() {
        const Vector3 s = screen(piece().transform().position());
        return {s.x, s.y};
    }
    engine::testing::Harness h;
};

void expectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

TEST_F(DragAtDepthTest, FollowsThePointerAtItsDepthUnderEachConstraint) {
    const Vector3 start{1, 2, 0};
    struct Case {
        const char* name;
        kit::DragRule rule;
        // Receives the place an unconstrained drag would reach and the place the piece really
        // took, so each case states only how its rule departs from free movement.
        std::function<void(const Vector3& free, const Vector3& got)> check;
    };
    kit::DragRule free;
    kit::DragRule holdY;
    holdY.constraint = DragConstraint::HoldAxes;
    // Axes are indexed 0, 1, 2 for x, y, z, so this holds y.
    holdY.held[1] = true;
    kit::DragRule fixZ;
    fixZ.constraint = DragConstraint::FixAxis;
    fixZ.axis = 2;
    fixZ.value = 3.f;
    kit::DragRule liftWorld;
    liftWorld.constraint = DragConstraint::LiftWorld;
    liftWorld.lift = 0.5f;
    kit::DragRule liftPixels;
    liftPixels.constraint = DragConstraint::LiftPixels;
    liftPixels.lift = 40.f;
    kit::DragRule box;
    box.constraint = DragConstraint::ClampBox;
    // The box reaches up to 1.5 in x and y. The piece starts at y 2 and is dragged up and right,
    // so both coordinates end on that limit while z stays inside and is left alone.
    box.box = engine::Bounds({0, 0, 0}, {1.5f, 1.5f, 1.5f});
    const Case cases[] = {
        {"free", free, [](const Vector3&, const Vector3&) {}},
        {"hold y", holdY,
         [&](const Vector3& f, const Vector3& g) {
             expectNear(g, {f.x, start.y, f.z});
         }},
        {"fix z", fixZ,
         [](const Vector3& f, const Vector3& g) {
             expectNear(g, {f.x, f.y, 3.f});
         }},
        {"lift world", liftWorld,
         [](const Vector3& f, const Vector3& g) { expectNear(g, f + Vector3(0, 0.5f, 0)); }},
        {"lift pixels", liftPixels,
         [this](const Vector3& f, const Vector3& g) {
             // 40 px above the free place on screen, at the same depth.
             const Vector3 sf = screen(f), sg = screen(g);
             EXPECT_NEAR(sg.x, sf.x, 1e-2f);
             EXPECT_NEAR(sg.y, sf.y + 40.f, 1e-2f);
             EXPECT_NEAR(sg.z, sf.z, 1e-3f);
         }},
        {"clamp box", box,
         [](const Vector3& f, const Vector3& g) {
             expectNear(g, {1.5f, 1.5f, f.z});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case left the piece where its drag ended, so each one starts again from the
        // same place with a fresh drag.
        piece().transform().setPosition(start);
        kit::DragAtDepth drag;
        drag.rule = c.rule;
        // Grabbed off its centre: the offset is kept.
        const Vector2 grab = pieceOnScreen() + Vector2(6, -4);
        ASSERT_TRUE(drag.begin(piece(), grab));
        const float depth = drag.depth();
        EXPECT_NEAR(depth, 10.f, 1e-3f);
        const Vector2 to = grab + Vector2(120, 70);
        // The free place: 120 px right and 70 px up of the start, at the start's depth.
        const Vector3 s0 = screen(start);
        // Built from the piece's own screen position plus the pointer's motion, not from the
        // pointer. A drag that snapped the centre to the pointer would miss it by the (6, -4) grab
        // offset.
        const Vector3 freePlace = engine::Camera::main()->screenToWorldPoint({s0.x + 120, s0.y + 70, depth});
        drag.follow(to);
        const Vector3 got = piece().transform().position();
        // The free case has an empty check of its own; this is where it is compared.
        if (c.rule.constraint == DragConstraint::Free) expectNear(got, freePlace);
        c.check(freePlace, got);
        // end() reports the starting pose without applying it: the last check below still finds
        // the piece at its dragged place, so going home is left to the caller.
        const kit::DragPose home = drag.end();
        expectNear(home.position, start);
        EXPECT_FALSE(drag.dragging());
        drag.follow(to + Vector2(50, 0));  // after the end: nothing moves
        expectNear(piece().transform().position(), got);
    }
}

TEST_F(DragAtDepthTest, KeptAxesAndADepthTakenFromTheObjectFollowWhatHappensAfterBegin) {
    // A lift made after the press holds under KeepAxes, where HoldAxes returns to the start.
    for (DragConstraint c : {DragConstraint::KeepAxes, DragConstraint::HoldAxes}) {
        SCOPED_TRACE(static_cast<int>(c));
        piece().transform().setPosition({1, 2, 0});
        kit::DragAtDepth drag;
        drag.rule.constraint = c;
        drag.rule.held[1] = true;
        const Vector2 grab = pieceOnScreen();
        ASSERT_TRUE(drag.begin(piece(), grab));
        // Raises y from 2 to 2.5 behind the drag's back. KeepAxes takes the held coordinate from
        // the object as it is now (2.5), HoldAxes from the moment of begin (2). The pointer also
        // moves 60 px up, so a y that followed it would match neither.
        piece().transform().setPosition({1, 2.5f, 0});
        drag.follow(grab + Vector2(80, 60));
        EXPECT_NEAR(piece().transform().position().y, c == DragConstraint::KeepAxes ? 2.5f : 2.f, 1e-4f);
        EXPECT_GT(piece().transform().position().x, 1.1f) << "x still follows";
    }

    // Fixed 3 units deeper: with the depth taken again from the object the second frame puts it
    // back under the pointer; with the start depth it stays off it (the camera has perspective).
    for (bool fromObject : {true, false}) {
        SCOPED_TRACE(fromObject);
        piece().transform().setPosition({1, 2, 0});
        kit::DragAtDepth drag;
        drag.rule.constraint = DragConstraint::FixAxis;
        drag.rule.axis = 2;
        drag.rule.value = 3.f;
        drag.rule.depthFromObject = fromObject;
        // Grabbed at its centre, so there is no offset and the piece should appear exactly at the
        // pointer.
        const Vector2 grab = pieceOnScreen();
        ASSERT_TRUE(drag.begin(piece(), grab));
        const Vector2 to = grab + Vector2(100, 50);
        drag.follow(to);
        // The first follow places x and y for depth 10, then z moves to 3, which makes the depth
        // 13. Only a second follow that reads the depth again can correct x and y for 13; with the
        // start depth it repeats the first result.
        drag.follow(to);
        const Vector2 seen = pieceOnScreen();
        const float miss = std::hypot(seen.x - to.x, seen.y - to.y);
        if (fromObject)
            EXPECT_LT(miss, 0.05f);
        else
            EXPECT_GT(miss, 1.f);
        EXPECT_NEAR(piece().transform().position().z, 3.f, 1e-4f);
    }
}

TEST_F(DragAtDepthTest, BadStartsMoveNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    kit::DragAtDepth drag;
    drag.follow({10, 10});  // before begin
    expectNear(piece().transform().position(), {1, 2, 0});
    EXPECT_FALSE(drag.begin(piece(), {nan, 10}));
    EXPECT_FALSE(drag.begin(*h.find("Behind"), {10, 10}));
    EXPECT_FALSE(drag.dragging());

    // The same drag object was refused twice above, and a failed begin must not keep it from
    // starting now.
    ASSERT_TRUE(drag.begin(piece(), pieceOnScreen()));
    // A NaN in one coordinate is enough for the whole move to be ignored.
    drag.follow({nan, 5});
    expectNear(piece().transform().position(), {1, 2, 0});

    // Removed at once, not at the end of the frame, so the next calls already find no main camera.
    // From here on the screen helpers cannot be used, as they dereference it, hence the literal
    // pointer positions.
    h.world().destroyImmediate(*h.find("Main Camera"));
    kit::DragAtDepth other;
    EXPECT_FALSE(other.begin(piece(), {10, 10}));
    drag.follow({0, 0});  // the camera went away mid-drag
    expectNear(piece().transform().position(), {1, 2, 0});
}

}  // namespace
