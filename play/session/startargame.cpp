/*
 * Requests the "Login" scene directly from `start`, with no delay step.
 */
#include "play/session/startargame.h"

#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"

void startargame::start() {
    world().scenes().loadScene("Login");
}
