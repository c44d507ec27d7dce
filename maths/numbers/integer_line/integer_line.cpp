/*
 * Runs a number line exercise: a row of points is built from labels, a character walks along it,
 * and the point it stands on is submitted as the answer to a drawn sum or difference.
 * Integerpoints::pointsholder links the parts: it has to be filled before integerJump::start
 * copies it, and c_M66Manager indexes it by the character's currentIndex. A submit compares the
 * integer on that point with the result, changes score or lives, and schedules the next question
 * while lives remain. The learn panel works on its own, keeping its choice in three texts.
 */
#include "maths/numbers/integer_line/integer_line.h"

#include <algorithm>
#include <array>

#include "engine/core/field_check.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/render/animator.h"
#include "engine/scene/scene_manager.h"
#include "maths/numbers/common/point_row.h"

namespace Class6 {

namespace {

// Both ends are inclusive; the draws below add 1 to the upper one because range leaves its upper
// bound out.
constexpr int kLowest = -7;
constexpr int kHighest = 7;

constexpr std::array<engine::EnumName<Operators>, 2> kOperators{{
    {"plus", Operators::plus},
    {"minus", Operators::minus},
}};

// The brackets keep a number's own minus apart from the operator, as in "(-3) - (-5)".
std::string bracketed(int n) {
    return "(" + std::to_string(n) + ")";
}

const char* symbol(Operators sign) {
    return sign == Operators::plus ? " + " : " - ";
}

}  // namespace

// ---- the line ----

void IntegerGameChar::declare(engine::TypeBuilder<IntegerGameChar>& t) {
    t.field("_Char", &IntegerGameChar::_Char);
}

// integerJump::start copies pointsholder, so the points have to exist before that runs.
void Integerpoints::awake() {
    makeangle2();
}

void Integerpoints::makeangle2() {
    std::vector<engine::GameObject*> labels;
    labels.reserve(_component.size());
    for (const auto& label : _component) labels.push_back(label.get());
    // One index serves points and labels in the loop below, so the row must come back in label
    // order and be no longer than labels.
    const std::vector<engine::GameObject*> points =
        numbers::buildPointRow(world(), labels, startpos, gap, holder.get());
    // A repeated call refills the list instead of appending a second row to it.
    pointsholder.clear();
    for (size_t i = 0; i < points.size(); ++i) {
        auto& own = *points[i]->addComponent<IntegerGameChar>();
        // A missing label, or one without the component, leaves its point at the default 0 and is
        // logged. The point is still listed, so the indexes after it do not shift.
        if (IntegerGameChar* from = labels[i] ? labels[i]->getComponent<IntegerGameChar>() : nullptr)
            own._Char = from->_Char;
        else
            engine::log::error(describe() + ": label " + std::to_string(i) + " has no IntegerGameChar");
        pointsholder.emplace_back(points[i]);
    }
}

void Integerpoints::declare(engine::TypeBuilder<Integerpoints>& t) {
    t.field("_component", &Integerpoints::_component)
        .field("startpos", &Integerpoints::startpos)
        .field("gap", &Integerpoints::gap)
        .field("holder", &Integerpoints::holder)
        .field("pointsholder", &Integerpoints::pointsholder);
}

// ---- the character ----

void integerJump::start() {
    // This is a copy taken once: a later makeangle2 would change pointsholder but not _points.
    if (engine::fieldSet(*this, pointval, "pointval")) _points = pointval->pointsholder;
    ResetPlayer();
}

// Null for an index off either end, which is how f_GetTargetTransform notices that the line stops
// there.
engine::GameObject* integerJump::point(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= _points.size()) return nullptr;
    return _points[static_cast<size_t>(index)].get();
}

