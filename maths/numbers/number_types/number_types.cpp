/*
 * Runs a timed quiz on kinds of number and a lesson that types out its text. In the quiz a pressed
 * button offers its type to a click holder shared through the manager, and nothing is judged until
 * the number's clock runs out. The manager then scores the held answer, clears it and shows the
 * next number, or ends the game after the last. The lesson switches between a main panel and two
 * topic panels, and stops any typing still under way before each switch.
 */
#include "maths/numbers/number_types/number_types.h"

#include <array>
#include <span>

#include "engine/core/field_check.h"
#include "engine/core/field_io.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/color.h"
#include "engine/math/text.h"
#include "engine/render/renderer.h"
#include "kit/ar_gate/default_trackable_event_handler.h"
#include "kit/typewriter/typewriter.h"
#include "maths/numbers/common/panels.h"

namespace engine {

// Pairs each enum value with its text name for the engine's field code. A new e_numTypes value
// needs its own entry here, and the array size must grow with it.
template <>
struct EnumNames<Class9::e_numTypes> {
    static std::span<const EnumName<Class9::e_numTypes>> names() {
        // Static storage keeps the array alive after the call, which the returned span relies on
        // since it does not own the entries.
        static constexpr std::array<EnumName<Class9::e_numTypes>, 3> kNames{{
            {"Integer", Class9::e_numTypes::Integer},
            {"Irrational", Class9::e_numTypes::Irrational},
            {"Decimal", Class9::e_numTypes::Decimal},
        }};
        return kNames;
    }
};

}  // namespace engine

