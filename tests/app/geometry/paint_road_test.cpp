// Grade 8 Mensuration through the real program in an offscreen window: close the tutorial, read the
// details, add as many cans as the wall needs and submit; every brick is painted, "Correct" shows
// in green and a new wall follows (grade 8 sends nothing). Then too few cans, and the AR version
// waiting for its print. Photographed at both sizes.

#include <string>

#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"
#include "geometry_road.h"
#include "maths/geometry/paint_cans/paint_cans.h"
#include "play/results/result_journal.h"
#include "standin/server.h"

namespace {

using geometry_road::Size;

class PaintRoad : public geometry_road::Road {
  protected:
    int painted(const Class8::c_M811_Manager& m) {
        int n = 0;
        for (const auto& b : m.brickWall)
            if (b && b->getComponent<engine::MeshRenderer>()->material().color ==
                         *engine::Color::fromHtml("#F7D774"))
                ++n;
        return n;
    }
    void addCans(int n) {
        std::string steps = "[";
        for (int i = 0; i < n; ++i) steps += R"({"tap": "CanButton"}, {"wait": 2}, )";
        steps += R"({"wait": 1}])";
        play(steps);
    }
};

TEST_P(PaintRoad, TheRightCansPaintTheWholeWallAndANewWallFollows) {
    openChapter(8, "class8/mensuration_8", "Mensuration", "tara8", "Tara@123", "TutorialCloseButton");
    engine::World& w = app->world();
    auto* m = w.findObjectOfType<Class8::c_M811_Manager>();
    ASSERT_NE(m, nullptr);
    photograph("paint_tutorial");
    play(R"js([{"tap": "TutorialCloseButton"}, {"wait": 2}, {"tap": "InfoButton"}, {"wait": 2}])js");
    ASSERT_TRUE(m->detailPanel->activeInHierarchy());
    photograph("paint_details");
    play(R"js([{"tap": "InfoButton"}, {"wait": 2}])js");
    ASSERT_FALSE(m->detailPanel->activeInHierarchy());

    const int area = m->rows * m->colums * m->length * m->breadth;
    const int cans = area / static_cast<int>(m->can_Cap);
    addCans(cans);
    ASSERT_EQ(m->num_Cans, cans);
    EXPECT_EQ(m->canNumText->text, "x " + std::to_string(cans));
    photograph("paint_cans");
    const auto wall = m->brickWall;
    play(R"js([{"tap": "SubmitButton"}, {"waitFor": "ResultPanel", "timeout": 120}, {"wait": 2}])js");
    EXPECT_EQ(painted(*m), static_cast<int>(m->brickWall.size()));
    engine::Text* verdict = m->resultText.get();
    EXPECT_EQ(verdict->text, "Correct");
    EXPECT_EQ(verdict->color, engine::Color(0, 1, 0, 1));
    photograph("paint_correct");
    play(R"js([{"waitSeconds": 2}, {"wait": 2}])js");
    EXPECT_FALSE(m->resultPanel->activeInHierarchy());
    EXPECT_NE(m->brickWall, wall) << "a new wall";
    EXPECT_EQ(painted(*m), 0);
    EXPECT_EQ(m->num_Cans, 0);
    ASSERT_EQ(shell::sentDataJournal().size(), 1u);
    EXPECT_TRUE(shell::sentDataJournal()[0].won);
    EXPECT_FALSE(shell::sentDataJournal()[0].posted);
    EXPECT_TRUE(loggedResults().empty()) << "the grade 8 poster writes no record";
    EXPECT_TRUE(app->server()->requestsTo(standin::Route::ResultPost).empty());

    // Too few: one can on a wall that needs more, or one too many on a one-can wall.
    const int need = m->rows * m->colums * m->length * m->breadth / static_cast<int>(m->can_Cap);
    addCans(need > 1 ? need - 1 : 2);
    play(R"js([{"tap": "SubmitButton"}, {"waitFor": "ResultPanel", "timeout": 120}, {"wait": 2}])js");
    EXPECT_EQ(verdict->text, need > 1 ? "Too less paint" : "Too much paint");
    EXPECT_EQ(verdict->color, engine::Color(1, 0, 0, 1));
    if (need > 1) {
        EXPECT_LT(painted(*m), static_cast<int>(m->brickWall.size()));
    }
    photograph("paint_wrong");

    play(
        R"js([{"wait": 1}, {"tap": "ModeButton"}, {"waitFor": "ImageTarget", "timeout": 60}, {"wait": 3}])js");
    auto* ar = w.findObjectOfType<Class8::c_M811_Manager>();
    ASSERT_NE(ar, nullptr);
    EXPECT_TRUE(ar->brickWall.empty()) << "no wall before the print is found";
    play(R"js([{"tap": "TutorialCloseButton"}, {"wait": 2}, {"ar": "found"}, {"wait": 3}])js");
    EXPECT_FALSE(ar->brickWall.empty());
    photograph("paint_ar_found");
}

INSTANTIATE_TEST_SUITE_P(BothSizes, PaintRoad, ::testing::Values(Size{1280, 720}, Size{720, 1280}),
                         geometry_road::sizeName);

}  // namespace
