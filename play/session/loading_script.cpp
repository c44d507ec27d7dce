/*
 * `start` launches a step owned by the component; after `kDelaySeconds` it calls `LoadMenu` under
 * `guarded`. `LoadMenu` can also be invoked directly, without the wait.
 */
#include "play/session/loading_script.h"

#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"

namespace shell {

namespace {
engine::Step loadAfter(float delay, LoadingScriptBase& self) {
    co_await engine::seconds(delay);
    engine::guarded(self, "LoadMenu", [&] { self.LoadMenu(); });
}
}  // namespace

void LoadingScriptBase::start() {
    startStep(loadAfter(kDelaySeconds, *this));
}

void LoadingScriptBase::LoadMenu() {
    world().scenes().loadScene("Login");
}

}  // namespace shell
