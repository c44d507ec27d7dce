#pragma once

#include <functional>
#include <string>

namespace engine {
class World;
}

namespace orrery {
class App;
}

namespace apptest {

// Runs frames until the app's script is over.
void runScript(orrery::App& app);
// Runs frames until `done` holds or `seconds` of wall time pass; true when it held. What a test
// waits for may be a server's answer, which game time (flying by headless) says nothing about.
bool frameUntil(orrery::App& app, const std::function<bool()>& done, double seconds = 60);
// The text of the active object of that name, or "<none>".
std::string textOf(engine::World& world, const std::string& name);

}  // namespace apptest
