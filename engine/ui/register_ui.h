#pragma once

namespace engine {

class Registry;

// Registers the UI component types under their scene-data names ("Canvas", "Button", ...).
void registerUiComponents(Registry& r);

}  // namespace engine
