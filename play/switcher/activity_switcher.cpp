/*
 * Keeps one object current and swaps it by the name rule, working through currentScene. Subclasses
 * first call leaveCurrent or destroyCurrent, then enterMenuObject or copyAsCurrent, which store
 * the new object there.
 */
#include "play/switcher/activity_switcher.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"

namespace shell {

void ActivitySwitcher::loadScene() {
    if (!isAR) engine::log::info("NonAR");
    loadChosenScene();
}

// The menu counts as the object on show at start, so the first switch has something to hide. The
// base start then reads the toggle.
void ActivitySwitcher::start() {
    engine::log::info("GameManager:- " + transform().localEulerAngles().toString());
    currentScene = Menuscene;
    SceneToggle::start();
}

// Case matters and the position does not: "MainMenu" matches, "mainmenu" does not.
bool ActivitySwitcher::isMenuObject(std::string_view name) {
    return name.find("Menu") != std::string_view::npos;
}

std::string ActivitySwitcher::describeObject(const engine::Ref<engine::GameObject>& obj) {
    return obj ? obj->name : std::string("null");
}

// currentScene still refers to the left object afterwards; entering the next one replaces it.
void ActivitySwitcher::leaveCurrent() {
    if (!currentScene) return;
    if (isMenuObject(currentScene->name)) {
        currentScene->setActive(false);
        engine::log::info("friction if");
    } else {
        world().destroy(*currentScene);
        engine::log::info("friction else " + describeObject(Menuscene));
    }
}

void ActivitySwitcher::destroyCurrent() {
    if (currentScene) world().destroy(*currentScene);
}

bool ActivitySwitcher::enterMenuObject(const engine::Ref<engine::GameObject>& obj) {
    if (!obj || !isMenuObject(obj->name)) return false;
    obj->setActive(true);
    currentScene = obj;
    engine::log::info("menu");
    return true;
}

void ActivitySwitcher::copyAsCurrent(const engine::Ref<engine::GameObject>& original) {
    if (!original) return;
    const engine::Transform& pose = original->transform();
    engine::GameObject& copy = world().instantiate(*original, pose.position(), pose.rotation());
    currentScene = &copy;
}

}  // namespace shell
