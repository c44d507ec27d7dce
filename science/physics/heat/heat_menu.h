#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/ui/toggle.h"

namespace Class7 {

// The heat chapter's menu: the AR toggle and the way into each activity.
class UiManagerHeat : public engine::Behaviour {
  public:
    engine::Ref<engine::Toggle> ARmode;
    // AR mode chosen; lives for the whole run.
    static inline bool isAR = true;

    void awake() override;

    void ChangeMode();
    void Conductor();
    void Temperature();
    void Menu();
    void MainMenu();

    static void declare(engine::TypeBuilder<UiManagerHeat>& t);
};

}  // namespace Class7
