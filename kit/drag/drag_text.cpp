#include "kit/drag/drag_text.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/ray.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "kit/drag/equations_manager.h"

namespace Class9 {

void DragText::start() {
    initpos = transform().position();
    initrot = transform().rotation();
}

void DragText::onMouseDown() {
    if (isSnapped) {
        engine::log::info("Object is Already Snapped");
        return;
    }
    if (!rule_.pickUp(*this, screenPoint, offset)) return;
    transform().setPosition(transform().position() + engine::Vector3{0.f, elevationValue, 0.f});
}

void DragText::onMouseDrag() {
    if (isSnapped) {
        engine::log::info("Object is Already Snapped");
        return;
    }
    rule_.drag(*this, screenPoint, offset);
}

void DragText::onMouseUp() {
    if (isSnapped) return;
    engine::Transform& t = transform();
    // The nearest object below other than the piece itself, whose own collider the ray starts in.
    engine::GameObject* below = nullptr;
    float nearest = 0.f;
    for (const engine::RaycastHit& h : engine::raycastAll(engine::Ray(t.position(), -t.up()))) {
        if (!h.gameObject || h.gameObject == &gameObject() || h.gameObject->isChildOf(gameObject())) continue;
        if (!below || h.distance < nearest) {
            below = h.gameObject;
            nearest = h.distance;
        }
    }
    if (below && below->tag == gameObject().tag) {
        isSnapped = true;
        t.setPosition(below->transform().position());
        // Without a live manager or its button the snap stands and nothing is shown.
        if (auto* manager = kit::EquationsManagerBase::instance.get(); manager && manager->NextBtn)
            manager->NextBtn->setActive(true);
        world().destroy(*below);
        return;
    }
    t.setPosition(initpos);
    t.setRotation(initrot);
}

void DragText::declare(engine::TypeBuilder<DragText>& t) {
    t.field("initpos", &DragText::initpos)
        .field("initrot", &DragText::initrot)
        .field("screenPoint", &DragText::screenPoint)
        .field("offset", &DragText::offset)
        .field("elevationValue", &DragText::elevationValue)
        .field("isSnapped", &DragText::isSnapped);
}

}  // namespace Class9
