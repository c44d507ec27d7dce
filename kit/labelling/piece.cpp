/*
 * Lets the pointer drag a piece and, on release, either locks it onto its target point or sends it
 * back to where it started. start() records the home position and the collider that release()
 * depends on, so it has to run first. A press goes through grab(), each drag frame through
 * follow(), and the derived class's mouse-up calls release() with its own test and feedback. Once
 * hassnaped is set, press, drag and release all return at once, so a locked piece stays put.
 */
#include "kit/labelling/piece.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/store/device.h"
#include "kit/drag_depth/drop_resolvers.h"
#include "kit/labelling/labelling_refs.h"

namespace kit::labelling {

bool containmentSnap(const engine::Collider& col, const engine::Vector3& target) {
    return kit::colliderHolds(col, target, kit::Edge::Counts);
}

bool distanceSnap(const engine::Vector3& piece, const engine::Vector3& target) {
    return kit::withinOwnTarget(piece, target, 1.f, kit::Edge::Excluded);
}

void PieceCore::start() {
    initpos = transform().position();
    col = gameObject().getComponent<engine::Collider>();
    if (logsName_) engine::log::info(gameObject().name);
    // Index 1 is the y axis: the piece keeps its height while the pointer moves it along the
    // others.
    drag_.rule.constraint = kit::DragConstraint::KeepAxes;
    drag_.rule.held[1] = true;
    drag_.rule.depthFromObject = true;
}

void PieceCore::grab(float liftPixels) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        warnUnset(*this, "screenPoint (no main camera)");
        return;
    }
    screenPoint = camera->worldToScreenPoint(transform().position());
    engine::Vector2 pointer = world().input().mousePosition();
    // Only the starting point is raised; follow() passes the bare pointer. With a lift of 20 and
    // the pointer at y 100, the drag begins from 120 but is followed from 100.
    pointer.y += liftPixels;
    if (drag_.begin(gameObject(), pointer)) offset = drag_.offset();
}

void PieceCore::follow() {
    const engine::Camera* camera = engine::Camera::main();
    // If grab() found no camera, no drag was begun and there is nothing to follow.
    if (!camera || !drag_.dragging()) return;
    screenPoint = camera->worldToScreenPoint(transform().position());
    drag_.follow(world().input().mousePosition());
}

void PieceCore::onMouseDown() {
    if (hassnaped) return;
    grab(grabLift_);
    writeLabel(textstring);
}

void PieceCore::onMouseDrag() {
    if (hassnaped) return;
    follow();
}

void PieceCore::writeLabel(const std::string& text) {
    if (flowertext)
        flowertext->text = text;
    else
        warnUnset(*this, "flowertext");
}

void PieceCore::playClip() {
    if (!audi) {
        warnUnset(*this, "audi");
        return;
    }
    audi->clip = clip;
    audi->play();
}

void PieceCore::moveOnto(const engine::Vector3& at) {
    transform().setPosition(at);
}

void PieceCore::goHome() {
    transform().setPosition(initpos);
}

void PieceCore::release(SnapTest test, SnapFeedback feedback, void (*snapped)()) {
    if (hassnaped) return;
    if (drag_.dragging()) drag_.end();
    // Without a collider the piece is neither tested nor sent home; it stays where it was dropped
    // and only its label is cleared.
    if (col) {
        bool fits = false;
        // An unset target counts as a miss, so the piece goes home after the warning.
        if (!pointcontain) {
            warnUnset(*this, "pointcontain");
        } else {
            const engine::Vector3 at = pointcontain->transform().position();
            fits = test == SnapTest::Containment ? containmentSnap(*col, at)
                                                 : distanceSnap(col->transform().position(), at);
        }
        if (fits) {
            moveOnto(pointcontain->transform().position());
            if (feedback == SnapFeedback::Vibrate) engine::vibrate();
            // The lock must be set before snapped() runs, because the checker counts pieces by
            // hassnaped and would otherwise miss this one.
            hassnaped = true;
            snapped();
            if (feedback == SnapFeedback::Sound) playClip();
        } else {
            goHome();
        }
    }
    writeLabel("");
}

}  // namespace kit::labelling