void integerJump::ResetPlayer() {
    // A walk still under way would go on from where it began, after the character is put on 0.
    if (walking()) {
        // A stopped Travel does not reach its closing lines, so the time, the flag and the
        // animation are put back here by hand. A leftover t would keep walking() true and block
        // every further press.
        stopAllSteps();
        t = 0.f;
        walking_ = false;
        setWalk(false);
    }
    // Both indexes are reset even if the point turns out to be missing. With fifteen labels from
    // -7 to 7, an integer n sits at index n + 7, so index 7 is the 0.
    currentIndex = nextIndex = kStartIndex;
    engine::GameObject* start = point(kStartIndex);
    if (!start) {
        engine::log::error(describe() + ": the line has no point " + std::to_string(kStartIndex));
        return;
    }
    transform().setPosition(start->transform().position());
    TargetObjectTF = engine::Ref<engine::GameObject>(start);
}

// Turns the character and starts one walk to the neighbouring point. A press during a walk is
// dropped, since currentIndex still names the point the walk left and a second step would be
// counted from there.
void integerJump::f_GetTargetTransform(int n) {
    if (walking()) return;
    int step = 0;
    if (n == 1)
        step = 1;
    else if (n == 2)
        step = -1;
    else
        return;
    // At the last of fifteen points, index 14, a step right asks for 15 and gets null; the method
    // then leaves before the character is turned or an index changes.
    engine::GameObject* target = point(currentIndex + step);
    if (!target) return;
    const bool ar = world().scenes().activeSceneName() == kArScene;
    transform().setEulerAngles(step > 0 ? engine::Vector3(0.f, 0.f, 0.f) : engine::Vector3(0.f, 180.f, 0.f));
    if (ar && child)
        child->transform().setEulerAngles(step > 0 ? engine::Vector3(-180.f, -90.f, 90.f)
                                                   : engine::Vector3(0.f, -90.f, 90.f));
    // Travel reads both nextIndex and TargetObjectTF, so they are set before it starts.
    nextIndex = currentIndex + step;
    TargetObjectTF = engine::Ref<engine::GameObject>(target);
    startStep(Travel());
}

// Without an Animator below the character the walk still runs, just with no animation.
void integerJump::setWalk(bool walk) {
    if (auto* animator = gameObject().getComponentInChildren<engine::Animator>())
        animator->setBool("Walk", walk);
}

// Moves x from the starting point to the target as t goes from 0 to 1 by frame time, leaving y and
// z as they are. t is a member and has to be 0 on entry, which the end of this method and
// ResetPlayer both see to.
engine::Step integerJump::Travel() {
    walking_ = true;
    const float fromX = transform().position().x;
    setWalk(true);
    // The last frame may overshoot, say 0.98 + 0.05 = 1.03; the min caps that at 1, so the
    // character ends on the target's x. If the target goes away, the time still runs out and the
    // walk ends.
    while (t < 1.f) {
        t += engine::time().deltaTime();
        if (TargetObjectTF) {
            const float x =
                engine::mathf::lerp(fromX, TargetObjectTF->transform().position().x, std::min(t, 1.f));
            const engine::Vector3 at = transform().position();
            transform().setPosition(engine::Vector3(x, at.y, at.z));
        }
        co_await engine::nextFrame();
    }
    // The index moves on only now, so a submit made during the walk is judged by the point the
    // character came from.
    currentIndex = nextIndex;
    t = 0.f;
    walking_ = false;
    setWalk(false);
}

// Here t is the builder; the walk time of the same name is reached as &integerJump::t.
void integerJump::declare(engine::TypeBuilder<integerJump>& t) {
    t.field("pointval", &integerJump::pointval)
        .field("_points", &integerJump::_points)
        .field("currentIndex", &integerJump::currentIndex)
        .field("nextIndex", &integerJump::nextIndex)
        .field("TargetObjectTF", &integerJump::TargetObjectTF)
        .field("t", &integerJump::t)
        .field("child", &integerJump::child)
        .op("f_GetTargetTransform", &integerJump::f_GetTargetTransform)
        .op("ResetPlayer", &integerJump::ResetPlayer);
}

// ---- the question ----

