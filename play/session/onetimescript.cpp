/*
 * Decides whether the one-time notice shows and records its closing. Two marks suppress it: the
 * stored "dontshow" key, which outlasts the run, and a flag in memory for this run only.
 */
#include "play/session/onetimescript.h"

#include "engine/core/game_object.h"
#include "engine/core/statics.h"
#include "engine/store/preferences.h"
#include "engine/ui/toggle.h"

namespace Class9 {

// The initialiser runs once, so the reset that sets the flag back to false is registered a single
// time, on first use.
bool& oneTimeCheck() {
    static bool* flag = [] {
        static bool value = false;
        engine::registerStaticReset([] { value = false; });
        return &value;
    }();
    return *flag;
}

}  // namespace Class9

bool Onetimescript::shouldShow() {
    // Only the key's presence counts, not its value.
    return !engine::prefs().hasKey("dontshow") && !Class9::oneTimeCheck();
}

void Onetimescript::OneTimeFuntion() {
    engine::GameObject* holder = toggle.get();
    const auto* box = holder ? holder->getComponent<engine::Toggle>() : nullptr;
    // Without a ticked toggle nothing is stored, and the notice is suppressed for this run only.
    if (box && box->isOn()) engine::prefs().setInt("dontshow", 1);
    Class9::oneTimeCheck() = true;
    if (engine::GameObject* notice = OneTimeObject.get()) notice->setActive(false);
}

void Onetimescript::declare(engine::TypeBuilder<Onetimescript>& t) {
    t.field("OneTimeObject", &Onetimescript::OneTimeObject)
        .field("toggle", &Onetimescript::toggle)
        .op("OneTimeFuntion", &Onetimescript::OneTimeFuntion);
}
