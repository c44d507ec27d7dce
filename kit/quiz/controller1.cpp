/*
 * Asks one randomly drawn question per scene load and judges the pressed button. start picks the
 * row, shows its text and model and arms the question; check then compares the button's number
 * with the row's index and opens the matching panel. Progress lives in the preferences under
 * "rndnum", so it survives the reload that Continue uses to get a new question.
 */
#include "kit/quiz/controller1.h"

#include <cstddef>
#include <string>

#include "engine/core/field_check.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/preferences.h"

namespace Class6 {

namespace {
void show(const engine::Ref<engine::GameObject>& panel, const engine::Component& who, const char* field,
          bool on) {
    if (engine::fieldSet(who, panel, field)) panel->setActive(on);
}
}  // namespace

void Controller1::start() {
    if (data.empty()) {
        engine::log::error(describe() + ": field data has no rows; no question is asked");
        return;
    }
    // The result indexes `data` directly, so the upper bound has to be exclusive: four rows must
    // give 0 to 3.
    randomNum = engine::random().range(0, static_cast<int>(data.size()));
    QuestionAnswer& row = data[static_cast<std::size_t>(randomNum)];
    if (question)
        question->setText(row.Question);
    else
        engine::reportUnsetField(*this, "question");
    if (!row.model) {
        engine::reportUnsetField(*this, "data[" + std::to_string(randomNum) + "].model");
    } else if (!objectPosition) {
        engine::reportUnsetField(*this, "objectPosition");
    } else {
        // The row's model serves as a template and is left unchanged. The copy becomes a child of
        // this object, then takes its place from `objectPosition` and an upright rotation.
        engine::GameObject& copy = world().instantiate(*row.model, &gameObject());
        copy.transform().setPosition(objectPosition->transform().position());
        copy.transform().setRotation(engine::Quaternion::identity());
        copy.setActive(true);
    }
    // The drawn index replaces whatever the row held in `answer`: if row 2 is drawn, only check(2)
    // is right.
    row.answer = randomNum;
    // Set even when the text or model was missing, so the question can still be answered; it stays
    // false only when there are no rows.
    asked_ = true;
}

void Controller1::check(int ansSeq) {
    // Runs before the guard, so the buttons go dead on any press, even one that is not counted.
    for (auto& b : btn)
        if (b) b->setInteractable(false);
    if (!asked_ || !round_.accepting()) return;
    if (ansSeq == data[static_cast<std::size_t>(randomNum)].answer) {
        // The question is answered: nothing more counts until the scene is loaded again.
        round_.hold();
        show(completepanel, *this, "completepanel", true);
        UpdateWinScore();
        return;
    }
    show(failedpanel, *this, "failedpanel", true);
    round_.lose();
}

void Controller1::UpdateWinScore() {
    engine::Preferences& p = engine::prefs();
    const int solved = p.getInt("rndnum") + 1;
    p.setInt("rndnum", solved);
    if (solved < static_cast<int>(data.size())) {
        p.setInt("rndnum", solved + 1);
        return;
    }
    // Only here is a win posted; a right answer that does not finish the set just opens the
    // complete panel.
    p.setInt("rndnum", 0);
    round_.win();
}

void Controller1::Continue() {
    // The new load runs start again, whose draw keeps no memory, so the same row can come up twice
    // in a row.
    world().scenes().reloadActive();
}

void Controller1::hideTutorial() {
    show(tutorialPanel, *this, "tutorialPanel", false);
}

void Controller1::declare(engine::TypeBuilder<Controller1>& t) {
    t.field("question", &Controller1::question)
        .field("objectPosition", &Controller1::objectPosition)
        .field("failedpanel", &Controller1::failedpanel)
        .field("completepanel", &Controller1::completepanel)
        .field("tutorialPanel", &Controller1::tutorialPanel)
        .field("data", &Controller1::data)
        .field("btn", &Controller1::btn)
        .field("randomNum", &Controller1::randomNum)
        .op("check", &Controller1::check)
        .op("UpdateWinScore", &Controller1::UpdateWinScore)
        .op("Continue", &Controller1::Continue)
        .op("hideTutorial", &Controller1::hideTutorial);
}

}  // namespace Class6
