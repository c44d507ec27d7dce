/*
 * Declares the input component registration, needing only a forward-declared Registry.
 */
#pragma once

namespace engine {

class Registry;

void registerInputComponents(Registry& registry);

}  // namespace engine
