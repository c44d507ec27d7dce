#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"

namespace Class7 {

// An organ of the learn view: its label shows while the pointer is over it, or after a tap.
class digestivelearn : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> _obj;
    void showtext() {
        if (_obj) _obj->setActive(true);
    }
    void hidetext() {
        if (_obj) _obj->setActive(false);
    }
    void onMouseOver() override { showtext(); }
    void onMouseExit() override { hidetext(); }
    static void declare(engine::TypeBuilder<digestivelearn>& t);
};

// A tap (one touch, just begun, a single tap) on an organ opens its label and closes the last one.
class hitpart : public engine::Behaviour {
  public:
    engine::Ref<digestivelearn> _learn;
    void update() override;
    static void declare(engine::TypeBuilder<hitpart>& t);
};

}  // namespace Class7
