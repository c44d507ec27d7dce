#pragma once

#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace shell {

// The loading screen's spinner: turns its object about its own z axis by -rot_speed degrees every
// frame (a step per frame, not scaled by the frame time).
class LoadRotBase : public engine::Behaviour {
  public:
    float rot_speed = 0;

    void update() override;
};

}  // namespace shell

namespace Class6 {
class LoadRot : public shell::LoadRotBase {
  public:
    static void declare(engine::TypeBuilder<LoadRot>& t);
};
}  // namespace Class6

namespace Class7 {
class LoadRot : public shell::LoadRotBase {
  public:
    static void declare(engine::TypeBuilder<LoadRot>& t);
};
}  // namespace Class7

namespace Class8 {
class LoadRot : public shell::LoadRotBase {
  public:
    static void declare(engine::TypeBuilder<LoadRot>& t);
};
}  // namespace Class8

namespace Class9 {
class LoadRot : public shell::LoadRotBase {
  public:
    static void declare(engine::TypeBuilder<LoadRot>& t);
};
}  // namespace Class9
