/*
 * Runs a quiz in which two expressions must be picked out by tapping tiles. NextQuestion draws a
 * row from questionBank and AssignTexts spreads it over the tiles, boxes and sign; update then
 * turns a tap into a text for CheckAnswer. The member input carries the state between them: 1
 * waits for the first expression, 2 for the second, 3 ignores taps. A second right tap leads
 * through two delayed calls, CloseBoxes and then NextQuestion, which sets input back to 1. Rows
 * are removed as they are played, so start keeps a full copy for refilling the bank.
 */
#include "maths/numbers/expression_boxes/expression_boxes.h"

#include <array>
#include <utility>

#include "engine/core/field_check.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "kit/pointer/pointer_ray.h"

namespace Class8 {

namespace {

using Q = questionState;

// A new questionState needs a row here and one at the same position in kLabels, with the size of
// both arrays raised to match.
constexpr std::array<engine::EnumName<Q>, 16> kStates{{
    {"AddMonoMono", Q::AddMonoMono},
    {"AddMonoBi", Q::AddMonoBi},
    {"AddMonoTri", Q::AddMonoTri},
    {"AddBiBi", Q::AddBiBi},
    {"AddBiTri", Q::AddBiTri},
    {"AddTriTri", Q::AddTriTri},
    {"SubMonoMono", Q::SubMonoMono},
    {"SubBiMono", Q::SubBiMono},
    {"SubBiBi", Q::SubBiBi},
    {"SubTriTri", Q::SubTriTri},
    {"MulMonoMono", Q::MulMonoMono},
    {"MulMonoBi", Q::MulMonoBi},
    {"MulMonoTri", Q::MulMonoTri},
    {"MulBiBi", Q::MulBiBi},
    {"MulBiTri", Q::MulBiTri},
    {"MulTriTri", Q::MulTriTri},
}};

constexpr const char* kMono = "Monomial";
constexpr const char* kBi = "Binomial";
constexpr const char* kTri = "Trinomial";

// In questionState order.
constexpr std::array<BoxLabels, 16> kLabels{{
    {kMono, kMono, 0},
    {kMono, kBi, 0},
    {kMono, kTri, 0},
    {kBi, kBi, 0},
    {kBi, kTri, 0},
    {kTri, kTri, 0},
    {kMono, kMono, 1},
    // Subtraction names its kinds the other way round: the first-named goes on box 2.
    {kMono, kBi, 1},
    {kBi, kBi, 1},
    {kTri, kTri, 1},
    {kMono, kMono, 2},
    {kMono, kBi, 2},
    {kMono, kTri, 2},
    {kBi, kBi, 2},
    {kBi, kTri, 2},
    {kTri, kTri, 2},
}};

constexpr float kTapRayLength = 100.f;

}  // namespace

void expressions::declare(engine::RecordBuilder<expressions>& r) {
    r.field("AnswerExpression", &expressions::AnswerExpression)
        .field("expression1", &expressions::expression1)
        .field("expression2", &expressions::expression2)
        .field("State", &expressions::State);
}

// The state's number is the row in kLabels: SubBiMono is 7, which gives Monomial, Binomial and
// sign 1. The cast turns a negative value into a huge one, so a single comparison catches both
// ends; anything out of range gets empty labels and sign 0.
BoxLabels boxLabelsOf(questionState state) {
    const auto i = static_cast<size_t>(state);
    return i < kLabels.size() ? kLabels[i] : BoxLabels{"", "", 0};
}

// A missing text reads as an empty string, so callers can compare without a null check.
std::string c_M89_Manager::textOf(const engine::Ref<engine::TextMesh>& text) {
    return text ? text->text : std::string();
}

// The pointer goes into questionBank, so it must not be kept across NextQuestion or f_Replay,
// which change the vector. It is null while index is -1 or past the end.
const expressions* c_M89_Manager::row() const {
    if (index < 0 || static_cast<size_t>(index) >= questionBank.size()) return nullptr;
    return &questionBank[static_cast<size_t>(index)];
}

void c_M89_Manager::start() {
    // The copy has to be taken before NextQuestion, which begins to remove rows from questionBank.
    questionBankDumy = questionBank;
    if (engine::fieldSet(*this, gamePanel, "gamePanel")) gamePanel->setActive(true);
    if (engine::fieldSet(*this, gameOverPanel, "gameOverPanel")) gameOverPanel->setActive(false);
    score = 0;
    lives = 3;
    drawTexts();
    NextQuestion();
}

void c_M89_Manager::drawTexts() {
    if (engine::fieldSet(*this, scoreText, "scoreText"))
        scoreText->setText("SCORE : " + std::to_string(score));
    if (engine::fieldSet(*this, livesText, "livesText"))
        livesText->setText("LIVES : " + std::to_string(lives));
}

// The box itself stays active; only the animator's "Openbox" flag changes. A box without an
// animator is logged and the round goes on.
void c_M89_Manager::setOpen(const engine::Ref<engine::GameObject>& box, const char* field, bool open) {
    if (!engine::fieldSet(*this, box, field)) return;
    if (auto* animator = box->getComponent<engine::Animator>())
        animator->setBool("Openbox", open);
    else
        engine::log::error(describe() + ": field " + field + " has no Animator");
}

// Removes the row just played, refills the bank if needed, shuts both boxes and draws the next
// row.
void c_M89_Manager::NextQuestion() {
    // With index at its default of -1 nothing is removed on the first call. Later the played row
    // leaves the bank, so it cannot be drawn again before a refill.
    if (index >= 0 && static_cast<size_t>(index) < questionBank.size())
        questionBank.erase(questionBank.begin() + index);
    // The distractors are drawn from the other rows, so one row alone is not enough.
    if (index >= static_cast<int>(questionBank.size()) || questionBank.size() < 2)
        questionBank = questionBankDumy;
    setOpen(box1obj, "box1obj", false);
    setOpen(box2obj, "box2obj", false);
    if (engine::fieldSet(*this, resultPanel, "resultPanel")) resultPanel->setActive(false);
    input = 1;
    // Still too few rows after the refill means the full bank itself is too small.
    if (questionBank.size() < 2) {
        engine::log::error(describe() + ": field questionBank needs at least two rows, has " +
                           std::to_string(questionBank.size()));
        // An index of -1 makes row() return null, and input 3 matches no branch in CheckAnswer, so
        // taps have no effect.
        index = -1;
        input = 3;
        return;
    }
    // The result is used directly as a subscript, so the upper bound counts as exclusive: 5 rows
    // give 0 to 4.
    index = engine::random().range(0, static_cast<int>(questionBank.size()));
    questType = questionBank[static_cast<size_t>(index)].State;
    AssignTexts();
}

// Texts 0 and 1 get the right expressions and the remaining ones get distractors; the tiles are
// then shuffled by position, so the order of expressionTexts says nothing about where an answer
// stands.
void c_M89_Manager::AssignTexts() {
    const expressions* r = row();
    if (!r) return;
    const int count = static_cast<int>(expressionTexts.size());
    if (count < 2) {
        engine::log::error(describe() + ": field expressionTexts needs at least two texts, has " +
                           std::to_string(count));
        return;
    }
    for (int i = 0; i < count; ++i) {
        const auto& text = expressionTexts[static_cast<size_t>(i)];
        if (!text) {
            engine::log::error(describe() + ": field expressionTexts has no text " + std::to_string(i));
            continue;
        }
        if (i == 0) {
            text->text = r->expression1;
        } else if (i == 1) {
            text->text = r->expression2;
        } else {
            // Draws again until the row differs from the current one. This ends only if the bank
            // holds at least two rows, which NextQuestion checks before calling.
            int other = index;
            while (other == index) other = engine::random().range(0, static_cast<int>(questionBank.size()));
            const expressions& o = questionBank[static_cast<size_t>(other)];
            text->text = engine::random().range(0, 2) == 0 ? o.expression1 : o.expression2;
        }
    }
    // The tile is the parent of the text object, so moving it takes the text along.
    auto place = [this](int i) -> engine::GameObject* {
        const auto& text = expressionTexts[static_cast<size_t>(i)];
        return text ? text->gameObject().parent() : nullptr;
    };
    // Ten passes of swapping each tile with a random one. Only existing positions are exchanged,
    // so the layout's set of places is kept; i equal to j leaves the tile where it is.
    for (int pass = 0; pass < 10; ++pass) {
        for (int i = 0; i < count; ++i) {
            const int j = engine::random().range(0, count);
            engine::GameObject* a = place(i);
            engine::GameObject* b = place(j);
            if (!a || !b) continue;
            const engine::Vector3 at = a->transform().position();
            a->transform().setPosition(b->transform().position());
            b->transform().setPosition(at);
        }
    }
    // Until the next fixed step the colliders stand where the tiles were: a tap in between would be
    // judged on the tile that stood there before. Synced, it reaches none until the step comes.
    if (engine::Physics* physics = engine::Physics::find(world())) physics->syncTransforms();
    // All signs go off first, because the one from the previous question may still be showing.
    for (const auto& sign : Operators)
        if (sign) sign->setActive(false);
    const BoxLabels labels = boxLabelsOf(questType);
    if (engine::fieldSet(*this, box1type, "box1type")) box1type->text = labels.box1;
    if (engine::fieldSet(*this, box2type, "box2type")) box2type->text = labels.box2;
    if (static_cast<size_t>(labels.sign) < Operators.size() && Operators[static_cast<size_t>(labels.sign)])
        Operators[static_cast<size_t>(labels.sign)]->setActive(true);
    else
        engine::log::error(describe() + ": field Operators has no sign " + std::to_string(labels.sign));
    // The box texts are filled while the boxes are still shut, since openBoxOf compares the tapped
    // text with them to choose a box.
    if (engine::fieldSet(*this, box1exp, "box1exp")) box1exp->text = r->expression1;
    if (engine::fieldSet(*this, box2exp, "box2exp")) box2exp->text = r->expression2;
    if (engine::fieldSet(*this, questionText, "questionText")) questionText->text = r->AnswerExpression;
}

void c_M89_Manager::update() {
    kit::PointerQuery q;
    q.maxDistance = kTapRayLength;
    q.nearestOnly = true;
    q.tag = "Player";
    auto found = kit::pointerRay(q);
    if (!found) return;
    if (engine::Camera* camera = engine::Camera::main()) {
        const engine::Vector2 p = world().input().mousePosition();
        ray = camera->screenPointToRay(engine::Vector3(p.x, p.y, 0.f));
    }
    hit = *found;
    // The tile's own text is the answer handed on, so tiles need no id.
    engine::TextMesh* text = found->gameObject->getComponentInChildren<engine::TextMesh>();
    if (!text) {
        engine::log::error(describe() + ": the tapped " + found->gameObject->describe() + " has no 3D text");
        return;
    }
    CheckAnswer(text->text);
}

// The flag decides when both boxes read the same: with "3x" in each, false opens box 1 and true
// opens box 2.
void c_M89_Manager::openBoxOf(const std::string& t, bool preferBox2) {
    const bool box2 = preferBox2 ? t == textOf(box2exp) : t != textOf(box1exp);
    if (box2)
        setOpen(box2obj, "box2obj", true);
    else
        setOpen(box1obj, "box1obj", true);
}

// The two expressions may be tapped in either order. Texts are compared, not tiles, so a
// distractor that happens to read the same as an expression counts as right.
void c_M89_Manager::CheckAnswer(const std::string& t) {
    const expressions* r = row();
    if (!r) return;
    const bool right = t == r->expression1 || t == r->expression2;
    if (input == 1) {
        hitText = t;
        if (right) {
            engine::log::info("first correct; input second ");
            openBoxOf(t, false);
            input = 2;
        } else {
            engine::log::info("LIFE DOWN");
            // input stays at 1, so the next tap is again judged as the first, and hitText is
            // overwritten by it.
            UpdateLives(1);
        }
    } else if (input == 2) {
        // While index is below 30, tapping the first expression again costs no life and leaves
        // input at 2.
        if (t == hitText && index < 30) {
            engine::log::info("EXPRESSION ALREADY CLICKED");
            return;
        }
        if (!right) {
            engine::log::info("LIFE DOWN");
            UpdateLives(1);
            return;
        }
        hitText = t;
        // Set before the delay starts, so further taps can neither score nor cost a life until
        // NextQuestion resets it.
        input = 3;
        openBoxOf(t, true);
        engine::log::info("CORRECT");
        UpdateScore(1);
        // Invoked by name, so the string must change along with the method. The next question
        // comes 2 + 0.75 = 2.75 seconds after this tap.
        invoke("CloseBoxes", kCloseSeconds);
    }
}

// Shows the result panel for the last 0.75 seconds; the boxes are shut by NextQuestion, which also
// hides the panel.
void c_M89_Manager::CloseBoxes() {
    if (engine::fieldSet(*this, resultPanel, "resultPanel")) resultPanel->setActive(true);
    invoke("NextQuestion", kNextSeconds);
}

void c_M89_Manager::UpdateScore(int n) {
    score += n;
    drawTexts();
    // Points come one at a time, so equality reports the win once, at the tenth. Play continues
    // afterwards.
    if (score == 10) verdicts_.win();
}

void c_M89_Manager::UpdateLives(int n) {
    lives -= n;
    drawTexts();
    // CheckAnswer takes one life per mistake, so the count goes 3, 2, 1, 0 and meets zero exactly;
    // a larger step could jump past it.
    if (lives == 0) {
        if (gamePanel) gamePanel->setActive(false);
        if (gameOverPanel) gameOverPanel->setActive(true);
        engine::log::info("GAME OVER");
        verdicts_.lose();
    }
}

void c_M89_Manager::f_Replay() {
    questionBank = questionBankDumy;
    if (gameOverPanel) gameOverPanel->setActive(false);
    if (gamePanel) gamePanel->setActive(true);
    score = 0;
    lives = 3;
    drawTexts();
    NextQuestion();
}

// questionBankDumy is not listed because start rebuilds it from questionBank.
void c_M89_Manager::declare(engine::TypeBuilder<c_M89_Manager>& t) {
    t.field("expressionTexts", &c_M89_Manager::expressionTexts)
        .field("box1obj", &c_M89_Manager::box1obj)
        .field("box2obj", &c_M89_Manager::box2obj)
        .field("box1type", &c_M89_Manager::box1type)
        .field("box2type", &c_M89_Manager::box2type)
        .field("box1exp", &c_M89_Manager::box1exp)
        .field("box2exp", &c_M89_Manager::box2exp)
        .field("Operators", &c_M89_Manager::Operators)
        .field("scoreText", &c_M89_Manager::scoreText)
        .field("livesText", &c_M89_Manager::livesText)
        .field("questionText", &c_M89_Manager::questionText)
        .field("resultPanel", &c_M89_Manager::resultPanel)
        .field("gamePanel", &c_M89_Manager::gamePanel)
        .field("gameOverPanel", &c_M89_Manager::gameOverPanel)
        .field("questType", &c_M89_Manager::questType)
        .field("index", &c_M89_Manager::index)
        .field("input", &c_M89_Manager::input)
        .field("score", &c_M89_Manager::score)
        .field("lives", &c_M89_Manager::lives)
        .field("questionBank", &c_M89_Manager::questionBank)
        .field("hitText", &c_M89_Manager::hitText)
        .op("f_Replay", &c_M89_Manager::f_Replay)
        .op("NextQuestion", &c_M89_Manager::NextQuestion)
        .op("CloseBoxes", &c_M89_Manager::CloseBoxes)
        .op("UpdateScore", &c_M89_Manager::UpdateScore)
        .op("UpdateLives", &c_M89_Manager::UpdateLives);
}

}  // namespace Class8

namespace engine {
// The span points at a constant array with static storage, so it stays valid after the call.
std::span<const EnumName<Class8::questionState>> EnumNames<Class8::questionState>::names() {
    return Class8::kStates;
}
}  // namespace engine
