/*
 * Runs a sorting exercise in which items are dragged from their slots into one of two trays and
 * judged together on submit. An item records its slot and position when it wakes, moves under a
 * temporary parent while held, and on release either joins a tray within reach or returns to its
 * slot. The slot's marker is shown while its item lies in a tray. Submitting reads the tray flags
 * that each item set on its last release, so the manager does not look at positions itself.
 */
#include "science/chemistry/mixtures/mixtures.h"

#include <cmath>
#include <string>

#include "engine/core/field_check.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"

namespace Class9::Class9Mixtures {

// ---- slots ----

void HolderType::awake() {
    // A marker drawn by a child is named in the scene; else the slot's own mesh is its marker.
    if (!thisMesh) thisMesh = gameObject().getComponent<engine::MeshRenderer>();
    // An item is expected to start in the slot, so the marker stays hidden until SetFilled(false)
    // shows it.
    if (engine::fieldSet(*this, thisMesh, "thisMesh")) thisMesh->setEnabled(false);
}

void HolderType::SetFilled(bool flag) {
    isFilled_ = flag;
    if (thisMesh) thisMesh->setEnabled(!flag);
}

void HolderType::declare(engine::TypeBuilder<HolderType>& t) {
    t.field("thisMesh", &HolderType::thisMesh)
        .field("isFilled", &HolderType::isFilled_)
        .op("SetFilled", &HolderType::SetFilled);
}

// ---- items ----

void DragDrop::awake() {
    mixtureManager = world().findObjectOfType<MixtureManager>(true);
    engine::fieldSet(*this, mixtureManager, "mixtureManager");
    // Home position and parent slot are read now because a pick-up moves the item under
    // TempHolder.
    originalPosition = transform().position();
    if (engine::GameObject* parent = gameObject().parent())
        OriginalHolder = parent->getComponent<HolderType>();
    engine::fieldSet(*this, OriginalHolder, "OriginalHolder");
    showLabel(false);
    // The item slides at its own height; its depth is read again before every move.
    drag_.rule.constraint = kit::DragConstraint::KeepAxes;
    drag_.rule.held[1] = true;
    drag_.rule.depthFromObject = true;
}

void DragDrop::showLabel(bool shown) {
    if (thisText) thisText->setActive(shown);
}

void DragDrop::onMouseDown() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    screenPoint = camera->worldToScreenPoint(transform().position());
    const engine::Vector2 pointer = engine::input().mousePosition();
    // Reparenting, label and sound come only after begin succeeds, so a refused drag leaves the
    // item under its present parent.
    if (!drag_.begin(gameObject(), {pointer.x, pointer.y + elevationValue})) return;
    offSet = drag_.offset();
    if (engine::fieldSet(*this, TempHolder, "TempHolder")) gameObject().setParent(TempHolder.get());
    showLabel(true);
    if (mixtureManager) mixtureManager->playPickUp(foodClip);
}

void DragDrop::onMouseDrag() {
    if (!drag_.dragging()) return;
    if (engine::Camera* camera = engine::Camera::main())
        screenPoint = camera->worldToScreenPoint(transform().position());
    drag_.follow(engine::input().mousePosition());
}

// Decides anew where the item belongs. isNotSet is raised first and CheckForPosition lowers it
// when a tray is within reach; if it is still raised after both tests, the tray flags are cleared
// and the item goes back to its slot. An item that joins a tray stays at the spot where it was let
// go.
void DragDrop::onMouseUp() {
    drag_.end();
    showLabel(false);
    isNotSet = true;
    engine::fieldSet(*this, HetrogeneousHolder, "HetrogeneousHolder");
    engine::fieldSet(*this, HomogeneousHolder, "HomogeneousHolder");
    if (CheckForPosition(HetrogeneousHolder.get())) {
        isInHetrogeneous = true;
        isInHomogeneous = false;
    }
    // Within reach of both trays, this second test decides.
    if (CheckForPosition(HomogeneousHolder.get())) {
        isInHomogeneous = true;
        isInHetrogeneous = false;
    }
    if (!isNotSet) {
        if (OriginalHolder) OriginalHolder->SetFilled(false);
        return;
    }
    isInHomogeneous = false;
    isInHetrogeneous = false;
    if (OriginalHolder) {
        gameObject().setParent(&OriginalHolder->gameObject());
        OriginalHolder->SetFilled(true);
    }
    transform().setPosition(originalPosition);
}

// Success also reparents the item and lowers isNotSet, so the order of the calls in onMouseUp
// matters. Reach is measured separately in x and z, giving a square area whose edge still counts;
// height is ignored.
bool DragDrop::CheckForPosition(engine::GameObject* holder) {
    if (!holder) return false;
    const engine::Vector3 at = transform().position();
    const engine::Vector3 centre = holder->transform().position();
    if (std::fabs(at.x - centre.x) > kReach || std::fabs(at.z - centre.z) > kReach) return false;
    isNotSet = false;
    gameObject().setParent(holder);
    return true;
}

