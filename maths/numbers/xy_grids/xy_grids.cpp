/*
 * Runs a game in which the player solves an equation such as 3x + 2y = 22 by picking one number
 * from each of two grids, and a guided lesson on one fixed equation. f_GetNumbers builds the
 * equation from a known solution, and AssignVals places that solution among random cells. A tap
 * goes from update through GetInputNumber to a cell's selection; f_submit reads both selections,
 * judges them and queues f_ResetStage for the next equation. The equation must be drawn before the
 * grids are filled, since the solution cells are worked out from it. The lesson shares no state
 * with the game.
 */
#include "maths/numbers/xy_grids/xy_grids.h"

#include "engine/core/field_check.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/render/renderer.h"
#include "kit/draws/draws.h"
#include "kit/pointer/pointer_ray.h"

namespace Class6 {

namespace {

// Three rows of five. AssignVals breaks the rows at cells 5 and 10, so another count needs other
// breaks there.
constexpr int kCells = 15;

// A coefficient of `part`: drawn from [1, part) until it divides the part (1 for a part of 1).
int divisorOf(int part) {
    // For a part of 12 the draw ends on 1, 2, 3, 4 or 6, never on 12 itself. Testing d > 0 first
    // keeps a zero out of the remainder.
    return kit::drawUntil([part] { return engine::random().range(1, part); },
                          [part](int d) { return d > 0 && part % d == 0; }, 1, "c_M611Manager coefficient");
}

}  // namespace

// ---- cell ----

void c_Number::set_val(int value) {
    // The value is kept even when there is no text to show it; f_submit judges by the value.
    _value = value;
    if (engine::fieldSet(*this, valText, "valText")) valText->text = std::to_string(value);
}

void c_Number::set_isSelected(bool value) {
    // Flag and colour change together, so the grey cell the player sees is the one f_submit reads.
    _isSelect = value;
    SetColor(value ? engine::Color::grey() : engine::Color::white());
}

void c_Number::SetColor(const engine::Color& colour) {
    // A cell without a Renderer keeps its look but can still be selected.
    if (auto* r = gameObject().getComponent<engine::Renderer>()) r->material().color = colour;
}

void c_Number::declare(engine::TypeBuilder<c_Number>& t) {
    t.field("valText", &c_Number::valText);
}

// ---- game ----

void c_M611Manager::show(const engine::Ref<engine::GameObject>& panel, const char* field, bool visible) {
    // A panel that is not set is skipped, so the caller's other panels still change.
    if (engine::fieldSet(*this, panel, field)) panel->setActive(visible);
}

void c_M611Manager::start() {
    if (!resultText && resultPanel) resultText = resultPanel->getComponentInChildren<engine::Text>(true);
    // Has to come before the grids: AssignVals works out each solution from the parts and
    // coefficients drawn here.
    f_GetNumbers();
    CreateGrid1();
    CreateGrid2();
    show(resultPanel, "resultPanel", false);
    show(gamePanel, "gamePanel", true);
    show(tutorialPanel, "tutorialPanel", true);
    show(gameOverPanel, "gameOverPanel", false);
    // A change of 0 only writes the text; it can neither win nor lose the round.
    UpdateScore(0);
    UpdateLives(0);
}

void c_M611Manager::f_GetNumbers() {
    // Both parts are 1 to 30 and each coefficient divides its part, so x and y come out whole. A =
    // 12 and B = 10 with coefficients 3 and 2 give "3x + 2y = 22", solved by x = 4 and y = 5.
    A = engine::random().range(1, 31);
    B = engine::random().range(1, 31);
    C = A + B;
    xcoeff = divisorOf(A);
    ycoeff = divisorOf(B);
    if (engine::fieldSet(*this, questionText, "questionText"))
        questionText->setText(std::to_string(xcoeff) + "x + " + std::to_string(ycoeff) +
                              "y = " + std::to_string(C));
    engine::log::info(std::to_string(A) + " " + std::to_string(B) + " " + std::to_string(C) + " " +
                      std::to_string(xcoeff) + " " + std::to_string(ycoeff));
}

void c_M611Manager::createGrid(std::vector<engine::Ref<c_Number>>& list, const engine::Vector3& start,
                               char grid) {
    list.clear();
    if (!engine::fieldSet(*this, numberCell, "numberCell")) return;
    for (int i = 0; i < kCells; ++i) {
        engine::GameObject& copy = world().instantiate(*numberCell, &gameObject());
        // The template may be inactive in the scene, but its copies have to be seen.
        copy.setActive(true);
        c_Number* cell = copy.getComponent<c_Number>();
        if (!cell) {
            engine::log::error(describe() + ": field numberCell has no c_Number; no grid is made");
            // Removes the copy just made and empties the list, so later calls meet an empty grid,
            // not a half-built one.
            world().destroy(copy);
            list.clear();
            return;
        }
        cell->set_isSelected(false);
        list.emplace_back(cell);
    }
    AssignVals(list, start, grid);
}

void c_M611Manager::CreateGrid1() {
    createGrid(xobjArray, xStartPos, 'x');
}

void c_M611Manager::CreateGrid2() {
    createGrid(yobjArray, yStartpos, 'y');
}

// Gives each cell a value and a place, then mixes the places. The first cell in the list holds the
// solution; the others get 1 to 30 and may repeat it by chance. It serves new cells and, between
// equations, the existing ones, so the layout is rebuilt from start each time.
void c_M611Manager::AssignVals(std::vector<engine::Ref<c_Number>>& list, engine::Vector3 start, char grid) {
    // A coefficient of 0 gives a solution of 0 instead of a division by zero.
    const int solution = grid == 'x' ? (xcoeff ? A / xcoeff : 0) : (ycoeff ? B / ycoeff : 0);
    float dx = 0.f, dy = 0.f;
    for (size_t i = 0; i < list.size(); ++i) {
        c_Number* cell = list[i].get();
        if (!cell) continue;
        cell->set_val(engine::random().range(1, 31));
        if (i == 0) cell->set_val(solution);
        cell->gridType = grid;
        const engine::Vector3 scale = cell->transform().localScale;
        // dx grows before the cell is placed, so with a scale of 1 the columns sit 1.2, 2.4 and so
        // on up to 6.0 to the right of start, and the rows 0, 1.2 and 2.4 below it.
        if (i == 5 || i == 10) {
            dx = 0.f;
            dy -= scale.y + 0.2f;
        }
        dx += scale.x + 0.2f;
        cell->transform().setPosition(start + engine::Vector3(dx, dy, 0.f));
    }
    const int n = static_cast<int>(list.size());
    // Only the positions are swapped: the list keeps its order and its first cell keeps the
    // solution, wherever it now stands. A j past the end of a shorter list is skipped.
    kit::swapShuffle(0, n, 0, kCells, [&list, n](int i, int j) {
        if (j >= n || !list[static_cast<size_t>(i)] || !list[static_cast<size_t>(j)]) return;
        engine::Transform& a = list[static_cast<size_t>(i)]->transform();
        engine::Transform& b = list[static_cast<size_t>(j)]->transform();
        const engine::Vector3 pa = a.position();
        a.setPosition(b.position());
        b.setPosition(pa);
    });
}

void c_M611Manager::update() {
    // No tap reaches the cells while the tutorial is open.
    if (tutorialFlag) return;
    kit::PointerQuery q;
    q.tag = "Player";
    if (auto hit = kit::pointerRay(q)) GetInputNumber(*hit->gameObject);
}

// Searches both lists and lets gridType decide which cells count.
int c_M611Manager::CountSelectedCell(char grid) const {
    int count = 0;
    for (const auto* list : {&xobjArray, &yobjArray})
        for (const auto& cell : *list)
            if (cell && cell->gridType == grid && cell->isSelected()) ++count;
    return count;
}

void c_M611Manager::GetInputNumber(engine::GameObject& hit) {
    // The ray may hit a child of the cell, so the search goes up through the parents.
    c_Number* cell = hit.getComponentInParent<c_Number>();
    if (!cell) return;
    // A tap on the picked cell frees it. A tap on another cell of that grid does nothing until
    // then, which keeps each grid to one pick at most.
    if (cell->isSelected())
        cell->set_isSelected(false);
    else if (CountSelectedCell(cell->gridType) == 0)
        cell->set_isSelected(true);
}

void c_M611Manager::f_submit() {
    Xin = 0;
    Yin = 0;
    // Refuses a second submit until f_ResetStage has run, so one answer cannot score twice or cost
    // two lives.
    if (!isReady) return;
    isReady = false;
    // A grid without a pick leaves its 0 in place. With no pick at all the left side is 0 while C
    // is at least 2, so the answer is wrong and costs a life.
    for (auto& cell : xobjArray) {
        if (cell && cell->isSelected()) {
            Xin = cell->val();
            cell->set_isSelected(false);
            break;
        }
    }
    for (auto& cell : yobjArray) {
        if (cell && cell->isSelected()) {
            Yin = cell->val();
            cell->set_isSelected(false);
            break;
        }
    }
    show(resultPanel, "resultPanel", true);
    // Any pair that satisfies the equation is right, not just the drawn one: for 3x + 2y = 22,
    // both x = 4, y = 5 and x = 2, y = 8 pass.
    const bool right = C == xcoeff * Xin + ycoeff * Yin;
    if (engine::fieldSet(*this, resultText, "resultText")) {
        resultText->color = right ? engine::Color::green() : engine::Color::red();
        resultText->setText(right ? "CORRECT" : "WRONG");
    }
    if (right)
        UpdateScore(1);
    else
        UpdateLives(1);
    // Leaves the verdict on screen for a second before the next equation.
    invoke("f_ResetStage", 1.f);
}

void c_M611Manager::UpdateScore(int n) {
    score += n;
    if (scoreText) scoreText->setText("SCORE : " + std::to_string(score));
    // Testing n keeps a mere rewrite of the text at 10 points from reporting the win again.
    if (n != 0 && score == 10) round_.win();
}

// The cells are hidden at game over, not destroyed, so f_Replay can show the same ones again.
void c_M611Manager::setCellsActive(bool active) {
    for (auto* list : {&xobjArray, &yobjArray})
        for (auto& cell : *list)
            if (cell) cell->gameObject().setActive(active);
}

void c_M611Manager::UpdateLives(int n) {
    lives -= n;
    if (LivesText) LivesText->setText("LIVES : " + std::to_string(lives));
    if (n == 0 || lives != 0) return;
    // With 10 points or more the win has been reported already, so running out of lives then ends
    // play without a loss.
    if (score <= 9) round_.lose();
    show(gamePanel, "gamePanel", false);
    show(textMeshes, "textMeshes", false);
    show(gameOverPanel, "gameOverPanel", true);
    setCellsActive(false);
}

void c_M611Manager::f_ResetStage() {
    isReady = true;
    show(resultPanel, "resultPanel", false);
    // New numbers first, then the existing cells are refilled from them.
    f_GetNumbers();
    AssignVals(xobjArray, xStartPos, 'x');
    AssignVals(yobjArray, yStartpos, 'y');
}

void c_M611Manager::f_Replay() {
    // A replay tapped while the last verdict is still shown starts the next round at once: the
    // reset that verdict queued must not land in it.
    cancelInvoke("f_ResetStage");
    score = 0;
    lives = 3;
    UpdateScore(0);
    UpdateLives(0);
    show(gameOverPanel, "gameOverPanel", false);
    show(gamePanel, "gamePanel", true);
    show(textMeshes, "textMeshes", true);
    setCellsActive(true);
    f_ResetStage();
}

void c_M611Manager::f_ShowHideTut() {
    if (!engine::fieldSet(*this, tutorialPanel, "tutorialPanel")) {
        // Without a panel there is nothing to close, so the flag is cleared to let taps through.
        tutorialFlag = false;
        return;
    }
    // The panel's own state is flipped and the flag follows it, so the two cannot drift apart
    // here.
    const bool open = !tutorialPanel->activeSelf();
    tutorialPanel->setActive(open);
    tutorialFlag = open;
}

void c_M611Manager::declare(engine::TypeBuilder<c_M611Manager>& t) {
    t.field("questionText", &c_M611Manager::questionText)
        .field("xStartPos", &c_M611Manager::xStartPos)
        .field("yStartpos", &c_M611Manager::yStartpos)
        .field("numberCell", &c_M611Manager::numberCell)
        .field("resultPanel", &c_M611Manager::resultPanel)
        .field("resultText", &c_M611Manager::resultText)
        .field("gameOverPanel", &c_M611Manager::gameOverPanel)
        .field("gamePanel", &c_M611Manager::gamePanel)
        .field("tutorialPanel", &c_M611Manager::tutorialPanel)
        .field("scoreText", &c_M611Manager::scoreText)
        .field("LivesText", &c_M611Manager::LivesText)
        .field("textMeshes", &c_M611Manager::textMeshes)
        .op("f_submit", &c_M611Manager::f_submit)
        .op("f_Replay", &c_M611Manager::f_Replay)
        .op("f_ShowHideTut", &c_M611Manager::f_ShowHideTut)
        .op("f_ResetStage", &c_M611Manager::f_ResetStage);
}

// ---- learn ----

namespace {
// Indexed by step - 1, for steps 1 to 5. The solution in the last text checks out as 4 * 4 + 5 * 3
// = 31.
const char* const kStepTexts[5] = {
    "<b>Step 1:</b> Choose a value for x to substitute in the equation from the left side.",
    " Now the equation becomes...",
    "<b>Step 2:</b> Now, choose a value for y from the right side such that the equation is satisfied.",
    "the value of the left-hand side is equal to the value of the right-hand side. ",
    ("The only numbers that satisfy the equation are <b>x = 4; and y = 3</b>. This is how you find value of "
     "variables."),
};
}  // namespace

// Changes the step, its text and the button together. The button shows on steps 2 and 4, which
// wait for no number; steps 1 and 3 end with a fitting input, and step 5 is the last.
void c_M611_Learn::showStep(int step) {
    stepCount = step;
    if (engine::fieldSet(*this, StepText, "StepText")) StepText->setText(kStepTexts[step - 1]);
    if (nextButton) nextButton->setActive(step == 2 || step == 4);
}

void c_M611_Learn::setQuestion(const std::string& value) {
    if (engine::fieldSet(*this, questionText, "questionText")) questionText->setText(value);
}

void c_M611_Learn::start() {
    showStep(1);
}

void c_M611_Learn::InputX(int n) {
    if (stepCount != 1) return;
    if (n < 1 || n > 9) {
        engine::log::warning(describe() + ": InputX takes 1 to 9, not " + std::to_string(n));
        return;
    }
    setQuestion(std::to_string(4 * n) + " + 5y = 31");
    xin = n;
    // Moves on only if 5y can equal what is left. n = 4 leaves 15 and passes; n = 9 leaves -5, a
    // multiple of 5 that the rest >= 5 test keeps out. Of 1 to 9 only 4 passes, so NextStep can
    // write a fixed "5y = 15".
    const int rest = 31 - 4 * n;
    if (rest >= 5 && rest % 5 == 0) showStep(2);
}

void c_M611_Learn::InputY(int n) {
    if (stepCount != 3) return;
    if (n < 1 || n > 9) {
        engine::log::warning(describe() + ": InputY takes 1 to 9, not " + std::to_string(n));
        return;
    }
    // A wrong value is shown as well, such as "20 = 15" for 4, and the step stays at 3 for another
    // try.
    setQuestion(std::to_string(5 * n) + " = 15");
    if (n == 3) showStep(4);
}

void c_M611_Learn::NextStep() {
    if (stepCount == 2) {
        setQuestion("5y = 15");
        showStep(3);
    } else if (stepCount == 4) {
        showStep(5);
    }
}

void c_M611_Learn::declare(engine::TypeBuilder<c_M611_Learn>& t) {
    t.field("questionText", &c_M611_Learn::questionText)
        .field("StepText", &c_M611_Learn::StepText)
        .field("nextButton", &c_M611_Learn::nextButton)
        .op("InputX", &c_M611_Learn::InputX)
        .op("InputY", &c_M611_Learn::InputY)
        .op("NextStep", &c_M611_Learn::NextStep);
}

}  // namespace Class6
