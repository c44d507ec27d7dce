// The clean-up fishing game driven through its chapter: the pool and its spawning, hooking and the
// chase, the counters and the verdict, the rod's bounds, the AR pause; and the three Rs learn view.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/toggle.h"
#include "science/chemistry/water_pollution/water_pollution.h"
#include "tests/science/chemistry/common/chem_harness.h"

namespace {

using chem_test::ChemHarness;
using Class8::c_FishingRod;
using Class8::c_Object;
using Class8::c_WaterManager;

// Opens the fishing game with or without AR and steers it through the water manager and the rod.
// The manager owns a fixed pool of objects that it switches on one by one and that are switched
// off again when they leave. Tests that need a still scene call open, then quiet, then place,
// which borrows a free slot of that pool under a chosen name. The rod is worked by SetFlags, where
// 1 is right, 2 left, 3 up and 4 down; a second call with the same number releases the switch.
class Fishing : public ::testing::Test {
  protected:
    void open(bool ar) {
        ASSERT_TRUE(a.addChapter("class8/pollution_of_air_and_water"));
        ASSERT_TRUE(a.open("PollutionOfAirAndWater"));
        a.frames(2);
        // The toggle has to be set before Play is pressed, because the press picks which of the
        // two game prefabs is cloned.
        a.object("ArToggle")->getComponent<engine::Toggle>()->setIsOn(ar);
        a.press("PlayButton");
        a.seconds(0.1f);
        ASSERT_NE(a.object(ar ? "PollutionGameAr(Clone)" : "PollutionGamePlain(Clone)"), nullptr);
        water = a.object("Water")->getComponent<c_WaterManager>();
        rod = a.object("FishingRod")->getComponent<c_FishingRod>();
        ASSERT_TRUE(water && rod);
    }
    std::vector<c_Object*> active() {
        std::vector<c_Object*> out;
        for (const auto& o : water->g_ObjectScripts)
            if (o && o->gameObject().activeSelf()) out.push_back(o.get());
        return out;
    }
    // Every object in the water holds still (speeds are drawn at each activation).
    void freeze() {
        // Holds only for objects already in the water. One that enters later gets a fresh speed,
        // so a test that lets spawning go on has to call this again.
        for (c_Object* o : active()) o->g_Speed = 0.f;
    }
    // An object of the pool named as a model's clone, put still at `at` and switched on.
    c_Object* place(const std::string& name, const engine::Vector3& at) {
        // Takes the first slot that is switched off. The name matters beyond looks: the Hooking
        // rows differ in nothing else and yet score or cost a life. The speed is zeroed after
        // activation, since activation draws a new one.
        for (const auto& o : water->g_ObjectScripts) {
            if (!o || o->gameObject().activeSelf()) continue;
            o->gameObject().name = name;
            o->transform().setPosition(at);
            o->gameObject().setActive(true);
            o->g_Speed = 0.f;
            return o.get();
        }
        ADD_FAILURE() << "no free object in the pool";
        return nullptr;
    }
    // Stops spawning, clears the water and lets the player start.
    void quiet() {
        a.press("StartButton");
        // With the interval at a million seconds, counted from now, no spawn falls due during a
        // test. This is done before the clearing, so nothing new enters once the water is empty.
        water->g_TimeInterval = 1e6f;
        water->g_StartTime = static_cast<float>(engine::time().time);
        for (c_Object* o : active()) o->gameObject().setActive(false);
    }
    float hookY() { return rod->g_Hook->transform().position().y; }
    std::string text(const std::string& name) { return a.object(name)->getComponent<engine::Text>()->text; }

