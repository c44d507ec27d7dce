#include "kit/drag/drag_text.h"

#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "kit/drag/equations_manager.h"
#include "kit/drag_depth/drop_resolvers.h"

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
    rule_.drag(*this, screenPoint);
}

void DragText::onMouseUp() {
    if (isSnapped) return;
    engine::Transform& t = transform();
    // The nearest object below other than the piece and its children (the ray starts inside the
    // piece's own collider), and only when it carries the piece's tag.
    engine::GameObject* below =
        kit::taggedSurfaceBelow(gameObject(), std::numeric_limits<float>::infinity(), gameObject().tag);
    if (below) {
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
