// The fire game driven through its chapter: the rules of the extinguishers, the hit box, a thing's
// way across the screen, the pause by the instruction panel, the burnt and the won endings with the
// replay, the AR wait; and the extinguishers' learn view.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/graphic.h"
#include "engine/ui/toggle.h"
#include "science/chemistry/fire_extinguishers/fire_extinguishers.h"
#include "tests/science/chemistry/common/chem_harness.h"

namespace {

using chem_test::ChemHarness;
using Class8::c_CombustionManager;
using Class8::c_Component;
using Class8::c_Extinguisher;
using Class8::c_LearnCombustion;
using Class8::Extinguishers;
using Class8::Flammables;
using Class8::staticClass;

// Indexed by the numeric value of Extinguishers, so the order has to follow the enum: 0 water, 1
// CO2, 2 sand, 3 blanket. The value `none` has no entry here and must not be passed to
// extinguisher().
const char* kExtinguisherObjects[] = {"WaterExtinguisher", "CO2Extinguisher", "SandExtinguisher",
                                      "BlanketExtinguisher"};

// There is no SetUp: each test calls open() itself, because it has to choose between the plain and
// the AR game first. The game shares its state through statics, with the burning thing, the
// extinguisher in hand and the burnt flag in staticClass and the pause in
// c_CombustionManager::move. The helpers read and write these directly, which lets a test place an
// extinguisher exactly and have the manager judge it on the next release.
class FireGame : public ::testing::Test {
  protected:
    void open(bool ar) {
        ASSERT_TRUE(a.addChapter("class8/combustion_and_flame"));
        ASSERT_TRUE(a.open("CombustionAndFlame"));
        a.frames(2);
        // Must come before PlayButton, since the toggle decides which of the two game clones is
        // made.
        a.object("ArToggle")->getComponent<engine::Toggle>()->setIsOn(ar);
        a.press("PlayButton");
        a.seconds(0.1f);
        ASSERT_NE(a.object(ar ? "CombustionGameAr(Clone)" : "CombustionGamePlain(Clone)"), nullptr);
        game = a.object("CombustionManager")->getComponent<c_CombustionManager>();
        ASSERT_TRUE(game);
    }
    // Looks the object up by name each time; the extinguishers outlive a round, unlike the burning
    // things.
    c_Extinguisher* extinguisher(Extinguishers type) {
        return a.object(kExtinguisherObjects[static_cast<int>(type)])->getComponent<c_Extinguisher>();
    }
    // The thing now on its way. It changes when that thing leaves and is null once the last one
    // has gone, so a test that still needs the old thing has to keep its own pointer.
    c_Component* current() { return staticClass::burningComp.get(); }
    // A press and release on an empty stretch of the screen.
    void releaseElsewhere() {
        // The pointer is moved before the touch, so both agree on the spot. Press and release get
        // a frame each, so the game sees them as two events. As the spot is empty, the press
        // doesn't change which extinguisher is selected.
        const engine::Vector2 p = a.screenAt({9.f, -1.9f, 0.f});
        a.world().input().mouseMove(p);
        a.harness().touchDown(0, p);
        a.frames(1);
        a.harness().touchUp(0, p);
        a.frames(1);
    }
    // The extinguisher taken (its press) and put at `at`, released elsewhere: the manager judges it
    // where it stands.
    void dropAt(Extinguishers type, const engine::Vector3& at) {
        c_Extinguisher* e = extinguisher(type);
        // Stands in for the press on the extinguisher. Selection and position both have to be set
        // before the release, because that is when the manager looks at them.
        staticClass::selectedExtinguisher = e;
        e->transform().setPosition(at);
        releaseElsewhere();
    }
    // Runs until the thing on its way leaves (every thing after it held back).
    void runOut(float limit = 12.f) {
        // Stops as soon as another thing, or none, takes over. The limit of 12 s is well above the
        // 7.5 s a crossing takes and keeps a paused game from looping forever. Reaching the limit
        // isn't reported here, so callers check the result themselves.
        c_Component* thing = current();
        for (float t = 0.f; t < limit && thing == current(); t += 0.1f) a.seconds(0.1f);
    }
    engine::Vector3 flame(c_Component* thing) {
        // The size of the flame is the scale of the particle system's own transform, not of the
        // thing. The search includes inactive children.
        return thing->gameObject()
            .getComponentInChildren<engine::ParticleSystem>(true)
            ->transform()
            .localScale;
    }
    // The name is a TextMesh in the scene, while the end text below is a UI Text, so the two need
    // different component types.
    std::string nameShown() { return a.object("NameText")->getComponent<engine::TextMesh>()->text; }
    std::string endText() {
        return a.object("GameOverPanel")->getComponentInChildren<engine::Text>(true)->text;
    }

