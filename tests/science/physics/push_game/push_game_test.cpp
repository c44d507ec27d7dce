// The grade 8 push game and its learn scene, played from the chapter's scene files.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen_rect.h"
#include "engine/ui/slider.h"
#include "science/physics/push_game/push_game.h"
#include "science/physics/register_physics.h"
#include "tests/kit/support/activity_harness.h"

namespace {

using Class8::ForceController;

// Plays the push game through simulated frames and taps, then checks its blocks, scores, timer,
// journal and log. SetUp opens a new scene for each fixture case, and cases that need a controlled
// field call quietRed() before placing blocks with block(). `game` points into the open scene, so
// it has to be fetched again after each reload, whether by reopen() or by the try again button.
// The learn case at the end stands apart: it opens its own harness and drives two bodies through a
// slider.
class PushGame : public ::testing::Test {
  protected:
    void SetUp() override {
        registerPhysicsActivityComponents(engine::registry());
        ASSERT_TRUE(a.addChapter("class8/force_and_pressure"));
        a.stubScenes({"MainHomeMenu"});
        // The sink goes in before the scene opens, so lines logged while it loads are captured and
        // a case can demand zero errors from the start.
        log = std::make_shared<engine::CaptureSink>();
        engine::log::addSink(log);
        // Kept in a variable so that the captured lines can be printed before the assertion below
        // ends the setup.
        const bool opened = a.open("ForceAndPressure");
        if (!opened)
            for (const auto& l : log->lines()) std::cerr << l.text << "\n";
        ASSERT_TRUE(opened);
        a.frames(1);
        game = a.object("ForceController")->getComponent<ForceController>();
        ASSERT_NE(game, nullptr);
    }
    void TearDown() override {
        engine::log::removeSink(log);
        // A finished game leaves the time scale at 0, and a case may stop while it is frozen.
        a.world().time().timeScale = 1.f;
    }
    void tapUi(const std::string& name) {
        a.harness().tap(engine::screenRect(*a.object(name)).center());
        a.frames(2);
    }
    std::string text(const char* name) { return a.object(name)->getComponent<engine::Text>()->text; }
    // Returns the container's direct children in child order, inactive ones included. It is a
    // copied list, so callers may destroy blocks while walking it, but its pointers must not be
    // kept across frames in which blocks can go.
    std::vector<engine::GameObject*> blocks(const char* container) {
        std::vector<engine::GameObject*> out;
        engine::GameObject* c = a.object(container);
        for (size_t i = 0; i < c->childCount(); ++i) out.push_back(&c->child(i));
        return out;
    }
    // A fresh game, so that its minute never runs out under a long case.
    void reopen() {
        // A failed ASSERT leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop the test before they use a stale `game`.
        ASSERT_TRUE(a.open("ForceAndPressure"));
        game = a.object("ForceController")->getComponent<ForceController>();
        ASSERT_NE(game, nullptr);
    }
    // No red side: the start's red block goes and no more come.
    void quietRed() {
        // This holds for the current controller only: a reloaded scene sends red blocks again and
        // needs another call. The countdown is not affected, and a game quieted at 30 seconds
        // still ends at 60.
        game->cancelInvoke();
        for (engine::GameObject* o : blocks("RedContainer")) a.world().destroy(*o);
        a.frames(2);
    }
    // A copy of a template with the given mass and speed, at (x, y) in its lane.
    engine::GameObject& block(const char* from, float mass, float speed, float x, float y, int direction) {
        // The copy is not put into WhiteContainer or RedContainer, so blocks() doesn't list it.
        // Keep the returned reference to follow or destroy it.
        engine::GameObject& o = a.world().instantiate(*a.object(from), engine::Vector3(x, y, 0.f),
                                                      engine::Quaternion::identity());
        o.getComponent<engine::Rigidbody>()->mass = mass;
        o.getComponent<Class8::Movement>()->speed = speed;
        o.getComponent<Class8::Movement>()->yDirection = direction;
        // Activation comes last, so a copy of an inactive template starts running with its mass,
        // speed and direction already set.
        o.setActive(true);
        return o;
    }

