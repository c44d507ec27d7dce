/*
 * Runs the conductors table, from a touch on an object to the answer about it. Each objecthit
 * casts the first touch into the scene, and the one whose name matches puts itself in the shared
 * objHit slot and opens the question panel. The answer buttons in questionCheck then work on that
 * slot, show the matching panel and set point if the answer fits the object's flags. randonText
 * stands apart and only picks a prompt.
 */
#include "science/physics/heat/objecthit.h"

#include <optional>

#include "engine/core/field_check.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/math/vector3.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace Class7 {

namespace {

void show(const engine::Ref<engine::GameObject>& o, bool on) {
    if (o) o->setActive(on);
}

}  // namespace

// The slot is static, so the start of one object empties it for the whole table.
void objecthit::start() {
    objHit.clear();
}

// Reacts only in the frame a touch begins, so a held or dragged finger does not reopen the
// question. Every objecthit makes this cast itself and then decides whether the hit is its own.
void objecthit::update() {
    engine::InputSystem& input = world().input();
    if (input.touchCount() == 0) return;
    touch = input.getTouch(0);
    if (touch.phase != engine::TouchPhase::Began) return;
    engine::log::info("1");
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    const std::optional<engine::RaycastHit> hit =
        engine::raycast(cam->screenPointToRay(engine::Vector3(touch.position.x, touch.position.y, 0.f)));
    if (!hit || !hit->gameObject) return;
    engine::log::info("2");
    if (!hit_obj) return;
    engine::log::info("3");
    // Objects are matched by name, not identity, so two that share a name would both answer one
    // touch. Names on the table have to be unique.
    if (hit->gameObject->name != gameObject().name) return;
    engine::log::info("4");
    // The previously touched object is reset before PlaceObjects offers this one to the slot;
    // afterwards the slot could no longer be relied on to reach it.
    if (objHit) {
        engine::log::info("5");
        objHit->ObjReset();
    }
    engine::log::info("Object Touched");
    PlaceObjects();
}

void objecthit::ObjReset() {
    engine::log::info("Reset Function Called");
    show(targetObject, true);
    show(hit_obj, false);
}

// The texts are filled before the panels change, and both answer panels are closed so that an
// earlier object's answer does not stay beside the new question.
void objecthit::PlaceObjects() {
    objHit.offer(this);
    if (insulatorText) insulatorText->setText(insText);
    if (conductorText) conductorText->setText(conText);
    show(targetObject, true);
    show(hit_obj, false);
    show(conductorPanel, false);
    show(insulatorPanel, false);
    show(quesPanel, true);
}

// Sets point on this object directly, without the slot or the panels that questionCheck uses.
void objecthit::checkinsulaator() {
    if (IsInsulator) point = true;
}

void objecthit::checkconductor() {
    if (IsConductor) point = true;
}

void objecthit::declare(engine::TypeBuilder<objecthit>& t) {
    t.field("IsInsulator", &objecthit::IsInsulator)
        .field("IsConductor", &objecthit::IsConductor)
        .field("hit_obj", &objecthit::hit_obj)
        .field("targetObject", &objecthit::targetObject)
        .field("conductorText", &objecthit::conductorText)
        .field("insulatorText", &objecthit::insulatorText)
        .field("conText", &objecthit::conText)
        .field("insText", &objecthit::insText)
        .field("conductorPanel", &objecthit::conductorPanel)
        .field("insulatorPanel", &objecthit::insulatorPanel)
        .field("quesPanel", &objecthit::quesPanel)
        .field("point", &objecthit::point)
        .op("ObjReset", &objecthit::ObjReset)
        .op("PlaceObjects", &objecthit::PlaceObjects)
        .op("checkinsulaator", &objecthit::checkinsulaator)
        .op("checkconductor", &objecthit::checkconductor);
}

// Returns null after logging a warning when nothing has been touched, so callers must test the
// result.
objecthit* questionCheck::touched() {
    objecthit* o = objecthit::objHit.get();
    if (!o) engine::log::warning(describe() + ": no object has been touched yet (objecthit.objHit)");
    return o;
}

// The insulator panel opens whether or not the answer is right; only point depends on the flag. A
// wrong answer leaves point as it was, so an earlier right one still counts.
void questionCheck::CheckInsulator() {
    objecthit* o = touched();
    if (!o) return;
    show(o->quesPanel, false);
    show(o->insulatorPanel, true);
    if (o->IsInsulator) o->point = true;
}

void questionCheck::CheckConductor() {
    objecthit* o = touched();
    if (!o) return;
    show(o->quesPanel, false);
    show(o->conductorPanel, true);
    if (o->IsConductor) o->point = true;
}

void questionCheck::declare(engine::TypeBuilder<questionCheck>& t) {
    t.op("CheckInsulator", &questionCheck::CheckInsulator)
        .op("CheckConductor", &questionCheck::CheckConductor);
}

void randonText::start() {
    CallNext();
}

// Of the six values 0 to 5, three (0, 1, 2) ask for a conductor, 3 blanks the prompt and two (4,
// 5) ask for an insulator. The number is drawn before the field check, so a value is used up even
// when selectdisplay is unset.
void randonText::CallNext() {
    const int r = engine::random().rangeInclusive(0, 5);
    if (!engine::fieldSet(*this, selectdisplay, "selectdisplay")) return;
    if (r <= 2)
        selectdisplay->setText("Slect Conductor");
    else if (r == 3)
        selectdisplay->setText("");
    else
        selectdisplay->setText("Slect Insulator");
}

void randonText::declare(engine::TypeBuilder<randonText>& t) {
    t.field("selectdisplay", &randonText::selectdisplay).op("CallNext", &randonText::CallNext);
}

}  // namespace Class7
