/*
 * Drives the heat chapter's menu: an AR toggle and buttons that load scenes. The toggle's state
 * lives in the static isAR, which ChangeMode writes, Conductor reads to pick its scene and awake
 * copies back to the toggle. Most buttons raise the loading screen and then load asynchronously,
 * while Menu hands over to the scene's loadscene.
 */
#include "science/physics/heat/heat_menu.h"

#include <string>

#include "engine/core/field_check.h"
#include "engine/core/statics.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/scene/scene_manager.h"
#include "play/loading/loader.h"
#include "play/navigation/loadscene.h"

namespace Class7 {

namespace {

void loadWithLoadingScreen(const std::string& scene) {
    shell::showLoadingScreen<Loader>();
    engine::world().scenes().loadSceneAsync(scene);
}

}  // namespace

// Restores the toggle without notifying, so setting it does not call back into ChangeMode. The
// function-local static registers the reset to true once, however many menus awake.
void UiManagerHeat::awake() {
    static const bool resetRegistered = [] {
        engine::registerStaticReset([] { isAR = true; });
        return true;
    }();
    (void)resetRegistered;
    if (ARmode)
        ARmode->setIsOnWithoutNotify(isAR);
    else
        engine::reportUnsetField(*this, "ARmode");
}

void UiManagerHeat::ChangeMode() {
    if (ARmode) isAR = ARmode->isOn();
}

void UiManagerHeat::Conductor() {
    loadWithLoadingScreen(isAR ? "Scene2_Heat" : "Scene2_Heatwithout");
}

void UiManagerHeat::Temperature() {
    loadWithLoadingScreen("Scene3_Heat");
}

// Needs a live loadscene; without one it logs an error and stays in the current scene.
void UiManagerHeat::Menu() {
    if (!loadscene::instance) {
        engine::log::error(describe() + ": Menu needs the scene's loadscene (instance is empty)");
        return;
    }
    loadscene::instance->loadlevels("Menu_Heat");
}

void UiManagerHeat::MainMenu() {
    loadWithLoadingScreen("PhysicsMainMenu");
}

void UiManagerHeat::declare(engine::TypeBuilder<UiManagerHeat>& t) {
    t.field("ARmode", &UiManagerHeat::ARmode)
        .op("ChangeMode", &UiManagerHeat::ChangeMode)
        .op("Conductor", &UiManagerHeat::Conductor)
        .op("Temperature", &UiManagerHeat::Temperature)
        .op("Menu", &UiManagerHeat::Menu)
        .op("MainMenu", &UiManagerHeat::MainMenu);
}

}  // namespace Class7
