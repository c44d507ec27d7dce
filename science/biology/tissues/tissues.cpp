/*
 * Lets pieces be dragged into slots and judges the result on request. Trigger and collision
 * contacts both feed one list of touched slots, from which a piece picks the slot it holds. On
 * release it jumps there and writes its index into the slot, or goes back to its starting pose.
 * The slots are the only link between dragging and judging: pieces write indexValue, and check
 * compares it with ans, shows the verdict and reports the round. A separate component sets the
 * scale of the learn pictures.
 */
#include "science/biology/tissues/tissues.h"

#include <string>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/graphic.h"
#include "science/biology/tissues/register_tissues.h"

namespace Class9 {

// ---- pieces ----

void SelectTissue::start() {
    // The pose at start is the home to which a release outside any slot returns the piece.
    initpos = transform().position();
    initrot = transform().rotation();
}

// Without a main camera no drag begins, and onMouseDrag then returns at once because dragging()
// stays false.
void SelectTissue::onMouseDown() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    screenPoint = camera->worldToScreenPoint(transform().position());
    if (drag_.begin(gameObject(), engine::input().mousePosition())) offset = drag_.offset();
}

void SelectTissue::onMouseDrag() {
    if (!drag_.dragging()) return;
    if (const engine::Camera* camera = engine::Camera::main())
        screenPoint = camera->worldToScreenPoint(transform().position());
    // Gets nothing but the pointer position: the depth and offset of the drag live in drag_, so
    // screenPoint and offset here are copies that do not steer the piece.
    drag_.follow(engine::input().mousePosition());
}

void SelectTissue::onMouseUp() {
    drag_.end();
    // Both are tested since b is a declared field that can be set apart from obj, and obj is
    // dereferenced next.
    if (b && obj) {
        // The null rotation keeps the piece turned as it is in the slot, while the way home below
        // restores the rotation too.
        place(obj->transform().position(), nullptr);
        if (auto* slot = obj->getComponent<TissueScript>()) {
            // This is the hand-over to the check, which looks at the slot and not at the piece. A
            // tagged object without a TissueScript still takes the piece, but its content can't be
            // judged, hence the error.
            slot->storeData = &gameObject();
            slot->indexValue = index;
        } else {
            engine::log::error(describe() + ": the slot " + obj->name + " has no TissueScript");
        }
        return;
    }
    place(initpos, &initrot);
    if (exit)
        if (auto* slot = exit->getComponent<TissueScript>()) slot->storeData = nullptr;
}

// A null r leaves the rotation alone. A piece without a body is moved by its transform instead.
void SelectTissue::place(const engine::Vector3& p, const engine::Quaternion* r) {
    if (auto* body = gameObject().getComponent<engine::Rigidbody>()) {
        body->setPosition(p);
        if (r) body->setRotation(*r);
        return;
    }
    transform().setPosition(p);
    if (r) transform().setRotation(*r);
}

// An earlier entry for the same slot is dropped before it is appended again, so a slot that
// reports both a trigger and a collision is listed once and the latest contact is always last.
// Entries whose object is gone are dropped on the way.
void SelectTissue::touched(engine::GameObject& other) {
    if (!other.compareTag(kSlotTag)) return;
    std::erase_if(touching_,
                  [&](const engine::Ref<engine::GameObject>& s) { return !s || s.get() == &other; });
    touching_.emplace_back(&other);
    b = true;
    obj = &other;
}

// A moving body's contacts reach a little ahead of it, so a contact with the slot passed may end
// after the one with the slot reached began: only the end of the slot held forgets it, and the
// piece then holds the slot it still touches, if any.
void SelectTissue::left(engine::GameObject& other) {
    if (!other.compareTag(kSlotTag)) return;
    std::erase_if(touching_,
                  [&](const engine::Ref<engine::GameObject>& s) { return !s || s.get() == &other; });
    exit = &other;
    // With A touched first and then B, B is held. If A ends, this returns and B stays held; if B
    // ends, the list is down to A, so A becomes the slot held again and b stays true. When the
    // last contact ends, obj is null and b false.
    if (obj && obj.get() != &other) return;
    obj = touching_.empty() ? nullptr : touching_.back().get();
    b = static_cast<bool>(obj);
}

