// Weather, climate and adaptations through the real program in an offscreen window: log in as a
// grade 7 student, open the chapter from the chapter list, go through every weather button, an
// animal in two environments and the AR version, and photograph the screens at a landscape and a
// portrait size.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"
#include "grade_chapter_road.h"
#include "play/results/result_journal.h"
#include "science/chemistry/weather_habitats/weather_habitats.h"
#include "standin/server.h"

namespace {

class WeatherRoad : public apptest::GradeChapterRoad {
  protected:
    bool shown(const std::string& name) {
        engine::GameObject* o = world().find(name);
        return o && o->activeInHierarchy();
    }
    // Learn scenes post nothing, on either road.
    void expectNothingPosted() {
        EXPECT_TRUE(shell::sentDataJournal().empty());
        EXPECT_TRUE(app_->server()->requestsTo(standin::Route::ResultPost).empty());
    }
};

TEST_P(WeatherRoad, TheWeatherButtonsTheAnimalsAndTwoEnvironments) {
    start(7, "weather_climate_and_adaptations", "Weather, Climate and Adaptations of Animals to Climate",
          "isha7", "Isha@123", "NonARButton", "Biology", 70302);
    EXPECT_EQ(world().scenes().activeSceneName(), "Menu_Weather");
    photograph("weather_chooser");
    play(
        R"js([{"tapText": "Explore in 3D"}, {"waitFor": "TemperatureButton", "timeout": 60}, {"wait": 3}])js");
    ASSERT_EQ(world().scenes().activeSceneName(), "Scene2_NonAR");
    const std::vector<std::pair<std::string, std::string>> weather = {
        {"Temperature", "Thermometer"}, {"Humidity", "WaterDrops"}, {"Rainfall", "RainCloud"},
        {"Wind", "Windmill"},           {"Sunshine", "ShiningSun"}, {"Clouds", "Clouds"},
        {"Storm", "StormCloud"}};
    for (const auto& [caption, object] : weather) {
        SCOPED_TRACE(caption);
        play("[{\"tapText\": \"" + caption + "\"}, {\"wait\": 3}]");
        EXPECT_TRUE(shown(object) && shown(caption + "Panel"));
        for (const auto& [other, otherObject] : weather)
            if (other != caption) {
                EXPECT_FALSE(shown(otherObject) || shown(other + "Panel")) << other;
            }
        if (caption == "Rainfall" || caption == "Storm") photograph("weather_" + caption);
    }
    play(R"js([{"tapText": "Adaptations"}, {"wait": 3}])js");
    photograph("adaptations_intro");
    play(R"js([{"tapText": "Close"}, {"wait": 2}, {"tapText": "Penguin"}, {"wait": 2},
        {"tapText": "Polar region"}, {"wait": 3}])js");
    EXPECT_TRUE(shown("Penguin") && shown("PenguinPanel") && shown("PolarScenery"));
    photograph("adaptations_penguin_polar");
    play(R"js([{"tapText": "Toucan"}, {"wait": 2}, {"tapText": "Rainforest"}, {"wait": 3}])js");
    EXPECT_TRUE(shown("Toucan") && !shown("Penguin") && shown("RainforestScenery") && !shown("PolarScenery"));
    EXPECT_TRUE(log_.sink->contains("Environment Active"));
    photograph("adaptations_toucan_rainforest");
    // Leaving and coming back: the chooser again, then the AR version waiting for its print.
    play(R"js([{"tap": "BackButton"}, {"waitFor": "ARButton", "timeout": 60}, {"wait": 3},
        {"tapText": "Explore in AR"}, {"waitFor": "TemperatureButton", "timeout": 60}, {"wait": 3},
        {"tapText": "Sunshine"}, {"wait": 3}, {"ar": "found"}, {"wait": 5}])js");
    EXPECT_EQ(world().scenes().activeSceneName(), "Scene2_AR");
    EXPECT_TRUE(shown("ShiningSun") && shown("SunshinePanel"));
    photograph("weather_ar_found");
    expectNothingPosted();
}

INSTANTIATE_TEST_SUITE_P(BothSizes, WeatherRoad,
                         ::testing::Values(apptest::ScreenSize{1280, 720}, apptest::ScreenSize{720, 1280}),
                         apptest::screenSizeName);

}  // namespace
