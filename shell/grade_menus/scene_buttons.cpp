/*
 * Carries out the clicks of small menu buttons: load a scene, reload the current one, show or hide
 * a panel, or quit. The button methods are thin and mostly pass a scene name or a panel to the
 * shared helpers openScene, reloadActiveScene and setShown. A load takes effect at the end of the
 * frame, so statements after a load call still act on the old scene. Each declare publishes its
 * component to the engine by name.
 */
#include "shell/grade_menus/scene_buttons.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/scene/scene_manager.h"

namespace shell::menus {

void openScene(engine::World& world, const std::string& scene) {
    world.scenes().loadScene(scene);
}

void reloadActiveScene(engine::World& world) {
    const int index = world.scenes().activeSceneIndex();
    // Zero is a valid index, hence the test for below zero: with 0 or 3 that scene loads again,
    // with -1 a warning is logged and the current scene stays.
    if (index < 0) {
        engine::log::warning("The scene \"" + world.scenes().activeSceneName() +
                             "\" has no build index to reload by");
        return;
    }
    world.scenes().loadScene(index);
}

void setShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    // An unset reference is skipped, so a button still does the rest of its work when its panel
    // was not assigned.
    if (object) object->setActive(shown);
}

}  // namespace shell::menus

namespace Class6 {

// The scene name is the same text as the method name; openClass does the work the three choices
// share.
void UiManager::Class6() {
    openClass("Class6");
}
void UiManager::Class7() {
    openClass("Class7");
}
void UiManager::Class8() {
    openClass("Class8");
}

void UiManager::openClass(const std::string& scene) {
    shell::menus::openScene(world(), scene);
    // Hiding after the load request still has an effect, because the old scene stays up until the
    // frame ends.
    shell::menus::setShown(controls, false);
    shell::menus::setShown(OverlayBG, false);
}

void UiManager::Menu() {
    shell::menus::openScene(world(), "Menu");
    // Unlike openClass, this leaves controls and OverlayBG as they are and switches LoadingPage on
    // for the wait.
    shell::menus::setShown(LoadingPage, true);
}

void UiManager::Exit() {
    world().quit();
}

// The strings stand apart from the members, so renaming a method leaves its op name as it was.
// openClass is not registered and is reached through the three class methods.
void UiManager::declare(engine::TypeBuilder<UiManager>& t) {
    t.field("controls", &UiManager::controls)
        .field("OverlayBG", &UiManager::OverlayBG)
        .field("LoadingPage", &UiManager::LoadingPage)
        .op("Class6", &UiManager::Class6)
        .op("Class7", &UiManager::Class7)
        .op("Class8", &UiManager::Class8)
        .op("Menu", &UiManager::Menu)
        .op("Exit", &UiManager::Exit);
}

}  // namespace Class6

namespace Class8 {

// The scene name comes from the caller, so one op can serve buttons that lead to different scenes.
void UiManager::OpenScene(std::string scn) {
    shell::menus::openScene(world(), scn);
}
void UiManager::LoadMenu() {
    shell::menus::openScene(world(), "Menu");
}

void UiManager::declare(engine::TypeBuilder<UiManager>& t) {
    t.op("OpenScene", &UiManager::OpenScene).op("LoadMenu", &UiManager::LoadMenu);
}

}  // namespace Class8

namespace Class9 {

void UiManager::OpenScene(std::string scn) {
    shell::menus::openScene(world(), scn);
}
void UiManager::LoadMenu() {
    shell::menus::openScene(world(), "Menu");
}
void UiManager::ReloadScene() {
    shell::menus::reloadActiveScene(world());
}
void UiManager::CloseInstruc() {
    shell::menus::setShown(instrucPanel, false);
}
void UiManager::OpenInstruc() {
    shell::menus::setShown(instrucPanel, true);
}

void UiManager::declare(engine::TypeBuilder<UiManager>& t) {
    t.field("instrucPanel", &UiManager::instrucPanel)
        .op("OpenScene", &UiManager::OpenScene)
        .op("LoadMenu", &UiManager::LoadMenu)
        .op("ReloadScene", &UiManager::ReloadScene)
        .op("CloseInstruc", &UiManager::CloseInstruc)
        .op("OpenInstruc", &UiManager::OpenInstruc);
}

void UiManager1::ReloadScene() {
    shell::menus::reloadActiveScene(world());
}
void UiManager1::HideInsrucPanel() {
    shell::menus::setShown(instrucPanel, false);
}
void UiManager1::ClickButton() {
    // Writes a log line and changes neither scene nor panel.
    engine::log::info("Cutton Clicked");
}

void UiManager1::declare(engine::TypeBuilder<UiManager1>& t) {
    t.field("instrucPanel", &UiManager1::instrucPanel)
        .op("ReloadScene", &UiManager1::ReloadScene)
        .op("HideInsrucPanel", &UiManager1::HideInsrucPanel)
        .op("ClickButton", &UiManager1::ClickButton);
}

void UiManager2::OpenScene(std::string scn) {
    shell::menus::openScene(world(), scn);
}
void UiManager2::LoadMenu() {
    shell::menus::openScene(world(), "Menu");
}
// Needs no scene name, as the helper goes by the active scene's build index.
void UiManager2::ReloadScene() {
    shell::menus::reloadActiveScene(world());
}

void UiManager2::declare(engine::TypeBuilder<UiManager2>& t) {
    t.op("OpenScene", &UiManager2::OpenScene)
        .op("LoadMenu", &UiManager2::LoadMenu)
        .op("ReloadScene", &UiManager2::ReloadScene);
}

}  // namespace Class9