    kit_test::ActivityHarness a;
    std::shared_ptr<engine::CaptureSink> log;
    ForceController* game = nullptr;
};

TEST_F(PushGame, LaneButtonsSendWhiteBlocksOnlyThroughFreeEntrances) {
    EXPECT_EQ(log->count(engine::LogLevel::Error), 0);
    quietRed();
    const char* lanes[] = {"Cube1", "Cube2", "Cube3"};
    for (int lane = 0; lane < 3; ++lane) {
        SCOPED_TRACE(lane);
        // Counted anew in each pass, because the blocks sent into earlier lanes are still on the
        // board.
        const size_t before = blocks("WhiteContainer").size();
        a.tapObject(lanes[lane]);
        a.frames(2);
        auto now = blocks("WhiteContainer");
        ASSERT_EQ(now.size(), before + 1);
        // Relies on a new block being appended as the container's last child.
        engine::GameObject* sent = now.back();
        EXPECT_TRUE(sent->activeSelf());
        EXPECT_EQ(sent->tag, "White");
        // Entrance names count from 1 while `lane` and spawnPointsWhite count from 0, so lane 0
        // belongs to WhiteEntrance1.
        const engine::Vector3 entrance =
            a.object("WhiteEntrance" + std::to_string(lane + 1))->transform().position();
        EXPECT_NEAR(sent->transform().position().x, entrance.x, 1e-3f);
        // The block has already moved for up to two frames, so y gets a wide margin while x must
        // match the lane exactly.
        EXPECT_LT(std::abs(sent->transform().position().y - entrance.y), 0.5f);
        EXPECT_FALSE(game->spawnPointsWhite[static_cast<size_t>(lane)]->_CanSpawn);
        // The entrance still holds it: a second tap sends nothing.
        a.tapObject(lanes[lane]);
        a.frames(2);
        EXPECT_EQ(blocks("WhiteContainer").size(), before + 1);
    }
    EXPECT_TRUE(log->contains("TriggerEnter"));
    // Not a lane: the board, a lane's strip, an end.
    for (const char* other : {"Lane1", "Board", "upper destroyer", ""}) game->InstantiateWhiteObject(other);
    a.frames(2);
    // Still one block per lane, so none of the names above sent anything.
    EXPECT_EQ(blocks("WhiteContainer").size(), 3u);
    // Once out of its entrance the lane takes another block.
    a.seconds(2.f);
    EXPECT_TRUE(log->contains("TriggerExit"));
    EXPECT_TRUE(game->spawnPointsWhite[0]->_CanSpawn);
    a.tapObject("Cube1");
    a.frames(2);
    // Three earlier blocks plus this one: two seconds are enough to clear the entrance but too
    // short to reach the far end.
    EXPECT_EQ(blocks("WhiteContainer").size(), 4u);
}

TEST_F(PushGame, AnEntranceIsFreeOnlyWhenNoLiveBlockStandsInIt) {
    quietRed();
    auto* holder = a.object("WhiteEntrance2")->getComponent<Class8::PositionHolder>();
    const float y = a.object("WhiteEntrance2")->transform().position().y;
    // Two blocks inside, standing still; the first one moving out leaves the lane held.
    engine::GameObject& first = block("WhiteLight", 1.f, 0.f, 0.f, y + 0.75f, 1);
    // The centres lie 0.75 above and 0.3 below the entrance, and speed 0 keeps both blocks there
    // until the test moves one.
    engine::GameObject& second = block("WhiteLight", 1.f, 0.f, 0.f, y - 0.3f, 1);
    a.frames(3);
    EXPECT_FALSE(holder->_CanSpawn);
    // At 3 units a second for one second the first block goes from y + 0.75 to about y + 3.75,
    // well past the y + 1.5 checked below.
    first.getComponent<Class8::Movement>()->speed = 3.f;
    a.seconds(1.f);
    EXPECT_GT(first.transform().position().y, y + 1.5f);
    EXPECT_FALSE(holder->_CanSpawn) << "the second block still stands in the entrance";
    game->InstantiateWhiteObject("Cube2");
    a.frames(2);
    // Empty although a block stands in the lane, since block() adds nothing to the container; a
    // block sent by the game would show up here.
    EXPECT_TRUE(blocks("WhiteContainer").empty());
    // Destroyed inside: the entrance is free again.
    a.world().destroy(second);
    // A destroyed block never moves out, so the holder has to notice its loss in some way other
    // than the block leaving.
    a.frames(2);
    EXPECT_TRUE(holder->_CanSpawn);
    game->InstantiateWhiteObject("Cube2");
    a.frames(2);
    EXPECT_EQ(blocks("WhiteContainer").size(), 1u);
}

TEST_F(PushGame, RedBlocksComeAtOnceAndThenAtOnePaceAllGame) {
    // Both paces are drawn over the seeds; each game keeps its own.
    EXPECT_TRUE(game->redPace() == 4 || game->redPace() == 5) << game->redPace();
    EXPECT_EQ(blocks("RedContainer").size(), 1u) << "the first red block comes at the start";
    // Held by handles: a block made where a destroyed one lay is still a new one.
    std::vector<engine::Ref<engine::GameObject>> seen;
    // Asks and records in one call: true only the first time a live block is passed, so a second
    // call for the same block answers false.
    auto isNew = [&](engine::GameObject* o) {
        std::erase_if(seen, [](const engine::Ref<engine::GameObject>& r) { return !r; });
        for (const auto& r : seen)
            if (r.get() == o) return false;
        seen.emplace_back(o);
        return true;
    };
    // Marks the starting block as seen; its arrival is the 0.0 put in by hand below, and the loop
    // must not count it twice.
    for (engine::GameObject* o : blocks("RedContainer")) isNew(o);
    std::vector<double> arrivals{0.0};
    const double start = a.world().time().time;
    // Thirty seconds give at least six arrivals even at the slower pace: 0, 5, 10, 15, 20 and 25.
    while (a.world().time().time - start < 30.0) {
        a.frames(1);
        for (engine::GameObject* o : blocks("RedContainer"))
            if (isNew(o)) arrivals.push_back(a.world().time().time - start);
    }
    // Without white blocks every entrance is free again before the next repeat.
    ASSERT_GE(arrivals.size(), 6u);
    // Arrivals are noticed once a frame, so a gap can be off by about a frame; the margin of 0.05
    // s covers that.
    for (size_t i = 1; i < arrivals.size(); ++i)
        EXPECT_NEAR(arrivals[i] - arrivals[i - 1], game->redPace(), 0.05) << i;
    for (engine::GameObject* o : blocks("RedContainer")) {
        EXPECT_EQ(o->tag, "Red");
        const float x = o->transform().position().x;
        EXPECT_TRUE(std::abs(x + 3.f) < 1e-3f || std::abs(x) < 1e-3f || std::abs(x - 3.f) < 1e-3f) << x;
    }
}

TEST_F(PushGame, OnlyABlockPushedBackThroughItsOwnEndScores) {
    quietRed();
    struct Row {
        const char* from;
        int direction;
        float y;
        int white, red;
    };
    const Row rows[] = {
        {"RedLight", 1, 4.f, 1, 0},      // red back through the upper end: a point for white
        {"WhiteLight", -1, -4.f, 0, 1},  // white back through the lower end: a point for red
        {"RedLight", -1, -4.f, 0, 0},    // red through the lower end: nothing
        {"WhiteLight", 1, 4.f, 0, 0},    // white through the upper end: nothing
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.from) + " " + std::to_string(r.direction));
        game->setWhiteScore(0);
        game->setRedScore(0);
        // A handle rather than a reference, because the block is expected to be destroyed and only
        // a handle can be asked about that afterwards. At speed 3 it covers 4.5 units in the 1.5
        // seconds below, enough to reach the end from y = 4 or -4.
        engine::Ref<engine::GameObject> o(&block(r.from, 1.f, 3.f, -3.f, r.y, r.direction));
        a.seconds(1.5f);
        EXPECT_FALSE(o) << "every block reaching an end goes";
        EXPECT_EQ(game->whiteScore(), r.white);
        EXPECT_EQ(game->redScore(), r.red);
        EXPECT_EQ(text("WhiteScore"), std::to_string(r.white));
        EXPECT_EQ(text("RedScore"), std::to_string(r.red));
    }
}

