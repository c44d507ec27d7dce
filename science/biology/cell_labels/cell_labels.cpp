/*
 * Runs a labelling game on two cell pictures, and a learning view that shows a description on a
 * press. A released label takes a free slot that its collider bounds overlap and writes its
 * objname into that slot, or else goes back to its starting place. Submit compares the slot names
 * with the expected lists, and win records whether the first or the second picture is being
 * judged.
 */
#include "science/biology/cell_labels/cell_labels.h"

#include <cmath>

#include "engine/core/field_check.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "kit/labelling/checker.h"
#include "kit/labelling/labelling_refs.h"
#include "play/results/analytics.h"

namespace Class9 {

namespace cells {

// The offset is measured at the object's own depth, so a drag keeps the gap between pointer and
// label instead of snapping the label's centre to the pointer.
void DragDrop::press() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    screenPoint = camera->worldToScreenPoint(transform().position());
    const engine::Vector2 p = world().input().mousePosition();
    offSet = transform().position() - camera->screenToWorldPoint(engine::Vector3(p.x, p.y, screenPoint.z));
}

void DragDrop::onMouseDrag() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    // The depth is read again on every drag because the move below puts the object at kDragZ,
    // which can differ from the depth at the press.
    screenPoint = camera->worldToScreenPoint(transform().position());
    const engine::Vector2 p = world().input().mousePosition();
    const engine::Vector3 at = camera->screenToWorldPoint(engine::Vector3(p.x, p.y, screenPoint.z)) + offSet;
    transform().setPosition(engine::Vector3(at.x, at.y, kDragZ));
}

// Besides the position, the y angle is set to 90 degrees, since LinkPiece1::update turns a label
// towards its anchor while it is away; x and z angles are kept.
void DragDrop::release() {
    transform().setPosition(startpos);
    const engine::Vector3 e = transform().eulerAngles();
    transform().setRotation(engine::Quaternion::euler(e.x, 90.f, e.z));
}

void LinkPiece1::awake() {
    auto paint = [this](engine::Renderer* r) {
        if (!r) return;
        // The shared material goes in before the colour, because assigning it afterwards would
        // replace the material that was coloured.
        if (lineMat) r->setSharedMaterial(lineMat);
        r->material().color = color;
    };
    paint(lineRenderer.get());
    if (lineRenderer) {
        lineRenderer->startColor = color;
        lineRenderer->endColor = color;
    }
    for (auto& head : arrowHeads) paint(head.get());
    // The fixed end of the line and the return position are both taken here, before start moves
    // the label to startpoint.
    positions[0] = transform().position();
    obj = positions[0];
}

void LinkPiece1::start() {
    if (startpoint) transform().setPosition(startpoint->transform().position());
}

void LinkPiece1::redraw() {
    positions[1] = transform().position();
    if (lineRenderer) lineRenderer->setPositions({positions[0], positions[1]});
}

void LinkPiece1::update() {
    redraw();
    // A label standing on its anchor has no direction to look in, so the turn is skipped within
    // 1e-5 units.
    if (engine::Vector3::distance(transform().position(), positions[0]) > 1e-5f)
        transform().lookAt(positions[0]);
}

// Lifting a placed label empties its slot's name, which is what marks a slot as free for
// freeSlotUnder. Clearing fix makes the next release look for a slot again.
void LinkPiece1::press() {
    engine::log::info("ishit");
    if (hit) {
        if (auto* slot = hit->getComponent<objectholder>()) slot->name.clear();
        hit.reset();
    }
    fix = false;
    DragDrop::press();
}

// Bounding boxes are compared, not exact shapes. If several free slots overlap the label, the
// first one the search yields is taken; a label without a collider finds none.
objectholder* LinkPiece1::freeSlotUnder() {
    const engine::Collider* own = gameObject().getComponent<engine::Collider>();
    if (!own) return nullptr;
    for (objectholder* slot : world().findObjectsOfType<objectholder>()) {
        const engine::Collider* c = slot->gameObject().getComponent<engine::Collider>();
        if (c && c->enabled() && slot->name.empty() && own->bounds().intersects(c->bounds())) return slot;
    }
    return nullptr;
}

// The name claims the slot and hit remembers it for a later press. A slot without a child is still
// claimed, but the label then stays where it was dropped.
void LinkPiece1::place(objectholder& slot) {
    fix = true;
    hit = &slot.gameObject();
    slot.name = objname;
    if (slot.gameObject().childCount() > 0)
        transform().setPosition(slot.gameObject().child(0).transform().position());
    else
        engine::reportUnsetField(slot, "first child (the place of a label)", engine::LogLevel::Warning);
    redraw();
}

