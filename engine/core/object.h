#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

// Shared by an engine object and every handle to it; cleared when the object is destroyed so
// handles can tell a live target from a dead one without owning it.
struct Liveness {
    bool alive = true;
};

class DeadReference : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Base of everything that lives in a scene (objects and components).
class EngineObject {
  public:
    EngineObject();
    EngineObject(const EngineObject&) = delete;
    EngineObject& operator=(const EngineObject&) = delete;
    virtual ~EngineObject();

    bool alive() const { return life_->alive; }
    const std::shared_ptr<Liveness>& life() const { return life_; }
    uint64_t instanceId() const { return id_; }

    // Human-readable identity for error messages ("Button (Class9.LoginUiMang)").
    virtual std::string describe() const = 0;

  protected:
    void markDead() { life_->alive = false; }

  private:
    std::shared_ptr<Liveness> life_;
    uint64_t id_;
};

// A handle to an object or component that tests false once its target is destroyed.
// Two handles compare equal when they reach the same live target; dead handles equal null.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target), life_(target ? target->life() : nullptr) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) Ref(const Ref<U>& other)
        : Ref(other.get()) {}

    explicit operator bool() const { return ptr_ && life_ && life_->alive; }
    T* get() const { return *this ? ptr_ : nullptr; }
    T* operator->() const { return &deref(); }
    T& operator*() const { return deref(); }

    template <class U>
    Ref<U> as() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

    void reset() {
        ptr_ = nullptr;
        life_.reset();
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

  private:
    T& deref() const {
        if (!ptr_) throw DeadReference("reference is not set");
        if (!life_ || !life_->alive) throw DeadReference("reference to a destroyed object");
        return *ptr_;
    }

    T* ptr_ = nullptr;
    std::shared_ptr<Liveness> life_;
};

}  // namespace engine