TEST_F(PushGame, SixtySecondsDecideByTheScores) {
    struct Row {
        int white, red;
        const char* shown;
        int posts;  // journal entries
        bool won;
    };
    // A draw writes no journal entry, so the `won` value of its row is never read.
    const Row rows[] = {
        {3, 1, "Nice Job !!", 1, true}, {2, 2, "Draw", 0, false}, {0, 1, "Oops !! Level Failed", 1, false}};
    // Each pass plays one whole game, and the try again button at its end supplies the fresh 60
    // seconds that the next row starts with.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.shown);
        const size_t journal = a.journal().size();
        EXPECT_EQ(text("TimerText"), "60");
        a.seconds(30.f);
        EXPECT_EQ(text("TimerText"), "30");
        quietRed();
        // Scores set late stand: nothing reaches an end in the last seconds.
        for (engine::GameObject* o : blocks("WhiteContainer")) a.world().destroy(*o);
        game->setWhiteScore(r.white);
        game->setRedScore(r.red);
        // With the 30 seconds before and quietRed()'s two frames this stops just short of 60, at
        // about 59.83. The 0.3 seconds further down then cross the limit.
        a.seconds(29.8f);
        EXPECT_TRUE(game->timer);
        EXPECT_FALSE(a.object("ResultPanel")->activeSelf());
        a.seconds(0.3f);
        EXPECT_FALSE(game->timer);
        EXPECT_TRUE(a.object("ResultPanel")->activeSelf());
        EXPECT_EQ(text("ResultText"), r.shown);
        EXPECT_EQ(a.world().time().timeScale, 0.f);
        ASSERT_EQ(a.journal().size(), journal + static_cast<size_t>(r.posts));
        if (r.posts) {
            EXPECT_EQ(a.journal().back().won, r.won);
            EXPECT_EQ(a.journal().back().gameId, "80101");
            EXPECT_FALSE(a.journal().back().posted) << "grade 8 sends nothing";
        }
        // Frozen: no taps, no time.
        a.tapObject("Cube1");
        // Frames still run here, but with a time scale of 0 the game's clock stands still.
        a.seconds(2.f);
        EXPECT_TRUE(blocks("WhiteContainer").empty());
        // Try again: a fresh game at full speed.
        tapUi("TryAgainButton");
        a.frames(3);
        EXPECT_EQ(a.world().time().timeScale, 1.f);
        // The button loaded the scene anew, so the old pointer no longer refers to the running
        // game.
        game = a.object("ForceController")->getComponent<ForceController>();
        ASSERT_NE(game, nullptr);
        EXPECT_FALSE(a.object("ResultPanel")->activeSelf());
        EXPECT_EQ(game->whiteScore(), 0);
        EXPECT_TRUE(game->timer);
    }
}

