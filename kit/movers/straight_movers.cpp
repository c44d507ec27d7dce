/*
 * Slides objects a little each frame, scaled by deltaTime so that speed does not depend on frame
 * rate.
 */
#include "kit/movers/straight_movers.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"

void kit::MoveAlong::update() {
    transform().translate(engine::Vector3(4.f * engine::time().deltaTime(), 0.f, 0.f), engine::Space::Self);
}

// Moves first and tests afterwards, so it can overshoot: with speed 5, maxdir 2 and a 0.1 second
// frame, z goes from 1.9 to 2.4, then back to 1.9 on the next. Turning round replaces the whole
// direction, dropping any x or y part.
void Class6::Pillar::update() {
    engine::Transform& t = transform();
    t.localPosition += MovingDirection * engine::time().deltaTime() * speed;
    if (t.localPosition.z > maxdir)
        MovingDirection = engine::Vector3(0.f, 0.f, -1.f);
    else if (t.localPosition.z < mindir)
        MovingDirection = engine::Vector3(0.f, 0.f, 1.f);
}
void Class6::Pillar::declare(engine::TypeBuilder<Pillar>& t) {
    t.field("speed", &Pillar::speed)
        .field("MovingDirection", &Pillar::MovingDirection)
        .field("maxdir", &Pillar::maxdir)
        .field("mindir", &Pillar::mindir);
}

// Same scheme on y, but through position() where Pillar uses localPosition.
void Class8::UpDown::update() {
    engine::Transform& t = transform();
    t.setPosition(t.position() + MovingDirection * engine::time().deltaTime() * speed);
    const float y = t.position().y;
    if (y < minYVal)
        MovingDirection = engine::Vector3(0.f, 1.f, 0.f);
    else if (y > maxYVal)
        MovingDirection = engine::Vector3(0.f, -1.f, 0.f);
}
void Class8::UpDown::declare(engine::TypeBuilder<UpDown>& t) {
    t.field("speed", &UpDown::speed)
        .field("MovingDirection", &UpDown::MovingDirection)
        .field("maxYVal", &UpDown::maxYVal)
        .field("minYVal", &UpDown::minYVal);
}
