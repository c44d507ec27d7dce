/*
 * Runs a quiz on triangle congruence rules and a learn page, both of which show a template as two
 * copies side by side through showPair. In the quiz, start draws the first pair, and each
 * ButtonClick compares the pressed rule with ActiveTriangle, which was taken from the template on
 * show. A right answer scores and draws the next pair until 20, while a wrong one costs a life and
 * starts a timed message on LostPanel. That same panel serves as the end panel, so showEnd has to
 * stop the messages still under way. The learn page shares only showPair and keeps no score.
 */
#include "maths/geometry/congruence/congruence.h"

#include "engine/core/field_check.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"

namespace Class7 {

void Triangle::declare(engine::TypeBuilder<Triangle>& t) {
    t.field("congurancy", &Triangle::congurancy);
}

void congruence::showPair(engine::GameObject& container, const Triangle& pattern,
                          const engine::Vector3& position, const engine::Vector3& leftTurn,
                          const engine::Vector3& rightTurn) {
    engine::World& w = container.world();
    // The loop walks a copy of the child list, so destroying a child cannot disturb the iteration.
    for (engine::GameObject* child : std::vector<engine::GameObject*>(container.children()))
        w.destroy(*child);
    // Only x is negated: a position of (2, 1, 0) puts the left copy at (-2, 1, 0) and the right
    // one at (2, 1, 0).
    engine::GameObject& left = w.instantiate(pattern.gameObject(), {-position.x, position.y, position.z},
                                             engine::Quaternion::euler(leftTurn), &container);
    left.setActive(true);
    engine::GameObject& right =
        w.instantiate(pattern.gameObject(), position, engine::Quaternion::euler(rightTurn), &container);
    right.setActive(true);
}

// ---- TriangleManager ----

void TriangleManager::start() {
    round_.owner = describe();
    CreateRandomTriangle();
    if (engine::fieldSet(*this, HealthTxt, "HealthTxt")) HealthTxt->setText(std::to_string(Health));
    if (engine::fieldSet(*this, ScoreTxt, "ScoreTxt")) ScoreTxt->setText("0");
    GameEnd(false);
}

// Each early return leaves the pair on show and ActiveTriangle as they were, so the two keep
// matching.
void TriangleManager::CreateRandomTriangle() {
    if (TriangleList.empty()) {
        engine::log::error(describe() + ": field TriangleList is empty; no pair to show");
        return;
    }
    if (!engine::fieldSet(*this, TriangleContainer, "TriangleContainer")) return;
    engine::Random& r = engine::random();
    const int index = r.rangeInclusive(0, static_cast<int>(TriangleList.size()) - 1);
    const Triangle* pattern = TriangleList[static_cast<size_t>(index)].get();
    if (!pattern) {
        engine::log::error(describe() + ": field TriangleList has no template " + std::to_string(index));
        return;
    }
    // The left copy turns about x in quarter turns (0 to 270 degrees), the right one in eighths (0
    // to 315). For instance k = 1 and m = 5 give 90 and 225.
    const int k = r.rangeInclusive(0, 3);
    const int m = r.rangeInclusive(0, 7);
    congruence::showPair(*TriangleContainer, *pattern, position, {static_cast<float>(k * 90), 90.f, 0.f},
                         {static_cast<float>(m * 45), 90.f, 0.f});
    ActiveTriangle = pattern->congurancy;
}

void TriangleManager::setPanelText(const std::string& text) {
    if (!engine::fieldSet(*this, LostPanel, "LostPanel")) return;
    if (auto* label = LostPanel->getComponentInChildren<engine::Text>(true))
        label->setText(text);
    else
        engine::log::error(describe() + ": field LostPanel has no text");
}

engine::Button* TriangleManager::replayButton() {
    return LostPanel ? LostPanel->getComponentInChildren<engine::Button>(true) : nullptr;
}

// The choice must equal the template's congurancy string exactly, including case. From 3 lives,
// two wrong presses show the message and the third ends the round.
void TriangleManager::ButtonClick(std::string choice) {
    if (choice != ActiveTriangle) {
        Health -= 1;
        if (engine::fieldSet(*this, HealthTxt, "HealthTxt")) HealthTxt->setText(std::to_string(Health));
        if (Health > 0) {
            // Past the end the panel keeps its score and replay: the life goes without a message.
            if (!ended_) messages_.push_back(startStep(healthdelay("You lost a health")));
            return;
        }
        round_.lose();
        GameEnd(true);
        return;
    }
    Score += 1;
    if (engine::fieldSet(*this, ScoreTxt, "ScoreTxt")) ScoreTxt->setText(std::to_string(Score));
    // Testing for exactly 20 reports the win once: later right presses still raise the score text
    // but neither draw a pair nor end the round again.
    if (Score < 20) {
        CreateRandomTriangle();
    } else if (Score == 20) {
        round_.win();
        showEnd();
    }
}

void TriangleManager::showEnd() {
    ended_ = true;
    // A message left running would blank the text and hide the panel when its second is up, so the
    // messages stop before the panel is filled.
    for (const auto& m : messages_)
        if (!m.done()) stopStep(m);
    messages_.clear();
    // A stopped message never reaches the line that turns its replay button back on, so that is
    // done here.
    if (engine::Button* b = replayButton()) b->setInteractable(true);
    setPanelText("Score: " + std::to_string(Score) + "\n\n-Replay-");
    if (LostPanel) LostPanel->setActive(true);
}

void TriangleManager::GameEnd(bool state) {
    if (state) {
        showEnd();
    } else {
        setPanelText("Score: " + std::to_string(Score) + "\n\n-Replay-");
        if (engine::fieldSet(*this, LostPanel, "LostPanel")) LostPanel->setActive(false);
    }
    // The answer buttons are switched here and not in showEnd, so they go off after the last life
    // but stay on after a win.
    for (auto& b : ButtonList)
        if (b) b->setEnabled(!state);
}

// The text is taken by value because the coroutine outlives the call that started it, and a
// reference could dangle across the wait.
engine::Step TriangleManager::healthdelay(std::string x) {
    if (!engine::fieldSet(*this, LostPanel, "LostPanel")) co_return;
    if (engine::Button* b = replayButton()) b->setInteractable(false);
    setPanelText(x);
    LostPanel->setActive(true);
    co_await engine::seconds(1.f);
    // The button and the panel are looked up afresh, since either may have gone during the wait.
    if (engine::Button* b = replayButton()) b->setInteractable(true);
    setPanelText(" ");
    if (LostPanel) LostPanel->setActive(false);
}

void TriangleManager::ReplayButtonClick() {
    engine::log::info("ChangedScene");
    round_.reload();
}

// Score and ActiveTriangle are not registered: they are running state that the code sets itself.
void TriangleManager::declare(engine::TypeBuilder<TriangleManager>& t) {
    t.field("TriangleList", &TriangleManager::TriangleList)
        .field("TriangleContainer", &TriangleManager::TriangleContainer)
        .field("position", &TriangleManager::position)
        .field("ScoreTxt", &TriangleManager::ScoreTxt)
        .field("HealthTxt", &TriangleManager::HealthTxt)
        .field("Health", &TriangleManager::Health)
        .field("LostPanel", &TriangleManager::LostPanel)
        .field("ButtonList", &TriangleManager::ButtonList)
        .op("ButtonClick", &TriangleManager::ButtonClick)
        .op("GameEnd", &TriangleManager::GameEnd)
        .op("ReplayButtonClick", &TriangleManager::ReplayButtonClick)
        .op("CreateRandomTriangle", &TriangleManager::CreateRandomTriangle);
}

// ---- LearnCongurancy ----

bool LearnCongurancy::GetTriangle(int index) {
    // The sign is tested before the cast, because -1 as size_t would become a huge index.
    if (index < 0 || static_cast<size_t>(index) >= TriangleList.size() ||
        !TriangleList[static_cast<size_t>(index)]) {
        engine::log::error(describe() + ": field TriangleList has no template " + std::to_string(index));
        return false;
    }
    if (!engine::fieldSet(*this, TriangleContainer, "TriangleContainer")) return false;
    congruence::showPair(*TriangleContainer, *TriangleList[static_cast<size_t>(index)], position,
                         {0.f, 90.f, 0.f}, {0.f, 90.f, 0.f});
    return true;
}

void LearnCongurancy::ButtonClick(int choice) {
    // The result is not used, so the rule's name is shown even when the pair could not be. The
    // names follow the order expected of TriangleList: choice 1 is the side-angle-side template.
    GetTriangle(choice);
    static const char* const kNames[4] = {"Side - Side - Side", "Side - Angle - Side", "Angle - Side - Angle",
                                          "Right angle - Hypotenuse - Side"};
    if (choice < 0 || choice > 3) return;
    if (engine::fieldSet(*this, showtxt, "showtxt")) showtxt->setText(kNames[choice]);
}

void LearnCongurancy::declare(engine::TypeBuilder<LearnCongurancy>& t) {
    t.field("TriangleList", &LearnCongurancy::TriangleList)
        .field("TriangleContainer", &LearnCongurancy::TriangleContainer)
        .field("position", &LearnCongurancy::position)
        .field("showtxt", &LearnCongurancy::showtxt)
        .op("ButtonClick", &LearnCongurancy::ButtonClick);
}

}  // namespace Class7
