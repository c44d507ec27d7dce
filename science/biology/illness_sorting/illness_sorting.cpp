/*
 * Runs the illness sorting game and its learn screen. A dragged item is released over whatever a
 * downward ray finds; a target tag places it for good, and anything else sends it home. Each
 * placement raises the shared MasterScript1's snapedCount, while a right one also raises a counter
 * for its kind. MasterScript1 compares those counts every frame and shows a panel once twelve
 * items are placed. The learn screen stands apart: its first button press plays the entrance
 * animations, and each press reorders the two contents.
 */
#include "science/biology/illness_sorting/illness_sorting.h"

#include <limits>

#include "engine/core/field_check.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "kit/pointer/pointer_ray.h"
#include "science/biology/illness_sorting/register_illness_sorting.h"

namespace Class9 {

namespace {

// A pathogen counts only in the bin of its own name.
struct BinMatch {
    const char* tag;
    const char* bin;
    // A pointer to member, so one loop in place() can raise whichever counter belongs to the
    // matched row.
    int MasterScript1::*counter;
};

// The first text is compared with the item's tag, the second with the bin object's name. The bins
// share one tag in targetTag, so the name is what tells them apart.
constexpr BinMatch kBins[] = {
    {"Bacteria", "Bacteria-Bin", &MasterScript1::bactCount},
    {"Virus", "Virus-Bin", &MasterScript1::virusCount},
    {"Fungi", "Fungi-Bin", &MasterScript1::fungiCount},
    {"Protozoa", "Protozoa-Bin", &MasterScript1::protoCount},
};

}  // namespace

// ---- items ----

void DragScript::start() {
    // The pose that sendHome() restores after a miss, taken before any drag can move the item.
    initpos = transform().position();
    initrot = transform().rotation();
    // The lift comes after the press, so the height it gives is the one kept while dragging.
    drag_.rule.constraint = kit::DragConstraint::KeepAxes;
    drag_.rule.held[1] = true;
    drag_.rule.depthFromObject = true;
}

void DragScript::onMouseDown() {
    if (isSnapped) {
        engine::log::info(kSnappedLine);
        return;
    }
    const engine::Camera* camera = engine::Camera::main();
    // Without a camera no drag begins, and onMouseDrag() then leaves at its dragging() check.
    if (!camera) return;
    screenPoint = camera->worldToScreenPoint(transform().position());
    if (!drag_.begin(gameObject(), engine::input().mousePosition())) return;
    offset = drag_.offset();
    transform().setPosition(transform().position() + engine::Vector3(0.f, elevationValue, 0.f));
}

void DragScript::onMouseDrag() {
    if (isSnapped) {
        engine::log::info(kSnappedLine);
        return;
    }
    if (!drag_.dragging()) return;
    if (const engine::Camera* camera = engine::Camera::main())
        screenPoint = camera->worldToScreenPoint(transform().position());
    drag_.follow(engine::input().mousePosition());
    if (objectNameTxt) objectNameTxt->text = objNameString;
}

void DragScript::onMouseUp() {
    // Cleared before the snapped check, so the name disappears on every release.
    if (objectNameTxt) objectNameTxt->text.clear();
    // A placed item must not reach place() again, or it would be counted twice.
    if (isSnapped) return;
    drag_.end();
    // The infinite reach lets an item be released at any height above its target.
    auto hit = kit::rayBelow(gameObject(), std::numeric_limits<float>::infinity());
    if (hit && hit->gameObject) {
        // The index of the matching tag selects the rule in place(). If two entries were equal,
        // the lower index would win.
        for (int which = 0; which < 3; ++which) {
            if (hit->gameObject->tag == targetTag[static_cast<size_t>(which)]) {
                place(*hit->gameObject, which);
                return;
            }
        }
    }
    sendHome();
}

// Expects an item that is not yet snapped. snapedCount rises for right and wrong placements alike,
// whereas the counters for each kind rise for right ones, and the verdict rests on that
// difference.
void DragScript::place(engine::GameObject& target, int which) {
    isSnapped = true;
    MasterScript1* master = MasterScript1::instance.get();
    if (master)
        ++master->snapedCount;
    else
        engine::log::error(describe() + ": no MasterScript1 in the scene to count the placed item");
    const engine::Vector3 at = target.transform().position();
    if (which == 0) {
        const engine::Vector3 own = transform().position();
        // Takes the target's height but keeps x and z, so healthy items stay where they were
        // dropped: an item at (3, 5, 1) on a target at (0, 1, 0) ends at (3, 1, 1).
        transform().setPosition(engine::Vector3(own.x, at.y, own.z));
        if (master && gameObject().compareTag("Healthy")) ++master->healthyCount;
        return;
    }
    transform().setPosition(at);
    // Sets the scale outright instead of multiplying it, so placed items get 0.5 whatever their
    // earlier scale.
    transform().localScale = engine::Vector3(kPlacedScale, kPlacedScale, kPlacedScale);
    if (which == 1) {
        if (master && gameObject().compareTag("Unhealthy")) ++master->unhealthyCount;
        return;
    }
    // A "Virus" item in "Fungi-Bin" matches no row: it stays placed and counted in snapedCount,
    // but adds nothing towards a win.
    for (const BinMatch& m : kBins)
        if (master && gameObject().compareTag(m.tag) && target.name == m.bin) ++(master->*m.counter);
}

void DragScript::sendHome() {
    isSnapped = false;
    transform().setPosition(initpos);
    transform().setRotation(initrot);
}

void DragScript::declare(engine::TypeBuilder<DragScript>& t) {
    t.field("screenPoint", &DragScript::screenPoint)
        .field("offset", &DragScript::offset)
        .field("pos1", &DragScript::pos1)
        .field("initrot", &DragScript::initrot)
        .field("initpos", &DragScript::initpos)
        .field("targetTag", &DragScript::targetTag)
        .field("elevationValue", &DragScript::elevationValue)
        .field("isSnapped", &DragScript::isSnapped)
        .field("objectNameTxt", &DragScript::objectNameTxt)
        .field("objNameString", &DragScript::objNameString);
}

// ---- the verdict ----

void MasterScript1::awake() {
    instance.offer(this);
}

void MasterScript1::start() {
    if (engine::fieldSet(*this, winPanel, "winPanel")) winPanel->setActive(false);
    if (engine::fieldSet(*this, losePanel, "losePanel")) losePanel->setActive(false);
}

void MasterScript1::update() {
    round_.tick();
    // Must come before allRight(), which adds up this total and not the four bin counters.
    pathogensCount = bactCount + virusCount + fungiCount + protoCount;
    if (snapedCount != kItems) return;
    // A placed item adds at most one to the sum, so 12 means that all are right: 5 healthy, 3
    // unhealthy and 4 pathogens win, while one misplaced item leaves 11 and loses.
    const bool won = allRight();
    if (won)
        round_.win();
    else
        round_.lose();
    const engine::Ref<engine::GameObject>& shown = won ? winPanel : losePanel;
    if (engine::fieldSet(*this, shown, won ? "winPanel" : "losePanel")) shown->setActive(true);
}

void MasterScript1::declare(engine::TypeBuilder<MasterScript1>& t) {
    t.field("winPanel", &MasterScript1::winPanel)
        .field("losePanel", &MasterScript1::losePanel)
        .field("healthyCount", &MasterScript1::healthyCount)
        .field("unhealthyCount", &MasterScript1::unhealthyCount)
        .field("pathogensCount", &MasterScript1::pathogensCount)
        .field("bactCount", &MasterScript1::bactCount)
        .field("virusCount", &MasterScript1::virusCount)
        .field("fungiCount", &MasterScript1::fungiCount)
        .field("protoCount", &MasterScript1::protoCount)
        .field("snapedCount", &MasterScript1::snapedCount);
}

// ---- the learn screen ----

void LearnScript::start() {
    firstClick = true;
    // Discards any list from the scene and leaves two null slots, which bringFirst() can test if
    // the panel is unset or has too few children.
    contentChild.assign(2, nullptr);
    if (!engine::fieldSet(*this, contentPanel, "contentPanel")) return;
    if (contentPanel->childCount() < contentChild.size())
        engine::log::error(describe() + ": contentPanel has " + std::to_string(contentPanel->childCount()) +
                           " children, not two contents");
    // Bounded on both sides: a missing child leaves its slot null, and children past the second
    // are ignored.
    for (size_t i = 0; i < contentChild.size() && i < contentPanel->childCount(); ++i)
        contentChild[i] = &contentPanel->child(i);
}

void LearnScript::Infectious() {
    // Whichever of the two buttons is pressed first plays the animations; later presses just
    // reorder.
    if (firstClick) AnimateObjects();
    bringFirst(0);
}

void LearnScript::NonInfectious() {
    if (firstClick) AnimateObjects();
    bringFirst(1);
}

// Moves the content that was first at start, whatever the index: 0 puts it in front, and 1 puts it
// second, which brings the other content forward.
void LearnScript::bringFirst(int siblingIndex) {
    if (contentChild.empty() || !contentChild[0]) {
        engine::log::error(describe() + ": contentChild has no first content to move");
        return;
    }
    contentChild[0]->setSiblingIndex(siblingIndex);
}

// The field name serves the error messages alone; a missing object or Animator is reported and the
// other animations still play.
void LearnScript::playOn(const engine::Ref<engine::GameObject>& target, const char* field,
                         const char* state) {
    if (!engine::fieldSet(*this, target, field)) return;
    if (auto* animator = target->getComponent<engine::Animator>())
        animator->play(state);
    else
        engine::log::error(describe() + ": " + field + " has no Animator to play \"" + state + "\"");
}

void LearnScript::AnimateObjects() {
    playOn(Btn_Non_Infect, "Btn_Non_Infect", "Button_nonInfect");
    playOn(Btn_Infect, "Btn_Infect", "Button_Infect");
    playOn(Panel_Infect, "Panel_Infect", "InfectPanel");
    playOn(Panel_Non_Infect, "Panel_Non_Infect", "NonInfectPanel");
    // The text must match the name under which declare() registers Hold.
    startStep("Hold");
    firstClick = false;
}

engine::Step LearnScript::Hold() {
    // The wait suspends this step without blocking the frame, so the dummy panels stay up for two
    // seconds after the animations start.
    co_await engine::seconds(kHoldSeconds);
    if (engine::fieldSet(*this, DummyPanel1, "DummyPanel1")) DummyPanel1->setActive(false);
    if (engine::fieldSet(*this, DummyPanel2, "DummyPanel2")) DummyPanel2->setActive(false);
    playOn(homeButton, "homeButton", "HomeBtn");
}

void LearnScript::TypesofNonIfectious() {
    if (engine::fieldSet(*this, TypesPanel, "TypesPanel")) TypesPanel->setActive(true);
}

void LearnScript::BackBtn() {
    if (engine::fieldSet(*this, TypesPanel, "TypesPanel")) TypesPanel->setActive(false);
}

void LearnScript::declare(engine::TypeBuilder<LearnScript>& t) {
    t.field("contentPanel", &LearnScript::contentPanel)
        .field("contentChild", &LearnScript::contentChild)
        .field("Btn_Infect", &LearnScript::Btn_Infect)
        .field("Btn_Non_Infect", &LearnScript::Btn_Non_Infect)
        .field("Panel_Infect", &LearnScript::Panel_Infect)
        .field("Panel_Non_Infect", &LearnScript::Panel_Non_Infect)
        .field("DummyPanel1", &LearnScript::DummyPanel1)
        .field("DummyPanel2", &LearnScript::DummyPanel2)
        .field("homeButton", &LearnScript::homeButton)
        .field("TypesPanel", &LearnScript::TypesPanel)
        .field("firstClick", &LearnScript::firstClick)
        .op("Infectious", &LearnScript::Infectious)
        .op("NonInfectious", &LearnScript::NonInfectious)
        .op("TypesofNonIfectious", &LearnScript::TypesofNonIfectious)
        .op("BackBtn", &LearnScript::BackBtn)
        .op("AnimateObjects", &LearnScript::AnimateObjects)
        .op("Hold", &LearnScript::Hold);
}

}  // namespace Class9

void registerIllnessSorting(engine::Registry& r) {
    r.add<Class9::DragScript>("Class9.DragScript");
    r.add<Class9::MasterScript1>("Class9.MasterScript1");
    r.add<Class9::LearnScript>("Class9.LearnScript");
}
