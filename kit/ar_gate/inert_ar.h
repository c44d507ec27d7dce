/*
 * Two components that override no engine callback: one is empty, the other holds a single flag
 * exposed as a field.
 */
#pragma once

#include "engine/core/component.h"
#include "engine/core/registry.h"

// Grade 8 scene markers without behaviour.
namespace Class8 {
class starttrack : public engine::Behaviour {
  public:
    static void declare(engine::TypeBuilder<starttrack>&) {}
};
class status : public engine::Behaviour {
  public:
    bool clicked = false;
    static void declare(engine::TypeBuilder<status>& t) { t.field("clicked", &status::clicked); }
};
}  // namespace Class8
