#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/render/line_renderer.h"

namespace kit {

// A two-point line kept between two objects as they move. `AtCreation` also places it when the
// component is created; `Parent` adds `_parentobj`, the model part the label names.
template <class Self, bool AtCreation, bool Parent>
class ConnectorLineBody : public engine::Behaviour {
  public:
    engine::Ref<engine::LineRenderer> _line;
    engine::Ref<engine::GameObject> point1;
    engine::Ref<engine::GameObject> point2;
    engine::Ref<engine::GameObject> _parentobj;

    void awake() override {
        if constexpr (AtCreation) follow();
    }
    void update() override { follow(); }

    static void declare(engine::TypeBuilder<Self>& t) {
        t.field("_line", &Self::_line).field("point1", &Self::point1).field("point2", &Self::point2);
        if constexpr (Parent) t.field("_parentobj", &Self::_parentobj);
    }

  private:
    void follow();
    bool reported_ = false;
};

}  // namespace kit

namespace Class6 {
class Contentshow : public kit::ConnectorLineBody<Contentshow, true, true> {};
class NewBehaviourScript : public kit::ConnectorLineBody<NewBehaviourScript, true, true> {};
}  // namespace Class6
namespace Class7 {
class Contentshow : public kit::ConnectorLineBody<Contentshow, true, true> {};
}  // namespace Class7
namespace Class8 {
class LinePoints : public kit::ConnectorLineBody<LinePoints, false, false> {};
}  // namespace Class8
