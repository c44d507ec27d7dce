/*
 * Carries out the win of the three organ puzzles and holds the code the header cannot define
 * inline. Both won() methods post the win and stop the timer before they touch any scene
 * reference, then animate or show the model and finish on the completion panel. A snapped
 * reproduction piece leads here too, through the checker it looks up.
 */
#include "science/biology/organ_puzzles/organ_puzzles.h"

#include "engine/core/field_check.h"
#include "engine/log/log.h"
#include "kit/labelling/labelling_refs.h"

namespace Class7 {

using kit::labelling::enableOrWarn;
using kit::labelling::showRequired;

// Strict only decides whether an unset digestive or _panel is reported; in both cases the rest of
// the win still runs.
template <class Self, class Piece, class Rotator, bool Strict>
void OrganChecker<Self, Piece, Rotator, Strict>::won() {
    this->postWin();
    this->stopAndHideTimer();
    enableOrWarn(*this, _rotate.get(), "_rotate");
    if (digestive) {
        digestive->setEnabled(true);
        digestive->play("respiration", 0, 0.f);
    } else if (Strict) {
        engine::reportUnsetField(*this, "digestive", engine::LogLevel::Warning);
    }
    showRequired(*this, objhide, "objhide", false);
    enableOrWarn(*this, _scale.get(), "_scale");
    enableOrWarn(*this, pivot.get(), "pivot");
    if (cam) cam->setEnabled(true);
    if (_panel) {
        _panel->starttut();
        kit::labelling::completeWinSentence(_panel->WinPanel);
    } else if (Strict)
        engine::reportUnsetField(*this, "_panel", engine::LogLevel::Warning);
}

// won() is defined in this source file, so other files can link it only for the argument sets
// instantiated here. Another puzzle built on OrganChecker needs its own line.
template class OrganChecker<elementcontain1nut, selectboxnut, Class7::rotatenut, false>;
template class OrganChecker<elementcontain1resp, selectboxresp, Class7::rotateresp, true>;

// Defined here because elementcontainrep is only forward-declared where the policy is written.
// With no checker present the snap has no further effect.
void ReproductionPiecePolicy::snapped() {
    if (elementcontainrep* checker = elementcontainrep::checker()) checker->checkingstart();
}

void elementcontainrep::won() {
    engine::log::info(win_text ? win_text->text : std::string());
    postWin();
    stopAndHideTimer();
    if (win_text) {
        // The text's parent object is what gets activated; a text without a parent still receives
        // winstring.
        if (engine::GameObject* box = win_text->gameObject().parent()) box->setActive(true);
        win_text->text = winstring;
        engine::log::info(win_text->text);
    } else {
        engine::reportUnsetField(*this, "win_text", engine::LogLevel::Warning);
    }
    showRequired(*this, highlight, "highlight", false);
    // Here objhide is shown on a win, while OrganChecker::won() hides its own.
    showRequired(*this, objhide, "objhide", true);
    if (cam) cam->setEnabled(true);
    if (_panel) {
        _panel->starttut();
        kit::labelling::completeWinSentence(_panel->WinPanel);
    } else
        engine::reportUnsetField(*this, "_panel", engine::LogLevel::Warning);
}

void elementcontainrep::declare(engine::TypeBuilder<elementcontainrep>& t) {
    declareChecker(t);
    t.field("highlight", &elementcontainrep::highlight)
        .field("winstring", &elementcontainrep::winstring)
        .field("cam", &elementcontainrep::cam)
        .field("objhide", &elementcontainrep::objhide)
        .field("_panel", &elementcontainrep::_panel);
}

}  // namespace Class7
