// Tissues through the real program in an offscreen window: log in as a grade 9 student, open the
// chapter from the chapter list, put the four tissue pieces into their slots and Check: "You Win"
// and one won post at the results host. Then a fresh board checked empty loses and posts its loss, and the
// learn screen enlarges a picture under the pointer. Both screen sizes.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app_driver.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen_rect.h"
#include "grade_chapter_road.h"
#include "science/biology/tissues/tissues.h"
#include "standin/server.h"

namespace {

class TissuesRoad : public apptest::GradeChapterRoad {
  protected:
    bool shown(const std::string& name) {
        engine::GameObject* o = world().find(name);
        return o && o->activeInHierarchy();
    }
    engine::Vector2 screen(const engine::Vector3& p) {
        const engine::Vector3 s = engine::Camera::main()->worldToScreenPoint(p);
        return {s.x, s.y};
    }
    // A finger presses the piece, slides it onto the slot and rests there a moment before letting go.
    void drop(const std::string& piece, const std::string& slot) {
        auto& input = world().input();
        const engine::Vector2 from = screen(world().find(piece)->transform().position());
        const engine::Vector2 to = screen(world().find(slot)->transform().position());
        input.mouseMove(from);
        input.touchBegin(0, from);
        app_->frame();
        for (int i = 1; i <= 15; ++i) {
            const engine::Vector2 p = from + (to - from) * (static_cast<float>(i) / 15.f);
            input.mouseMove(p);
            input.touchMove(0, p);
            app_->frame();
        }
        for (int i = 0; i < 5; ++i) app_->frame();
        input.touchEnd(0, to);
        for (int i = 0; i < 5; ++i) app_->frame();
    }
    std::string verdict() {
        engine::GameObject* o = world().find("ResultPanelText");
        auto* t = o ? o->getComponent<engine::Text>() : nullptr;
        return t ? t->text : "";
    }
};

TEST_P(TissuesRoad, FourPiecesInTheirSlotsWinAndPostOnce) {
    start(9, "tissues", "Tissues", "asha9", "Asha@123", "GameButton", "Biology", 90302);
    photograph("tissues_menu");
    play(R"js([{"tapText": "Place the tissues"}, {"waitFor": "CheckButton", "timeout": 60}, {"wait": 3}])js");
    photograph("tissues_board");
    for (const char* k : {"Epithelial", "Muscular", "Nervous", "Xylem"}) {
        SCOPED_TRACE(k);
        drop(std::string(k) + "Piece", std::string(k) + "Slot");
        auto* slot = world().find(std::string(k) + "Slot")->getComponent<Class9::TissueScript>();
        EXPECT_EQ(slot->indexValue, slot->ans);
    }
    photograph("tissues_placed");
    play(R"js([{"tap": "CheckButton"}, {"waitForText": "You Win", "timeout": 60}, {"wait": 2}])js");
    EXPECT_TRUE(shown("ResultPanel"));
    photograph("tissues_win");
    ASSERT_TRUE(apptest::frameUntil(
        *app_, [&] { return !app_->server()->requestsTo(standin::Route::ResultPost).empty(); }));
    auto posts = app_->server()->requestsTo(standin::Route::ResultPost);
    ASSERT_EQ(posts.size(), 1u);
    const auto body = nlohmann::json::parse(posts[0].body);
    EXPECT_EQ(body["data"]["gameId"], "90302");
    EXPECT_EQ(body["data"]["status"], true);
    EXPECT_EQ(body["data"]["chapterName"], "Tissues");

    // Start again: the scene loads anew with its poster, so a fresh board checked empty posts its loss.
    play(R"js([{"tap": "RestartButton"}, {"waitFor": "CheckButton", "timeout": 60}, {"wait": 3}])js");
    EXPECT_FALSE(shown("ResultPanel"));
    play(R"js([{"tap": "CheckButton"}, {"waitForText": "You Lose", "timeout": 60}, {"wait": 2}])js");
    photograph("tissues_lose");
    ASSERT_TRUE(apptest::frameUntil(
        *app_, [&] { return app_->server()->requestsTo(standin::Route::ResultPost).size() >= 2; }));
    posts = app_->server()->requestsTo(standin::Route::ResultPost);
    EXPECT_EQ(nlohmann::json::parse(posts[1].body)["data"]["status"], false);
    play(R"js([{"tap": "KeepPlayingButton"}, {"wait": 2}])js");
    EXPECT_FALSE(shown("ResultPanel"));

    // Leave for the menu and the learn screen: a picture grows under the pointer.
    play(R"js([{"tap": "BackButton"}, {"waitFor": "LearnButton", "timeout": 60}, {"wait": 3},
        {"tapText": "Pictures of tissues"}, {"waitFor": "NervousCard", "timeout": 60}, {"wait": 3}])js");
    const engine::Rect card = engine::screenRect(*world().find("NervousCard"));
    world().input().mouseMove({card.x + card.width / 2, card.y + card.height / 2});
    for (int i = 0; i < 5; ++i) app_->frame();
    EXPECT_FLOAT_EQ(world().find("NervousPicture")->transform().localScale.x, 1.3f);
    photograph("tissues_learn");

    // And back to the game: it opens fresh, every piece in the tray.
    play(R"js([{"tap": "BackButton"}, {"waitFor": "GameButton", "timeout": 60}, {"wait": 3},
        {"tapText": "Place the tissues"}, {"waitFor": "CheckButton", "timeout": 60}, {"wait": 3}])js");
    EXPECT_EQ(world().find("XylemSlot")->getComponent<Class9::TissueScript>()->indexValue, 0);
    // Leaving posted nothing more.
    EXPECT_EQ(app_->server()->requestsTo(standin::Route::ResultPost).size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(BothSizes, TissuesRoad,
                         ::testing::Values(apptest::ScreenSize{1280, 720}, apptest::ScreenSize{720, 1280}),
                         apptest::screenSizeName);

}  // namespace
