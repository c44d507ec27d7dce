// Grade 9's Linear Equations in Two Variables through the real program in an offscreen window: log
// in as the grade 9 student, open the chapter from the chapter list, play the plain game: drag the x
// and y sliders to the equation's whole solution and set it, then to a second whole point of the
// line (a new equation by the space bar when the grid has none): the line is drawn, "CORRECT", and
// nothing reaches the stand-in. Then a wrong pair, the menu, the learn dialogue, and back to a fresh
// game. Photographed at both sizes.

#include <optional>
#include <string>
#include <utility>

#include "app_driver.h"
#include "engine/math/rect.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen_rect.h"
#include "engine/ui/slider.h"
#include "grade_chapter_road.h"
#include "maths/numbers/two_point_line/two_point_line.h"
#include "standin/server.h"

namespace {

using Class9::c_M94_Manager;
using Point = std::pair<int, int>;

class TwoPointLineRoad : public apptest::GradeChapterRoad {
  protected:
    void open() {
        start(9, "linear_equations_in_two_variables", "Linear Equations in Two Variables", "asha9",
              "Asha@123", "PlayButton", "Maths", 90414);
    }
    c_M94_Manager* game() { return component<c_M94_Manager>("LineManager"); }
    void enterGame() {
        play(R"js([{"tap": "PlayButton"}, {"waitFor": "LineManager", "timeout": 60}, {"wait": 5}])js");
        ASSERT_NE(game(), nullptr);
    }
    // Drags a slider's handle along its track to where `value` lies.
    void slide(engine::Slider& slider, int value) {
        engine::GameObject* handle = slider.handleRect.get();
        ASSERT_NE(handle, nullptr);
        const engine::Rect area = engine::screenRect(*handle->parent());
        const engine::Rect knob = engine::screenRect(*handle);
        const float fromX = knob.x + knob.width / 2, y = knob.y + knob.height / 2;
        const float n =
            (static_cast<float>(value) - slider.minValue()) / (slider.maxValue() - slider.minValue());
        const float toX = area.x + n * area.width;
        play("[{\"drag\": {\"from\": [" + std::to_string(fromX) + ", " + std::to_string(y) + "], \"to\": [" +
             std::to_string(toX) + ", " + std::to_string(y) + "], \"frames\": 12}}, {\"wait\": 2}]");
        ASSERT_EQ(slider.value(), static_cast<float>(value));
    }
    void setPoint(Point p) {
        c_M94_Manager* m = game();
        slide(*m->xAxisSlider, p.first);
        slide(*m->yAxisSlider, p.second);
        play(R"js([{"tap": "SetPointButton"}, {"wait": 2}])js");
    }
    // The drawn solution and a second whole point of the line, after as many new equations as it
    // takes for the grid to hold one.
    std::pair<Point, Point> twoPoints() {
        for (int i = 0; i < 100; ++i) {
            c_M94_Manager* m = game();
            const Point first{m->A / m->a, m->B / m->b};
            for (int x = -10; x <= 10; ++x)
                for (int y = -10; y <= 10; ++y)
                    if (m->a * x + m->b * y == m->C && Point{x, y} != first) return {first, Point{x, y}};
            play(R"js([{"key": "Space"}, {"wait": 2}])js");
        }
        ADD_FAILURE() << "no equation with two whole points on the grid";
        return {};
    }
    std::string verdict() { return component<engine::Text>("Verdict")->text; }
    std::string textOf(const char* object) {
        auto* text = component<engine::Text>(object);
        return text ? text->text : std::string();
    }
    size_t posts() { return app_->server()->requestsTo(standin::Route::ResultPost).size(); }
};

TEST_P(TwoPointLineRoad, TwoPointsOfTheLineDrawItAndNothingIsPosted) {
    open();
    photograph("twopoint_menu");
    enterGame();
    photograph("twopoint_start");
    c_M94_Manager* m = game();
    const std::string equation = textOf("QuestionText");
    EXPECT_EQ(equation, std::to_string(m->a) + "x + " + std::to_string(m->b) + "y = " + std::to_string(m->C));

    const auto [p1, p2] = twoPoints();
    setPoint(p1);
    EXPECT_EQ(m->setCount, 0);
    EXPECT_TRUE(world().find("Point1")->activeSelf());
    setPoint(p2);
    photograph("twopoint_drawing");
    play(R"js([{"wait": 110}])js");
    ASSERT_TRUE(m->resultPanel->activeSelf());
    EXPECT_EQ(verdict(), "CORRECT");
    EXPECT_TRUE(m->line->enabled());
    EXPECT_EQ(m->score, 1);
    photograph("twopoint_correct");
    play(R"js([{"waitSeconds": 1.5}])js");
    EXPECT_FALSE(m->resultPanel->activeSelf());
    EXPECT_FALSE(m->line->enabled());
    EXPECT_EQ(m->setCount, -1);
    EXPECT_EQ(posts(), 0u) << "the activity reports no result";
    EXPECT_FALSE(log_.sink->contains(engine::LogLevel::Info, "\"gameId\""));

    // A wrong pair: the solution and a point one step above it.
    const Point solution{m->A / m->a, m->B / m->b};
    setPoint(solution);
    setPoint({solution.first, solution.second == 10 ? 9 : solution.second + 1});
    EXPECT_EQ(verdict(), "WRONG");
    EXPECT_EQ(m->lives, 4);
    photograph("twopoint_wrong");
    play(R"js([{"waitSeconds": 2.5}])js");
    EXPECT_FALSE(m->resultPanel->activeSelf());

    // The menu, the learn dialogue, and back to a fresh game.
    play(
        R"js([{"tap": "MenuButton"}, {"wait": 5}, {"tap": "LearnButton"}, {"waitFor": "Learn", "timeout": 60},
               {"wait": 5}])js");
    auto* learn = component<Class9::LinearEquationLearn>("Learn");
    ASSERT_NE(learn, nullptr);
    EXPECT_TRUE(apptest::frameUntil(*app_, [&] { return textOf("LeftText") == learn->dialouge[0]; }));
    photograph("twopoint_learn");
    play(R"js([{"wait": 5}, {"tap": "Next"}, {"wait": 5}])js");
    EXPECT_TRUE(apptest::frameUntil(*app_, [&] { return textOf("RightText") == learn->dialouge[1]; }));
    play(R"js([{"wait": 5}, {"tap": "Next"}, {"wait": 5}])js");
    engine::GameObject* diagram = world().find("ThirdOption");
    ASSERT_NE(diagram, nullptr);
    EXPECT_TRUE(diagram->activeSelf());
    photograph("twopoint_learn_diagram");
    play(R"js([{"tap": "MenuButton"}, {"wait": 5}])js");
    enterGame();
    EXPECT_EQ(game()->setCount, -1);
    EXPECT_EQ(game()->lives, 5);
    EXPECT_EQ(posts(), 0u);
}

TEST_P(TwoPointLineRoad, InArTheGridStandsOnThePrint) {
    open();
    play(R"js([{"tap": "ArToggle"}, {"wait": 2}])js");
    enterGame();
    EXPECT_FALSE(game()->isNormal);
    play(R"js([{"ar": "found"}, {"wait": 5}])js");
    EXPECT_TRUE(game()->trackFlag);
    const auto [p1, p2] = twoPoints();
    setPoint(p1);
    setPoint(p2);
    play(R"js([{"wait": 110}])js");
    EXPECT_EQ(verdict(), "CORRECT");
    photograph("twopoint_ar_correct");
}

INSTANTIATE_TEST_SUITE_P(BothSizes, TwoPointLineRoad,
                         ::testing::Values(apptest::ScreenSize{1280, 720}, apptest::ScreenSize{720, 1280}),
                         apptest::screenSizeName);

}  // namespace
