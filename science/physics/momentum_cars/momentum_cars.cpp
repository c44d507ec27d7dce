/*
 * Runs a momentum puzzle: the player picks car 1's velocity so that two cars driven together have
 * equal momentum, the product of mass and velocity. c_99_UI first hides the game and types out the
 * story, then switches gameManager and gamePanel on. c_99_manager2 draws a stage, drives the cars
 * in GetSetGO and reports the outcome by setting the static c_99_UI::isWin or isWrong to true.
 * c_99_UI::update answers with the matching panel and later empties the flag, which lets GetSetGO
 * count the round and go on. c_99_Learn works alone, typing a text before it starts an animation.
 */
#include "science/physics/momentum_cars/momentum_cars.h"

#include <string>
#include <vector>

#include "engine/core/field_check.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/math/text.h"
#include "kit/ar_gate/default_trackable_event_handler.h"
#include "kit/round/game_round.h"
#include "play/results/analytics.h"

namespace Class9 {

using ModelofAtom::c_textanim;

namespace {

// A whole number in 1..30, halves to even: 1 and 30 come half as often as the others.
float drawWhole() {
    return engine::mathf::round(engine::random().range(1.f, 30.f));
}

std::string whole(float v) {
    return std::to_string(static_cast<int>(v));
}

void setText(const engine::Ref<engine::Text>& label, const std::string& value) {
    if (label) label->setText(value);
}

void show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

// A missing object counts as inactive, so c_99_UI::update does not wait for a panel that was never
// assigned.
bool active(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeSelf();
}

// Car 1's masses for which the balancing velocity p / c is a whole number on the slider (1..29),
// with the draw's weights.
std::vector<std::pair<int, float>> balancingMasses(int mass2, int speed2) {
    std::vector<std::pair<int, float>> out;
    const int p = mass2 * speed2;
    // For 4 kg at 6 m/s p is 24, and the masses 1, 2, 3, 6, 8, 12 and 24 remain: 4 is left out
    // because car 1 would then just copy car 2's velocity. For 29 kg at 29 m/s p is 841 and the
    // list is empty, so callers must expect that.
    for (int c = 1; c <= 30; ++c)
        if (c != mass2 && p % c == 0 && p / c < 30) out.emplace_back(c, c == 1 || c == 30 ? 0.5f : 1.f);
    return out;
}

// For isWin and isWrong, empty means no dialogue is pending, true asks for one and false says it
// has ended.
void resetFlags() {
    c_99_UI::isStoryDone = false;
    c_99_UI::isWin.reset();
    c_99_UI::isWrong.reset();
}

}  // namespace

// ---- c_99_manager2

void c_99_manager2::awake() {
    resetFlags();
    if (carobj1) init1pos = carobj1->transform().position();
    if (carobj2) init2pos = carobj2->transform().position();
    if (SpeedSlider) {
        SpeedSlider->setMinValue(1.f);
        SpeedSlider->setMaxValue(30.f);
        SpeedSlider->onValueChanged.addListener(this, [this](float v) { SpeedSliderChange(v); });
    } else {
        engine::log::error(describe() + ": no SpeedSlider; car 1 keeps its velocity");
    }
    if (goButton)
        goButton->onClick.addListener(this, [this] { GoButtonClick(); });
    else
        engine::log::error(describe() + ": no goButton; the cars never drive");
    setText(scoretxt, "Score: " + std::to_string(rightans));
}

void c_99_manager2::start() {
    SetStage();
}

void c_99_manager2::place(engine::GameObject& car, const engine::Vector3& at) {
    car.transform().setPosition(at);
}

void c_99_manager2::drawStage() {
    // Only a mass and velocity with at least one balancing partner are kept; other draws are
    // repeated, and nothing is stored in the members until one succeeds.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const float m2 = drawWhole();
        const float s2 = drawWhole();
        const auto masses = balancingMasses(static_cast<int>(m2), static_cast<int>(s2));
        if (masses.empty()) continue;
        float total = 0.f;
        for (const auto& m : masses) total += m.second;
        // Weighted pick: r is walked down through the weights. For 4 kg at 6 m/s the total is 6.5;
        // r = 1.8 loses 0.5 for mass 1 and 1 for mass 2, and the 0.3 left falls within mass 3,
        // which balances at 8 m/s.
        float r = engine::random().range(0.f, total);
        // The last mass stands if rounding in the subtraction leaves r past every weight.
        int pick = masses.back().first;
        for (const auto& m : masses) {
            if (r < m.second) {
                pick = m.first;
                break;
            }
            r -= m.second;
        }
        mass2 = m2;
        speed2 = s2;
        mass1 = static_cast<float>(pick);
        return;
    }
    engine::log::warning(describe() + ": no balancing stage drawn in 100 tries; mass2 4, speed2 6, mass1 8");
    // 4 kg at 6 m/s is 24, which car 1's 8 kg matches at 3 m/s.
    mass2 = 4.f;
    speed2 = 6.f;
    mass1 = 8.f;
}