TEST_F(PushGame, LeavingAFrozenGameLeavesTimeRunning) {
    a.seconds(61.f);
    ASSERT_EQ(a.world().time().timeScale, 0.f);
    // The time scale belongs to the world and not to the scene, so the learn scene would stay
    // frozen unless leaving the game restored it.
    tapUi("SwitchButton");
    a.frames(5);
    EXPECT_EQ(a.activeScene(), "ForceAndPressureLearn");
    EXPECT_EQ(a.world().time().timeScale, 1.f);
}

// Head-on in one lane, each block pushing at its own speed every frame: the larger momentum wins
// and, once they touch, both move at the shared velocity (m1 v1 - m2 v2) / (m1 + m2).
TEST_F(PushGame, TheLargerMomentumPushesTheOtherToItsEnd) {
    struct Row {
        float whiteMass, whiteSpeed, redMass, redSpeed;
    };
    // Speed alone must not decide: in the first row white is slower but wins with momentum 4
    // against 2.5. The second row has equal speeds and the third equal masses.
    const Row rows[] = {
        {4.f, 1.f, 1.f, 2.5f}, {1.f, 1.f, 3.f, 1.f}, {1.f, 3.f, 1.f, 2.5f}, {2.f, 2.f, 1.f, 1.f}};
    // The 0.3 moves from the end's centre to the edge that a block's face meets first.
    const float upperEdge = a.object("upper destroyer")->transform().position().y - 0.3f;
    const float lowerEdge = a.object("lower destroyer")->transform().position().y + 0.3f;
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.whiteMass) + "x" + std::to_string(r.whiteSpeed) + " vs " +
                     std::to_string(r.redMass) + "x" + std::to_string(r.redSpeed));
        ASSERT_NO_FATAL_FAILURE(reopen());
        quietRed();
        game->setWhiteScore(0);
        game->setRedScore(0);
        const float wy = -4.f, ry = 4.f, half = a.object("WhiteLight")->transform().localScale.y / 2.f;
        engine::Ref<engine::GameObject> white(&block("WhiteLight", r.whiteMass, r.whiteSpeed, 0.f, wy, 1));
        engine::Ref<engine::GameObject> red(&block("RedLight", r.redMass, r.redSpeed, 0.f, ry, -1));
        // The gap between the facing sides divided by the closing speed; in the first row that is
        // (8 - 2 * half) / 3.5. `half` comes from the white template and is used for both blocks.
        const float meet = (ry - wy - 2 * half) / (r.whiteSpeed + r.redSpeed);
        const float contact = wy + half + r.whiteSpeed * meet;
        const float shared =
            (r.whiteMass * r.whiteSpeed - r.redMass * r.redSpeed) / (r.whiteMass + r.redMass);
        // The first row gives (4 - 2.5) / 5 = 0.3 and white wins; the second gives (1 - 3) / 4 =
        // -0.5 and red wins. A row with equal momenta can't go in this table, as `expected` would
        // divide by zero.
        const bool whiteWins = shared > 0;
        // The loser's far face travels to its own end.
        const float way = whiteWins ? upperEdge - (contact + 2 * half) : (contact - 2 * half) - lowerEdge;
        const float expected = meet + way / std::abs(shared);
        const double start = a.world().time().time;
        // At 60 frames a second this allows twice the expected time, so a pair that stalls fails
        // the check below instead of looping forever.
        for (int frame = 0; (whiteWins ? red : white) && frame < static_cast<int>(expected * 120.f); ++frame)
            a.frames(1);
        const double took = a.world().time().time - start;
        EXPECT_FALSE(whiteWins ? red : white) << "the weaker block never reached its end";
        EXPECT_NEAR(took, expected, expected * 0.2) << "expected " << expected;
        EXPECT_EQ(game->whiteScore(), whiteWins ? 1 : 0);
        EXPECT_EQ(game->redScore(), whiteWins ? 0 : 1);
        // Normally only the winner is left, but a failed row can leave both blocks alive, so each
        // handle is asked.
        if (white) a.world().destroy(*white);
        if (red) a.world().destroy(*red);
        a.frames(2);
    }
}

