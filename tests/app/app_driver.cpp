#include "app_driver.h"

#include <chrono>
#include <thread>

#include "app/app.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/graphic.h"

namespace apptest {

void runScript(orrery::App& app) {
    while (app.frame()) {
    }
}

bool frameUntil(orrery::App& app, const std::function<bool()>& done, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        app.frame();
        // Leaves the machine to the server's threads and the other tests meanwhile.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

std::string textOf(engine::World& world, const std::string& name) {
    engine::GameObject* o = world.find(name);
    auto* t = o ? o->getComponent<engine::Text>() : nullptr;
    return t ? t->text : "<none>";
}

}  // namespace apptest
