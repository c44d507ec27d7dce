/*
 * Drives the ship-parking activity through a test harness: tests open a scene, tap at screen
 * points, step frames and read the manager's fields back. The plain scene builds by itself within
 * two frames, while the AR scene builds only once its target is found, which leaves a gap for
 * swapping in a known question. The helpers share the harness `a` and the manager pointer `m`, so
 * a scene has to be opened before the fleet can be listed or a ship parked. Expectations on random
 * draws are given as ranges or checked over repeated draws.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "maths/numbers/proportion_ships/proportion_ships.h"
#include "maths/numbers/proportion_ships/register_proportion_ships.h"
#include "tests/kit/support/activity_harness.h"

namespace {

using Class8::InverseManager;
using Class8::QuestionAns;
using Class8::ShipController;

constexpr const char* kPlain = "DirectAndInverseProportionsPlain";
constexpr const char* kAR = "DirectAndInverseProportionsAR";
constexpr const char* kTarget = "direct_and_inverse_proportions";

class ProportionShips : public ::testing::Test {
  protected:
    // Components are registered and the chapter added before a test opens a scene. The id given to
    // the shell here is the gameId that the report test expects in the journal.
    void SetUp() override {
        registerProportionShips(engine::registry());
        ASSERT_TRUE(a.addChapter("class8/direct_and_inverse_proportions"));
        a.stubScenes({"MainHomeMenu"});
        a.addShell(8, "80423", "Direct and Inverse Proportions");
    }
    // Each open brings a new manager, so `m` is fetched again here and a pointer kept from an
    // earlier scene must not be used.
    void openPlain() {
        ASSERT_TRUE(a.open(kPlain));
        m = a.object("InverseManager")->getComponent<InverseManager>();
        ASSERT_NE(m, nullptr);
        a.frames(2);
        ASSERT_TRUE(m->built());
    }
    // The AR version with one question row of `answer`, built once its print is found.
    void openWithAnswer(int answer) {
        ASSERT_TRUE(a.open(kAR));
        m = a.object("InverseManager")->getComponent<InverseManager>();
        ASSERT_NE(m, nullptr);
        a.frames(3);
        ASSERT_FALSE(m->built()) << "the AR version waits for its print";
        // The rows must be replaced after the scene has opened and before the target is found,
        // because the build draws from them. With one row the draw has one outcome, so the answer
        // is known.
        m->question = {QuestionAns{"How many?", answer}};
        a.findTarget(kTarget);
        a.frames(3);
        ASSERT_TRUE(m->built());
    }
    // Takes only the manager's direct children that carry a ShipController, in child order. It
    // reads through `m`, so after a reload `m` must point at the new manager first.
    std::vector<ShipController*> fleet() {
        std::vector<ShipController*> out;
        for (engine::GameObject* c : m->gameObject().children())
            if (auto* s = c->getComponent<ShipController>()) out.push_back(s);
        return out;
    }
    // Gives the first ship not yet parked, or null once the whole fleet is parked.
    ShipController* wandering() {
        for (ShipController* s : fleet())
            if (!s->isStay) return s;
        return nullptr;
    }
    void tapAt(const engine::Vector3& world) {
        const engine::Vector3 s = engine::Camera::main()->worldToScreenPoint(world);
        // The pointer is moved before the tap and stays there afterwards, so whatever was tapped
        // remains hovered until a test moves the mouse away.
        a.world().input().mouseMove({s.x, s.y});
        a.harness().tap({s.x, s.y});
    }
    // Taps a wandering ship where it stands; it must be the one parked.
    ShipController* park() {
        ShipController* s = wandering();
        if (!s) {
            // ASSERT macros can only be used in functions returning void, so this helper records
            // the failure itself and returns null, which callers must check.
            ADD_FAILURE() << "no wandering ship left";
            return nullptr;
        }
        // Colliders follow the ships at the physics step.
        a.frames(2);
        // Success is measured by the parked list growing by exactly one, so a tap that hits
        // nothing is told apart from one that parks a ship.
        const size_t before = m->ships.size();
        tapAt(s->transform().position());
        a.frames();
        if (m->ships.size() != before + 1) {
            ADD_FAILURE() << "the tap parked nothing";
            return nullptr;
        }
        // The ship is read from the end of the parked list and not from `s`, so the caller gets
        // the one the manager recorded.
        return m->ships.back()->getComponent<ShipController>();
    }
    // Presses the button component directly, without a pointer, so the mouse position left by an
    // earlier tap does not change. One frame then lets the press take effect.
    void press(const std::string& name) {
        a.object(name)->getComponent<engine::Button>()->press();
        a.frames();
    }
    std::string verdict() { return a.object("ResultText")->getComponent<engine::Text>()->text; }

    kit_test::ActivityHarness a;
    InverseManager* m = nullptr;
};

TEST_F(ProportionShips, TheShipCountFollowsTheAnswer) {
    struct Case {
        int answer;
        int least;
        int most;
    };
    // The answers sit on both sides of the step between 5 and 6: up to 5 the fleet has 5 to 9
    // ships, from 6 on it has exactly 10. An answer of 5 can thus still be overshot, and 10 can
    // just be reached.
    for (const Case& c : {Case{1, 5, 9}, Case{5, 5, 9}, Case{6, 10, 10}, Case{10, 10, 10}}) {
        // Below 6 the count is random, so every answer is built six times, each in a freshly
        // opened scene.
        for (int draw = 0; draw < 6; ++draw) {
            SCOPED_TRACE("answer " + std::to_string(c.answer) + ", draw " + std::to_string(draw));
            openWithAnswer(c.answer);
            EXPECT_GE(m->totalShip, c.least);
            EXPECT_LE(m->totalShip, c.most);
            const auto ships = fleet();
            EXPECT_EQ(static_cast<int>(ships.size()), m->totalShip);
            for (ShipController* s : ships) {
                EXPECT_TRUE(s->gameObject().activeInHierarchy());
                EXPECT_EQ(s->gameObject().tag, "Player");
            }
        }
    }
}

TEST_F(ProportionShips, TheQuestionIsDrawnFromTheRowsAndShownOnTheTutorialPanel) {
    for (int i = 0; i < 10; ++i) {
        openPlain();
        const QuestionAns* row = m->row();
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(a.object("QuestionText")->getComponent<engine::Text>()->text, row->question);
        // An answer above 10 could never be parked, since the largest fleet is ten ships, and an
        // answer of 0 would be right before the first tap.
        EXPECT_GE(row->answer, 1);
        EXPECT_LE(row->answer, 10);
    }
}

TEST_F(ProportionShips, TheTwelveSlotsStartAtTheManagerThreeToAColumn) {
    openPlain();
    const engine::Vector3 o(-30.f, 0.f, -12.f);
    ASSERT_EQ(m->shipStayPosition.size(), 12u);
    // Slots fill a column of three along z before moving on along x. Slot 7 is in column 7 / 3 = 2
    // and row 7 % 3 = 1, so it lies at x = -30 + 16 = -14 and z = -12 + 12 = 0.
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        const engine::Vector3 want(o.x + 8.f * static_cast<float>(i / 3), o.y,
                                   o.z + 12.f * static_cast<float>(i % 3));
        EXPECT_FLOAT_EQ(m->shipStayPosition[static_cast<size_t>(i)].x, want.x);
        EXPECT_FLOAT_EQ(m->shipStayPosition[static_cast<size_t>(i)].y, want.y);
        EXPECT_FLOAT_EQ(m->shipStayPosition[static_cast<size_t>(i)].z, want.z);
    }
    // The spots a student sees: the first, fourth and tenth slots.
    EXPECT_FLOAT_EQ(m->shipStayPosition[3].x, o.x + 8.f);
    EXPECT_FLOAT_EQ(m->shipStayPosition[3].z, o.z);
    EXPECT_FLOAT_EQ(m->shipStayPosition[9].x, o.x + 24.f);
    EXPECT_FLOAT_EQ(m->shipStayPosition[9].z, o.z);
}

TEST_F(ProportionShips, ATappedShipStopsAndGlidesIntoTheNextSlot) {
    openWithAnswer(6);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        ShipController* s = park();
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(s->isStay);
        // The count is the index of the last slot taken and not the number of ships: it is -1 in a
        // new game and 0 after the first ship.
        EXPECT_EQ(m->count, i);
        EXPECT_TRUE(m->run);
        // With its collider off, a parked ship can no longer be hit by a later tap.
        EXPECT_FALSE(s->gameObject().getComponent<engine::CapsuleCollider>()->enabled());
        EXPECT_FALSE(s->gameObject().getComponent<engine::Animator>()->getBool("walk"));
        // Three seconds let the glide end before the next ship is tapped, as a tap during a glide
        // can stop it short.
        a.seconds(3.f);
        const engine::Vector3 slot = m->shipStayPosition[static_cast<size_t>(i)];
        const engine::Vector3 at = s->transform().position();
        EXPECT_NEAR(at.x, slot.x, 0.05f);
        EXPECT_NEAR(at.z, slot.z, 0.05f);
    }
    EXPECT_EQ(m->ships.size(), 4u);
}

TEST_F(ProportionShips, AParkedShipCannotBePickedAgainAndATapElsewhereStopsAGlide) {
    openWithAnswer(6);
    ShipController* first = park();
    ASSERT_NE(first, nullptr);
    a.seconds(3.f);
    // Only the quay lies under a parked ship, and it has no collider.
    tapAt(first->transform().position());
    a.frames();
    EXPECT_EQ(m->ships.size(), 1u);
    EXPECT_EQ(m->hit.gameObject, nullptr);

    ShipController* second = park();
    ASSERT_NE(second, nullptr);
    // These frames get the glide under way, so the next tap falls in the middle of it.
    a.frames(2);
    tapAt(m->shipStayPosition[11]);  // the empty quay
    a.frames();
    const engine::Vector3 stopped = second->transform().position();
    a.seconds(2.f);
    const engine::Vector3 later = second->transform().position();
    EXPECT_FLOAT_EQ(later.x, stopped.x) << "the glide stopped where it was";
    EXPECT_FLOAT_EQ(later.z, stopped.z);
    // Still more than half a unit from slot 1 along x, which shows the ship was halted on the way
    // and had not simply arrived.
    EXPECT_GT(std::fabs(later.x - m->shipStayPosition[1].x), 0.5f);
    EXPECT_TRUE(second->isStay) << "still parked, and counted";
    EXPECT_EQ(m->ships.size(), 2u);
}

TEST_F(ProportionShips, EveryCheckJudgesTheParkedShipsAndIsReported) {
    openWithAnswer(6);
    struct Case {
        int parked;
        const char* text;
        bool won;
    };
    // The cases share one game and parked ships stay parked, so the counts must rise. Seven is
    // possible because an answer of 6 brings ten ships, and it shows that too many is as wrong as
    // too few.
    const Case cases[] = {{0, "OOps!! Try Again", false},
                          {5, "OOps!! Try Again", false},
                          {6, "Nice Job", true},
                          {7, "OOps!! Try Again", false}};
    size_t reports = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parked);
        while (static_cast<int>(m->ships.size()) < c.parked) ASSERT_NE(park(), nullptr);
        press("CheckButton");
        EXPECT_TRUE(a.object("ResultPanel")->activeSelf());
        EXPECT_EQ(verdict(), c.text);
        ASSERT_EQ(a.journal().size(), ++reports) << "a report at every check";
        EXPECT_EQ(a.journal().back().won, c.won);
        EXPECT_EQ(a.journal().back().gameId, "80423");
        EXPECT_FALSE(a.journal().back().posted) << "grade 8 posts nothing";
        // Closing the panel each time means the next round's check proves that it was raised
        // again.
        press("CloseResultButton");
        EXPECT_FALSE(a.object("ResultPanel")->activeSelf());
    }
}

TEST_F(ProportionShips, RestartDrawsAFreshGame) {
    openWithAnswer(3);
    ASSERT_NE(park(), nullptr);
    press("RestartButton");
    a.frames(3);
    EXPECT_EQ(a.activeScene(), kAR);
    auto* fresh = a.object("InverseManager")->getComponent<InverseManager>();
    ASSERT_NE(fresh, nullptr);
    // Here `m` still holds the address from before the reload; it is compared only, not followed.
    EXPECT_NE(fresh, m);
    EXPECT_TRUE(fresh->ships.empty());
    EXPECT_EQ(fresh->count, -1);
    EXPECT_FALSE(fresh->built()) << "the reloaded version waits for its print again";
    // fleet() reads through `m`, so it has to be switched to the new manager before the ships are
    // counted.
    m = fresh;
    EXPECT_TRUE(fleet().empty());
    a.findTarget(kTarget);
    a.frames(2);
    EXPECT_TRUE(fresh->built());
    // The question is not fixed after the reload, so only the smallest fleet size can be expected.
    EXPECT_GE(static_cast<int>(fleet().size()), 5);
}

TEST_F(ProportionShips, TheTutorialSlidesInAndTheLighthouseExplainsWhilePressed) {
    openPlain();
    EXPECT_FALSE(a.object("MessagePanel")->activeSelf());
    press("TutorialButton");
    EXPECT_TRUE(a.object("MessagePanel")->activeSelf());
    EXPECT_TRUE(a.object("TutorialPanel")->getComponent<engine::Animator>()->isName("tutorialPanel"));
    press("CloseMessageButton");
    EXPECT_FALSE(a.object("MessagePanel")->activeSelf());

    EXPECT_FALSE(a.object("LearnPanel")->activeSelf());
    tapAt(a.object("Lighthouse")->transform().position());
    a.frames();
    EXPECT_TRUE(a.object("LearnPanel")->activeSelf());
    EXPECT_EQ(m->ships.size(), 0u) << "the lighthouse is no ship";
    // The lighthouse panel stays open while the pointer rests on it, so the pointer is moved over
    // the far end of the quay to close it.
    const engine::Vector3 away = engine::Camera::main()->worldToScreenPoint(m->shipStayPosition[11]);
    a.world().input().mouseMove({away.x, away.y});
    a.frames(2);
    EXPECT_FALSE(a.object("LearnPanel")->activeSelf());
}

TEST_F(ProportionShips, ShipsWanderInsideTheSea) {
    openWithAnswer(10);
    // Start positions are matched to ships by index later, which relies on fleet() listing the
    // same children in the same order both times.
    std::vector<engine::Vector3> starts;
    for (ShipController* s : fleet()) starts.push_back(s->transform().position());
    a.seconds(30.f);
    int moved = 0;
    const auto ships = fleet();
    for (size_t i = 0; i < ships.size(); ++i) {
        const engine::Vector3 p = ships[i]->transform().position();
        EXPECT_GT(p.x, 0.f) << i;
        EXPECT_LT(p.x, 38.f) << i;
        EXPECT_GT(p.z, -16.f) << i;
        EXPECT_LT(p.z, 16.f) << i;
        EXPECT_NEAR(p.y, 0.f, 0.5f) << i;
        // Measured from start to end, so a ship must have got more than one unit away, not just
        // trembled in place.
        if ((p - starts[i]).magnitude() > 1.f) ++moved;
    }
    EXPECT_EQ(moved, static_cast<int>(ships.size()));
}

TEST_F(ProportionShips, OnlyShipsAndBordersFlipTheMotion) {
    openWithAnswer(3);
    ShipController* s = fleet().front();
    engine::Collision other;
    struct Case {
        const char* name;
        const char* tag;
        bool flips;
    };
    for (const Case& c : {Case{"ship", "Player", true}, Case{"BorderNorth", "Border", true},
                          Case{"Quay", "Untagged", false}}) {
        SCOPED_TRACE(c.name);
        // "ship" stands for the last ship of the fleet and other names are looked up in the scene.
        // An answer of 3 gives at least five ships, so the first and last are different ones.
        other.gameObject = std::string(c.name) == "ship" ? &fleet().back()->gameObject() : a.object(c.name);
        ASSERT_NE(other.gameObject, nullptr);
        ASSERT_EQ(other.gameObject->tag, c.tag);
        int xFlips = 0, zFlips = 0;
        // The handler is called directly, without physics. If each axis flips with an even chance,
        // 200 contacts give about 100 flips with a spread near 7, so the limits 40 and 160 leave
        // wide room yet catch an axis that flips every time or not at all.
        for (int i = 0; i < 200; ++i) {
            const int x = s->xDir, z = s->zDir;
            s->onCollisionEnter(other);
            ASSERT_TRUE(s->xDir == 1 || s->xDir == -1);
            ASSERT_TRUE(s->zDir == 1 || s->zDir == -1);
            xFlips += s->xDir != x;
            zFlips += s->zDir != z;
        }
        if (c.flips) {
            EXPECT_GT(xFlips, 40);
            EXPECT_LT(xFlips, 160);
            EXPECT_GT(zFlips, 40);
            EXPECT_LT(zFlips, 160);
        } else {
            EXPECT_EQ(xFlips + zFlips, 0);
        }
    }
}

}  // namespace
