/*
 * Runs a catching game in which falling numbers are offered as solutions of a linear equation. The
 * manager draws an equation, hands its solution and random values to a list of numbers, and
 * releases them one after another on a timer. The catcher records a caught value and raises
 * isCollided; the manager's update sees that flag, judges the value, clears the flag and schedules
 * the next question. Score and lives decide when the end panel comes up. A separate learn
 * component steps through equation objects and shows hints.
 */
#include "maths/numbers/linear_equation_catch/linear_equation_catch.h"

#include <utility>

#include "engine/core/field_check.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "maths/numbers/common/panels.h"

namespace Class8 {

namespace {

// "x" for a coefficient of 1, else the coefficient before it.
std::string term(int coefficient) {
    // A coefficient of 0 would read "0x", so text() leaves that term out before coming here.
    return coefficient == 1 ? std::string("x") : std::to_string(coefficient) + "x";
}

}  // namespace

// For Ax = 2, B = 3, Mx = 1, N = 8 this gives "2x + 3 = x + 8". With Mx = 0 the right side is N
// alone, and with N = 0 beside an x term the "+ 0" is dropped.
std::string LinearEquation::text() const {
    std::string s = term(Ax) + " + " + std::to_string(B) + " = ";
    if (Mx != 0) {
        s += term(Mx);
        if (N != 0) s += " + " + std::to_string(N);
    } else {
        s += std::to_string(N);
    }
    return s;
}

// Works back from the solution so that x is whole and no constant is negative. A = 10 and B = 3
// give C = 13; Ax = 2 makes x = 5, and Mx = 1 leaves N = 13 - 5 = 8, so 2x + 3 = x + 8.
LinearEquation drawLinearEquation() {
    engine::Random& r = engine::random();
    LinearEquation e;
    e.A = r.range(1, 31);
    e.B = r.range(1, 31);
    e.C = e.A + e.B;
    // Only a divisor below A: x = A stays for A = 1 alone.
    if (e.A == 1) {
        // No divisor lies below 1, so the draw in the other branch would have nothing to pick
        // from.
        e.Ax = 1;
    } else {
        // The loop can end for every A above 1, since 1 divides them all; x is then at least 2.
        do e.Ax = r.range(1, e.A);
        while (e.A % e.Ax != 0);
    }
    e.x = e.A / e.Ax;
    // The whole-number division may give 0, which puts a bare constant on the right. A draw is
    // repeated if Mx equals Ax, as x would cancel out, or if x * Mx exceeds C, as N would turn
    // negative.
    do e.Mx = r.range(1, 31) / e.x;
    while (e.Mx == e.Ax || e.x * e.Mx > e.C);
    e.N = e.C - e.x * e.Mx;
    return e;
}

// ---- falling number ----

void c_M82_Nums::findText() {
    if (!text)
        text = engine::Ref<engine::TextMesh>(gameObject().getComponentInChildren<engine::TextMesh>(true));
}

void c_M82_Nums::awake() {
    findText();
    // Replaces whatever speed the scene gave the field.
    speed = 1.5f;
    flag_.listen(isTrack);
}

void c_M82_Nums::setVal(int value) {
    _value = value;
    findText();
    const std::string shown = std::to_string(value);
    if (text)
        text->text = shown;
    else
        engine::log::error(describe() + ": the number has no 3D text in its children");
    gameObject().name = shown;
}

// The floor settings are the same as in c_M82_Manager::rules(), so falling and releasing agree on
// where the floor is. The number falls if either of its two flags is set.
void c_M82_Nums::update() {
    numbers::CatchRules rules;
    rules.floor = kFloor;
    rules.floorCounts = true;
    numbers::fallStep(gameObject(), speed, engine::time().deltaTime(), isNormal || isTrack, rules);
}

void c_M82_Nums::declare(engine::TypeBuilder<c_M82_Nums>& t) {
    t.field("_value", &c_M82_Nums::_value)
        .field("text", &c_M82_Nums::text)
        .field("speed", &c_M82_Nums::speed)
        .field("isNormal", &c_M82_Nums::isNormal)
        .field("isTrack", &c_M82_Nums::isTrack)
        .op("TrackFound", &c_M82_Nums::TrackFound);
}

// ---- catcher ----

void c_M82_Player::start() {
    // A manager set in the scene is kept; the search is only for an empty field.
    if (!gm) gm = engine::Ref<c_M82_Manager>(world().findObjectOfType<c_M82_Manager>());
    if (!gm) engine::log::error(describe() + ": the scene has no Class8.c_M82_Manager");
    drag_.edge = numbers::CatcherEdge::Clamp;
}

// Stores the value and hides the number, but leaves the verdict to the manager. isCollided is
// handed to caughtNumber and stays set until CheckDropped clears it, so collidedVal must belong to
// the catch still waiting.
void c_M82_Player::onTriggerEnter(engine::Collider& other) {
    c_M82_Nums* number = numbers::caughtNumber<c_M82_Nums>(other, "Player", isCollided);
    if (!number) return;
    isCollided = true;
    collidedVal = number->val();
    number->gameObject().setActive(false);
}

void c_M82_Player::onMouseDown() {
    // The limit is read from the manager at the press and again on each drag, so a changed WidthX
    // takes effect; without a manager it is 0 here.
    drag_.halfWidth = gm ? gm->WidthX : 0.f;
    if (!drag_.press(gameObject(), world().input().mousePosition())) return;
    if (engine::Camera* camera = engine::Camera::main())
        screenPoint = camera->worldToScreenPoint(transform().position());
    offSet = drag_.base().offset();
}

void c_M82_Player::onMouseDrag() {
    if (!drag_.dragging()) return;
    if (gm) drag_.halfWidth = gm->WidthX;
    drag_.drag(world().input().mousePosition());
    if (engine::Camera* camera = engine::Camera::main())
        screenPoint = camera->worldToScreenPoint(transform().position());
}

void c_M82_Player::onMouseUp() {
    drag_.release();
}

void c_M82_Player::declare(engine::TypeBuilder<c_M82_Player>& t) {
    t.field("isCollided", &c_M82_Player::isCollided)
        .field("collidedVal", &c_M82_Player::collidedVal)
        .field("gm", &c_M82_Player::gm)
        .field("offSet", &c_M82_Player::offSet)
        .field("screenPoint", &c_M82_Player::screenPoint);
}

// ---- manager ----

numbers::CatchRules c_M82_Manager::rules() const {
    numbers::CatchRules r;
    r.top = kTop;
    r.halfWidth = WidthX;
    r.floor = c_M82_Nums::kFloor;
    r.floorCounts = true;
    r.interval = TimeInterval;
    return r;
}

void c_M82_Manager::awake() {
    // The screen's top right corner, taken into the world at the camera's distance from z = 0,
    // gives the half width. The 1.5 is a margin: a corner at x = 9 gives WidthX = 7.5.
    if (engine::Camera* camera = engine::Camera::main()) {
        const engine::InputSystem& input = world().input();
        const engine::Vector3 corner = camera->screenToWorldPoint(
            engine::Vector3(static_cast<float>(input.screenWidth()), static_cast<float>(input.screenHeight()),
                            -camera->transform().position().z));
        WidthX = corner.x - 1.5f;
    } else {
        engine::log::error(describe() + ": the scene has no main camera");
    }
    flag_.listen(isTrack);
}

void c_M82_Manager::show(const engine::Ref<engine::GameObject>& panel, bool shown) {
    if (panel) panel->setActive(shown);
}

// The order matters: the equation text is found before GetNums writes to it, and GetNums sets x
// and C before AssignNumbers uses them.
void c_M82_Manager::start() {
    engine::fieldSet(*this, gameOverPanel, "gameOverPanel");
    engine::fieldSet(*this, resultRightPanel, "resultRightPanel");
    engine::fieldSet(*this, resultWrongPanel, "resultWrongPanel");
    engine::fieldSet(*this, gamePanel, "gamePanel");
    show(gameOverPanel, false);
    show(resultRightPanel, false);
    show(resultWrongPanel, false);
    show(gamePanel, true);
    StartTime = static_cast<float>(engine::time().time);
    TimeInterval = 2.5f;
    index = 0;
    if (engine::fieldSet(*this, playObj, "playObj"))
        questionText = engine::Ref<engine::TextMesh>(
            playObj->gameObject().getComponentInChildren<engine::TextMesh>(true));
    if (playObj && !questionText)
        engine::log::error(describe() + ": the catcher has no 3D text for the equation");
    score = 0;
    lives = 3;
    // A change of 0 just writes the text. Score and lives are set first, as these calls also test
    // for the end of the game.
    UpdateLives(0);
    UpdateScore(0);
    GetNums();
    numberList.clear();
    for (auto& number : numbers::makeCatchNumbers<c_M82_Nums>(*this, NumberTemplate, "NumberTemplate")) {
        // Passes the manager's mode on to its numbers; a flag already set on a number is not
        // cleared.
        if (number && isNormal) number->isNormal = true;
        numberList.push_back(std::move(number));
    }
    AssignNumbers();
}

// Space works in either mode, but numbers are released and catches judged only with isNormal or
// isTrack set. No number is released while a catch waits for its verdict or once the lives are
// gone.
void c_M82_Manager::update() {
    if (world().input().getKeyDown(engine::KeyCode::Space)) NextQuestion();
    if (!isNormal && !isTrack) return;
    const bool pending = playObj && playObj->isCollided;
    if (!pending && lives > 0 && engine::time().time >= static_cast<double>(StartTime + TimeInterval))
        EnableNextNum();
    if (playObj && playObj->isCollided) CheckDropped();
}

void c_M82_Manager::GetNums() {
    const LinearEquation e = drawLinearEquation();
    A = e.A;
    B = e.B;
    C = e.C;
    N = e.N;
    Ax = e.Ax;
    Mx = e.Mx;
    x = e.x;
    engine::log::info("A = " + std::to_string(A) + " B = " + std::to_string(B) + " C = " + std::to_string(C) +
                      " Ax = " + std::to_string(Ax) + " Mx = " + std::to_string(Mx));
    engine::log::info("x = " + std::to_string(x));
    if (questionText) questionText->text = e.text();
}

// Slot 0 takes the solution and the others a value from -C to C - 1, which may happen to equal x
// too. Every number is hidden, so those still falling from the last question leave the screen.
void c_M82_Manager::AssignNumbers() {
    engine::Random& r = engine::random();
    for (size_t i = 0; i < numberList.size(); ++i) {
        if (!numberList[i]) continue;
        numberList[i]->setVal(i == 0 ? x : r.range(-C, C));
        numberList[i]->gameObject().setActive(false);
    }
    const int size = static_cast<int>(numberList.size());
    for (int i = 0; i < size; ++i) {
        // Values are swapped, not list entries, so the solution may come at any turn while the
        // numbers keep their places. Drawing j equal to i changes nothing.
        const int j = r.range(0, size);
        c_M82_Nums* a = numberList[static_cast<size_t>(i)].get();
        c_M82_Nums* b = numberList[static_cast<size_t>(j)].get();
        if (!a || !b) continue;
        const int kept = a->val();
        a->setVal(b->val());
        b->setVal(kept);
    }
}

void c_M82_Manager::EnableNextNum() {
    // The clock restarts even if nothing can be released below, so the next try comes a full
    // interval later.
    StartTime = static_cast<float>(engine::time().time);
    if (index >= static_cast<int>(numberList.size())) index = 0;
    if (numberList.empty()) return;
    c_M82_Nums* number = numberList[static_cast<size_t>(index)].get();
    if (!number) return;
    // index moves on only after a release; otherwise the same number is tried again next time.
    if (numbers::releaseNumber(&number->gameObject(), rules())) index += 1;
}

// Needs playObj set, which update checks before calling. Any number carrying the value x counts as
// correct, whichever slot it came from.
void c_M82_Manager::CheckDropped() {
    if (playObj->collidedVal == x) {
        engine::log::info("correct");
        UpdateScore(1);
        show(resultRightPanel, true);
    } else {
        engine::log::info("Wrong");
        UpdateLives(-1);
        show(resultWrongPanel, true);
    }
    // Without this, update would judge the same catch again on the next frame.
    playObj->isCollided = false;
    // When the last life goes, UpdateLives has already called NextQuestion, so none is scheduled
    // here.
    if (lives > 0) invoke("NextQuestion", kFeedbackSeconds);
}

// Win and loss share one panel, so its line is written before it is shown.
void c_M82_Manager::showEnd(const char* line) {
    numbers::setPanelText(gameOverPanel.get(), line);
    show(gameOverPanel, true);
    show(gamePanel, false);
}

void c_M82_Manager::UpdateScore(int n) {
    score += n;
    if (engine::fieldSet(*this, scoreText, "scoreText"))
        scoreText->setText("SCORE : " + std::to_string(score));
    if (score >= kWinScore) {
        showEnd(kWinLine);
        verdicts_.win();
    }
}

void c_M82_Manager::UpdateLives(int n) {
    lives += n;
    if (engine::fieldSet(*this, livesText, "livesText"))
        livesText->setText("LIVES : " + std::to_string(lives));
    // Lives fall by one from 3, so 0 is met exactly. NextQuestion hides the remaining numbers, and
    // update releases no more while lives stay at 0.
    if (lives == 0) {
        showEnd(kLossLine);
        NextQuestion();
        if (playObj) playObj->gameObject().setActive(false);
        verdicts_.lose();
    }
}

// Also runs by name from CheckDropped's invoke and on Space. Setting StartTime to now means the
// first number of the new question waits a full TimeInterval.
void c_M82_Manager::NextQuestion() {
    show(resultRightPanel, false);
    show(resultWrongPanel, false);
    index = 0;
    StartTime = static_cast<float>(engine::time().time);
    GetNums();
    AssignNumbers();
}

void c_M82_Manager::f_Replay() {
    if (playObj) playObj->gameObject().setActive(true);
    show(gameOverPanel, false);
    show(resultRightPanel, false);
    show(resultWrongPanel, false);
    show(gamePanel, true);
    StartTime = static_cast<float>(engine::time().time);
    // Both counters are restored before the calls below; with lives still at 0, UpdateLives(0)
    // would end the game again.
    score = 0;
    lives = 3;
    UpdateScore(0);
    UpdateLives(0);
    NextQuestion();
}

void c_M82_Manager::declare(engine::TypeBuilder<c_M82_Manager>& t) {
    t.field("A", &c_M82_Manager::A)
        .field("B", &c_M82_Manager::B)
        .field("C", &c_M82_Manager::C)
        .field("N", &c_M82_Manager::N)
        .field("Ax", &c_M82_Manager::Ax)
        .field("Mx", &c_M82_Manager::Mx)
        .field("x", &c_M82_Manager::x)
        .field("playObj", &c_M82_Manager::playObj)
        .field("NumberTemplate", &c_M82_Manager::NumberTemplate)
        .field("numberList", &c_M82_Manager::numberList)
        .field("questionText", &c_M82_Manager::questionText)
        .field("StartTime", &c_M82_Manager::StartTime)
        .field("TimeInterval", &c_M82_Manager::TimeInterval)
        .field("index", &c_M82_Manager::index)
        .field("score", &c_M82_Manager::score)
        .field("lives", &c_M82_Manager::lives)
        .field("gamePanel", &c_M82_Manager::gamePanel)
        .field("gameOverPanel", &c_M82_Manager::gameOverPanel)
        .field("resultRightPanel", &c_M82_Manager::resultRightPanel)
        .field("resultWrongPanel", &c_M82_Manager::resultWrongPanel)
        .field("scoreText", &c_M82_Manager::scoreText)
        .field("livesText", &c_M82_Manager::livesText)
        .field("isNormal", &c_M82_Manager::isNormal)
        .field("isTrack", &c_M82_Manager::isTrack)
        .field("WidthX", &c_M82_Manager::WidthX)
        .op("f_Replay", &c_M82_Manager::f_Replay)
        .op("NextQuestion", &c_M82_Manager::NextQuestion)
        .op("UpdateScore", &c_M82_Manager::UpdateScore)
        .op("UpdateLives", &c_M82_Manager::UpdateLives)
        .op("TrackFound", &c_M82_Manager::TrackFound);
}

// ---- learn ----

void c_M82_Learn::start() {
    if (engine::fieldSet(*this, mouseOverText, "mouseOverText")) mouseOverText->setText("");
}

void c_M82_Learn::f_ButtonClick(int n) {
    // Only the button of the current step counts, and the last object stays. With three objects,
    // clicks 0 and 1 move on, while 2 stops here because 2 + 1 >= 3.
    if (n != index || n < 0 || static_cast<size_t>(n) + 1 >= equationObjs.size()) return;
    if (equationObjs[static_cast<size_t>(n)]) equationObjs[static_cast<size_t>(n)]->setActive(false);
    index += 1;
    if (equationObjs[static_cast<size_t>(index)]) equationObjs[static_cast<size_t>(index)]->setActive(true);
}

// Numbers outside 1 to 5 give an empty hint, so f_MouseOver clears the text when called with one,
// such as 0.
std::string c_M82_Learn::hint(int n) {
    switch (n) {
        case 1:
            return "Get the simplest form of the equation by removing common factors";
        case 2:
            return "Cross multiply the equation to get a linear equation by multiplying the numerator on "
                   "both "
                   "sides with the denominator of the other side";
        case 3:
            return "Using distributive law, open the parentheses.";
        case 4:
            return "Get all the variable terms on one side and the constants on the other.";
        case 5:
            return "solve the equation to get the value of the variable.";
        default:
            return {};
    }
}

void c_M82_Learn::f_MouseOver(int n) {
    if (engine::fieldSet(*this, mouseOverText, "mouseOverText")) mouseOverText->setText(hint(n));
}

void c_M82_Learn::declare(engine::TypeBuilder<c_M82_Learn>& t) {
    t.field("equationObjs", &c_M82_Learn::equationObjs)
        .field("index", &c_M82_Learn::index)
        .field("mouseOverText", &c_M82_Learn::mouseOverText)
        .op("f_ButtonClick", &c_M82_Learn::f_ButtonClick)
        .op("f_MouseOver", &c_M82_Learn::f_MouseOver);
}

}  // namespace Class8
