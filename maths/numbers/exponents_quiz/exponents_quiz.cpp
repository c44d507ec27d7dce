/*
 * Implements a timed quiz in which expressions fall and the player gives their value, shared by
 * two grades through templates whose Copy parameter switches the differences. The controller makes
 * one falling copy at a time and keeps it in holder; check compares the answer with that copy's Id
 * and replaces it. A copy that reaches the floor calls back into the controller to take a life and
 * start the next. cmplt, set when time or lives run out, stops answers and new copies. The learn
 * panels of both grades follow at the end.
 */
#include "maths/numbers/exponents_quiz/exponents_quiz.h"

#include <string>

#include "engine/core/field_check.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "engine/render/renderer.h"
#include "kit/ar_gate/default_trackable_event_handler.h"
#include "maths/numbers/common/panels.h"

namespace exponents {

// Sets up the clock and the tracking gate, but starts neither the countdown nor an expression.
// gate_.changed is assigned before listen attaches the gate, so a change reported from then on
// finds its handler.
template <class Self, class Base, class Poster, class Copy>
void Controller<Self, Base, Poster, Copy>::awake() {
    Base::awake();
    verdicts_.round().owner = this->describe();
    clock_.owner = this->describe();
    clock_.display = kit::CountdownDisplay::Fixed;
    clock_.decimals = 0;
    clock_.singlePrecision = true;
    clock_.warnsWithoutLabel = false;
    clock_.onExpired = [this] {
        // Time running out after the last life is lost must not replace the "Level Finish" panel.
        if (cmplt) return;
        numbers::showPanel(resultPanel.get(), "Level Completed");
        if (!resultPanel) engine::reportUnsetField(*this, "resultPanel");
        one = true;
        cmplt = true;
    };
    gate_.changed = [this](bool found) { TrackFound(found); };
    // start calls listen only in the branch that does not wait for the target, so a copy that
    // waits depends on attaching here.
    if constexpr (Copy::listensAtCreation) listen();
}

template <class Self, class Base, class Poster, class Copy>
void Controller<Self, Base, Poster, Copy>::listen() {
    gate_.attach(DefaultTrackableEventHandler::TrackFoundEvent, _TrackFound, !isGameAR,
                 this->isActiveAndEnabled());
}

// Sets time and lives, then brings in the first expression, at once or through begin, depending on
// Copy. begun_ is set only after that expression has been requested.
template <class Self, class Base, class Poster, class Copy>
void Controller<Self, Base, Poster, Copy>::start() {
    timer = kSeconds;
    lifeLeft = kLives;
    // awake turns off the clock's own warning about a missing label, so it is reported here; the
    // countdown starts all the same.
    if (Timer)
        clock_.label = engine::Ref<engine::GameObject>(Timer->gameObject());
    else
        engine::reportUnsetField(*this, "Timer");
    clock_.start(timer);
    writeNumber(Life, "Life", lifeLeft);
    if constexpr (Copy::waitsForTarget) {
        this->startStep(begin());
    } else {
        instantiateExponent();
        begun_ = true;
        listen();
    }
}

template <class Self, class Base, class Poster, class Copy>
engine::Step Controller<Self, Base, Poster, Copy>::begin() {
    if (isGameAR) co_await gate_.untilTracked();
    instantiateExponent();
    begun_ = true;
}

template <class Self, class Base, class Poster, class Copy>
void Controller<Self, Base, Poster, Copy>::update() {
    // The round ticks even while the game is paused; only the countdown stands still.
    verdicts_.round().tick();
    if (paused()) return;
    clock_.tick(this->world().time().deltaTime());
    // Copies the remaining time into the declared field, which otherwise would stay at its
    // starting value.
    timer = static_cast<float>(clock_.remaining());
}

// Disabling is final: the whole game object is destroyed. The gate is told first, while the
// controller still exists.
template <class Self, class Base, class Poster, class Copy>
void Controller<Self, Base, Poster, Copy>::onDisable() {
    gate_.onDisable();
    this->world().destroy(this->gameObject());
}

template <class Self, class Base, class Poster, class Copy>
void Controller<Self, Base, Poster, Copy>::writeNumber(const engine::Ref<engine::Text>& text,
                                                       const char* field, std::int32_t value) {
    if (engine::fieldSet(*this, text, field)) text->setText(std::to_string(value));
}

template <class Self, class Base, class Poster, class Copy>
void Controller<Self, Base, Poster, Copy>::showMessage(const char* verdict, const engine::Color& colour) {
    if (!engine::fieldSet(*this, messagePanel, "messagePanel")) return;
    // A panel without an Image still shows its text, only without the colour.
    if (auto* image = messagePanel->getComponent<engine::Image>())
        image->color = colour;
    else
        engine::log::error(this->describe() + ": field messagePanel has no Image to colour");
    numbers::showPanel(messagePanel.get(), verdict);
}

// Judges the answer against the expression now falling and then replaces it, whether right or
// wrong. With no holder, the answer counts as wrong.
template <class Self, class Base, class Poster, class Copy>
void Controller<Self, Base, Poster, Copy>::check(int ans) {
    if (cmplt) return;
    auto* finder = holder ? holder->getComponent<Finder<Self>>() : nullptr;
    if (holder && !finder)
        engine::log::error(this->describe() + ": the expression " + holder->describe() +
                           " has no Finder; the answer counts as wrong");
    if (finder && ans == finder->Id) {
        ++score;
        // Tested with ==, so the win is reported once, on reaching the mark; the score can go on
        // rising, as this does not set cmplt.
        if (score == kWinScore) verdicts_.win();
        writeNumber(Score, "Score", score);
        showMessage("Good Job", engine::Color(0.f, 1.f, 0.f, 1.f));
    } else {
        showMessage("OOps !!", engine::Color(1.f, 0.f, 0.f, 1.f));
        lifeHandler();
    }
    this->startStep(hideMessage());
    if (holder) this->world().destroy(*holder);
    // Emptied before the next copy is made, because instantiateExponent can return without setting
    // it. After the last life cmplt is already true, so it does return and nothing more falls.
    holder = nullptr;
    instantiateExponent();
}

template <class Self, class Base, class Poster, class Copy>
engine::Step Controller<Self, Base, Poster, Copy>::hideMessage() {
    co_await engine::seconds(kMessageSeconds);
    if (messagePanel) messagePanel->setActive(false);
}

// Drops a random template from the controller's position, as its child. If the list or the drawn
// entry is empty, nothing falls until the next call.
template <class Self, class Base, class Poster, class Copy>
void Controller<Self, Base, Poster, Copy>::instantiateExponent() {
    if (cmplt) return;
    if (exponentList.empty()) {
        engine::log::error(this->describe() + ": field exponentList is empty; no expression falls");
        return;
    }
    // The upper bound is exclusive, so i is a valid index.
    const int i = engine::random().range(0, static_cast<int>(exponentList.size()));
    const engine::Ref<engine::GameObject>& original = exponentList[static_cast<size_t>(i)];
    if (!original) {
        engine::log::error(this->describe() + ": field exponentList has no template " + std::to_string(i));
        return;
    }
    engine::GameObject& made = this->world().instantiate(*original, this->transform().position(),
                                                         engine::Quaternion::identity(), &this->gameObject());
    // The target's handler hid what stood under it while the print is away; a copy made meanwhile
    // hides too, also in grade 7, whose game runs on until a loss is reported.
    if (isGameAR && (!_TrackFound || !kit::TrackingGate::targetFoundNow()))
        for (engine::Renderer* r : made.getComponentsInChildren<engine::Renderer>(true)) r->setEnabled(false);
    holder = engine::Ref<engine::GameObject>(made);
}

// Takes one life and ends the game on reaching 0. Callers test cmplt themselves.
template <class Self, class Base, class Poster, class Copy>
void Controller<Self, Base, Poster, Copy>::lifeHandler() {
    lifeLeft -= 1;
    if (lifeLeft > 0) {
        writeNumber(Life, "Life", lifeLeft);
        return;
    }
    // Only the step from 1 to 0 ends the game; a call that goes below 0 returns here, so the loss
    // is not reported twice.
    if (lifeLeft != 0) return;
    numbers::showPanel(resultPanel.get(), "Level Finish");
    if (!resultPanel) engine::reportUnsetField(*this, "resultPanel");
    cmplt = true;
    writeNumber(Life, "Life", 0);
    verdicts_.lose();
}

template <class Self, class Base, class Poster, class Copy>
void Controller<Self, Base, Poster, Copy>::Restart() {
    verdicts_.round().reload();
}

template <class Self, class Base, class Poster, class Copy>
template <class T>
void Controller<Self, Base, Poster, Copy>::declareController(engine::TypeBuilder<T>& t) {
    t.field("Score", &T::Score)
        .field("Life", &T::Life)
        .field("Timer", &T::Timer)
        .field("resultPanel", &T::resultPanel)
        .field("messagePanel", &T::messagePanel)
        .field("exponentList", &T::exponentList)
        .field("holder", &T::holder)
        .field("score", &T::score)
        .field("life", &T::lifeLeft)
        .field("timer", &T::timer)
        .field("one", &T::one)
        .field("cmplt", &T::cmplt)
        .field("isGameAR", &T::isGameAR)
        .field("_TrackFound", &T::_TrackFound)
        .op("TrackFound", &T::TrackFound)
        .op("check", &T::check)
        .op("instantiateExponent", &T::instantiateExponent)
        .op("lifeHandler", &T::lifeHandler)
        .op("Restart", &T::Restart);
    // The members named here are needed only in a copy with tutorialPauses; for others this
    // statement is discarded at compile time.
    if constexpr (Copy::tutorialPauses) t.field("isTutOn", &T::isTutOn).op("SetTutorial", &T::SetTutorial);
}

// Asks hasInstance first, so a falling copy left without a controller gets null instead of calling
// Instance.
template <class ControllerT>
ControllerT* Finder<ControllerT>::controller() {
    return ControllerT::hasInstance() ? ControllerT::Instance() : nullptr;
}

template <class ControllerT>
void Finder<ControllerT>::awake() {
    // Made while the print is away, it stands still with the rest until the print is back.
    if (ControllerT* c = controller()) _TrackFound = c->_TrackFound;
    // _TrackFound has its starting value by now, which attach needs as an argument, and the
    // handler is in place before attaching.
    gate_.changed = [this](bool found) { TrackFound(found); };
    gate_.attach(DefaultTrackableEventHandler::TrackFoundEvent, _TrackFound, false, isActiveAndEnabled());
}

// Moves the expression down, standing still while the target is lost in an AR game or the tutorial
// is shown. Without a controller it still falls and is destroyed at the floor, but costs no life.
template <class ControllerT>
void Finder<ControllerT>::update() {
    ControllerT* c = controller();
    if (c && ((!_TrackFound && c->isGameAR) || c->tutorialShown())) return;
    if (transform().position().y <= kFloor) {
        // The life goes first: if it was the last, cmplt is set and instantiateExponent makes
        // nothing. Otherwise holder already refers to the new copy when this one is destroyed.
        if (c && !c->cmplt) {
            c->lifeHandler();
            c->instantiateExponent();
        }
        world().destroy(gameObject());
        return;
    }
    // Scaled by the frame time, so the speed does not depend on the frame rate: a 0.02 s frame
    // moves it 0.02 * kSpeed.
    transform().translate(engine::Vector3::down() * (kSpeed * world().time().deltaTime()),
                          engine::Space::Self);
}

template <class ControllerT>
template <class T>
void Finder<ControllerT>::declareFinder(engine::TypeBuilder<T>& t) {
    t.field("Id", &T::Id).field("_TrackFound", &T::_TrackFound).op("TrackFound", &T::TrackFound);
}

// The template bodies are in this source file, so other files can link only to the versions
// instantiated here. Another grade needs its own pair of lines.
template class Controller<Class8::ExponentController, Class8::Singleton<Class8::ExponentController>,
                          Class8::Analytics, Grade8Copy>;
template class Controller<Class7::ExponentController, Class7::Singleton<Class7::ExponentController>,
                          Class7::Analytics, Grade7Copy>;
template class Finder<Class8::ExponentController>;
template class Finder<Class7::ExponentController>;

}  // namespace exponents

