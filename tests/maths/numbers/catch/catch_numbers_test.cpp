/*
 * Exercises the helpers shared by the catching games through three small behaviours defined here.
 * CatchGame makes ten hidden CatchNumbers from a template; once shown, a number falls each frame
 * while its print is tracked and hides past the floor. Catcher keeps the first number that touches
 * it and counts other contacts as ignored until `caught` is cleared. The test fixture registers
 * these types, opens the scene and looks up the game and catcher, but the numbers exist only after
 * make() has run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/primitive_colliders.h"
#include "maths/numbers/catch/catch_numbers.h"
#include "tests/kit/support/activity_harness.h"
#include "tests/maths/numbers/support/numbers_test_support.h"

namespace {

using numbers::CatcherEdge;
using numbers::CatchRules;

// A falling number under the shared rules (grade 7's by default).
struct CatchNumber : engine::Behaviour {
    bool track = true;
    float speed = 1.5f;
    CatchRules rules;
    numbers::PrintFlag flag;
    // Counts the frames in which fallStep returned true; the fall test expects exactly one per
    // fall.
    int hid = 0;

    // From here `track` follows the target being found and lost, even while the number is hidden.
    void awake() override { flag.listen(track); }
    void update() override {
        // The step is scaled by frame time, so the default speed of 1.5 covers 6 units in 4
        // seconds whatever the frame rate.
        if (numbers::fallStep(gameObject(), speed, engine::time().deltaTime(), track, rules)) ++hid;
    }
    static void declare(engine::TypeBuilder<CatchNumber>& t) {
        t.field("track", &CatchNumber::track).field("speed", &CatchNumber::speed);
    }
};

struct CatchGame : engine::Behaviour {
    engine::Ref<engine::GameObject> numberTemplate;
    std::vector<engine::Ref<CatchNumber>> made;
    // The field's name is passed along so that an unset template can be reported by name.
    void make() { made = numbers::makeCatchNumbers<CatchNumber>(*this, numberTemplate, "numberTemplate"); }
    static void declare(engine::TypeBuilder<CatchGame>& t) {
        t.field("numberTemplate", &CatchGame::numberTemplate);
    }
};

// Stands in for a game's catcher: `caught` is both the result and the lock that refuses further
// numbers.
struct Catcher : engine::Behaviour {
    engine::Ref<CatchNumber> caught;
    int ignored = 0;
    numbers::CatcherDrag drag;

    void onTriggerEnter(engine::Collider& other) override {
        // The last argument says whether a catch is already held. A null result covers both a
        // second number and an object that is not a number, so `ignored` counts the two together.
        if (CatchNumber* n = numbers::caughtNumber<CatchNumber>(other, "numVal", static_cast<bool>(caught)))
            caught = engine::Ref<CatchNumber>(n);
        else
            ++ignored;
    }
    // The drag keeps state between these three calls: press starts it, drag moves the object,
    // release ends it.
    void onMouseDown() override { drag.press(gameObject(), world().input().mousePosition()); }
    void onMouseDrag() override { drag.drag(world().input().mousePosition()); }
    void onMouseUp() override { drag.release(); }
    static void declare(engine::TypeBuilder<Catcher>&) {}
};

class CatchNumbers : public ::testing::Test {
  protected:
    void SetUp() override {
        // These names must match the component types written in the fixture JSON.
        engine::registry().add<CatchNumber>("Test.CatchNumber");
        engine::registry().add<CatchGame>("Test.CatchGame");
        engine::registry().add<Catcher>("Test.Catcher");
        ASSERT_TRUE(a.addFixture("maths/numbers/catch/catch_numbers.json"));
        ASSERT_TRUE(a.open("CatchNumbers"));
        game = a.object("Game")->getComponent<CatchGame>();
        catcher = a.object("Catcher")->getComponent<Catcher>();
        ASSERT_NE(game, nullptr);
        ASSERT_NE(catcher, nullptr);
    }
    void make() {
        game->make();
        ASSERT_EQ(game->made.size(), 10u);
        for (auto& n : game->made) ASSERT_TRUE(n);
    }
    // Needs make() first, as do showAt() and y(), since all index into `made`.
    engine::GameObject& number(size_t i) { return game->made[i]->gameObject(); }
    // A number showing at `at`, falling or held.
    void showAt(size_t i, engine::Vector3 at, bool falling) {
        // Falling and position are set before the number is shown, so it first appears in the
        // right place and state, without being seen to travel there.
        game->made[i]->track = falling;
        number(i).transform().setPosition(at);
        number(i).setActive(true);
    }
    float y(size_t i) { return number(i).transform().position().y; }

    kit_test::ActivityHarness a;
    CatchGame* game = nullptr;
    Catcher* catcher = nullptr;
};

TEST_F(CatchNumbers, FloorOfEachGame) {
    const CatchRules seven;  // hidden below the floor
    CatchRules eight;        // hidden at the floor or below
    eight.floor = -5.16965f;
    eight.floorCounts = true;
    struct Case {
        const CatchRules* rules;
        float height;
        bool past;
    } cases[] = {{&seven, -5.74f, false},   {&seven, -5.75f, false},   {&seven, -5.7501f, true},
                 {&eight, -5.1696f, false}, {&eight, -5.16965f, true}, {&eight, -6.f, true}};
    for (const Case& c : cases) EXPECT_EQ(numbers::pastFloor(c.height, *c.rules), c.past) << c.height;
}

TEST_F(CatchNumbers, TenNumbersMadeOnceHiddenUnderTheGame) {
    make();
    for (size_t i = 0; i < 10; ++i) {
        EXPECT_FALSE(number(i).activeSelf());
        EXPECT_EQ(number(i).transform().parent(), &a.object("Game")->transform());
        // Comparing with every earlier slot proves that ten separate objects were made, not one
        // repeated.
        for (size_t j = 0; j < i; ++j) EXPECT_NE(&number(i), &number(j));
    }
    // With no template, making again must replace the old numbers with empty references and log
    // one message, not one per slot.
    game->numberTemplate = engine::Ref<engine::GameObject>();
    game->make();
    int reported = 0;
    for (const auto& l : a.harness().log().lines())
        if (l.text.find("field numberTemplate is not set") != std::string::npos) ++reported;
    EXPECT_EQ(reported, 1);
    for (auto& n : game->made) EXPECT_FALSE(n);
}

TEST_F(CatchNumbers, ReleaseOnlyIntoAHiddenSlot) {
    // The catcher is switched off so that contacts play no part in this test.
    a.object("Catcher")->setActive(false);
    make();
    const CatchRules rules;
    // The release x is checked only as a range, so 300 releases are made to sample it. Parking at
    // the end of each turn frees the slot for the next round.
    for (int round = 0; round < 30; ++round) {
        for (size_t i = 0; i < 10; ++i) {
            ASSERT_TRUE(numbers::releaseNumber(&number(i), rules));
            const engine::Vector3 p = number(i).transform().position();
            EXPECT_TRUE(number(i).activeSelf());
            EXPECT_FLOAT_EQ(p.y, 9.f);
            EXPECT_FLOAT_EQ(p.z, 0.f);
            EXPECT_LE(std::fabs(p.x), 8.5f);
            // Still showing: the slot is busy and the number keeps its place.
            EXPECT_FALSE(numbers::releaseNumber(&number(i), rules));
            EXPECT_EQ(number(i).transform().position(), p);
            numbers::parkNumber(&number(i), rules);
            EXPECT_FALSE(number(i).activeSelf());
        }
    }
    // A null number is refused, not dereferenced.
    EXPECT_FALSE(numbers::releaseNumber(nullptr, rules));
}

TEST_F(CatchNumbers, FallsWhileTrackedAndHidesBelowTheFloor) {
    a.object("Catcher")->setActive(false);
    // The print is in view before the numbers exist: they fall from their first frame.
    a.findTarget("catch_probe");
    a.frames(2);
    make();
    EXPECT_TRUE(game->made[0]->track);
    ASSERT_TRUE(numbers::releaseNumber(&number(0), CatchRules()));
    // Four seconds at 1.5 a second is 6 units, so the number should be near y = 3; the tolerance
    // allows for frame steps.
    a.seconds(4.f);
    EXPECT_NEAR(y(0), 9.f - 6.f, 0.1f);
    // Lost: the numbers stop, hidden ones hear it too.
    a.loseTarget("catch_probe");
    a.frames(2);
    EXPECT_FALSE(game->made[0]->track);
    EXPECT_FALSE(game->made[5]->track);
    // Stays the same for three seconds without the print, so lost time must not be made up later.
    const float held = y(0);
    a.seconds(3.f);
    EXPECT_FLOAT_EQ(y(0), held);
    a.findTarget("catch_probe");
    a.frames(2);
    EXPECT_TRUE(game->made[5]->track);
    // 14.75 units at 1.5 a second: a little under ten seconds in all.
    a.seconds(5.f);
    // About nine seconds of falling so far: 9 - 13.5 = -4.5, still above the floor at -5.75.
    EXPECT_TRUE(number(0).activeSelf());
    EXPECT_GE(y(0), -5.75f);
    a.seconds(1.5f);
    EXPECT_FALSE(number(0).activeSelf());
    EXPECT_EQ(game->made[0]->hid, 1);
    // The number is hidden after the step that crosses the floor and is not moved back, so it
    // rests slightly below -5.75, by no more than a frame's fall.
    EXPECT_LT(y(0), -5.75f);
    EXPECT_GT(y(0), -5.9f);
}

TEST_F(CatchNumbers, FirstContactIsTheCatchUntilCleared) {
    make();
    // Two numbers reach the catcher in the same step; an untagged object passes unseen.
    showAt(0, {-0.6f, -1.9f, 0.f}, true);
    showAt(1, {0.6f, -1.9f, 0.f}, true);
    a.object("Stranger")->transform().setPosition({0.f, -1.9f, 0.f});
    a.object("Stranger")->setActive(true);
    a.seconds(1.5f);
    ASSERT_TRUE(catcher->caught);
    // Which of the two is reported first is left open; only one may be kept.
    EXPECT_TRUE(catcher->caught.get() == game->made[0].get() || catcher->caught.get() == game->made[1].get());
    // One is the second number, the other is Stranger.
    EXPECT_EQ(catcher->ignored, 2);
    // Judged: the next contact counts again.
    catcher->caught = engine::Ref<CatchNumber>();
    showAt(2, {0.f, -1.5f, 0.f}, true);
    a.seconds(1.f);
    EXPECT_EQ(catcher->caught.get(), game->made[2].get());
}

TEST_F(CatchNumbers, PutBackToTheTopPastTheCatcherCatchesNothing) {
    make();
    // The catcher spans every release x, so any way up crosses it.
    a.object("Catcher")->getComponent<engine::BoxCollider>()->size = {20.f, 1.f, 1.f};
    // A frame passes so that the new size is in force before any number is placed.
    a.frames();
    // Both are held still below the catcher, so the only way they can meet it is by being moved
    // up.
    showAt(0, {0.f, -5.f, 0.f}, false);
    showAt(1, {0.f, -5.f, 0.f}, false);
    a.frames(2);
    ASSERT_FALSE(catcher->caught);
    // Hidden, moved and shown again: not a pass through the catcher.
    numbers::parkNumber(&number(0), CatchRules());
    ASSERT_TRUE(numbers::releaseNumber(&number(0), CatchRules()));
    a.frames(3);
    EXPECT_FALSE(catcher->caught);
    // Moved up while showing, the same way is swept and caught.
    number(1).transform().setPosition({0.f, 9.f, 0.f});
    a.frames(3);
    EXPECT_EQ(catcher->caught.get(), game->made[1].get());
}

TEST_F(CatchNumbers, CatcherFollowsSidewaysOnlyWithinTheEdges) {
    struct Case {
        CatcherEdge edge;
        float toX;
    } cases[] = {{CatcherEdge::Refuse, 12.f},
                 {CatcherEdge::Refuse, -12.f},
                 {CatcherEdge::Clamp, 12.f},
                 {CatcherEdge::Clamp, -12.f}};
    engine::Transform& t = a.object("Catcher")->transform();
    for (const Case& c : cases) {
        // Each case starts from the centre, so an earlier case's end position can't affect it.
        t.setPosition({0.f, -3.33f, 0.f});
        catcher->drag.edge = c.edge;
        a.frames();
        // Inside the edges it follows the pointer's x only.
        a.dragObjectTo("Catcher", {4.f, 3.f, 0.f});
        EXPECT_NEAR(t.position().x, 4.f, 0.05f);
        a.dragObjectTo("Catcher", {c.toX, 6.f, 0.f});
        const float x = t.position().x;
        // Multiplying by the sign lets one check serve both directions: an x of -8 with side -1
        // gives 8, which is above 7.
        const float side = c.toX > 0 ? 1.f : -1.f;
        if (c.edge == CatcherEdge::Clamp) {
            EXPECT_FLOAT_EQ(x, side * 8.5f);
        } else {
            // Left where the last move inside put it: short of the edge, not on it.
            EXPECT_LT(std::fabs(x), 8.5f);
            EXPECT_GT(side * x, 7.f);
        }
        EXPECT_FLOAT_EQ(t.position().y, -3.33f);
        EXPECT_FLOAT_EQ(t.position().z, 0.f);
    }
}

}  // namespace
