/*
 * Runs a game of choosing the larger of two fractions by dragging a card onto a target. Lists
 * deals four digit objects into two fractions and stores their values; DragAndDrop judges a drop
 * against those values, and Health and Score update their displays through steps that Lists runs.
 * The three managers are reached through static references set in awake. From a judged drop until
 * the next pair is dealt, Lists::judging blocks new drags on every card.
 */
#include "maths/numbers/fraction_compare/fraction_compare.h"

#include <algorithm>

#include "engine/core/field_check.h"
#include "engine/core/game_object.h"
#include "engine/core/statics.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/device.h"

namespace Class7 {

namespace {

// The first live component of its kind registers itself; the field is never cleared.
template <class T>
void registerFirst(engine::Ref<T>& field, T* self) {
    // This static exists once for each T, so every manager type registers its own reset, and only
    // on the first awake. The reset empties the reference so that a new run can register again.
    static const bool resets = [&field] {
        engine::registerStaticReset([&field] { field = nullptr; });
        return true;
    }();
    (void)resets;
    if (!field) field = self;
}

void moveTo(engine::GameObject& object, const engine::Ref<engine::GameObject>& at, const char* field,
            const engine::Component& owner) {
    // An unset target is reported and the object stays where it is.
    if (!engine::fieldSet(owner, at, field)) return;
    object.transform().setPosition(at->transform().position());
}

}  // namespace

void Lists::awake() {
    registerFirst(Instance, this);
}

void Lists::start() {
    NewNumber();
}

void Lists::place(int index, const engine::Ref<engine::GameObject>& parent,
                  const engine::Ref<engine::GameObject>& at) {
    engine::GameObject* digit = Numbers[static_cast<size_t>(index)].get();
    if (!digit) return;
    // The parent is set before the position, so that attaching to a new parent cannot disturb the
    // final place.
    digit->setParent(parent.get());
    moveTo(*digit, at, "place", *this);
    engine::log::info("now " + digit->name);
}

void Lists::NewNumber() {
    const int count = static_cast<int>(Numbers.size());
    // Every digit goes back to its resting place first, because the last pair still holds four of
    // them.
    for (const engine::Ref<engine::GameObject>& digit : Numbers) {
        if (!digit) {
            engine::log::error(describe() + ": field Numbers holds an unset digit");
            continue;
        }
        moveTo(*digit, Res, "Res", *this);
        digit->setParent(Parent.get());
    }
    // With fewer than four entries the search for distinct indices below could never end.
    if (count < 4) {
        engine::log::error(describe() + ": field Numbers holds " + std::to_string(count) +
                           " digits; a pair needs 4 distinct ones");
        return;
    }
    while (true) {
        r.clear();
        engine::log::info("Newnum");
        while (r.size() < 4) {
            int index = engine::random().range(0, count);
            // Each digit is a single object and cannot stand in two places, so an index already
            // drawn is drawn again.
            while (std::find(r.begin(), r.end(), index) != r.end()) {
                engine::log::info("drawn again: " + std::to_string(index));
                index = engine::random().range(0, count);
            }
            r.push_back(index);
        }
        // The index serves as the digit's value, so index 0 must not become a denominator. The
        // indices are distinct and at most one is 0, so a usable draw always exists; a bad one
        // discards all four.
        if (r[1] != 0 && r[2] != 0) break;
        engine::log::info("Rerun");
    }
    // The order in r is left numerator, left denominator, right denominator, right numerator.
    // Drawing 3, 4, 5, 2 gives 3/4 = 0.75 on the left and 2/5 = 0.4 on the right.
    leftresult = static_cast<float>(r[0]) / static_cast<float>(r[1]);
    rightresult = static_cast<float>(r[3]) / static_cast<float>(r[2]);
    place(r[0], LeftDiv, LeftNum);
    place(r[1], LeftDiv, LeftDenum);
    place(r[2], RightDiv, RightDenum);
    place(r[3], RightDiv, RightNum);
}

void Lists::Continue() {
    if (FrontPanel) FrontPanel->setActive(false);
}

void Lists::Retry() {
    engine::World& w = world();
    const int index = w.scenes().activeSceneIndex();
    // A negative index cannot be loaded, so the scene is left running and the reason is logged.
    if (index < 0) {
        engine::log::error(describe() + ": Retry: the active scene \"" + w.scenes().activeSceneName() +
                           "\" has no build index");
        return;
    }
    w.scenes().loadScene(index);
}

engine::Step Lists::Winner() {
    if (Score* score = Score::Instance.get()) score->Scoremap();
    if (WinShow) WinShow->setActive(true);
    // Shorter than the one-second wait in DragAndDrop::settle, so the message is gone before the
    // next pair appears. The panel is tested again because it may have been destroyed during the
    // wait.
    co_await engine::seconds(0.7f);
    if (WinShow) WinShow->setActive(false);
}

engine::Step Lists::Loser() {
    if (Health* health = Health::instance.get()) health->DecreaseHealth();
    if (LoseShow) LoseShow->setActive(true);
    co_await engine::seconds(0.7f);
    if (LoseShow) LoseShow->setActive(false);
}

engine::Step Lists::GameOver() {
    // The delay lets the 0.7 second message from Loser finish before the final panel appears.
    co_await engine::seconds(1.f);
    if (GameOverPanel) GameOverPanel->setActive(true);
}

void Lists::declare(engine::TypeBuilder<Lists>& t) {
    t.field("Numbers", &Lists::Numbers)
        .field("LeftNum", &Lists::LeftNum)
        .field("LeftDenum", &Lists::LeftDenum)
        .field("RightNum", &Lists::RightNum)
        .field("RightDenum", &Lists::RightDenum)
        .field("LeftDiv", &Lists::LeftDiv)
        .field("RightDiv", &Lists::RightDiv)
        .field("Parent", &Lists::Parent)
        .field("Res", &Lists::Res)
        .field("FrontPanel", &Lists::FrontPanel)
        .field("WinShow", &Lists::WinShow)
        .field("LoseShow", &Lists::LoseShow)
        .field("GameOverPanel", &Lists::GameOverPanel)
        .op("NewNumber", &Lists::NewNumber)
        .op("Continue", &Lists::Continue)
        .op("Retry", &Lists::Retry)
        .op("Winner", &Lists::Winner)
        .op("Loser", &Lists::Loser)
        .op("GameOver", &Lists::GameOver);
}

void DragAndDrop::start() {
    // Every drop, judged or not, ends with the card back at this position.
    initpos = transform().position();
    drag_.rule.constraint = kit::DragConstraint::KeepAxes;
    // Index 1 is the y axis, so the card keeps its height while it is dragged.
    drag_.rule.held[1] = true;
    drag_.rule.depthFromObject = true;
}

void DragAndDrop::onMouseDown() {
    Lists* lists = Lists::Instance.get();
    // A press during judging leaves held_ false, which makes the drag and release events of that
    // same press do nothing.
    held_ = !(lists && lists->judging);
    if (!held_) return;
    if (engine::Camera* camera = engine::Camera::main())
        pos = camera->worldToScreenPoint(transform().position());
    drag_.begin(gameObject(), engine::input().mousePosition());
    // The offset is read after begin because the drag works it out from the press.
    offset = drag_.offset();
}

void DragAndDrop::onMouseDrag() {
    if (!held_) return;
    drag_.follow(engine::input().mousePosition());
}

void DragAndDrop::onMouseUp() {
    if (!held_) return;
    held_ = false;
    drag_.end();
    if (!engine::fieldSet(*this, dragHere, "dragHere")) {
        transform().setPosition(initpos);
        return;
    }
    diff = engine::Vector3::distance(transform().position(), dragHere->transform().position());
    // A card has to end up closer than 2 units to the target; at exactly 2 it goes back unjudged
    // and costs nothing.
    if (diff >= 2.f) {
        transform().setPosition(initpos);
        return;
    }
    judge();
}

void DragAndDrop::judge() {
    Lists* lists = Lists::Instance.get();
    if (!lists) {
        engine::log::error(describe() + ": no Lists in the scene");
        transform().setPosition(initpos);
        return;
    }
    // Set before the step starts, so no other card can be picked up while this answer is being
    // shown. settle clears it.
    lists->judging = true;
    // The card's side must hold the strictly larger value: with 0.75 on the left and 0.4 on the
    // right, only the left card is right.
    const bool right = (rect == Side::left && lists->leftresult > lists->rightresult) ||
                       (rect == Side::right && lists->rightresult > lists->leftresult);
    startStep(settle(right));
}

engine::Step DragAndDrop::settle(bool right) {
    engine::Ref<Lists> lists = Lists::Instance;
    if (right) {
        // The message step is started on Lists and not awaited, so it runs alongside the wait
        // below.
        lists->startStep(lists->Winner());
        answers_.verdict(true);
        engine::vibrate();
    } else {
        lists->startStep(lists->Loser());
        engine::log::info("Wrong Answer");
        answers_.verdict(false);
    }
    co_await engine::seconds(1.f);
    transform().setPosition(initpos);
    // Lists may have been destroyed during the wait, so the reference is tested again. The new
    // pair is dealt before judging is cleared, so a drag cannot be judged against the old values.
    if (lists) {
        lists->NewNumber();
        lists->judging = false;
    }
}

void DragAndDrop::declare(engine::TypeBuilder<DragAndDrop>& t) {
    // Only the target and the side are declared as fields; start and the drag events work out the
    // rest.
    t.field("dragHere", &DragAndDrop::dragHere).field("rect", &DragAndDrop::rect);
}

void Health::awake() {
    registerFirst(instance, this);
}

void Health::DecreaseHealth() {
    // HealthValue is the index of the next bar to lose, not the number of lives left. From 2,
    // three misses remove bars 2, 1 and 0; the third also starts GameOver and leaves -1, after
    // which calls do nothing.
    if (HealthValue < 0) return;
    if (HealthValue == 0) {
        if (Lists* lists = Lists::Instance.get()) lists->startStep(lists->GameOver());
    }
    const auto index = static_cast<size_t>(HealthValue);
    if (index < HealthBars.size()) {
        if (HealthBars[index]) world().destroy(*HealthBars[index]);
        // The entry is erased along with its object, so the list holds no reference to a destroyed
        // bar.
        HealthBars.erase(HealthBars.begin() + static_cast<std::ptrdiff_t>(index));
    } else {
        engine::log::error(describe() + ": field HealthBars has no bar " + std::to_string(HealthValue));
    }
    --HealthValue;
}

void Health::declare(engine::TypeBuilder<Health>& t) {
    t.field("HealthBars", &Health::HealthBars)
        .field("HealthValue", &Health::HealthValue)
        .op("DecreaseHealth", &Health::DecreaseHealth);
}

void Score::awake() {
    registerFirst(Instance, this);
}

void Score::Scoremap() {
    // All digits of the three lists go back to the resting place first, which clears the previous
    // score from view.
    for (auto* list : {&NumberScore, &NumberScore1, &NumberScore2})
        for (const engine::Ref<engine::GameObject>& digit : *list)
            if (digit) moveTo(*digit, Res, "Res", *this);
    // Three digits hold 999 at most; a longer run keeps showing 999.
    const int shown = std::clamp(ScoreValue, 0, 999);
    auto pick = [this](const std::vector<engine::Ref<engine::GameObject>>& list, int digit,
                       const char* field) {
        const auto index = static_cast<size_t>(digit);
        if (index < list.size() && list[index]) return list[index];
        engine::log::error(describe() + ": field " + field + " has no digit " + std::to_string(digit));
        return engine::Ref<engine::GameObject>();
    };
    // Each place has its own list, so the same digit can appear more than once, as in 44. A score
    // of 47 picks 0, 4 and 7.
    Hundreds = pick(NumberScore, shown / 100, "NumberScore");
    Tens = pick(NumberScore1, shown % 100 / 10, "NumberScore1");
    Ones = pick(NumberScore2, shown % 10, "NumberScore2");
    const engine::Ref<engine::GameObject>* shownDigits[] = {&Hundreds, &Tens, &Ones};
    for (size_t i = 0; i < 3; ++i) {
        // A digit that pick could not find is skipped, and the other places are still shown.
        if (!*shownDigits[i]) continue;
        if (i < Pos.size())
            moveTo(**shownDigits[i], Pos[i], "Pos", *this);
        else
            engine::log::error(describe() + ": field Pos has no place " + std::to_string(i));
    }
    // Raised after the display, so ScoreValue holds the number that the next win will show.
    ++ScoreValue;
}

void Score::declare(engine::TypeBuilder<Score>& t) {
    t.field("ScoreValue", &Score::ScoreValue)
        .field("NumberScore", &Score::NumberScore)
        .field("NumberScore1", &Score::NumberScore1)
        .field("NumberScore2", &Score::NumberScore2)
        .field("Pos", &Score::Pos)
        .field("Res", &Score::Res)
        .op("Scoremap", &Score::Scoremap);
}

}  // namespace Class7
