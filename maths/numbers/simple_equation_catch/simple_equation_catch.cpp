/*
 * Runs a game of catching the falling number that solves the equation shown on a basket, and a
 * panel that walks through one solved equation. The manager builds the numbers and the question
 * list at start, then releases numbers by a timer and polls the basket's iscollected flag. The
 * basket sets that flag along with the number it touched. The manager compares the number's value
 * with the current solution, changes score or lives, and resets the stage, which clears the flag
 * for the next question. The learn panel shares no state with the game.
 */
#include "maths/numbers/simple_equation_catch/simple_equation_catch.h"

#include <algorithm>
#include <utility>

#include "engine/core/field_check.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"

namespace Class7 {

// The manager's releases and the numbers' own fall both use these values, and the basket takes its
// halfWidth from here, so a change moves all three together.
numbers::CatchRules simpleEquationRules() {
    numbers::CatchRules rules;
    rules.top = 9.f;
    rules.halfWidth = 8.5f;
    rules.floor = -5.75f;
    rules.floorCounts = false;
    rules.interval = 2.f;
    return rules;
}

// ---- falling number ----

void c_Valuescript::set_g_value(int32_t value) {
    // The value is kept even without a label, since CheckTrue() judges by _val and not by the
    // shown text.
    _val = value;
    if (g_ValueText) g_ValueText->text = std::to_string(value);
}

void c_Valuescript::awake() {
    g_ValueText = engine::Ref<engine::TextMesh>(gameObject().getComponentInChildren<engine::TextMesh>(true));
    if (!g_ValueText) engine::log::error(describe() + ": field g_ValueText: the number has no child 3D text");
    print_.listen(_TrackFound);
}

void c_Valuescript::update() {
    static const numbers::CatchRules rules = simpleEquationRules();
    numbers::fallStep(gameObject(), speed, engine::time().deltaTime(), _TrackFound, rules);
}

void c_Valuescript::declare(engine::TypeBuilder<c_Valuescript>& t) {
    t.field("_TrackFound", &c_Valuescript::_TrackFound)
        .field("_val", &c_Valuescript::_val)
        .field("g_ValueText", &c_Valuescript::g_ValueText)
        .field("speed", &c_Valuescript::speed)
        .op("TrackFound", &c_Valuescript::TrackFound);
}

// ---- basket ----

void c_BasketScript::onTriggerEnter(engine::Collider& other) {
    // The flag is what the manager polls and the reference is what it judges, so both are set here
    // and both are cleared in ResetStage().
    if (c_Valuescript* number = numbers::caughtNumber<c_Valuescript>(other, "numVal", iscollected)) {
        iscollected = true;
        collected = engine::Ref<c_Valuescript>(number);
    }
}

void c_BasketScript::takeScreenPoint() {
    if (engine::Camera* camera = engine::Camera::main())
        screenPoint = camera->worldToScreenPoint(transform().position());
}

void c_BasketScript::onMouseDown() {
    // The limits go into drag_ before press(), and offSet changes only if the press is accepted.
    drag_.halfWidth = simpleEquationRules().halfWidth;
    drag_.edge = numbers::CatcherEdge::Refuse;
    takeScreenPoint();
    if (drag_.press(gameObject(), world().input().mousePosition())) offSet = drag_.base().offset();
}

void c_BasketScript::onMouseDrag() {
    if (!drag_.dragging()) return;
    takeScreenPoint();
    drag_.drag(world().input().mousePosition());
}

void c_BasketScript::onMouseUp() {
    drag_.release();
}

void c_BasketScript::declare(engine::TypeBuilder<c_BasketScript>& t) {
    t.field("g_speed", &c_BasketScript::g_speed)
        .field("iscollected", &c_BasketScript::iscollected)
        .field("offSet", &c_BasketScript::offSet)
        .field("screenPoint", &c_BasketScript::screenPoint);
}

// ---- game ----

c_GameManager::c_GameManager()
    : g_ValueArray(10),
      g_EquationBank{"3x+5=11",  "3y+4=49", "3x+11=32", "6x-5=7",    "3n+7=25",
                     "5m+7=-23", "10p=100", "2q+6=0",   "3(n-5)=21", "16=4+3(t+2)",
                     "3s+12=0",  "4y+5=37", "6z+10=-2", "10=5(p-5)", "-4(2+x)=8"},
      g_SolutionBank{2, 15, 7, 2, 6, -6, 10, -3, 12, 2, -4, 8, -2, 7, -4} {}

// The numbers and the question list come before ResetStage(), which picks a question and deals
// values to the numbers. A missing Basket or child is logged and the rest still runs.
void c_GameManager::start() {
    if (engine::fieldSet(*this, gameOverPanel, "gameOverPanel")) gameOverPanel->setActive(false);
    if (engine::fieldSet(*this, Basket, "Basket")) {
        g_equationField =
            engine::Ref<engine::TextMesh>(Basket->getComponentInChildren<engine::TextMesh>(true));
        basketscript = engine::Ref<c_BasketScript>(Basket->getComponent<c_BasketScript>());
        if (!g_equationField) engine::log::error(describe() + ": field Basket has no child 3D text");
        if (!basketscript) engine::log::error(describe() + ": field Basket has no c_BasketScript");
    }
    score = 0;
    lives = 3;
    CreateNumbers();
    AssignEquations();
    ResetStage();
    print_.listen(_TrackFound);
}

void c_GameManager::update() {
    // While the flag is off no number is released and no catch is judged; a catch already made
    // waits in the basket.
    if (!_TrackFound) return;
    if (lives <= 0) {
        if (gameOverPanel) gameOverPanel->setActive(true);
        return;
    }
    const float now = static_cast<float>(engine::time().time);
    // If a stage starts at 10 s, timeInterval is 0 and the first number is due at the next update.
    // EnableNumbers() then sets 2, so the following one is due 2 s after that.
    if (now >= startTime + timeInterval) {
        startTime = now;
        EnableNumbers();
    }
    if (basketscript && basketscript->iscollected) CheckTrue();
}

void c_GameManager::CreateNumbers() {
    g_ValueArray = numbers::makeCatchNumbers<c_Valuescript>(*this, numberTemplate, "numberTemplate", 10);
}

// Pairs the banks by position, so the first equation 3x+5=11 gets the solution 2. With unequal
// lengths the surplus is left out: 15 equations and 14 solutions give 14 questions. Clearing first
// keeps a second call from doubling the list.
void c_GameManager::AssignEquations() {
    if (g_EquationBank.size() != g_SolutionBank.size())
        engine::log::error(describe() + ": fields g_EquationBank and g_SolutionBank differ in length");
    g_Equation.clear();
    const size_t n = std::min(g_EquationBank.size(), g_SolutionBank.size());
    for (size_t i = 0; i < n; ++i) g_Equation.emplace_back(g_EquationBank[i], g_SolutionBank[i]);
}

// Starts a new question: empties the basket, restarts the release timer, then picks the equation
// and deals the numbers. index must be drawn before SetEquation() and SetNumberArray(), which both
// read it.
void c_GameManager::ResetStage() {
    if (basketscript) {
        basketscript->collected = engine::Ref<c_Valuescript>();
        basketscript->iscollected = false;
    }
    startTime = static_cast<float>(engine::time().time);
    timeInterval = 0.f;
    count = 0;
    if (g_Equation.empty()) {
        engine::log::error(describe() + ": field g_Equation is empty: no question to ask");
        index = 0;
        writeTexts();
        return;
    }
    index = engine::random().range(0, static_cast<int>(g_Equation.size()));
    SetEquation();
    SetNumberArray();
    writeTexts();
}

void c_GameManager::SetEquation() {
    if (g_equationField && valid()) g_equationField->text = g_Equation[static_cast<size_t>(index)].equation;
}

void c_GameManager::SetNumberArray() {
    if (!valid()) return;
    const int size = static_cast<int>(g_Equation.size());
    for (size_t slot = 0; slot < g_ValueArray.size(); ++slot) {
        c_Valuescript* number = g_ValueArray[slot].get();
        if (!number) continue;
        // Slot 0 takes the current question's solution, so the right answer is among the numbers;
        // the other slots draw from the whole bank and may repeat it.
        const int entry = slot == 0 ? index : engine::random().range(0, size);
        number->set_g_value(g_Equation[static_cast<size_t>(entry)].solution);
        numbers::parkNumber(&number->gameObject(), rules_);
    }
    const int slots = static_cast<int>(g_ValueArray.size());
    // Swaps each slot with a random one, so that the right number is not always the first to be
    // released.
    for (int i = 0; i < slots; ++i) {
        const int j = engine::random().range(0, slots);
        std::swap(g_ValueArray[static_cast<size_t>(i)], g_ValueArray[static_cast<size_t>(j)]);
    }
}

void c_GameManager::EnableNumbers() {
    timeInterval = rules_.interval;
    // count is the next slot to release and wraps at the end: after slot 9 comes slot 0 again. It
    // moves on only after a successful release.
    if (count < 0 || static_cast<size_t>(count) >= g_ValueArray.size()) count = 0;
    if (g_ValueArray.empty()) return;
    c_Valuescript* number = g_ValueArray[static_cast<size_t>(count)].get();
    // A slot still falling from an earlier release is tried again at the next step.
    if (!number || !numbers::releaseNumber(&number->gameObject(), rules_)) return;
    count += 1;
    if (static_cast<size_t>(count) >= g_ValueArray.size()) count = 0;
}

void c_GameManager::CheckTrue() {
    c_Valuescript* caught = basketscript ? basketscript->collected.get() : nullptr;
    // Nothing is scored here, but the stage is reset to clear iscollected; otherwise update()
    // would come back here frame after frame.
    if (!caught || !valid()) {
        engine::log::error(describe() + ": a catch without its number was not judged");
        ResetStage();
        return;
    }
    // Compares values and not slots, so for 3x+5=11 any number showing 2 counts as right.
    if (caught->g_value() == g_Equation[static_cast<size_t>(index)].solution) {
        score += 1;
        // An exact match, so the win is posted on the twentieth point and not again on the
        // twenty-first.
        if (score == kWinScore) verdicts_.win();
    } else {
        lives -= 1;
        if (lives == 0) verdicts_.lose();
    }
    writeTexts();
    ResetStage();
}

// The number objects and the question list are kept; restoring the lives is what lets update() go
// on playing.
void c_GameManager::ResetGame() {
    if (gameOverPanel) gameOverPanel->setActive(false);
    score = 0;
    lives = 3;
    ResetStage();
}

void c_GameManager::writeTexts() {
    if (engine::fieldSet(*this, g_scoreText, "g_scoreText"))
        g_scoreText->setText("SCORE : " + std::to_string(score));
    if (engine::fieldSet(*this, g_livesText, "g_livesText"))
        g_livesText->setText("LIVES : " + std::to_string(lives));
}

void c_GameManager::declare(engine::TypeBuilder<c_GameManager>& t) {
    t.field("numberTemplate", &c_GameManager::numberTemplate)
        .field("Basket", &c_GameManager::Basket)
        .field("index", &c_GameManager::index)
        .field("count", &c_GameManager::count)
        .field("g_scoreText", &c_GameManager::g_scoreText)
        .field("g_livesText", &c_GameManager::g_livesText)
        .field("gameOverPanel", &c_GameManager::gameOverPanel)
        .field("score", &c_GameManager::score)
        .field("lives", &c_GameManager::lives)
        .field("g_EquationBank", &c_GameManager::g_EquationBank)
        .field("g_SolutionBank", &c_GameManager::g_SolutionBank)
        .field("startTime", &c_GameManager::startTime)
        .field("timeInterval", &c_GameManager::timeInterval)
        .field("_TrackFound", &c_GameManager::_TrackFound)
        .op("ResetGame", &c_GameManager::ResetGame)
        .op("TrackFound", &c_GameManager::TrackFound);
}

// ---- learn ----

void c_SELearnManager::showSolving(bool solving) {
    if (engine::fieldSet(*this, InfoPanel, "InfoPanel")) InfoPanel->setActive(!solving);
    if (engine::fieldSet(*this, headerText, "headerText")) headerText->gameObject().setActive(solving);
    if (engine::fieldSet(*this, ButtonPanel, "ButtonPanel")) ButtonPanel->setActive(solving);
    if (engine::fieldSet(*this, equation, "equation")) equation->gameObject().setActive(solving);
}

void c_SELearnManager::start() {
    showSolving(false);
    step = 1;
}

// Neither this nor ShowInfo() touches step, so switching to the info and back keeps the progress.
void c_SELearnManager::HideInfo() {
    showSolving(true);
}

void c_SELearnManager::ShowInfo() {
    showSolving(false);
}

void c_SELearnManager::write(const char* text) {
    if (engine::fieldSet(*this, equation, "equation")) equation->text = text;
}

void c_SELearnManager::f_CheckClicked(int val) {
    // Only the button whose number is the current step acts: at step 2, buttons 1, 3 and 4 do
    // nothing. The order is checked here and not in the four methods.
    if (val != step) return;
    switch (val) {
        case 1:
            f_Multiply();
            break;
        case 2:
            f_Subtraction();
            break;
        case 3:
            f_Division();
            break;
        case 4:
            f_Addition();
            break;
        default:
            break;
    }
}

void c_SELearnManager::f_Multiply() {
    write("5(x-4) + 9 = 34");
    step = 2;
}

// Takes 9 from both sides: 34 - 9 = 25. The next two steps go on with 25 / 5 = 5 and 5 + 4 = 9.
void c_SELearnManager::f_Subtraction() {
    write("5(x-4) = 25");
    step = 3;
}

void c_SELearnManager::f_Division() {
    write("x - 4 = 5");
    step = 4;
}

void c_SELearnManager::f_Addition() {
    write("x = 9");
    // Stays at 4: the last button may be pressed again and writes the same line, while the earlier
    // ones stay ignored.
    step = 4;
}

void c_SELearnManager::declare(engine::TypeBuilder<c_SELearnManager>& t) {
    t.field("step", &c_SELearnManager::step)
        .field("equation", &c_SELearnManager::equation)
        .field("InfoPanel", &c_SELearnManager::InfoPanel)
        .field("ButtonPanel", &c_SELearnManager::ButtonPanel)
        .field("headerText", &c_SELearnManager::headerText)
        .op("f_CheckClicked", &c_SELearnManager::f_CheckClicked)
        .op("ShowInfo", &c_SELearnManager::ShowInfo)
        .op("HideInfo", &c_SELearnManager::HideInfo);
}

}  // namespace Class7
