#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/log/log.h"

namespace engine {

// Reports a field the scene left unset: "<object>: field <name> is not set", once per component
// and field, so a check that runs every frame stays one line.
void reportUnsetField(const Component& owner, std::string_view name, LogLevel level = LogLevel::Error);

// True when the scene set `field` (a Ref, a pointer, anything that tests true when set);
// otherwise reports it as above.
template <class Field>
bool fieldSet(const Component& owner, const Field& field, std::string_view name,
              LogLevel level = LogLevel::Error) {
    if (field) return true;
    reportUnsetField(owner, name, level);
    return false;
}

}  // namespace engine
