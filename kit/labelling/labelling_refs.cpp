#include "kit/labelling/labelling_refs.h"

#include <set>
#include <utility>

#include "engine/core/statics.h"
#include "engine/log/log.h"

namespace kit::labelling {

namespace {

// Components and fields already warned about; emptied with the other statics.
std::set<std::pair<const void*, std::string>>& warned() {
    static std::set<std::pair<const void*, std::string>>* held = [] {
        static std::set<std::pair<const void*, std::string>> set;
        engine::registerStaticReset([] { set.clear(); });
        return &set;
    }();
    return *held;
}

}  // namespace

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
    if (warned().insert({&who, field}).second)
        engine::log::warning(who.describe() + ": field " + field + " is not set");
}

}  // namespace kit::labelling
