#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "kit/sliders/numbers.h"

namespace Class7 {

// An angle drawn as two arms turning about its vertex, its opening on three digit places.
class Angle : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> AngleValuePosition;
    std::vector<engine::Ref<engine::GameObject>> AngleArms = std::vector<engine::Ref<engine::GameObject>>(2);
    std::vector<engine::Ref<Numbers>> AngleNumbers = std::vector<engine::Ref<Numbers>>(3);
    std::vector<int> numbers = std::vector<int>(3);
    int AngleValue = 0;
    int OrientationAngle = 0;
    engine::Event<int> eventAngleValue;

    void ChangeOrientation(int value);
    void ChangeAngle(int value);
    // Hundreds, tens and units; only leading zeros are cleared.
    void SetNumber(int value);
    void ResetValues();

    static void declare(engine::TypeBuilder<Angle>& t);

  private:
    void turnArm(size_t arm, int degrees);
    Numbers* place(size_t index);
};

}  // namespace Class7
