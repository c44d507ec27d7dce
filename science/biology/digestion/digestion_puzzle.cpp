/*
 * Connects the digestion puzzle's pieces to its checker and plays the ending. A snapped piece asks
 * the checker to check; won stops the timer and sets the scene, and starttut opens the panel 8 s
 * later.
 */
#include "science/biology/digestion/digestion_puzzle.h"

#include "engine/core/field_check.h"
#include "kit/labelling/labelling_refs.h"

namespace Class7 {

void DigestionPiecePolicy::snapped() {
    // With no checker present a snap has no further effect.
    if (elementcontaindig* checker = elementcontaindig::checker()) checker->checkingstart();
}

void elementcontaindig::won() {
    postWin();
    stopAndHideTimer();
    kit::labelling::showRequired(*this, highlight, "highlight", true);
    // An unset reference is reported and the rest of the ending still runs.
    if (digestive)
        digestive->setBool("Win", true);
    else
        engine::reportUnsetField(*this, "digestive", engine::LogLevel::Warning);
    kit::labelling::showRequired(*this, objhide, "objhide", false);
    if (cam) cam->setEnabled(true);
    startStep(starttut());
}

engine::Step elementcontaindig::starttut() {
    co_await engine::seconds(8.f);
    if (_panel) {
        _panel->starttut();
        // Comes after the panel's own starttut and inside the check, as it needs _panel.
        kit::labelling::completeWinSentence(_panel->WinPanel);
    } else
        engine::reportUnsetField(*this, "_panel", engine::LogLevel::Warning);
}

void elementcontaindig::declare(engine::TypeBuilder<elementcontaindig>& t) {
    declareChecker(t);
    t.field("highlight", &elementcontaindig::highlight)
        .field("cam", &elementcontaindig::cam)
        .field("objhide", &elementcontaindig::objhide)
        .field("digestive", &elementcontaindig::digestive)
        .field("_panel", &elementcontaindig::_panel)
        .op("starttut", &elementcontaindig::starttut);
}

}  // namespace Class7
