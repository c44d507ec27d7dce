#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "play/switcher/activity_switcher.h"

// The older switcher of grade 6 chapter scenes: one AR and one plain version per level, a copy made
// at once, no restart and no Escape handling.
class TestLoader : public shell::ActivitySwitcher {
  public:
    // One element per level; the game starts with level 1.
    std::vector<engine::Ref<engine::GameObject>> ArScene;
    std::vector<engine::Ref<engine::GameObject>> normalScene;

    // Leaves the current object, then shows `obj` (a menu object) or makes a copy of it at once.
    void startScenes(engine::GameObject* obj);
    // Starts element 1 of ArScene in AR mode, else of normalScene.
    void mainGameScene();

    static void declare(engine::TypeBuilder<TestLoader>& t);

    static constexpr size_t kFirstGameLevel = 1;
};
