/*
 * Runs the reproduction puzzle and the learn view's organ texts. In the puzzle, update() counts
 * down until a win or a time-out sets gameComplete, while each snapped piece triggers
 * checkingstart(), which reveals the animated model once the board is complete. In the learn view,
 * the organs share one static reference, so opening a text closes the previous one.
 */
#include "science/biology/grade8_labelling/reproduction_animals.h"

#include "engine/core/field_check.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace Class8::ReproductionInAnimals {

using kit::labelling::enableOrWarn;

namespace Puzzle {

void elementcontainreproduction::start() {
    // Replaces any value loaded from the scene: eight entries in allcheck need eight snapped
    // pieces. The total is taken once, so a later change to the list would not update it.
    totalcount = static_cast<int>(allcheck.size());
    listen();
}

void elementcontainreproduction::update() {
    // gameComplete ends the countdown after either outcome, so the time-out branch below runs at
    // most once.
    if (gameComplete || !running()) return;
    if (countDown(world().time().deltaTime())) {
        gameComplete = true;
        setWinText("You Loose");
        this->rounds_.lose();
    }
}

void elementcontainreproduction::checkingstart() {
    if (!complete()) return;
    gameComplete = true;
    enableOrWarn(*this, _rotate.get(), "_rotate");
    if (digestive) {
        digestive->setEnabled(true);
        digestive->play("reproductiveorgan", 0, 0.f);
    } else {
        engine::reportUnsetField(*this, "digestive", engine::LogLevel::Warning);
    }
    enableOrWarn(*this, pivot.get(), "pivot");
    // Unlike the fields around it, an unset cam is passed over without a warning.
    if (cam) cam->setEnabled(true);
    kit::labelling::showRequired(*this, objhide, "objhide", false);
    enableOrWarn(*this, _scale.get(), "_scale");
    kit::labelling::showRequired(*this, Tut, "Tut", true);
    showWon();
    this->rounds_.win();
}

void elementcontainreproduction::declare(engine::TypeBuilder<elementcontainreproduction>& t) {
    declareGrade8(t);
    t.field("gameComplete", &elementcontainreproduction::gameComplete)
        .field("objhide", &elementcontainreproduction::objhide)
        .field("Tut", &elementcontainreproduction::Tut)
        .field("digestive", &elementcontainreproduction::digestive)
        .field("_scale", &elementcontainreproduction::_scale)
        .field("pivot", &elementcontainreproduction::pivot)
        .field("cam", &elementcontainreproduction::cam)
        .field("_rotate", &elementcontainreproduction::_rotate)
        .op("checkingstart", &elementcontainreproduction::checkingstart);
}

}  // namespace Puzzle

void reproductionlearn::showtext() {
    // hideobj is shared by all organs. The comparison with this leaves the text open when the same
    // organ is pressed twice.
    if (reproductionlearn* open = hideobj.get(); open && open != this) open->hidetext();
    kit::labelling::showRequired(*this, _obj, "_obj", true);
    hideobj = this;
    if (_audi) {
        // Assigned even when null, so the source does not keep another organ's clip.
        _audi->clip = clipplayed;
        // The organ's sound is heard as its text opens.
        if (clipplayed) _audi->play();
    }
}

void reproductionlearn::hidetext() {
    kit::labelling::showOptional(_obj, false);
}

void reproductionlearn::declare(engine::TypeBuilder<reproductionlearn>& t) {
    t.field("_obj", &reproductionlearn::_obj)
        .field("_audi", &reproductionlearn::_audi)
        .field("clipplayed", &reproductionlearn::clipplayed)
        .op("showtext", &reproductionlearn::showtext)
        .op("hidetext", &reproductionlearn::hidetext);
}

}  // namespace Class8::ReproductionInAnimals
