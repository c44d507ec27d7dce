// The grade 8 solar system game and its learn scene, played from the chapter's scene files with
// the pointer as the app runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_source.h"
#include "engine/testing/harness.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen_rect.h"
#include "science/physics/register_physics.h"
#include "science/physics/solar_system/solar_system.h"
#include "tests/kit/support/activity_harness.h"

namespace {

using Class8::SolarSystem::Button3D;
using Class8::SolarSystem::Direction;
using Class8::SolarSystem::PlanetManager;
using Class8::SolarSystem::Planets;
using engine::Vector3;

// These are the object names in the scene. The win test sets the first seven in a loop and then
// drops Neptune by name, so Neptune has to stay last.
const char* const kPlanets[] = {"Mercury", "Venus",  "Earth",  "Mars",
                                "Jupiter", "Saturn", "Uranus", "Neptune"};

// Returns the distance and not a verdict, so callers choose the tolerance: exactly 0 for a stored
// copy, about 1e-4 for a computed position, or a lower bound where a planet must have moved.
float near(const Vector3& a, const Vector3& b) {
    return Vector3::distance(a, b);
}

// SetUp prepares the chapter but opens no scene; a test picks its scene with openScene or openGame
// and then reads and drives it through the helpers below.
class SolarSystem : public ::testing::Test {
  protected:
    void SetUp() override {
        // The component types have to be registered before a scene is opened, because the scene
        // files build their objects from them.
        registerPhysicsActivityComponents(engine::registry());
        ASSERT_TRUE(a.addChapter("class8/stars_and_the_solar_system"));
        auto manifest =
            engine::readTextFile(engine::testing::sourceDir() +
                                 "/content/chapters/class8/stars_and_the_solar_system/manifest.json");
        ASSERT_TRUE(manifest);
        const nlohmann::json parsed = nlohmann::json::parse(*manifest);
        // The scene names are kept in the manifest's order and handed to the scene manager
        // whenever openScene runs.
        for (const auto& scene : parsed["scenes"]) order.push_back(scene["name"]);
        a.stubScenes({"MainHomeMenu"});
        // Fixes the pixel space of the pointer steps. With this size {5, 5} lies near a corner,
        // clear of the planets and the check button, and the tests use it as empty space.
        a.world().input().setScreenSize(1280, 720);
        log = std::make_shared<engine::CaptureSink>();
        // Added before a scene opens, so messages from loading are caught too: openScene prints
        // them when opening fails, and the missing planet test searches them.
        engine::log::addSink(log);
    }
    // The sink is registered with the log and not with the fixture, so without this step it would
    // go on collecting lines from later tests.
    void TearDown() override { engine::log::removeSink(log); }

    void openScene(const std::string& scene) {
        a.world().scenes().setBundleScenes(order);
        const bool opened = a.open(scene);
        // The captured warnings and errors become test failures before the assertion below stops
        // the helper; otherwise the output would say just that opening failed, not why.
        if (!opened)
            for (const auto& l : log->lines())
                if (l.level >= engine::LogLevel::Warning) ADD_FAILURE() << l.text;
        ASSERT_TRUE(opened);
        // The game gets two frames to run before a test reads places, holders or orbit lines.
        a.frames(2);
    }
    void openGame() { openScene("StarsAndTheSolarSystem"); }

    // Objects are looked up by name on each call, so the answer belongs to the scene open now. A
    // pointer taken before a reload must be fetched again, as the try again test does.
    PlanetManager* game() { return a.object("PlanetManager")->getComponent<PlanetManager>(); }
    Planets* planet(const std::string& name) { return a.object(name)->getComponent<Planets>(); }
    Vector3 at(const std::string& name) { return a.object(name)->transform().position(); }
    // Drags the planet until the pointer is over `point`, then lets go; two frames for the drop.
    void dropAt(const std::string& name, const Vector3& point) {
        a.dragObjectTo(name, point);
        a.frames(2);
    }
    // Aims at where the ring stands at this moment. The drop sets the planet because its own ring
    // stands on endPos, well inside the one unit that CheckForPosition allows.
    void dropOnOwnHolder(const std::string& name) {
        dropAt(name, planet(name)->holder->transform().position());
    }
    // Reads the object's own active flag; an inactive parent would not show up here.
    bool shown(const std::string& name) { return a.object(name)->activeSelf(); }
    engine::Color colour(const std::string& name) {
        return a.object(name)->getComponent<engine::MeshRenderer>()->material().color;
    }
    // Counts the results reported so far. Tests compare with a count taken before a tap, so they
    // see whether that tap added an entry.
    size_t results() const { return a.journal().size(); }

