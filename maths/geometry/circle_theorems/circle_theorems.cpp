/*
 * Runs the circle theorem quiz and the swipe pager that teaches the same topic. In the quiz,
 * `NextStep` picks a theorem and shows its statement, `GetThreeOptions` sets out one matching and
 * two other figures, and `judge` compares the name of the object hit with the stored names. A
 * right answer scores and moves on, a wrong one costs a life, and `ChangeScore` and `ChangeHealth`
 * end the round. The pager moves its content by one page width per long swipe and shows the card
 * for the page it lands on.
 */
#include "maths/geometry/circle_theorems/circle_theorems.h"

#include "engine/core/field_check.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/random.h"
#include "kit/draws/draws.h"
#include "kit/pointer/pointer_ray.h"

namespace Class9::circles {

namespace {

// One life in the health text: three lives show as three blocks.
constexpr const char* kLife = " \u2588";

}  // namespace

void CirclesManager::start() {
    const int count = static_cast<int>(m_Theorems.size());
    // One right and two wrong figures come from three different theorems. With fewer, the draw for
    // the second wrong one would have no candidate left.
    if (count < 3) {
        engine::log::error(describe() + ": field m_Theorems has " + std::to_string(count) +
                           " theorems, at least 3 are needed: no quiz");
        playable_ = false;
    }
    for (int i = 0; i < count && playable_; ++i) {
        // `figureOf` draws an index from 0 to size - 1, which is no valid range for an empty list.
        if (m_Theorems[static_cast<size_t>(i)].m_Circles.empty()) {
            engine::log::error(describe() + ": field m_Theorems[" + std::to_string(i) +
                               "].m_Circles is empty: no quiz");
            playable_ = false;
        }
    }
    // With no health to begin with, the `ChangeHealth(0)` inside `ResetGame` would lose the round
    // at once.
    if (initealhealth < 1) {
        engine::log::error(describe() + ": field initealhealth is below 1; 3 is used");
        initealhealth = 3;
    }
    // Set before `ResetGame`, which is the first to use the round.
    round_.owner = describe();
    ResetGame();
}

void CirclesManager::update() {
    DoRayCast();
}

void CirclesManager::ResetGame() {
    round_.replay();
    if (engine::fieldSet(*this, WinPanel, "WinPanel")) WinPanel->setActive(false);
    if (engine::fieldSet(*this, LostPanel, "LostPanel")) LostPanel->setActive(false);
    // The counters are set directly and then passed through the change methods with 0, which only
    // redraws the texts: a change of 0 can't win, and the health is already at least 1.
    Score = 0;
    ChangeScore(0);
    Health = initealhealth;
    ChangeHealth(0);
    NextStep();
}

void CirclesManager::NextStep() {
    if (!playable_) return;
    const int count = static_cast<int>(m_Theorems.size());
    // Hides the old statement while `index` still points to it. The figures are hidden later, in
    // `GetThreeOptions`.
    if (index >= 0 && index < count) GetTheorem(m_Theorems[static_cast<size_t>(index)], false);
    // The current index is handed to the draw as the one to leave out, so that a question does not
    // repeat straight away.
    index = kit::drawOtherThan(0, count, index);
    GetTheorem(m_Theorems[static_cast<size_t>(index)], true);
}

void CirclesManager::GetTheorem(const Theorem& thisTheorem, bool flag) {
    if (thisTheorem.m_Text)
        thisTheorem.m_Text->setActive(flag);
    else
        engine::log::error(describe() + ": a theorem of field m_Theorems has no m_Text");
    // The figures are laid out even if the statement object is missing; hiding a theorem leaves
    // them alone.
    if (flag) GetThreeOptions();
}

engine::GameObject* CirclesManager::figureOf(int theorem) {
    const auto& figures = m_Theorems[static_cast<size_t>(theorem)].m_Circles;
    const int n = static_cast<int>(figures.size());
    const int pick = engine::random().rangeInclusive(0, n - 1);
    engine::GameObject* figure = figures[static_cast<size_t>(pick)].get();
    if (!figure)
        engine::log::error(describe() + ": field m_Theorems[" + std::to_string(theorem) + "].m_Circles[" +
                           std::to_string(pick) + "] is gone");
    return figure;
}

void CirclesManager::GetThreeOptions() {
    // Last question's figures must go before `OptionCircles` is overwritten, as nothing else
    // remembers them. It also has to happen before the new ones are shown, since the same figure
    // may be drawn again. On the first question the slots are empty and are skipped.
    for (size_t slot = 0; slot < 3; ++slot) {
        if (!OptionCircles[slot]) continue;
        engine::log::info("Disabling : " + std::to_string(slot) + " " + OptionCircles[slot]->name);
        OptionCircles[slot]->setActive(false);
    }
    const int count = static_cast<int>(m_Theorems.size());
    std::array<engine::GameObject*, 3> slots{};
    slots[0] = figureOf(index);
    // Starting from `index` means the first wrong draw excludes only the asked theorem, and the
    // second also excludes the first wrong one. With five theorems and `index` 2, the first picks
    // from 0, 1, 3 and 4; if it gives 4, the second picks from 0, 1 and 3.
    int previous = index;
    for (size_t slot = 1; slot < 3; ++slot) {
        const int current = index, before = previous;
        const int b = kit::drawUntil([&] { return engine::random().rangeInclusive(0, count - 1); },
                                     [&](int t) { return t != current && t != before; }, current == 0 ? 1 : 0,
                                     "a theorem for a wrong figure");
        wrongTheorems[slot - 1] = b;
        slots[slot] = figureOf(b);
        previous = b;
    }
    // Names are stored before the shuffle, so entry 0 is always the right answer wherever its
    // figure ends up. Figures shown together need different names, as `judge` knows them by name
    // alone.
    for (size_t slot = 0; slot < 3; ++slot)
        answerString[slot] = slots[slot] ? slots[slot]->name : std::string();
    kit::swapShuffle(0, 3, 0, 3, [&](int i, int j) {
        std::swap(slots[static_cast<size_t>(i)], slots[static_cast<size_t>(j)]);
    });
    for (size_t i = 0; i < 3; ++i) {
        OptionCircles[i] = slots[i];
        if (!slots[i]) continue;
        engine::Transform& t = slots[i]->transform();
        engine::Vector3 p = t.position();
        // The slots stand at x = -6, 0 and 6; y and z stay as the scene placed them.
        p.x = -6.f + 6.f * static_cast<float>(i);
        t.setPosition(p);
        engine::log::info("Enabling : " + std::to_string(i) + " " + slots[i]->name);
        slots[i]->setActive(true);
    }
}

void CirclesManager::DoRayCast() {
    kit::PointerQuery q;
    q.maxDistance = 100.f;
    // Only the closest object counts, so a figure behind another can't be picked through it.
    q.nearestOnly = true;
    const auto hit = kit::pointerRay(q);
    if (!hit || !hit->gameObject) return;
    judge(hit->gameObject->name);
}

void CirclesManager::judge(const std::string& name) {
    if (!playable_) return;
    if (name == answerString[0]) {
        ChangeScore(1);
        NextStep();
    } else if (name == answerString[1] || name == answerString[2]) {
        // A wrong pick keeps the same question on screen. Names that belong to none of the three
        // figures cost nothing.
        ChangeHealth(-1);
    }
}

void CirclesManager::ChangeScore(int value) {
    Score += value;
    if (engine::fieldSet(*this, ScoreText, "ScoreText")) ScoreText->setText(std::to_string(Score));
    // A change of 0 is a redraw only. Points come one at a time, so testing for exactly 4 opens
    // the panel once, on reaching it, and not again for higher scores.
    if (value == 0 || Score != 4) return;
    round_.judge(true);
    if (engine::fieldSet(*this, WinPanel, "WinPanel")) WinPanel->setActive(true);
}

void CirclesManager::ChangeHealth(int value) {
    Health += value;
    if (engine::fieldSet(*this, HealthText, "HealthText")) {
        std::string lives;
        // At 0 or below the loop adds nothing and the text is blank.
        for (int i = 0; i < Health; ++i) lives += kLife;
        HealthText->setText(lives);
    }
    if (Health > 0) return;
    round_.judge(false);
    if (engine::fieldSet(*this, LostPanel, "LostPanel")) LostPanel->setActive(true);
}

void CirclesManager::declare(engine::TypeBuilder<CirclesManager>& t) {
    t.field("initealhealth", &CirclesManager::initealhealth)
        .field("HealthText", &CirclesManager::HealthText)
        .field("ScoreText", &CirclesManager::ScoreText)
        .field("WinPanel", &CirclesManager::WinPanel)
        .field("LostPanel", &CirclesManager::LostPanel)
        .field("m_Theorems", &CirclesManager::m_Theorems)
        .op("ResetGame", &CirclesManager::ResetGame)
        .op("NextStep", &CirclesManager::NextStep);
}

}  // namespace Class9::circles

