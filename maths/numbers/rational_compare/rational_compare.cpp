/*
 * Runs a quiz on two single-digit fractions: a pair and a question are drawn, the student drags
 * one piece to the drop area, and the answer changes the score or the health. DragDrop moves its
 * piece and, on a release near enough, passes the piece's object name to SetPlayerInput, which
 * compares it with the rightAnswer left by showPair. Either outcome leads through NextStep to a
 * new pair. Digits and score are models picked by value, so they must be hidden while the value
 * that picked them is still stored.
 */
#include "maths/numbers/rational_compare/rational_compare.h"

#include "engine/core/field_check.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "kit/drag_depth/drop_resolvers.h"

namespace Class8::RationalNumbers {

namespace {

using Models = std::vector<engine::Ref<engine::GameObject>>;

// Model `index` of a list shown or hidden; a list too short for it is a scene fault, named once
// per call.
void setModel(const engine::Component& owner, const Models& list, const char* field, int index, bool shown) {
    if (index < 0 || static_cast<size_t>(index) >= list.size() || !list[static_cast<size_t>(index)]) {
        engine::log::error(owner.describe() + ": field " + field + " has no model " + std::to_string(index));
        return;
    }
    list[static_cast<size_t>(index)]->setActive(shown);
}

// Passes over an unset reference silently, where setModel logs an error.
void setShown(const engine::Ref<engine::GameObject>& o, bool shown) {
    if (o) o->setActive(shown);
}

}  // namespace

void RationalNumbersManager::awake() {
    // Kept so that the pieces can be sent home after each answer; a piece without a DragDrop
    // leaves its reference null and is skipped.
    if (engine::fieldSet(*this, frac1, "frac1")) frac1Drag = frac1->getComponent<DragDrop>();
    if (engine::fieldSet(*this, frac2, "frac2")) frac2Drag = frac2->getComponent<DragDrop>();
    // Health is one per bar, whatever the field held before. The change of 0 touches no bar but
    // still runs the lose test, so an empty HealthBars list loses at once.
    _Health = static_cast<std::int32_t>(HealthBars.size());
    ChangeHealth(0);
    _Score = 0;
    // Adding 0 puts up the opening 000.
    ChangeScore(0);
}

void RationalNumbersManager::start() {
    // This sends the pieces to their initPos, so DragDrop::awake must have recorded it by now.
    NextStep();
}

void RationalNumbersManager::setPairShown(bool shown) {
    // The stored values are the indexes: a numerator of 7 picks Frac1N[7]. The lists therefore
    // need an entry for each digit, in digit order.
    setModel(*this, Frac1N, "Frac1N", Frac1NVal, shown);
    setModel(*this, Frac1D, "Frac1D", Frac1DVal, shown);
    setModel(*this, Frac2N, "Frac2N", Frac2NVal, shown);
    setModel(*this, Frac2D, "Frac2D", Frac2DVal, shown);
}

void RationalNumbersManager::CreateNewFraction() {
    engine::Random& r = engine::random();
    do {
        // Hides the old digits before the draw overwrites their indexes; otherwise they would stay
        // on screen. Before the first draw the values are 0 by default, so model 0 is asked for
        // even in the denominator lists.
        setPairShown(false);
        // Upper bounds are exclusive: numerators run from 0 to 9 and denominators from 1 to 9,
        // which keeps 0 out of the divisions in showPair.
        Frac1NVal = r.range(0, 10);
        Frac1DVal = r.range(1, 10);
        Frac2NVal = r.range(0, 10);
        Frac2DVal = r.range(1, 10);
        setPairShown(true);
        // Cross-multiplied, so 1/2 and 2/4 (and any two zeros) meet exactly.
    } while (Frac1NVal * Frac2DVal == Frac2NVal * Frac1DVal);
    showPair(Frac1NVal, Frac1DVal, Frac2NVal, Frac2DVal, r.range(0, 2));
}

void RationalNumbersManager::showPair(int n1, int d1, int n2, int d2, int question) {
    setPairShown(false);
    Frac1NVal = n1;
    Frac1DVal = d1;
    Frac2NVal = n2;
    Frac2DVal = d2;
    setPairShown(true);
    for (const auto& q : QuestionText) setShown(q, false);
    if (question >= 0 && static_cast<size_t>(question) < QuestionText.size())
        setShown(QuestionText[static_cast<size_t>(question)], true);
    else
        engine::log::error(describe() + ": field QuestionText has no question " + std::to_string(question));
    const float first = static_cast<float>(n1) / static_cast<float>(d1);
    const float second = static_cast<float>(n2) / static_cast<float>(d2);
    // Compared in whole numbers, where float quotients could round. This holds only for positive
    // denominators. For 1/2 and 2/3 it is 1 * 3 < 2 * 2, so the first is smaller.
    const bool firstSmaller = n1 * d2 < n2 * d1;
    smallFraction = firstSmaller ? first : second;
    bigFraction = firstSmaller ? second : first;
    // The first piece is right when the smaller is asked and it is smaller, or when neither is
    // true. With 1/2, 2/3 and question 1, false == true gives false, so frac2 is the answer.
    const bool askFirst = (question == 0) == firstSmaller;
    const engine::Ref<engine::GameObject>& asked = askFirst ? frac1 : frac2;
    // Answers are matched by object name, so frac1 and frac2 need different names.
    rightAnswer = asked ? asked->name : std::string();
}

void RationalNumbersManager::NextStep() {
    // Both pieces go home, since either may have been dropped.
    if (frac1Drag) frac1Drag->ResetThis();
    if (frac2Drag) frac2Drag->ResetThis();
    CreateNewFraction();
}

void RationalNumbersManager::SetPlayerInput(const std::string& nameObj) {
    if (!judging()) {
        // Behind the lose panel a drop is no answer: the health has no bar left to take.
        if (frac1Drag) frac1Drag->ResetThis();
        if (frac2Drag) frac2Drag->ResetThis();
        return;
    }
    // Has to be compared before NextStep runs, because that replaces rightAnswer.
    if (nameObj == rightAnswer) {
        ChangeScore(1);
        startStep(RightPanelOn());
    } else {
        ChangeHealth(-1);
        startStep(WrongPanelOn());
    }
    // Does not wait for the panel, so the next pair is already out while the panel still shows.
    NextStep();
}

void RationalNumbersManager::setScoreShown(bool shown) {
    // Split into decimal digits, leading zeros included: 347 would give 3, then 47 / 10 = 4, then
    // 7.
    const int s = _Score;
    setModel(*this, Hundreds, "Hundreds", s / 100, shown);
    setModel(*this, Tens, "Tens", s % 100 / 10, shown);
    setModel(*this, Ones, "Ones", s % 10, shown);
}

void RationalNumbersManager::ChangeScore(int value) {
    // The old digits must go before _Score changes, since the score picks their models.
    setScoreShown(false);
    _Score += value;
    setScoreShown(true);
    // An exact match reports the win once as the score climbs by one. Drops are still judged
    // afterwards, because judging looks only at the health.
    if (_Score == kWinningScore) {
        verdicts_.win();
        setShown(YouWonPanel, true);
    }
}

void RationalNumbersManager::ChangeHealth(int value) {
    // One bar at most is switched per call, so bars and health stay in step only for changes of
    // one.
    _Health += value;
    if (value > 0) {
        const int bar = _Health - 1;
        if (bar >= 0 && static_cast<size_t>(bar) < HealthBars.size())
            setShown(HealthBars[static_cast<size_t>(bar)], true);
    } else if (value < 0) {
        // _Health has already dropped and so is the index of the bar just lost: from three bars, 3
        // - 1 = 2 hides the last one.
        if (_Health >= 0 && static_cast<size_t>(_Health) < HealthBars.size())
            setShown(HealthBars[static_cast<size_t>(_Health)], false);
    }
    // Every call that leaves no health reports a loss; the judging test in SetPlayerInput keeps
    // later drops from reaching this.
    if (_Health <= 0) {
        setShown(GameOverPanel, true);
        verdicts_.lose();
    }
}

// Runs as a step of its own, so the half second of display holds up neither the score nor the next
// pair.
engine::Step RationalNumbersManager::RightPanelOn() {
    setShown(RightPanel, true);
    co_await engine::seconds(kPanelSeconds);
    setShown(RightPanel, false);
}

engine::Step RationalNumbersManager::WrongPanelOn() {
    setShown(WrongPanel, true);
    co_await engine::seconds(kPanelSeconds);
    setShown(WrongPanel, false);
}

void RationalNumbersManager::ResetGame() {
    verdicts_.round().reload();
}

void RationalNumbersManager::declare(engine::TypeBuilder<RationalNumbersManager>& t) {
    t.field("HealthBars", &RationalNumbersManager::HealthBars)
        .field("_Health", &RationalNumbersManager::_Health)
        .field("_Score", &RationalNumbersManager::_Score)
        .field("Ones", &RationalNumbersManager::Ones)
        .field("Tens", &RationalNumbersManager::Tens)
        .field("Hundreds", &RationalNumbersManager::Hundreds)
        .field("RightPanel", &RationalNumbersManager::RightPanel)
        .field("WrongPanel", &RationalNumbersManager::WrongPanel)
        .field("GameOverPanel", &RationalNumbersManager::GameOverPanel)
        .field("YouWonPanel", &RationalNumbersManager::YouWonPanel)
        .field("Frac1N", &RationalNumbersManager::Frac1N)
        .field("Frac1D", &RationalNumbersManager::Frac1D)
        .field("Frac2N", &RationalNumbersManager::Frac2N)
        .field("Frac2D", &RationalNumbersManager::Frac2D)
        .field("smallFraction", &RationalNumbersManager::smallFraction)
        .field("bigFraction", &RationalNumbersManager::bigFraction)
        .field("Frac1NVal", &RationalNumbersManager::Frac1NVal)
        .field("Frac1DVal", &RationalNumbersManager::Frac1DVal)
        .field("Frac2NVal", &RationalNumbersManager::Frac2NVal)
        .field("Frac2DVal", &RationalNumbersManager::Frac2DVal)
        .field("frac1", &RationalNumbersManager::frac1)
        .field("frac2", &RationalNumbersManager::frac2)
        .field("frac1Drag", &RationalNumbersManager::frac1Drag)
        .field("frac2Drag", &RationalNumbersManager::frac2Drag)
        .field("rightAnswer", &RationalNumbersManager::rightAnswer)
        .field("QuestionText", &RationalNumbersManager::QuestionText)
        .op("SetPlayerInput", &RationalNumbersManager::SetPlayerInput)
        .op("NextStep", &RationalNumbersManager::NextStep)
        .op("CreateNewFraction", &RationalNumbersManager::CreateNewFraction)
        .op("ChangeScore", &RationalNumbersManager::ChangeScore)
        .op("ChangeHealth", &RationalNumbersManager::ChangeHealth)
        .op("RightPanelOn", &RationalNumbersManager::RightPanelOn)
        .op("WrongPanelOn", &RationalNumbersManager::WrongPanelOn)
        .op("ResetGame", &RationalNumbersManager::ResetGame);
}

void DragDrop::awake() {
    // The home that ResetThis returns to, so the piece must stand at its resting place when it
    // wakes.
    initPos = transform().position();
    manager = gameObject().getComponentInParent<RationalNumbersManager>();
    // The piece stays in its own depth plane, whatever the camera's angle.
    drag_.rule.constraint = kit::DragConstraint::HoldAxes;
    // Index 2 is the z axis; x and y are left free to follow the pointer.
    drag_.rule.held[2] = true;
    drag_.rule.depthFromObject = true;
}

void DragDrop::onMouseDown() {
    // When the drag does not begin, held_ stays false and the drag and release handlers do
    // nothing.
    held_ = drag_.begin(gameObject(), world().input().mousePosition());
    if (!held_) return;
    if (engine::Camera* camera = engine::Camera::main())
        pos = camera->worldToScreenPoint(transform().position());
    offset = drag_.offset();
}

void DragDrop::onMouseDrag() {
    if (!held_) return;
    drag_.follow(world().input().mousePosition());
    // Only records the screen position; the piece itself has been moved by drag_.
    if (engine::Camera* camera = engine::Camera::main())
        pos = camera->worldToScreenPoint(transform().position());
}

void DragDrop::onMouseUp() {
    if (!held_) return;
    // Cleared before the checks below, so no early return leaves the piece held.
    held_ = false;
    drag_.end();
    if (!engine::fieldSet(*this, DropArea, "DropArea")) {
        ResetThis();
        return;
    }
    // distanceForCalculation starts at 0, so it needs a value of its own before a drop merely near
    // the area can count.
    const bool dropped = kit::withinOwnTarget(transform().position(), DropArea->transform().position(),
                                              distanceForCalculation, kit::Edge::Counts);
    if (!dropped) {
        ResetThis();
        return;
    }
    if (!manager) {
        engine::log::error(describe() + ": no RationalNumbersManager on the piece or above it");
        ResetThis();
        return;
    }
    // No reset is needed here: SetPlayerInput sends the manager's pieces home whether it judges
    // the drop or not.
    manager->SetPlayerInput(gameObject().name);
}

void DragDrop::ResetThis() {
    transform().setPosition(initPos);
}

void DragDrop::declare(engine::TypeBuilder<DragDrop>& t) {
    t.field("offset", &DragDrop::offset)
        .field("pos", &DragDrop::pos)
        .field("DropArea", &DragDrop::DropArea)
        .field("distanceForCalculation", &DragDrop::distanceForCalculation)
        .field("initPos", &DragDrop::initPos)
        .field("manager", &DragDrop::manager)
        .op("ResetThis", &DragDrop::ResetThis);
}

}  // namespace Class8::RationalNumbers
