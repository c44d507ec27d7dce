// Grade 6's shapes chapter through the real program in an offscreen window: log in as the grade 6
// student, open the chapter from the chapter list, close the tutorial, name ten figures right, see
// the won panel and the one result, then open the learn scene, and photograph both at a landscape
// and a portrait size.

#include <string>

#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"
#include "geometry_road.h"
#include "maths/geometry/shape_game/ues_manager.h"
#include "standin/server.h"

namespace {

using geometry_road::Size;

class ShapeGameRoad : public geometry_road::Road {};

TEST_P(ShapeGameRoad, TenRightNamesWinOnce) {
    openChapter(6, "class6/understanding_elementary_shapes", "Understanding Elementary Shapes", "kabir6",
                "Kabir@123", "TutorialCloseButton");
    engine::World& w = app->world();
    EXPECT_EQ(w.scenes().activeSceneName(), "UnderstandingElementaryShapes");
    photograph("tutorial");
    play(R"js([{"tap": "TutorialCloseButton"}, {"wait": 3}])js");
    photograph("figure");

    for (int i = 0; i < 10; ++i) {
        engine::GameObject* holder = w.find("UESManager");
        ASSERT_NE(holder, nullptr);
        auto* manager = holder->getComponent<Class6::UESManager>();
        ASSERT_NE(manager, nullptr);
        const std::string kind(geometry::uesName(static_cast<int>(manager->CPUChoice)));
        play("[{\"tap\": \"Answer_" + kind + "\"}, {\"wait\": 3}]");
        ASSERT_EQ(apptest::textOf(w, "ScoreText"), std::to_string(i + 1));
    }
    engine::GameObject* won = w.find("YouWonPanel");
    ASSERT_NE(won, nullptr);
    EXPECT_TRUE(won->activeInHierarchy());
    photograph("won");
    // Grade 6's poster sends only with the token of the parent and PIN road, which has no Maths: on
    // the student road it writes its one record to the log and the stand-in receives nothing.
    const auto records = loggedResults();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["data"]["gameId"], "60452");
    EXPECT_EQ(records[0]["data"]["status"], true);
    EXPECT_EQ(records[0]["data"]["chapterName"], "Understanding Elementary Shapes");
    EXPECT_TRUE(app->server()->requestsTo(standin::Route::ResultPost).empty());

    play(R"js([{"tap": "SwitchButton"}, {"waitFor": "Learn_Quad_Trapezium", "timeout": 60}, {"wait": 3},
        {"tap": "Learn_Quad_Trapezium"}, {"wait": 3}])js");
    EXPECT_EQ(apptest::textOf(w, "DefinitionText"),
              "If one pair of opposite sides of a quadrilateral are parallel then it is a Trapezium.");
    photograph("learn_shape");
    play(R"js([{"tap": "Learn_Angle_Obtuse"}, {"wait": 3}])js");
    photograph("learn_angle");
}

INSTANTIATE_TEST_SUITE_P(BothSizes, ShapeGameRoad, ::testing::Values(Size{1280, 720}, Size{720, 1280}),
                         geometry_road::sizeName);

}  // namespace
