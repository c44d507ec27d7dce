#pragma once

#include "engine/core/component.h"
#include "engine/core/registry.h"

// Labels that take the main camera's orientation: every frame, and also when created where
// `atCreation` is set. The grade 6 `lookat` does nothing.

namespace kit {
template <bool atCreation>
class Billboard : public engine::Behaviour {
  public:
    void awake() override {
        if constexpr (atCreation) face();
    }
    void update() override { face(); }

  private:
    void face();
};
}  // namespace kit

#define KIT_BILLBOARD(Name, Base)                          \
    class Name : public Base {                             \
      public:                                              \
        static void declare(engine::TypeBuilder<Name>&) {} \
    }

namespace Class6 {
KIT_BILLBOARD(lookat, engine::Behaviour);
KIT_BILLBOARD(lookat2, kit::Billboard<true>);
KIT_BILLBOARD(lookat_Chem, kit::Billboard<true>);
KIT_BILLBOARD(lookat_Plants, kit::Billboard<true>);
KIT_BILLBOARD(lookat_Water, kit::Billboard<true>);
}  // namespace Class6

namespace Class7 {
KIT_BILLBOARD(lookat, kit::Billboard<false>);
KIT_BILLBOARD(lookat2, kit::Billboard<true>);
KIT_BILLBOARD(lookat_Chem, kit::Billboard<true>);
KIT_BILLBOARD(lookat_Plants, kit::Billboard<true>);
KIT_BILLBOARD(lookat_Water, kit::Billboard<true>);
}  // namespace Class7

#undef KIT_BILLBOARD
