/*
 * Turns each frame's input into one step on the ground plane, scaled by speed and frame time, and
 * uses the same direction to turn the character.
 */
#include "maths/numbers/money_life/town_walker.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/physics/character_controller.h"

namespace Class8 {

void TownWalker::update() {
    engine::Vector2 d;
    if (joystick && joystick->held()) {
        d = joystick->direction();
    } else {
        const engine::InputSystem& input = world().input();
        d = engine::Vector2(input.getAxis("Horizontal"), input.getAxis("Vertical"));
    }
    const float length = d.magnitude();
    // Too small a push does nothing at all, so the character keeps its last facing and
    // lookRotation gets no zero vector.
    if (length < 0.01f) return;
    // Both axes at 1 have length 1.41 and become (0.71, 0.71), so diagonals are no faster, while a
    // half-pushed stick keeps its slower pace.
    if (length > 1.f) d = d / length;
    const engine::Vector3 step = engine::Vector3(d.x, 0.f, d.y) * (speed * engine::time().deltaTime());
    if (auto* body = gameObject().getComponent<engine::CharacterController>())
        body->move(step);
    else
        transform().setPosition(transform().position() + step);
    transform().setRotation(engine::Quaternion::lookRotation(engine::Vector3(d.x, 0.f, d.y)));
}

void TownWalker::declare(engine::TypeBuilder<TownWalker>& t) {
    t.field("joystick", &TownWalker::joystick).field("speed", &TownWalker::speed);
}

}  // namespace Class8
