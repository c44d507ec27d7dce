/*
 * Runs the plant cell puzzle, from the countdown to the reveal of the finished cell. A piece that
 * snaps calls checkingstart() through its policy, and once the board is complete that swaps the
 * objects, moves the camera and records the win. update() either counts down or turns the finished
 * cell, and isRotation decides which.
 */
#include "science/biology/grade8_labelling/plant_cell.h"

#include "engine/core/field_check.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/quaternion.h"

namespace Class8::plantcell {

void elementcontain1resp::update() {
    // Set by checkingstart(); the return below keeps a finished board from ticking on and losing.
    if (isRotation) {
        // Per frame, not per second.
        if (objshow) objshow->transform().rotate(engine::Vector3(0.f, 1.f, 0.f), speed, engine::Space::Self);
        return;
    }
    if (!running()) return;
    if (countDown(world().time().deltaTime())) {
        setWinText("You Loose");
        this->rounds_.lose();
    }
}

void elementcontain1resp::checkingstart() {
    // Runs after each snap, so the reveal waits until the snapped count equals totalcount: with a
    // total of 6, the fifth snap stops here.
    if (!complete()) return;
    kit::labelling::showRequired(*this, objhide1, "objhide1", false);
    kit::labelling::showRequired(*this, objhide2, "objhide2", false);
    kit::labelling::showRequired(*this, objshow, "objshow", true);
    isRotation = true;
    if (mCam) {
        mCam->transform().setPosition(engine::Vector3(0.f, 4.3f, -8.f));
        mCam->transform().setRotation(engine::Quaternion::euler(12.f, 0.f, 0.f));
    } else {
        engine::reportUnsetField(*this, "mCam", engine::LogLevel::Warning);
    }
    showWon();
    this->rounds_.win();
}

void elementcontain1resp::declare(engine::TypeBuilder<elementcontain1resp>& t) {
    declareGrade8(t);
    t.field("isRotation", &elementcontain1resp::isRotation)
        .field("speed", &elementcontain1resp::speed)
        .field("mCam", &elementcontain1resp::mCam)
        .field("objhide1", &elementcontain1resp::objhide1)
        .field("objhide2", &elementcontain1resp::objhide2)
        .field("objshow", &elementcontain1resp::objshow)
        .op("checkingstart", &elementcontain1resp::checkingstart);
}

}  // namespace Class8::plantcell
