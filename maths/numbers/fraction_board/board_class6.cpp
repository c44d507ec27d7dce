/*
 * Runs a board game in which a random fraction is printed, cells are marked by press or sweep, and
 * a check compares the number marked with the share the fraction asks for. In AR the first
 * question waits for the image target. A right check scores and goes through Repeat to a new
 * question; a wrong one costs health and keeps the question. The class-wide tutorialFlag holds
 * back presses and checks until TutFlagSwitch clears it.
 */
#include "maths/numbers/fraction_board/board_class6.h"

#include "engine/core/game_object.h"
#include "engine/core/statics.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/math/random.h"

namespace Class6 {

void GridCell::onMouseDown() {
    if (BoardManager::tutorialFlag) return;
    isSelected = !isSelected;
    engine::log::info(gameObject().name + ": " + (isSelected ? "True" : "False"));
}

void GridCell::onMouseEnter() {
    // A touch that begins here flips the cell through the press alone.
    const engine::InputSystem& in = engine::input();
    // Only a button that was already down before this frame counts as a sweep. A press that starts
    // here also reaches onMouseDown, and flipping in both places would cancel out.
    if (in.getMouseButton(0) && !in.getMouseButtonDown(0)) isSelected = !isSelected;
    show(HighLightColor);
    over_ = true;
}

void GridCell::onMouseExit() {
    BoardCell::onMouseExit();
    over_ = false;
}

void GridCell::update() {
    // A lifted finger leaves no pointer to move off the cell it last touched: that cell then shows
    // whether it is marked, as leaving it would.
    const bool held = engine::input().getMouseButton(0);
    // True only in the update where the button goes from held to released, so heldBefore_ has to
    // be refreshed after this test, not before.
    if (over_ && heldBefore_ && !held) show(isSelected ? SelectedColor : NormalColor);
    heldBefore_ = held;
}

void GridCell::declare(engine::TypeBuilder<GridCell>& t) {
    declareCell(t);
    t.op("ResetCell", &GridCell::ResetCell);
}

void BoardManager::awake() {
    // The static initializer runs once however many boards awake, so a single reset is registered;
    // it sets the class-wide flag back to true.
    static const bool resets = [] {
        engine::registerStaticReset([] { tutorialFlag = true; });
        return true;
    }();
    (void)resets;
    targetWait_.listen(trackFound);
    // Read before any end panel is shown, because a win overwrites this text and a later loss has
    // to put it back.
    lostText_ = numbers::panelText(PanelLost.get());
    if (HealthTxt) HealthTxt->setText(std::to_string(initealHealth));
}

void BoardManager::start() {
    startStep(begin());
}

engine::Step BoardManager::begin() {
    // While this waits, begin has drawn no fraction, and the numerator of 0 makes CheckCondition
    // return early.
    if (isAR) co_await targetWait_.untilFound();
    tutorialFlag = true;
    Health = initealHealth;
    GenerateNumber();
}

void BoardManager::GenerateNumber() {
    numbers::clearHolder(NumberHolder.get());
    // One row indexes both arrays, whose default entries multiply to 20. Row 1 gives tenths of 2
    // cells each, so 3/10 asks for 6 marked cells.
    const int row = engine::random().range(0, static_cast<int>(Denominator.size()));
    denominator = Denominator[static_cast<size_t>(row)];
    multipleFactor = Numerator[static_cast<size_t>(row)];
    numbers::printFractionLine(denominator, -1.f, 0.f, Numbers, Deselected, NumberHolder.get(), *this);
    // The upper bound is exclusive, which keeps the fraction below one; a denominator of 2 always
    // gives 1/2.
    numerator = engine::random().range(1, denominator);
    numbers::printFractionLine(numerator, 1.f, 0.f, Numbers, Selected, NumberHolder.get(), *this);
}

void BoardManager::CheckCondition() {
    if (tutorialFlag) return;
    // The flag is class-wide: an AR board still waiting for its target may find it open. With no
    // fraction yet, an empty board would count as the right answer.
    if (numerator == 0) return;
    int count = 0;
    for (const engine::Ref<GridCell>& cell : ArrayCell) {
        if (!cell || !cell->isSelected) continue;
        engine::log::info("True");
        ++count;
    }
    engine::log::info("selectedParts: " + std::to_string(count) + "  ##  numerator: " +
                      std::to_string(numerator) + "  ##  multipleFactor: " + std::to_string(multipleFactor));
    // Only the number of marked cells matters, not which ones they are.
    if (count == numerator * multipleFactor) {
        ChangeScore();
        Repeat();
    } else {
        ChangeHealth(-1);
    }
}

void BoardManager::ChangeScore() {
    ++Score;
    if (ScoreTxt) ScoreTxt->setText(std::to_string(Score));
    // Tested for equality, so right checks beyond the tenth raise the score without showing the
    // panel again.
    if (Score != 10) return;
    numbers::showPanel(PanelLost.get(), "YOU WON");
    round_.win();
}

void BoardManager::Repeat() {
    // Cells are found among this object's children and not through ArrayCell, so a cell placed
    // elsewhere would keep its mark into the next question.
    for (engine::GameObject* child : gameObject().children())
        if (auto* cell = child->getComponent<GridCell>()) cell->ResetCell();
    GenerateNumber();
}

void BoardManager::ChangeHealth(int h) {
    Health += h;
    if (Health == 0) {
        // The scene's own text is written back here because an earlier win may have left its
        // message on the same panel.
        numbers::showPanel(PanelLost.get(), lostText_);
        round_.lose();
    }
    showHealth();
}

void BoardManager::showHealth() {
    if (HealthTxt) HealthTxt->setText(std::to_string(Health));
}

// Starts again with full health and a new question but leaves Score as it is.
void BoardManager::RestartGame() {
    Health = initealHealth;
    showHealth();
    if (PanelLost) PanelLost->setActive(false);
    Repeat();
}

void BoardManager::declare(engine::TypeBuilder<BoardManager>& t) {
    t.field("Numbers", &BoardManager::Numbers)
        .field("Selected", &BoardManager::Selected)
        .field("Deselected", &BoardManager::Deselected)
        .field("PanelLost", &BoardManager::PanelLost)
        .field("NumberHolder", &BoardManager::NumberHolder)
        .field("initealHealth", &BoardManager::initealHealth)
        .field("HealthTxt", &BoardManager::HealthTxt)
        .field("ScoreTxt", &BoardManager::ScoreTxt)
        .field("Health", &BoardManager::Health)
        .field("Score", &BoardManager::Score)
        .field("Denominator", &BoardManager::Denominator)
        .field("Numerator", &BoardManager::Numerator)
        .field("ArrayCell", &BoardManager::ArrayCell)
        .field("isAR", &BoardManager::isAR)
        .field("trackFound", &BoardManager::trackFound)
        .op("CheckCondition", &BoardManager::CheckCondition)
        .op("RestartGame", &BoardManager::RestartGame)
        .op("TutFlagSwitch", &BoardManager::TutFlagSwitch)
        .op("TrackFound", &BoardManager::TrackFound)
        .op("GenerateNumber", &BoardManager::GenerateNumber)
        .op("Repeat", &BoardManager::Repeat)
        .op("ChangeScore", &BoardManager::ChangeScore)
        .op("ChangeHealth", &BoardManager::ChangeHealth);
}

}  // namespace Class6
