/*
 * Switches on objects and behaviours that a scene may have left unset, and completes a win panel's
 * sentence. Missing required references all go through warnUnset, so they are logged at warning
 * level and the caller carries on.
 */
#include "kit/labelling/labelling_refs.h"

#include "engine/core/field_check.h"
#include "engine/core/world.h"
#include "engine/ui/graphic.h"
#include "play/results/analytics.h"

namespace kit::labelling {

void showRequired(const engine::Component& who, const engine::Ref<engine::GameObject>& object,
                  const char* field, bool visible) {
    if (object)
        object->setActive(visible);
    else
        warnUnset(who, field);
}

void showOptional(const engine::Ref<engine::GameObject>& object, bool visible) {
    if (object) object->setActive(visible);
}

void enableOrWarn(const engine::Component& who, engine::Behaviour* behaviour, const char* field) {
    if (behaviour)
        behaviour->setEnabled(true);
    else
        warnUnset(who, field);
}

void warnUnset(const engine::Component& who, const char* field) {
    engine::reportUnsetField(who, field, engine::LogLevel::Warning);
}

void completeWinSentence(const engine::Ref<engine::GameObject>& winPanel) {
    static const std::string kStart = "You have successfully completed ";
    if (!winPanel) return;
    engine::Text* label = winPanel->getComponent<engine::Text>();
    if (!label) label = winPanel->getComponentInChildren<engine::Text>(true);
    // The exact comparison makes a repeated call harmless: once a name has been added, the text no
    // longer equals kStart.
    if (!label || label->text != kStart) return;
    for (Class7::Analytics* poster : engine::world().findObjectsOfType<Class7::Analytics>(true)) {
        // The first poster with a name wins. With "Motion" the label reads "You have successfully
        // completed Motion."; if no poster has a name, the text stays as it was.
        if (poster->chapterName.empty()) continue;
        label->setText(kStart + poster->chapterName + ".");
        return;
    }
}

}  // namespace kit::labelling
