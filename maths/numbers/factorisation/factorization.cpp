/*
 * Runs a factorisation quiz: a template shows a number, and the player types the variables and
 * terms that produce it. Keys go to the manager, which passes them to the field clicked last; each
 * CreateField keeps its value and reprints it as 3D text. CheckPlayerInput() judges the values
 * against the rules for Choice and the row LHSDecider drew, then changes score or health. Both
 * changes end in NextStep(), which clears the fields and draws a template, so a judged answer
 * moves the quiz on whether right or wrong.
 */
#include "maths/numbers/factorisation/factorization.h"

#include <string>

#include "engine/core/field_check.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "kit/text3d/text3d.h"
#include "maths/numbers/factorisation/identities.h"

namespace Class8::Factorization {

namespace {

// Where a template shows its result, and how every number is printed.
const engine::Vector3 kResultAt{-8.f, 2.5f, 0.f};
constexpr float kAcross = 0.7f;
constexpr float kDown = 1.f;
constexpr float kScale = 1.f;

engine::GameObject* printNumber(std::int64_t value) {
    return Class8::Text3D::Instance()->Print(std::to_string(value), nullptr, kAcross, kDown, kScale);
}

void show(const engine::Ref<engine::GameObject>& o, bool shown) {
    if (o) o->setActive(shown);
}

}  // namespace

// ---- question row ----

void QuestionBankFactorization::declare(engine::RecordBuilder<QuestionBankFactorization>& r) {
    r.field("result", &QuestionBankFactorization::result)
        .field("variables", &QuestionBankFactorization::variables);
}

// ---- input field ----

void CreateField::awake() {
    Value = 0;
    engine::GameObject& h = world().createObject("Holder");
    h.setParent(&gameObject(), false);
    Holder = &h;
    offset_ = {-1.f, -1.f, 0.f};
    // isRight is tested last and wins if both flags are set.
    if (isDown) offset_ = {-1.f, -2.f, 0.f};
    if (isRight) offset_ = {1.f, 0.f, 0.f};
    curruntPosForHolder = transform().position() + offset_;
}

void CreateField::onMouseDown() {
    // Selecting a field empties it, so its number is typed again from the start.
    ResetValue();
    FactorizationManager::Instance()->SetHolder(this);
}

// Codes 0 to 9 append a digit, -1 erases one and -2 asks the manager to judge the whole answer.
// Typing 0 and then 4 prints 0 first and ends with Value 4 and valueLength 1.
void CreateField::SetInput(int setValue) {
    if (setValue == -2) {
        FactorizationManager::Instance()->CheckPlayerInput();
    } else if (setValue == -1) {
        erase();
    } else if (setValue >= 0 && setValue <= 9) {
        // A full field ignores further digits, which also bounds Value.
        if (valueLength > kMaxDigits - 1) return;
        Value = Value * 10 + setValue;
        // A leading zero adds nothing to the value and is not counted.
        if (Value != 0) ++valueLength;
        redraw();
    } else {
        engine::log::error(describe() + ": SetInput takes 0 to 9, -1 or -2, not " + std::to_string(setValue));
    }
}

void CreateField::erase() {
    // Integer division drops the last digit: 47 becomes 4, then 0. At 0 the print is removed, so
    // an emptied field shows nothing rather than a zero.
    Value /= 10;
    if (valueLength != 0) --valueLength;
    if (Value == 0)
        removeNumber();
    else
        redraw();
}

void CreateField::ResetValue() {
    // A typed value has at most kMaxDigits digits, so this many erasures bring both Value and
    // valueLength to 0, whatever was entered.
    for (int i = 0; i < kMaxDigits; ++i) erase();
}

void CreateField::removeNumber() {
    if (Holder) world().destroy(*Holder);
    Holder = nullptr;
}

void CreateField::redraw() {
    // The old print goes first. If printing then fails, the field shows nothing but keeps its
    // Value.
    removeNumber();
    engine::GameObject* h = printNumber(Value);
    if (!h) return;
    h->setParent(&gameObject(), false);
    // offset_ is relative to the field, so it is applied after parenting; the world position is
    // read back only once both are done.
    h->transform().localPosition = offset_;
    curruntPosForHolder = h->transform().position();
    Holder = h;
}

void CreateField::declare(engine::TypeBuilder<CreateField>& t) {
    t.field("Value", &CreateField::Value)
        .field("valueLength", &CreateField::valueLength)
        .field("curruntPosForHolder", &CreateField::curruntPosForHolder)
        .field("Holder", &CreateField::Holder)
        .field("isDown", &CreateField::isDown)
        .field("isRight", &CreateField::isRight)
        .op("SetInput", &CreateField::SetInput)
        .op("ResetValue", &CreateField::ResetValue);
}

// ---- identity template ----

void LHSDecider::removeResult() {
    if (Holder) world().destroy(*Holder);
    Holder = nullptr;
}

void LHSDecider::SetLHS() {
    removeResult();
    if (possibleValues.empty()) {
        engine::log::error(describe() + ": field possibleValues has no question");
        // Emptied so that the row of an earlier question does not stay behind as the current one.
        curruntValue = {};
        return;
    }
    // The upper bound is exclusive, so each row can be drawn, including the one just asked.
    choice = engine::random().range(0, static_cast<int>(possibleValues.size()));
    curruntValue = possibleValues[static_cast<std::size_t>(choice)];
    engine::GameObject* h = printNumber(curruntValue.result);
    if (!h) return;
    // In the template's own frame: the world's in the plain version, the print's in AR.
    h->setParent(&gameObject(), false);
    h->transform().localPosition = kResultAt;
    Holder = h;
}

void LHSDecider::ResetRHSValue() {
    for (auto& f : InputFields)
        if (f) f->ResetValue();
    removeResult();
}

std::vector<int> LHSDecider::GetValue() const {
    std::vector<int> values;
    values.reserve(InputFields.size());
    // A missing field reads as 0 and keeps its place, so later values stay lined up with their
    // terms and the check treats the answer as incomplete.
    for (const auto& f : InputFields) values.push_back(f ? f->Value : 0);
    return values;
}

void LHSDecider::declare(engine::TypeBuilder<LHSDecider>& t) {
    t.field("InputFields", &LHSDecider::InputFields)
        .field("Holder", &LHSDecider::Holder)
        .field("possibleValues", &LHSDecider::possibleValues)
        .field("curruntValue", &LHSDecider::curruntValue)
        .field("choice", &LHSDecider::choice)
        .op("SetLHS", &LHSDecider::SetLHS)
        .op("ResetRHSValue", &LHSDecider::ResetRHSValue);
}

// ---- manager ----

void FactorizationManager::awake() {
    Singleton<FactorizationManager>::awake();
    targetWait_.listen(trackFound);
}

void FactorizationManager::start() {
    startStep(begin());
}

engine::Step FactorizationManager::begin() {
    // In AR the wait holds back ResetGame(), so no question is drawn before the target is found.
    // Otherwise the game starts straight away.
    if (isAR) co_await targetWait_.untilFound();
    ResetGame();
}

LHSDecider* FactorizationManager::current() const {
    // An index outside the list gives null, which NextStep() takes as no template to put away and
    // CheckPlayerInput() as nothing to judge.
    if (Choice < 0 || static_cast<std::size_t>(Choice) >= EquationList.size()) return nullptr;
    return EquationList[static_cast<std::size_t>(Choice)].get();
}

void FactorizationManager::SetInput(int value) {
    // With no field selected the input is dropped, the -2 that asks for a check included.
    if (temp) temp->SetInput(value);
}

void FactorizationManager::SetHolder(CreateField* field) {
    temp = field;
}

void FactorizationManager::ResetGame() {
    show(youLostPanel, false);
    show(youWonPanel, false);
    // Health is restored before ChangeHealth(0), which would otherwise report a loss again after a
    // lost game. That call and ChangeScore(0) both refresh their text and draw a question; the
    // second draw is the one that stays.
    _Health = initHealth;
    ChangeHealth(0);
    Score = 0;
    ChangeScore(0);
}

void FactorizationManager::showGroups() {
    const LabelGroups g = labelGroupsOf(Choice);
    // A label object that is not set is logged instead of stopping the step. Both AB objects
    // follow one flag, while the two YZ objects have one each.
    auto set = [this](const std::vector<engine::Ref<engine::GameObject>>& list, std::size_t i, bool shown,
                      const char* name) {
        if (i < list.size() && list[i])
            list[i]->setActive(shown);
        else
            engine::log::error(describe() + ": field " + name + " has no object " + std::to_string(i));
    };
    set(YZ, 0, g.yz0, "YZ");
    set(YZ, 1, g.yz1, "YZ");
    set(AB, 0, g.ab, "AB");
    set(AB, 1, g.ab, "AB");
}

void FactorizationManager::NextStep() {
    x = y = z = 0;
    for (auto& f : XYZ)
        if (f) f->ResetValue();
    // The old template is put away before Choice changes, because current() looks it up through
    // Choice. Hiding must also come before showing, since the same template can be drawn twice in
    // a row.
    if (LHSDecider* old = current()) {
        old->ResetRHSValue();
        if (engine::GameObject* parent = old->gameObject().parent()) parent->setActive(false);
    }
    if (EquationList.empty()) {
        engine::log::error(describe() + ": field EquationList has no template");
        return;
    }
    Choice = engine::random().range(0, static_cast<int>(EquationList.size()));
    showGroups();
    LHSDecider* next = current();
    if (!next) {
        engine::log::error(describe() + ": field EquationList has no template " + std::to_string(Choice));
        return;
    }
    if (engine::GameObject* parent = next->gameObject().parent()) parent->setActive(true);
    // The parent is switched on first, then the new number is drawn and printed.
    next->SetLHS();
}

void FactorizationManager::CheckPlayerInput() {
    LHSDecider* lhs = current();
    if (!lhs) {
        engine::log::error(describe() + ": no template is asked");
        return;
    }
    if (XYZ.size() < 3 || !XYZ[0] || !XYZ[1] || !XYZ[2]) {
        engine::log::error(describe() + ": field XYZ needs the three variable fields");
        return;
    }
    x = XYZ[0]->Value;
    y = XYZ[1]->Value;
    z = XYZ[2]->Value;
    const std::vector<int> values = lhs->GetValue();
    // The terms are compared by position, so the template must have exactly as many fields as its
    // identity has terms.
    if (values.size() != termCount(Choice)) {
        engine::log::error(lhs->describe() + ": field InputFields has " + std::to_string(values.size()) +
                           " fields, the template needs " + std::to_string(termCount(Choice)));
        return;
    }
    // Zero stands for an empty field. z is required only when the identity uses it, and an
    // incomplete answer shows the warning without costing health or changing the question.
    bool complete = x != 0 && y != 0 && (!usesZ(Choice) || z != 0);
    for (int v : values) complete = complete && v != 0;
    if (!complete) {
        show(warningPanel, true);
        startStep(hideWarningLater());
        return;
    }
    const std::vector<std::int64_t> fields(values.begin(), values.end());
    // Three tests must all hold: each typed term follows from x, y and z, the terms combine to the
    // printed result, and the variables are a combination listed for this row. Terms that merely
    // add up to the right number are not enough.
    const bool terms = fields == termsOf(Choice, x, y, z);
    const bool combined = combine(Choice, fields) == lhs->curruntValue.result;
    bool listed = false;
    for (const auto& v : lhs->curruntValue.variables) {
        // z is compared even where the identity does not use it, so the stored third value has to
        // equal what the z field holds.
        if (v[0] == x && v[1] == y && v[2] == z) {
            listed = true;
            break;
        }
    }
    if (terms && combined && listed)
        ChangeScore(1);
    else
        ChangeHealth(-1);
}

engine::Step FactorizationManager::hideWarningLater() {
    // The wait runs as a step of its own, so the check returns at once and input goes on while the
    // warning is visible.
    co_await engine::seconds(kWarningSeconds);
    show(warningPanel, false);
}

void FactorizationManager::ChangeScore(int s) {
    Score += s;
    if (engine::fieldSet(*this, ScoreTxt, "ScoreTxt")) ScoreTxt->setText(std::to_string(Score));
    // Equality, not at least: the win is reported when the score lands on winningScore, and not
    // again for points scored beyond it.
    if (Score == winningScore) {
        show(youWonPanel, true);
        verdicts_.win();
    }
    NextStep();
}

void FactorizationManager::ChangeHealth(int h) {
    _Health += h;
    std::string bars;
    // One bar per health point; at zero or below the loop does not run and the text is empty.
    for (int i = 0; i < _Health; ++i) bars += "▐";
    if (engine::fieldSet(*this, HealthTxt, "HealthTxt")) HealthTxt->setText(bars);
    if (_Health <= 0) {
        engine::log::info("PlayerLost");
        show(youLostPanel, true);
        verdicts_.lose();
    }
    NextStep();
}

void FactorizationManager::declare(engine::TypeBuilder<FactorizationManager>& t) {
    t.field("HealthTxt", &FactorizationManager::HealthTxt)
        .field("ScoreTxt", &FactorizationManager::ScoreTxt)
        .field("_Health", &FactorizationManager::_Health)
        .field("initHealth", &FactorizationManager::initHealth)
        .field("Score", &FactorizationManager::Score)
        .field("youLostPanel", &FactorizationManager::youLostPanel)
        .field("youWonPanel", &FactorizationManager::youWonPanel)
        .field("warningPanel", &FactorizationManager::warningPanel)
        .field("restartTime", &FactorizationManager::restartTime)
        .field("winningScore", &FactorizationManager::winningScore)
        .field("EquationList", &FactorizationManager::EquationList)
        .field("x", &FactorizationManager::x)
        .field("y", &FactorizationManager::y)
        .field("z", &FactorizationManager::z)
        .field("YZ", &FactorizationManager::YZ)
        .field("AB", &FactorizationManager::AB)
        .field("XYZ", &FactorizationManager::XYZ)
        .field("Choice", &FactorizationManager::Choice)
        .field("temp", &FactorizationManager::temp)
        .field("isAR", &FactorizationManager::isAR)
        .field("trackFound", &FactorizationManager::trackFound)
        .op("SetInput", &FactorizationManager::SetInput)
        .op("SetHolder", &FactorizationManager::SetHolder)
        .op("ResetGame", &FactorizationManager::ResetGame)
        .op("TrackFound", &FactorizationManager::TrackFound)
        .op("NextStep", &FactorizationManager::NextStep)
        .op("CheckPlayerInput", &FactorizationManager::CheckPlayerInput);
}

// ---- learn aid ----

void FactorizationLearn::onMouseEnter() {
    // The equation is visible only while the pointer is over this object; onMouseExit() hides it
    // again.
    if (engine::fieldSet(*this, equation, "equation")) equation->setActive(true);
}

void FactorizationLearn::onMouseExit() {
    if (engine::fieldSet(*this, equation, "equation")) equation->setActive(false);
}

void FactorizationLearn::declare(engine::TypeBuilder<FactorizationLearn>& t) {
    t.field("equation", &FactorizationLearn::equation);
}

}  // namespace Class8::Factorization
