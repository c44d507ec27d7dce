#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/log/log.h"

namespace geometry {

// True when the scene set `field`; otherwise an error line naming the object and the field.
template <class R>
bool present(const engine::Component& owner, const R& field, const char* name) {
    if (field) return true;
    engine::log::error(owner.describe() + ": field " + name + " is not set");
    return false;
}

// Shows or hides an object the scene may have left unset.
template <class R>
void showIfSet(const engine::Component& owner, const R& object, const char* name, bool visible) {
    if (present(owner, object, name)) object->setActive(visible);
}

}  // namespace geometry

namespace geometry {

// A lives row: `glyph` written `count` times (empty for 0 or less).
inline std::string glyphRow(const char* glyph, int count) {
    std::string row;
    for (int i = 0; i < count; ++i) row += glyph;
    return row;
}

}  // namespace geometry