    ChemHarness a;
    c_WaterManager* water = nullptr;
    c_FishingRod* rod = nullptr;
};

TEST(PollutionScenes, MenuLearnAndBothGamesPlayWithoutAnErrorLine) {
    chem_test::expectScenesPlayWithoutErrors("class8/pollution_of_air_and_water", {"PollutionOfAirAndWater"});
    for (const char* button : {"LearnButton", "PlayButton"}) {
        SCOPED_TRACE(button);
        // A fresh harness for each button, so the game is not started from a scene where the learn
        // view has already been opened.
        ChemHarness a;
        ASSERT_TRUE(a.addChapter("class8/pollution_of_air_and_water"));
        ASSERT_TRUE(a.open("PollutionOfAirAndWater"));
        a.frames(2);
        a.press(button);
        a.seconds(4.f);
        EXPECT_EQ(a.errors(), "");
    }
}

TEST_F(Fishing, TheFirstObjectEntersAtOnceAndOneMoreEveryThreeSeconds) {
    open(false);
    EXPECT_EQ(text("ScoreText"), "SCORE : 0");
    EXPECT_EQ(text("LivesText"), "LIVES : 3");
    EXPECT_TRUE(a.shown("TutorialPanel"));
    EXPECT_FALSE(a.shown("GameOverPanel"));
    ASSERT_EQ(water->g_ObjectScripts.size(), 15u);
    for (const auto& o : water->g_ObjectScripts) {
        ASSERT_TRUE(o);
        const std::string& name = o->gameObject().name;
        // "(Clone)" is seven characters, so the size check asks for a model name in front of it
        // and also keeps the subtraction from wrapping round.
        EXPECT_TRUE(name.size() > 7 && name.substr(name.size() - 7) == "(Clone)") << name;
        EXPECT_EQ(o->transform().parent(), &water->transform());
        EXPECT_TRUE(o->isNormal);
    }
    ASSERT_EQ(active().size(), 1u) << "the first object comes on the first frame";
    const engine::Vector3 p = active()[0]->transform().position();
    EXPECT_GE(p.x, -11.f);
    // Speed is a distance per frame. Seven frames at the top speed of 0.05 make 0.35, so the
    // object may have come as far as -10.65.
    EXPECT_LE(p.x, -11.f + 0.05f * 7) << "drifted for the frames since it came";
    EXPECT_GE(p.y, -4.f);
    EXPECT_LE(p.y, 1.75f);
    EXPECT_GE(active()[0]->g_Speed, 0.01f);
    EXPECT_LE(active()[0]->g_Speed, 0.05f);
    // The 0.1 s spent in open count too: 2.9 s have passed here, just short of the three second
    // interval, and the next step takes it to 3.3 s.
    a.seconds(2.8f);
    EXPECT_EQ(active().size(), 1u);
    a.seconds(0.4f);
    EXPECT_EQ(active().size(), 2u);
}

TEST_F(Fishing, WithFifteenInTheWaterNoneEntersUntilOneLeaves) {
    open(false);
    a.press("StartButton");
    // One object is there from the start and fourteen more at three seconds each take 42 s, so
    // fifty passes of a second leave some slack. Freezing on each pass keeps the early ones from
    // drifting out on the right before the last has entered.
    for (int i = 0; i < 50 && active().size() < 15; ++i) {
        freeze();
        a.seconds(1.f);
    }
    freeze();
    ASSERT_EQ(active().size(), 15u);
    const int index = water->index;
    // Long enough for two spawn intervals, so the manager has to look for a free slot and find
    // none.
    a.seconds(6.5f);
    EXPECT_EQ(active().size(), 15u);
    EXPECT_EQ(water->index, index) << "a full scan comes back to where it was";
    // One drifts off to the right: the next spawn takes its slot.
    c_Object* leaving = water->g_ObjectScripts[7].get();
    leaving->transform().setPosition({12.5f, 0.f, 0.f});
    a.frames(1);
    EXPECT_FALSE(leaving->gameObject().activeSelf());
    // The wait covers what is left of the current interval. The loop stops on the first frame the
    // slot is in use, so the position is read after one step of drift at most, which the 0.051
    // below allows for.
    for (int i = 0; i < 400 && !leaving->gameObject().activeSelf(); ++i) a.frames(1);
    EXPECT_TRUE(leaving->gameObject().activeSelf());
    EXPECT_NEAR(leaving->transform().position().x, -11.f, 0.051f);
    // Slot 7 was taken, so the next search begins at 8.
    EXPECT_EQ(water->index, 8);
}

// A model's clone name and the two counter texts expected after catching it once, starting from
// score 0 and 3 lives.
struct Catch {
    const char* name;
    const char* score;
    const char* lives;
};

class Hooking : public Fishing, public ::testing::WithParamInterface<Catch> {};

TEST_P(Hooking, GarbageScoresAFishCostsALifeAndTheCatchIsReeledOutAlone) {
    const Catch& row = GetParam();
    open(false);
    quiet();
    c_Object* catchme = place(row.name, {0.f, -1.f, 0.f});
    // Down stays switched on until the second SetFlags(4) below; the hook sinks onto the object,
    // which lies still straight under it.
    rod->SetFlags(4);
    for (int i = 0; i < 40 && !rod->isHooked; ++i) a.frames(1);
    ASSERT_TRUE(rod->isHooked);
    ASSERT_EQ(rod->g_hookedObject.get(), catchme);
    EXPECT_EQ(text("ScoreText"), row.score);
    EXPECT_EQ(text("LivesText"), row.lives);
    EXPECT_EQ(catchme->g_Speed, 0.f);
    // Down still held: the reel-in holds the hook where it is; a bag meeting the full hook stays free.
    c_Object* bag = place("BagObject(Clone)", rod->g_Hook->transform().position());
    a.frames(3);
    EXPECT_EQ(rod->g_hookedObject.get(), catchme);
    EXPECT_EQ(text("ScoreText"), row.score) << "a full hook takes nothing more";
    EXPECT_EQ(text("LivesText"), row.lives);
    rod->SetFlags(4);
    // Reeled in without a button, carrying the catch.
    for (int i = 0; i < 40 && catchme->gameObject().activeSelf(); ++i) {
        // The catch may be switched off during this very frame, so it is tested again before its
        // height is compared. The 0.3 allowed is a little more than one hook step of 0.25.
        a.frames(1);
        if (catchme->gameObject().activeSelf()) {
            EXPECT_NEAR(catchme->transform().position().y, hookY(), 0.3f);
        }
    }
    EXPECT_FALSE(catchme->gameObject().activeSelf()) << "out of the water, out of the game";
    EXPECT_FALSE(catchme->g_RodData);
    EXPECT_TRUE(bag->gameObject().activeSelf());
    EXPECT_LT(bag->transform().position().y, 2.5f) << "the bag was never carried";
    // A few more frames let the rod finish: it frees itself for the next catch and the hook ends
    // at or above the rod's end.
    a.frames(5);
    EXPECT_FALSE(rod->isHooked);
    EXPECT_GE(hookY(), rod->g_end->transform().position().y);
}

// The can earns a point and the lives stay at 3; the fish and the shark each cost one life and
// earn nothing.
INSTANTIATE_TEST_SUITE_P(Catches, Hooking,
                         ::testing::Values(Catch{"CanObject(Clone)", "SCORE : 1", "LIVES : 3"},
                                           Catch{"Fish2Object(Clone)", "SCORE : 0", "LIVES : 2"},
                                           Catch{"SharkObject(Clone)", "SCORE : 0", "LIVES : 2"}));

TEST_F(Fishing, FishAndSharksChaseTheHookWhileItIsInTheWaterGarbageNever) {
    open(false);
    quiet();
    c_Object* fish = place("Fish1Object(Clone)", {-6.f, -3.f, 0.f});
    c_Object* shark = place("SharkObject(Clone)", {6.f, -3.f, 0.f});
    c_Object* bottle = place("BottleObject(Clone)", {-3.f, -3.5f, 0.f});
    rod->SetFlags(4);
    // Eight frames at 0.25 lower the hook by about 2. The second SetFlags(4) then stops it there,
    // so the distances measured below have a fixed end.
    a.frames(8);  // the hook is under the surface
    rod->SetFlags(4);
    a.frames(2);
    EXPECT_TRUE(fish->toFollow);
    EXPECT_TRUE(shark->toFollow);
    EXPECT_FALSE(bottle->toFollow);
    // The bottle has the hook as its target too. What keeps it from chasing is toFollow, not a
    // missing target.
    EXPECT_EQ(bottle->Target.get(), a.object("HookCollider"));
    // place left the fish at speed 0, so it gets one only now. Ten frames at 0.05 cover up to 0.5,
    // and the test asks for more than 0.3 of that.
    fish->g_Speed = 0.05f;
    const float before = (fish->transform().position() - rod->g_Hook->transform().position()).magnitude();
    a.frames(10);
    EXPECT_LT((fish->transform().position() - rod->g_Hook->transform().position()).magnitude(),
              before - 0.3f);
    // Stopped again so that neither reaches the hook while it rises, which would end the chase by
    // a catch.
    shark->g_Speed = 0.f;
    fish->g_Speed = 0.f;
    rod->SetFlags(3);
    a.frames(12);
    EXPECT_FALSE(fish->toFollow) << "the hook left the water";
    EXPECT_FALSE(shark->toFollow);
}

TEST_F(Fishing, TenCatchesThenThreeLivesWinNineLoseAndALaterCatchTurnsTheVerdict) {
    open(false);
    a.press("StartButton");
    for (int i = 0; i < 9; ++i) water->UpdateScore(1);
    // The argument is the number of lives to take, so three calls bring 3 down to 0 while the
    // score stands at 9, one short of a win.
    for (int i = 0; i < 3; ++i) water->UpdateLives(1);
    a.frames(2);
    EXPECT_EQ(text("LivesText"), "LIVES : 0");
    EXPECT_TRUE(a.shown("GameOverPanel"));
    EXPECT_EQ(water->g_gameOverText->text, "YOU LOSE");
    // Two frames have run since the last life went, so a count of one shows that the end is
    // handled once and not again on each frame.
    EXPECT_EQ(a.count("GameOver"), 1u);
    EXPECT_EQ(a.count("Pathetic"), 1u);
    // Spawning has stopped.
    const size_t inWater = active().size();
    a.seconds(6.f);
    // Six seconds are two spawn intervals. The count may fall, as objects already in the water can
    // still drift out, but it may not rise.
    EXPECT_LE(active().size(), inWater);
    water->UpdateScore(1);
    a.frames(1);
    EXPECT_EQ(text("ScoreText"), "SCORE : 10");
    EXPECT_EQ(water->g_gameOverText->text, "YOU WIN");
    EXPECT_EQ(a.count("AWESOME"), 1u);
    // The loss at no lives, then the win at ten: both called, neither posted.
    ASSERT_EQ(a.journal().size(), 2u);
    EXPECT_FALSE(a.journal()[0].won);
    EXPECT_TRUE(a.journal()[1].won);
    for (const auto& e : a.journal()) {
        EXPECT_EQ(e.grade, 8);
        EXPECT_FALSE(e.posted);
    }

    // Play again: a fresh field of 15 and the first object at once.
    std::vector<engine::GameObject*> old;
    // Kept for comparing addresses only. The objects may be gone after Play again, so these
    // pointers must not be dereferenced.
    for (const auto& o : water->g_ObjectScripts) old.push_back(&o->gameObject());
    a.press("PlayAgainButton");
    a.frames(1);
    EXPECT_FALSE(a.shown("GameOverPanel"));
    EXPECT_EQ(text("ScoreText"), "SCORE : 0");
    EXPECT_EQ(text("LivesText"), "LIVES : 3");
    ASSERT_EQ(water->g_ObjectScripts.size(), 15u);
    for (const auto& o : water->g_ObjectScripts) {
        ASSERT_TRUE(o);
        EXPECT_EQ(std::find(old.begin(), old.end(), &o->gameObject()), old.end());
    }
    EXPECT_EQ(active().size(), 1u);
    EXPECT_EQ(a.errors(), "");
}

TEST_F(Fishing, TheHookAndTheRodStayWithinTheirBoundsByAStepAtMost) {
    open(false);
    quiet();
    // One run against a bound: the switch, the axis it moves on, the limit, and the signed step
    // per frame.
    struct Row {
        int flag;
        bool horizontal;
        float bound;
        float step;
    };
    for (const Row& row :
         {Row{2, true, c_FishingRod::kLeftBound, -0.125f}, Row{1, true, c_FishingRod::kRightBound, 0.125f},
          Row{4, false, c_FishingRod::kHookFloor, -0.25f}}) {
        SCOPED_TRACE(row.flag);
        rod->SetFlags(row.flag);
        // 240 frames at 0.125 cover 30 units, far more than is needed, so the switch is still on
        // when the bound stops the movement.
        a.frames(240);
        rod->SetFlags(row.flag);
        const float at = row.horizontal ? rod->transform().position().x : hookY();
        // The bound is tested before a step is made, so the last step may carry past it. Going
        // left, the rod may rest up to 0.125 beyond kLeftBound, but no further.
        EXPECT_LE(std::abs(at - row.bound), std::abs(row.step) + 1e-4f) << at;
        // The sign of the step tells which side is past the bound: below it for left and down,
        // above it for right.
        EXPECT_TRUE(row.step < 0 ? at < row.bound : at > row.bound) << "one step past the bound: " << at;
        a.frames(5);
        EXPECT_EQ(row.horizontal ? rod->transform().position().x : hookY(), at) << "released, it stays";
    }
    // Up brings the hook to the rod's end and clears the switch there.
    rod->SetFlags(3);
    a.frames(60);
    EXPECT_FALSE(rod->g_up);
    EXPECT_GE(hookY(), rod->g_end->transform().position().y);
    // The line runs from the rod's end to the hook.
    engine::LineRenderer* line = rod->g_line.get();
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->positionCount(), 2);
    EXPECT_NEAR((line->getPosition(1) - rod->g_Hook->transform().position()).magnitude(), 0.f, 1e-4f);
    EXPECT_FLOAT_EQ(line->startWidth, 0.05f);
    const bool before[4] = {rod->g_right, rod->g_left, rod->g_up, rod->g_down};
    // Numbers outside 1 to 4 leave all four switches as they were.
    rod->SetFlags(0);
    rod->SetFlags(5);
    EXPECT_EQ(rod->g_right, before[0]);
    EXPECT_EQ(rod->g_left, before[1]);
    EXPECT_EQ(rod->g_up, before[2]);
    EXPECT_EQ(rod->g_down, before[3]);
}

