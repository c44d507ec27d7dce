// The grade 8 solar system game through the real program at a landscape and a portrait size: one
// planet on a wrong orbit loses the check; moved home, every planet sits on its own orbit, the
// check wins and the planets revolve; the learn scene, the way back, and "Try again".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"
#include "science/physics/solar_system/solar_system.h"
#include "standin/server.h"
#include "tests/app/physics/physics_road.h"

namespace {

using physics_road::PhysicsRoad;
using SolarSystemRoad = PhysicsRoad;

const char* const kPlanets[] = {"Mercury", "Venus",  "Earth",  "Mars",
                                "Jupiter", "Saturn", "Uranus", "Neptune"};

Class8::SolarSystem::Planets* planet(orrery::App& app, const std::string& name) {
    engine::GameObject* o = app.world().find(name);
    return o ? o->getComponent<Class8::SolarSystem::Planets>() : nullptr;
}

bool shown(orrery::App& app, const char* name) {
    engine::GameObject* o = app.world().find(name);
    return o && o->activeInHierarchy();
}

TEST_P(SolarSystemRoad, EveryPlanetOnItsOwnOrbitWinsAndTheyRevolve) {
    // Served under an id below the grade's others, so that its card comes first.
    serve(8, "class8/stars_and_the_solar_system", 80100);
    orrery::App app(scripted(chapterListSteps("tara8", "Tara@123", "PlanetManager")));
    ASSERT_NO_FATAL_FAILURE(begin(app));
    EXPECT_EQ(app.world().scenes().activeSceneName(), "StarsAndTheSolarSystem");
    play(app, shot("solar_start"));

    // Drags a planet to a holder, as a student would.
    auto dropOn = [&](const std::string& name, const std::string& owner) {
        auto* ring = planet(app, owner);
        ASSERT_NE(ring, nullptr) << owner;
        ASSERT_TRUE(ring->holder) << owner;
        play(app, "{\"drag\": {\"from\": " + physics_road::q(name) + ", \"to\": " +
                      px(ring->holder->transform().position()) + ", \"frames\": 20}}, {\"wait\": 3}");
    };

    // Mercury on Neptune's orbit, every other planet but Neptune on its own.
    ASSERT_NO_FATAL_FAILURE(dropOn("Mercury", "Neptune"));
    for (int i = 1; i < 7; ++i) ASSERT_NO_FATAL_FAILURE(dropOn(kPlanets[i], kPlanets[i]));
    for (int i = 1; i < 7; ++i) EXPECT_TRUE(planet(app, kPlanets[i])->isSet) << kPlanets[i];
    EXPECT_FALSE(planet(app, "Mercury")->isSet);
    play(app, shot("solar_placed") + R"js(, {"tap": "CheckButton"}, {"wait": 5})js");
    EXPECT_TRUE(shown(app, "LoosePanel"));
    EXPECT_FALSE(shown(app, "WonPanel"));
    play(app, shot("solar_lost") + R"js(, {"tap": "OkButton"}, {"wait": 3})js");
    EXPECT_FALSE(shown(app, "LoosePanel"));

    // Play goes on: Mercury home to its own orbit, Neptune onto its freed ring.
    ASSERT_NO_FATAL_FAILURE(dropOn("Mercury", "Mercury"));
    ASSERT_NO_FATAL_FAILURE(dropOn("Neptune", "Neptune"));
    for (const char* name : kPlanets) ASSERT_TRUE(planet(app, name)->isSet) << name;
    std::vector<engine::Vector3> placed;
    for (const char* name : kPlanets) placed.push_back(at(app, name));
    play(app, R"js({"tap": "CheckButton"}, {"wait": 60})js");
    EXPECT_TRUE(shown(app, "WonPanel"));
    EXPECT_FALSE(shown(app, "LoosePanel"));
    for (size_t i = 0; i < 8; ++i)
        EXPECT_GT(engine::Vector3::distance(at(app, kPlanets[i]), placed[i]), 0.1f)
            << kPlanets[i] << " stands still";
    play(app, shot("solar_won"));

    // The learn scene: the planets revolve from the start.
    play(app, R"js({"tap": "SwitchButton"}, {"waitFor": "SolarSystem", "timeout": 60}, {"wait": 5})js");
    EXPECT_EQ(app.world().scenes().activeSceneName(), "StarsAndTheSolarSystemLearn");
    const engine::Vector3 earth = at(app, "Earth");
    play(app, R"js({"wait": 30})js");
    EXPECT_GT(engine::Vector3::distance(at(app, "Earth"), earth), 0.1f);
    play(app, shot("solar_learn"));

    // Back to the game: a fresh line-up, then a check that loses and "Try again".
    play(app, R"js({"tap": "SwitchButton"}, {"waitFor": "PlanetManager", "timeout": 60}, {"wait": 5})js");
    EXPECT_EQ(app.world().scenes().activeSceneName(), "StarsAndTheSolarSystem");
    for (const char* name : kPlanets) EXPECT_FALSE(planet(app, name)->isSet) << name;
    EXPECT_FALSE(shown(app, "WonPanel"));
    ASSERT_NO_FATAL_FAILURE(dropOn("Earth", "Earth"));
    play(app, R"js({"tap": "CheckButton"}, {"wait": 5})js");
    EXPECT_TRUE(shown(app, "LoosePanel"));
    play(
        app,
        R"js({"tap": "TryAgainButton"}, {"wait": 10}, {"waitFor": "PlanetManager", "timeout": 60}, {"wait": 3})js");
    EXPECT_FALSE(shown(app, "LoosePanel"));
    EXPECT_FALSE(planet(app, "Earth")->isSet);
    EXPECT_TRUE(planet(app, "Earth")->holder->activeSelf());
    play(app, shot("solar_again"));

    // Grade 8 records nothing on the server.
    EXPECT_TRUE(app.server()->requestsTo(standin::Route::ResultPost).empty());
}

INSTANTIATE_TEST_SUITE_P(Sizes, SolarSystemRoad, ::testing::ValuesIn(physics_road::kSizes),
                         physics_road::sizeName);

}  // namespace
