// Grade 9's Circles chapter through the real program in an offscreen window: log in as the grade 9
// student, open the chapter from the chapter list, tap the figure of the theorem asked four times,
// see the won panel and the one post at the stand-in; then a lost game, "Try again", the word pager
// and back. Photographed at both sizes.

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/rect.h"
#include "engine/ui/screen_rect.h"
#include "geometry_road.h"
#include "maths/geometry/circle_theorems/circle_theorems.h"
#include "road_support.h"
#include "standin/server.h"

namespace {

using Class9::circles::CirclesManager;
using geometry_road::Size;

class CirclesRoad : public geometry_road::Road {
  protected:
    CirclesManager* quiz() { return component<CirclesManager>("CirclesManager"); }
    void tapFigure(size_t k) {
        engine::GameObject* figure = world().find(quiz()->answerString[k]);
        ASSERT_NE(figure, nullptr) << quiz()->answerString[k];
        tapWorld(figure->transform().position());
    }
    size_t posts() { return app->server()->requestsTo(standin::Route::ResultPost).size(); }
};

TEST_P(CirclesRoad, FourRightFiguresWinAndPostOnce) {
    openChapter(9, "class9/circles", "Circles", "asha9", "Asha@123", "CirclesManager");
    photograph("circles_start");
    CirclesManager* q = quiz();
    ASSERT_NE(q, nullptr);
    for (int i = 0; i < 4; ++i) {
        tapFigure(0);
        ASSERT_EQ(q->Score, i + 1);
    }
    engine::GameObject* won = world().find("WinPanel");
    ASSERT_TRUE(won && won->activeInHierarchy());
    photograph("circles_won");
    const auto saved = answeredPosts();
    ASSERT_EQ(saved.size(), 1u);
    const nlohmann::json& body = saved[0];
    EXPECT_EQ(body["data"]["gameId"], "90456");
    EXPECT_EQ(body["data"]["chapterName"], "Circles");
    EXPECT_EQ(body["data"]["status"], true);

    // Play again, lose every life, try again.
    play(R"js([{"tap": "WinRestartButton"}, {"wait": 2}])js");
    EXPECT_EQ(q->Score, 0);
    for (int i = 0; i < 3; ++i) tapFigure(1);
    engine::GameObject* lost = world().find("LostPanel");
    ASSERT_TRUE(lost && lost->activeInHierarchy());
    photograph("circles_lost");
    play(R"js([{"tap": "LostRestartButton"}, {"wait": 2}])js");
    EXPECT_EQ(q->Health, 3);
    EXPECT_FALSE(lost->activeInHierarchy());
    tapFigure(0);
    EXPECT_EQ(q->Score, 1);
    EXPECT_EQ(posts(), 1u);

    // The word pager: a swipe turns a page; back to the quiz, which starts afresh.
    play(R"js([{"tap": "SwitchButton"}, {"waitFor": "WordPager", "timeout": 60}, {"wait": 5}])js");
    photograph("circles_learn");
    engine::GameObject* pager = world().find("WordPager");
    ASSERT_NE(pager, nullptr);
    const engine::Rect r = engine::screenRect(*pager);
    const float y = r.y + r.height / 2, from = r.x + r.width * 0.92f, to = from - 0.8f * r.width;
    play("[{\"drag\": {\"from\": [" + std::to_string(from) + ", " + std::to_string(y) + "], \"to\": [" +
         std::to_string(to) + ", " + std::to_string(y) + "], \"frames\": 14}}, {\"wait\": 3}]");
    auto* learn = pager->getComponent<Class9::CirclesLearn>();
    ASSERT_NE(learn, nullptr);
    if (r.width * 0.8f > 500.f) {
        EXPECT_EQ(learn->index, 1);
        EXPECT_FLOAT_EQ(learn->contentPosition().x, 45.f - 1190.f);
    } else {
        EXPECT_EQ(learn->index, 0) << "a swipe of 500 pixels or less snaps back";
    }
    photograph("circles_learn_swiped");
    play(R"js([{"tap": "SwitchButton"}, {"waitFor": "CirclesManager", "timeout": 60}, {"wait": 5}])js");
    ASSERT_NE(quiz(), nullptr);
    EXPECT_EQ(quiz()->Score, 0);
    EXPECT_EQ(quiz()->Health, 3);
}

INSTANTIATE_TEST_SUITE_P(BothSizes, CirclesRoad, ::testing::Values(Size{1280, 720}, Size{720, 1280}),
                         geometry_road::sizeName);

}  // namespace
