#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "engine/math/color.h"
#include "engine/ui/graphic.h"
#include "kit/countdown/countdown.h"
#include "kit/round/verdict_rounds.h"
#include "kit/tracking_gate/tracking_gate.h"
#include "play/results/analytics.h"
#include "play/singleton/singleton.h"

namespace exponents {

// Where the two grades' copies of the quiz part ways.
struct Grade8Copy {
    // The controller listens to the target from its creation, not only once its start is done.
    static constexpr bool listensAtCreation = true;
    // In AR the first expression waits for the print.
    static constexpr bool waitsForTarget = true;
    static constexpr bool trackedAtCreation = false;
    static constexpr bool tutorialPauses = true;
};

struct Grade7Copy {
    static constexpr bool listensAtCreation = false;
    static constexpr bool waitsForTarget = false;
    // So in AR the clock and the fall run until the print is reported lost.
    static constexpr bool trackedAtCreation = true;
    static constexpr bool tutorialPauses = false;
};

// The timed quiz: one expression falls at a time under the controller; the answer buttons call
// check() with the id they stand for. `Self` is the grade's controller, `Base` its grade's
// Singleton<Self>.
template <class Self, class Base, class Poster, class Copy>
class Controller : public Base {
  public:
    static constexpr float kSeconds = 60.f;
    static constexpr std::int32_t kLives = 3;
    static constexpr std::int32_t kWinScore = 20;
    static constexpr float kMessageSeconds = 0.5f;

    engine::Ref<engine::Text> Score;
    engine::Ref<engine::Text> Life;
    engine::Ref<engine::Text> Timer;
    engine::Ref<engine::GameObject> resultPanel;
    engine::Ref<engine::GameObject> messagePanel;
    std::vector<engine::Ref<engine::GameObject>> exponentList;
    engine::Ref<engine::GameObject> holder;
    std::int32_t score = 0;
    // The scene's "life" (Object::life() is the engine's liveness).
    std::int32_t lifeLeft = kLives;
    float timer = kSeconds;
    bool one = false;
    bool cmplt = false;
    bool isGameAR = false;
    bool _TrackFound = Copy::trackedAtCreation;
    bool isTutOn = false;

    void awake() override;
    void start() override;
    void update() override;
    void onEnable() override { gate_.onEnable(); }
    void onDisable() override;

    void TrackFound(bool flag) { _TrackFound = flag; }
    void check(int ans);
    void instantiateExponent();
    void lifeHandler();
    void SetTutorial(bool flag) { isTutOn = flag; }
    void Restart();

    // The clock and the falling stand still: the print is out of view in AR, or a tutorial shows.
    bool paused() const { return (isGameAR && !_TrackFound) || tutorialShown(); }
    bool tutorialShown() const { return Copy::tutorialPauses && isTutOn; }
    // The first expression has been made.
    bool begun() const { return begun_; }

  protected:
    template <class T>
    static void declareController(engine::TypeBuilder<T>& t);

  private:
    engine::Step begin();
    engine::Step hideMessage();
    void listen();
    void showMessage(const char* verdict, const engine::Color& colour);
    void writeNumber(const engine::Ref<engine::Text>& text, const char* field, std::int32_t value);

    kit::TrackingGate gate_;
    kit::Countdown clock_;
    kit::VerdictRounds<Poster> verdicts_;
    bool begun_ = false;
};

// An expression falling under its controller; `Id` is the answer that is right for it.
template <class ControllerT>
class Finder : public engine::Behaviour {
  public:
    static constexpr float kFloor = -7.f;
    static constexpr float kSpeed = 1.f;

    std::int32_t Id = 0;
    bool _TrackFound = true;
    bool isTutOn = false;

    void awake() override;
    void update() override;
    void onEnable() override { gate_.onEnable(); }
    void onDisable() override { gate_.onDisable(); }

    void TrackFound(bool flag) { _TrackFound = flag; }

  protected:
    template <class T>
    static void declareFinder(engine::TypeBuilder<T>& t);

  private:
    static ControllerT* controller();
    kit::TrackingGate gate_;
};

}  // namespace exponents

namespace Class8 {

class ExponentController : public exponents::Controller<ExponentController, Singleton<ExponentController>,
                                                        Analytics, exponents::Grade8Copy> {
  public:
    static void declare(engine::TypeBuilder<ExponentController>& t);
};

class Finder : public exponents::Finder<ExponentController> {
  public:
    static void declare(engine::TypeBuilder<Finder>& t);
};

// One explanation shown at a time, the others hidden.
class LearnExponent : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::GameObject>> learnContent;
    std::int32_t index = 0;

    void buttonClick(int i);

    static void declare(engine::TypeBuilder<LearnExponent>& t);
};

}  // namespace Class8

namespace Class7 {

class ExponentController : public exponents::Controller<ExponentController, Singleton<ExponentController>,
                                                        Analytics, exponents::Grade7Copy> {
  public:
    static void declare(engine::TypeBuilder<ExponentController>& t);
};

class Finder : public exponents::Finder<ExponentController> {
  public:
    static void declare(engine::TypeBuilder<Finder>& t);
};

// One explanation at a time, made from its template at `position`.
class LearnExponent : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::GameObject>> learnContent;
    engine::Ref<engine::GameObject> position;
    engine::Ref<engine::GameObject> holder;

    void buttonClick(int i);

    static void declare(engine::TypeBuilder<LearnExponent>& t);
};

}  // namespace Class7
