#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/block_pool.h"
#include "engine/core/object.h"
#include "engine/core/step.h"

namespace engine {

class GameObject;
class Transform;
class World;
struct TypeInfo;
class Collider;
struct Collision;

// A part of an object. Plain components have no hooks; behaviours add them.
class Component : public EngineObject {
  public:
    // Components of one kind side by side: the frame loop walks them in creation order.
    ORRERY_POOLED_ALLOCATION
    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    World& world() const;
    const TypeInfo* type() const { return type_; }
    // The registered type name, or the C++ name when the type was never registered.
    std::string typeName() const;
    std::string describe() const override;

    bool compareTag(std::string_view tag) const;

    virtual bool isBehaviour() const { return false; }

  protected:
    GameObject* owner_ = nullptr;

  private:
    friend class GameObject;
    friend class World;
    friend class Registry;
    const TypeInfo* type_ = nullptr;
    bool awoken_ = false;
    bool destroyPending_ = false;
};

// A component with an enabled flag and the lifecycle hooks the engine calls.
class Behaviour : public Component {
  public:
    Behaviour() = default;
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void setEnabled(bool value);
    bool isActiveAndEnabled() const;
    bool isBehaviour() const override { return true; }

    // Hooks. The creation hook runs once, when the object is first active; start runs once before
    // the first per-frame call; destroy runs only if creation ran.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void fixedUpdate() {}
    virtual void onDestroy() {}

    // Physics calls (also to disabled behaviours), with the other collider or the contact.
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    virtual void onCollisionEnter(Collision&) {}
    virtual void onCollisionStay(Collision&) {}
    virtual void onCollisionExit(Collision&) {}

    // Pointer calls over this object's collider.
    virtual void onMouseDown() {}
    virtual void onMouseDrag() {}
    virtual void onMouseUp() {}
    virtual void onMouseUpAsButton() {}
    virtual void onMouseEnter() {}
    virtual void onMouseOver() {}
    virtual void onMouseExit() {}

    // Timed steps: the first part runs inside this call, up to the first wait.
    StepHandle startStep(Step step);
    // Starts a step (or calls a plain operation) declared under this name.
    StepHandle startStep(std::string_view operation);
    void stopStep(const StepHandle& handle);
    void stopAllSteps();

    // Delayed calls of a declared operation, in scaled time.
    void invoke(std::string_view operation, float delaySeconds);
    void invokeRepeating(std::string_view operation, float delaySeconds, float periodSeconds);
    void cancelInvoke();
    void cancelInvoke(std::string_view operation);
    bool isInvoking() const;
    bool isInvoking(std::string_view operation) const;

  private:
    friend class World;
    template <class T>
    friend void noteHooks(Component& c);
    bool enabled_ = true;
    bool started_ = false;
    bool inStartQueue_ = false;
    // Which per-frame calls the concrete type overrides; the world only lists those.
    bool callsUpdate_ = true;
    bool callsLateUpdate_ = true;
    bool callsFixedUpdate_ = true;
    // Indexes in the world's call tables, or -1.
    int slotUpdate_ = -1;
    int slotLate_ = -1;
    int slotFixed_ = -1;
};

// Records which per-frame hooks T overrides, so behaviours without them cost nothing per frame.
template <class T>
void noteHooks(Component& c) {
    if constexpr (std::is_base_of_v<Behaviour, T>) {
        auto& b = static_cast<Behaviour&>(c);
        using Hook = void (Behaviour::*)();
        b.callsUpdate_ = !std::is_same_v<decltype(&T::update), Hook>;
        b.callsLateUpdate_ = !std::is_same_v<decltype(&T::lateUpdate), Hook>;
        b.callsFixedUpdate_ = !std::is_same_v<decltype(&T::fixedUpdate), Hook>;
    }
}

}  // namespace engine
