#pragma once

#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "play/switcher/activity_switcher.h"

// The activity switcher of a chapter scene (every grade): switches between the menu object and
// fresh copies of the learn, AR, plain and extra versions, restarts a version, and quits the app at
// the second Escape. A scene with several levels holds one per level.
class LoaderScript : public shell::ActivitySwitcher {
  public:
    engine::Ref<engine::GameObject> ArScene;
    engine::Ref<engine::GameObject> normalScene;
    engine::Ref<engine::GameObject> ExtraScene;
    int32_t exitcount = 0;

    // Leaves the current object, then shows `obj` (a menu object) or, 0.01 s of game time later,
    // makes a copy of it (a template).
    void startScenes(engine::GameObject* obj);
    void mainGameScene();
    void openlearn();
    // Destroys the current object (whatever its name) and, 0.03 s later, makes a fresh copy of the
    // AR version in AR mode, else of the plain one.
    void ReplayGameScene();
    void PlayExtrascene();
    // Destroys the current object and shows the menu object; no object is current afterwards.
    void swapscene();

    void update() override;

    static void declare(engine::TypeBuilder<LoaderScript>& t);

    static constexpr float kCopyDelaySeconds = 0.01f;
    static constexpr float kRestartDelaySeconds = 0.03f;

  private:
    void restartWith(engine::Ref<engine::GameObject> obj);
    engine::Step copyLater(engine::Ref<engine::GameObject> obj);
    engine::Step restartLater(engine::Ref<engine::GameObject> obj);
};