void c_99_manager2::SetStage() {
    clickFlag = false;
    if (SpeedSlider) {
        SpeedSlider->gameObject().setActive(true);
        SpeedSlider->setValue(1.f);
    }
    // Called directly as well, so speed1 and its label are reset even when there is no slider.
    SpeedSliderChange(1.f);
    drawStage();
    setText(mass2Text, "mass = " + whole(mass2) + " kg");
    setText(speed2Text, "velocity = " + whole(speed2) + " m/s");
    ++x;
    MassSliderChange(mass1);
    correctFlag = false;
    if (carobj1) place(*carobj1, init1pos);
    if (carobj2) place(*carobj2, init2pos);
    // GetSetGO moves pos and pos2 to the meeting point, so they must return to the start or the
    // next drive would begin there.
    pos = init1pos;
    pos2 = init2pos;
}

void c_99_manager2::MassSliderChange(float value) {
    mass1 = engine::mathf::round(value);
    setText(mass1Text, "mass = " + whole(mass1) + " kg");
}

void c_99_manager2::SpeedSliderChange(float value) {
    speed1 = engine::mathf::round(value);
    setText(speed1Text, "velocity = " + whole(speed1) + " m/s");
}

void c_99_manager2::GoButtonClick() {
    // clickFlag stays set until SetStage, so one stage runs one drive and no second GetSetGO
    // fights over the cars.
    if (clickFlag) return;
    clickFlag = true;
    if (SpeedSlider) SpeedSlider->gameObject().setActive(false);
    startStep(GetSetGO());
}

engine::Step c_99_manager2::GetSetGO() {
    if (!engine::fieldSet(*this, carobj1, "carobj1") || !engine::fieldSet(*this, carobj2, "carobj2") ||
        !engine::fieldSet(*this, finalPos1, "finalPos1") || !engine::fieldSet(*this, finalPos2, "finalPos2"))
        co_return;
    engine::Vector3 final1 = finalPos1->transform().position();
    engine::Vector3 final2 = finalPos2->transform().position();
    bool flag = false;
    float time = 0.f;
    const auto at = [](const engine::Ref<engine::GameObject>& car) { return car->transform().position(); };
    while (true) {
        time += world().time().deltaTime();
        // time serves directly as the lerp fraction, so a full leg takes about a second: first to
        // the meeting point, then the push.
        place(*carobj1, engine::Vector3::lerp(pos, final1, time));
        place(*carobj2, engine::Vector3::lerp(pos2, final2, time));
        co_await engine::nextFrame();
        if (!carobj1 || !carobj2) co_return;
        if (!flag) {
            if (engine::Vector3::distance(at(carobj1), final1) < kArrival &&
                engine::Vector3::distance(at(carobj2), final2) < kArrival) {
                time = 0.f;
                pos = at(carobj1);
                pos2 = at(carobj2);
                const float p1 = mass1 * speed1;
                const float p2 = mass2 * speed2;
                // Exact comparison works because masses and velocities are whole numbers up to 30,
                // so the products, at most 900, have no rounding error.
                if (p1 == p2) {
                    correctFlag = true;
                    co_await engine::seconds(0.5f);
                    break;
                }
                // Only the car with less momentum gets a new end point: with 8 kg at 5 m/s against
                // 4 kg at 6 m/s, 40 beats 24 and car 2 is pushed along +z.
                if (p1 > p2)
                    final2 = final2 + engine::Vector3(0.f, 0.f, kPush);
                else
                    final1 = final1 + engine::Vector3(0.f, 0.f, -kPush);
                flag = true;
            }
        } else if (time >= 1.f) {
            break;
        }
    }

    if (correctFlag) {
        c_99_UI::isWin = true;
        kit::postResult<Analytics>(true);
        // Waits for c_99_UI::update to empty the flag after the panel, so the score changes only
        // once the dialogue is over.
        co_await engine::until([] { return !c_99_UI::isWin.has_value(); });
        ++rightans;
        setText(scoretxt, "Score: " + std::to_string(rightans));
    } else {
        c_99_UI::isWrong = true;
        kit::postResult<Analytics>(false);
        co_await engine::until([] { return !c_99_UI::isWrong.has_value(); });
        ++wrongans;
    }

    // SetStage only prepares the next round; a new GetSetGO starts with the next click, so this
    // one ends.
    if (rightans < kWinsToEnd && wrongans < kLossesToEnd) {
        SetStage();
        co_return;
    }
    if (!engine::fieldSet(*this, GameoverPanel, "GameoverPanel")) co_return;
    if (engine::Text* t = GameoverPanel->getComponentInChildren<engine::Text>(true))
        t->setText("Score: " + std::to_string(rightans));
    else
        engine::log::error(describe() + ": GameoverPanel has no text among its children");
    GameoverPanel->setActive(true);
}

