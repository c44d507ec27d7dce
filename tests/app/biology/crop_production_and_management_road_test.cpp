// Crop production through the real program in an offscreen window: log in as a grade 8 student,
// open the chapter from the chapter list, sow unploughed ground and lose, try again, take the six
// steps in order and win; then leave and come back to a fresh field. Grade 8 keeps both verdicts in
// its journal and sends none. Both screen sizes.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app_driver.h"
#include "engine/core/world.h"
#include "grade_chapter_road.h"
#include "science/biology/crop_production/crop_production.h"

namespace {

using Class8::CropsAbouts;

class CropProductionRoad : public apptest::GradeChapterRoad {
  protected:
    void until(const std::function<bool()>& done) { ASSERT_TRUE(apptest::frameUntil(*app_, done, 600)); }
};

TEST_P(CropProductionRoad, SixStepsInOrderWinAfterALoss) {
    start(8, "crop_production_and_management", "Crop Production and Management", "tara8", "Tara@123",
          "ContinueButton", "Biology", 80304);
    photograph("crop_start");
    play(R"js([{"tap": "ContinueButton"}, {"wait": 1}])js");
    EXPECT_FALSE(shown("StartPanel"));

    // Sowing first loses.
    play(R"js([{"tap": "SowButton"}, {"wait": 5}])js");
    EXPECT_EQ(apptest::textOf(world(), "InfoText"), "  Ground Not Ploughed Yet  ");
    photograph("crop_not_ploughed");
    until([&] { return shown("LosePanel"); });
    photograph("crop_lost");

    play(R"js([{"tap": "LoseRetryButton"}, {"wait": 2}])js");
    until([&] { return shown("StartPanel") && !shown("LosePanel"); });
    play(R"js([{"wait": 5}, {"tap": "ContinueButton"}, {"wait": 5}])js");
    EXPECT_FALSE(CropsAbouts::Ploughed || CropsAbouts::Sown);
    EXPECT_FALSE(shown("LosePanel"));

    play(R"js([{"tap": "PloughButton"}, {"wait": 2}, {"tap": "SowButton"}, {"wait": 3}])js");
    auto* field = component<Class8::CropFarm>("Field");
    ASSERT_NE(field, nullptr);
    until([&] { return field->SowedPlants.size() == 80; });
    photograph("crop_sown");
    // Weeding asked for too early: its message, its button still usable.
    play(R"js([{"tap": "WeedButton"}, {"wait": 5}])js");
    EXPECT_EQ(apptest::textOf(world(), "InfoText"), "No Weeds Yet");
    play(R"js([{"tap": "IrrigateButton"}, {"waitSeconds": 4}])js");
    photograph("crop_irrigating");
    until([] { return CropsAbouts::Irrigated; });
    play(R"js([{"tap": "WeedButton"}, {"wait": 5}, {"tap": "FertiliseButton"}, {"waitSeconds": 1.5}])js");
    photograph("crop_weeding");
    until([] { return CropsAbouts::Weeded && CropsAbouts::Fertilized; });
    play(R"js([{"waitSeconds": 1.5}, {"tap": "HarvestButton"}, {"wait": 5}])js");
    EXPECT_EQ(apptest::textOf(world(), "InfoText"), "Good Job");
    photograph("crop_harvest");
    until([&] { return shown("WinPanel"); });
    until([&] { return field->SowedPlants.empty(); });
    EXPECT_TRUE(CropsAbouts::Harvested);
    EXPECT_TRUE(field->SowedPlants.empty());
    photograph("crop_win");

    // Leave for the subjects and come back: a fresh field.
    play(R"js([{"tap": "WinMenuButton"}, {"waitForText": "Biology", "timeout": 120}, {"wait": 30},
        {"tapText": "Biology"}, {"waitFor": "ChapterCard(Clone)", "timeout": 60}, {"wait": 30}])js");
    play(R"js([{"tapText": "Crop Production and Management"}, {"waitFor": "ContinueButton", "timeout": 120},
        {"wait": 3}])js");
    EXPECT_TRUE(shown("StartPanel"));
    EXPECT_FALSE(CropsAbouts::Ploughed || CropsAbouts::Harvested || CropsAbouts::Irrigated);
    expectVerdictsKeptNotSent(1, 1);
}

INSTANTIATE_TEST_SUITE_P(BothSizes, CropProductionRoad,
                         ::testing::Values(apptest::ScreenSize{1280, 720}, apptest::ScreenSize{720, 1280}),
                         apptest::screenSizeName);

}  // namespace
