// Conservation of plants and animals through the real program in an offscreen window: log in as a
// grade 8 student, open the chapter from the chapter list, read a learn object, then run the forest
// farm: sow, cut and resow farm 1 for coins, buy and sow the other three farms until all four are
// full; the win panel shows and the call is recorded with nothing posted. Screens are photographed
// at a landscape and a portrait size.

#include <gtest/gtest.h>

#include <string>

#include "app_driver.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/rect.h"
#include "engine/render/camera.h"
#include "engine/ui/screen_rect.h"
#include "engine/ui/slider.h"
#include "grade_chapter_road.h"
#include "play/results/result_journal.h"
#include "science/chemistry/forest_farm/forest_farm.h"
#include "standin/server.h"

namespace {

using Class8::Account;
using Class8::TreeFarm;

class ConservationRoad : public apptest::GradeChapterRoad {
  protected:
    bool shown(const std::string& name) {
        engine::GameObject* o = world().find(name);
        return o && o->activeInHierarchy();
    }
    std::string tapAt(const engine::GameObject& o) {
        const engine::Vector3 p = engine::Camera::main()->worldToScreenPoint(o.transform().position());
        return "{\"tap\": [" + std::to_string(p.x) + ", " + std::to_string(p.y) + "]}, {\"wait\": 3}";
    }
    TreeFarm* plot(int n) { return world().find("Plot" + std::to_string(n))->getComponent<TreeFarm>(); }
    // Taps a farm until its panel opens: a farm answers once the last panel has let go of it.
    void tapPlot(int n) {
        for (int tries = 0; tries < 5; ++tries) {
            play("[" + tapAt(plot(n)->gameObject()) + "]");
            if (shown("ConfirmPanel") || shown("BuyPanel")) return;
            play(R"js([{"waitSeconds": 0.5}])js");
        }
        ADD_FAILURE() << "farm " << n << " opens no panel";
    }
    void slide(engine::Slider& slider, float value) {
        engine::GameObject* handle = slider.handleRect.get();
        ASSERT_NE(handle, nullptr);
        const engine::Rect area = engine::screenRect(*handle->parent());
        const engine::Rect knob = engine::screenRect(*handle);
        const float fromX = knob.x + knob.width / 2, y = knob.y + knob.height / 2;
        const float n = (value - slider.minValue()) / (slider.maxValue() - slider.minValue());
        const float toX = area.x + n * area.width;
        play("[{\"drag\": {\"from\": [" + std::to_string(fromX) + ", " + std::to_string(y) + "], \"to\": [" +
             std::to_string(toX) + ", " + std::to_string(y) + "], \"frames\": 12}}, {\"wait\": 3}]");
    }
};

TEST_P(ConservationRoad, FourFullFarmsWin) {
    start(8, "conservation_of_plants_and_animals", "Conservation of Plants and Animals", "tara8", "Tara@123",
          "FarmButton", "Biology", 80302);
    photograph("conservation_menu");
    play(R"js([{"tapText": "Protecting forests"}, {"waitFor": "ContinueButton", "timeout": 60}, {"wait": 3},
        {"tap": "ContinueButton"}, {"wait": 3}])js");
    play("[" + tapAt(*world().find("BiosphereReserve")) + R"js(, {"waitForText": "Biosphere reserve"}])js");
    photograph("conservation_learn");
    play(
        R"js([{"tap": "CloseButton"}, {"wait": 2}, {"tap": "BackButton"}, {"waitFor": "FarmButton", "timeout": 60},
        {"wait": 3}, {"tapText": "Forest farm"}, {"waitFor": "ContinueButton", "timeout": 60}, {"wait": 3}])js");
    photograph("conservation_start");
    play(R"js([{"tap": "ContinueButton"}, {"waitSeconds": 0.5}])js");
    Account* account = Account::Instance();
    if (GetParam().width < GetParam().height) {
        // The upright screen plays the first sowing and a harvest; the whole economy runs on the
        // wide one, which would take minutes more here.
        tapPlot(1);
        photograph("conservation_plot");
        play(R"js([{"tap": "SowButton"}, {"waitSeconds": 7}])js");
        EXPECT_EQ(account->Money, 15);
        ASSERT_EQ(plot(1)->Trees.size(), 35u);
        tapPlot(1);
        play(R"js([{"tap": "HarvestButton"}, {"wait": 3}])js");
        slide(*world().find("HarvestSlider")->getComponent<engine::Slider>(), 30.f);
        photograph("conservation_harvest");
        play(R"js([{"tap": "HarvestOkButton"}, {"waitSeconds": 12}])js");
        EXPECT_EQ(plot(1)->Trees.size(), 5u);
        EXPECT_EQ(account->Money, 75);
        EXPECT_FALSE(shown("LostPanel"));
        photograph("conservation_harvested");
        return;
    }
    int actions = 0;
    bool photographed = false;
    while (!shown("WinPanel") && ++actions < 60) {
        SCOPED_TRACE(actions);
        int total = 0;
        for (int n = 1; n <= 4; ++n) total += static_cast<int>(plot(n)->Trees.size());
        bool acted = false;
        // Fill an owned farm that has room; else buy a farm; else cut 30 trees of a full farm for coins.
        for (int n = 1; n <= 4 && !acted; ++n) {
            TreeFarm* f = plot(n);
            const int cost = 35 - static_cast<int>(f->Trees.size());
            if (f->Bought && cost > 0 && account->Money >= cost) {
                tapPlot(n);
                // 35 saplings at 0.1 s, the count 1 s later, a win 1.5 s after that.
                play(R"js([{"tap": "SowButton"}, {"waitSeconds": 7}])js");
                acted = true;
            }
        }
        for (int n = 2; n <= 4 && !acted; ++n) {
            TreeFarm* f = plot(n);
            if (!f->Bought && account->Money >= f->price) {
                tapPlot(n);
                if (!photographed) {
                    photograph("conservation_buy");
                    photographed = true;
                }
                play(R"js([{"tap": "BuyButton"}, {"waitSeconds": 1.5}])js");
                EXPECT_TRUE(f->Bought);
                acted = true;
            }
        }
        if (!acted) {
            ASSERT_EQ(plot(1)->Trees.size(), 35u);
            ASSERT_GT(total - 30, 4);
            tapPlot(1);
            play(R"js([{"tap": "HarvestButton"}, {"wait": 3}])js");
            slide(*world().find("HarvestSlider")->getComponent<engine::Slider>(), 30.f);
            play(R"js([{"tap": "HarvestOkButton"}, {"waitSeconds": 12}])js");
            EXPECT_EQ(account->WoodCount, 0) << "the wood sold itself";
        }
    }
    play(R"js([{"waitFor": "WinRetryButton", "timeout": 60}, {"wait": 3}])js");
    EXPECT_TRUE(shown("WinPanel"));
    EXPECT_EQ(apptest::textOf(world(), "TotalTreeCountText"), "140");
    photograph("conservation_win");
    size_t wins = 0;
    for (const auto& e : shell::sentDataJournal())
        if (e.won) {
            ++wins;
            EXPECT_EQ(e.grade, 8);
            EXPECT_FALSE(e.posted) << "grade 8 posts nothing";
        }
    EXPECT_EQ(wins, 1u);
    EXPECT_TRUE(app_->server()->requestsTo(standin::Route::ResultPost).empty());
}

INSTANTIATE_TEST_SUITE_P(BothSizes, ConservationRoad,
                         ::testing::Values(apptest::ScreenSize{1280, 720}, apptest::ScreenSize{720, 1280}),
                         apptest::screenSizeName);

}  // namespace
