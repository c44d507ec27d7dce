#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace kit {

// Writes `text` into the UI text or the 3D text on `label`; false when it has neither.
bool writeLabel(const engine::Ref<engine::GameObject>& label, const std::string& text);

}  // namespace kit
