// Pollution of air and water through the real program in an offscreen window: log in as a grade 8
// student, open the chapter from the chapter list, read a module of the three Rs, then play the
// plain fishing game with the direction buttons held: ten pieces of garbage and three fish hooked
// end with "YOU WIN", the call recorded with nothing posted. Screens are photographed at a
// landscape and a portrait size.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include "app_driver.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "grade_chapter_road.h"
#include "play/results/result_journal.h"
#include "science/chemistry/water_pollution/water_pollution.h"
#include "standin/server.h"

namespace {

using Class8::c_FishingRod;
using Class8::c_Object;
using Class8::c_WaterManager;

class PollutionRoad : public apptest::GradeChapterRoad {
  protected:
    bool shown(const std::string& name) {
        engine::GameObject* o = world().find(name);
        return o && o->activeInHierarchy();
    }
    std::string tapAt(const engine::GameObject& o) {
        const engine::Vector3 p = engine::Camera::main()->worldToScreenPoint(o.transform().position());
        return "{\"tap\": [" + std::to_string(p.x) + ", " + std::to_string(p.y) + "]}, {\"wait\": 3}";
    }
    void hold(const std::string& button, int frames) {
        if (frames > 0)
            play("[{\"hold\": {\"at\": \"" + button + "\", \"frames\": " + std::to_string(frames) + "}}]");
    }
    void waitFrames(int frames) {
        if (frames > 0) play("[{\"wait\": " + std::to_string(frames) + "}]");
    }
    float hookY() { return rod_->g_Hook->transform().position().y; }
    float hookX() { return rod_->g_Hook->transform().position().x; }
    float top() { return rod_->g_end->transform().position().y; }
    int framesDown(float y) { return static_cast<int>(std::lround((hookY() - y) / rod_->g_hookSpeed)); }
    // Lifts an empty hook to just under the rod's end (a switch cleared at the top would be set
    // again by the button's release).
    void liftEmptyHook() {
        if (!rod_->isHooked && hookY() < top() - 0.3f)
            hold("UpButton", static_cast<int>((top() - hookY()) / rod_->g_hookSpeed) - 1);
    }
    // Where the game stands, for a failure's message: the rod, its switches and the pool's fish.
    std::string state() {
        std::ostringstream out;
        out << "lives " << water_->lives << ", score " << water_->score << ", hook at y " << hookY()
            << (rod_->isHooked ? " holding a catch" : " empty") << ", switches up " << rod_->g_up << " down "
            << rod_->g_down << "; fish in the pool:";
        for (const auto& o : water_->g_ObjectScripts) {
            if (!o || !o->isFish()) continue;
            const engine::Vector3 p = o->transform().position();
            out << " (" << (o->gameObject().activeSelf() ? "in" : "out") << " " << p.x << ", " << p.y
                << (o->toFollow ? " chasing" : "") << ")";
        }
        return out.str();
    }
    // A fish or shark close enough to the hook's way down to `depth` to chase it there first.
    bool fishNear(float x, float depth) {
        for (const auto& o : water_->g_ObjectScripts) {
            if (!o || !o->gameObject().activeSelf() || !o->isFish()) continue;
            const engine::Vector3 p = o->transform().position();
            const float dy = p.y > top() ? p.y - top() : (p.y < depth ? depth - p.y : 0.f);
            if (std::hypot(p.x - x, dy) < 2.5f) return true;
        }
        return false;
    }
    // Lowers the hook onto the garbage that reaches it first, when no fish swims close.
    void fishGarbage() {
        const float x = hookX();
        const c_Object* best = nullptr;
        int bestWait = 1 << 30;
        for (const auto& o : water_->g_ObjectScripts) {
            if (!o || !o->gameObject().activeSelf() || o->isFish() || o->g_Speed <= 0.f) continue;
            const engine::Vector3 p = o->transform().position();
            const int arrive = static_cast<int>((x - p.x) / o->g_Speed);
            const int wait = arrive - framesDown(p.y);
            if (p.x < x - 0.2f && wait >= -4 && wait < bestWait) {
                best = o.get();
                bestWait = wait;
            }
        }
        if (!best) {
            waitFrames(20);
            return;
        }
        if (bestWait > 2) {
            waitFrames(std::min(bestWait - 2, 60));
            return;
        }
        if (fishNear(x, best->transform().position().y)) {
            waitFrames(10);
            return;
        }
        hold("DownButton", framesDown(best->transform().position().y));
        waitFrames(4);
        liftEmptyHook();
    }