    kit_test::ActivityHarness a;
    std::vector<std::string> order;
    std::shared_ptr<engine::CaptureSink> log;
};

TEST_F(SolarSystem, EachPlanetGetsAHolderOnItsOwnClosedOrbitAndTheLineUpIsShuffled) {
    // The line-up the scene lays out, before the game shuffles it.
    std::vector<float> laidOut;
    // Eight places 2.3 apart and centred on 0: i = 0 gives -8.05 and i = 7 gives -8.05 + 16.1 =
    // 8.05.
    for (int i = 0; i < 8; ++i) laidOut.push_back(-2.3f * 3.5f + 2.3f * static_cast<float>(i));
    openGame();
    // Filled in the order of the names, which says nothing about the places after a shuffle, so it
    // is sorted before it is compared with laidOut.
    std::vector<float> lineUp;
    for (const char* name : kPlanets) {
        SCOPED_TRACE(name);
        Planets* p = planet(name);
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(a.object(name)->compareTag("Planet"));
        EXPECT_EQ(near(at(name), p->startPos), 0.f);
        EXPECT_EQ(a.object(name)->transform().localScale, Vector3(2.f, 2.f, 2.f));
        lineUp.push_back(p->startPos.x);

        // 72 sections 5 degrees apart round the Sun, the line closing on its first point.
        ASSERT_EQ(p->NoOfSections, 72);
        ASSERT_EQ(p->positions.size(), 72u);
        ASSERT_TRUE(p->orbitLine);
        ASSERT_EQ(p->orbitLine->positionCount(), 73);
        EXPECT_LT(near(p->orbitLine->getPosition(72), p->orbitLine->getPosition(0)), 1e-4f);
        // Section 0 is the top of the ellipse and section 18, at 18 * 5 = 90 degrees, its right
        // end. The index therefore grows clockwise with x to the right and y up.
        EXPECT_LT(near(p->positions[0], Vector3(0.f, p->RadiusY, 0.f)), 1e-5f);
        EXPECT_LT(near(p->positions[18], Vector3(p->RadiusX, 0.f, 0.f)), 1e-4f);
        for (int i = 0; i < 72; ++i) {
            const Vector3 q = p->positions[static_cast<size_t>(i)];
            EXPECT_EQ(q, p->orbitLine->getPosition(i));
            // x is the first argument, so the angle is measured from the y axis, and dividing by
            // the radii turns the ellipse into a circle first. Section 18 gives atan2(1, 0) = 90
            // degrees.
            const float angle = std::atan2(q.x / p->RadiusX, q.y / p->RadiusY) * 180.f / 3.14159265f;
            // atan2 goes negative past 180 degrees. Section 54 comes out as -90, and adding 360
            // before the remainder brings it to 270 = 5 * 54.
            EXPECT_NEAR(std::fmod(angle + 360.f, 360.f), 5.f * static_cast<float>(i), 1e-3f) << i;
        }

        // Its holder stands on its own orbit point, unturned, under the holders' parent.
        ASSERT_TRUE(p->holder);
        EXPECT_TRUE(p->holder->compareTag("Holder"));
        EXPECT_TRUE(p->holder->activeSelf());
        EXPECT_EQ(p->holder->parent(), a.object("Holders"));
        // endPos must be an exact copy of the orbit point at IthPosition; the distance test that
        // decides isSet measures from it.
        EXPECT_EQ(p->endPos, p->positions[static_cast<size_t>(p->IthPosition)]);
        EXPECT_LT(near(p->holder->transform().position(), p->endPos), 1e-5f);
        EXPECT_EQ(p->holder->transform().rotation(), engine::Quaternion::identity());
        EXPECT_FALSE(p->isSet);
        EXPECT_FALSE(p->DoneLerp);
    }
    // The planets hold the laid-out places between them, one each.
    std::sort(lineUp.begin(), lineUp.end());
    for (size_t i = 0; i < 8; ++i) EXPECT_NEAR(lineUp[i], laidOut[i], 1e-4f);
    // The active rings are the ones made for the planets; the template they are modelled on stays
    // hidden.
    EXPECT_FALSE(a.object("HolderTemplate")->activeSelf());
    EXPECT_FALSE(shown("PlanetName"));
}

// Makes the first drag by hand, because dropAt runs press, move and release in one go and leaves
// no moment to look at the planet in the air.
TEST_F(SolarSystem, APlanetDraggedOntoItsHolderSitsThereAtItsOwnSize) {
    openGame();
    Planets* earth = planet("Earth");
    const Vector3 holder = earth->holder->transform().position();
    const Vector3 from = at("Earth");

    // Mid-drag: the name shows, the planet is at scale 2 and 2 units nearer the camera than its
    // pick-up depth.
    const engine::Vector2 start = a.screenOf("Earth");
    // The mouse position and the touch are given the same point, with a frame after each step, so
    // the game meets press, move and release in separate frames.
    a.world().input().mouseMove(start);
    a.harness().touchDown(0, start);
    a.frames(1);
    // A short move that ends clear of the holders, so letting go here also tests the trip home.
    const engine::Vector2 mid = start + engine::Vector2(40.f, -60.f);
    a.world().input().mouseMove(mid);
    a.harness().touchMove(0, mid);
    a.frames(1);
    EXPECT_TRUE(shown("PlanetName"));
    EXPECT_EQ(a.object("PlanetName")->getComponent<engine::Text>()->text, "Earth");
    EXPECT_EQ(a.object("Earth")->transform().localScale, Vector3(2.f, 2.f, 2.f));
    EXPECT_NEAR(at("Earth").z, from.z - 2.f, 0.05f);
    a.harness().touchUp(0, mid);
    a.frames(2);
    EXPECT_FALSE(shown("PlanetName"));
    // Let go over empty space: back to its place in the line-up.
    EXPECT_LT(near(at("Earth"), from), 1e-4f);

    dropAt("Earth", holder);
    EXPECT_TRUE(earth->isSet);
    EXPECT_LT(near(at("Earth"), holder), 1e-4f);
    // The ring is hidden while a planet sits on it, and newHolder records which ring that is. Here
    // it is the planet's own.
    EXPECT_FALSE(earth->holder->activeSelf());
    EXPECT_EQ(earth->newHolder.get(), earth->holder.get());
    // On an orbit a planet takes a size of its own, 1.1 for Earth and 0.95 for Mars, in place of
    // the common 2 of the line-up.
    EXPECT_EQ(a.object("Earth")->transform().localScale, Vector3(1.1f, 1.1f, 1.1f));
}

// The steps build on each other: Mercury stays on Neptune's holder while Earth and Uranus are
// tried, and leaves it in the last part. Reordering them changes what is tested.
TEST_F(SolarSystem, DropsAwayFromItsOwnHolder) {
    openGame();
    Planets* mercury = planet("Mercury");
    Planets* neptune = planet("Neptune");
    const Vector3 mercuryHome = at("Mercury");

    // On another orbit's holder it sits there, not set.
    dropAt("Mercury", neptune->holder->transform().position());
    // Being seated and being right are separate facts: the ring is taken and hidden, yet isSet
    // stays false because it stands on another planet's orbit point.
    EXPECT_FALSE(mercury->isSet);
    EXPECT_LT(near(at("Mercury"), neptune->holder->transform().position()), 1e-4f);
    EXPECT_FALSE(neptune->holder->activeSelf());

    // Over a planet sitting on a holder the ray meets that planet: the dropped one goes home.
    dropAt("Earth", at("Mercury"));
    EXPECT_FALSE(planet("Earth")->isSet);
    EXPECT_LT(near(at("Earth"), planet("Earth")->startPos), 1e-4f);

    // Picked up again: its holder is free at once, and the planet keeps its state until dropped.
    Planets* uranus = planet("Uranus");
    dropOnOwnHolder("Uranus");
    ASSERT_TRUE(uranus->isSet);
    // The pick-up is done by hand so that the state between press and release can be read.
    const engine::Vector2 p = a.screenOf("Uranus");
    a.world().input().mouseMove(p);
    a.harness().touchDown(0, p);
    a.frames(1);
    EXPECT_TRUE(uranus->holder->activeSelf());
    EXPECT_TRUE(uranus->isSet);
    a.world().input().mouseMove({5.f, 5.f});
    a.harness().touchMove(0, {5.f, 5.f});
    a.frames(1);
    a.harness().touchUp(0, {5.f, 5.f});
    a.frames(2);
    // The drop over empty space is what clears isSet and brings back the line-up scale of 2; the
    // pick-up alone did neither to isSet nor to the planet's place.
    EXPECT_FALSE(uranus->isSet);
    EXPECT_LT(near(at("Uranus"), uranus->startPos), 1e-4f);
    EXPECT_EQ(a.object("Uranus")->transform().localScale, Vector3(2.f, 2.f, 2.f));

    // Mercury leaves Neptune's holder for the line-up and Neptune takes it: Mercury's next trip
    // home must not show the ring under Neptune.
    dropAt("Mercury", Vector3(0.f, 20.f, 0.f));
    EXPECT_LT(near(at("Mercury"), mercuryHome), 1e-4f);
    EXPECT_TRUE(neptune->holder->activeSelf());
    dropOnOwnHolder("Neptune");
    ASSERT_TRUE(neptune->isSet);
    dropAt("Mercury", Vector3(0.f, 20.f, 0.f));
    EXPECT_FALSE(neptune->holder->activeSelf());
    EXPECT_TRUE(neptune->isSet);
}

// Calls CheckForPosition directly, without the pointer, so the distance between ring and orbit
// point is known to the digit and the limit itself can be tried.
TEST_F(SolarSystem, TheHolderMustLieStrictlyWithinOneOfTheOrbitPoint) {
    openGame();
    Planets* mars = planet("Mars");
    engine::GameObject& ring = *mars->holder;
    struct Case {
        float off;
        bool set;
    };
    // 0.999 is accepted and exactly 1 is refused, so the comparison is strict. The offset runs
    // along z, which shows that depth counts in the distance as well.
    for (const Case c :
         {Case{0.f, true}, Case{0.5f, true}, Case{0.999f, true}, Case{1.f, false}, Case{1.5f, false}}) {
        SCOPED_TRACE(c.off);
        // The call below hides the ring. Unless it is shown again for each case, the check that it
        // was hidden would pass on the work of the case before.
        ring.setActive(true);
        ring.transform().setPosition(mars->endPos + Vector3(0.f, 0.f, c.off));
        mars->CheckForPosition(ring);
        EXPECT_EQ(mars->isSet, c.set);
        // The ring disappears and the planet takes its orbit size in the refused cases too; isSet
        // alone tells them apart.
        EXPECT_FALSE(ring.activeSelf());
        EXPECT_EQ(a.object("Mars")->transform().localScale, Vector3(0.95f, 0.95f, 0.95f));
    }
}

TEST_F(SolarSystem, CheckLosesUntilEveryPlanetIsSetThenWinsAndRevolvesOnce) {
    openGame();
    // All but the last planet of the list.
    for (int i = 0; i < 7; ++i) dropOnOwnHolder(kPlanets[i]);
    for (int i = 0; i < 7; ++i) ASSERT_TRUE(planet(kPlanets[i])->isSet) << kPlanets[i];
    // Taken after the drops, so the counts below measure just the check taps: one entry for the
    // loss and a second for the win.
    const size_t before = results();
    a.tapObject("CheckButton");
    a.frames(2);
    EXPECT_TRUE(shown("LoosePanel"));
    EXPECT_FALSE(shown("WonPanel"));
    ASSERT_EQ(results(), before + 1);
    EXPECT_FALSE(a.journal().back().won);
    EXPECT_EQ(a.journal().back().grade, 8);
    EXPECT_FALSE(a.journal().back().posted);

    // Play goes on: the last planet is dropped; the next check hides the lost panel and wins.
    dropOnOwnHolder("Neptune");
    ASSERT_TRUE(planet("Neptune")->isSet);
    a.tapObject("CheckButton");
    a.frames(1);
    EXPECT_FALSE(shown("LoosePanel"));
    EXPECT_TRUE(shown("WonPanel"));
    ASSERT_EQ(results(), before + 2);
    EXPECT_TRUE(a.journal().back().won);
    EXPECT_EQ(a.journal().back().gameId, "80107");
    EXPECT_EQ(a.journal().back().chapterName, "Stars and the Solar System");

    // Every planet now revolves along its orbit.
    std::vector<int> index;
    // Remembers the sections before the wait. A planet that went round all 72 would be back at its
    // old index, so the wait must be shorter than a full turn.
    for (const char* name : kPlanets) index.push_back(planet(name)->IthPosition);
    a.seconds(2.f);
    for (size_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(kPlanets[i]);
        Planets* p = planet(kPlanets[i]);
        EXPECT_NE(p->IthPosition, index[i]);
        const Vector3 q = at(kPlanets[i]);
        // On the ellipse this sum is 1. A planet moves straight between neighbouring points, so
        // midway the sum dips to cos²(2.5°), about 0.998, which the tolerance of 0.02 covers.
        EXPECT_NEAR(q.x * q.x / (p->RadiusX * p->RadiusX) + q.y * q.y / (p->RadiusY * p->RadiusY), 1.f,
                    0.02f);
    }
    // A second check changes nothing.
    a.tapObject("CheckButton");
    a.frames(1);
    EXPECT_EQ(results(), before + 2);
}

TEST_F(SolarSystem, RevolutionStepsOneSectionAtTheSpeedAndWrapsAtTheEnds) {
    openGame();
    Planets* p = planet("Earth");
    // A section takes 1 / speed seconds, so 2 gives half a second, or 30 frames at 60 a second.
    p->RevolutionSpeed = 2.f;
    struct Case {
        Direction dir;
        int from;
        int to;
    };
    // Clockwise adds one to the index and anticlockwise takes one off, with 71 to 0 and 0 to 71 as
    // the wraps. With Not the index stays at 30.
    for (const Case c : {Case{Direction::ClockWise, 71, 0}, Case{Direction::ClockWise, 10, 11},
                         Case{Direction::AntiClockWise, 0, 71}, Case{Direction::AntiClockWise, 10, 9},
                         Case{Direction::Not, 30, 30}}) {
        // Packs both inputs into one number for the failure message; from stays below 100, so the
        // two parts can be read apart.
        SCOPED_TRACE(static_cast<int>(c.dir) * 100 + c.from);
        p->revolutionDirection = c.dir;
        p->IthPosition = c.from;
        p->transform().setPosition(p->positions[static_cast<size_t>(c.from)]);
        // A finished section is the signal to begin the next. The following frame picks the new
        // index and clears the flag, so planet and index must be in place before it is raised.
        p->DoneLerp = true;
        a.frames(1);
        EXPECT_EQ(p->IthPosition, c.to);
        EXPECT_FALSE(p->DoneLerp);
        // With Not no orbit point is chosen and the planet heads for the origin, although its
        // index does not change.
        const Vector3 end = c.dir == Direction::Not ? Vector3() : p->positions[static_cast<size_t>(c.to)];
        // Half way through the section's half second it is half way there.
        a.seconds(0.25f);
        const Vector3 from = p->positions[static_cast<size_t>(c.from)];
        // One frame covers 1/30 of the section, about 3.3 percent, so the margin of 5 percent
        // allows the planet to be a frame early or late.
        EXPECT_LT(near(at("Earth"), (from + end) * 0.5f), 0.05f * near(from, end) + 1e-4f);
        // The section ends on its end point about 1 / speed after it began; stopped there, the
        // planet stays.
        int frames = 15;
        for (; !p->DoneLerp && frames < 60; ++frames) a.frames(1);
        EXPECT_NEAR(static_cast<float>(frames) / 60.f, 0.5f, 2.f / 60.f);
        // Lowering the flag by hand keeps the next section from starting, so the end point can be
        // checked with the planet at rest.
        p->DoneLerp = false;
        a.frames(1);
        EXPECT_LT(near(at("Earth"), end), 1e-4f);
    }
}

// Ten frames at 3 degrees turn the planet by 30, whatever the length of a frame. Not turns it the
// same way as anticlockwise, to -30.
TEST_F(SolarSystem, PlanetsSpinByTheirSpeedInDegreesPerFrame) {
    openGame();
    for (const Direction d : {Direction::ClockWise, Direction::AntiClockWise, Direction::Not}) {
        SCOPED_TRACE(static_cast<int>(d));
        Planets* p = planet("Jupiter");
        p->rotationDirection = d;
        p->RotationSpeed = 3.f;
        // Each direction starts from no turn, so the angle read below is that of its own ten
        // frames.
        p->transform().setRotation(engine::Quaternion::identity());
        a.frames(10);
        const Vector3 f = p->transform().forward();
        // The unturned forward vector points along z and gives 0 here. With f.y still 0, the turn
        // was about the y axis alone.
        const float yaw = std::atan2(f.x, f.z) * 180.f / 3.14159265f;
        EXPECT_NEAR(yaw, d == Direction::ClockWise ? 30.f : -30.f, 1e-2f);
        EXPECT_NEAR(f.y, 0.f, 1e-5f);
    }
}

TEST_F(SolarSystem, TryAgainReloadsTheGameWithANewDraw) {
    openGame();
    dropOnOwnHolder("Venus");
    a.tapObject("CheckButton");
    a.frames(2);
    ASSERT_TRUE(shown("LoosePanel"));
    // This button is a UI element, so its pixel comes from its screen rectangle; the check button
    // is an object in the world and is tapped through tapObject.
    a.harness().tap(engine::screenRect(*a.object("TryAgainButton")).center());
    a.frames(3);
    EXPECT_EQ(a.activeScene(), "StarsAndTheSolarSystem");
    EXPECT_FALSE(shown("LoosePanel"));
    EXPECT_FALSE(planet("Venus")->isSet);
    EXPECT_TRUE(planet("Venus")->holder->activeSelf());
    // Eight and not sixteen: the reload leaves no rings from the first play behind.
    EXPECT_EQ(a.object("Holders")->childCount(), 8u);
}

TEST_F(SolarSystem, TheCheckButtonColoursAndItsInteractableFlag) {
    openGame();
    Button3D* b = a.object("CheckButton")->getComponent<Button3D>();
    ASSERT_NE(b, nullptr);
    const engine::Color blue(0.f, 0.f, 1.f, 1.f), yellow(1.f, 0.92f, 0.016f, 1.f), red(1.f, 0.f, 0.f, 1.f);
    EXPECT_EQ(colour("CheckButton"), blue);
    a.world().input().mouseMove(a.screenOf("CheckButton"));
    a.frames(2);
    EXPECT_EQ(colour("CheckButton"), yellow);
    a.world().input().mouseMove({5.f, 5.f});
    a.frames(2);
    EXPECT_EQ(colour("CheckButton"), blue);

    // The argument is the interactable state to take on, so false switches the button off. The red
    // is there at once, without a frame in between.
    b->Disable(false);
    EXPECT_FALSE(b->interactable());
    EXPECT_EQ(colour("CheckButton"), red);
    const size_t before = results();
    a.tapObject("CheckButton");
    a.frames(2);
    EXPECT_EQ(results(), before);
    EXPECT_FALSE(shown("LoosePanel"));
    // The tap brought the pointer over the button, yet hovering does not recolour it while it is
    // off.
    EXPECT_EQ(colour("CheckButton"), red);

    b->setInteractable(true);
    EXPECT_EQ(colour("CheckButton"), blue);
    a.tapObject("CheckButton");
    a.frames(2);
    EXPECT_EQ(results(), before + 1);
    EXPECT_TRUE(shown("LoosePanel"));
}

// Jumble works in place and returns the vector it was given, as the comparison of addresses shows.
// One element and none are both accepted.
TEST(SolarJumble, KeepsEveryElementAndLeavesOneAlone) {
    std::vector<int> one{7};
    EXPECT_EQ(&Class8::SolarSystem::Extention::Jumble(one), &one);
    EXPECT_EQ(one, std::vector<int>{7});
    std::vector<int> empty;
    EXPECT_TRUE(Class8::SolarSystem::Extention::Jumble(empty).empty());

    // A fair shuffle of eight may return the starting order, once in 8! = 40320 times, so a single
    // round cannot demand a change. One changed order in twenty rounds is enough.
    bool moved = false;
    for (int round = 0; round < 20; ++round) {
        std::vector<int> v{0, 1, 2, 3, 4, 5, 6, 7};
        Class8::SolarSystem::Extention::Jumble(v);
        std::vector<int> sorted = v;
        std::sort(sorted.begin(), sorted.end());
        // Sorting undoes the shuffle, so a lost or doubled element would show here.
        EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
        moved = moved || v != sorted;
    }
    EXPECT_TRUE(moved);
}

// The learn scene uses the same Planets component without the game round it: no holders and no
// line-up, so startPos keeps its zero value while the orbit line is still drawn.
TEST_F(SolarSystem, TheLearnSceneRevolvesAndSpinsFromTheStart) {
    openScene("StarsAndTheSolarSystemLearn");
    engine::GameObject* system = a.object("SolarSystem");
    std::vector<Vector3> first;
    std::vector<engine::Quaternion> turn;
    for (const char* name : kPlanets) {
        SCOPED_TRACE(name);
        Planets* p = planet(name);
        EXPECT_EQ(a.object(name)->parent(), system);
        EXPECT_FALSE(p->holder);
        EXPECT_EQ(p->orbitLine->positionCount(), 73);
        EXPECT_EQ(p->startPos, Vector3());
        // Place and turn are noted after the opening frames, when the planets are already under
        // way, and compared again a second later.
        first.push_back(at(name));
        turn.push_back(a.object(name)->transform().rotation());
    }
    EXPECT_TRUE(a.world().findGameObjectsWithTag("Holder").empty());
    a.seconds(1.f);
    for (size_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(kPlanets[i]);
        Planets* p = planet(kPlanets[i]);
        const Vector3 q = at(kPlanets[i]);
        EXPECT_GT(near(q, first[i]), 0.1f);
        EXPECT_NEAR(q.x * q.x / (p->RadiusX * p->RadiusX) + q.y * q.y / (p->RadiusY * p->RadiusY), 1.f,
                    0.02f);
        EXPECT_NE(a.object(kPlanets[i])->transform().rotation(), turn[i]);
    }
}

TEST_F(SolarSystem, AnEntryWithoutAPlanetIsReportedAndTheOthersPlay) {
    ASSERT_TRUE(a.addFixture("science/physics/solar_system/missing_planet.json"));
    // Opened directly, because this fixture is not one of the chapter's own scenes that openScene
    // lists.
    ASSERT_TRUE(a.open("SolarMissingPlanet"));
    a.frames(1);
    EXPECT_TRUE(std::any_of(log->lines().begin(), log->lines().end(), [](const engine::LogLine& l) {
        return l.level == engine::LogLevel::Error && l.text.find("PlanetManager") != std::string::npos &&
               l.text.find("a planet entry has no planet") != std::string::npos;
    }));
    Planets* mars = planet("Mars");
    EXPECT_LT(near(at("Mars"), Vector3(4.f, -6.f, 0.f)), 1e-5f);
    ASSERT_TRUE(mars->holder);
    EXPECT_EQ(mars->holder->parent(), a.object("Holders"));
    const Vector3 q = mars->endPos;
    // The sum uses radii of 3 and 2, squared to 9 and 4.
    EXPECT_NEAR(q.x * q.x / 9.f + q.y * q.y / 4.f, 1.f, 1e-4f);
    // The empty entry is never set, so the check cannot pass.
    mars->isSet = true;
    game()->CheckButtonClick();
    EXPECT_FALSE(game()->won());
}

}  // namespace
