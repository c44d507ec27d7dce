// Grade 8's quadrilaterals chapter through the real program in an offscreen window: log in as the
// grade 8 student, open the chapter from the chapter list (the puzzle), switch to the info panels,
// dismiss the start panel, label the free figure, read a shape's
// info panel, then colour and draw shapes on the shape learn panel; photographed at both sizes.

#include <string>
#include <utility>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_manager.h"
#include "geometry_road.h"
#include "maths/geometry/quadrilateral_puzzle/quadrilateral_puzzle.h"
#include "maths/geometry/shape_game/ues_learn.h"
#include "standin/server.h"

namespace {

using geometry_road::Size;

class QuadrilateralLearnRoad : public geometry_road::Road {};

TEST_P(QuadrilateralLearnRoad, InfoPanelsThenTheShapeLearn) {
    openChapter(8, "class8/understanding_quadrilaterals", "Understanding Quadrilaterals", "tara8", "Tara@123",
                "UQManager");
    engine::World& w = app->world();
    EXPECT_EQ(w.scenes().activeSceneName(), "UnderstandingQuadrilaterals");
    play(
        R"js([{"wait": 2}, {"tap": "SwitchButton"}, {"waitFor": "StartButton", "timeout": 60}, {"wait": 3}])js");
    EXPECT_EQ(w.scenes().activeSceneName(), "UnderstandingQuadrilateralsInfo");
    play(R"js([{"tap": "StartButton"}, {"wait": 2}])js");
    // The free labelling figure: each arrow stays on the part it is dropped on.
    for (const auto& [arrow, part] : {std::pair{"LabelArrow0", "Side"}, std::pair{"LabelArrow1", "Corner"}}) {
        const auto to = engine::Camera::main()->worldToScreenPoint(w.find(part)->transform().position());
        play(std::string(R"js([{"drag": {"from": ")js") + arrow + R"js(", "to": [)js" + std::to_string(to.x) +
             ", " + std::to_string(to.y) + R"js(], "frames": 8}}, {"wait": 3}])js");
        EXPECT_TRUE(w.find(arrow)->getComponent<Class8::LinkPiece1>()->isThereYet) << arrow;
    }
    photograph("quads8_shapes");
    play(R"js([{"tap": "Rhombus"}, {"wait": 2}])js");
    EXPECT_EQ(apptest::textOf(w, "InfoTitle"), "Rhombus");
    photograph("quads8_info");
    play(R"js([{"tap": "InfoCloseButton"}, {"wait": 2}, {"tap": "SwitchButton"},
        {"waitFor": "Learn_Quad_Rhombus", "timeout": 60}, {"wait": 3}, {"tap": "Learn_Quad_Rhombus"}, {"wait": 2},
        {"tap": "Learn_Angle_Right"}, {"wait": 2}])js");
    EXPECT_EQ(apptest::textOf(w, "DefinitionText"),
              "Angle between the red hand and the blue hand is 90 so it is a Right angle.");
    auto* learn = w.find("UESLearn")->getComponent<Class8::UESLearn>();
    ASSERT_NE(learn, nullptr);
    EXPECT_EQ(learn->poly->gameObject().getComponent<engine::MeshRenderer>()->material().color,
              learn->colorList[0]);
    EXPECT_EQ(learn->poly->P.size(), 4u) << "the rhombus stays on show";
    photograph("quads8_learn");
    EXPECT_TRUE(app->server()->requestsTo(standin::Route::ResultPost).empty());
}

INSTANTIATE_TEST_SUITE_P(BothSizes, QuadrilateralLearnRoad,
                         ::testing::Values(Size{1280, 720}, Size{720, 1280}), geometry_road::sizeName);

}  // namespace