// The return value says whether the item is in its right tray, isPlaced whether it is in either. A
// homogeneous item in the other tray sets isPlaced to true and returns false; one still in its
// slot gives false for both.
bool DragDrop::CheckPlacement(bool& isPlaced) const {
    isPlaced = isInHomogeneous || isInHetrogeneous;
    return isHomogeneous ? isInHomogeneous : isInHetrogeneous;
}

void DragDrop::declare(engine::TypeBuilder<DragDrop>& t) {
    t.field("offSet", &DragDrop::offSet)
        .field("screenPoint", &DragDrop::screenPoint)
        .field("originalPosition", &DragDrop::originalPosition)
        .field("isNotSet", &DragDrop::isNotSet)
        .field("elevationValue", &DragDrop::elevationValue)
        .field("isHomogeneous", &DragDrop::isHomogeneous)
        .field("isInHomogeneous", &DragDrop::isInHomogeneous)
        .field("isInHetrogeneous", &DragDrop::isInHetrogeneous)
        .field("HomogeneousHolder", &DragDrop::HomogeneousHolder)
        .field("HetrogeneousHolder", &DragDrop::HetrogeneousHolder)
        .field("TempHolder", &DragDrop::TempHolder)
        .field("OriginalHolder", &DragDrop::OriginalHolder)
        .field("thisText", &DragDrop::thisText)
        .field("foodClip", &DragDrop::foodClip)
        .field("mixtureManager", &DragDrop::mixtureManager);
}

// ---- the verdict ----

void MixtureManager::awake() {
    ResetGame();
}

void MixtureManager::update() {
    rounds_.round().tick();
}

void MixtureManager::playGirl(const char* state) {
    if (engine::fieldSet(*this, Girl, "Girl")) Girl->play(state, 0, 0.f);
}

void MixtureManager::ResetGame() {
    playGirl("Idle");
    if (WinPanel) WinPanel->setActive(false);
    if (LostPanel) LostPanel->setActive(false);
}

// Winning needs every item in its right tray, and the loop stops at the first that is not, so an
// item left in its slot loses as well. An empty list would otherwise pass as a win, hence the
// early return without a verdict. A null entry is logged and counts as a loss.
void MixtureManager::SubmitButtonClick() {
    if (ObjectsList.empty()) {
        engine::log::error(describe() + ": ObjectsList holds no items to judge");
        return;
    }
    bool won = true;
    for (size_t i = 0; i < ObjectsList.size() && won; ++i) {
        const DragDrop* item = ObjectsList[i].get();
        if (!item) {
            engine::log::error(describe() + ": ObjectsList has no item at " + std::to_string(i));
            won = false;
            break;
        }
        bool placed = false;
        won = item->CheckPlacement(placed);
    }
    if (won) {
        playGirl("PlayThumb");
        if (engine::fieldSet(*this, WinPanel, "WinPanel")) WinPanel->setActive(true);
    } else if (engine::fieldSet(*this, LostPanel, "LostPanel")) {
        LostPanel->setActive(true);
    }
    rounds_.verdict(won);
}

void MixtureManager::HideHint() {
    // The delayed method is named by a string, so renaming it must be matched here.
    invoke("HideHintObject", kHintSeconds);
}

void MixtureManager::HideHintObject() {
    if (engine::fieldSet(*this, Hint, "Hint")) Hint->setActive(false);
}

void MixtureManager::playPickUp(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!engine::fieldSet(*this, foodAsource, "foodAsource")) return;
    if (!clip) {
        engine::log::warning(describe() + ": an item has no foodClip to play");
        return;
    }
    // Items share one audio source, so picking up another replaces the clip set last.
    foodAsource->clip = clip;
    foodAsource->play();
}

void MixtureManager::declare(engine::TypeBuilder<MixtureManager>& t) {
    t.field("Girl", &MixtureManager::Girl)
        .field("Hint", &MixtureManager::Hint)
        .field("WinPanel", &MixtureManager::WinPanel)
        .field("LostPanel", &MixtureManager::LostPanel)
        .field("ObjectsList", &MixtureManager::ObjectsList)
        .field("foodAsource", &MixtureManager::foodAsource)
        .op("ResetGame", &MixtureManager::ResetGame)
        .op("SubmitButtonClick", &MixtureManager::SubmitButtonClick)
        .op("HideHint", &MixtureManager::HideHint)
        .op("HideHintObject", &MixtureManager::HideHintObject);
}

}  // namespace Class9::Class9Mixtures

void registerMixtures(engine::Registry& r) {
    using namespace Class9::Class9Mixtures;
    r.add<HolderType>("Class9.Class9Mixtures.HolderType");
    r.add<DragDrop>("Class9.Class9Mixtures.DragDrop");
    r.add<MixtureManager>("Class9.Class9Mixtures.MixtureManager");
}
