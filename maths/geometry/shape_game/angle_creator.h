#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/math/vector3.h"
#include "maths/geometry/common/shape_kinds.h"

namespace Class6 {

// An angle shown by two hands turning about one vertex: hand 0 the orientation, hand 1 the
// opening.
class AngleCreator : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::GameObject>> AngleArms = std::vector<engine::Ref<engine::GameObject>>(2);
    int AngleValue = 0;
    int OrientationAngle = 0;

    void GenerateAngle(int choice);
    void GenerateAngle(UES value);
    void ChangeOrientation(int value);
    void ChangeAngle(int value, engine::Vector3 angleValuePosition);
    void ResetValues(engine::Vector3 angleValuePosition);

    static void declare(engine::TypeBuilder<AngleCreator>& t);

  private:
    void turnArm(size_t arm, int degrees);
};

}  // namespace Class6
