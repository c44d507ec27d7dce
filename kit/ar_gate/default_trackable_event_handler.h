#pragma once

#include "engine/ar/image_target.h"
#include "engine/ar/tracking_status.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"

class DefaultTrackableEventHandler;

// The one found/lost event of every image target of every scene. Anyone may subscribe; only the
// handler raises. A subscriber's entry goes with its object, so the list does not grow over loads.
class TrackFoundEventList {
  public:
    TrackFoundEventList();

    template <class T, class C>
    void subscribe(T* target, void (C::*method)(bool)) {
        event_.subscribe(target, method);
    }
    template <class T, class C>
    void unsubscribe(T* target, void (C::*method)(bool)) {
        event_.unsubscribe(target, method);
    }
    void subscribe(void (*fn)(bool)) { event_.subscribe(fn); }
    void unsubscribe(void (*fn)(bool)) { event_.unsubscribe(fn); }
    // Entries whose subscriber is alive.
    size_t handlerCount() { return event_.handlerCount(); }

  private:
    friend class DefaultTrackableEventHandler;
    void raise(bool found) { event_.raise(found); }
    engine::Event<bool> event_;
};

// Shows or hides an image target's content as the tracker finds or loses it, and tells every
// listening activity through `TrackFoundEvent`.
class DefaultTrackableEventHandler : public engine::Behaviour {
  public:
    static inline TrackFoundEventList TrackFoundEvent;

    // The tracker's notification; the previous status plays no part in the decision.
    virtual void OnTrackableStateChanged(engine::TrackingStatus previous, engine::TrackingStatus current);

    static void declare(engine::TypeBuilder<DefaultTrackableEventHandler>&) {}

  protected:
    void start() override;
    void onDestroy() override;
    virtual void OnTrackingFound();
    virtual void OnTrackingLost();

    engine::Ref<engine::ImageTarget> mTrackableBehaviour;

  private:
    void switchContent(bool on);
};