TEST_F(Fishing, InArTheWaterWaitsForTheTargetWhileTheRodStillMoves) {
    open(true);
    a.press("StartButton");
    // Longer than a spawn interval, so an entry would have shown if the water were running.
    a.seconds(4.f);
    EXPECT_TRUE(active().empty()) << "nothing enters before the print is found";
    const float x = rod->transform().position().x;
    rod->SetFlags(1);
    a.frames(4);
    rod->SetFlags(1);
    // Four frames at 0.125 move the rod by 0.5, with no target found yet.
    EXPECT_NEAR(rod->transform().position().x, x + 0.5f, 1e-3f);
    a.findTarget("pollution_of_air_and_water");
    a.frames(1);
    ASSERT_EQ(active().size(), 1u);
    c_Object* o = active()[0];
    EXPECT_TRUE(o->trackFlag);
    a.frames(5);
    a.loseTarget("pollution_of_air_and_water");
    const engine::Vector3 p = o->transform().position();
    // Compared for exact equality below, since not even one step of drift is allowed. The four
    // seconds also let a spawn fall due while the target is away.
    a.seconds(4.f);
    EXPECT_EQ(o->transform().position().x, p.x) << "a lost target holds the water still";
    EXPECT_EQ(active().size(), 1u);
    a.findTarget("pollution_of_air_and_water");
    a.frames(3);
    EXPECT_GT(o->transform().position().x, p.x);
    EXPECT_EQ(active().size(), 2u) << "the overdue spawn comes as the target is back";
}

