/*
 * Shows panels, moves holders and enlarges objects while the pointer is over them, and undoes this
 * when it leaves. The hover step repeats every frame, so each handler must give the same result
 * however often it runs: most write fixed values or a stored base, while the zoom body uses a
 * flag. Unset references are reported and the remaining steps still run.
 */
#include "kit/labels/hover_labels.h"

#include "engine/core/field_check.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"

namespace {

const engine::Vector3 kGrow(0.2f, 0.2f, 0.2f);

void show(const engine::Component& who, const engine::Ref<engine::GameObject>& object, const char* field,
          bool visible) {
    if (object)
        object->setActive(visible);
    else
        engine::reportUnsetField(who, field);
}

void place(const engine::Component& who, const engine::Ref<engine::GameObject>& object, const char* field,
           const engine::Vector3& at) {
    if (object)
        object->transform().setPosition(at);
    else
        engine::reportUnsetField(who, field);
}

}  // namespace

namespace Class6 {

void LearnQuantities::onMouseOver() {
    // The panel and the holder are handled separately, so one being unset does not stop the other.
    show(*this, Panel, "Panel", true);
    place(*this, Holder, "Holder", engine::Vector3(0.f, 0.f, 0.f));
}

void LearnQuantities::onMouseExit() {
    show(*this, Panel, "Panel", false);
    // Leaving moves the holder to z 4, and hovering brings it back to z 0. All three coordinates
    // are overwritten, so its placing in the scene is not kept.
    place(*this, Holder, "Holder", engine::Vector3(0.f, 0.f, 4.f));
}

void LearnQuantities::declare(engine::TypeBuilder<LearnQuantities>& t) {
    t.field("Panel", &LearnQuantities::Panel).field("Holder", &LearnQuantities::Holder);
}

void brieftext::start() {
    // This is the base for both hover and leave, so it must be read before the first hover changes
    // the scale.
    initscale = transform().localScale;
}

void brieftext::onMouseOver() {
    // Adding to the stored base instead of the current scale stops growth from piling up: a base
    // of 1 gives 1.2 on every hover frame.
    transform().localScale = initscale + kGrow;
    show(*this, panel, "panel", true);
    if (itext)
        itext->setText(content);
    else
        engine::reportUnsetField(*this, "itext");
}

void brieftext::onMouseExit() {
    transform().localScale = initscale;
    show(*this, panel, "panel", false);
}

void brieftext::declare(engine::TypeBuilder<brieftext>& t) {
    t.field("panel", &brieftext::panel)
        .field("itext", &brieftext::itext)
        .field("content", &brieftext::content);
}

}  // namespace Class6

namespace Class7 {

void LearnQuantities::onMouseOver() {
    show(*this, Panel, "Panel", true);
    // Works like the Class6 version, but the height comes from yPos, which is -2 unless the scene
    // sets it.
    place(*this, Holder, "Holder", engine::Vector3(0.f, yPos, 0.f));
}

void LearnQuantities::onMouseExit() {
    show(*this, Panel, "Panel", false);
    place(*this, Holder, "Holder", engine::Vector3(0.f, yPos, 4.f));
}

void LearnQuantities::declare(engine::TypeBuilder<LearnQuantities>& t) {
    t.field("Panel", &LearnQuantities::Panel)
        .field("Holder", &LearnQuantities::Holder)
        .field("yPos", &LearnQuantities::yPos);
}

void LearnB1::onMouseOver() {
    show(*this, thisPanel, "thisPanel", true);
    // These scales are absolute, so leaving sets the object to 1 whatever scale it had before.
    transform().localScale = engine::Vector3(1.2f, 1.2f, 1.2f);
}

void LearnB1::onMouseExit() {
    show(*this, thisPanel, "thisPanel", false);
    transform().localScale = engine::Vector3(1.f, 1.f, 1.f);
}

void LearnB1::declare(engine::TypeBuilder<LearnB1>& t) {
    t.field("thisPanel", &LearnB1::thisPanel);
}

}  // namespace Class7

namespace kit {

template <class Self>
void ZoomOnHoverBody<Self>::onMouseOver() {
    // The flag lets only the first hover frame of a visit grow the object; leaving sets it again
    // for the next visit.
    if (!zoom) return;
    transform().localScale = transform().localScale + kGrow;
    zoom = false;
}

template <class Self>
void ZoomOnHoverBody<Self>::onMouseExit() {
    // Takes off what the hover added, relative to the current scale: 1.5 grows to 1.7 and returns
    // to 1.5.
    transform().localScale = transform().localScale - kGrow;
    zoom = true;
}

template class ZoomOnHoverBody<Class7::Touch_RN>;
template class ZoomOnHoverBody<Class7::Touch_WW>;

}  // namespace kit
