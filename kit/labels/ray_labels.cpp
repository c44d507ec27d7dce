/*
 * Casts a ray from the main camera through a touch or a mouse press and shows the label or detail
 * of the object it hits, hiding the one shown before. RayHit drives showtext and rayobject drives
 * showoption; each remembers its last target, which is how it knows what to hide. A ray that hits
 * nothing changes nothing, so the current label or detail stays up.
 */
#include "kit/labels/ray_labels.h"

#include "engine/core/field_check.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace Class8 {

void showtext::Showtext() {
    if (i_text)
        i_text->setActive(true);
    else
        engine::reportUnsetField(*this, "i_text");
}

void showtext::hidetext() {
    if (i_text)
        i_text->setActive(false);
    else
        engine::reportUnsetField(*this, "i_text");
}

void showtext::declare(engine::TypeBuilder<showtext>& t) {
    t.field("i_text", &showtext::i_text)
        .op("Showtext", &showtext::Showtext)
        .op("hidetext", &showtext::hidetext);
}

void RayHit::update() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    for (const engine::Touch& touch : world().input().touches()) {
        const auto hit = engine::raycast(
            camera->screenPointToRay(engine::Vector3(touch.position.x, touch.position.y, 0.f)));
        // Touches that hit nothing, or whose tap count is not 1, are passed over before any label
        // is touched.
        if (!hit || !hit->gameObject || touch.tapCount != 1) continue;
        // Hiding comes first, so tapping the same part again ends with its label shown. An object
        // without a label also hides the current one, while hit_obj keeps the old part.
        if (hit_obj)
            if (auto* label = hit_obj->getComponent<showtext>()) label->hidetext();
        if (auto* label = hit->gameObject->getComponent<showtext>()) {
            hit_obj = hit->gameObject;
            label->Showtext();
        }
    }
}

void RayHit::declare(engine::TypeBuilder<RayHit>& t) {
    t.field("hit_obj", &RayHit::hit_obj);
}

}  // namespace Class8

namespace Class6 {

void showoption::showdetail() {
    if (_source) {
        // The clip is assigned on each call, before play(), so the source plays this object's
        // sound. An unset source does not keep the detail view from opening.
        _source->clip = clip;
        _source->play();
    } else {
        engine::reportUnsetField(*this, "_source");
    }
    if (holder)
        holder->setActive(true);
    else
        engine::reportUnsetField(*this, "holder");
}

void showoption::hidedetail() {
    // Only the view is closed; a sound started by showdetail() is not stopped here.
    if (holder)
        holder->setActive(false);
    else
        engine::reportUnsetField(*this, "holder");
}

void showoption::declare(engine::TypeBuilder<showoption>& t) {
    t.field("clip", &showoption::clip)
        .field("_source", &showoption::_source)
        .field("holder", &showoption::holder)
        .op("showdetail", &showoption::showdetail)
        .op("hidedetail", &showoption::hidedetail);
}

void rayobject::update() {
    const engine::InputSystem& in = world().input();
    if (!in.getMouseButtonDown(0)) return;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Vector2 p = in.mousePosition();
    const auto hit = engine::raycast(camera->screenPointToRay(engine::Vector3(p.x, p.y, 0.f)));
    if (!hit || !hit->gameObject) return;
    if (_show) _show->hidedetail();
    // This is null when the pressed object has no showoption: the old detail is then closed and no
    // new one opens.
    _show = hit->gameObject->getComponent<showoption>();
    if (_show) _show->showdetail();
}

}  // namespace Class6
