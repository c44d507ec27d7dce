#pragma once

#include "engine/core/component.h"
#include "engine/core/registry.h"

// The splash variant that loads "Login" as soon as it starts.
class startargame : public engine::Behaviour {
  public:
    void start() override;

    static void declare(engine::TypeBuilder<startargame>&) {}
};
