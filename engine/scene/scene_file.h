#pragma once

#include <string>
#include <vector>

#include "engine/core/registry.h"

namespace engine {

class World;

// Bounds on scene and template files: nesting of lists and records in the text, and of objects
// (by "children" or parent ids); templates that name templates while they load.
inline constexpr size_t kMaxSceneDepth = 256;
inline constexpr int kMaxTemplateNesting = 32;

// Objects built from a scene or template file, not yet part of the world: no hook has run.
struct BuiltObjects {
    std::string sceneName;
    std::vector<GameObject*> roots;
};

// Parses and validates a scene file and builds its objects detached. On any error (unknown
// type, field, reference or bad value) nothing is kept, every error is in `errors` with the
// file and object, and false is returned.
bool buildObjects(World& world, const std::string& text, const std::string& file, BuiltObjects& out,
                  std::vector<std::string>& errors);

}  // namespace engine
