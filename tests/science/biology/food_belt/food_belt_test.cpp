// The grade 6 food belt through both chapters' scenes: answers, speed, the win at ten, the end of a
// game, the belt's wrap, the AR gate and the retry.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/store/device.h"
#include "engine/ui/toggle.h"
#include "science/biology/food_belt/food_belt.h"
#include "tests/science/biology/labelling_chapter.h"

namespace {

using biology_test::LabellingChapter;
namespace W = Class6::FoodWhereDoesItComeFrom;
namespace C = Class6::FoodAndItsComponents;

class FoodBelt : public LabellingChapter {
  protected:
    // The chapter menu, then the belt in the chosen version and its first food.
    void play(const std::string& chapter, const std::string& menu, bool ar = false) {
        open(chapter, menu);
        if (ar) a.object("ArToggle")->getComponent<engine::Toggle>()->setIsOn(true);
        press("PlayButton");
        a.seconds(0.1f);
    }
    W::FoodManager* where() { return a.world().findObjectOfType<W::FoodManager>(); }
    // The choice that answers the food on the belt rightly (1 to 3).
    int rightChoice(W::FoodManager* m) { return static_cast<int>(m->curruntFoodObject->foodType) + 1; }
};

TEST_F(FoodBelt, TenRightAnswersPostAWinTheGameGoesOnAndAWrongOneEndsIt) {
    play("class6/food_where_does_it_come_from", "FoodWhereDoesItComeFrom");
    W::FoodManager* m = where();
    ASSERT_NE(m, nullptr);
    m->ButtonClick(1);  // before the first food: nothing
    EXPECT_EQ(m->Score, 0);
    press("ContinueButton");
    a.seconds(0.9f);
    EXPECT_FALSE(m->curruntFoodObject);
    a.seconds(0.2f);
    ASSERT_TRUE(m->curruntFoodObject);
    EXPECT_EQ(m->curruntFoodObject->transform().localScale, engine::Vector3(0.25f, 0.25f, 0.25f));
    EXPECT_EQ(text3d("FoodNameText"), m->curruntFoodObject->foodName);

    std::string last;
    for (int n = 1; n <= 12; ++n) {
        SCOPED_TRACE(n);
        const std::string name = m->curruntFoodObject->gameObject().name;
        EXPECT_NE(name, last);  // never the same template twice in a row
        last = name;
        m->ButtonClick(rightChoice(m));
        EXPECT_EQ(m->Score, n);
        EXPECT_EQ(uiText("ScoreText"), std::to_string(n));
        EXPECT_NEAR(W::FoodManager::_Speed(), m->speed + 0.005f * static_cast<float>(n), 1e-5f);
        ASSERT_TRUE(m->curruntFoodObject);  // the next food at once
        EXPECT_EQ(postsOf(6), n >= 10 ? 1u : 0u);
        a.frames();
    }
    EXPECT_TRUE(shown("Good_Panel"));
    a.seconds(0.6f);
    EXPECT_FALSE(shown("Good_Panel"));

    const int vibrations = engine::vibrationCount();
    m->ButtonClick(rightChoice(m) % 3 + 1);
    EXPECT_EQ(engine::vibrationCount(), vibrations + 1);
    EXPECT_FALSE(m->curruntFoodObject);
    a.seconds(0.9f);
    EXPECT_FALSE(shown("Lost_Panel"));
    a.seconds(0.2f);
    EXPECT_TRUE(shown("Lost_Panel"));
    EXPECT_EQ(uiText("HighScore"), "12");
    ASSERT_EQ(postsOf(6), 2u);
    EXPECT_TRUE(a.journal()[0].won);
    EXPECT_FALSE(a.journal()[1].won);
    EXPECT_FALSE(a.journal()[1].posted);  // the poster keeps the win
    m->ButtonClick(1);                    // after the end: nothing
    EXPECT_EQ(m->Score, 12);
}

TEST_F(FoodBelt, AMissedFoodEndsTheGameAndRetryStartsAfresh) {
    play("class6/food_where_does_it_come_from", "FoodWhereDoesItComeFrom");
    W::FoodManager* m = where();
    press("ContinueButton");
    a.seconds(1.1f);
    m->ButtonClick(rightChoice(m));
    ASSERT_TRUE(m->curruntFoodObject);
    // From -6.5 to past 7.5 at the belt's speed, one move a physics step.
    const float steps = 14.f / W::FoodManager::_Speed();
    const float dt = a.world().time().fixedDeltaTime;
    a.seconds(0.9f * steps * dt);
    EXPECT_TRUE(m->curruntFoodObject);
    a.seconds(0.2f * steps * dt);
    EXPECT_FALSE(m->curruntFoodObject);
    a.seconds(1.1f);
    EXPECT_TRUE(shown("Lost_Panel"));
    ASSERT_EQ(postsOf(6), 1u);
    EXPECT_FALSE(a.journal()[0].won);

    press("RetryButton");
    a.seconds(0.6f);
    W::FoodManager* fresh = where();
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(shown("Lost_Panel"));  // a new copy of the activity, back at its start panel
    EXPECT_TRUE(shown("StartPanel"));
    EXPECT_EQ(fresh->Score, 0);
    EXPECT_FLOAT_EQ(W::FoodManager::_Speed(), fresh->speed);
}

TEST_F(FoodBelt, TheChoicesOfEachCopy) {
    play("class6/food_where_does_it_come_from", "FoodWhereDoesItComeFrom");
    W::FoodManager* m = where();
    press("ContinueButton");
    a.seconds(1.1f);
    for (int choice : {0, 4, -1}) m->ButtonClick(choice);
    EXPECT_TRUE(m->curruntFoodObject);  // no answer at all

    play("class6/components_of_food", "ComponentsOfFood");
    auto* c = a.world().findObjectOfType<C::FoodManager>();
    ASSERT_NE(c, nullptr);
    press("ContinueButton");
    a.seconds(1.1f);
    ASSERT_TRUE(c->curruntFoodObject);
    c->ButtonClick(static_cast<int>(c->curruntFoodObject->foodType));
    EXPECT_EQ(c->Score, 1);
    c->ButtonClick(4);  // outside the kinds: a wrong answer
    EXPECT_FALSE(c->curruntFoodObject);
    a.seconds(1.1f);
    EXPECT_TRUE(shown("Lost_Panel"));
}

TEST_F(FoodBelt, SegmentsWrapAtTheBoundsAndWaitForTheTargetInAr) {
    play("class6/food_where_does_it_come_from", "FoodWhereDoesItComeFrom", true);
    engine::GameObject* seg = a.object("Segment3");
    const float step = W::FoodManager::_Speed();
    a.loseTarget("*");
    const engine::Vector3 still = seg->transform().position();
    a.seconds(1.f);
    EXPECT_EQ(seg->transform().position(), still);
    a.findTarget("*");
    a.seconds(1.f);
    EXPECT_GT(seg->transform().position().x, still.x + 10 * step);

    // Past the bounds: back at -bounds and on by one step in the same physics step.
    seg->transform().setPosition({7.51f, still.y, still.z});
    seg->getComponent<W::ConveyorBelt>()->fixedUpdate();
    EXPECT_NEAR(seg->transform().position().x, -7.5f + step, 1e-4f);
}

}  // namespace
