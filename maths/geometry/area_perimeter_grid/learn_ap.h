/*
 * Shows a pair of objects while the pointer is over this one and hides them otherwise. `start`
 * hides both first, so nothing shows before the first hover, whatever state the scene was saved
 * in.
 */
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"

namespace geometry {

// A term whose highlight and definition show while the pointer rests on it.
template <class Self>
class LearnAPBody : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> ReleventTransform;
    engine::Ref<engine::GameObject> Definition;

    void start() override { show(false); }
    void onMouseOver() override { show(true); }
    void onMouseExit() override { show(false); }

    static void declare(engine::TypeBuilder<Self>& t) {
        t.field("ReleventTransform", &Self::ReleventTransform).field("Definition", &Self::Definition);
    }

  private:
    // Each object is tested by itself, so a term may have only a highlight or only a definition.
    void show(bool on) {
        if (ReleventTransform) ReleventTransform->setActive(on);
        if (Definition) Definition->setActive(on);
    }
};

}  // namespace geometry

namespace Class6 {
class LearnAP : public geometry::LearnAPBody<LearnAP> {};
}  // namespace Class6

namespace Class7 {
class LearnAP : public geometry::LearnAPBody<LearnAP> {};
}  // namespace Class7
