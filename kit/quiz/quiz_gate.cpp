#include "kit/quiz/quiz_gate.h"

#include "engine/log/log.h"
#include "engine/store/preferences.h"

namespace kit {

void EnableQuizBody::start() {
    engine::Preferences& p = engine::prefs();
    if (!p.hasKey("open") || p.getInt("open") != 1) return;
    if (_but)
        _but->setEnabled(true);
    else
        engine::log::error(describe() + ": field _but is not set");
}

void EnableQuizBody::disablebanner() {
    if (_panel)
        _panel->setActive(false);
    else
        engine::log::error(describe() + ": field _panel is not set");
}

void SeprefsBody::start() {
    engine::prefs().setInt("open", 1);
}

}  // namespace kit
