/*
 * Reports a loss when a level is left through its grade's navigation. The component listens to
 * EventloadScene from start to onDestroy; when loadscene raises the event, onLeave asks the
 * grade's Analytics to post. Having a listener also matters to loadscene, which raises the event
 * and waits for a post only if there is one.
 */
#include "play/navigation/event_call_by_math.h"

#include "engine/core/world.h"

namespace shell {

template <class Self, class Navigator, class Poster>
void EventCallByMathBase<Self, Navigator, Poster>::start() {
    Navigator::EventloadScene.subscribe(static_cast<Self*>(this), &EventCallByMathBase::onLeave);
}

template <class Self, class Navigator, class Poster>
void EventCallByMathBase<Self, Navigator, Poster>::onDestroy() {
    // The event is static and outlives this component, so the subscription has to be taken back
    // here.
    Navigator::EventloadScene.unsubscribe(static_cast<Self*>(this), &EventCallByMathBase::onLeave);
}

template <class Self, class Navigator, class Poster>
void EventCallByMathBase<Self, Navigator, Poster>::onLeave() {
    if (haveSentAnalytics) return;
    if (Poster* poster = Poster::_analytics.get()) {
        engine::guarded(*poster, "sentData", [&] { poster->sentData(false); });
    }
    // Set even when there was no poster, so a handler reacts to one leave only.
    haveSentAnalytics = true;
}

// Each grade is tied to its own event and its own poster.
template class EventCallByMathBase<Class6::EventCallByMath, Class6::loadscene, Class6::Analytics>;
template class EventCallByMathBase<Class7::EventCallByMath, Class7::loadscene, Class7::Analytics>;
template class EventCallByMathBase<Class8::EventCallByMath, Class8::loadscene, Class8::Analytics>;
template class EventCallByMathBase<Class9::EventCallByMath, Class9::loadscene, Class9::Analytics>;

}  // namespace shell

namespace {
template <class T>
void declareHandler(engine::TypeBuilder<T>& t) {
    t.field("haveSentAnalytics", &T::haveSentAnalytics);
}
}  // namespace

void Class6::EventCallByMath::declare(engine::TypeBuilder<EventCallByMath>& t) {
    declareHandler(t);
}
void Class7::EventCallByMath::declare(engine::TypeBuilder<EventCallByMath>& t) {
    declareHandler(t);
}
void Class8::EventCallByMath::declare(engine::TypeBuilder<EventCallByMath>& t) {
    declareHandler(t);
}
void Class9::EventCallByMath::declare(engine::TypeBuilder<EventCallByMath>& t) {
    declareHandler(t);
}
