// Grade 8's assembly puzzle through the real program in an offscreen window: log in as the grade 8
// student, open the chapter from the chapter list, drag every piece of every figure home and every
// arrow onto its part, see the won panel and nothing posted, play again; photographed mid-way at
// both sizes.

#include <map>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "geometry_road.h"
#include "maths/geometry/quadrilateral_puzzle/quadrilateral_puzzle.h"
#include "standin/server.h"
#include "tests/maths/geometry/common/puzzle_grip.h"

namespace {

using geometry_road::Size;

// Each figure's word groups, in the order of the figure's groups: the parts their dots go to.
const std::map<std::string, std::vector<std::vector<std::string>>> kTargets = {
    {"Parallelogram", {{"AC"}, {"AngleA", "AngleC"}, {"AB", "CD"}}},
    {"Rhombus", {{"BD"}, {"AngleB", "AngleD"}, {"AB", "BC"}}},
    {"Trapezium", {{"AC"}, {"AngleA", "AngleB"}, {"BC", "DA"}}},
};

class PuzzleRoad : public geometry_road::Road {
  protected:
    std::string screen(const engine::Vector3& p) {
        const engine::Vector3 s = engine::Camera::main()->worldToScreenPoint(p);
        return "[" + std::to_string(s.x) + ", " + std::to_string(s.y) + "]";
    }
    void drag(const engine::Vector3& from, const engine::Vector3& to) {
        play("[{\"drag\": {\"from\": " + screen(from) + ", \"to\": " + screen(to) +
             ", \"frames\": 8}}, {\"wait\": 3}]");
    }
};

TEST_P(PuzzleRoad, EveryPieceHomeAndEveryArrowLinkedWinsWithoutAPost) {
    openChapter(8, "class8/understanding_quadrilaterals", "Understanding Quadrilaterals", "tara8", "Tara@123",
                "UQManager");
    engine::World& w = app->world();
    EXPECT_EQ(w.scenes().activeSceneName(), "UnderstandingQuadrilaterals");
    play(R"js([{"wait": 2}])js");
    auto* manager = w.findObjectOfType<Class8::UQManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->ListObjects.size(), 3u);
    photograph("puzzle_start");
    for (size_t i = 0; i < manager->ListObjects.size(); ++i) {
        Class8::ObjectBehavior& f = *manager->ListObjects[i];
        // One piece a drag, looked up afresh each time: a press may take a piece lying over the one
        // meant, which then snaps home and loses its drag component.
        for (int tries = 0; tries < 40; ++tries) {
            auto pieces = f.Pieces->getComponentsInChildren<Class8::DragPieces>();
            if (pieces.empty()) break;
            Class8::DragPieces* piece = pieces.front();
            for (auto* p : pieces) {
                if (geometry_test::reachable(p->gameObject())) {
                    piece = p;
                    break;
                }
            }
            const engine::Vector3 from = geometry_test::grip(piece->gameObject());
            drag(from, from + (piece->initPos - piece->transform().position()));
        }
        ASSERT_EQ(f.PiecesDone, f.PiecesCount) << "figure " << i;
        play(R"js([{"waitSeconds": 1.5}])js");
        for (size_t k = 0; k < f.Words.size(); ++k) {
            if (i == 0 && k == 0) photograph("puzzle_words");
            // The pairs' dots the other way round from their captions (first dot on CD for
            // "Opposite sides" AB and CD): either member of a pair holds either dot.
            const std::vector<std::string>& parts =
                kTargets.at(f.gameObject().name).at(static_cast<size_t>(f.WordsLength));
            for (size_t j = 0; j < f.curruntList.size(); ++j) {
                auto& arrow = f.curruntList[j];
                drag(arrow->transform().position(),
                     f.Details->findChild(parts.at(parts.size() - 1 - j))->transform().position());
                EXPECT_TRUE(arrow->isThereYet)
                    << f.gameObject().name << " group " << f.WordsLength << " dot " << j;
            }
            if (i == 0 && k == 0) photograph("puzzle_links");
            play(R"js([{"waitSeconds": 1.3}])js");
        }
    }
    engine::GameObject* won = w.find("YouWonPanel");
    ASSERT_TRUE(won && won->activeInHierarchy());
    EXPECT_FALSE(manager->isPlaying);
    photograph("puzzle_won");
    EXPECT_TRUE(app->server()->requestsTo(standin::Route::ResultPost).empty());
    play(R"js([{"tap": "YouWonRestartButton"}, {"waitSeconds": 3}])js");
    EXPECT_EQ(w.scenes().activeSceneName(), "UnderstandingQuadrilaterals");
    auto* again = w.findObjectOfType<Class8::UQManager>();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isPlaying) << "play again starts a fresh game";
    ASSERT_TRUE(again->youWonPanel);
    EXPECT_FALSE(again->youWonPanel->activeSelf());
    EXPECT_EQ(again->Choice, 1);
}

INSTANTIATE_TEST_SUITE_P(BothSizes, PuzzleRoad, ::testing::Values(Size{1280, 720}, Size{720, 1280}),
                         geometry_road::sizeName);

}  // namespace