std::string IntegerQuestion::question() const {
    return bracketed(num1) + symbol(sign) + bracketed(num2) + " = ?";
}

std::string IntegerQuestion::solved() const {
    return bracketed(num1) + symbol(sign) + bracketed(num2) + " = " + std::to_string(result);
}

// Bounds num2 by num1 so that the result cannot leave the line. For num1 = 5 and plus, num2 runs
// from -12 to 2 and the result from -7 to 7; for minus, num2 runs from -2 to 12 and the result
// from 7 down to -7.
IntegerQuestion drawIntegerQuestion() {
    IntegerQuestion q;
    q.num1 = engine::random().range(kLowest, kHighest + 1);
    // The cast relies on the enumerators being 0 and 1, the two values this range can give.
    q.sign = static_cast<Operators>(engine::random().range(0, 2));
    if (q.sign == Operators::plus) {
        q.num2 = engine::random().range(kLowest - q.num1, kHighest - q.num1 + 1);
        q.result = q.num1 + q.num2;
    } else {
        q.num2 = engine::random().range(q.num1 - kHighest, q.num1 - kLowest + 1);
        q.result = q.num1 - q.num2;
    }
    return q;
}

// ---- the game ----

void c_M66Manager::start() {
    // The points are taken from the manager's own object, so Integerpoints has to sit beside it.
    // Without it f_Submit finds no answer and gives no verdict.
    pointsComponent = engine::Ref<Integerpoints>(gameObject().getComponent<Integerpoints>());
    if (!pointsComponent) engine::log::error(describe() + ": the object has no Integerpoints");
    GetNumbers();
    AssignText();
    score = 0;
    lives = kLives;
    writeTexts();
    if (engine::fieldSet(*this, resultPanel, "resultPanel")) resultPanel->setActive(false);
}

// Space swaps the question while the game is on; score, lives, answered_ and the character's place
// stay as they are.
void c_M66Manager::update() {
    if (!gameOver() && world().input().getKeyDown(engine::KeyCode::Space)) {
        GetNumbers();
        AssignText();
    }
}

void c_M66Manager::GetNumbers() {
    // Through ops, as the scene may list the operators otherwise.
    IntegerQuestion q = drawIntegerQuestion();
    // The drawn sign serves as an index into ops, whose two entries match its values 0 and 1.
    const Operators drawn = ops[static_cast<size_t>(q.sign)];
    if (drawn != q.sign) {
        q.sign = drawn;
        // Keeps num1 and the result and solves for num2 under the other sign, so the answer stays
        // on the line. Drawn 5 - 3 = 2 with plus listed instead gives num2 = 2 - 5 = -3, and 5 +
        // (-3) = 2.
        q.num2 = q.sign == Operators::plus ? q.result - q.num1 : q.num1 - q.result;
    }
    num1 = q.num1;
    num2 = q.num2;
    sign = q.sign;
    result = q.result;
}

void c_M66Manager::AssignText() {
    if (engine::fieldSet(*this, questionText, "questionText"))
        questionText->setText(IntegerQuestion{num1, num2, sign, result}.question());
}

void c_M66Manager::writeTexts() {
    if (engine::fieldSet(*this, scoreText, "scoreText")) scoreText->setText(std::to_string(score));
    if (engine::fieldSet(*this, livesText, "livesText")) livesText->setText(std::to_string(lives));
}

