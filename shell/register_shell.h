#pragma once

namespace engine {
class Registry;
}

// Every component of the app shell.
void registerShellComponents(engine::Registry& registry);
