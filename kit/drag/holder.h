#pragma once

#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace kit {

// A point a drag-and-snap piece may sit on; its pose is the piece's target pose.
class HolderBody : public engine::Behaviour {
  public:
    bool issnaped = false;
};

}  // namespace kit

namespace Class6 {
class holder : public kit::HolderBody {
  public:
    static void declare(engine::TypeBuilder<holder>& t) { t.field("issnaped", &holder::issnaped); }
};
}  // namespace Class6

namespace Class7 {
class holder : public kit::HolderBody {
  public:
    static void declare(engine::TypeBuilder<holder>& t) { t.field("issnaped", &holder::issnaped); }
};
}  // namespace Class7
