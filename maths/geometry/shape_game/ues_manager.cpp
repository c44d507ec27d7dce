/*
 * Runs the shape game as a loop of question and answer. NextStep draws a random kind, shows its
 * figure and the answer panel of its family, and ButtonClick compares the player's kind with it,
 * changes score or health and draws again. The round object holds the displayed counters and the
 * verdict, and while a verdict stands, clicks are ignored. A win or a loss opens its panel and
 * schedules ResetGame, which starts the loop afresh.
 */
#include "maths/geometry/shape_game/ues_manager.h"

#include "engine/core/field_check.h"
#include "engine/log/log.h"
#include "engine/math/random.h"

namespace Class6 {

void UESManager::ResetGame() {
    // The round is replayed before anything else because ChangeHealth and ChangeScore below both
    // consult its ended state.
    round_.replay();
    round_.owner = describe();
    geometry::bindCounter(round_.lives, HealthTxt, "\u2590");
    geometry::bindCounter(round_.score, ScoreTxt);
    if (engine::fieldSet(*this, youLostPanel, "youLostPanel")) youLostPanel->setActive(false);
    if (engine::fieldSet(*this, youWonPanel, "youWonPanel")) youWonPanel->setActive(false);
    // Health is filled before the call with 0, which only refreshes the display as long as
    // initHealth is above zero. Left at the old 0 after a loss, it would count as another loss.
    _Health = initHealth;
    ChangeHealth(0);
    Score = 0;
    ChangeScore(0);
    NextStep();
}

void UESManager::ChangeHealth(int h) {
    _Health += h;
    engine::fieldSet(*this, HealthTxt, "HealthTxt");
    round_.lives.set(_Health);
    // The ended check lets one verdict stand per round, so a further change of health neither
    // judges again nor schedules a second restart.
    if (_Health > 0 || round_.ended()) return;
    round_.lose();
    if (engine::fieldSet(*this, youLostPanel, "youLostPanel")) youLostPanel->setActive(true);
    // The restart is requested by name, with the same string that declare gives the operation,
    // after restartTime seconds.
    invoke("ResetGame", static_cast<float>(restartTime));
}

void UESManager::ChangeScore(int s) {
    Score += s;
    engine::fieldSet(*this, ScoreTxt, "ScoreTxt");
    round_.score.set(Score);
    // The win needs exact equality. ButtonClick adds one point at a time, so with the default of
    // 10 the step from 9 to 10 meets it.
    if (Score != winningScore || round_.ended()) return;
    round_.win();
    if (engine::fieldSet(*this, youWonPanel, "youWonPanel")) youWonPanel->setActive(true);
    invoke("ResetGame", static_cast<float>(restartTime));
}

void UESManager::showPanel(int index) {
    // A negative index becomes a huge unsigned number in the cast, so the one comparison rejects
    // both ends.
    if (static_cast<size_t>(index) >= PanelList.size() || !PanelList[static_cast<size_t>(index)]) {
        engine::log::error(describe() + ": field PanelList has no panel " + std::to_string(index));
        return;
    }
    PanelList[static_cast<size_t>(index)]->setActive(true);
}

void UESManager::NextStep() {
    const bool hasPoly = engine::fieldSet(*this, poly, "poly");
    const bool hasAngle = engine::fieldSet(*this, angle, "angle");
    // Both figures are switched on here and the unwanted one is switched off once the kind is
    // known.
    if (hasAngle) angle->gameObject().setActive(true);
    if (hasPoly) poly->gameObject().setActive(true);
    for (auto& panel : PanelList)
        if (panel) panel->setActive(false);
    const int choice = engine::random().rangeInclusive(0, 21);
    CPUChoice = static_cast<UES>(choice);
    // Families in order: 0-2, 3-5 angles; 6-10 quadrilaterals; 11-13, 14-16 triangles; 17-21 polygons.
    const int panel = choice <= 2    ? 0
                      : choice <= 5  ? 1
                      : choice <= 10 ? 2
                      : choice <= 13 ? 3
                      : choice <= 16 ? 4
                                     : 5;
    // The panel follows the family, the figure follows the kind. Choice 12, for instance, opens
    // panel 3 and has the polygon drawn as kind 12.
    showPanel(panel);
    if (choice <= 5) {
        if (hasAngle) angle->GenerateAngle(choice);
        if (hasPoly) poly->gameObject().setActive(false);
    } else {
        if (hasPoly) poly->GeneratePoly(choice);
        if (hasAngle) angle->gameObject().setActive(false);
    }
}

void UESManager::ButtonClick(std::string playerInput) {
    // From the verdict to the next game the panels' buttons count for nothing.
    if (tutorialFlag || !round_.accepting()) return;
    engine::log::info("If notTut then Button Clicked for Option");
    if (auto kind = geometry::uesFromName(playerInput))
        playerChoice = *kind;
    else
        engine::log::error("Not supposed to reach here");
    // The comparison must come before NextStep, which overwrites CPUChoice with the next question.
    if (playerChoice == CPUChoice)
        ChangeScore(1);
    else
        ChangeHealth(-1);
    NextStep();
}

void UESManager::declare(engine::TypeBuilder<UESManager>& t) {
    t.field("HealthTxt", &UESManager::HealthTxt)
        .field("ScoreTxt", &UESManager::ScoreTxt)
        .field("PanelList", &UESManager::PanelList)
        .field("poly", &UESManager::poly)
        .field("angle", &UESManager::angle)
        .field("initHealth", &UESManager::initHealth)
        .field("youLostPanel", &UESManager::youLostPanel)
        .field("youWonPanel", &UESManager::youWonPanel)
        .field("restartTime", &UESManager::restartTime)
        .field("winningScore", &UESManager::winningScore)
        .field("tutorialFlag", &UESManager::tutorialFlag)
        .op("ResetGame", &UESManager::ResetGame)
        .op("ChangeHealth", &UESManager::ChangeHealth)
        .op("ChangeScore", &UESManager::ChangeScore)
        .op("NextStep", &UESManager::NextStep)
        .op("ButtonClick", &UESManager::ButtonClick)
        .op("TutFlagSwitch", &UESManager::TutFlagSwitch);
}

}  // namespace Class6
