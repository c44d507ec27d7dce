/*
 * Runs a fraction board whose size changes with each question, using a fixed pool of 36 cells made
 * once in start. GenerateNumber draws and prints the fraction, then CreateGrid shows as many
 * pooled cells as a multiple of the denominator. Releasing the 3D button runs the check: a right
 * one scores and goes through Repeat, which hides the pool, clears the digits and asks anew, while
 * a wrong one costs health and keeps the question.
 */
#include "maths/numbers/fraction_board/board_class7.h"

#include "engine/core/field_check.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/random.h"

namespace Class7 {

void GridCell::onMouseDown() {
    isSelected = !isSelected;
    // The selected colour is shown whichever way the flip went; BoardCell::onMouseExit later
    // paints the colour that matches the mark.
    show(SelectedColor);
}

void GridCell::onMouseEnter() {
    show(HighLightColor);
}

void BoardManager::awake() {
    lostText_ = numbers::panelText(PanelLost.get());
}

void BoardManager::start() {
    Health = initealHealth;
    // The paint has to take hold of the button object before a colour is shown on it.
    if (engine::fieldSet(*this, ButtonObj, "ButtonObj")) paint_.take(*ButtonObj);
    paint_.show(NormalColor);
    engine::fieldSet(*this, Cell, "Cell");
    for (int row = 0; row < MaxPossibleGridSize; ++row) {
        for (int col = 0; col < MaxPossibleGridSize; ++col) {
            if (!Cell) continue;
            GridCell* copy = world().instantiate(*Cell, &gameObject());
            // Pooled cells stay hidden until CreateGrid activates them, and activation paints the
            // normal colour through BoardCell::onEnable.
            copy->gameObject().setActive(false);
            ArrayCell[static_cast<size_t>(row)][static_cast<size_t>(col)] = copy;
        }
    }
    GenerateNumber();
}

void BoardManager::GenerateNumber() {
    // Upper bounds are exclusive: the numerator is 1 to 8 and the denominator lies between
    // numerator + 1 and 18, so the fraction is always below one. Old digits are not removed here;
    // Repeat clears them first.
    numerator = engine::random().range(1, 9);
    numbers::printFractionLine(numerator, 1.f, -0.25f, Numbers, Selected, NumberHolder.get(), *this);
    denominator = engine::random().range(numerator + 1, 19);
    numbers::printFractionLine(denominator, -1.f, -0.25f, Numbers, Deselected, NumberHolder.get(), *this);
    CreateGrid();
}

int BoardManager::sideFor(int cells) {
    if (cells <= 0) return 0;
    for (int s = MaxPossibleGridSize; s >= 1; --s)
        if (s * s / cells == 1) return s;
    return cells == 2 ? 2 : 0;
}

void BoardManager::CreateGrid() {
    const int total = MaxPossibleGridSize * MaxPossibleGridSize;
    const int c = denominator > 0 ? total / denominator : 0;
    // The bound c is exclusive. Denominator 7 gives c = 5 and a factor of 1 to 4, so at most 28
    // cells; a denominator of 18 or less keeps c at 2 or more, which leaves at least one value to
    // draw.
    multipleFactor = engine::random().range(1, c);
    const int cells = denominator * multipleFactor;
    const int s = sideFor(cells);
    // s / 2 is an integer division. For s = 6 the shift is 3.75, and with a spacing of 1.5 the
    // cells run from -3.75 to 3.75.
    const float shift = static_cast<float>(s / 2) + 0.75f;
    placed_ = 0;
    // Filling stops at the exact cell count, so the last column may be partly filled and later
    // ones empty: 14 cells on side 5 fill two columns and put 4 in the third.
    for (int j = 0; j < s && placed_ < cells; ++j) {
        for (int k = 0; k < s && placed_ < cells; ++k) {
            GridCell* cell = ArrayCell[static_cast<size_t>(j)][static_cast<size_t>(k)].get();
            if (!cell) continue;
            cell->gameObject().setActive(true);
            cell->transform().setPosition(
                {1.5f * static_cast<float>(j) - shift, 1.5f * static_cast<float>(k) - shift, 0.f});
            ++placed_;
        }
    }
}

void BoardManager::onMouseEnter() {
    paint_.show(HighLightColor);
}

void BoardManager::onMouseExit() {
    paint_.show(NormalColor);
}

void BoardManager::onMouseDown() {
    paint_.show(SelectedColor);
}

void BoardManager::onMouseUpAsButton() {
    // The pointer is still over the button when it is released on it, so the highlight returns and
    // not the normal colour.
    paint_.show(HighLightColor);
    CheckCondition();
}

void BoardManager::CheckCondition() {
    int count = 0;
    // The whole pool is counted, hidden cells included, which is why Repeat must clear their
    // marks. For 3/7 with a factor of 2 the right count is 6.
    for (const auto& column : ArrayCell)
        for (const engine::Ref<GridCell>& cell : column)
            if (cell && cell->isSelected) ++count;
    if (count == numerator * multipleFactor) {
        ChangeScore();
        Repeat();
    } else {
        ChangeHealth(-1);
    }
}

void BoardManager::ChangeScore() {
    ++Score;
    if (ScoreTxt) ScoreTxt->setText("Score: " + std::to_string(Score));
    // From the twentieth right check on, each further one shows the panel again.
    if (Score < 20) return;
    numbers::showPanel(PanelLost.get(), "You Win");
    round_.win();
}

void BoardManager::ChangeHealth(int h) {
    Health += h;
    if (Health <= 0) {
        round_.lose();
        numbers::showPanel(PanelLost.get(), lostText_);
    }
    if (HealthTxt) HealthTxt->setText("Health: " + std::to_string(Health));
}

void BoardManager::Repeat() {
    for (const auto& column : ArrayCell) {
        for (const engine::Ref<GridCell>& cell : column) {
            if (!cell) continue;
            // All cells are hidden, since the next board may need fewer. Those shown again are
            // repainted by onEnable, so clearing the mark is enough here.
            cell->gameObject().setActive(false);
            cell->isSelected = false;
        }
    }
    numbers::clearHolder(NumberHolder.get());
    GenerateNumber();
}

// Score is kept; health, panel and question start afresh.
void BoardManager::RestartGame() {
    Health = initealHealth;
    if (HealthTxt) HealthTxt->setText("Health: " + std::to_string(Health));
    if (PanelLost) PanelLost->setActive(false);
    Repeat();
}

void BoardManager::declare(engine::TypeBuilder<BoardManager>& t) {
    t.field("Numbers", &BoardManager::Numbers)
        .field("Selected", &BoardManager::Selected)
        .field("Deselected", &BoardManager::Deselected)
        .field("Cell", &BoardManager::Cell)
        .field("PanelLost", &BoardManager::PanelLost)
        .field("NumberHolder", &BoardManager::NumberHolder)
        .field("ButtonObj", &BoardManager::ButtonObj)
        .field("NormalColor", &BoardManager::NormalColor)
        .field("HighLightColor", &BoardManager::HighLightColor)
        .field("SelectedColor", &BoardManager::SelectedColor)
        .field("initealHealth", &BoardManager::initealHealth)
        .field("HealthTxt", &BoardManager::HealthTxt)
        .field("ScoreTxt", &BoardManager::ScoreTxt)
        .field("Health", &BoardManager::Health)
        .field("Score", &BoardManager::Score)
        .op("GenerateNumber", &BoardManager::GenerateNumber)
        .op("CreateGrid", &BoardManager::CreateGrid)
        .op("CheckCondition", &BoardManager::CheckCondition)
        .op("ChangeScore", &BoardManager::ChangeScore)
        .op("ChangeHealth", &BoardManager::ChangeHealth)
        .op("Repeat", &BoardManager::Repeat)
        .op("RestartGame", &BoardManager::RestartGame);
}

}  // namespace Class7