// Looks up the point under the character, compares its integer with the result, shows the verdict,
// and then either schedules the next question or ends the game.
void c_M66Manager::f_Submit() {
    // One verdict per question: a second submit would score twice or take a second life.
    if (answered_) return;
    if (!engine::fieldSet(*this, playerscript, "playerscript")) return;
    engine::GameObject* at = nullptr;
    // The range check comes before the lookup, as currentIndex is a scene field and the row may be
    // shorter than expected.
    if (pointsComponent && playerscript->currentIndex >= 0 &&
        static_cast<size_t>(playerscript->currentIndex) < pointsComponent->pointsholder.size())
        at = pointsComponent->pointsholder[static_cast<size_t>(playerscript->currentIndex)].get();
    IntegerGameChar* answer = at ? at->getComponent<IntegerGameChar>() : nullptr;
    if (!answer) {
        engine::log::error(describe() + ": no point at index " + std::to_string(playerscript->currentIndex));
        return;
    }
    // Set only once an answer was found, so a submit that failed above does not lock the question.
    answered_ = true;
    if (resultPanel) resultPanel->setActive(true);
    // The point's own integer decides, not its index: index 9 counts as 2 only because its label
    // says so.
    if (answer->_Char == result) {
        verdicts_.win();
        score += 1;
        writeTexts();
        if (engine::fieldSet(*this, resultText, "resultText")) {
            resultText->color = engine::Color(0.f, 1.f, 0.f, 1.f);
            resultText->setText("CORRECT");
        }
        if (questionText) questionText->setText(IntegerQuestion{num1, num2, sign, result}.solved());
    } else {
        verdicts_.lose();
        lives -= 1;
        writeTexts();
        if (engine::fieldSet(*this, resultText, "resultText")) {
            resultText->color = engine::Color(1.f, 0.f, 0.f, 1.f);
            resultText->setText("WRONG");
        }
        // On the third wrong answer lives goes from 1 to 0 and the return skips the invoke below.
        // No new question comes and answered_ stays set, so submits are ignored until f_ResetGame.
        if (lives <= 0) {
            if (resultPanel && resultPanel->parent()) resultPanel->parent()->setActive(false);
            if (engine::fieldSet(*this, gameOverpanel, "gameOverpanel")) gameOverpanel->setActive(true);
            return;
        }
    }
    // The name is that of the op registered in declare; the two have to change together.
    invoke("ResetStage", kNextQuestionSeconds);
}

// Puts the character back on the start point and draws a new question. answered_ is cleared last,
// so submits open again once the new question stands.
void c_M66Manager::ResetStage() {
    if (resultPanel) resultPanel->setActive(false);
    if (playerscript) playerscript->ResetPlayer();
    GetNumbers();
    AssignText();
    answered_ = false;
}

// Undoes the end of the game: f_Submit hid the result panel's parent, so it is shown again here.
// ResetStage reopens submits, and refilled lives make gameOver() false, which lets Space work
// again.
void c_M66Manager::f_ResetGame() {
    if (gameOverpanel) gameOverpanel->setActive(false);
    if (resultPanel && resultPanel->parent()) resultPanel->parent()->setActive(true);
    ResetStage();
    score = 0;
    lives = kLives;
    writeTexts();
}

// pointsComponent is not listed, as start fetches it from the object.
void c_M66Manager::declare(engine::TypeBuilder<c_M66Manager>& t) {
    t.field("resultPanel", &c_M66Manager::resultPanel)
        .field("gameOverpanel", &c_M66Manager::gameOverpanel)
        .field("questionText", &c_M66Manager::questionText)
        .field("scoreText", &c_M66Manager::scoreText)
        .field("livesText", &c_M66Manager::livesText)
        .field("resultText", &c_M66Manager::resultText)
        .field("playerscript", &c_M66Manager::playerscript)
        .field("num1", &c_M66Manager::num1)
        .field("num2", &c_M66Manager::num2)
        .field("sign", &c_M66Manager::sign)
        .field("result", &c_M66Manager::result)
        .field("ops", &c_M66Manager::ops)
        .field("score", &c_M66Manager::score)
        .field("lives", &c_M66Manager::lives)
        .op("f_Submit", &c_M66Manager::f_Submit)
        .op("f_ResetGame", &c_M66Manager::f_ResetGame)
        .op("ResetStage", &c_M66Manager::ResetStage);
}

// ---- the learn panel ----

