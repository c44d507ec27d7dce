#pragma once

#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "play/switcher/scene_toggle.h"

namespace shell {

// What the chapter switchers share: one current object, a menu object that stays in the scene, and
// the name rule. An object whose name contains "Menu" is shown and hidden in place; any other
// object is a template of which a fresh copy is made (at the template's pose, at the top level) and
// destroyed when left.
class ActivitySwitcher : public SceneToggle {
  public:
    engine::Ref<engine::GameObject> Menuscene;
    engine::Ref<engine::GameObject> LearnScene;
    engine::Ref<engine::GameObject> currentScene;

    // Loads the scene named AR in AR mode, else the one named NonAR.
    void loadScene();

    void start() override;

    static bool isMenuObject(std::string_view name);
    // A name for the debug log; "null" for an absent object.
    static std::string describeObject(const engine::Ref<engine::GameObject>& obj);

  protected:
    // Leaves the current object by the name rule (hidden or destroyed); absent: nothing to leave.
    void leaveCurrent();
    // Destroys the current object whatever its name.
    void destroyCurrent();
    // Shows a menu object and makes it current. False when `obj` is no menu object.
    bool enterMenuObject(const engine::Ref<engine::GameObject>& obj);
    // A new top-level copy of `original` at its pose, made current; nothing when it is absent.
    void copyAsCurrent(const engine::Ref<engine::GameObject>& original);

    template <class Self>
    static void declareSwitcherFields(engine::TypeBuilder<Self>& t) {
        declareToggleFields(t);
        t.field("Menuscene", &Self::Menuscene)
            .field("LearnScene", &Self::LearnScene)
            .field("currentScene", &Self::currentScene)
            .op("loadScene", &Self::loadScene);
    }
};

}  // namespace shell
