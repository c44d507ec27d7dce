#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "play/navigation/loadscene.h"
#include "science/physics/common/level_flow.h"

namespace Class7 {

class UiManager;

// What the three target points share: the level's one verdict, its leave post while the point
// lives, and the 4 s reload that a point's first entry starts.
class CarPoint : public engine::Behaviour {
  public:
    engine::Ref<UiManager> um;
    bool haveGameCmplt = false;

    void start() override;
    void onDestroy() override;

    void loadLevel();
    engine::Step loadscene1();

  protected:
    // The car's arrival: the verdict, the result object shown.
    void arrived(bool won);
    static bool isCar(const engine::Collider& other);

    template <class Self>
    static void declarePointFields(engine::TypeBuilder<Self>& t) {
        t.field("um", &Self::um)
            .field("haveGameCmplt", &Self::haveGameCmplt)
            .op("loadLevel", &Self::loadLevel)
            .op("loadscene1", &Self::loadscene1);
    }

  private:
    physics_levels::LevelRound<loadscene> level_;
};

class CorrectPoint : public CarPoint {
  public:
    void onTriggerEnter(engine::Collider& other) override;

    static void declare(engine::TypeBuilder<CorrectPoint>& t);
};

class SlowPoint : public CarPoint {
  public:
    void onTriggerEnter(engine::Collider& other) override;

    static void declare(engine::TypeBuilder<SlowPoint>& t);
};

class HighPoint : public CarPoint {
  public:
    engine::StepHandle _cor;
    bool isenter = false;

    void onTriggerEnter(engine::Collider& other) override;
    void stopcourtine();

    static void declare(engine::TypeBuilder<HighPoint>& t);
};

}  // namespace Class7
