#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/math/vector3.h"
#include "engine/ui/graphic.h"

// Labels shown while the pointer lies over an object's collider (the hover step runs every such
// frame; the leave step once when it stops).

namespace Class6 {

class LearnQuantities : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> Panel;
    engine::Ref<engine::GameObject> Holder;
    void onMouseOver() override;
    void onMouseExit() override;
    static void declare(engine::TypeBuilder<LearnQuantities>& t);
};

class brieftext : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Text> itext;
    std::string content;
    engine::Vector3 initscale;
    void start() override;
    void onMouseOver() override;
    void onMouseExit() override;
    static void declare(engine::TypeBuilder<brieftext>& t);
};

}  // namespace Class6

namespace Class7 {

class LearnQuantities : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> Panel;
    engine::Ref<engine::GameObject> Holder;
    float yPos = -2.f;
    void onMouseOver() override;
    void onMouseExit() override;
    static void declare(engine::TypeBuilder<LearnQuantities>& t);
};

class LearnB1 : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> thisPanel;
    void onMouseOver() override;
    void onMouseExit() override;
    static void declare(engine::TypeBuilder<LearnB1>& t);
};

}  // namespace Class7

namespace kit {

// Grows once per visit, however many hover frames the visit lasts.
template <class Self>
class ZoomOnHoverBody : public engine::Behaviour {
  public:
    bool zoom = false;
    void start() override { zoom = true; }
    void onMouseOver() override;
    void onMouseExit() override;
    static void declare(engine::TypeBuilder<Self>& t) { t.field("zoom", &Self::zoom); }
};

}  // namespace kit

namespace Class7 {
class Touch_RN : public kit::ZoomOnHoverBody<Touch_RN> {};
class Touch_WW : public kit::ZoomOnHoverBody<Touch_WW> {};
}  // namespace Class7
