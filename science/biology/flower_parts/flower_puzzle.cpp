/*
 * Ends the flower puzzle and drives the learn view. A snapped piece asks the shared checker to
 * check, and won carries out the closing steps. Separately, plantLearnScript turns a click into a
 * ray, and matches the part it hits by name to the label to show.
 */
#include "science/biology/flower_parts/flower_puzzle.h"

#include "engine/core/field_check.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "kit/labelling/labelling_refs.h"

namespace Class6 {

void FlowerPiecePolicy::snapped() {
    // A checker must exist whenever a piece snaps, as its pointer is used directly.
    elementcontainrep::checker()->checkingstart();
}

void elementcontainrep::won() {
    setWinText(winstring);
    postWin();
    stopAndHideTimer();
    kit::labelling::showRequired(*this, highlight, "highlight", false);
    // Despite its name, objhide is passed true here, where highlight is passed false.
    kit::labelling::showRequired(*this, objhide, "objhide", true);
    if (cam && !isAR) cam->setEnabled(true);
    if (_panel)
        _panel->starttut();
    else
        engine::reportUnsetField(*this, "_panel", engine::LogLevel::Warning);
}

void elementcontainrep::declare(engine::TypeBuilder<elementcontainrep>& t) {
    declareChecker(t);
    t.field("highlight", &elementcontainrep::highlight)
        .field("winstring", &elementcontainrep::winstring)
        .field("cam", &elementcontainrep::cam)
        .field("objhide", &elementcontainrep::objhide)
        .field("_panel", &elementcontainrep::_panel)
        .field("isAR", &elementcontainrep::isAR);
}

// Both callers pass an index into plantParts, so an entry may be missing here; that gives a
// warning and changes nothing.
void plantLearnScript::showName(int index, bool visible) {
    if (index < 0 || index >= static_cast<int>(partNames.size()) || !partNames[static_cast<size_t>(index)]) {
        engine::reportUnsetField(*this, ("partNames[" + std::to_string(index) + "]"),
                                 engine::LogLevel::Warning);
        return;
    }
    partNames[static_cast<size_t>(index)]->setActive(visible);
}

void plantLearnScript::update() {
    if (!world().input().getMouseButtonDown(0)) return;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Vector2 p = world().input().mousePosition();
    const auto found = engine::raycast(camera->screenPointToRay(engine::Vector3(p.x, p.y, 0.f)));
    if (!found || !found->gameObject) return;
    hit = *found;
    engine::log::info("RayCastHit");
    if (!found->gameObject->compareTag("Player")) return;
    engine::log::info("hit plantPart");
    // Hiding comes before showing so that a second click on the same part leaves its name visible.
    // A tagged object that matches no part leaves no name shown and prevIndex unchanged.
    showName(prevIndex, false);
    DisplayInfo(&found->gameObject->transform());
}

void plantLearnScript::DisplayInfo(engine::Transform* Tr) {
    if (!Tr) return;
    const std::string& name = Tr->gameObject().name;
    for (size_t i = 0; i < plantParts.size(); ++i) {
        // Matches by name, not identity, so of several parts with one name the first in the list
        // decides the label.
        if (plantParts[i] && plantParts[i]->name == name) {
            showName(static_cast<int>(i), true);
            prevIndex = static_cast<int>(i);
            return;
        }
    }
}

void plantLearnScript::declare(engine::TypeBuilder<plantLearnScript>& t) {
    t.field("plantParts", &plantLearnScript::plantParts)
        .field("partNames", &plantLearnScript::partNames)
        .field("prevIndex", &plantLearnScript::prevIndex);
}

}  // namespace Class6