void c_99_manager2::declare(engine::TypeBuilder<c_99_manager2>& t) {
    t.field("carobj1", &c_99_manager2::carobj1)
        .field("carobj2", &c_99_manager2::carobj2)
        .field("finalPos1", &c_99_manager2::finalPos1)
        .field("finalPos2", &c_99_manager2::finalPos2)
        .field("speed1", &c_99_manager2::speed1)
        .field("speed2", &c_99_manager2::speed2)
        .field("mass1", &c_99_manager2::mass1)
        .field("mass2", &c_99_manager2::mass2)
        .field("pos", &c_99_manager2::pos)
        .field("pos2", &c_99_manager2::pos2)
        .field("init1pos", &c_99_manager2::init1pos)
        .field("init2pos", &c_99_manager2::init2pos)
        .field("SpeedSlider", &c_99_manager2::SpeedSlider)
        .field("mass1Text", &c_99_manager2::mass1Text)
        .field("mass2Text", &c_99_manager2::mass2Text)
        .field("speed1Text", &c_99_manager2::speed1Text)
        .field("speed2Text", &c_99_manager2::speed2Text)
        .field("goButton", &c_99_manager2::goButton)
        .field("rightans", &c_99_manager2::rightans)
        .field("wrongans", &c_99_manager2::wrongans)
        .field("GameoverPanel", &c_99_manager2::GameoverPanel)
        .field("scoretxt", &c_99_manager2::scoretxt)
        .field("correctFlag", &c_99_manager2::correctFlag)
        .field("clickFlag", &c_99_manager2::clickFlag)
        .op("SetStage", &c_99_manager2::SetStage)
        .op("MassSliderChange", &c_99_manager2::MassSliderChange)
        .op("SpeedSliderChange", &c_99_manager2::SpeedSliderChange)
        .op("GoButtonClick", &c_99_manager2::GoButtonClick);
}

// ---- c_99_UI

void c_99_UI::awake() {
    // A visit left mid-dialogue must not carry its signal into the next visit.
    resetFlags();
    gate_.changed = [this](bool found) { TrackFound(found); };
    gate_.attach(DefaultTrackableEventHandler::TrackFoundEvent, trackFlag, false, true);
}

void c_99_UI::TrackFound(bool found) {
    trackFlag = found;
    c_textanim::tracking = found;
}

void c_99_UI::start() {
    startStep(begin());
}

engine::Step c_99_UI::begin() {
    show(gameManager, false);
    show(gamePanel, false);
    show(storyPanel, true);
    show(winPanel, false);
    show(wrongPanel, false);
    const auto typewriterOn = [](const engine::Ref<engine::GameObject>& panel) {
        c_textanim* anim = panel ? panel->getComponent<c_textanim>() : nullptr;
        if (panel && !anim) engine::log::error(panel->describe() + ": the panel has no c_textanim");
        return engine::Ref<c_textanim>(anim);
    };
    storyAnim = typewriterOn(storyPanel);
    winAnim = typewriterOn(winPanel);
    wrongAnim = typewriterOn(wrongPanel);
    if (isNormal) {
        co_await engine::nextFrame();
        c_textanim::isNormal = true;
    } else {
        // The print may have been found before anyone listened: the gate asks while it waits.
        co_await engine::until([this] {
            gate_.catchUp();
            return trackFlag;
        });
    }
    // Skipped meanwhile: the game is already on.
    if (!active(storyPanel)) co_return;
    typeInto(storyPanel, storyAnim, &isStoryDone, false);
}