    ChemHarness a;
    // Set by open() and owned by the scene; null until then.
    c_CombustionManager* game = nullptr;
};

// The shared check covers the scene as it opens. The loops then go into learn and play, each with
// and without AR, so four more runs.
TEST(CombustionScenes, MenuLearnAndBothGamesPlayWithoutAnErrorLine) {
    chem_test::expectScenesPlayWithoutErrors("class8/combustion_and_flame", {"CombustionAndFlame"});
    for (bool ar : {false, true}) {
        for (const char* button : {"LearnButton", "PlayButton"}) {
            SCOPED_TRACE(std::string(button) + (ar ? " AR" : ""));
            // A new harness for each combination, so the toggle and any open view of the run
            // before are gone.
            ChemHarness a;
            ASSERT_TRUE(a.addChapter("class8/combustion_and_flame"));
            ASSERT_TRUE(a.open("CombustionAndFlame"));
            a.frames(2);
            a.object("ArToggle")->getComponent<engine::Toggle>()->setIsOn(ar);
            a.press(button);
            a.seconds(4.f);
            EXPECT_EQ(a.errors(), "");
        }
    }
}

TEST_F(FireGame, ElevenNamedThingsWaitBehindTheInstructionsAndGoOneAtATime) {
    open(false);
    EXPECT_TRUE(a.shown("InstructionPanel"));
    EXPECT_FALSE(a.shown("GameOverPanel"));
    // The index ties together the name, the type and the slot in objectArray. The order is part of
    // the game, and later tests count on it, for instance on Wire coming right after Wood.
    const std::vector<std::string> names{"Wood", "Wire", "Petrol", "Cooking oil", "Lamp", "Cloth",
                                         "Bed",  "Book", "Leaf",   "Fireworks",   "Man"};
    const std::vector<Flammables> types{Flammables::wood,       Flammables::wire, Flammables::petrol,
                                        Flammables::cookingOil, Flammables::lamp, Flammables::cloth,
                                        Flammables::bed,        Flammables::book, Flammables::leaf,
                                        Flammables::fireworks,  Flammables::man};
    for (size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        c_Component* thing = game->objectArray[i].get();
        ASSERT_TRUE(thing);
        EXPECT_EQ(thing->gameObject().name, names[i]) << "the student reads the model's name";
        EXPECT_EQ(thing->ObjectType(), types[i]);
        EXPECT_EQ(thing->transform().parent(), &game->transform());
        const engine::Vector3 p = thing->transform().position();
        // Everything starts at the same x, left of the scene. The height is checked only as a
        // range, 2 plus or minus 2.25.
        EXPECT_FLOAT_EQ(p.x, -11.f);
        EXPECT_GE(p.y, -0.25f);
        EXPECT_LE(p.y, 4.25f);
        // Only the first thing is active; the other ten already exist and wait their turn.
        EXPECT_EQ(thing->gameObject().activeSelf(), i == 0);
    }
    EXPECT_EQ(current(), game->objectArray[0].get());
    EXPECT_EQ(nameShown(), "Wood");
    // At 3 units a second an unpaused thing would have reached x -5 in these 2 s.
    a.seconds(2.f);
    EXPECT_FLOAT_EQ(current()->transform().position().x, -11.f) << "paused while the instructions are open";
    a.press("StartButton");
    EXPECT_FALSE(a.shown("InstructionPanel"));
    a.seconds(1.f);
    // From -11, one second at 3 units a second gives -8. The tolerance leaves room for the frames
    // around the button press.
    EXPECT_NEAR(current()->transform().position().x, -8.f, 0.1f) << "3 units a second";
}

// The way from x -11 to x 11.5 is 22.5 units, which takes 7.5 s at 3 units a second. After 7.2 s
// the thing is near 10.6 and still on its way; after 7.6 s it would be near 11.8, past the edge.
TEST_F(FireGame, AThingPutOutCrossesInAboutSevenAndAHalfSecondsAndTheNextFollows) {
    open(false);
    a.press("StartButton");
    c_Component* wood = current();
    // The wood has to be out before it leaves, because a thing that leaves burning ends the game
    // instead of bringing the next one.
    dropAt(Extinguishers::Water, wood->transform().position());
    ASSERT_TRUE(wood->isExtinguished);
    // Fails only if the flame is neither stopped nor idle, so either sign of a finished flame is
    // accepted.
    EXPECT_TRUE(wood->gameObject().getComponentInChildren<engine::ParticleSystem>(true)->isStopped() ||
                !wood->gameObject().getComponentInChildren<engine::ParticleSystem>(true)->isPlaying());
    engine::GameObject* woodObject = &wood->gameObject();
    a.seconds(7.2f);
    EXPECT_TRUE(woodObject->activeSelf()) << "still on screen at 7.2 s";
    EXPECT_EQ(nameShown(), "Wood");
    a.seconds(0.4f);
    ASSERT_NE(current(), wood) << "gone past x 11.5 by 7.6 s";
    EXPECT_FALSE(staticClass::burntflag);
    // count goes up when a thing leaves, not when it is put out.
    EXPECT_EQ(game->count, 1);
    EXPECT_EQ(current()->gameObject().name, "Wire");
    EXPECT_TRUE(current()->gameObject().activeSelf());
    EXPECT_EQ(nameShown(), "Wire");
    EXPECT_TRUE(game->objectArray[0]) << "kept half a second after it leaves";
    a.seconds(0.6f);
    EXPECT_FALSE(game->objectArray[0]) << "destroyed half a second after it left";
}

// Every type against every extinguisher, in the scene: out, burnt or reduced.
TEST_F(FireGame, TheRulesOfEveryThingAgainstEveryExtinguisher) {
    // Every drop that hits has exactly one of these results: Out sets isExtinguished, Burnt sets
    // the shared burnt flag, Reduced only shrinks the flame.
    enum Outcome { Out, Burnt, Reduced };
    struct Row {
        Flammables type;
        Outcome water, co2, sand, blanket;
    };
    // All 44 pairs of 11 types and 4 extinguishers. Each type has exactly one extinguisher that
    // puts it out; the others either shrink the flame or burn the student. The rows name their
    // type, so their order is free, but the four outcome columns must stay in the order of the
    // Extinguishers enum.
    const Row rows[] = {
        {Flammables::wood, Out, Reduced, Reduced, Reduced},
        {Flammables::cloth, Out, Reduced, Reduced, Reduced},
        {Flammables::petrol, Burnt, Reduced, Out, Reduced},
        {Flammables::cookingOil, Burnt, Out, Reduced, Reduced},
        {Flammables::wire, Burnt, Out, Reduced, Reduced},
        {Flammables::lamp, Burnt, Out, Reduced, Reduced},
        {Flammables::bed, Out, Reduced, Reduced, Burnt},
        {Flammables::fireworks, Out, Reduced, Reduced, Burnt},
        {Flammables::book, Out, Burnt, Reduced, Reduced},
        {Flammables::leaf, Out, Reduced, Burnt, Reduced},
        {Flammables::man, Reduced, Burnt, Reduced, Out},
    };
    open(false);
    a.press("StartButton");
    c_Component* thing = current();
    // Standing still, the thing can't leave the scene during the 44 drops.
    thing->speed = 0.f;
    const engine::Vector3 start = flame(thing);
    for (const Row& row : rows) {
        const Outcome outcomes[] = {row.water, row.co2, row.sand, row.blanket};
        for (int e = 0; e < 4; ++e) {
            SCOPED_TRACE(std::to_string(static_cast<int>(row.type)) + " with " + kExtinguisherObjects[e]);
            // One thing is given each type in turn, so everything the last drop changed has to be
            // undone: the extinguished state and the flame's size. Without the second reset,
            // repeated reductions would shrink the flame to its lower limit and a further one
            // could no longer be seen.
            thing->setObjectType(row.type);
            thing->isExtinguished = false;
            thing->gameObject().getComponentInChildren<engine::ParticleSystem>(true)->transform().localScale =
                start;
            const auto type = static_cast<Extinguishers>(e);
            // The three messages are added up because exactly one of them is expected per hit,
            // whichever it is. A total higher by 2 would mean that one release was judged twice.
            const size_t lines = a.count("CORRECT") + a.count("GAME OVER") + a.count("FLAME REDUCED");
            dropAt(type, thing->transform().position());
            EXPECT_EQ(thing->isExtinguished, outcomes[e] == Out);
            EXPECT_EQ(staticClass::burntflag, outcomes[e] == Burnt);
            EXPECT_EQ(flame(thing).x < start.x, outcomes[e] == Reduced);
            EXPECT_EQ(a.count("CORRECT") + a.count("GAME OVER") + a.count("FLAME REDUCED"), lines + 1);
            // The extinguisher goes home and the selection is cleared after all three outcomes, so
            // the next release has nothing left to judge.
            EXPECT_EQ(extinguisher(type)->transform().position(), extinguisher(type)->snapPos) << "back home";
            EXPECT_FALSE(staticClass::selectedExtinguisher);
            // Taken back before the manager's next frame turns it into the ending.
            staticClass::burntflag = false;
        }
    }
    // Several rows raised the burnt flag, but each time it was lowered before the manager acted on
    // it.
    EXPECT_FALSE(a.shown("GameOverPanel"));
}

// The hit box is the thing's position ± its local scale, borders included.
TEST_F(FireGame, TheHitBoxIncludesItsBorders) {
    open(false);
    a.press("StartButton");
    c_Component* thing = current();
    thing->speed = 0.f;
    const engine::Vector3 b = thing->transform().position();
    const engine::Vector3 s = thing->transform().localScale;
    // Makes sure the box has a real width, so the cases on and just outside its border are well
    // apart from the centre.
    ASSERT_GT(s.x, 0.5f);
    struct Case {
        float dx, dy;
        bool hit;
    };
    // x and y are tested separately, so the area is a rectangle and its corner counts as a hit. A
    // thing at x 0 with scale 1 is hit from -1 to 1 and missed at 1.01. The scale acts as half the
    // width, so the box is twice as wide as the scale.
    const Case cases[] = {{s.x, 0.f, true},           {-s.x, 0.f, true},         {0.f, s.y, true},
                          {0.f, -s.y, true},          {s.x, s.y, true},          {s.x + 0.01f, 0.f, false},
                          {-s.x - 0.01f, 0.f, false}, {0.f, s.y + 0.01f, false}, {0.f, -s.y - 0.01f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + ", " + std::to_string(c.dy));
        // Reset for every row, or a miss after a hit would still find the fire out.
        thing->isExtinguished = false;
        dropAt(Extinguishers::Water, b + engine::Vector3(c.dx, c.dy, 0.f));
        EXPECT_EQ(thing->isExtinguished, c.hit);
        // Hit or miss, the extinguisher returns to its place.
        EXPECT_EQ(extinguisher(Extinguishers::Water)->transform().position(),
                  extinguisher(Extinguishers::Water)->snapPos);
    }
}

// Goes through real touches instead of dropAt(), so it also covers picking an extinguisher up and
// moving it with the pointer.
TEST_F(FireGame, ARealDragOfTheRightExtinguisherPutsTheFireOutAndAMissedOneGoesHome) {
    open(false);
    a.press("StartButton");
    c_Component* wood = current();
    // Stopped so that the aim, taken before the drag, is still right when the drag ends.
    wood->speed = 0.f;
    const engine::Vector3 home = extinguisher(Extinguishers::CO2)->snapPos;
    // Short of the thing: a miss, home again, the fire burns on.
    a.dragWorld(home, wood->transform().position() + engine::Vector3(0.f, -3.f, 0.f));
    EXPECT_FALSE(wood->isExtinguished);
    EXPECT_EQ(extinguisher(Extinguishers::CO2)->transform().position(), home);
    // A miss writes none of the judging messages, so it differs from a wrong extinguisher, which
    // would have reduced the flame.
    EXPECT_EQ(a.count("FLAME REDUCED"), 0u);
    // The same extinguisher on target: CO2 doesn't put wood out but makes its flame smaller.
    a.dragWorld(home, wood->transform().position());
    EXPECT_EQ(a.count("FLAME REDUCED"), 1u);
    a.dragWorld(extinguisher(Extinguishers::Water)->snapPos, wood->transform().position());
    EXPECT_TRUE(wood->isExtinguished);
    EXPECT_EQ(a.count("CORRECT"), 1u);
    EXPECT_EQ(extinguisher(Extinguishers::Water)->transform().position().z, 0.f);
    // A release with nothing pressed changes nothing.
    releaseElsewhere();
    // The two are the CO2 reduction and the water hit. Each judgement clears the selection, so a
    // release on empty ground adds no third.
    EXPECT_EQ(a.count("CORRECT") + a.count("FLAME REDUCED") + a.count("GAME OVER"), 2u);
}

TEST_F(FireGame, AReducedFlameNeverTurnsInsideOutAndStillBurnsTheStudentWhenItLeaves) {
    open(false);
    a.press("StartButton");
    c_Component* wood = current();
    const engine::Vector3 start = flame(wood);
    // Sand only reduces burning wood. Eight drops are enough to bring the flame down to its lower
    // limit, a tenth of its starting size, where it stays above zero; all eight still count as
    // reductions. The position is read anew for each drop because the wood keeps moving.
    for (int i = 0; i < 8; ++i) dropAt(Extinguishers::Sand, wood->transform().position());
    EXPECT_EQ(a.count("FLAME REDUCED"), 8u);
    EXPECT_NEAR(flame(wood).x, start.x * 0.1f, 1e-4f);
    EXPECT_NEAR(flame(wood).y, start.y * 0.1f, 1e-4f);
    EXPECT_GT(flame(wood).z, 0.f);
    EXPECT_FALSE(wood->isExtinguished);
    // A small flame is still a flame: only isExtinguished saves the student when the thing leaves.
    runOut();
    a.frames(2);
    EXPECT_TRUE(a.shown("GameOverPanel"));
    EXPECT_EQ(endText(), "YOU GOT BURNT");
    EXPECT_EQ(a.count("BURN"), 1u);
    EXPECT_TRUE(game->gameOverFlag);
    // The ending clears the whole set, including the ten things that never had their turn.
    for (const auto& thing : game->objectArray) EXPECT_FALSE(thing) << "every thing destroyed";
    ASSERT_EQ(a.journal().size(), 1u);
    EXPECT_FALSE(a.journal()[0].won);
    EXPECT_FALSE(a.journal()[0].posted) << "grade 8 posts nothing";
    EXPECT_EQ(a.journal()[0].grade, 8);
    // More frames run with the game over, and neither the message nor the journal entry may be
    // repeated.
    a.seconds(1.f);
    EXPECT_EQ(a.count("BURN"), 1u) << "the ending is shown once";
    EXPECT_EQ(a.journal().size(), 1u);
}

TEST_F(FireGame, TheDangerousExtinguisherBurnsAtOnceAndReplayStartsAFreshSet) {
    open(false);
    a.press("StartButton");
    a.dragWorld(extinguisher(Extinguishers::Blanket)->snapPos,
                current()->transform().position());  // wood: reduced
    a.seconds(0.05f);
    // Put the wood out and let it pass, then petrol: water is dangerous.
    dropAt(Extinguishers::Water, current()->transform().position());
    // Lets the extinguished wood leave, which brings on the wire.
    runOut();
    ASSERT_EQ(current()->gameObject().name, "Wire");
    // Nothing is dropped on the wire, so this first game is lost by letting it pass while burning.
    runOut();
    ASSERT_TRUE(a.shown("GameOverPanel")) << "the wire left burning";
    EXPECT_EQ(endText(), "YOU GOT BURNT");
    a.press("ReplayButton");
    a.frames(2);
    EXPECT_FALSE(a.shown("GameOverPanel"));
    // The replay resets the count and the game over flag and makes a new set that starts with Wood
    // again.
    EXPECT_EQ(game->count, 0);
    EXPECT_FALSE(game->gameOverFlag);
    ASSERT_TRUE(current());
    EXPECT_EQ(current()->gameObject().name, "Wood");
    EXPECT_EQ(nameShown(), "Wood");
    EXPECT_TRUE(c_CombustionManager::move) << "the replay keeps the game running";
    // Has to be fetched again: the first wood was destroyed along with its set.
    c_Component* wood = current();
    dropAt(Extinguishers::Water, wood->transform().position());
    runOut();
    c_Component* wire = current();
    ASSERT_EQ(wire->gameObject().name, "Wire");
    // Water on the wire is one of the Burnt pairs, so this game ends while the wire is still on
    // its way.
    a.dragWorld(extinguisher(Extinguishers::Water)->snapPos, wire->transform().position(), 3);
    // The dangerous extinguisher writes GAME OVER at the moment it is judged. The first game wrote
    // none, as it was lost by a thing leaving, so the count is 1.
    EXPECT_EQ(a.count("GAME OVER"), 1u);
    // The judgement only raises the burnt flag; the manager turns it into the ending on a later
    // frame.
    a.frames(1);
    EXPECT_EQ(endText(), "YOU GOT BURNT");
    // BURN belongs to the ending, whatever caused it, so two lost games give 2.
    EXPECT_EQ(a.count("BURN"), 2u);
    ASSERT_EQ(a.journal().size(), 2u);
    EXPECT_FALSE(a.journal()[1].won);
}

TEST_F(FireGame, ElevenPutOutWinAndTheLastReleaseOnlySendsTheExtinguisherHome) {
    open(false);
    a.press("StartButton");
    // In the order of objectArray, from Wood to Man: entry 2 is sand for the petrol and the last
    // is the blanket for the man. A change to the order of the things has to be made here as well.
    const Extinguishers right[] = {Extinguishers::Water, Extinguishers::CO2,    Extinguishers::Sand,
                                   Extinguishers::CO2,   Extinguishers::CO2,    Extinguishers::Water,
                                   Extinguishers::Water, Extinguishers::Water,  Extinguishers::Water,
                                   Extinguishers::Water, Extinguishers::Blanket};
    for (int i = 0; i < 11; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(current());
        // Before thing i is treated, exactly i things have left, which shows that none was skipped
        // or counted twice.
        ASSERT_EQ(game->count, i);
        dropAt(right[i], current()->transform().position());
        ASSERT_TRUE(current()->isExtinguished);
        runOut();
    }
    // Gives the manager time to show the ending after the last thing has gone.
    a.frames(2);
    EXPECT_FALSE(current());
    EXPECT_TRUE(a.shown("GameOverPanel"));
    EXPECT_EQ(endText(), "!!YOU WON!!");
    EXPECT_EQ(a.count("CORRECT"), 11u);
    // A won game writes GAME OVER too, so this message alone doesn't tell a loss; BURN does, and
    // it must be absent.
    EXPECT_EQ(a.count("GAME OVER"), 1u);
    EXPECT_EQ(a.count("BURN"), 0u);
    ASSERT_EQ(a.journal().size(), 1u);
    EXPECT_TRUE(a.journal()[0].won);
    EXPECT_EQ(a.journal()[0].gameId, "80201");
    EXPECT_EQ(a.journal()[0].chapterName, "Combustion and Flame");
    // With no thing left to hit, the release must still be handled: the extinguisher goes home and
    // the finished game isn't recorded again.
    a.dragWorld(extinguisher(Extinguishers::Sand)->snapPos, {0.f, 2.f, 0.f});
    EXPECT_EQ(extinguisher(Extinguishers::Sand)->transform().position(),
              extinguisher(Extinguishers::Sand)->snapPos);
    EXPECT_EQ(a.journal().size(), 1u);
}

TEST_F(FireGame, HelpPausesEverythingAndADragWhilePausedIsJudgedAtTheFirstReleaseAfter) {
    open(false);
    a.press("StartButton");
    c_Component* wood = current();
    a.seconds(0.5f);
    // The same button opens the panel and, further down, closes it; the pause follows the panel.
    a.press("InstructionButton");
    EXPECT_TRUE(a.shown("InstructionPanel"));
    EXPECT_FALSE(c_CombustionManager::move);
    const engine::Vector3 at = wood->transform().position();
    a.seconds(2.f);
    EXPECT_EQ(wood->transform().position(), at);
    // Dragged onto the fire while paused: it stays where it was let go, unjudged.
    a.dragWorld(extinguisher(Extinguishers::Water)->snapPos, at);
    EXPECT_FALSE(wood->isExtinguished);
    // While paused the manager doesn't judge releases, so the extinguisher stays selected and
    // keeps its position until the game runs again.
    EXPECT_EQ(staticClass::selectedExtinguisher.get(), extinguisher(Extinguishers::Water));
    EXPECT_NEAR(extinguisher(Extinguishers::Water)->transform().position().x, at.x, 0.05f);
    a.press("InstructionButton");
    EXPECT_FALSE(a.shown("InstructionPanel"));
    EXPECT_TRUE(c_CombustionManager::move);
    // Holds the wood under the waiting extinguisher, so the judgement can't depend on how far it
    // moves in the next frames.
    wood->speed = 0.f;
    // This release is nowhere near the fire. It works because the manager judges where the
    // selected extinguisher stands, not where the pointer is.
    releaseElsewhere();
    EXPECT_TRUE(wood->isExtinguished);
    EXPECT_EQ(extinguisher(Extinguishers::Water)->transform().position(),
              extinguisher(Extinguishers::Water)->snapPos);
}

// In AR the things need two conditions to move: the instructions closed and the target found. The
// test switches the second one on and off, then repeats it with the new set after a replay.
TEST_F(FireGame, InArTheThingsMoveOnlyWhileTheTargetIsFoundAndAReplayWaitsForTheNextFound) {
    open(true);
    a.press("StartButton");
    c_Component* wood = current();
    auto* fire = wood->gameObject().getComponentInChildren<engine::ParticleSystem>(true);
    auto* part = wood->gameObject().getComponentInChildren<engine::Renderer>(true);
    // Both are used without further checks below.
    ASSERT_TRUE(fire && part);
    a.seconds(1.f);
    EXPECT_FLOAT_EQ(wood->transform().position().x, -11.f) << "no target yet";
    EXPECT_FALSE(part->enabled()) << "nothing of the content shows without the print";
    EXPECT_TRUE(fire->particles().empty());
    a.findTarget("*");
    a.seconds(1.f);
    const float x = wood->transform().position().x;
    // At 3 units a second the wood should be near -8 by now; the loose bound only asks whether it
    // moves.
    EXPECT_GT(x, -10.f);
    EXPECT_TRUE(part->enabled());
    EXPECT_FALSE(fire->particles().empty()) << "the flame burns while the print is in view";
    a.loseTarget("*");
    a.seconds(1.f);
    // Losing the target stops the wood where it is and doesn't send it back, so it can go on from
    // the same x once the target is found again.
    EXPECT_FLOAT_EQ(wood->transform().position().x, x);
    a.findTarget("*");
    // Found again, the wood finishes its crossing still burning, which ends the game.
    runOut();
    ASSERT_TRUE(a.shown("GameOverPanel")) << "the wood left burning";
    a.press("ReplayButton");
    a.seconds(1.f);
    ASSERT_TRUE(current());
    EXPECT_FLOAT_EQ(current()->transform().position().x, -11.f) << "new things start with TrackFound false";
    // The target was never lost during the replay, so no new found event has reached the new
    // things. Losing and finding it again sends one.
    a.loseTarget("*");
    a.findTarget("*");
    a.seconds(1.f);
    EXPECT_GT(current()->transform().position().x, -10.f);
}

TEST(CombustionLearn, HoverGrowsAnExtinguisherAndATapExplainsIt) {
    ChemHarness a;
    ASSERT_TRUE(a.addChapter("class8/combustion_and_flame"));
    ASSERT_TRUE(a.open("CombustionAndFlame"));
    a.frames(2);
    a.press("LearnButton");
    a.seconds(0.2f);
    struct Row {
        const char* object;
        const char* id;
        const char* begins;
    };
    // Blanket has to stay last: the check after the loop expects its text to be still on screen.
    const Row rows[] = {
        {"WaterLearn", "Water", "Water is the most often used fire extinguisher."},
        {"CO2Learn", "CO2", "If electrical equipment is on fire,"},
        {"SandLearn", "Sand", "Oil fires are resistant to water,"},
        {"BlanketLearn", "Blanket",
         "If fire is at a small scale then a blanket can be very useful in controlling the fire. "
         "When the burning object is covered with blanket, it helps in cutting off oxygen supply. "
         "This helps in putting off fire."}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.object);
        engine::GameObject* o = a.object(row.object);
        ASSERT_TRUE(o);
        const engine::Vector2 p = a.screenAt(o->transform().position());
        // Hovering needs only the pointer, no touch. The two frames let the extinguisher notice it
        // and grow to 1.25.
        a.world().input().mouseMove(p);
        a.frames(2);
        EXPECT_FLOAT_EQ(o->transform().localScale.x, 1.25f);
        EXPECT_FLOAT_EQ(o->transform().localScale.z, 1.25f);
        a.tapObject(row.object);
        a.frames(2);
        EXPECT_EQ(a.object("IDText")->getComponent<engine::Text>()->text, row.id);
        const std::string info = a.object("InfoText")->getComponent<engine::Text>()->text;
        EXPECT_EQ(info.rfind(row.begins, 0), 0u) << info;
        // Moves the pointer to a spot off the extinguisher, which must bring its scale back to
        // exactly 1.
        a.world().input().mouseMove(a.screenAt({0.f, -3.f, 0.f}));
        a.frames(2);
        EXPECT_FLOAT_EQ(o->transform().localScale.x, 1.f);
    }
    // A learn extinguisher without a type names itself "none" and leaves the text as it was.
    auto* water = a.object("WaterLearn")->getComponent<c_LearnCombustion>();
    // Changes the type on the live component, so the next tap runs with a value that has no
    // explanation of its own.
    water->thistype = Extinguishers::none;
    a.tapObject("WaterLearn");
    a.frames(2);
    EXPECT_EQ(a.object("IDText")->getComponent<engine::Text>()->text, "none");
    // The text is still the blanket's from the last row of the loop, although the tap was on the
    // water extinguisher.
    EXPECT_EQ(
        a.object("InfoText")->getComponent<engine::Text>()->text.rfind("If fire is at a small scale", 0), 0u);
    EXPECT_EQ(a.errors(), "");
}

}  // namespace