void SelectTissue::onTriggerEnter(engine::Collider& other) {
    touched(other.gameObject());
}

void SelectTissue::onTriggerExit(engine::Collider& other) {
    left(other.gameObject());
}

// Contacts of solid colliders are treated just like triggers, so a slot may use either kind. A
// collision without a game object is ignored.
void SelectTissue::onCollisionEnter(engine::Collision& c) {
    if (c.gameObject) touched(*c.gameObject);
}

void SelectTissue::onCollisionExit(engine::Collision& c) {
    if (c.gameObject) left(*c.gameObject);
}

void SelectTissue::declare(engine::TypeBuilder<SelectTissue>& t) {
    t.field("screenPoint", &SelectTissue::screenPoint)
        .field("offset", &SelectTissue::offset)
        .field("pos1", &SelectTissue::pos1)
        .field("initrot", &SelectTissue::initrot)
        .field("initpos", &SelectTissue::initpos)
        .field("b", &SelectTissue::b)
        .field("obj", &SelectTissue::obj)
        .field("exit", &SelectTissue::exit)
        .field("index", &SelectTissue::index);
}

// ---- slots ----

void TissueScript::declare(engine::TypeBuilder<TissueScript>& t) {
    t.field("storeData", &TissueScript::storeData)
        .field("ans", &TissueScript::ans)
        .field("indexValue", &TissueScript::indexValue);
}

// ---- the check ----

void Tissue::update() {
    round_.tick();
}

// The count restarts at zero, so pressing again judges afresh. The tissue list gives only the
// number of rounds; what is judged is the script entry at the same index. With four tissues but
// three slots, index 3 logs an error, the count can reach 3 at most and the verdict is a loss.
void Tissue::check() {
    count = 0;
    for (size_t i = 0; i < tissue.size(); ++i) {
        if (i >= script.size() || !script[i]) {
            engine::log::error(describe() + ": script has no slot " + std::to_string(i) + " to judge");
            continue;
        }
        if (script[i]->indexValue == script[i]->ans) ++count;
    }
    const bool won = count == kRightToWin;
    // The panel is shown only at the end of this method, so its text is looked up while the panel
    // may still be hidden.
    engine::Text* verdict = resultPanel ? resultPanel->getComponentInChildren<engine::Text>(true) : nullptr;
    if (verdict)
        verdict->text = won ? "You Win" : "You Lose";
    else
        engine::log::error(describe() + ": resultPanel has no text for the verdict");
    // The result is reported even if the panel or its text is missing.
    if (won)
        round_.win();
    else
        round_.lose();
    if (resultPanel) resultPanel->setActive(true);
}

// Reloading the scene puts pieces, slots and count back together, so none of them needs a reset of
// its own.
void Tissue::Restart() {
    world().scenes().reloadActiveByIndex(describe());
}

void Tissue::declare(engine::TypeBuilder<Tissue>& t) {
    t.field("resultPanel", &Tissue::resultPanel)
        .field("tissue", &Tissue::tissue)
        .field("script", &Tissue::script)
        .field("count", &Tissue::count)
        .op("check", &Tissue::check)
        .op("Restart", &Tissue::Restart);
}

// ---- learn pictures ----

void TissueLearn::ScaleIn() {
    // Sets an absolute scale on all three axes, so repeated calls don't add up, and a scale the
    // picture had before is lost. ScaleOut works the same way with kLarge.
    transform().localScale = engine::Vector3(kSmall, kSmall, kSmall);
}

void TissueLearn::ScaleOut() {
    transform().localScale = engine::Vector3(kLarge, kLarge, kLarge);
}

void TissueLearn::declare(engine::TypeBuilder<TissueLearn>& t) {
    t.op("ScaleIn", &TissueLearn::ScaleIn).op("ScaleOut", &TissueLearn::ScaleOut);
}

}  // namespace Class9

void registerTissues(engine::Registry& r) {
    r.add<Class9::SelectTissue>("Class9.SelectTissue");
    r.add<Class9::TissueScript>("Class9.TissueScript");
    r.add<Class9::Tissue>("Class9.Tissue");
    r.add<Class9::TissueLearn>("Class9.TissueLearn");
}
