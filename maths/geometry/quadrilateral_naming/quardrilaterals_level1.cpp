/*
 * Runs a shape naming game and a learn panel. In the game, NextStep draws a shape and shows one
 * answer panel, ButtonClick compares the pressed name with CPUChoice, and ChangeHealth or
 * ChangeScore updates a counter and decides when the round is over. A loss schedules ResetGame and
 * a win schedules ChangeScene, both after restartTime. The learn panel keeps no score: a button
 * draws its shape and shows the text stored at the same index.
 */
#include "maths/geometry/quadrilateral_naming/quardrilaterals_level1.h"

#include "engine/core/field_check.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/scene/scene_manager.h"
#include "maths/geometry/common/extentions.h"
#include "maths/geometry/common/shape_definitions.h"

namespace Class9::Quardrilaterals {

void QuardrilateralsLevel1::ResetGame() {
    round_.replay();
    round_.owner = describe();
    geometry::bindCounter(round_.lives, HealthTxt, "\u2590");
    geometry::bindCounter(round_.score, ScoreTxt);
    if (engine::fieldSet(*this, youLostPanel, "youLostPanel")) youLostPanel->setActive(false);
    if (engine::fieldSet(*this, youWonPanel, "youWonPanel")) youWonPanel->setActive(false);
    // A change of zero sends the starting value through the usual path to the counter bound above.
    // That path also tests for a loss, so initHealth has to be above 0.
    _Health = initHealth;
    ChangeHealth(0);
    Score = 0;
    ChangeScore(0);
    NextStep();
}

// Adds h and judges the loss once health is at or below zero. From 3, wrong answers give 2, 1 and
// 0, and the third one loses. After a verdict only the counter moves, so no second restart is
// scheduled.
void QuardrilateralsLevel1::ChangeHealth(int h) {
    _Health += h;
    engine::fieldSet(*this, HealthTxt, "HealthTxt");
    round_.lives.set(_Health);
    if (_Health > 0 || round_.ended()) return;
    engine::log::info("PlayerLost");
    if (engine::fieldSet(*this, youLostPanel, "youLostPanel")) youLostPanel->setActive(true);
    round_.lose();
    invoke("ResetGame", static_cast<float>(restartTime));
}

void QuardrilateralsLevel1::ChangeScore(int s) {
    Score += s;
    engine::fieldSet(*this, ScoreTxt, "ScoreTxt");
    round_.score.set(Score);
    // The win is tested by equality. ButtonClick adds 1 at a time, so the score cannot step over
    // winningScore; larger steps could.
    if (Score != winningScore || round_.ended()) return;
    if (engine::fieldSet(*this, youWonPanel, "youWonPanel")) youWonPanel->setActive(true);
    round_.win();
    invoke("ChangeScene", static_cast<float>(restartTime));
}

void QuardrilateralsLevel1::NextStep() {
    for (auto& panel : PanelList)
        if (panel) panel->setActive(false);
    const int choice = engine::random().rangeInclusive(0, 15);
    CPUChoice = static_cast<QUADS>(choice);
    if (engine::fieldSet(*this, poly, "poly")) poly->GeneratePoly(CPUChoice);
    // The number of the kind alone picks the panel: 0 to 4 give panel 0, 5 to 7 panel 1, 8 to 10
    // panel 2 and 11 to 15 panel 3. Reordering QUADS would break this.
    const size_t panel = choice <= 4 ? 0 : choice <= 7 ? 1 : choice <= 10 ? 2 : 3;
    if (panel < PanelList.size() && PanelList[panel])
        PanelList[panel]->setActive(true);
    else
        engine::log::error(describe() + ": field PanelList has no panel " + std::to_string(panel));
}

void QuardrilateralsLevel1::ChangeScene() {
    if (nextSceneName.empty()) {
        engine::reportUnsetField(*this, "nextSceneName");
        return;
    }
    world().scenes().loadScene(nextSceneName);
}

void QuardrilateralsLevel1::ButtonClick(std::string playerInput) {
    // From the verdict to the next game the panels' buttons count for nothing.
    if (!round_.accepting()) return;
    const QUADS v = Extentions::ToUES(playerInput);
    if (v != CPUChoice) {
        ChangeHealth(-1);
        return;
    }
    ChangeScore(1);
    NextStep();
}

void QuardrilateralsLevel1::declare(engine::TypeBuilder<QuardrilateralsLevel1>& t) {
    t.field("HealthTxt", &QuardrilateralsLevel1::HealthTxt)
        .field("ScoreTxt", &QuardrilateralsLevel1::ScoreTxt)
        .field("PanelList", &QuardrilateralsLevel1::PanelList)
        .field("poly", &QuardrilateralsLevel1::poly)
        .field("nextSceneName", &QuardrilateralsLevel1::nextSceneName)
        .field("initHealth", &QuardrilateralsLevel1::initHealth)
        .field("youLostPanel", &QuardrilateralsLevel1::youLostPanel)
        .field("youWonPanel", &QuardrilateralsLevel1::youWonPanel)
        .field("restartTime", &QuardrilateralsLevel1::restartTime)
        .field("winningScore", &QuardrilateralsLevel1::winningScore)
        .op("ResetGame", &QuardrilateralsLevel1::ResetGame)
        .op("NextStep", &QuardrilateralsLevel1::NextStep)
        .op("ChangeScene", &QuardrilateralsLevel1::ChangeScene)
        .op("ButtonClick", &QuardrilateralsLevel1::ButtonClick);
}

QuardrilateralsLearn::QuardrilateralsLearn() {
    // The shapes' definitions of grade 8's panel, without the six angle kinds.
    const std::vector<std::string> all = geometry::uesDefinitions(false);
    // Entry 6 of the full list becomes text 0, so a QUADS value indexes the texts directly. The
    // full list must hold at least six entries.
    DiscriptionText.assign(all.begin() + 6, all.end());
}

void QuardrilateralsLearn::ButtonClick(std::string playerInput) {
    const QUADS v = Extentions::ToUES(playerInput);
    playerChoice = v;
    const int k = static_cast<int>(v);
    // A value outside the shapes draws nothing and leaves the old text, though playerChoice has
    // already taken it.
    if (k < 0 || k >= kQuadsShapes) return;
    if (engine::fieldSet(*this, poly, "poly")) poly->GeneratePoly(v);
    if (static_cast<size_t>(k) >= DiscriptionText.size()) {
        engine::log::error(describe() + ": field DiscriptionText has no text " + std::to_string(k));
        return;
    }
    if (engine::fieldSet(*this, DiscriptionHolder, "DiscriptionHolder"))
        DiscriptionHolder->setText(DiscriptionText[static_cast<size_t>(k)]);
}

void QuardrilateralsLearn::declare(engine::TypeBuilder<QuardrilateralsLearn>& t) {
    t.field("DiscriptionHolder", &QuardrilateralsLearn::DiscriptionHolder)
        .field("DiscriptionText", &QuardrilateralsLearn::DiscriptionText)
        .field("poly", &QuardrilateralsLearn::poly)
        .op("ButtonClick", &QuardrilateralsLearn::ButtonClick);
}

}  // namespace Class9::Quardrilaterals