void c_99_UI::typeInto(const engine::Ref<engine::GameObject>& panel, const engine::Ref<c_textanim>& anim,
                       std::optional<bool>* signal, bool flag) {
    show(panel, true);
    // For the story flag is false, so the signal becomes true and update opens the game; for the
    // result panels flag is true, so it becomes false and update empties it.
    if (!anim) {
        // Without a typewriter the text is skipped: the hand-over still ends.
        *signal = !flag;
        show(panel, false);
        return;
    }
    // The callback keeps the raw pointer beyond this call, which holds because the signals are
    // static members of c_99_UI.
    anim->startStep(anim->reviewtext(flag, [signal](bool value) { *signal = value; }));
}

void c_99_UI::update() {
    if (isStoryDone == true && !active(storyPanel)) {
        engine::log::info("story done");
        show(gameManager, true);
        show(gamePanel, true);
        // Cleared so that the game is switched on once, not in every frame.
        isStoryDone = false;
    }
    // The active check starts the typing once: while the panel is open, true is left alone. A
    // false is emptied here, and that releases GetSetGO.
    if (isWin == true && !active(winPanel))
        typeInto(winPanel, winAnim, &isWin, true);
    else if (isWin == false)
        isWin.reset();
    if (isWrong == true && !active(wrongPanel))
        typeInto(wrongPanel, wrongAnim, &isWrong, true);
    else if (isWrong == false)
        isWrong.reset();
}

void c_99_UI::skipStartpanel() {
    // If begin is still waiting, it finds the story panel hidden afterwards and stops, so the
    // story does not open over the game.
    show(storyPanel, false);
    show(gameManager, true);
    show(gamePanel, true);
    isStoryDone = false;
}

void c_99_UI::declare(engine::TypeBuilder<c_99_UI>& t) {
    t.field("storyPanel", &c_99_UI::storyPanel)
        .field("winPanel", &c_99_UI::winPanel)
        .field("wrongPanel", &c_99_UI::wrongPanel)
        .field("gameManager", &c_99_UI::gameManager)
        .field("gamePanel", &c_99_UI::gamePanel)
        .field("storyAnim", &c_99_UI::storyAnim)
        .field("winAnim", &c_99_UI::winAnim)
        .field("wrongAnim", &c_99_UI::wrongAnim)
        .field("isNormal", &c_99_UI::isNormal)
        .field("trackFlag", &c_99_UI::trackFlag)
        .op("TrackFound", &c_99_UI::TrackFound)
        .op("skipStartpanel", &c_99_UI::skipStartpanel);
}

// ---- c_99_Learn

void c_99_Learn::start() {
    if (animObj) Animator = engine::Ref<engine::Animator>(animObj->getComponent<engine::Animator>());
    engine::Text* first =
        gameObject().childCount() > 0 ? gameObject().child(0).getComponent<engine::Text>() : nullptr;
    text = engine::Ref<engine::Text>(first);
    if (text)
        text->setText("");
    else
        engine::log::error(describe() + ": the first child has no text");
}

void c_99_Learn::f_Animate() {
    startStep(displayText());
}

engine::Step c_99_Learn::displayText() {
    std::string shown;
    setText(text, shown);
    // Going by code points, not bytes, keeps a character of several bytes whole.
    for (char32_t c : engine::codePoints(disp)) {
        kit::typeOn(text, shown, c);
        co_await engine::seconds(kit::kTypeInterval);
    }
    if (Animator)
        Animator->setBool("animate", true);
    else
        engine::log::error(describe() + ": animObj has no animator");
    co_await engine::seconds(0.5f);
    if (NextButton) NextButton->gameObject().setActive(true);
}

void c_99_Learn::declare(engine::TypeBuilder<c_99_Learn>& t) {
    t.field("animObj", &c_99_Learn::animObj)
        .field("Animator", &c_99_Learn::Animator)
        .field("NextButton", &c_99_Learn::NextButton)
        .field("text", &c_99_Learn::text)
        .field("disp", &c_99_Learn::disp)
        .op("f_Animate", &c_99_Learn::f_Animate);
}

}  // namespace Class9