    c_WaterManager* water_ = nullptr;
    c_FishingRod* rod_ = nullptr;
};

TEST_P(PollutionRoad, TenPiecesOfGarbageThenThreeFishWin) {
    start(8, "pollution_of_air_and_water", "Pollution of Air and Water", "tara8", "Tara@123", "PlayButton",
          "Chemistry", 80205);
    photograph("pollution_menu");
    play(
        R"js([{"tapText": "Reduce, reuse, recycle"}, {"waitFor": "LearnCanvas", "timeout": 60}, {"wait": 3}])js");
    play("[" + tapAt(*world().find("ReuseModule")) + R"js(, {"waitFor": "InfoPanel", "timeout": 60}])js");
    EXPECT_NE(apptest::textOf(world(), "InfoText").find("REUSE "), std::string::npos);
    photograph("pollution_learn");
    play(
        R"js([{"tap": "CloseButton"}, {"wait": 2}, {"tap": "BackButton"}, {"waitFor": "PlayButton", "timeout": 60},
        {"wait": 3}, {"tapText": "Clean the water"}, {"waitFor": "StartButton", "timeout": 60}, {"wait": 3}])js");
    photograph("pollution_start");
    play(R"js([{"tap": "StartButton"}, {"wait": 3}])js");
    engine::GameObject* water = world().find("Water");
    engine::GameObject* rod = world().find("FishingRod");
    ASSERT_TRUE(water && rod);
    water_ = water->getComponent<c_WaterManager>();
    rod_ = rod->getComponent<c_FishingRod>();
    ASSERT_TRUE(water_ && rod_);
    // The boat to the left, nearer where the water brings things in.
    hold("LeftButton", 48);
    EXPECT_NEAR(rod_->transform().position().x, -6.f, 0.3f);
    bool photographed = false;
    for (int turn = 0; turn < 2000 && water_->score < 10 && water_->lives > 0; ++turn) {
        if (rod_->isHooked) {
            if (!photographed && hookY() < top() - 1.f) {
                photograph("pollution_catch");
                photographed = true;
            }
            waitFrames(10);
            continue;
        }
        fishGarbage();
    }
    ASSERT_EQ(water_->score, 10) << state();
    EXPECT_EQ(apptest::textOf(world(), "ScoreText"), "SCORE : 10");
    // The hook parked in the water: the fish come for it, as the pool sends them (drawn at random,
    // so some games need minutes of play).
    for (int turn = 0; turn < 2000 && water_->lives > 0; ++turn) {
        if (rod_->isHooked) {
            waitFrames(10);
            continue;
        }
        if (hookY() > 0.f) hold("DownButton", framesDown(-0.5f));
        waitFrames(20);
    }
    ASSERT_EQ(water_->lives, 0) << "the fish never came for the parked hook: " << state();
    play(R"js([{"waitForText": "YOU WIN", "timeout": 60}, {"wait": 3}])js");
    EXPECT_TRUE(shown("GameOverPanel"));
    EXPECT_EQ(apptest::textOf(world(), "LivesText"), "LIVES : 0");
    EXPECT_TRUE(log_.sink->contains("AWESOME"));
    photograph("pollution_win");
    size_t wins = 0;
    for (const auto& e : shell::sentDataJournal()) {
        EXPECT_EQ(e.grade, 8);
        EXPECT_FALSE(e.posted) << "grade 8 posts nothing";
        wins += e.won ? 1 : 0;
    }
    EXPECT_EQ(wins, 1u);
    EXPECT_TRUE(app_->server()->requestsTo(standin::Route::ResultPost).empty());
    // Play again: a fresh game.
    play(R"js([{"tap": "PlayAgainButton"}, {"wait": 3}])js");
    EXPECT_FALSE(shown("GameOverPanel"));
    EXPECT_EQ(apptest::textOf(world(), "ScoreText"), "SCORE : 0");
    EXPECT_EQ(apptest::textOf(world(), "LivesText"), "LIVES : 3");
}

INSTANTIATE_TEST_SUITE_P(BothSizes, PollutionRoad,
                         ::testing::Values(apptest::ScreenSize{1280, 720}, apptest::ScreenSize{720, 1280}),
                         apptest::screenSizeName);

}  // namespace
