// Grade 9's Coordinate Geometry chapter through the real program in an offscreen window: log in as
// the grade 9 student, open the chapter from the chapter list, drag the two sliders to the asked
// corner in each quadrant and press Check, see "You Won" 1.5 s later and the one post at the
// stand-in; then a wrong corner, Try again, the learn scene and back. Photographed at both sizes.

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/world.h"
#include "engine/math/rect.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen_rect.h"
#include "engine/ui/slider.h"
#include "geometry_road.h"
#include "maths/geometry/coordinate_rectangles/coordinate_rectangles.h"
#include "road_support.h"
#include "standin/server.h"

namespace {

using Class9::CoordinateGeometry;
using geometry_road::Size;

class CoordinateRoad : public geometry_road::Road {
  protected:
    CoordinateGeometry* game() { return component<CoordinateGeometry>("CoordinateManager"); }

    // Drags a slider's handle to `value` (mid-cell values keep a pixel's error on the same grid step).
    void slide(engine::Slider& slider, float value) {
        dragSlider(slider, value, 2);
        ASSERT_EQ(Class9::gridSteps(slider.value()), Class9::gridSteps(value))
            << slider.value() << " for " << value;
    }
    // Marks the corner (x, y) in grid steps, a quarter step past its lines.
    void mark(int x, int y) {
        CoordinateGeometry* g = game();
        const auto at = [](int n) {
            return (static_cast<float>(n) + (n > 0 ? 0.3f : -0.3f)) * Class9::kGridStep;
        };
        slide(*g->xSlider, at(x));
        slide(*g->ySlider, at(y));
        play(R"js([{"tap": "CheckButton"}, {"wait": 2}])js");
    }
    std::string verdict() { return component<engine::Text>("Verdict")->text; }
    size_t posts() { return app->server()->requestsTo(standin::Route::ResultPost).size(); }
};

TEST_P(CoordinateRoad, FourCornersWinAfterTheWaitAndPostOnce) {
    openChapter(9, "class9/coordinate_geometry", "Coordinate Geometry", "asha9", "Asha@123", "CheckButton");
    photograph("coordinates_start");
    CoordinateGeometry* g = game();
    ASSERT_NE(g, nullptr);
    const int x = g->pointX, y = g->pointY;
    mark(x, y);
    mark(-x, y);
    mark(x, -y);
    photograph("coordinates_three");
    mark(-x, -y);
    EXPECT_FALSE(g->resultPanel->activeSelf()) << "the verdict waits 1.5 s";
    play(R"js([{"waitSeconds": 2}])js");
    ASSERT_TRUE(g->resultPanel->activeSelf());
    EXPECT_EQ(verdict(), "You Won");
    photograph("coordinates_won");
    const auto saved = answeredPosts();
    ASSERT_EQ(saved.size(), 1u);
    const nlohmann::json& body = saved[0];
    EXPECT_EQ(body["data"]["gameId"], "90451");
    EXPECT_EQ(body["data"]["chapterName"], "Coordinate Geometry");
    EXPECT_EQ(body["data"]["status"], true);

    // Try again: the scene anew; a wrong corner loses, and that scene's post is its own.
    play(R"js([{"tap": "PlayAgainButton"}, {"waitFor": "CoordinateManager", "timeout": 60}, {"wait": 5}])js");
    g = game();
    ASSERT_NE(g, nullptr);
    ASSERT_FALSE(g->resultPanel->activeSelf());
    const int x2 = g->pointX, y2 = g->pointY;
    mark(x2, y2);
    mark(-x2, y2);
    mark(x2, -y2);
    mark(-(x2 == 9 ? 8 : x2 + 1), -y2);
    play(R"js([{"waitSeconds": 2}])js");
    EXPECT_EQ(verdict(), "You Lose");
    photograph("coordinates_lost");
    EXPECT_TRUE(apptest::frameUntil(*app, [&] { return posts() == 2; }));
    auto second = nlohmann::json::parse(app->server()->requestsTo(standin::Route::ResultPost)[1].body);
    EXPECT_EQ(second["data"]["status"], false);

    // The learn scene and back.
    play(R"js([{"tap": "SwitchButton"}, {"waitFor": "CoordinateLearn", "timeout": 60}, {"wait": 5}])js");
    engine::GameObject* rectangle = world().find("Rectangle");
    ASSERT_NE(rectangle, nullptr);
    tapWorld(rectangle->transform().position());
    play(R"js([{"wait": 3}])js");
    EXPECT_NE(world().find("RectangleCorner+1+1"), nullptr) << "the rectangle's corners show";
    EXPECT_EQ(world().find("SquareCorner+1+1"), nullptr);
    photograph("coordinates_learn");
    play(R"js([{"tap": "SwitchButton"}, {"waitFor": "CoordinateManager", "timeout": 60}, {"wait": 5}])js");
    ASSERT_NE(game(), nullptr);
    EXPECT_FALSE(game()->b[0]);
}

INSTANTIATE_TEST_SUITE_P(BothSizes, CoordinateRoad, ::testing::Values(Size{1280, 720}, Size{720, 1280}),
                         geometry_road::sizeName);

}  // namespace
