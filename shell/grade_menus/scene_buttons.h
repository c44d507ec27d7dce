/*
 * Declares the helpers and the button components that grades 6, 8 and 9 use to change scenes and
 * toggle panels. The components keep no state beyond references to scene objects, and their
 * methods forward to the helpers or to the world. A component's declare must list a method for it
 * to be registered as an op.
 */
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"

namespace engine {
// Named here just as the target of Ref; the .cpp includes the full type before it calls setActive.
class GameObject;
}

namespace shell::menus {

// What the small scene-button components share; each loads by name (or by build index) at the
// end of the frame.
void openScene(engine::World& world, const std::string& scene);
void reloadActiveScene(engine::World& world);
// Does nothing when the reference is empty.
void setShown(const engine::Ref<engine::GameObject>& object, bool shown);

}  // namespace shell::menus

namespace Class6 {
// The class choice.
class UiManager : public engine::Behaviour {
  public:
    // Hidden together with OverlayBG once a class is chosen.
    engine::Ref<engine::GameObject> controls;
    engine::Ref<engine::GameObject> OverlayBG;
    // Switched on by Menu, not by the class choices.
    engine::Ref<engine::GameObject> LoadingPage;

    void Class6();
    void Class7();
    void Class8();
    void Menu();
    void Exit();

    static void declare(engine::TypeBuilder<UiManager>& t);

  private:
    void openClass(const std::string& scene);
};
}  // namespace Class6

namespace Class8 {
class UiManager : public engine::Behaviour {
  public:
    void OpenScene(std::string scn);
    void LoadMenu();

    static void declare(engine::TypeBuilder<UiManager>& t);
};
}  // namespace Class8

namespace Class9 {
class UiManager : public engine::Behaviour {
  public:
    // Shown by OpenInstruc and hidden by CloseInstruc.
    engine::Ref<engine::GameObject> instrucPanel;

    void OpenScene(std::string scn);
    void LoadMenu();
    void ReloadScene();
    void CloseInstruc();
    void OpenInstruc();

    static void declare(engine::TypeBuilder<UiManager>& t);
};

class UiManager1 : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> instrucPanel;

    void ReloadScene();
    void HideInsrucPanel();
    void ClickButton();

    static void declare(engine::TypeBuilder<UiManager1>& t);
};

class UiManager2 : public engine::Behaviour {
  public:
    void OpenScene(std::string scn);
    void LoadMenu();
    void ReloadScene();

    static void declare(engine::TypeBuilder<UiManager2>& t);
};
}  // namespace Class9
