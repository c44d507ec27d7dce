#pragma once

#include <limits>

#include "engine/core/registry.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

class btRigidBody;

namespace engine {

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Flags; combine them as an int in scene data.
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}

template <>
struct EnumNames<RigidbodyConstraints> {
    static std::span<const EnumName<RigidbodyConstraints>> names();
};
template <>
struct EnumNames<ForceMode> {
    static std::span<const EnumName<ForceMode>> names();
};

// A simulated body carrying the colliders on its object and its children (down to another body).
// Dynamic bodies move by the simulation and write their pose to the transform after each step; a
// kinematic body follows its transform. Velocities are in units and radians per second. The body
// takes part while its object is active and the component enabled. Its centre of mass is the
// object's origin.
class Rigidbody : public Behaviour {
  public:
    float mass = 1.f;
    float drag = 0.f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    // Below this speed (units, and radians, per second) for a while a body falls asleep; 0 keeps it awake.
    float sleepThreshold = 0.05f;
    // The fastest the body may spin, in radians per second; infinite (unset) is no cap, below 0
    // counts as 0. Torques are capped within the step they act in, so a huge one never blurs.
    float maxAngularVelocity = std::numeric_limits<float>::infinity();

    ~Rigidbody() override;

    Vector3 velocity() const;
    void setVelocity(const Vector3& v);
    Vector3 angularVelocity() const;
    void setAngularVelocity(const Vector3& v);

    // Forces and accelerations act over the next step; impulses and velocity changes at once.
    void addForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void addTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);

    // The simulated pose (the transform's until the body takes part).
    Vector3 position() const;
    Quaternion rotation() const;
    // Teleports body and transform: unlike other moves, not swept for what lies between.
    void setPosition(const Vector3& p);
    void setRotation(const Quaternion& q);

    bool isSleeping() const;
    void sleep();
    void wakeUp();

    void onEnable() override;
    void onDisable() override;

    static void declare(TypeBuilder<Rigidbody>& t);

  private:
    friend class PhysicsWorld;
    btRigidBody* body() const;
    World* registeredIn_ = nullptr;
    // Held while the body is out of the simulation, and handed to it when it joins.
    Vector3 velocity_;
    Vector3 angularVelocity_;
    bool sleepRequested_ = false;
};

}  // namespace engine