TEST(ThreeRs, EachModuleItsTextAndTheTapsBlockedWhileThePanelIsOpen) {
    ChemHarness a;
    ASSERT_TRUE(a.addChapter("class8/pollution_of_air_and_water"));
    ASSERT_TRUE(a.open("PollutionOfAirAndWater"));
    a.frames(2);
    a.press("LearnButton");
    a.frames(3);
    EXPECT_FALSE(a.shown("InfoPanel"));
    struct Row {
        const char* object;
        const char* heading;
        int bullets;
    };
    for (const Row& row : {Row{"RecycleModule", "RECYCLE ", 4}, Row{"ReuseModule", "REUSE ", 4},
                           Row{"ReduceModule", "REDUCE ", 3}}) {
        SCOPED_TRACE(row.object);
        const std::string& t = a.object(row.object)->getComponent<Class8::c_Module>()->moduleText;
        // The stored text opens with seven tabs, the heading and two line breaks; for "REUSE "
        // that is 7 + 6 + 2 = 15 characters.
        EXPECT_EQ(t.substr(0, 7 + std::string(row.heading).size() + 2),
                  std::string(7, '\t') + row.heading + "\n\n");
        int bullets = 0;
        // Counts the places where a line begins with a bullet, written as its three UTF-8 bytes,
        // and a blank. Searching on from at + 1 keeps a match from being found twice.
        for (size_t at = t.find("\n\xE2\x80\xA2 "); at != std::string::npos;
             at = t.find("\n\xE2\x80\xA2 ", at + 1))
            ++bullets;
        EXPECT_EQ(bullets, row.bullets);
        a.tapObject(row.object);
        a.frames(1);
        ASSERT_TRUE(a.shown("InfoPanel"));
        // Seven tabs at four blanks each give the 28. The text after the tabs is shown unchanged.
        const std::string shown = std::string(28, ' ') + t.substr(7);
        EXPECT_EQ(a.object("InfoText")->getComponent<engine::Text>()->text, shown) << "tabs shown as blanks";
        // Another module tapped while the panel is open changes nothing.
        const std::string other = std::string(row.object) == "ReuseModule" ? "ReduceModule" : "ReuseModule";
        a.tapObject(other);
        a.frames(1);
        EXPECT_EQ(a.object("InfoText")->getComponent<engine::Text>()->text, shown);
        // Closing is also needed for the next row, whose tap would be blocked by an open panel.
        a.press("CloseButton");
        EXPECT_FALSE(a.shown("InfoPanel"));
    }
}

TEST(ThreeRs, AHoveredModuleGrowsByATenthOfTwoAndShrinksBackOnLeaving) {
    ChemHarness a;
    ASSERT_TRUE(a.addChapter("class8/pollution_of_air_and_water"));
    ASSERT_TRUE(a.open("PollutionOfAirAndWater"));
    a.frames(2);
    a.press("LearnButton");
    a.frames(2);
    engine::GameObject* m = a.object("ReuseModule");
    // Taken before the pointer arrives, as the base for both the growth and the return.
    const engine::Vector3 s0 = m->transform().localScale;
    a.world().input().mouseMove(a.screenOf("ReuseModule"));
    a.frames(5);
    // The same 0.2 is added whatever the scale was, not a share of it. Growth on each of the five
    // frames would have given 1.0.
    EXPECT_NEAR(m->transform().localScale.x, s0.x + 0.2f, 1e-5f) << "once, however long it hovers";
    EXPECT_NEAR(m->transform().localScale.z, s0.z + 0.2f, 1e-5f);
    a.world().input().mouseMove({5.f, 5.f});
    a.frames(3);
    EXPECT_NEAR(m->transform().localScale.x, s0.x, 1e-5f);
}

}  // namespace
