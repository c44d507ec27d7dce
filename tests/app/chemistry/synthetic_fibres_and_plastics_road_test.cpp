// Synthetic fibres and plastics through the real program in an offscreen window: log in as a grade 8
// student, open the chapter from the chapter list, read an information object, then put every item
// on the place of its material and submit; the win panel shows and nothing is recorded. Screens are
// photographed at a landscape and a portrait size.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "app_driver.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "grade_chapter_road.h"
#include "play/results/result_journal.h"
#include "pointer_steps.h"
#include "science/chemistry/fibre_matching/fibre_matching.h"
#include "standin/server.h"

namespace {

class FibresRoad : public apptest::GradeChapterRoad {
  protected:
    bool shown(const std::string& name) {
        engine::GameObject* o = world().find(name);
        return o && o->activeInHierarchy();
    }
    std::string tapAt(const engine::GameObject& o) {
        const engine::Vector3 p = engine::Camera::main()->worldToScreenPoint(o.transform().position());
        return "{\"tap\": [" + std::to_string(p.x) + ", " + std::to_string(p.y) + "]}, {\"wait\": 3}";
    }
    // Where to let go so that an item pressed at `from` lands on `place`: it follows the pointer at
    // the depth it was pressed at.
    static engine::Vector3 aim(const engine::Vector3& from, const engine::Vector3& place) {
        engine::Transform& cam = engine::Camera::main()->transform();
        const engine::Vector3 f = cam.forward();
        const float depth = engine::Vector3::dot(from - cam.position(), f);
        const float h = (depth - engine::Vector3::dot(place - cam.position(), f)) / f.y;
        return place + engine::Vector3(0.f, h, 0.f);
    }
};

TEST_P(FibresRoad, EveryItemOnItsMaterialWins) {
    start(8, "synthetic_fibres_and_plastics", "Synthetic Fibres and Plastics", "tara8", "Tara@123",
          "BoardButton", "Chemistry", 80202);
    photograph("fibres_menu");
    play(R"js([{"tapText": "Fibres and plastics"}, {"waitFor": "ContinueButton", "timeout": 60}, {"wait": 3},
        {"tap": "ContinueButton"}, {"wait": 3}])js");
    play("[" + tapAt(*world().find("Polythene")) + R"js(, {"waitForText": "Polythene"}])js");
    EXPECT_TRUE(shown("InfoPanel"));
    photograph("fibres_learn");
    play(
        R"js([{"tap": "CloseButton"}, {"wait": 2}, {"tap": "BackButton"}, {"waitFor": "BoardButton", "timeout": 60},
        {"wait": 3}, {"tapText": "Match the materials"}, {"waitFor": "SubmitButton", "timeout": 60}, {"wait": 3},
        {"tap": "ContinueButton"}, {"wait": 3}])js");
    photograph("fibres_board");
    const std::pair<const char*, const char*> moves[] = {{"PVCpipe", "PVCPlace"},
                                                         {"Jutesack", "JutePlace"},
                                                         {"Nylonrope", "NylonPlace"},
                                                         {"Cottonshirt", "CottonPlace"},
                                                         {"Polythenebag", "PolythenePlace"}};
    for (const auto& [item, place] : moves) {
        SCOPED_TRACE(item);
        auto* m = world().find(item)->getComponent<Class8::MatchMaker>();
        const engine::Vector3 from = m->transform().position();
        chemroad::Pointer pointer;
        pointer.drag(from, aim(from, world().find(place)->transform().position()));
        ASSERT_TRUE(apptest::frameUntil(*app_, [&] {
            pointer.feed(world().input());
            return !pointer.busy();
        }));
        play(R"js([{"wait": 3}])js");
        EXPECT_TRUE(m->CorrectSnap);
    }
    photograph("fibres_placed");
    play(R"js([{"tap": "SubmitButton"}, {"waitFor": "PlayAgainButton", "timeout": 60}, {"wait": 3}])js");
    EXPECT_TRUE(shown("WinPanel"));
    photograph("fibres_win");
    EXPECT_TRUE(shell::sentDataJournal().empty()) << "this chapter posts nothing";
    EXPECT_TRUE(app_->server()->requestsTo(standin::Route::ResultPost).empty());
    // Play again: every item back at its start.
    play(R"js([{"tap": "PlayAgainButton"}, {"waitFor": "SubmitButton", "timeout": 60}, {"wait": 5}])js");
    EXPECT_TRUE(shown("StartPanel"));
}

INSTANTIATE_TEST_SUITE_P(BothSizes, FibresRoad,
                         ::testing::Values(apptest::ScreenSize{1280, 720}, apptest::ScreenSize{720, 1280}),
                         apptest::screenSizeName);

}  // namespace
