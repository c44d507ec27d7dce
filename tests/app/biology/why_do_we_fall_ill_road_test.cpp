// Why Do We Fall Ill? through the real program in an offscreen window: log in as a grade 9 student,
// open the chapter from the chapter list and sort the twelve cards onto their own targets: the win
// panel and one won post at the results host. Then "Play again" with two germs in each other's bins
// loses and posts its loss, the learn screen opens and reorders its contents, and the game comes back
// fresh. Both screen sizes.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "app_driver.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "grade_chapter_road.h"
#include "science/biology/illness_sorting/illness_sorting.h"
#include "standin/server.h"

namespace {

struct Drop {
    const char* card;
    const char* target;
    float dx;
};

// Each card onto its own target: healthy ones spread over the mat, unhealthy ones clear of the
// tray's middle, where the first one placed lies.
const std::vector<Drop> kAllRight = {
    {"WashingHands", "HealthyTarget", -2.35f},
    {"FruitAndVegetables", "HealthyTarget", -0.75f},
    {"CleanWater", "HealthyTarget", 0.85f},
    {"Exercise", "HealthyTarget", 2.4f},
    {"JunkFood", "UnhealthyTarget", -1.3f},
    {"Smoking", "UnhealthyTarget", -0.8f},
    {"DirtyWater", "UnhealthyTarget", 0.8f},
    {"Littering", "UnhealthyTarget", 1.3f},
    {"Bacterium", "Bacteria-Bin", 0.f},
    {"Virus", "Virus-Bin", 0.f},
    {"Fungus", "Fungi-Bin", 0.f},
    {"Protozoan", "Protozoa-Bin", 0.f},
};

class WhyDoWeFallIllRoad : public apptest::GradeChapterRoad {
  protected:
    bool shown(const std::string& name) {
        engine::GameObject* o = world().find(name);
        return o && o->activeInHierarchy();
    }
    engine::Vector2 screen(const engine::Vector3& p) {
        const engine::Vector3 s = engine::Camera::main()->worldToScreenPoint(p);
        return {s.x, s.y};
    }
    // A finger presses the card, slides it over the target and rests there a moment before letting
    // go; `midway` runs with the card halfway.
    template <class F>
    void drop(const Drop& d, F midway) {
        auto& input = world().input();
        const engine::Vector2 from = screen(world().find(d.card)->transform().position());
        const engine::Vector2 to =
            screen(world().find(d.target)->transform().position() + engine::Vector3(d.dx, 0.f, -0.2f));
        input.mouseMove(from);
        input.touchBegin(0, from);
        app_->frame();
        for (int i = 1; i <= 16; ++i) {
            const engine::Vector2 p = from + (to - from) * (static_cast<float>(i) / 16.f);
            input.mouseMove(p);
            input.touchMove(0, p);
            app_->frame();
            if (i == 8) midway();
        }
        for (int i = 0; i < 5; ++i) app_->frame();
        input.touchEnd(0, to);
        for (int i = 0; i < 5; ++i) app_->frame();
    }
    void drop(const Drop& d) {
        drop(d, [] {});
    }
    bool placed(const std::string& card) { return component<Class9::DragScript>(card)->isSnapped; }
};

TEST_P(WhyDoWeFallIllRoad, TwelveCardsOnTheirOwnTargetsWinAndPostOnce) {
    start(9, "why_do_we_fall_ill", "Why Do We Fall Ill?", "asha9", "Asha@123", "GameButton", "Biology",
          90304);
    photograph("illness_menu");
    play(
        R"js([{"tapText": "Sort habits and germs"}, {"waitFor": "SortingMaster", "timeout": 60}, {"wait": 3}])js");
    photograph("illness_board");
    bool first = true;
    for (const Drop& d : kAllRight) {
        SCOPED_TRACE(d.card);
        drop(d, [&] {
            if (!first) return;
            // Lifted, with its name shown while it moves.
            EXPECT_EQ(component<engine::Text>("ObjectNameText")->text, "Washing hands");
            photograph("illness_dragging");
        });
        first = false;
        EXPECT_TRUE(placed(d.card));
        if (d.card == std::string("Littering")) photograph("illness_sorted");
    }
    play(
        R"js([{"waitForText": "You Win!\nEvery card is in its right place.", "timeout": 60}, {"wait": 2}])js");
    EXPECT_TRUE(shown("WinPanel"));
    EXPECT_FALSE(shown("LosePanel"));
    photograph("illness_win");
    ASSERT_TRUE(apptest::frameUntil(
        *app_, [&] { return !app_->server()->requestsTo(standin::Route::ResultPost).empty(); }));
    auto posts = app_->server()->requestsTo(standin::Route::ResultPost);
    ASSERT_EQ(posts.size(), 1u);
    const auto body = nlohmann::json::parse(posts[0].body);
    EXPECT_EQ(body["data"]["gameId"], "90304");
    EXPECT_EQ(body["data"]["status"], true);
    EXPECT_EQ(body["data"]["chapterName"], "Why Do We Fall Ill?");

    // Play again: a fresh board with the virus and the fungus in each other's bins loses, and the
    // new scene's poster posts that loss.
    play(R"js([{"tap": "PlayAgainButton"}, {"waitFor": "SortingMaster", "timeout": 60}, {"wait": 3}])js");
    EXPECT_FALSE(shown("WinPanel"));
    EXPECT_FALSE(placed("Virus"));
    for (Drop d : kAllRight) {
        if (d.card == std::string("Virus")) d.target = "Fungi-Bin";
        if (d.card == std::string("Fungus")) d.target = "Virus-Bin";
        drop(d);
    }
    play(
        R"js([{"waitForText": "You Lose\nSome cards are in the wrong place.", "timeout": 60}, {"wait": 2}])js");
    EXPECT_FALSE(shown("WinPanel"));
    photograph("illness_lose");
    ASSERT_TRUE(apptest::frameUntil(
        *app_, [&] { return app_->server()->requestsTo(standin::Route::ResultPost).size() >= 2; }));
    posts = app_->server()->requestsTo(standin::Route::ResultPost);
    EXPECT_EQ(nlohmann::json::parse(posts[1].body)["data"]["status"], false);

    // The learn screen from the chapter menu: the first press opens it, the other tab brings its
    // content on top, and the kinds of non-infectious disease open and close.
    play(R"js([{"tap": "LoseMenuButton"}, {"waitFor": "LearnButton", "timeout": 60}, {"wait": 3},
        {"tapText": "Infectious or not?"}, {"waitFor": "LearnScreen", "timeout": 60}, {"wait": 3}])js");
    photograph("illness_learn_start");
    play(R"js([{"tap": "Btn_Infect"}, {"waitSeconds": 3}])js");
    EXPECT_FALSE(shown("DummyPanel1"));
    EXPECT_EQ(world().find("Panel_Infect")->siblingIndex(), 1);
    photograph("illness_learn_infectious");
    play(R"js([{"tap": "Btn_Non_Infect"}, {"wait": 3}])js");
    EXPECT_EQ(world().find("Panel_Non_Infect")->siblingIndex(), 1);
    photograph("illness_learn_non_infectious");
    play(R"js([{"tap": "TypesButton"}, {"wait": 3}])js");
    EXPECT_TRUE(shown("TypesPanel"));
    photograph("illness_learn_kinds");
    play(R"js([{"tap": "TypesBackButton"}, {"wait": 3}])js");
    EXPECT_FALSE(shown("TypesPanel"));

    // Back to the game through the screen's own menu button: every card home, nothing more posted.
    play(R"js([{"tap": "HomeButton"}, {"waitFor": "GameButton", "timeout": 60}, {"wait": 3},
        {"tapText": "Sort habits and germs"}, {"waitFor": "SortingMaster", "timeout": 60}, {"wait": 3}])js");
    for (const Drop& d : kAllRight) EXPECT_FALSE(placed(d.card)) << d.card;
    EXPECT_FALSE(shown("LosePanel"));
    EXPECT_EQ(app_->server()->requestsTo(standin::Route::ResultPost).size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(BothSizes, WhyDoWeFallIllRoad,
                         ::testing::Values(apptest::ScreenSize{1280, 720}, apptest::ScreenSize{720, 1280}),
                         apptest::screenSizeName);

}  // namespace
