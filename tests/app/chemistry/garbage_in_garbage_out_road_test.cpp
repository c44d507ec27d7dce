// Garbage in, garbage out through the real program in an offscreen window: log in as a grade 6
// student, open the chapter from the chapter list, read the learn scene, then drop fifteen pieces in
// their bins and use up the four lives in the wrong ones; the result panel shows and the game over
// is recorded as won, once. Screens are photographed at a landscape and a portrait size.

#include <gtest/gtest.h>

#include <string>

#include "app_driver.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "grade_chapter_road.h"
#include "play/results/result_journal.h"
#include "pointer_steps.h"
#include "science/chemistry/garbage_sorting/garbage_sorting.h"
#include "standin/server.h"

namespace {

using Class6::GarbageInAndOut::Container;
using Class6::GarbageInAndOut::GarbageInOut;
using Class6::GarbageInAndOut::GarbageType;

class GarbageRoad : public apptest::GradeChapterRoad {
  protected:
    bool shown(const std::string& name) {
        engine::GameObject* o = world().find(name);
        return o && o->activeInHierarchy();
    }
    std::string tapAt(const engine::GameObject& o) {
        const engine::Vector3 p = engine::Camera::main()->worldToScreenPoint(o.transform().position());
        return "{\"tap\": [" + std::to_string(p.x) + ", " + std::to_string(p.y) + "]}, {\"wait\": 3}";
    }
    Container* piece(GarbageInOut& game) {
        for (size_t i = 0; i < game.gameObject().childCount(); ++i)
            if (auto* c = game.gameObject().child(i).getComponent<Container>()) return c;
        return nullptr;
    }
};

TEST_P(GarbageRoad, FifteenRightThenTheLivesUsedWin) {
    start(6, "garbage_in_garbage_out", "Garbage In, Garbage Out", "kabir6", "Kabir@123", "GameButton",
          "Chemistry", 60204);
    photograph("garbage_menu");
    play(R"js([{"tapText": "Which bin?"}, {"waitFor": "InfoText", "timeout": 60}, {"wait": 3}])js");
    play("[" + tapAt(*world().find("Battery")) + ", {\"wait\": 5}]");
    EXPECT_EQ(
        apptest::textOf(world(), "InfoText").rfind("A substance or chemical that is non-biodegradable", 0),
        0u);
    EXPECT_TRUE(shown("NonBioBin") && !shown("BioBin"));
    photograph("garbage_learn");
    play(R"js([{"tap": "BackButton"}, {"waitFor": "GameButton", "timeout": 60}, {"wait": 3},
        {"tapText": "Sort the garbage"}, {"waitFor": "ObjectNameText", "timeout": 60}, {"wait": 3}])js");
    photograph("garbage_start");
    GarbageInOut* game = GarbageInOut::Instance();
    ASSERT_NE(piece(*game), nullptr);

    chemroad::Pointer pointer;
    Container* dragged = nullptr;
    const bool over = apptest::frameUntil(
        *app_,
        [&] {
            if (game->getLife() <= 0) return true;
            Container* p = piece(*game);
            if (!pointer.busy() && p && p != dragged) {
                // Fifteen in the right bin, then every one in the wrong bin.
                const bool bio = p->ID == GarbageType::BioDegradabe;
                const bool right = game->getScore() < 15;
                engine::Vector3 to =
                    world().find(bio == right ? "GreenBin" : "BlueBin")->transform().position();
                to.y = p->transform().position().y + game->maxHight;
                pointer.drag(p->transform().position(), to);
                dragged = p;
            }
            pointer.feed(world().input());
            return false;
        },
        300);
    EXPECT_TRUE(over);
    EXPECT_EQ(game->getScore(), 15);
    play(R"js([{"waitFor": "RestartButton", "timeout": 60}, {"wait": 3}])js");
    EXPECT_TRUE(shown("ResultPanel"));
    EXPECT_FALSE(shown("ObjectNameText"));
    EXPECT_EQ(apptest::textOf(world(), "ScoreText"), "15");
    photograph("garbage_over");
    size_t records = 0;
    for (const auto& e : shell::sentDataJournal()) {
        EXPECT_EQ(e.gameId, "60204");
        EXPECT_TRUE(e.won);
        EXPECT_TRUE(e.posted);
        ++records;
    }
    EXPECT_EQ(records, 1u);
    EXPECT_TRUE(app_->server()->requestsTo(standin::Route::ResultPost).empty())
        << "grade 6 posts only with the PIN step's token";
    // Try again: a fresh game with four lives.
    play(R"js([{"tap": "RestartButton"}, {"waitFor": "ObjectNameText", "timeout": 60}, {"wait": 5}])js");
    EXPECT_EQ(apptest::textOf(world(), "LifeText"), "\xE2\x96\x88 \xE2\x96\x88 \xE2\x96\x88 \xE2\x96\x88 ");
}

INSTANTIATE_TEST_SUITE_P(BothSizes, GarbageRoad,
                         ::testing::Values(apptest::ScreenSize{1280, 720}, apptest::ScreenSize{720, 1280}),
                         apptest::screenSizeName);

}  // namespace
