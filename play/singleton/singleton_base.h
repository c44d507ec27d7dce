#pragma once

#include <type_traits>
#include <typeinfo>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/statics.h"
#include "engine/core/world.h"
#include "play/singleton/type_name.h"

namespace kit {

// The one body behind every grade's `Singleton<T>`. `Grade` supplies the difference between the
// copies (`destroysDuplicate`) and, being part of the type, gives each grade its own `instance`
// per T even when two grades share a policy.
template <class T, class Grade>
class SingletonBase : public engine::Behaviour {
  public:
    // The registered component; else the first T among the active objects of the loaded scenes;
    // else a new T on a new object named after T. Never null.
    static T* Instance();

    // The creation hook. Subclasses that override it call this first; their own code runs
    // whether or not this component was registered.
    void awake() override;

    // Whether a live component is registered (a destroyed one counts as none).
    static bool hasInstance() { return static_cast<bool>(instance()); }

  private:
    static engine::Ref<T>& instance();
};

template <class T, class Grade>
engine::Ref<T>& SingletonBase<T, Grade>::instance() {
    static engine::Ref<T>* held = [] {
        static engine::Ref<T> ref;
        engine::registerStaticReset([] { ref = nullptr; });
        return &ref;
    }();
    return *held;
}

template <class T, class Grade>
T* SingletonBase<T, Grade>::Instance() {
    static_assert(std::is_base_of_v<SingletonBase, T>, "T derives from its own grade's Singleton<T>");
    engine::Ref<T>& held = instance();
    if (held) return held.get();
    held = engine::world().findObjectOfType<T>();
    if (held) return held.get();
    engine::GameObject& object = engine::world().createObject(unqualifiedTypeName(typeid(T)));
    T* made = object.addComponent<T>();
    held = made;
    return made;
}

template <class T, class Grade>
void SingletonBase<T, Grade>::awake() {
    engine::Ref<T>& held = instance();
    if (!held) {
        held = static_cast<T*>(this);
        return;
    }
    // A lookup through Instance() may have registered this very component before its hook ran.
    if (held.get() == static_cast<T*>(this)) return;
    if constexpr (Grade::destroysDuplicate) world().destroy(gameObject());
}

}  // namespace kit
