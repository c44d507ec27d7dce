#pragma once

#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "play/navigation/loadscene.h"

namespace shell {

// Posts one loss through the grade's poster when the level is left without a result. `Navigator`
// is the grade's loadscene (its EventloadScene), `Poster` the grade's Analytics.
template <class Self, class Navigator, class Poster>
class EventCallByMathBase : public engine::Behaviour {
  public:
    // This handler has reacted to a leave already; never cleared.
    bool haveSentAnalytics = false;

    void start() override;
    void onDestroy() override;

    // The handler of EventloadScene.
    void onLeave();
};

}  // namespace shell

namespace Class6 {
class EventCallByMath : public shell::EventCallByMathBase<EventCallByMath, loadscene, Analytics> {
  public:
    static void declare(engine::TypeBuilder<EventCallByMath>& t);
};
}  // namespace Class6

namespace Class7 {
class EventCallByMath : public shell::EventCallByMathBase<EventCallByMath, loadscene, Analytics> {
  public:
    static void declare(engine::TypeBuilder<EventCallByMath>& t);
};
}  // namespace Class7

namespace Class8 {
class EventCallByMath : public shell::EventCallByMathBase<EventCallByMath, loadscene, Analytics> {
  public:
    static void declare(engine::TypeBuilder<EventCallByMath>& t);
};
}  // namespace Class8

namespace Class9 {
class EventCallByMath : public shell::EventCallByMathBase<EventCallByMath, loadscene, Analytics> {
  public:
    static void declare(engine::TypeBuilder<EventCallByMath>& t);
};
}  // namespace Class9