TEST_F(PushGame, EqualMomentaStallWhereTheyMeet) {
    struct Row {
        float whiteMass, whiteSpeed, redMass, redSpeed;
    };
    // Mass times speed is the same on both sides of each row: 3, 4 and 3. The shared velocity is
    // therefore 0.
    const Row rows[] = {{1.f, 3.f, 3.f, 1.f}, {4.f, 1.f, 1.f, 4.f}, {2.f, 1.5f, 2.f, 1.5f}};
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.whiteMass) + "x" + std::to_string(r.whiteSpeed));
        ASSERT_NO_FATAL_FAILURE(reopen());
        quietRed();
        engine::GameObject& white = block("WhiteLight", r.whiteMass, r.whiteSpeed, 3.f, -4.f, 1);
        engine::GameObject& red = block("RedLight", r.redMass, r.redSpeed, 3.f, 4.f, -1);
        const float half = a.object("WhiteLight")->transform().localScale.y / 2.f;
        const float meet = (8.f - 2.f * half) / (r.whiteSpeed + r.redSpeed);
        // The faster block covers more of the gap, so the meeting point differs by row. In the
        // third row the speeds are equal and it is y = 0 for any block size; in the first, white
        // covers three quarters of the gap and it lies above the middle.
        const float contact = -4.f + half + r.whiteSpeed * meet;
        a.seconds(meet + 0.5f);
        // Ten samples over five seconds, so that a slow drift shows and not just a wrong start.
        for (int i = 0; i < 10; ++i) {
            a.seconds(0.5f);
            // The midpoint between the centres is the touching face, as long as both blocks have
            // the same height.
            const float face = (white.transform().position().y + red.transform().position().y) / 2.f;
            EXPECT_NEAR(face, contact, 0.3f) << "after " << (i + 1) * 0.5f << " s";
        }
        EXPECT_EQ(game->whiteScore() + game->redScore(), 0);
        a.world().destroy(white);
        a.world().destroy(red);
        a.frames(2);
    }
}

