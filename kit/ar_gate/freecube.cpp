/*
 * Finds a named image target once at start and copies its position each frame, leaving rotation
 * and scale alone.
 */
#include "kit/ar_gate/freecube.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

void Freecube::start() {
    stones_ = engine::ImageTarget::onObjectNamed("ImageTargetStones");
}

void Freecube::update() {
    if (!stones_) return;
    transform().setPosition(stones_->transform().position());
}
