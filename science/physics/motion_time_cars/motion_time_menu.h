#pragma once

#include <span>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/instance_slot.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "engine/ui/graphic.h"
#include "engine/ui/toggle.h"
#include "science/physics/motion_time_cars/car_control.h"

namespace Class7 {

// The motion and time chapter's menu, and the result objects of its levels.
class UiManager : public engine::Behaviour {
  public:
    // The first live one created.
    static inline engine::InstanceSlot<UiManager, engine::InstancePolicy::FirstLive> instance;
    engine::Ref<engine::Toggle> ARmode;
    // AR mode chosen; lives for the whole run.
    static inline bool isAR = true;
    engine::Ref<engine::GameObject> successText;
    engine::Ref<engine::GameObject> loseText;

    void awake() override;

    void ChangeMode();
    void PlayAgain();
    void Speed();
    void Time();
    void Distance();
    void Menu();
    void MainMenu();

    static void declare(engine::TypeBuilder<UiManager>& t);
};

// The learn scene: the distance level driven to its correct point, with three texts and a speed
// readout counting up.
class distancelearn : public engine::Behaviour {
  public:
    std::string line1;
    std::string line2;
    std::string line3;
    engine::Ref<engine::Text> itext;
    engine::Ref<CarControl2> _car;
    engine::Ref<engine::GameObject> textpanel;
    float distance = 0.f;
    bool ishow = false;
    float t = 0.f;

    void start() override;
    void update() override;
    engine::Step starttut();

    static void declare(engine::TypeBuilder<distancelearn>& t);
};

enum class Points { time = 0, distance = 1, speed = 2 };

// Kept for the scenes that carry it; it records nothing.
class motiontimeanalytics : public engine::Behaviour {
  public:
    Points _point = Points::time;
    int previoustime = 0;
    int curenttime = 0;
    bool isanalytics = false;

    void Addscore() {}

    static void declare(engine::TypeBuilder<motiontimeanalytics>& t);
};

}  // namespace Class7

template <>
struct engine::EnumNames<Class7::Points> {
    static std::span<const engine::EnumName<Class7::Points>> names();
};
