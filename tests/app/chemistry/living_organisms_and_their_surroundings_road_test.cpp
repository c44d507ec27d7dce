// The living organisms and their surroundings through the real program in an offscreen window: log
// in as a grade 6 student, open the chapter from the chapter list, show two animals in their
// habitats and go back to the menu, photographing the screens at a landscape and a portrait size.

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

class HabitatsRoad : public apptest::GradeChapterRoad {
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

TEST_P(HabitatsRoad, TheHabitatExplorerShowsAnAnimalInItsHabitat) {
    start(6, "living_organisms_and_their_surroundings", "The Living Organisms and Their Surroundings",
          "kabir6", "Kabir@123", "PlayButton", "Biology", 60303);
    EXPECT_EQ(world().scenes().activeSceneName(), "LivingOrganismsAndTheirSurroundings");
    photograph("habitat_menu");
    play(
        R"js([{"tapText": "Explore the habitats"}, {"waitFor": "CamelButton", "timeout": 60}, {"wait": 3}])js");
    photograph("habitat_intro");
    play(R"js([{"tapText": "Close"}, {"wait": 2}, {"tapText": "Camel"}, {"wait": 2}, {"tapText": "Desert"},
        {"wait": 3}])js");
    EXPECT_TRUE(shown("Camel") && shown("CamelPanel") && shown("DesertScenery"));
    photograph("habitat_camel_desert");
    play(R"js([{"tapText": "Fish"}, {"wait": 2}, {"tapText": "Sea"}, {"wait": 3}])js");
    EXPECT_TRUE(shown("Fish") && shown("SeaScenery") && !shown("DesertScenery") && !shown("Camel"));
    photograph("habitat_fish_sea");
    play(R"js([{"tapText": "Menu"}, {"waitFor": "PlayButton", "timeout": 60}, {"wait": 3}])js");
    EXPECT_EQ(world().scenes().activeSceneName(), "LivingOrganismsAndTheirSurroundings");
    expectNothingPosted();
}

INSTANTIATE_TEST_SUITE_P(BothSizes, HabitatsRoad,
                         ::testing::Values(apptest::ScreenSize{1280, 720}, apptest::ScreenSize{720, 1280}),
                         apptest::screenSizeName);

}  // namespace