namespace Class9 {

void c_M91_NumberType::declare(engine::TypeBuilder<c_M91_NumberType>& t) {
    t.field("thisType", &c_M91_NumberType::thisType);
}

// Offers this button's type as the answer for the current number. Nothing is scored here:
// CheckClick() reads the answer when the clock expires, and SpawnNextNum() clears it for the next
// number.
void c_M91_button::onMouseDown() {
    if (c_M91_Manager::clickedButton) return;  // the first answer stands
    auto* type = gameObject().getComponent<c_M91_NumberType>();
    if (!type) {
        engine::log::error(describe() + ": the button has no c_M91_NumberType; the press chooses nothing");
        return;
    }
    // Half shade marks the press as accepted; a press refused above leaves the button as it was.
    paint(0.5f);
    c_M91_Manager::clickedButton.offer(type);
}

void c_M91_button::onMouseUp() {
    paint(1.f);
}

// Colours the first child, not the button object itself, so the order of the children matters. A
// shade of 0.5 gives mid grey and 1 gives full white.
void c_M91_button::paint(float shade) {
    const auto& children = gameObject().children();
    engine::Renderer* face = children.empty() ? nullptr : children.front()->getComponent<engine::Renderer>();
    if (!face) {
        engine::log::error(describe() + ": the button's first child has no renderer to colour");
        return;
    }
    face->material().color = engine::Color(shade, shade, shade, 1.f);
}

void c_M91_button::declare(engine::TypeBuilder<c_M91_button>&) {}

void c_M91_Manager::awake() {
    round_.owner = describe();
    // The callback is set before attach(), so it is already in place when the gate is given its
    // event.
    gate_.changed = [this](bool found) { TrackFound(found); };
    gate_.attach(DefaultTrackableEventHandler::TrackFoundEvent, trackFlag, isNormal, isActiveAndEnabled());
    clock_.owner = describe();
    clock_.prefix = "Timer : ";
    clock_.display = kit::CountdownDisplay::Truncated;
    // The manager writes the text itself, so the frame a number runs out reads 0.
    clock_.warnsWithoutLabel = false;
    clock_.gate = &gate_;
}

void c_M91_Manager::start() {
    gate_.catchUp();
    startStep(Begin());
}

// Prepares the panels, clock and score, then waits across frames until the info panel is closed
// before the first number is shown.
engine::Step c_M91_Manager::Begin() {
    if (gameOverPanel) gameOverPanel->setActive(false);
    if (infoPanel) infoPanel->setActive(true);
    if (gamePanel) gamePanel->setActive(false);
    if (numberObjs.empty())
        engine::log::error(describe() + ": numberObjs is empty: the game ends after one clock");
    clock_.start(timer);
    if (timeText) timeText->text = clock_.text();
    writeScore();
    if (!infoPanel) engine::reportUnsetField(*this, "infoPanel");
    // An unset info panel ends the wait at once, so the game still starts. Hiding a parent of the
    // panel also counts as closing it.
    co_await engine::until([this] { return !infoPanel || !infoPanel->activeInHierarchy(); });
    startFlag = true;
    show(index, true);
    if (gamePanel) gamePanel->setActive(true);
}

void c_M91_Manager::update() {
    if (clockRuns()) UpdateTime();
}

// Advances the clock, and on expiry judges the answer and moves on. The first number runs for the
// timer field's starting value, later ones for kNumberSeconds.
void c_M91_Manager::UpdateTime() {
    clock_.tick(world().time().deltaTime());
    timer = static_cast<float>(clock_.remaining());
    if (timeText) timeText->text = clock_.text();
    if (!clock_.expired()) return;
    timer = kNumberSeconds;
    // The answer must be judged first, because SpawnNextNum() clears the click and advances the
    // index that CheckClick() compares against.
    CheckClick();
    SpawnNextNum();
    // SpawnNextNum() drops startFlag after the last number, which keeps the clock from being
    // started again once the game is over.
    if (startFlag) clock_.start(timer);
}

// A right answer adds a point, a wrong one takes a point but never below zero, and no answer
// leaves the score alone. From 0, the results wrong, right, wrong give 0, 1, 0.
void c_M91_Manager::CheckClick() {
    c_M91_NumberType* chosen = clickedButton.get();
    if (!chosen) {
        engine::log::info("nothing Clicked");
    } else {
        engine::log::info("clicked " + chosen->gameObject().name);
        const bool inRange = index >= 0 && static_cast<size_t>(index) < numberObjs.size();
        c_M91_NumberType* shown =
            inRange && numberObjs[static_cast<size_t>(index)]
                ? numberObjs[static_cast<size_t>(index)]->getComponent<c_M91_NumberType>()
                : nullptr;
        if (!shown)
            engine::log::error(describe() + ": numberObjs[" + std::to_string(index) +
                               "] carries no c_M91_NumberType; the answer counts as wrong");
        if (shown && shown->thisType == chosen->thisType)
            ++score;
        else if (score > 0)
            --score;
    }
    writeScore();
}

void c_M91_Manager::SpawnNextNum() {
    clickedButton.clear();
    show(index, false);
    ++index;
    if (static_cast<size_t>(index) < numberObjs.size()) {
        show(index, true);
        return;
    }
    // A win allows the score to fall three short: 10 numbers need 7 points. Eight right and two
    // unanswered win, but two wrong answers after eight right leave 6 and lose. The size is made
    // signed before subtracting, so 2 numbers give -1 and not a huge unsigned value.
    const bool won = score >= static_cast<std::int32_t>(numberObjs.size()) - 3;
    numbers::setPanelText(gameOverPanel.get(), won ? "YOU WIN" : "YOU LOSE");
    if (won)
        round_.win();
    else
        round_.lose();
    if (gamePanel) gamePanel->setActive(false);
    if (gameOverPanel) gameOverPanel->setActive(true);
    startFlag = false;
}

void c_M91_Manager::f_Replay() {
    round_.reload();
}

// An index outside the list is ignored without a log, so Begin() may call this with an empty list.
// An entry inside the list that is unset is reported.
void c_M91_Manager::show(int i, bool on) {
    if (i < 0 || static_cast<size_t>(i) >= numberObjs.size()) return;
    if (engine::GameObject* o = numberObjs[static_cast<size_t>(i)].get())
        o->setActive(on);
    else
        engine::log::error(describe() + ": numberObjs[" + std::to_string(i) + "] is not set");
}

void c_M91_Manager::writeScore() {
    if (scoreText) scoreText->text = "SCORE : " + std::to_string(score);
}

void c_M91_Manager::declare(engine::TypeBuilder<c_M91_Manager>& t) {
    t.field("numberObjs", &c_M91_Manager::numberObjs)
        .field("scoreText", &c_M91_Manager::scoreText)
        .field("timeText", &c_M91_Manager::timeText)
        .field("timer", &c_M91_Manager::timer)
        .field("score", &c_M91_Manager::score)
        .field("index", &c_M91_Manager::index)
        .field("startFlag", &c_M91_Manager::startFlag)
        .field("infoPanel", &c_M91_Manager::infoPanel)
        .field("gamePanel", &c_M91_Manager::gamePanel)
        .field("gameOverPanel", &c_M91_Manager::gameOverPanel)
        .field("isNormal", &c_M91_Manager::isNormal)
        .field("trackFlag", &c_M91_Manager::trackFlag)
        .op("TrackFound", &c_M91_Manager::TrackFound)
        .op("UpdateTime", &c_M91_Manager::UpdateTime)
        .op("CheckClick", &c_M91_Manager::CheckClick)
        .op("SpawnNextNum", &c_M91_Manager::SpawnNextNum)
        .op("f_Replay", &c_M91_Manager::f_Replay);
}

void c_M91_LearnManager::start() {
    if (mainPanel) mainPanel->setActive(true);
    if (RationalPanel) RationalPanel->setActive(false);
    if (IrrationalPanel) IrrationalPanel->setActive(false);
}

// Opens a topic with 0 or 1 and returns to the main panel with 2; another value just stops the
// typing.
void c_M91_LearnManager::f_ActivatePanel(int n) {
    stopAllSteps();
    // A stopped step never reaches its own last line, so the flag has to be cleared here.
    typing_ = false;
    auto set = [](const engine::Ref<engine::GameObject>& o, bool on) {
        if (o) o->setActive(on);
    };
    switch (n) {
        case 0:
            set(mainPanel, false);
            set(RationalPanel, true);
            startStep(DisplayText(rationalNumMode, rationalText));
            break;
        case 1:
            set(mainPanel, false);
            set(IrrationalPanel, true);
            startStep(DisplayText(irrationalNumMode, irrationalText));
            break;
        case 2:
            set(mainPanel, true);
            for (const auto* panel : {&RationalPanel, &IrrationalPanel}) {
                if (!*panel) continue;
                (*panel)->setActive(false);
                // The children are hidden as well as the panel, so the text and the buttons
                // revealed by DisplayText() do not show at once on the next visit.
                for (engine::GameObject* child : (*panel)->children()) child->setActive(false);
            }
            break;
        default:
            break;
    }
}

// Types the entries one after another into the text. Both parameters are taken by value because
// the step goes on after the caller has returned, and its copies must last as long as it does.
engine::Step c_M91_LearnManager::DisplayText(std::vector<classname> classList,
                                             engine::Ref<engine::Text> text) {
    typing_ = true;
    if (text) {
        engine::GameObject& own = text->gameObject();
        own.setActive(true);
        // Returning to the main panel hides the topic panel's children, so the text object and its
        // parent's last child are switched on again here.
        if (engine::GameObject* parent = own.parent(); parent && !parent->children().empty())
            parent->children().back()->setActive(true);
        text->setText(std::string());
    } else {
        engine::log::error(describe() + ": DisplayText was given no text to type into");
    }
    std::string shown;
    for (const classname& entry : classList) {
        bool first = true;
        for (char32_t c : engine::codePoints(entry.str)) {
            // The pause falls between characters, not before the first: an entry of five
            // characters waits four times.
            if (!first) co_await engine::seconds(kit::kTypeInterval);
            first = false;
            // A percent sign in the text stands for a line break, so "a%b" is typed on two lines.
            kit::typeOn(text, shown, c == U'%' ? U'\n' : c);
        }
        // Two breaks leave a blank line between entries; an empty entry adds none.
        if (!entry.str.empty()) {
            kit::typeOn(text, shown, U'\n');
            kit::typeOn(text, shown, U'\n');
        }
        co_await engine::seconds(0.1f);
    }
    // The buttons appear after the last entry has been typed, and entries without a button are
    // passed over.
    for (const classname& entry : classList)
        if (entry.button) entry.button->setActive(true);
    typing_ = false;
}

void c_M91_LearnManager::declare(engine::TypeBuilder<c_M91_LearnManager>& t) {
    t.field("rationalNumMode", &c_M91_LearnManager::rationalNumMode)
        .field("irrationalNumMode", &c_M91_LearnManager::irrationalNumMode)
        .field("mainPanel", &c_M91_LearnManager::mainPanel)
        .field("RationalPanel", &c_M91_LearnManager::RationalPanel)
        .field("IrrationalPanel", &c_M91_LearnManager::IrrationalPanel)
        .field("rationalText", &c_M91_LearnManager::rationalText)
        .field("irrationalText", &c_M91_LearnManager::irrationalText)
        .op("f_ActivatePanel", &c_M91_LearnManager::f_ActivatePanel);
}

}  // namespace Class9
