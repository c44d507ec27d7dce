// Separation of substances through the real program in an offscreen window: log in as a grade 6
// student, open the chapter from the chapter list and tap both mixtures; each names its process.
// Screens are photographed at a landscape and a portrait size.

#include <gtest/gtest.h>

#include <string>

#include "app_driver.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "grade_chapter_road.h"
#include "play/results/result_journal.h"
#include "pointer_steps.h"
#include "science/chemistry/sorting_materials/sorting_materials.h"
#include "standin/server.h"

namespace {

class SeparationRoad : public apptest::GradeChapterRoad {
  protected:
    bool shown(const std::string& name) {
        engine::GameObject* o = world().find(name);
        return o && o->activeInHierarchy();
    }
    std::string tapAt(const engine::GameObject& o) {
        const engine::Vector3 p = engine::Camera::main()->worldToScreenPoint(o.transform().position());
        return "{\"tap\": [" + std::to_string(p.x) + ", " + std::to_string(p.y) + "]}, {\"wait\": 3}";
    }
};

TEST_P(SeparationRoad, BothMixturesNameTheirSeparation) {
    start(6, "separation_of_substances", "Separation of Substances", "kabir6", "Kabir@123", "ResultPanel",
          "Chemistry", 60201);
    EXPECT_EQ(world().scenes().activeSceneName(), "SeparationOfSubstances");
    photograph("separation_start");
    play("[" + tapAt(*world().find("water")) + R"js(, {"waitForText": "Decantation Processes"}])js");
    photograph("separation_water");
    play("[" + tapAt(*world().find("tea")) + R"js(, {"waitForText": "Filtration Process"}])js");
    photograph("separation_tea");
    EXPECT_TRUE(shell::sentDataJournal().empty());
}

INSTANTIATE_TEST_SUITE_P(BothSizes, SeparationRoad,
                         ::testing::Values(apptest::ScreenSize{1280, 720}, apptest::ScreenSize{720, 1280}),
                         apptest::screenSizeName);

}  // namespace
