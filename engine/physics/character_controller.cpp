/*
 * Moves an upright capsule through the Bullet world by sweeping it and sliding the rest of the
 * motion along whatever it meets. move() turns the scaled sizes from dims() into a slightly
 * thinner capsule and runs up to four sweeps, with SweepHit choosing the blocking surface. It then
 * writes the transform and the flags and velocity that the getters report. The shape handed to the
 * physics world comes from makeShape() and uses the same sizes at full radius.
 */
#include "engine/physics/character_controller.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"

namespace engine {

namespace {

constexpr int kMaxSlides = 4;
constexpr float kMinMove = 1e-6f;

// The capsule's radius and straight part (Bullet's capsule height) at a scale.
std::pair<float, float> dims(float radius, float height, const Vector3& scale) {
    float across = std::max(std::fabs(scale.x), std::fabs(scale.z));
    float r = std::max(std::fabs(radius) * across, 1e-4f);
    // The total height includes both round ends: radius 0.5 and height 2 at scale 1 leave a
    // straight part of 1. A height below the diameter gives 0, a sphere.
    float straight = std::max(std::fabs(height) * std::fabs(scale.y) - 2.f * r, 0.f);
    return {r, straight};
}

// The nearest blocking hit of a sweep, ignoring the controller itself, triggers and surfaces it
// is leaving.
struct SweepHit : btCollisionWorld::ConvexResultCallback {
    SweepHit(const Collider* s, const PhysicsWorld& w, const btVector3& dir)
        : self(s), world(w), direction(dir) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        auto* owner = static_cast<const BulletOwner*>(object->getUserPointer());
        if (!owner || owner->ghost) return false;
        if (object->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) return false;
        return !(owner->single && owner->single->collider == self);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        btVector3 n = normalInWorldSpace
                          ? r.m_hitNormalLocal
                          : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // A surface whose normal points along the motion is being left, so it cannot block.
        // Returning the old fraction keeps the search open for hits farther away.
        if (n.dot(direction) >= 0.f) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        normal = n.normalized();
        hit = true;
        return r.m_hitFraction;
    }

    const Collider* self;
    const PhysicsWorld& world;
    btVector3 direction;
    btVector3 normal{0.f, 1.f, 0.f};
    bool hit = false;
};

}  // namespace

// slopeLimit and skinWidth are left out because makeShape() does not read them, so changing them
// need not rebuild the shape.
ShapeKey CharacterController::shapeKey() const {
    return {5, {radius, height, center.x, center.y, center.z}, 0};
}

std::unique_ptr<btCollisionShape> CharacterController::makeShape(const Vector3& scale, bool) const {
    auto [r, straight] = dims(radius, height, scale);
    return std::make_unique<btCapsuleShape>(r, straight);
}

bool CharacterController::containsPoint(const Vector3& world) const {
    const Transform& t = transform();
    auto [r, straight] = dims(radius, height, t.lossyScale());
    Vector3 c = t.position() + Vector3::scale(center, t.lossyScale());
    Vector3 a = c + Vector3::up() * (straight * 0.5f), b = c - Vector3::up() * (straight * 0.5f);
    Vector3 ab = b - a;
    float len2 = ab.sqrMagnitude();
    // k is the place of the nearest point on the capsule's axis, 0 at the top and 1 at the bottom;
    // a capsule without a straight part is tested as a sphere.
    float k = len2 > 0.f ? std::clamp(Vector3::dot(world - a, ab) / len2, 0.f, 1.f) : 0.f;
    return (world - (a + ab * k)).magnitude() <= r + 1e-5f;
}

CollisionFlags CharacterController::move(const Vector3& delta) {
    if (!isFinite(delta)) {
        log::error("Physics: move " + delta.toString() + " for " + describe() + " is not finite; ignored");
        return flags_;
    }
    Transform& t = transform();
    Vector3 start = t.position();
    flags_ = CollisionFlags::None;
    grounded_ = false;
    Physics* physics = isActiveAndEnabled() ? Physics::find(world()) : nullptr;
    if (!physics) {
        t.setPosition(start + delta);
        return flags_;
    }
    PhysicsWorld& pw = physics->bullet();
    pw.prepare(false, world().time().fixedDeltaTime);

    auto [r, straight] = dims(radius, height, t.lossyScale());
    // Sweep a capsule thinner by the skin so resting contact does not stop every move.
    btCapsuleShape sweepShape(std::max(r - skinWidth, r * 0.5f), straight);
    // At 45 degrees the limit is about 0.707, so a normal with y of 0.8 counts as ground and one
    // of 0.5 as a side.
    float cosLimit = std::cos(slopeLimit * 3.14159265f / 180.f);
    Vector3 offset = Vector3::scale(center, t.lossyScale());
    Vector3 pos = start + offset;
    Vector3 remaining = delta;
    btQuaternion upright = btQuaternion::getIdentity();

    for (int i = 0; i < kMaxSlides && remaining.magnitude() > kMinMove; ++i) {
        btVector3 from = toBt(pos), to = toBt(pos + remaining);
        SweepHit cb(this, pw, toBt(remaining).normalized());
        pw.dynamics().convexSweepTest(&sweepShape, btTransform(upright, from), btTransform(upright, to), cb);
        if (!cb.hit) {
            pos += remaining;
            break;
        }
        float length = remaining.magnitude();
        // Stopping a skin's width short keeps a gap to the surface: length 1, fraction 0.5 and
        // skin 0.01 travel 0.49. A hit nearer than the skin gives 0 rather than a step back.
        float travel = std::max(0.f, length * cb.m_closestHitFraction - skinWidth);
        Vector3 dir = remaining / length;
        pos += dir * travel;
        Vector3 n = fromBt(cb.normal);
        if (n.y >= cosLimit)
            flags_ = flags_ | CollisionFlags::Below;
        else if (n.y <= -cosLimit)
            flags_ = flags_ | CollisionFlags::Above;
        else
            flags_ = flags_ | CollisionFlags::Sides;
        Vector3 rest = remaining - dir * travel;
        // Removing the part along the normal leaves the slide: a rest of (1, -1, 0) on a floor
        // with normal (0, 1, 0) becomes (1, 0, 0).
        remaining = rest - n * Vector3::dot(rest, n);
    }
    grounded_ = any(flags_, CollisionFlags::Below);
    t.setPosition(pos - offset);
    float dt = world().time().deltaTime();
    // Measured from the distance really covered, so pushing against a wall gives no speed into it;
    // a zero time step gives zero.
    velocity_ = dt > 0.f ? (t.position() - start) / dt : Vector3();
    return flags_;
}

void CharacterController::declare(TypeBuilder<CharacterController>& t) {
    t.field("radius", &CharacterController::radius)
        .field("height", &CharacterController::height)
        .field("center", &CharacterController::center)
        .field("slopeLimit", &CharacterController::slopeLimit)
        .field("skinWidth", &CharacterController::skinWidth);
}

}  // namespace engine
