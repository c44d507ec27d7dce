#pragma once

#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "engine/math/vector3.h"

// Objects that slide: `move` along its own x for as long as the scene runs; `Pillar` and `UpDown`
// back and forth, reversing after the step that crossed a bound.

namespace kit {
class MoveAlong : public engine::Behaviour {
  public:
    void update() override;
};
}  // namespace kit

namespace Class6 {
class move : public kit::MoveAlong {
  public:
    static void declare(engine::TypeBuilder<move>&) {}
};
class Pillar : public engine::Behaviour {
  public:
    float speed = 5.f;
    engine::Vector3 MovingDirection{0.f, 0.f, 1.f};
    float maxdir = 0.f;
    float mindir = 0.f;
    void update() override;
    static void declare(engine::TypeBuilder<Pillar>& t);
};
}  // namespace Class6

namespace Class7 {
class move : public kit::MoveAlong {
  public:
    static void declare(engine::TypeBuilder<move>&) {}
};
}  // namespace Class7

namespace Class8 {
class move : public kit::MoveAlong {
  public:
    static void declare(engine::TypeBuilder<move>&) {}
};
class UpDown : public engine::Behaviour {
  public:
    float speed = 5.f;
    engine::Vector3 MovingDirection{0.f, 1.f, 0.f};
    float maxYVal = 0.f;
    float minYVal = 0.f;
    void update() override;
    static void declare(engine::TypeBuilder<UpDown>& t);
};
}  // namespace Class8

namespace Class9 {
class move : public kit::MoveAlong {
  public:
    static void declare(engine::TypeBuilder<move>&) {}
};
}  // namespace Class9
