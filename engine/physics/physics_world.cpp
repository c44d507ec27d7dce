/*
 * Mirrors the scene's colliders and rigid bodies in a Bullet world and carries poses both ways.
 * Adding a component only records it and marks the structure dirty; removing one also takes its
 * Bullet object out at once. `prepare` then finds the body above each collider, refreshes shapes,
 * builds bodies and syncs poses, in that order because each stage uses the one before. Solid
 * colliders under a body become its parts, while triggers and colliders without a body get their
 * own objects. After the step `writeBack` moves the transforms and remembers the result, so that
 * `syncPoses` can tell a move made by code.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"

namespace engine {

namespace {

constexpr float kFriction = 0.6f;
// Bullet takes a mass of zero as immovable, so a dynamic body gets at least this much.
constexpr float kMinMass = 1e-7f;
constexpr size_t kMaxTreeParts = 256;

// A pair is tested only when one side carries a rigid body, never between parts of one body.
struct RuleFilter : btOverlapFilterCallback {
    // Replaces Bullet's own group and mask test for pairs, so the filter groups given when objects
    // are added do not decide which pairs form. An object without an owner pairs with nothing.
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        auto* oa = static_cast<const btCollisionObject*>(a->m_clientObject);
        auto* ob = static_cast<const btCollisionObject*>(b->m_clientObject);
        auto* wa = static_cast<const BulletOwner*>(oa->getUserPointer());
        auto* wb = static_cast<const BulletOwner*>(ob->getUserPointer());
        return wa && wb && mayTouch(*wa, *wb);
    }
};

// A collider's shape in the world, from its object's pose and its centre.
btTransform poseAt(const Quaternion& q, const Vector3& position, const Vector3& lossyScale,
                   const Vector3& centre) {
    // The centre is scaled before it is turned: centre (0, 1, 0) under scale (1, 2, 1) lies 2
    // along the object's own y axis.
    Vector3 offset = q * Vector3::scale(centre, lossyScale);
    return btTransform(toBt(q), toBt(position + offset));
}

// Poses of a body's parts in the body's frame. Each pose up a long chain of objects costs a walk
// of the chain, so the pose of the parts' object is read once for each run of parts on it.
class PartPoser {
  public:
    explicit PartPoser(const Transform& body)
        : toBody_(btTransform(toBt(body.rotation()), toBt(body.position())).inverse()) {}

    btTransform operator()(const Collider& c) {
        // Only the object's address is compared, so a poser must not be kept while the scene
        // moves; a new one is made for each pass.
        if (&c.gameObject() != object_) {
            object_ = &c.gameObject();
            const Transform& t = c.transform();
            rotation_ = t.rotation();
            position_ = t.position();
            scale_ = t.lossyScale();
        }
        return toBody_ * poseAt(rotation_, position_, scale_, c.shapeCenter());
    }

  private:
    btTransform toBody_;
    const GameObject* object_ = nullptr;
    Quaternion rotation_;
    Vector3 position_;
    Vector3 scale_;
};

bool samePose(const Vector3& p, const Quaternion& q, const Vector3& lp, const Quaternion& lq) {
    return p.exactlyEquals(lp) && q.x == lq.x && q.y == lq.y && q.z == lq.z && q.w == lq.w;
}

Vector3 absScale(const Transform& t) {
    Vector3 s = t.lossyScale();
    return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
}

bool nearPose(const btTransform& a, const btTransform& b) {
    // Within 1e-5 in distance, as the length is squared. The absolute dot product treats q and -q
    // as equal, since both are the same rotation.
    return (a.getOrigin() - b.getOrigin()).length2() < 1e-10f &&
           std::fabs(std::fabs(a.getRotation().dot(b.getRotation())) - 1.f) < 1e-6f;
}

// Unity-style drag (v /= 1 + drag dt each step) as Bullet's damping (v *= (1 - d)^dt).
float dampingFor(float drag, float dt) {
    if (drag <= 0.f || dt <= 0.f) return 0.f;
    // Solves (1 - d)^dt = 1 / (1 + drag dt) for d. With drag 1 and dt 0.02, `keep` is 1.02^-50,
    // about 0.372, so the damping is about 0.628; one step then multiplies speed by 0.372^0.02,
    // about 0.980, the same as 1 / 1.02.
    float keep = std::pow(1.f + drag * dt, -1.f / dt);
    return std::clamp(1.f - keep, 0.f, 1.f);
}

}  // namespace

// Two static colliders never pair, as neither carries a body, and two objects with the same
// carrier belong to one body. A null carrier matches nothing, so two colliders without a carrier
// may still touch when one of them carries a body by itself.
bool mayTouch(const BulletOwner& a, const BulletOwner& b) {
    if (a.ghost || b.ghost) return false;
    if (!a.carriesBody && !b.carriesBody) return false;
    return !(a.carrier && a.carrier == b.carrier);
}

bool isFinite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
bool isFinite(const Quaternion& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

namespace {
// Bullet's default pools (4096 manifolds and algorithms) are a few MB made at every start; a
// chapter scene has some tens of colliders, and a full pool falls back to the heap.
btDefaultCollisionConstructionInfo smallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}
}  // namespace

PhysicsWorld::PhysicsWorld()
    : config_(std::make_unique<btDefaultCollisionConfiguration>(smallPools())),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      dynamics_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                          config_.get())),
      filter_(std::make_unique<RuleFilter>()) {
    dynamics_->setGravity(btVector3(0.f, -9.81f, 0.f));
    dynamics_->getPairCache()->setOverlapFilterCallback(filter_.get());
}

PhysicsWorld::~PhysicsWorld() {
    // The components may outlive this world (a static reset): they only ever look it up.
    for (auto* b : bodyOrder_)
        if (b->body) dynamics_->removeRigidBody(b->body.get());
    for (auto* e : colliderOrder_)
        if (e->object) dynamics_->removeCollisionObject(e->object.get());
}

// ---- membership -----------------------------------------------------------------------------

void PhysicsWorld::addCollider(Collider& c) {
    // A collider added twice keeps its first entry. The entry lives on the heap, so the pointers
    // to it in the order list and behind Bullet's user pointers hold while the map grows. No
    // Bullet object exists until `prepare`.
    if (colliders_.count(&c)) return;
    auto entry = std::make_unique<ColliderEntry>();
    entry->collider = &c;
    colliderOrder_.push_back(entry.get());
    colliders_.emplace(&c, std::move(entry));
    structureDirty_ = true;
}

void PhysicsWorld::removeCollider(Collider& c) {
    auto it = colliders_.find(&c);
    if (it == colliders_.end()) return;
    ColliderEntry& e = *it->second;
    // Nothing here reads the scene: this also runs while the world tears down.
    if (e.part) {
        // The body's shape may be, or contain, this collider's shape, so the whole body leaves the
        // simulation now and is rebuilt at the next `prepare`; a dynamic body's velocities are
        // kept on the Rigidbody.
        dropBody(*e.part);
        std::erase(e.part->parts, &e);
    }
    dropStandalone(e);
    std::erase(colliderOrder_, &e);
    colliders_.erase(it);
    structureDirty_ = true;
}

void PhysicsWorld::addBody(Rigidbody& rb) {
    if (bodies_.count(&rb)) return;
    auto entry = std::make_unique<BodyEntry>();
    entry->rigidbody = &rb;
    bodyOrder_.push_back(entry.get());
    bodies_.emplace(&rb, std::move(entry));
    structureDirty_ = true;
}

void PhysicsWorld::removeBody(Rigidbody& rb) {
    auto it = bodies_.find(&rb);
    if (it == bodies_.end()) return;
    BodyEntry& b = *it->second;
    dropBody(b);
    for (ColliderEntry* p : b.parts) p->part = nullptr;
    // No entry may keep the address of the removed body: triggers hold it as `carrier`, and solid
    // parts reach its entry through `part`. The next `prepare` works out what these colliders
    // belong to now.
    for (ColliderEntry* e : colliderOrder_) {
        if (e->attached == &rb) {
            e->attached = nullptr;
            e->attachedEntry = nullptr;
        }
        if (e->owner.carrier == &rb) e->owner.carrier = nullptr;
    }
    std::erase(bodyOrder_, &b);
    bodies_.erase(it);
    structureDirty_ = true;
}

btRigidBody* PhysicsWorld::bodyOf(const Rigidbody& rb) const {
    auto it = bodies_.find(&rb);
    return it == bodies_.end() ? nullptr : it->second->body.get();
}

const BodyEntry* PhysicsWorld::bodyEntryOf(const Rigidbody& rb) const {
    auto it = bodies_.find(&rb);
    return it == bodies_.end() ? nullptr : it->second.get();
}

const ColliderEntry* PhysicsWorld::entryOf(const Collider& c) const {
    auto it = colliders_.find(&c);
    return it == colliders_.end() ? nullptr : it->second.get();
}

Collider* PhysicsWorld::colliderOf(const btCollisionObject* object, int childIndex) const {
    ColliderEntry* e = entryOf(object, childIndex);
    return e ? e->collider : nullptr;
}

ColliderEntry* PhysicsWorld::entryOf(const btCollisionObject* object, int childIndex) const {
    if (!object) return nullptr;
    auto* owner = static_cast<const BulletOwner*>(object->getUserPointer());
    if (!owner) return nullptr;
    if (owner->single) return owner->single;
    if (!owner->body) return nullptr;
    const auto& children = owner->body->children;
    // Without a compound there is one child at most, so the child index is ignored. With one, the
    // index matches `children`, because `buildBody` adds the child shapes in that order. A ghost
    // has no children and gives null.
    if (!owner->body->compound) return children.empty() ? nullptr : children[0];
    if (childIndex < 0 || static_cast<size_t>(childIndex) >= children.size()) return nullptr;
    return children[static_cast<size_t>(childIndex)];
}

// The cached list holds the behaviours on the collider's object, then those on its body's object
// when that is another one, leaving out colliders and rigid bodies. `back()` needs a list that is
// not empty, which the collider or the body itself provides.
const std::vector<Ref<Behaviour>>& PhysicsWorld::receiversOf(ColliderEntry& e) {
    GameObject& own = e.collider->gameObject();
    GameObject* carrier =
        e.attached && &e.attached->gameObject() != &own ? &e.attached->gameObject() : nullptr;
    // Sizes and last components: a list that changed almost always changes one of them.
    auto mark = [](const GameObject& o) {
        return o.components().size() * 1000003u ^ reinterpret_cast<uintptr_t>(o.components().back().get());
    };
    size_t stamp = mark(own) * 31u + (carrier ? mark(*carrier) : 0u);
    if (stamp == e.receiverStamp) return e.receivers;
    e.receiverStamp = stamp;
    e.receivers.clear();
    auto take = [&](GameObject& o) {
        for (const auto& c : o.components()) {
            if (!c->isBehaviour() || dynamic_cast<Collider*>(c.get()) || dynamic_cast<Rigidbody*>(c.get()))
                continue;
            e.receivers.emplace_back(static_cast<Behaviour*>(c.get()));
        }
    };
    take(own);
    if (carrier) take(*carrier);
    return e.receivers;
}

btTransform PhysicsWorld::shapePose(const Collider& c) {
    const Transform& t = c.transform();
    return poseAt(t.rotation(), t.position(), t.lossyScale(), c.shapeCenter());
}

// ---- building -------------------------------------------------------------------------------

void PhysicsWorld::prepare(bool poses, float fixedDeltaTime) {
    lastFixedDelta_ = fixedDeltaTime;
    // With `poses` false and a clean structure nothing is done, so a caller between steps pays
    // only after components were added or removed. With `poses` true the entries are compared
    // again, since fields such as the trigger flag or the mass change without any notice here.
    if (!structureDirty_ && !poses) return;
    if (structureDirty_) resolveStructure();
    // Colliders come before bodies: refreshing one can drop a body or change its parts, and only
    // then is it known which bodies to build.
    for (ColliderEntry* e : colliderOrder_) refreshCollider(*e);
    for (BodyEntry* b : bodyOrder_) {
        if (b->dirty || partPosesChanged(*b) || !b->body)
            buildBody(*b, fixedDeltaTime);
        else
            applySettings(*b, fixedDeltaTime);
    }
    if (poses) syncPoses();
}

void PhysicsWorld::resolveStructure() {
    structureDirty_ = false;
    // Each object's components are looked through once, however many colliders it and its
    // descendants hold: the nearest body is remembered for every object on the way up.
    std::unordered_map<const GameObject*, Rigidbody*> nearest;
    std::vector<const GameObject*> path;
    // Walks up from the object until it meets an active, enabled body or an object already
    // answered, then stores the answer, null included, for each object passed. Siblings under one
    // parent thus walk the chain above it only once.
    auto bodyAbove = [&](const GameObject& start) -> Rigidbody* {
        Rigidbody* found = nullptr;
        path.clear();
        for (const GameObject* o = &start; o; o = o->parent()) {
            if (auto it = nearest.find(o); it != nearest.end()) {
                found = it->second;
                break;
            }
            path.push_back(o);
            for (Rigidbody* rb : o->getComponents<Rigidbody>()) {
                if (rb->isActiveAndEnabled()) {
                    found = rb;
                    break;
                }
            }
            if (found) break;
        }
        for (const GameObject* o : path) nearest[o] = found;
        return found;
    };
    for (ColliderEntry* e : colliderOrder_) {
        Rigidbody* rb = bodyAbove(e->collider->gameObject());
        // An enabled body that is not registered yet counts as none, until `addBody` marks the
        // structure dirty again.
        auto it = rb ? bodies_.find(rb) : bodies_.end();
        e->attached = it != bodies_.end() ? rb : nullptr;
        e->attachedEntry = it != bodies_.end() ? it->second.get() : nullptr;
    }
}

void PhysicsWorld::refreshCollider(ColliderEntry& e) {
    Collider& c = *e.collider;
    Vector3 scale = absScale(c.transform());
    ShapeKey key = c.shapeKey();
    bool trigger = c.isTrigger;
    // Only solid colliders become parts. A trigger below a body keeps its own object with the body
    // as carrier, because collision flags belong to a whole Bullet object and one part could not
    // be freed of contact response alone.
    BodyEntry* wantBody = !trigger ? e.attachedEntry : nullptr;
    bool convexOnly = wantBody != nullptr;
    bool shapeChanged =
        !e.shapeBuilt || !(key == e.key) || !scale.exactlyEquals(e.scale) || convexOnly != e.convexOnly;
    bool carries = e.attached != nullptr || c.carriesBody();
    // A change here needs a new object: Bullet asks the pair filter when a pair forms, and pairs
    // already cached would keep the old answer.
    bool flagsChanged =
        trigger != e.trigger || carries != e.owner.carriesBody || e.attached != e.owner.carrier;

    if (shapeChanged) {
        // A compound still holds the old shape: take the body out before replacing it.
        if (e.part) dropBody(*e.part);
        dropStandalone(e);
        e.shape = c.makeShape(scale, convexOnly);
        e.key = key;
        e.scale = scale;
        e.convexOnly = convexOnly;
        e.shapeBuilt = true;
    }
    if (wantBody != e.part) {
        if (e.part) {
            e.part->dirty = true;
            std::erase(e.part->parts, &e);
        }
        e.part = wantBody;
        if (wantBody) {
            wantBody->parts.push_back(&e);
            wantBody->dirty = true;
        }
    }
    e.trigger = trigger;
    if (e.part) {
        dropStandalone(e);
        e.owner = {};
        return;
    }
    e.owner.carriesBody = carries;
    e.owner.carrier = e.attached;
    if (!e.object || shapeChanged || flagsChanged) buildStandalone(e);
}

void PhysicsWorld::buildStandalone(ColliderEntry& e) {
    dropStandalone(e);
    if (!e.shape) return;
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(e.shape.get());
    int flags = object->getCollisionFlags();
    flags |=
        e.owner.carriesBody ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (e.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object->setCollisionFlags(flags);
    object->setFriction(kFriction);
    if (e.owner.carriesBody) object->setActivationState(DISABLE_DEACTIVATION);
    e.owner.single = &e;
    e.owner.body = nullptr;
    e.owner.ghost = false;
    object->setUserPointer(&e.owner);
    const Transform& t = e.collider->transform();
    e.lastPosition = t.position();
    e.lastRotation = t.rotation();
    e.refused = !isFinite(e.lastPosition) || !isFinite(e.lastRotation);
    if (!e.refused) object->setWorldTransform(shapePose(*e.collider));
    // A rebuilt object keeps its earlier step pose, so a move made together with a shape change
    // still starts from there.
    if (!e.refused && !e.hasStepPose) {
        // A first move is swept from where the collider joined.
        e.stepPose = object->getWorldTransform();
        e.hasStepPose = true;
    }
    dynamics_->addCollisionObject(object.get(), btBroadphaseProxy::DefaultFilter,
                                  btBroadphaseProxy::AllFilter);
    e.object = std::move(object);
}

void PhysicsWorld::dropStandalone(ColliderEntry& e) {
    if (!e.object) return;
    dynamics_->removeCollisionObject(e.object.get());
    e.object.reset();
}

// Only a compound stores child poses. `partPoses` runs parallel to `children`, and a child object
// that moved in the body's frame calls for a rebuild. Moving the whole body changes none of these
// poses beyond rounding, which `nearPose` absorbs.
bool PhysicsWorld::partPosesChanged(const BodyEntry& b) const {
    if (!b.compound) return false;
    const GameObject& own = b.rigidbody->gameObject();
    PartPoser poseOf(b.rigidbody->transform());
    for (size_t i = 0; i < b.children.size(); ++i) {
        // Parts on the body's own object move only through their centre or scale (the shape key).
        if (&b.children[i]->collider->gameObject() == &own) continue;
        if (!nearPose(poseOf(*b.children[i]->collider), b.partPoses[i])) return true;
    }
    return false;
}

void PhysicsWorld::buildBody(BodyEntry& b, float fixedDeltaTime) {
    dropBody(b);
    Rigidbody& rb = *b.rigidbody;
    const Transform& t = rb.transform();
    Vector3 p = t.position();
    Quaternion q = t.rotation();
    b.refused = !isFinite(p) || !isFinite(q);
    if (b.refused) {
        log::error("Physics: " + rb.describe() +
                   " has a position or rotation that is not finite; it stays out");
        b.dirty = false;
        return;
    }

    // `dropBody` has emptied `children`, so they are gathered afresh; a part without a shape is
    // left out and gets no child index.
    for (ColliderEntry* part : b.parts)
        if (part->shape) b.children.push_back(part);
    btCollisionShape* shape = nullptr;
    bool ghost = b.children.empty();
    // Bullet needs a shape for a body, so one without usable colliders gets a small sphere.
    // `ghost` keeps it from pairing with anything, while the body can still fall and move.
    if (ghost) {
        b.placeholder = std::make_unique<btSphereShape>(0.05f);
        shape = b.placeholder.get();
    } else if (b.children.size() == 1 && &b.children[0]->collider->gameObject() == &rb.gameObject() &&
               b.children[0]->collider->shapeCenter().exactlyEquals(Vector3::zero())) {
        // A lone collider centred on the body's own object sits exactly at the body's pose, so its
        // shape is used without a compound around it.
        shape = b.children[0]->shape.get();
        b.partPoses.assign(1, btTransform::getIdentity());
    } else {
        // Bullet's child tree grows one leaf at a time without balancing: parts that overlap or
        // line up make it a chain, and building it costs the square of the parts. Past a few
        // hundred parts a contact or ray checks every part instead, linear in them.
        const bool tree = b.children.size() <= kMaxTreeParts;
        b.compound = std::make_unique<btCompoundShape>(tree, static_cast<int>(b.children.size()));
        PartPoser poseOf(t);
        for (ColliderEntry* part : b.children) {
            btTransform pose = poseOf(*part->collider);
            b.compound->addChildShape(pose, part->shape.get());
            b.partPoses.push_back(pose);
        }
        shape = b.compound.get();
    }

    float mass = rb.isKinematic ? 0.f : std::max(rb.mass, kMinMass);
    btVector3 inertia(0.f, 0.f, 0.f);
    if (mass > 0.f) shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    info.m_startWorldTransform = btTransform(toBt(q), toBt(p));
    info.m_friction = kFriction;
    b.body = std::make_unique<btRigidBody>(info);
    btRigidBody& body = *b.body;
    if (rb.isKinematic) {
        body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        body.setActivationState(DISABLE_DEACTIVATION);
    }
    b.owner = {nullptr, &b, true, ghost, &rb};
    body.setUserPointer(&b.owner);
    // Set before the body joins, because `addRigidBody` gives world gravity to dynamic bodies
    // without this flag.
    if (!rb.useGravity) body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    b.applied = {};
    applySettings(b, fixedDeltaTime);
    dynamics_->addRigidBody(&body, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    if (!rb.isKinematic) {
        // Velocities come back from the Rigidbody, where `dropBody` saved them, so a rebuild does
        // not stop a moving body; the factors zero the frozen axes. The sleep request follows, as
        // `applySettings` has just woken the body.
        body.setLinearVelocity(toBt(rb.velocity_) * body.getLinearFactor());
        body.setAngularVelocity(toBt(rb.angularVelocity_) * body.getAngularFactor());
        if (rb.sleepRequested_) body.setActivationState(ISLAND_SLEEPING);
    }
    b.lastPosition = p;
    b.lastRotation = q;
    b.dirty = false;
    b.fallen = false;
    if (!b.hasStepPose) {
        b.stepPose = body.getWorldTransform();
        b.hasStepPose = true;
    }
}

void PhysicsWorld::applySettings(BodyEntry& b, float fixedDeltaTime) {
    if (!b.body) return;
    Rigidbody& rb = *b.rigidbody;
    BodyEntry::Applied want{rb.mass,       rb.drag,        rb.angularDrag, rb.sleepThreshold,
                            rb.useGravity, rb.isKinematic, rb.constraints};
    // Leaving here when nothing changed matters: the end of this method wakes the body, and doing
    // that on each `prepare` would never let it sleep.
    if (want == b.applied) return;
    bool rebuild =
        b.applied.mass >= 0.f && (want.mass != b.applied.mass || want.isKinematic != b.applied.isKinematic);
    if (rebuild) {
        // Mass and kinematic switches change what Bullet thinks the body is: build it anew.
        b.applied = want;
        buildBody(b, fixedDeltaTime);
        return;
    }
    b.applied = want;
    btRigidBody& body = *b.body;
    body.setDamping(dampingFor(rb.drag, fixedDeltaTime), dampingFor(rb.angularDrag, fixedDeltaTime));
    float sleep = std::max(rb.sleepThreshold, 0.f);
    body.setSleepingThresholds(sleep, sleep);
    if (!rb.isKinematic) {
        if (rb.useGravity) {
            body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
            body.setGravity(dynamics_->getGravity());
        } else {
            body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
            body.setGravity(btVector3(0.f, 0.f, 0.f));
        }
    }
    // Bits 2, 4 and 8 freeze movement along x, y and z, and 16, 32 and 64 freeze turning about
    // them. With 84 = 64 + 16 + 4 the body slides in x and z and turns about y only: linear factor
    // (1, 0, 1), angular factor (0, 1, 0).
    int c = static_cast<int>(rb.constraints);
    auto freeAxis = [c](int flag) { return (c & flag) ? 0.f : 1.f; };
    body.setLinearFactor(btVector3(freeAxis(2), freeAxis(4), freeAxis(8)));
    body.setAngularFactor(btVector3(freeAxis(16), freeAxis(32), freeAxis(64)));
    body.activate(true);
}

// Saves a dynamic body's velocities on its Rigidbody, then takes the body out before the shapes it
// points at are freed. `parts` stays, since it says what to build next time, while `children` and
// `partPoses` describe only the body that was built.
void PhysicsWorld::dropBody(BodyEntry& b) {
    b.dirty = true;
    if (!b.body) return;
    Rigidbody& rb = *b.rigidbody;
    if (!b.body->isStaticOrKinematicObject()) {
        rb.velocity_ = fromBt(b.body->getLinearVelocity());
        rb.angularVelocity_ = fromBt(b.body->getAngularVelocity());
    }
    dynamics_->removeRigidBody(b.body.get());
    b.body.reset();
    b.compound.reset();
    b.placeholder.reset();
    b.children.clear();
    b.partPoses.clear();
}

// ---- poses ----------------------------------------------------------------------------------

void PhysicsWorld::syncPoses() {
    for (ColliderEntry* e : colliderOrder_) {
        if (!e->object) continue;
        const Transform& t = e->collider->transform();
        Vector3 p = t.position();
        Quaternion q = t.rotation();
        if (samePose(p, q, e->lastPosition, e->lastRotation)) continue;
        if (!isFinite(p) || !isFinite(q)) {
            if (!e->refused)
                log::error("Physics: " + e->collider->describe() +
                           " moved to a position that is not finite; ignored");
            e->refused = true;
            continue;
        }
        e->refused = false;
        e->object->setWorldTransform(shapePose(*e->collider));
        // Queries go through the broadphase: a moved collider is met there only with its new box.
        if (e->object->getBroadphaseHandle()) dynamics().updateSingleAabb(e->object.get());
        e->lastPosition = p;
        e->lastRotation = q;
    }
    for (BodyEntry* b : bodyOrder_) {
        if (!b->body) continue;
        const Transform& t = b->rigidbody->transform();
        Vector3 p = t.position();
        Quaternion q = t.rotation();
        if (samePose(p, q, b->lastPosition, b->lastRotation)) continue;
        if (!isFinite(p) || !isFinite(q)) {
            if (!b->refused)
                log::error("Physics: " + b->rigidbody->describe() +
                           " moved to a position that is not finite; ignored");
            b->refused = true;
            continue;
        }
        b->refused = false;
        btTransform pose(toBt(q), toBt(p));
        b->body->setWorldTransform(pose);
        // A kinematic body keeps its old interpolation pose, from which Bullet works out its
        // velocity at the next step and so pushes what it meets.
        if (!b->body->isKinematicObject()) {
            // Set by code: a teleport, velocities kept.
            b->body->setInterpolationWorldTransform(pose);
            // A fallen body set elsewhere by code is simulated again. Its disabled state ignores
            // the ordinary activation calls, so the change has to be forced.
            if (b->fallen) {
                b->fallen = false;
                b->body->forceActivationState(ACTIVE_TAG);
            }
            b->body->activate(true);
        }
        // After the interpolation pose: a moving body's box spans both.
        if (b->body->getBroadphaseHandle()) dynamics().updateSingleAabb(b->body.get());
        b->lastPosition = p;
        b->lastRotation = q;
    }
}

void PhysicsWorld::recordVelocities() {
    for (BodyEntry* b : bodyOrder_) {
        b->velocityBeforeStep = b->body ? fromBt(b->body->getLinearVelocity()) : Vector3();
        if (b->body) b->preStepPose = b->body->getWorldTransform();
    }
}

// These poses are where the next sweep starts. Refused and fallen bodies lose theirs, so bringing
// one back does not count as a move from the old place.
void PhysicsWorld::recordStepPoses() {
    for (ColliderEntry* e : colliderOrder_) {
        e->hasStepPose = e->object && !e->refused;
        if (e->hasStepPose) e->stepPose = e->object->getWorldTransform();
    }
    for (BodyEntry* b : bodyOrder_) {
        b->hasStepPose = b->body && !b->refused && !b->fallen;
        if (b->hasStepPose) b->stepPose = b->body->getWorldTransform();
    }
}

// Makes the present pose the start of the next sweep, so that the way here is not swept. The
// body's triggers are included, as their entries have it as `carrier`; solid parts have no object
// of their own and follow the body's pose.
void PhysicsWorld::skipSweep(const Rigidbody& rb) {
    auto it = bodies_.find(&rb);
    if (it != bodies_.end() && it->second->body && it->second->hasStepPose)
        it->second->stepPose = it->second->body->getWorldTransform();
    for (ColliderEntry* e : colliderOrder_)
        if (e->owner.carrier == &rb && e->object && e->hasStepPose)
            e->stepPose = e->object->getWorldTransform();
}

void PhysicsWorld::capSpins(float fixedDeltaTime, bool beforeStep) {
    for (BodyEntry* b : bodyOrder_) {
        if (!b->body || b->fallen || b->body->isStaticOrKinematicObject()) continue;
        float cap = b->rigidbody->maxAngularVelocity;
        if (!(cap < std::numeric_limits<float>::infinity())) continue;
        cap = std::max(cap, 0.f);
        btRigidBody& body = *b->body;
        btVector3 w = body.getAngularVelocity();
        if (beforeStep && !body.getTotalTorque().isZero()) {
            // The solver would add the torque's change of spin uncapped: add it here instead.
            w += body.getInvInertiaTensorWorld() * body.getTotalTorque() * fixedDeltaTime *
                 body.getAngularFactor();
            // `clearForces` wipes force and torque together, so the force is put back; leaving the
            // torque in would apply it a second time.
            btVector3 force = body.getTotalForce();
            body.clearForces();
            body.applyCentralForce(force);
        }
        float speed = w.length();
        // With a cap of 7 and a spin of 14 the vector is halved, keeping its axis. A negative cap
        // was raised to 0 above and stops all spin.
        if (speed > cap) w *= speed > 0.f ? cap / speed : 0.f;
        body.setAngularVelocity(w);
    }
}

void PhysicsWorld::writeBack(float fallLimit) {
    for (BodyEntry* b : bodyOrder_) {
        if (!b->body || b->fallen || b->body->isStaticOrKinematicObject() || !b->body->isActive()) continue;
        const btTransform& pose = b->body->getWorldTransform();
        Vector3 p = fromBt(pose.getOrigin());
        Quaternion q = fromBt(pose.getRotation());
        Rigidbody& rb = *b->rigidbody;
        if (!isFinite(p) || !isFinite(q) || p.y < fallLimit) {
            // A body below the limit stays where it fell, while one with a broken pose goes back
            // to the last pose recorded. Both stop and leave the simulation until code moves them
            // or they are rebuilt.
            if (isFinite(p) && isFinite(q)) {
                log::warning("Physics: " + rb.describe() + " fell below " + std::to_string(fallLimit) +
                             " and is left there");
            } else {
                log::error("Physics: " + rb.describe() + " reached a position that is not finite; stopped");
                p = b->lastPosition;
                q = b->lastRotation;
            }
            b->fallen = true;
            b->body->setLinearVelocity(btVector3(0.f, 0.f, 0.f));
            b->body->setAngularVelocity(btVector3(0.f, 0.f, 0.f));
            b->body->forceActivationState(DISABLE_SIMULATION);
        }
        Transform& t = rb.transform();
        t.setPosition(p);
        t.setRotation(q);
        // Read back rather than copied from `p` and `q`: under a parent the trip through local
        // values can round, and the exact test in `syncPoses` would take the difference for a move
        // by code, waking and teleporting the body each step.
        b->lastPosition = t.position();
        b->lastRotation = t.rotation();
        if (b->fallen) {
            b->body->setWorldTransform(btTransform(toBt(b->lastRotation), toBt(b->lastPosition)));
        }
    }
}

}  // namespace engine
