// Grade 6's Ratio and Proportion through the real program in an offscreen window: the grade 6
// student opens the chapter from the chapter list, sets the learn tree's shadow wrong and then
// right, and in the game drags the slider to each tree's shadow. Three wrong shadows lose and post
// lost; Restart starts over and ten right shadows post won. The student's own token stands in for
// the PIN step's, so the posts reach the stand-in. The menu leaves, and the game opened again
// starts fresh. Photographed at both sizes.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app_driver.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "grade_chapter_road.h"
#include "maths/numbers/tree_shadows/tree_shadows.h"
#include "play/results/results_token.h"
#include "play/session/user_details.h"
#include "standin/server.h"

namespace {

using Class6::RPLearn;
using Class6::RPManager;

class RatioAndProportionRoad : public apptest::GradeChapterRoad {
  protected:
    void afterLogin(int) override { postWithTheStudentsToken(Class6::resultsToken); }
    RPManager* game() { return component<RPManager>("RPManager"); }
    std::string pixel(const engine::Vector3& p) {
        const engine::Vector3 s = engine::Camera::main()->worldToScreenPoint(p);
        return "[" + std::to_string(s.x) + ", " + std::to_string(s.y) + "]";
    }
    // Drags the slider's handle to the value `shadow` (in tenths) and lets it go; the track runs
    // from x = -5 to 5 for 0 to 50, and the drop aims inside the value's rounding interval.
    void release(int shadow, int wait = 3) {
        const engine::Vector3 from = world().find("SliderHandle")->transform().position();
        engine::Vector3 to = from;
        to.x = -5.f + 2.f * (static_cast<float>(shadow) / 10.f + 0.02f);
        play("[{\"drag\": {\"from\": " + pixel(from) + ", \"to\": " + pixel(to) +
             ", \"frames\": 20}}, {\"wait\": " + std::to_string(wait) + "}]");
    }
    // A shadow off by 3, on the track whatever the right one is.
    int wrongShadow() {
        const int right = rightShadow();
        return right > 25 ? right - 3 : right + 3;
    }
    int rightShadow() {
        RPManager* m = game();
        return m->PlayerTree->treeLength * m->CPUTree->shadowLength / m->CPUTree->treeLength;
    }
    void openFromMenu(const std::string& caption, const std::string& object) {
        play(R"js([{"tapText": ")js" + caption + R"js("}, {"waitFor": ")js" + object +
             R"js(", "timeout": 120}, {"wait": 5}])js");
    }
    // Waits until `count` result posts have reached the stand-in.
    void postsArrived(size_t count) {
        ASSERT_TRUE(apptest::frameUntil(*app_, [&] { return posts().size() >= count; }))
            << "no result post " << count;
    }
    std::vector<nlohmann::json> posts() {
        std::vector<nlohmann::json> out;
        for (const auto& r : app_->server()->requestsTo(standin::Route::ResultPost))
            if (r.path == "/beta/api/Vemtora_game/")
                out.push_back(nlohmann::json::parse(r.body, nullptr, false));
        return out;
    }
};

TEST_P(RatioAndProportionRoad, LearnThenLoseRestartAndWinTenShadows) {
    start(6, "ratio_and_proportion", "Ratio and Proportion", "kabir6", "Kabir@123", "PlayButton", "Maths",
          60422);
    EXPECT_EQ(world().scenes().activeSceneName(), "RatioAndProportion");
    photograph("ratio_menu");

    // The learn panel: 35 is named wrong, 40 is right.
    openFromMenu("Learn: same ratio, same sun", "RPLearn");
    RPLearn* learn = component<RPLearn>("RPLearn");
    ASSERT_NE(learn, nullptr);
    photograph("ratio_learn");
    release(35);
    EXPECT_TRUE(shown("WrongPanel"));
    EXPECT_EQ(learn->WrongText->text, learn->wrongText + "35.");
    photograph("ratio_learn_wrong");
    play(R"js([{"tap": "WrongPanelButton"}, {"wait": 2}])js");
    release(40);
    EXPECT_TRUE(shown("RightPanel"));
    EXPECT_FALSE(shown("WrongPanel"));
    photograph("ratio_learn_right");
    play(R"js([{"tap": "MenuButton"}, {"waitFor": "PlayButton", "timeout": 120}, {"wait": 3}])js");

    // The game: three wrong shadows lose.
    openFromMenu("Play: tree shadows", "RPManager");
    RPManager* m = game();
    ASSERT_NE(m, nullptr);
    photograph("ratio_game");
    release(wrongShadow());
    EXPECT_EQ(m->_Health, 2);
    EXPECT_EQ(m->PlayerTree->shadowLength, wrongShadow()) << "the trees stay after a wrong shadow";
    photograph("ratio_wrong");
    release(wrongShadow());
    release(wrongShadow());
    EXPECT_EQ(m->_Health, 0);
    EXPECT_TRUE(shown("LostPanel"));
    photograph("ratio_lost");
    postsArrived(1);
    ASSERT_EQ(posts().size(), 1u);
    EXPECT_EQ(posts()[0]["data"]["status"], false);
    EXPECT_EQ(posts()[0]["data"]["gameId"], "60422");

    // Restart, then ten right shadows.
    play(R"js([{"tap": "LostPanelButton"}, {"wait": 3}])js");
    ASSERT_TRUE(apptest::frameUntil(*app_, [&] {
        RPManager* now = game();
        return now && now != m && now->_Health == 3 && !shown("LostPanel");
    })) << "no fresh game after Restart";
    m = game();
    for (int i = 1; i <= 10; ++i) {
        release(rightShadow());
        ASSERT_EQ(m->_Score, i);
        if (i == 1) photograph("ratio_right");
    }
    EXPECT_FALSE(shown("LostPanel")) << "the win shows no panel";
    photograph("ratio_ten");
    postsArrived(2);
    ASSERT_EQ(posts().size(), 2u);
    EXPECT_EQ(posts()[1]["data"]["status"], true);
    EXPECT_EQ(posts()[1]["data"]["gameId"], "60422");

    // Play goes on; back to the menu and in again: a fresh game.
    release(rightShadow());
    EXPECT_EQ(m->_Score, 11);
    play(R"js([{"tap": "MenuButton"}, {"waitFor": "PlayButton", "timeout": 120}, {"wait": 3}])js");
    openFromMenu("Play: tree shadows", "RPManager");
    m = game();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->_Score, 0);
    EXPECT_EQ(m->_Health, 3);
    release(rightShadow());
    EXPECT_EQ(m->_Score, 1);
    EXPECT_EQ(posts().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(BothSizes, RatioAndProportionRoad,
                         ::testing::Values(apptest::ScreenSize{1280, 720}, apptest::ScreenSize{720, 1280}),
                         apptest::screenSizeName);

}  // namespace
