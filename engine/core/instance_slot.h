#pragma once

#include "engine/core/object.h"
#include "engine/core/statics.h"

namespace engine {

// Which object a class-wide slot keeps when another one offers itself.
enum class InstancePolicy {
    FirstLive,  // the first keeps the slot while it lives; a newcomer only fills an empty slot
    Last,       // every newcomer takes the slot
};

// A class's static `instance`: a handle that reads null once its object is destroyed, so a later
// scene's object can take the place of one unloaded with its scene. Meant to be a static member;
// it clears itself with the other statics (registered the first time an object is offered).
template <class T, InstancePolicy Policy = InstancePolicy::Last>
class InstanceSlot {
  public:
    // Whether `candidate` holds the slot afterwards. Null or a destroyed object changes nothing.
    bool offer(T* candidate) {
        if (!candidate || !candidate->alive()) return false;
        registerReset();
        if constexpr (Policy == InstancePolicy::FirstLive) {
            if (held_ && held_.get() != candidate) return false;
        }
        held_ = candidate;
        return true;
    }
    bool offer(T& candidate) { return offer(&candidate); }

    // Empties the slot if `candidate` holds it (an object leaving on its own).
    void release(const T* candidate) {
        if (candidate && held_.get() == candidate) held_.reset();
    }
    void clear() { held_.reset(); }

    T* get() const { return held_.get(); }
    T* operator->() const { return &*held_; }
    explicit operator bool() const { return static_cast<bool>(held_); }
    friend bool operator==(const InstanceSlot& s, std::nullptr_t) { return !s; }
    friend bool operator==(const InstanceSlot& s, const T* p) { return s.get() == p; }

  private:
    void registerReset() {
        if (resetRegistered_) return;
        resetRegistered_ = true;
        registerStaticReset([this] { held_.reset(); });
    }

    Ref<T> held_;
    bool resetRegistered_ = false;
};

}  // namespace engine