namespace Class8 {

void ExponentController::declare(engine::TypeBuilder<ExponentController>& t) {
    // declareController is a member template, which the explicit instantiations above do not
    // cover; this call instantiates it, so it has to stay in the same file as the body.
    declareController(t);
}

void Finder::declare(engine::TypeBuilder<Finder>& t) {
    declareFinder(t);
    t.field("isTutOn", &Finder::isTutOn);
}

// Switches between objects that already exist in the scene, showing one at a time. An index
// outside the list changes nothing.
void LearnExponent::buttonClick(int i) {
    const auto count = static_cast<int>(learnContent.size());
    if (i < 0 || i >= count) {
        engine::log::error(describe() + ": buttonClick(" + std::to_string(i) + ") is outside learnContent (" +
                           std::to_string(count) + ")");
        return;
    }
    // index may be out of range when nothing has been shown yet, hence the test. Hiding comes
    // before showing, so clicking the current entry again leaves it visible.
    if (index >= 0 && index < count && learnContent[static_cast<size_t>(index)])
        learnContent[static_cast<size_t>(index)]->setActive(false);
    index = i;
    if (engine::GameObject* shown = learnContent[static_cast<size_t>(i)].get())
        shown->setActive(true);
    else
        engine::log::error(describe() + ": field learnContent has no object " + std::to_string(i));
}

void LearnExponent::declare(engine::TypeBuilder<LearnExponent>& t) {
    t.field("learnContent", &LearnExponent::learnContent)
        .field("index", &LearnExponent::index)
        .op("buttonClick", &LearnExponent::buttonClick);
}

}  // namespace Class8