void LinkPiece1::release() {
    // Placing needs no contact report of this very frame: the slots under the label are asked.
    if (!fix) {
        if (objectholder* slot = freeSlotUnder()) place(*slot);
    }
    if (fix) return;
    // DragDrop::release moves the object to startpos, so the return position must be copied there
    // first.
    startpos = obj;
    DragDrop::release();
    redraw();
}

void LinkPiece1::declare(engine::TypeBuilder<LinkPiece1>& t) {
    declareDrag(t);
    t.field("isThereYet", &LinkPiece1::isThereYet)
        .field("lineMat", &LinkPiece1::lineMat)
        .field("color", &LinkPiece1::color)
        .field("lineRenderer", &LinkPiece1::lineRenderer)
        .field("arrowHeads", &LinkPiece1::arrowHeads)
        .field("objname", &LinkPiece1::objname)
        .field("hit", &LinkPiece1::hit)
        .field("fix", &LinkPiece1::fix)
        .field("startpoint", &LinkPiece1::startpoint)
        .field("obj", &LinkPiece1::obj);
}

}  // namespace cells

// Slot i must hold exactly names[i], and an unset slot counts as an empty name. With 3 slots and 2
// names the result is false, at i = 2 at the latest; names beyond the last slot are not looked at.
bool result::allRight(const std::vector<engine::Ref<objectholder>>& slots,
                      const std::vector<std::string>& names) {
    for (size_t i = 0; i < slots.size(); ++i) {
        const std::string placed = slots[i] ? slots[i]->name : std::string();
        if (!slots[i])
            engine::reportUnsetField(*this, ("slot " + std::to_string(i)), engine::LogLevel::Warning);
        if (i >= names.size() || placed != names[i]) return false;
    }
    return true;
}

void result::verdict(bool won) {
    // The round is recorded before the panel is checked, so an unset panel costs only the display.
    rounds_.verdict(won);
    if (!resultPanel) {
        engine::reportUnsetField(*this, "resultPanel", engine::LogLevel::Warning);
        return;
    }
    if (auto* t = resultPanel->getComponentInChildren<engine::Text>(true))
        t->text = won ? "You Win" : "You Lose";
    resultPanel->setActive(true);
}

// Handles both stages. At win 0, a wrong first picture gives a lost verdict and leaves win at 0,
// while a right one gives no verdict yet: win becomes 1 and the second picture replaces the first.
// From then on either outcome goes to verdict.
void result::Submit() {
    engine::log::info(gameObject().name);
    if (win == 0) {
        if (!allRight(allobj1, correctval1)) {
            verdict(false);
            return;
        }
        win = 1;
        kit::labelling::showRequired(*this, plantcell, "plantcell", false);
        kit::labelling::showRequired(*this, animalcell, "animalcell", true);
        return;
    }
    verdict(allRight(allobj2, correctval2));
}

void result::hideTutorial() {
    kit::labelling::showRequired(*this, tutorialPanel, "tutorialPanel", false);
}

void result::declare(engine::TypeBuilder<result>& t) {
    t.field("correctval1", &result::correctval1)
        .field("correctval2", &result::correctval2)
        .field("allobj1", &result::allobj1)
        .field("allobj2", &result::allobj2)
        .field("plantcell", &result::plantcell)
        .field("animalcell", &result::animalcell)
        .field("win", &result::win)
        .field("tutorialPanel", &result::tutorialPanel)
        .field("resultPanel", &result::resultPanel)
        .op("Submit", &result::Submit)
        .op("hideTutorial", &result::hideTutorial);
}

namespace FundamentalUnitOfLife {

// The line is set once, from where both ends stand at wake-up, and does not follow them later. It
// is left alone unless the line and both ends are set.
void FundamentalUnitOfLifeLearn::awake() {
    if (_PointLine && Start && End)
        _PointLine->setPositions({Start->transform().position(), End->transform().position()});
}

// The description stays up after the mouse button is let go; the pointer leaving the object hides
// it.
void FundamentalUnitOfLifeLearn::onMouseDown() {
    kit::labelling::showRequired(*this, _Discription, "_Discription", true);
}

void FundamentalUnitOfLifeLearn::onMouseExit() {
    kit::labelling::showOptional(_Discription, false);
}

void FundamentalUnitOfLifeLearn::declare(engine::TypeBuilder<FundamentalUnitOfLifeLearn>& t) {
    t.field("_Discription", &FundamentalUnitOfLifeLearn::_Discription)
        .field("_PointLine", &FundamentalUnitOfLifeLearn::_PointLine)
        .field("Start", &FundamentalUnitOfLifeLearn::Start)
        .field("End", &FundamentalUnitOfLifeLearn::End);
}

}  // namespace FundamentalUnitOfLife

}  // namespace Class9