TEST(PushLearn, TheSliderSetsTheWhiteBodysSpeedAgainstTheGreenOne) {
    // This case doesn't use the fixture, so it has to register the components itself before
    // opening a scene.
    registerPhysicsActivityComponents(engine::registry());
    kit_test::ActivityHarness a;
    ASSERT_TRUE(a.addChapter("class8/force_and_pressure"));
    ASSERT_TRUE(a.open("ForceAndPressureLearn"));
    auto* learn = a.object("LearnScript")->getComponent<Class8::LearnScript>();
    auto* slider = a.object("SpeedSlider")->getComponent<engine::Slider>();
    auto* white = learn->whiteRB.get();
    auto* green = learn->GreenRB.get();
    ASSERT_TRUE(white && green);
    for (float value : {0.f, 0.5f, 1.f}) {
        SCOPED_TRACE(value);
        slider->setValue(value);
        a.frames(1);
        EXPECT_NEAR(white->velocity().y, learn->speed * value, 1e-3f);
        // Green keeps its speed whatever the slider says; at 0.5 the two are equally fast in
        // opposite directions.
        EXPECT_NEAR(green->velocity().y, -0.5f * learn->speed, 1e-3f);
    }
    // Full speed against half: the white body drives the green one up to the top stop.
    slider->setValue(1.f);
    a.seconds(8.f);
    // A body's centre stops short of the stop by part of its own height, hence the margin of one
    // unit.
    EXPECT_GT(green->position().y, a.object("TopStop")->transform().position().y - 1.f);
    // Standing still, the white body is pushed back at half the green one's speed.
    slider->setValue(0.f);
    // The pair starts from the top, where the run above left it, and has the whole track to go
    // back, so this run is longer.
    a.seconds(20.f);
    EXPECT_LT(white->position().y, a.object("BottomStop")->transform().position().y + 1.f);
}

}  // namespace
