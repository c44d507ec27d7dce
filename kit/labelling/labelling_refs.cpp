#include "kit/labelling/labelling_refs.h"

#include "engine/core/field_check.h"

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

}  // namespace kit::labelling
