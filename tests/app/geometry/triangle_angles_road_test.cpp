// The missing-angle game through the real program in an offscreen window: a grade 7 student sets the
// slider to the missing angle, presses Answer, sees "Good Job" and a reloaded scene with a new
// triangle; then answers wrong, moves to the AR version and its target, and opens the learn page.
// Photographed at both sizes.

#include <string>

#include "engine/core/world.h"
#include "engine/ui/graphic.h"
#include "geometry_road.h"
#include "maths/geometry/triangle_angles/triangle_angles.h"
#include "play/results/result_journal.h"
#include "standin/server.h"
#include "world_slider_drag.h"

namespace {

using geometry_road::Size;

class TriangleAnglesRoad : public geometry_road::Road {
  protected:
    Class7::TriangleGenerator* generator() {
        engine::GameObject* o = app->world().find("TriangleGenerator");
        return o ? o->getComponent<Class7::TriangleGenerator>() : nullptr;
    }
    int expected(const Class7::TriangleGenerator& g) {
        const int a0 = static_cast<int>(g.angle[0]), a1 = static_cast<int>(g.angle[1]);
        return g.No == 2 ? 180 - a0 - a1 : a0 + a1;
    }
    std::string resultText(const Class7::TriangleGenerator& g) {
        return g.ResultPanel->child(0).getComponent<engine::Text>()->text;
    }
};

TEST_P(TriangleAnglesRoad, TheMissingAngleIsAnsweredAndTheSceneReloads) {
    openChapter(7, "class7/the_triangle_and_its_properties", "The Triangle and its Properties", "isha7",
                "Isha@123", "TriangleGenerator");
    Class7::TriangleGenerator* g = generator();
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(g->drawn());
    const int want = expected(*g);
    play(geometry_road::worldSliderDrag(*g->slider, want));
    ASSERT_EQ(static_cast<int>(g->angle[static_cast<size_t>(g->No)]), want);
    photograph("triangle7_set");
    play(R"js([{"tap": "AnswerButton"}, {"wait": 2}])js");
    ASSERT_TRUE(g->ResultPanel->activeInHierarchy());
    EXPECT_EQ(resultText(*g), "Good Job");
    photograph("triangle7_good");
    const auto records = loggedResults();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["data"]["gameId"], "70452");
    EXPECT_EQ(records[0]["data"]["chapterName"], "The Triangle and its Properties");
    EXPECT_EQ(records[0]["data"]["status"], true);
    ASSERT_EQ(shell::sentDataJournal().size(), 1u);
    EXPECT_TRUE(app->server()->requestsTo(standin::Route::ResultPost).empty());

    // One second later the scene is loaded anew with a new question.
    play(R"js([{"waitSeconds": 1.5}, {"waitFor": "TriangleGenerator"}, {"wait": 3}])js");
    Class7::TriangleGenerator* next = generator();
    ASSERT_NE(next, nullptr);
    ASSERT_NE(next, g);
    EXPECT_TRUE(next->drawn());
    EXPECT_FALSE(next->ResultPanel->activeInHierarchy());
    // A wrong answer on the new load: its own lost result.
    play(geometry_road::worldSliderDrag(*next->slider, expected(*next) == 179 ? 178 : 179));
    play(R"js([{"tap": "AnswerButton"}, {"wait": 2}])js");
    EXPECT_EQ(resultText(*next), "OOps !! Try Again");
    photograph("triangle7_oops");
    const auto again = loggedResults();
    ASSERT_EQ(again.size(), 2u);
    EXPECT_EQ(again[1]["data"]["status"], false);

    // The AR version behind the header's mode button, and its target.
    play(R"js([{"waitSeconds": 1.5}, {"waitFor": "TriangleGenerator"}, {"wait": 3},
               {"tap": "ModeButton"}, {"waitFor": "ARCamera", "timeout": 60}, {"wait": 5}, {"ar": "found"}, {"wait": 3}])js");
    Class7::TriangleGenerator* ar = generator();
    ASSERT_NE(ar, nullptr);
    EXPECT_TRUE(ar->isGameAR);
    EXPECT_TRUE(ar->drawn());
    photograph("triangle7_ar");
    // And the learn page with its two rules.
    play(R"js([{"tap": "SwitchButton"}, {"waitFor": "TriangleLearn", "timeout": 60}, {"wait": 5}])js");
    photograph("triangle7_learn_interior");
    play(R"js([{"tap": "PageButton1"}, {"wait": 3}])js");
    auto* learn = app->world().find("TriangleLearn")->getComponent<Class7::TriangleLearn>();
    EXPECT_EQ(learn->tagtext->text, "Exterior Angle");
    photograph("triangle7_learn_exterior");
}

INSTANTIATE_TEST_SUITE_P(BothSizes, TriangleAnglesRoad, ::testing::Values(Size{1280, 720}, Size{720, 1280}),
                         geometry_road::sizeName);

}  // namespace
