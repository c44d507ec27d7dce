#pragma once

// The Bullet side of one engine world: which Bullet objects stand for which colliders and bodies,
// and how they follow the scene. Internal to engine/physics.

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace engine {

struct BodyEntry;
struct ColliderEntry;

// What a Bullet collision object stands for (its user pointer).
struct BulletOwner {
    ColliderEntry* single = nullptr;     // a collider with an object of its own
    BodyEntry* body = nullptr;           // a rigid body with its colliders as parts
    bool carriesBody = false;            // counts as a body for trigger and contact rules
    bool ghost = false;                  // a body without colliders: touches nothing
    const Rigidbody* carrier = nullptr;  // pairs carried by one body never touch
};

struct ColliderEntry {
    Collider* collider = nullptr;
    std::unique_ptr<btCollisionShape> shape;
    ShapeKey key;
    Vector3 scale;
    bool trigger = false;
    bool shapeBuilt = false;
    bool convexOnly = false;
    Rigidbody* attached = nullptr;  // as last resolved
    BodyEntry* attachedEntry = nullptr;
    BodyEntry* part = nullptr;  // part of this body's shape, else an object of its own
    std::unique_ptr<btCollisionObject> object;
    BulletOwner owner;
    Vector3 lastPosition;
    Quaternion lastRotation;
    bool refused = false;  // pose not finite: left where it was
    // The behaviours that hear this collider's contacts, cached while the objects' component
    // lists keep their size.
    std::vector<Ref<Behaviour>> receivers;
    size_t receiverStamp = ~size_t{0};
    // Where the shape stood after the last step, the start of a swept move.
    btTransform stepPose;
    bool hasStepPose = false;
};

struct BodyEntry {
    Rigidbody* rigidbody = nullptr;
    std::vector<ColliderEntry*> parts;
    std::vector<ColliderEntry*> children;  // the parts in the built shape, in child order
    std::vector<btTransform> partPoses;    // of the children, relative to the body
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btSphereShape> placeholder;
    std::unique_ptr<btRigidBody> body;
    BulletOwner owner;
    bool dirty = true;
    struct Applied {
        float mass = -1.f, drag = -1.f, angularDrag = -1.f, sleepThreshold = -1.f;
        bool useGravity = false, isKinematic = false;
        RigidbodyConstraints constraints = RigidbodyConstraints::None;
        bool operator==(const Applied&) const = default;
    } applied;
    Vector3 lastPosition;
    Quaternion lastRotation;
    Vector3 velocityBeforeStep;
    bool refused = false;
    bool fallen = false;
    // After the last step, and as the step at hand began (moves by transform lie between them).
    btTransform stepPose;
    btTransform preStepPose;
    bool hasStepPose = false;
};

// Whether Bullet may test two collision objects against each other: one side carries a body,
// neither is a ghost, and they are not carried by one body.
bool mayTouch(const BulletOwner& a, const BulletOwner& b);

class PhysicsWorld {
  public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    btDiscreteDynamicsWorld& dynamics() { return *dynamics_; }
    btCollisionDispatcher& dispatcher() { return *dispatcher_; }

    void addCollider(Collider& c);
    void removeCollider(Collider& c);
    void addBody(Rigidbody& rb);
    void removeBody(Rigidbody& rb);

    // Builds what changed (shapes, which body carries what) and, with `poses`, moves Bullet objects
    // to where their transforms are.
    void prepare(bool poses, float fixedDeltaTime);
    // Writes moved dynamic bodies back to their transforms.
    void writeBack(float fallLimit);
    // Velocities and poses as a step begins.
    void recordVelocities();
    // The poses after a step, where the next swept moves start.
    void recordStepPoses();
    // A teleport: the body's next move by transform starts where it now is, unswept.
    void skipSweep(const Rigidbody& rb);
    // Holds bodies to their `maxAngularVelocity`: before a step with the step's torques folded in
    // (so the capped speed is the one integrated), after it against what contacts added.
    void capSpins(float fixedDeltaTime, bool beforeStep);

    btRigidBody* bodyOf(const Rigidbody& rb) const;
    const BodyEntry* bodyEntryOf(const Rigidbody& rb) const;
    const ColliderEntry* entryOf(const Collider& c) const;
    // The collider a contact or ray hit on `object` means; `childIndex` from Bullet's shape info.
    Collider* colliderOf(const btCollisionObject* object, int childIndex) const;
    ColliderEntry* entryOf(const btCollisionObject* object, int childIndex) const;
    // The behaviours on the collider's object and on its body's object (if another), leaving out
    // the physics components themselves.
    static const std::vector<Ref<Behaviour>>& receiversOf(ColliderEntry& e);

    const std::vector<ColliderEntry*>& colliders() const { return colliderOrder_; }
    const std::vector<BodyEntry*>& bodies() const { return bodyOrder_; }

    // The world pose of a collider's shape (its centre applied).
    static btTransform shapePose(const Collider& c);

  private:
    void resolveStructure();
    void refreshCollider(ColliderEntry& e);
    void buildStandalone(ColliderEntry& e);
    void dropStandalone(ColliderEntry& e);
    void buildBody(BodyEntry& b, float fixedDeltaTime);
    void dropBody(BodyEntry& b);
    void applySettings(BodyEntry& b, float fixedDeltaTime);
    bool partPosesChanged(const BodyEntry& b) const;
    void syncPoses();

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;
    std::unique_ptr<btOverlapFilterCallback> filter_;

    std::unordered_map<const Collider*, std::unique_ptr<ColliderEntry>> colliders_;
    std::vector<ColliderEntry*> colliderOrder_;
    std::unordered_map<const Rigidbody*, std::unique_ptr<BodyEntry>> bodies_;
    std::vector<BodyEntry*> bodyOrder_;
    bool structureDirty_ = true;
    float lastFixedDelta_ = 0.02f;
};

// Conversions.
inline btVector3 toBt(const Vector3& v) {
    return {v.x, v.y, v.z};
}
inline Vector3 fromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion toBt(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quaternion fromBt(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}
bool isFinite(const Vector3& v);
bool isFinite(const Quaternion& q);

}  // namespace engine
