#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"

// The one-time notice of the login and home screens. The notice shows while "dontshow" is absent
// and it has not been closed in this run.
class Onetimescript : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> OneTimeObject;
    // The object carrying the Toggle that asks not to show the notice again.
    engine::Ref<engine::GameObject> toggle;

    void OneTimeFuntion();

    // Whether a screen should show its notice now.
    static bool shouldShow();

    static void declare(engine::TypeBuilder<Onetimescript>& t);
};

namespace Class9 {
// The per-run flag `LoginUiMang::onetimecheck`: false at start, set when the notice is closed.
// The login screen exposes it as its static member (a reference to this).
bool& oneTimeCheck();
}  // namespace Class9
