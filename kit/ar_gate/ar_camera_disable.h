#pragma once

#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace kit {
// Switches the scene's AR camera off when created, so a plain 3D scene neither opens the device
// camera nor tracks.
class ArCameraOff : public engine::Behaviour {
  public:
    void awake() override;
};
}  // namespace kit

namespace Class6 {
class arcameradisable : public kit::ArCameraOff {
  public:
    static void declare(engine::TypeBuilder<arcameradisable>&) {}
};
}  // namespace Class6

namespace Class7 {
class arcameradisable : public kit::ArCameraOff {
  public:
    static void declare(engine::TypeBuilder<arcameradisable>&) {}
};
class Option : public kit::ArCameraOff {
  public:
    void update() override {}
    static void declare(engine::TypeBuilder<Option>&) {}
};
}  // namespace Class7
