// Grade 6 fun with magnets: the demonstration and the plain magnet runner, from the chapter list.
// Played through the real program in an offscreen window at a landscape and a portrait size, to
// its end, photographing its screens.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/render/animator.h"
#include "engine/ui/graphic.h"
#include "play/results/result_journal.h"
#include "science/physics/magnet_runner/magnet_runner.h"
#include "tests/app/physics/physics_road.h"

namespace {

using namespace physics_road;

using FunWithMagnetsRoad = PhysicsRoad;

// Goes through both demonstrations, wins one game by steering and loses a second by leaving the
// runner alone. Both games share one app, so the journal must grow from one entry to two.
TEST_P(FunWithMagnetsRoad, FifteenStarsAndTheNextOneWinThenAnObstacleLoses) {
    serve(6, "class6/fun_with_magnets", 60100);
    orrery::App app(scripted(chapterListSteps("kabir6", "Kabir@123", "PlayGameButton")));
    ASSERT_NO_FATAL_FAILURE(begin(app));
    play(app, shot("magnets_menu") + R"js(, {"tap": "DemoButton"}, {"waitSeconds": 1.2}, )js" +
                  shot("magnets_attract"));
    auto* demo = app.world().find("Demonstration")->getComponent<Class6::tut>();
    ASSERT_NE(demo, nullptr);
    EXPECT_EQ(app.world().find("DemoText")->getComponent<engine::Text>()->text, demo->str1);
    EXPECT_EQ(app.world().find("MagnetDemo")->getComponent<engine::Animator>()->currentStateName(),
              "attract");
    ASSERT_NE(demo->clip1, nullptr);
    EXPECT_GT(demo->clip1->length, 0.3f) << "the generated sound comes from the bundle";
    EXPECT_GT(demo->clip2->length, 0.3f);
    // The same button is tapped a second time: the first tap showed attraction with str1, this one
    // must bring str2 and clip2.
    play(app, R"js({"tap": "DemoButton"}, {"waitSeconds": 1.2}, )js" + shot("magnets_repel"));
    EXPECT_EQ(app.world().find("DemoText")->getComponent<engine::Text>()->text, demo->str2);
    EXPECT_EQ(app.world().find("DemoSpeaker")->getComponent<engine::AudioSource>()->clip, demo->clip2);

    play(app, R"js({"tap": "PlayGameButton"}, {"waitFor": "Runner"}, {"wait": 3}, )js" +
                  shot("magnets_tutorial") + R"js(, {"waitSeconds": 5.5})js");
    EXPECT_EQ(app.world().find("TutorialPanel"), nullptr) << "the tutorial has closed";
    // Steers the runner as a student would, one frame at a time: toward the nearest star whose lane
    // holds no obstacle close behind it, and out of a lane an obstacle is about to reach. Returns when
    // the game ends or `seconds` of game time have gone.
    const auto steer = [&](float seconds, int& taps) {
        // A failed ASSERT in here returns only from the lambda, not from the test; the check of
        // isdestroy after the call still follows.
        auto* track = app.world().find("MagnetTrack")->getComponent<Class6::spawnobstacle>();
        auto* flip = app.world().find("MagnetControl")->getComponent<Class6::flipmagnet>();
        ASSERT_NE(track, nullptr);
        ASSERT_NE(flip, nullptr);
        const float lane1 = app.world().find("Lane1")->transform().position().z;
        const float lane2 = app.world().find("Lane2")->transform().position().z;
        // Gives 0 for the lane nearer to Lane1 and 1 for the other, so a runner or object between
        // the lanes still counts as being in one of them.
        const auto laneOf = [&](float z) { return std::abs(z - lane1) < std::abs(z - lane2) ? 0 : 1; };
        const float runnerX = app.world().find("Runner")->transform().position().x;
        const double start = app.world().time().time;
        while (!Class6::destroyhimself::isdestroy && app.world().time().time - start < seconds) {
            // The nearest obstacle not yet past the runner, per lane; the nearest catchable star.
            float obstacleX[2] = {-1e9f, -1e9f};
            // All obstacles are gathered before any star is looked at, because whether a star is
            // clear depends on the finished obstacleX of its lane. Things come from lower x toward
            // the runner, so the largest x is the nearest, and -1e9 stands for an empty lane.
            for (auto& o : track->allobstacle)
                if (o && o->activeSelf() && o->compareTag("Obstacle")) {
                    const float x = o->transform().position().x;
                    const int lane = laneOf(o->transform().position().z);
                    // With the runner at x 10, obstacles at 4 and 9 leave 9 as the nearest, while
                    // one at 11.5 has gone by and is ignored. The extra 1 keeps an obstacle that
                    // is still level with the runner.
                    if (x < runnerX + 1.f) obstacleX[lane] = std::max(obstacleX[lane], x);
                }
            int starLane = -1;
            float starX = -1e9f;
            for (auto& o : track->allobstacle)
                if (o && o->activeSelf() && o->compareTag("points")) {
                    const float x = o->transform().position().x;
                    const int lane = laneOf(o->transform().position().z);
                    // A star at x 5 needs the lane's nearest obstacle to be below 2.5: one at 2
                    // leaves it clear, one at 3 does not. An obstacle between star and runner has
                    // a larger x and rules the star out too.
                    const bool clear = obstacleX[lane] < x - 2.5f;
                    if (x < runnerX + 0.5f && x > starX && clear) {
                        starX = x;
                        starLane = lane;
                    }
                }
            const int heading = laneOf(flip->pos.z);
            int want = heading;
            if (starLane >= 0) want = starLane;
            // Avoiding an obstacle comes after the choice of star and overrides it. With the
            // runner at 10, an obstacle at 8 in the wanted lane is beyond the limit of 7, so the
            // other lane is taken.
            if (obstacleX[want] > runnerX - 3.f) want = 1 - want;
            if (want != heading) {
                play(app, "{\"tap\": [" + std::to_string(GetParam().width / 2) + ", " +
                              std::to_string(GetParam().height / 2) + "]}");
                ++taps;
            } else {
                // Game time moves on only through play, so a frame must pass even when no tap is
                // needed; otherwise the loop would see the same positions forever.
                play(app, R"js({"wait": 1})js");
            }
        }
    };
    int taps = 0;
    steer(90.f, taps);
    auto* runner = app.world().find("Runner")->getComponent<Class6::destroyhimself>();
    // The flag is raised by a win as well as a loss, so this only shows that the game ended within
    // the 90 seconds; the score and the title below tell which it was.
    ASSERT_TRUE(Class6::destroyhimself::isdestroy)
        << "score " << runner->score << " after " << taps << " taps";
    play(app, R"js({"waitFor": "EndPanel"}, {"wait": 3}, )js" + shot("magnets_won"));
    EXPECT_EQ(runner->score, 15);
    EXPECT_EQ(app.world().find("ScoreText")->getComponent<engine::Text>()->text, "Score:15");
    EXPECT_TRUE(app.world().find("WonTitle")->activeSelf());
    EXPECT_GT(taps, 0);
    // Kept as a reference, so the second game's entry appears in it later without another call.
    const auto& journal = shell::sentDataJournal();
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0].grade, 6);
    EXPECT_TRUE(journal[0].won);
    EXPECT_TRUE(journal[0].posted);
    EXPECT_EQ(journal[0].gameId, "60104");
    EXPECT_EQ(journal[0].chapterName, "Fun with Magnets");
    EXPECT_TRUE(posts(app).empty()) << "grade 6 posts only with the PIN road's token";

    // Play again, untouched: the runner keeps its lane until an obstacle comes down it.
    play(app,
         R"js({"waitSeconds": 1.6}, {"tap": "PlayAgainButton"}, {"waitFor": "PlayGameButton", "timeout": 60},
        {"wait": 3}, {"tap": "PlayGameButton"}, {"waitFor": "Runner"}, {"waitSeconds": 7}, )js" +
             shot("magnets_track") + R"js(, {"waitForText": "Game over", "timeout": 150}, {"wait": 3}, )js" +
             shot("magnets_lost"));
    ASSERT_EQ(journal.size(), 2u);
    EXPECT_FALSE(journal[1].won);
    // Only the start of the text is compared, since the score of an unsteered run is not fixed.
    EXPECT_EQ(app.world().find("ScoreText")->getComponent<engine::Text>()->text.rfind("Score:", 0), 0u);
}

INSTANTIATE_TEST_SUITE_P(Sizes, FunWithMagnetsRoad, ::testing::ValuesIn(kSizes), sizeName);

}  // namespace