namespace Class9 {

void CirclesLearn::awake() {
    scrollRect = gameObject().getComponent<engine::ScrollRect>();
    if (!scrollRect) {
        engine::log::error(describe() + ": no ScrollRect on its object: the pager does nothing");
        return;
    }
    content = scrollRect->content;
    if (!content || !content->rectTransform())
        engine::log::error(describe() + ": its ScrollRect has no content rect: the pager does nothing");
    // Has to follow the assignment of `content`, because the position is read through it.
    prevPosition = contentPosition();
    positionChange = engine::Vector3(childWidth, 0.f, 0.f);
}

// The mask names just the two ends of a drag; the moves in between are not asked for.
unsigned CirclesLearn::handledPointerEvents() const {
    return engine::pointerBit(engine::PointerEventKind::BeginDrag) |
           engine::pointerBit(engine::PointerEventKind::EndDrag);
}

engine::Vector3 CirclesLearn::contentPosition() const {
    if (!content || !content->rectTransform()) return {};
    const engine::Vector2 p = content->rectTransform()->anchoredPosition;
    return {p.x, p.y, 0.f};
}

void CirclesLearn::setContent(engine::Vector3 p) {
    if (!content || !content->rectTransform()) return;
    content->rectTransform()->anchoredPosition = engine::Vector2(p.x, p.y);
}

void CirclesLearn::showCard(bool shown) {
    // The list is filled in the scene and may be shorter than the eight pages, so a missing card
    // is logged and not touched.
    if (index < 0 || static_cast<size_t>(index) >= WordsList.size() ||
        !WordsList[static_cast<size_t>(index)]) {
        engine::log::error(describe() + ": field WordsList has no card " + std::to_string(index));
        return;
    }
    WordsList[static_cast<size_t>(index)]->setActive(shown);
}

void CirclesLearn::onBeginDrag(engine::PointerEventData& e) {
    startPos = e.position.x;
    // Hides the card of the page being left. `index` changes only in `endSwipe`, which shows the
    // new card at its end, so the two calls have to come as a pair.
    showCard(false);
}

void CirclesLearn::onEndDrag(engine::PointerEventData& e) {
    endSwipe(e.position.x - startPos);
}

void CirclesLearn::endSwipe(float d) {
    // Works from the last settled position, not from where the drag left the content, so a swipe
    // of 500 pixels or less snaps back to the same page.
    engine::Vector3 p = prevPosition;
    if (d < -500.f) {
        // A swipe to the left goes one page on: from x = 45 with the default width, 45 - 1190 =
        // -1145 and `index` 1.
        p = prevPosition - positionChange;
        index += 1;
    } else if (d > 500.f) {
        p = prevPosition + positionChange;
        index -= 1;
    }
    // Position and index are clamped together so they can't drift apart. Page 7 lies at 45 - 7 x
    // 1190 = -8285, which is `kLastPage`; one more swipe would give -9475 and is pulled back to
    // it. Changing `childWidth` therefore means changing `kLastPage` too.
    if (p.x > kFirstPage) {
        p.x = kFirstPage;
        index = 0;
    } else if (p.x < kLastPage) {
        p.x = kLastPage;
        index = 7;
    }
    setContent(p);
    prevPosition = p;
    showCard(true);
}

void CirclesLearn::declare(engine::TypeBuilder<CirclesLearn>& t) {
    t.field("childWidth", &CirclesLearn::childWidth).field("WordsList", &CirclesLearn::WordsList);
}

}  // namespace Class9