IntegerRule integerRule(const std::string& first, const std::string& sign, const std::string& second) {
    static const char* const kMixed =
        "Subtract the absolute value of the smaller integer from the greater integer. The sign of the answer "
        "will be the sign of the larger integer given.";
    struct Row {
        const char* first;
        const char* sign;
        const char* second;
        const char* label;
        const char* text;
    };
    static const Row kRows[] = {
        {"Positive", "+", "Positive", "+ve + +ve",
         "Add the absolute value of first integer to the absolute value of second integer."},
        {"Positive", "-", "Positive", "+ve - +ve", "Subtract second integer from the first integer."},
        {"Positive", "+", "Negative", "+ve + -ve", kMixed},
        {"Positive", "-", "Negative", "+ve - -ve",
         "Add the first integer to absolute value of second integer. The sign will be positive."},
        {"Negative", "+", "Positive", "-ve + +ve", kMixed},
        {"Negative", "-", "Positive", "-ve - +ve",
         "Add the absolute values of both integers. The sign of the result will be negative"},
        {"Negative", "+", "Negative", "-ve + -ve",
         "Add the absolute values of both the integers and the sign of the result will be negative."},
        {"Negative", "-", "Negative", "-ve - -ve",
         "Subtract the absolute value of the first integer from the absolute value of the second integer. "
         "The "
         "sign will be negative if absolute value of first integer is greater than the absolute value of "
         "second integer"},
    };
    for (const Row& r : kRows)
        if (first == r.first && sign == r.sign && second == r.second) return {r.label, r.text};
    return {};
}

// The texts themselves hold the choice: f_ChangeNum toggles what they show and f_CheckRule reads
// it back. They therefore have to start with words integerRule knows.
void c_M66Learn::start() {
    if (engine::fieldSet(*this, num1text, "num1text")) num1text->setText("Positive");
    if (engine::fieldSet(*this, signtext, "signtext")) signtext->setText("+");
    if (engine::fieldSet(*this, num2text, "num2text")) num2text->setText("Positive");
    if (engine::fieldSet(*this, ruleText, "ruleText")) ruleText->setText("");
}

void c_M66Learn::f_ChangeNum(int i) {
    // The shown rule belongs to the old combination, so it goes before one part changes.
    if (ruleText) ruleText->setText("");
    auto toggle = [](const engine::Ref<engine::Text>& text, const char* a, const char* b) {
        // Anything other than a becomes a, so an unexpected text is back to a known word after one
        // press.
        if (text) text->setText(text->text == a ? b : a);
    };
    if (i == 1)
        toggle(num1text, "Positive", "Negative");
    else if (i == 2)
        toggle(signtext, "+", "-");
    else if (i == 3)
        toggle(num2text, "Positive", "Negative");
}

void c_M66Learn::f_CheckRule() {
    if (!num1text || !signtext || !num2text) return;
    const IntegerRule rule = integerRule(num1text->text, signtext->text, num2text->text);
    // An empty label is integerRule's sign for an unknown combination; the rule text is then left
    // as it was.
    if (rule.label.empty()) {
        engine::log::error(describe() + ": no rule for \"" + num1text->text + " " + signtext->text + " " +
                           num2text->text + "\"");
        return;
    }
    engine::log::info(rule.label);
    if (ruleText) ruleText->setText(rule.text);
}

void c_M66Learn::declare(engine::TypeBuilder<c_M66Learn>& t) {
    t.field("num1text", &c_M66Learn::num1text)
        .field("signtext", &c_M66Learn::signtext)
        .field("num2text", &c_M66Learn::num2text)
        .field("ruleText", &c_M66Learn::ruleText)
        .op("f_ChangeNum", &c_M66Learn::f_ChangeNum)
        .op("f_CheckRule", &c_M66Learn::f_CheckRule);
}

}  // namespace Class6

namespace engine {
// The span points into kOperators, which lives as long as the program, so callers may keep it.
std::span<const EnumName<Class6::Operators>> EnumNames<Class6::Operators>::names() {
    return Class6::kOperators;
}
}  // namespace engine
