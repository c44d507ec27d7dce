#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "play/loading/loader.h"

namespace engine {
class GameObject;
}

namespace shell {

// The physics menu: one fixed button per chapter menu scene, the same in every grade but for the
// grade's loader. `Screen` is the grade's component type. A chapter the grade's list does not hold
// shows `chapterNote` in place of a load that cannot start.
template <class Loader, class Screen>
class PhysicsMenu : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> exitPanel;
    engine::Ref<engine::GameObject> chapterNote;

    void MainHome();
    void Heat();
    void WindStorm();
    void MotionTime();
    void ElectricCircuit();
    void Light();
    void MainMenu();
    void AboutUs();
    void Exit();
    void ExitNo();
    void ExitYes();
    void DownloadTracker() {}

    static void declare(engine::TypeBuilder<Screen>& t);
};

// The chemistry menu, likewise.
template <class Loader, class Screen>
class ChemistryMenu : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> chapterNote;

    void LoadGameScene(std::string snc);
    void MainHome();
    void FibreToFabric();
    void AcidBaseSalt();
    void PhysicalChemicalChange();
    void Soil();
    void Water();
    void Forests();
    void WasteWaterStory();
    void DownloadTracker() {}

    static void declare(engine::TypeBuilder<Screen>& t);
};

}  // namespace shell

namespace Class6 {
class Physics_UiManager : public shell::PhysicsMenu<Loader, Physics_UiManager> {};
class Chemistry_UiManager : public shell::ChemistryMenu<Loader, Chemistry_UiManager> {};
}  // namespace Class6

namespace Class7 {
class Physics_UiManager : public shell::PhysicsMenu<Loader, Physics_UiManager> {};
class Chemistry_UiManager : public shell::ChemistryMenu<Loader, Chemistry_UiManager> {};
}  // namespace Class7

namespace Class8 {
class Physics_UiManager : public shell::PhysicsMenu<Loader, Physics_UiManager> {};
class Chemistry_UiManager : public shell::ChemistryMenu<Loader, Chemistry_UiManager> {};
}  // namespace Class8

namespace Class9 {
class Physics_UiManager : public shell::PhysicsMenu<Loader, Physics_UiManager> {};
class Chemistry_UiManager : public shell::ChemistryMenu<Loader, Chemistry_UiManager> {};
}  // namespace Class9