namespace Class7 {

void ExponentController::declare(engine::TypeBuilder<ExponentController>& t) {
    declareController(t);
}

void Finder::declare(engine::TypeBuilder<Finder>& t) {
    declareFinder(t);
}

// Unlike the grade 8 panel, this one makes a copy of the chosen template under position and keeps
// it in holder. The checks come before the old copy is destroyed, so a rejected click leaves the
// current one in place.
void LearnExponent::buttonClick(int i) {
    const auto count = static_cast<int>(learnContent.size());
    if (i < 0 || i >= count || !learnContent[static_cast<size_t>(i)]) {
        engine::log::error(describe() + ": buttonClick(" + std::to_string(i) +
                           ") has no template in learnContent (" + std::to_string(count) + ")");
        return;
    }
    if (!engine::fieldSet(*this, position, "position")) return;
    if (holder) world().destroy(*holder);
    holder = engine::Ref<engine::GameObject>(
        world().instantiate(*learnContent[static_cast<size_t>(i)], position->transform().position(),
                            engine::Quaternion::identity(), position.get()));
}

void LearnExponent::declare(engine::TypeBuilder<LearnExponent>& t) {
    t.field("learnContent", &LearnExponent::learnContent)
        .field("position", &LearnExponent::position)
        .field("holder", &LearnExponent::holder)
        .op("buttonClick", &LearnExponent::buttonClick);
}

}  // namespace Class7
