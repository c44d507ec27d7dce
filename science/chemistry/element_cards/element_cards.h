#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/math/ray.h"
#include "engine/physics/raycast_hit.h"
#include "engine/render/animator.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/graphic.h"

namespace Class9 {

// One element card: its data, its name label and its bobbing animation.
class c_LearnElem : public engine::Behaviour {
  public:
    int atomicNum = 0;
    std::string valency;
    std::string Symbol;
    engine::Ref<engine::TextMesh> nameText;
    engine::Ref<engine::Animator> Anim;

    void start() override;
    static void declare(engine::TypeBuilder<c_LearnElem>& t);
};

// Taps on the cards: the tapped card green, the one before red, its data on the info texts.
class c_Learn : public engine::Behaviour {
  public:
    engine::Ref<c_LearnElem> selectedElem;
    engine::Ref<c_LearnElem> previousElem;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> atomicNum;
    engine::Ref<engine::Text> valency;
    engine::Ref<engine::Text> Symbol;
    engine::Ray ray;
    engine::RaycastHit hit;

    void update() override;
    void GetInput();
    void GetData();

    static void declare(engine::TypeBuilder<c_Learn>& t);
};

}  // namespace Class9

void registerElementCards(engine::Registry& registry);
