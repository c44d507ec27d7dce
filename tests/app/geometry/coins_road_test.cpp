// Grade 9's Areas of Parallelograms and Triangles chapter through the real program in an offscreen
// window: log in as the grade 9 student, open the chapter from the chapter list, start past the
// story, set the height slider so the read-out matches each prompt and grab, ten coins, see the won
// panel; nothing reaches the stand-in. Then a lost game and Try again. Photographed at both sizes.

#include <string>

#include "engine/core/world.h"
#include "engine/math/rect.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen_rect.h"
#include "engine/ui/slider.h"
#include "geometry_road.h"
#include "kit/minigame/ui_manager.h"
#include "maths/geometry/parallelogram_coins/parallelogram_coins.h"
#include "road_support.h"
#include "standin/server.h"

namespace {

using namespace Class9::Parallel;
using geometry_road::Size;

class CoinsRoad : public geometry_road::Road {
  protected:
    // Drags the height slider's handle until the read-out is `h`.
    void setHeight(int h) {
        Parallelogram* figure = Parallelogram::Instance.get();
        ASSERT_NE(figure, nullptr);
        engine::Slider& slider = *figure->Height;
        engine::GameObject* handle = slider.handleRect.get();
        const engine::Rect area = engine::screenRect(*handle->parent());
        const engine::Rect knob = engine::screenRect(*handle);
        const float value = slider.maxValue() - static_cast<float>(h);
        // Right to left: the maximum at the left end.
        const float n = 1.f - (value - slider.minValue()) / (slider.maxValue() - slider.minValue());
        const float fromX = knob.x + knob.width / 2, y = knob.y + knob.height / 2;
        const float toX = area.x + n * area.width;
        play("[{\"drag\": {\"from\": [" + std::to_string(fromX) + ", " + std::to_string(y) + "], \"to\": [" +
             std::to_string(toX) + ", " + std::to_string(y) + "], \"frames\": 10}}, {\"wait\": 2}]");
        ASSERT_EQ(figure->height(), static_cast<float>(h));
        EXPECT_EQ(figure->SliderText->text, std::to_string(h) + " M");
    }
    int coinValue() { return Spawner::Instance->temp->value; }
    UIManager* frame() { return UIManager::Instance.get(); }
};

TEST_P(CoinsRoad, TenRightHeightsCollectTenCoinsAndWin) {
    openChapter(9, "class9/areas_of_parallelograms_and_triangles", "Areas of Parallelograms and Triangles",
                "asha9", "Asha@123", "GrabButton");
    photograph("coins_story");
    play(R"js([{"tap": "ContinueButton"}, {"wait": 3}])js");
    ASSERT_NE(frame(), nullptr);
    for (int coin = 1; coin <= 10; ++coin) {
        setHeight(coinValue());
        if (coin == 1) photograph("coins_prompt");
        play(R"js([{"tap": "GrabButton"}, {"wait": 2}])js");
        // The move takes ten frames a unit across, then the next coin comes 2 s later.
        ASSERT_TRUE(apptest::frameUntil(*app, [&] { return !Player::Instance->pressed; }));
        ASSERT_EQ(frame()->_scoreandhealthmanager.GameCurrentScore, coin);
    }
    engine::GameObject* won = world().find("WinPanel");
    ASSERT_TRUE(won && won->activeInHierarchy());
    photograph("coins_won");
    play(R"js([{"waitSeconds": 2}])js");
    EXPECT_TRUE(app->server()->requestsTo(standin::Route::ResultPost).empty()) << "the game posts nothing";

    // Play again, lose every life on a wrong height, Try again.
    play(R"js([{"tap": "WinPanelRetry"}, {"waitFor": "GrabButton", "timeout": 60}, {"wait": 5},
               {"tap": "ContinueButton"}, {"wait": 3}])js");
    ASSERT_NE(frame(), nullptr);
    EXPECT_EQ(frame()->_scoreandhealthmanager.GameCurrentScore, 0);
    setHeight(coinValue() == 9 ? 2 : coinValue() + 1);
    for (int i = 0; i < 5; ++i) play(R"js([{"tap": "GrabButton"}, {"wait": 2}])js");
    engine::GameObject* lost = world().find("LosePanel");
    ASSERT_TRUE(lost && lost->activeInHierarchy());
    photograph("coins_lost");
    play(R"js([{"tap": "LosePanelRetry"}, {"waitFor": "GrabButton", "timeout": 60}, {"wait": 5}])js");
    ASSERT_NE(frame(), nullptr);
    EXPECT_EQ(frame()->_scoreandhealthmanager.Health, 5);
    EXPECT_TRUE(app->server()->requestsTo(standin::Route::ResultPost).empty());
}

INSTANTIATE_TEST_SUITE_P(BothSizes, CoinsRoad, ::testing::Values(Size{1280, 720}, Size{720, 1280}),
                         geometry_road::sizeName);

}  // namespace
