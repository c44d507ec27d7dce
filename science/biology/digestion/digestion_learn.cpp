/*
 * Shows an organ's label on a tap. Each frame hitpart casts a ray through every touch from the
 * main camera, and _learn remembers the organ opened last.
 */
#include "science/biology/digestion/digestion_learn.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace Class7 {

void digestivelearn::declare(engine::TypeBuilder<digestivelearn>& t) {
    t.field("_obj", &digestivelearn::_obj)
        .op("showtext", &digestivelearn::showtext)
        .op("hidetext", &digestivelearn::hidetext);
}

void hitpart::update() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::InputSystem& in = world().input();
    for (const engine::Touch& touch : in.touches()) {
        const auto hit = engine::raycast(
            camera->screenPointToRay(engine::Vector3(touch.position.x, touch.position.y, 0.f)));
        if (!hit || !hit->gameObject) continue;
        // A second finger or a held touch opens nothing, so one tap acts in one frame only.
        if (in.touchCount() != 1 || touch.phase != engine::TouchPhase::Began || touch.tapCount != 1) continue;
        digestivelearn* organ = hit->gameObject->getComponent<digestivelearn>();
        if (!organ) continue;
        // Hidden before the new one is shown: tapping the same organ again must leave its label
        // open.
        if (_learn) _learn->hidetext();
        organ->showtext();
        _learn = organ;
    }
}

void hitpart::declare(engine::TypeBuilder<hitpart>& t) {
    t.field("_learn", &hitpart::_learn);
}

}  // namespace Class7
