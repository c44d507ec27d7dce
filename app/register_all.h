#pragma once

namespace engine {
class Registry;
}

namespace orrery {

// Every component type the app's scenes may name.
void registerAllComponents(engine::Registry& registry);

}  // namespace orrery
