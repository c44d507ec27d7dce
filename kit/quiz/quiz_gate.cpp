/*
 * Links two scenes through the stored "open" value: one component writes it on start, the other
 * reads it.
 */
#include "kit/quiz/quiz_gate.h"

#include "engine/core/field_check.h"
#include "engine/log/log.h"
#include "engine/store/preferences.h"

namespace kit {

void EnableQuizBody::start() {
    engine::Preferences& p = engine::prefs();
    // Otherwise the button is left as the scene has it, so it should begin disabled there.
    if (!p.hasKey("open") || p.getInt("open") != 1) return;
    if (_but)
        _but->setEnabled(true);
    else
        engine::reportUnsetField(*this, "_but");
}

void EnableQuizBody::disablebanner() {
    if (_panel)
        _panel->setActive(false);
    else
        engine::reportUnsetField(*this, "_panel");
}

void SeprefsBody::start() {
    engine::prefs().setInt("open", 1);
}

}  // namespace kit
