#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "engine/render/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/toggle.h"

namespace Class7 {

// The chapter menu's level buttons, enabled from the stored "levels_EC" keys.
class LevelControl_EC : public engine::Behaviour {
  public:
    int totallevels = 0;
    std::vector<engine::Ref<engine::Button>> _button;

    void awake() override;

    static void declare(engine::TypeBuilder<LevelControl_EC>& t);
};

// The chapter menu's mode toggle and level button, and the level scenes' way on and back.
class UiManager_EC : public engine::Behaviour {
  public:
    engine::Ref<engine::Toggle> _tog;
    // AR mode chosen; lives for the whole run.
    static inline bool _change = true;
    std::string ARscene;
    std::string NonARscene;
    int currentLevel = -1;

    void awake() override;
    void start() override;

    void changebool();
    void changescene();
    void MainMenu();
    void HomeMenu();
    void NextLevel();

    static void declare(engine::TypeBuilder<UiManager_EC>& t);
};

// The learn scene: an insulator and then a conductor tried in the circuit.
class circuitlearn : public engine::Behaviour {
  public:
    engine::Ref<engine::Text> itext;
    std::string line1;
    std::string line2;
    std::string line3;
    // Shown with the glow, so the text never says the lit bulb is dark; empty keeps line3.
    std::string line4;
    engine::Ref<engine::Animator> animinsulator;
    engine::Ref<engine::Animator> animconductor;
    engine::Ref<engine::GameObject> light;

    void start() override;
    engine::Step startcircuit();

    static void declare(engine::TypeBuilder<circuitlearn>& t);
};

// Adds the seconds of the run so far to "circuittime" whenever it is disabled.
class circuitanalytics : public engine::Behaviour {
  public:
    int timespent = 0;
    int time = 0;

    void start() override;
    void update() override;
    void onDisable() override;
    void Score();

    static void declare(engine::TypeBuilder<circuitanalytics>& t);
};

}  // namespace Class7
