// Is Matter Around Us Pure? through the real program in an offscreen window: log in as a grade 9
// student, open the chapter from the chapter list, close the start panel, drag the six mixtures
// into their trays and Submit: the girl's thumbs-up, the win text and one won post at the results
// host. Then Play again: a Submit with everything still in its slot loses and posts its loss, Try
// again clears it, and the menu and back open a fresh table. Both screen sizes.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app_driver.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "grade_chapter_road.h"
#include "science/chemistry/mixtures/mixtures.h"
#include "standin/server.h"

namespace {

using Class9::Class9Mixtures::DragDrop;

constexpr const char* kWon = "Well done! Every mixture is in its right tray.";
constexpr const char* kLost = "Not yet: some mixture is not in its right tray.";

class MixturesRoad : public apptest::GradeChapterRoad {
  protected:
    bool shown(const std::string& name) {
        engine::GameObject* o = world().find(name);
        return o && o->activeInHierarchy();
    }
    engine::Vector2 screen(const engine::Vector3& p) {
        const engine::Vector3 s = engine::Camera::main()->worldToScreenPoint(p);
        return {s.x, s.y};
    }
    // A finger presses the item and slides towards `to`, then, watching the item that rides ahead
    // of it, moves until the item is over `to` and lets go.
    void drop(const std::string& item, const engine::Vector3& to, const std::string& shot = "") {
        auto& input = world().input();
        DragDrop* d = component<DragDrop>(item);
        ASSERT_NE(d, nullptr) << item;
        const engine::Vector2 from = screen(d->transform().position());
        const engine::Vector2 target = screen(to);
        input.mouseMove(from);
        input.touchBegin(0, from);
        app_->frame();
        engine::Vector2 p = from;
        for (int i = 1; i <= 15; ++i) {
            p = from + (target - from) * (static_cast<float>(i) / 15.f);
            input.mouseMove(p);
            input.touchMove(0, p);
            app_->frame();
        }
        for (int i = 0; i < 20; ++i) {
            p = p + (target - screen(d->transform().position()));
            input.mouseMove(p);
            input.touchMove(0, p);
            app_->frame();
        }
        if (!shot.empty()) {
            EXPECT_TRUE(shown(item + "Name")) << "the name shows while the item is held";
            photograph(shot);
        }
        input.touchEnd(0, p);
        for (int i = 0; i < 5; ++i) app_->frame();
    }
    engine::Vector3 in(const std::string& tray, float dx, float dz) {
        return world().find(tray)->transform().position() + engine::Vector3(dx, 0.f, dz);
    }
    size_t posts() { return app_->server()->requestsTo(standin::Route::ResultPost).size(); }
};

TEST_P(MixturesRoad, SixMixturesInTheirTraysWinWithAThumbsUpAndPostOnce) {
    start(9, "is_matter_around_us_pure", "Is Matter Around Us Pure?", "asha9", "Asha@123", "GameButton",
          "Chemistry", 90203);
    photograph("mixtures_menu");
    play(
        R"js([{"tapText": "Sort the mixtures"}, {"waitFor": "SubmitButton", "timeout": 60}, {"wait": 3}])js");
    EXPECT_TRUE(shown("StartPanel"));
    photograph("mixtures_start");
    play(R"js([{"tap": "StartButton"}, {"waitSeconds": 2.5}])js");
    EXPECT_FALSE(shown("StartPanel"));
    EXPECT_FALSE(shown("Hint")) << "gone 2 s into the game";
    photograph("mixtures_table");

    struct Move {
        const char* item;
        const char* tray;
        float dx, dz;
    };
    const Move moves[] = {
        {"SaltWater", "HomogeneousTray", -1.f, -1.f},    {"Air", "HomogeneousTray", 1.f, -1.f},
        {"Brass", "HomogeneousTray", 0.f, 1.f},          {"SandInWater", "HeterogeneousTray", -1.f, -1.f},
        {"OilAndWater", "HeterogeneousTray", 1.f, -1.f}, {"MuddyWater", "HeterogeneousTray", 0.f, 1.f}};
    for (const Move& m : moves) {
        SCOPED_TRACE(m.item);
        drop(m.item, in(m.tray, m.dx, m.dz), &m == &moves[0] ? "mixtures_held" : "");
        DragDrop* d = component<DragDrop>(m.item);
        EXPECT_EQ(d->gameObject().parent(), world().find(m.tray));
        EXPECT_TRUE(std::string(m.tray) == "HomogeneousTray" ? d->isInHomogeneous : d->isInHetrogeneous);
    }
    photograph("mixtures_placed");
    play(std::string(R"js([{"tap": "SubmitButton"}, {"waitForText": ")js") + kWon +
         R"js(", "timeout": 60}, {"waitSeconds": 1.5}])js");
    EXPECT_EQ(component<engine::Animator>("Girl")->currentStateName(), "PlayThumb");
    photograph("mixtures_win");
    ASSERT_TRUE(apptest::frameUntil(*app_, [&] { return posts() >= 1; }));
    auto all = app_->server()->requestsTo(standin::Route::ResultPost);
    ASSERT_EQ(all.size(), 1u);
    const auto body = nlohmann::json::parse(all[0].body);
    EXPECT_EQ(body["data"]["gameId"], "90203");
    EXPECT_EQ(body["data"]["status"], true);
    EXPECT_EQ(body["data"]["chapterName"], "Is Matter Around Us Pure?");

    // Play again: a fresh table with its own poster, so a Submit before any move posts its loss.
    play(R"js([{"tap": "PlayAgainButton"}, {"waitFor": "SubmitButton", "timeout": 60}, {"wait": 3},
        {"tap": "StartButton"}, {"wait": 2}])js");
    EXPECT_FALSE(shown("WinPanel"));
    EXPECT_EQ(component<DragDrop>("Brass")->gameObject().parent(), world().find("Slot6"));
    play(std::string(R"js([{"tap": "SubmitButton"}, {"waitForText": ")js") + kLost +
         R"js(", "timeout": 60}, {"wait": 2}])js");
    photograph("mixtures_lost");
    ASSERT_TRUE(apptest::frameUntil(*app_, [&] { return posts() >= 2; }));
    all = app_->server()->requestsTo(standin::Route::ResultPost);
    EXPECT_EQ(nlohmann::json::parse(all[1].body)["data"]["status"], false);

    // Try again keeps the table: one item moved, the girl idle, nothing more posted by a new verdict.
    play(R"js([{"tap": "TryAgainButton"}, {"wait": 2}])js");
    EXPECT_FALSE(shown("LostPanel"));
    drop("OilAndWater", in("HeterogeneousTray", 0.f, 0.f));
    EXPECT_TRUE(component<DragDrop>("OilAndWater")->isInHetrogeneous);
    play(std::string(R"js([{"tap": "SubmitButton"}, {"waitForText": ")js") + kLost +
         R"js(", "timeout": 60}, {"wait": 2}])js");
    EXPECT_EQ(component<engine::Animator>("Girl")->currentStateName(), "Idle");

    // Leave for the menu and come back: the table opens fresh, every item in its slot.
    play(R"js([{"tap": "LostMenuButton"}, {"waitFor": "GameButton", "timeout": 60}, {"wait": 3},
        {"tapText": "Sort the mixtures"}, {"waitFor": "SubmitButton", "timeout": 60}, {"wait": 3}])js");
    EXPECT_TRUE(shown("StartPanel"));
    EXPECT_EQ(component<DragDrop>("OilAndWater")->gameObject().parent(), world().find("Slot1"));
    EXPECT_FALSE(component<DragDrop>("OilAndWater")->isInHetrogeneous);
    for (int i = 0; i < 30; ++i) app_->frame();
    EXPECT_EQ(posts(), 2u) << "leaving posts nothing";
}

INSTANTIATE_TEST_SUITE_P(BothSizes, MixturesRoad,
                         ::testing::Values(apptest::ScreenSize{1280, 720}, apptest::ScreenSize{720, 1280}),
                         apptest::screenSizeName);

}  // namespace
