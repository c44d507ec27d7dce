/*
 * Lets a learner pick a scene, a weather object, an environment or an animal, and shows the choice
 * by switching scene objects on and off. The indexed pickers look up both the object and its panel
 * through slot() before they show anything, so a bad index or empty entry ends in a log line.
 * WeatherLearnBody remembers the last choice and hides just that one, while AnimalsBody hides its
 * whole list first. EnvironmentBody is handed the environment to hide by its per-grade subclass.
 * Registration at the end makes each grade's types available under their own names.
 */
#include "science/chemistry/weather_habitats/weather_habitats.h"

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/scene/scene_manager.h"

namespace chemistry::weather {

namespace {

// The slot's object, or null with one error line naming the field and index.
engine::GameObject* slot(const engine::Component& owner,
                         const std::vector<engine::Ref<engine::GameObject>>& list, const char* field, int i) {
    if (i < 0 || i >= static_cast<int>(list.size())) {
        engine::log::error(owner.describe() + ": " + field + " has no index " + std::to_string(i) +
                           " (it holds " + std::to_string(list.size()) + ")");
        return nullptr;
    }
    if (!list[static_cast<size_t>(i)]) {
        engine::log::error(owner.describe() + ": " + field + "[" + std::to_string(i) + "] is empty");
        return nullptr;
    }
    return list[static_cast<size_t>(i)].get();
}

void show(const engine::Ref<engine::GameObject>& o, bool on) {
    if (o) o->setActive(on);
}

}  // namespace

void SceneChooserBody::SceneAR() {
    load("Scene2_AR");
}
void SceneChooserBody::SceneNonAR() {
    load("Scene2_NonAR");
}
void SceneChooserBody::Menu() {
    load("Menu");
}
void SceneChooserBody::load(const char* scene) {
    world().scenes().loadScene(scene);
}

void WeatherLearnBody::SetVisibility(int index) {
    // Both entries are resolved before anything is hidden, so a rejected index leaves the current
    // pair on screen and prevChoice unchanged.
    engine::GameObject* obj = slot(*this, Obj, "Obj", index);
    engine::GameObject* panel = obj ? slot(*this, Panel, "Panel", index) : nullptr;
    if (!panel) return;
    // The previous choice was shown through this check, or is the slot the scene starts with.
    if (prevChoice >= 0 && prevChoice < static_cast<int>(Obj.size()))
        show(Obj[static_cast<size_t>(prevChoice)], false);
    // Panel gets its own bounds check because its length is independent of Obj's.
    if (prevChoice >= 0 && prevChoice < static_cast<int>(Panel.size()))
        show(Panel[static_cast<size_t>(prevChoice)], false);
    // Showing comes after hiding so that choosing the current index again, say 2 when prevChoice
    // is 2, ends with the pair visible.
    obj->setActive(true);
    panel->setActive(true);
    prevChoice = index;
}

void EnvironmentBody::onEnable() {
    if (anmEnv)
        anmEnv->setActive(false);
    else
        engine::log::error(describe() + ": anmEnv is not set");
}

void EnvironmentBody::switchFrom(EnvironmentBody* shown) {
    // `shown` may be this same environment; hiding first and showing last keeps its scenery on in
    // that case.
    if (shown && shown->anmEnv) shown->anmEnv->setActive(false);
    engine::log::info("Environment Active");
    if (anmEnv)
        anmEnv->setActive(true);
    else
        engine::log::error(describe() + ": anmEnv is not set");
}

void AnimalsBody::AnimalNumber(int x) {
    // Checked before index is stored, so a bad number keeps the earlier animal selected and
    // displayed.
    if (!slot(*this, animals, "animals", x) || !slot(*this, animalPanels, "animalPanels", x)) return;
    index = x;
    show(contentPanel, false);
    ShowAnimal();
}

void AnimalsBody::ShowAnimal() {
    for (size_t k = 0; k < animals.size(); ++k) {
        show(animals[k], false);
        // The lists may differ in length: with 5 animals and 3 panels, k = 3 and 4 hide an animal
        // only.
        if (k < animalPanels.size()) show(animalPanels[k], false);
    }
    // Looked up again because ShowAnimal can also be called by itself, with an index set through
    // the registered field. If the lookup fails here, everything hidden above stays hidden.
    engine::GameObject* animal = slot(*this, animals, "animals", index);
    engine::GameObject* panel = animal ? slot(*this, animalPanels, "animalPanels", index) : nullptr;
    if (!panel) return;
    animal->setActive(true);
    panel->setActive(true);
}

void AnimalsBody::ClosePanel() {
    show(contentPanel, false);
}

}  // namespace chemistry::weather

void registerWeatherHabitats(engine::Registry& r) {
    r.add<Class6::UiManagerweather>("Class6.UiManagerweather");
    r.add<Class6::weatherlearn>("Class6.weatherlearn");
    r.add<Class6::AnimalEnvironment>("Class6.AnimalEnvironment");
    r.add<Class6::AnimalsControl>("Class6.AnimalsControl");
    r.add<Class7::UiManagerweather>("Class7.UiManagerweather");
    r.add<Class7::weatherlearn>("Class7.weatherlearn");
    r.add<Class7::AnimalEnvironment>("Class7.AnimalEnvironment");
    r.add<Class7::AnimalsControl>("Class7.AnimalsControl");
}
