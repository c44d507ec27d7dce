// The weather and habitat learn panels, driven through the chapters' scenes: one weather object and
// panel at a time, one environment's scenery at a time, one animal and its panel, bad indices.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "engine/ui/toggle.h"
#include "science/chemistry/weather_habitats/weather_habitats.h"
#include "tests/science/chemistry/common/chem_harness.h"

namespace {

using chem_test::ChemHarness;

// The two lists run in parallel: entry i of the first is the object that button i of the second
// must show. Index 3, for example, pairs Windmill with Wind. Adding, removing or moving a name in
// one list needs the same change in the other, or the checks below compare unrelated things.
const std::vector<std::string> kWeatherObjects = {"Thermometer", "WaterDrops", "RainCloud", "Windmill",
                                                  "ShiningSun",  "Clouds",     "StormCloud"};
const std::vector<std::string> kWeatherButtons = {"Temperature", "Humidity", "Rainfall", "Wind",
                                                  "Sunshine",    "Clouds",   "Storm"};

// The names among `names` whose objects are shown.
std::vector<std::string> shownOf(ChemHarness& a, const std::vector<std::string>& names,
                                 const std::string& suffix = "") {
    // The result keeps the order of `names` and carries the suffix, so comparing it with a
    // one-entry vector checks both that the wanted object is shown and that all the others in the
    // list are hidden.
    std::vector<std::string> out;
    for (const auto& n : names)
        if (a.shown(n + suffix)) out.push_back(n + suffix);
    return out;
}

// Counts line breaks, so a message that spans several lines would count more than once.
long errorLines(const ChemHarness& a) {
    const std::string e = a.errors();
    return std::count(e.begin(), e.end(), '\n');
}

TEST(WeatherHabitatsScenes, EveryScenePlaysItsFirstSecondsWithoutAnErrorLine) {
    chem_test::expectScenesPlayWithoutErrors("class7/weather_climate_and_adaptations",
                                             {"Menu_Weather", "Scene2_AR", "Scene2_NonAR"});
    chem_test::expectScenesPlayWithoutErrors("class6/living_organisms_and_their_surroundings",
                                             {"LivingOrganismsAndTheirSurroundings"});
}

TEST(WeatherLearn, EachWeatherButtonShowsItsObjectAndPanelAndHidesTheOneBefore) {
    ChemHarness a;
    ASSERT_TRUE(a.addChapter("class7/weather_climate_and_adaptations"));
    ASSERT_TRUE(a.open("Menu_Weather"));
    a.press("NonARButton");
    // The scene change is not complete when the press returns; the frames let it finish before the
    // active scene is checked.
    a.frames(2);
    ASSERT_EQ(a.activeScene(), "Scene2_NonAR");
    EXPECT_TRUE(shownOf(a, kWeatherObjects).empty());
    EXPECT_TRUE(shownOf(a, kWeatherButtons, "Panel").empty());
    // Every button in turn, then back to one seen before and the same one twice.
    std::vector<int> order = {0, 1, 2, 3, 4, 5, 6, 2, 2, 0};
    // Going 6 to 2 shows that an earlier choice can come back, 2 to 2 that choosing the current
    // one again does not hide it, and 2 to 0 that hiding still works after the repeat.
    for (int i : order) {
        SCOPED_TRACE(kWeatherButtons[static_cast<size_t>(i)]);
        a.press(kWeatherButtons[static_cast<size_t>(i)] + "Button");
        EXPECT_EQ(shownOf(a, kWeatherObjects),
                  std::vector<std::string>{kWeatherObjects[static_cast<size_t>(i)]});
        EXPECT_EQ(shownOf(a, kWeatherButtons, "Panel"),
                  std::vector<std::string>{kWeatherButtons[static_cast<size_t>(i)] + "Panel"});
    }
    EXPECT_EQ(a.errors(), "");
}

TEST(WeatherLearn, AnIndexOutsideTheArraysOrAnEmptySlotLogsOneErrorAndKeepsWhatIsShown) {
    ChemHarness a;
    ASSERT_TRUE(a.addChapter("class7/weather_climate_and_adaptations"));
    ASSERT_TRUE(a.open("Scene2_NonAR"));
    a.press("WindButton");
    auto* learn = a.object("WeatherLearn")->getComponent<Class7::weatherlearn>();
    ASSERT_NE(learn, nullptr);
    // Only the panel of slot 5 is emptied; its object stays. The loop then covers one past the end
    // (7), below zero (-1) and an index in range with half of its pair missing.
    learn->Panel[5] = nullptr;
    for (int bad : {7, -1, 5}) {
        SCOPED_TRACE(bad);
        // Cleared for each index, so the single error expected below belongs to this call and not
        // to the previous one.
        a.log().clear();
        learn->SetVisibility(bad);
        EXPECT_EQ(errorLines(a), 1) << a.errors();
        // For index 5 the object could be shown, but its panel is gone. Windmill must stay, so a
        // choice has to be refused as a whole before anything is switched.
        EXPECT_EQ(shownOf(a, kWeatherObjects), std::vector<std::string>{"Windmill"});
        EXPECT_EQ(shownOf(a, kWeatherButtons, "Panel"), std::vector<std::string>{"WindPanel"});
        // The remembered choice has to stay at Wind, the entry still on screen; otherwise it would
        // no longer match what the next choice has to hide.
        EXPECT_EQ(learn->prevChoice, 3);
    }
    // A panel that starts with no scene data holds seven empty slots.
    auto* fresh = a.world().createObject("Fresh").addComponent<Class6::weatherlearn>();
    EXPECT_EQ(fresh->Obj.size(), 7u);
    EXPECT_EQ(fresh->Panel.size(), 7u);
    a.log().clear();
    // Index 0 is in range here, so this reaches the empty-slot error and not the range error.
    fresh->SetVisibility(0);
    EXPECT_NE(a.errors().find("Obj[0] is empty"), std::string::npos) << a.errors();
}

TEST(WeatherChooser, TheChooserOpensEachVersionAndAMissingMenuSceneLeavesItOpen) {
    ChemHarness a;
    ASSERT_TRUE(a.addChapter("class7/weather_climate_and_adaptations"));
    ASSERT_TRUE(a.open("Menu_Weather"));
    a.press("ARButton");
    a.frames(2);
    EXPECT_EQ(a.activeScene(), "Scene2_AR");
    a.press("BackButton");
    a.frames(2);
    EXPECT_EQ(a.activeScene(), "Menu_Weather");
    // The chapter-list road has no scene called "Menu": the engine's one error line, nothing else.
    a.log().clear();
    // Called on the component directly, with the log cleared just before, so the one error counted
    // below comes from this request.
    a.object("UiManager")->getComponent<Class7::UiManagerweather>()->Menu();
    a.frames(2);
    EXPECT_EQ(a.activeScene(), "Menu_Weather");
    EXPECT_EQ(errorLines(a), 1) << a.errors();
}

TEST(AnimalExplorer, OneEnvironmentAtATimeAndReenablingHidesItsSceneryUntilItsButton) {
    ChemHarness a;
    ASSERT_TRUE(a.addChapter("class7/weather_climate_and_adaptations"));
    ASSERT_TRUE(a.open("Scene2_NonAR"));
    a.press("AdaptationsTab");
    const std::vector<std::string> envs = {"Polar", "Rainforest"};
    EXPECT_TRUE(shownOf(a, envs, "Scenery").empty());
    a.press("PolarButton");
    EXPECT_EQ(shownOf(a, envs, "Scenery"), std::vector<std::string>{"PolarScenery"});
    a.press("RainforestButton");
    EXPECT_EQ(shownOf(a, envs, "Scenery"), std::vector<std::string>{"RainforestScenery"});
    // One log line for each of the two presses so far; enabling the buttons with the tab must not
    // add any.
    EXPECT_EQ(a.count("Environment Active"), 2u);
    // The shared instance is the component on the button pressed last, not the first one that was
    // enabled.
    EXPECT_EQ(Class7::AnimalEnvironment::instance.get(),
              a.object("RainforestButton")->getComponent<Class7::AnimalEnvironment>());
    // Each grade keeps its own static instance, so playing the grade 7 scene must leave the grade
    // 6 one unset.
    EXPECT_EQ(Class6::AnimalEnvironment::instance.get(), nullptr);
    // Leaving for the weather tab and coming back enables the buttons again: no scenery until pressed.
    a.press("WeatherTab");
    a.press("AdaptationsTab");
    EXPECT_TRUE(shownOf(a, envs, "Scenery").empty());
    // Polar was not the last choice before the tab change, so this also shows that a button works
    // after its scenery was hidden by the re-enabling.
    a.press("PolarButton");
    EXPECT_EQ(shownOf(a, envs, "Scenery"), std::vector<std::string>{"PolarScenery"});
    EXPECT_EQ(a.errors(), "");
}

TEST(AnimalExplorer, AnAnimalClosesTheIntroductionAndLeavesOneAnimalAndOnePanel) {
    ChemHarness a;
    ASSERT_TRUE(a.addChapter("class7/weather_climate_and_adaptations"));
    ASSERT_TRUE(a.open("Scene2_NonAR"));
    a.press("AdaptationsTab");
    const std::vector<std::string> animals = {"PolarBear", "Penguin", "Toucan", "RedEyedFrog"};
    EXPECT_TRUE(a.shown("ContentPanel"));
    // PolarBear comes twice in a row to show that a repeated pick keeps its animal and panel.
    // RedEyedFrog has to stay last, because the checks after the loop expect it to be the animal
    // on screen.
    for (const std::string pick : {"Toucan", "PolarBear", "PolarBear", "RedEyedFrog"}) {
        SCOPED_TRACE(pick);
        a.press(pick + "Button");
        EXPECT_FALSE(a.shown("ContentPanel"));
        EXPECT_EQ(shownOf(a, animals), std::vector<std::string>{pick});
        EXPECT_EQ(shownOf(a, animals, "Panel"), std::vector<std::string>{pick + "Panel"});
    }
    auto* control = a.object("AnimalsControl")->getComponent<Class7::AnimalsControl>();
    a.log().clear();
    // Four animals give the valid indices 0 to 3, so 4 is the first one outside.
    control->AnimalNumber(4);
    EXPECT_EQ(errorLines(a), 1) << a.errors();
    EXPECT_EQ(shownOf(a, animals), std::vector<std::string>{"RedEyedFrog"});
    // Still the index of RedEyedFrog, the last entry of `animals`, so the state agrees with what
    // is shown.
    EXPECT_EQ(control->index, 3);
}

TEST(AnimalExplorer, TheGradeSixExplorerPlaysFromItsSwitcherAndTheArVersionWaitsForItsTarget) {
    ChemHarness a;
    ASSERT_TRUE(a.addChapter("class6/living_organisms_and_their_surroundings"));
    ASSERT_TRUE(a.open("LivingOrganismsAndTheirSurroundings"));
    a.press("PlayButton");
    a.seconds(0.2f);
    // The explorer is created at run time by the Play button, hence the short wait above and the
    // "(Clone)" in its name. Without it the presses below would have nothing to act on, so the
    // test stops here.
    ASSERT_NE(a.object("HabitatExplorerPlain(Clone)"), nullptr);
    a.press("ClosePanelButton");
    EXPECT_FALSE(a.shown("ContentPanel"));
    // Animal and environment are separate choices: picking the desert must leave the camel and its
    // panel in place.
    a.press("CamelButton");
    a.press("DesertButton");
    EXPECT_TRUE(a.shown("Camel") && a.shown("CamelPanel") && a.shown("DesertScenery"));
    a.press("PondButton");
    EXPECT_FALSE(a.shown("DesertScenery"));
    EXPECT_TRUE(a.shown("PondScenery"));
    EXPECT_NE(Class6::AnimalEnvironment::instance.get(), nullptr);
    EXPECT_EQ(a.errors(), "");

    // The AR version: nothing of its content is drawn before the print is found.
    a.press("BackButton");
    a.frames(2);
    ASSERT_EQ(a.activeScene(), "LivingOrganismsAndTheirSurroundings");
    // The toggle has to be set before Play is pressed, since it decides which version Play brings
    // up.
    a.object("ArToggle")->getComponent<engine::Toggle>()->setIsOn(true);
    a.press("PlayButton");
    a.seconds(0.2f);
    engine::GameObject* target = a.object("ImageTargetHabitats");
    ASSERT_NE(target, nullptr);
    // Both choices are made while the target is still unseen. They must be remembered, because
    // nothing is pressed again after the target is found.
    a.press("FishButton");
    a.press("SeaButton");
    // Looks at the renderers, not at whether the object is shown: content of an unseen target can
    // be active while its renderers are off. One enabled renderer among the object and its
    // children is enough to count as drawn.
    auto drawn = [&](const std::string& name) {
        for (auto* r : a.object(name)->getComponentsInChildren<engine::Renderer>())
            if (r->enabled()) return true;
        return false;
    };
    EXPECT_FALSE(drawn("Fish"));
    EXPECT_FALSE(drawn("SeaScenery"));
    a.findTarget("living_organisms_and_their_surroundings");
    a.frames(2);
    EXPECT_TRUE(drawn("Fish"));
    EXPECT_TRUE(drawn("SeaScenery"));
}

}  // namespace
