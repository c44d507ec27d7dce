#pragma once

#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "engine/math/vector3.h"

// Objects that turn by a fixed amount every frame (per second for `rotatedna`).

namespace kit {

// Turns by `rotSpeed` about its own axes every frame.
class RotateObjectBody : public engine::Behaviour {
  public:
    engine::Vector3 rotSpeed;
    void update() override;
};

// Turns by (x, y, z) every frame; `skipsWhilePaused` is the grade 6 difference.
template <bool skipsWhilePaused>
class RotationScriptBody : public engine::Behaviour {
  public:
    int x = 0;
    int y = 0;
    int z = 0;
    void update() override;
};

}  // namespace kit

namespace Class6 {
class Rotate : public engine::Behaviour {
  public:
    float speed = 1.f;
    void update() override;
    static void declare(engine::TypeBuilder<Rotate>& t);
};
class RotateObject : public kit::RotateObjectBody {
  public:
    static void declare(engine::TypeBuilder<RotateObject>& t);
};
class RotationScript : public kit::RotationScriptBody<true> {
  public:
    static void declare(engine::TypeBuilder<RotationScript>& t);
};
}  // namespace Class6

namespace Class7 {
class RotateObject : public kit::RotateObjectBody {
  public:
    static void declare(engine::TypeBuilder<RotateObject>& t);
};
class RotationScript : public kit::RotationScriptBody<false> {
  public:
    static void declare(engine::TypeBuilder<RotationScript>& t);
};
class RotateWheel : public engine::Behaviour {
  public:
    float rotationSpeed = 0.f;
    // The first wheel created.
    static RotateWheel* instance();

    void awake() override;
    void update() override;
    static void declare(engine::TypeBuilder<RotateWheel>& t);

  private:
    static engine::Ref<RotateWheel>& registered();
};
class rotatedna : public engine::Behaviour {
  public:
    float speed = 0.f;
    void update() override;
    static void declare(engine::TypeBuilder<rotatedna>& t);
};
}  // namespace Class7

namespace Class8 {
class RotateDNA : public engine::Behaviour {
  public:
    float speed = 0.25f;
    engine::Vector3 rotationDirection{0.f, 1.f, 0.f};
    void update() override;
    static void declare(engine::TypeBuilder<RotateDNA>& t);
};
}  // namespace Class8

namespace Class9 {
// Turned by the "Vertical" (about x, within +-45 degrees) and "Horizontal" (about y) axes.
class Rotaaomlca : public engine::Behaviour {
  public:
    float rotationX = 0.f;
    float rotationY = 0.f;
    void update() override;
    static void declare(engine::TypeBuilder<Rotaaomlca>& t);
};
}  // namespace Class9
