/*
 * Answers ray queries against the Bullet world, for the nearest hit or for all hits sorted by
 * distance. Both entry points first call prepareCast, which rejects unusable rays, updates the
 * world and picks a finite length; the ray test then feeds a HitCollector. The collector filters
 * by owner, state, layer and starting point, and turns what is left into RaycastHit values.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

namespace engine {

namespace {

// A hit this near the origin means the surface holds it.
constexpr float kSurfaceDistance = 1e-5f;

// Nearest mode keeps one hit in `best`, valid once hasBest is set; the other mode fills `hits`
// with at most one entry per collider.
struct HitCollector : btCollisionWorld::RayResultCallback {
    HitCollector(const PhysicsWorld& w, const Ray& r, float len, int mask, bool nearest)
        : world(w), ray(r), length(len), layerMask(mask), nearestOnly(nearest) {
        m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    }

    // Replaces Bullet's own group and mask test. Layers are checked later, per collider, since one
    // body can carry colliders from objects on different layers.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        auto* owner = static_cast<const BulletOwner*>(object->getUserPointer());
        return owner && !owner->ghost;
    }

    // Returning m_closestHitFraction unchanged turns a hit down without shortening the ray, so
    // colliders behind the rejected one can still be found.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = world.colliderOf(r.m_collisionObject, child);
        if (!c || !c->alive() || !c->isActiveAndEnabled()) return m_closestHitFraction;
        int layer = c->gameObject().layer;
        // The range test guards the shift, which is undefined outside 0 to 31; a layer outside
        // that range passes whatever the mask. A mask of 5 admits layers 0 and 2.
        if (layer >= 0 && layer < 32 && !(layerMask & (1 << layer))) return m_closestHitFraction;
        // The fraction runs along the cast segment: 0.2 of a length of 50 is a distance of 10.
        float distance = r.m_hitFraction * length;
        // Nearest only: one best hit, and Bullet skips whatever lies beyond it.
        if (nearestOnly && hasBest && best.distance <= distance) return m_closestHitFraction;
        // A ray that starts inside a collider leaves it without a hit. This comes after the
        // cheaper distance comparison above.
        if (distance <= kSurfaceDistance || c->containsPoint(ray.origin)) return m_closestHitFraction;
        if (nearestOnly) {
            best = makeHit(r, normalInWorldSpace, c, distance);
            hasBest = true;
            m_closestHitFraction = r.m_hitFraction;
            m_collisionObject = r.m_collisionObject;
            return m_closestHitFraction;
        }
        // Every hit: a collider hit more than once (its triangles, its compound parts) counts at its nearest.
        auto same =
            std::find_if(hits.begin(), hits.end(), [c](const RaycastHit& h) { return h.collider == c; });
        if (same != hits.end() && same->distance <= distance) return m_closestHitFraction;
        if (same != hits.end())
            *same = makeHit(r, normalInWorldSpace, c, distance);
        else
            hits.push_back(makeHit(r, normalInWorldSpace, c, distance));
        // The fraction stays at its starting value in this mode, so Bullet does not cull what lies
        // behind a hit.
        return m_closestHitFraction;
    }

    RaycastHit makeHit(const btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace, Collider* c,
                       float distance) const {
        btVector3 n = normalInWorldSpace
                          ? r.m_hitNormalLocal
                          : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        RaycastHit hit;
        hit.collider = c;
        hit.gameObject = &c->gameObject();
        const ColliderEntry* e = world.entryOf(*c);
        hit.rigidbody = e ? e->attached : nullptr;
        hit.point = ray.getPoint(distance);
        hit.normal = fromBt(n).normalized();
        hit.distance = distance;
        return hit;
    }

    const PhysicsWorld& world;
    Ray ray;
    float length;
    int layerMask;
    bool nearestOnly;
    std::vector<RaycastHit> hits;
    RaycastHit best;
    bool hasBest = false;
};

// Bullet needs a finite segment: end it just past the farthest corner of everything in the world,
// which keeps the hit fraction precise.
float segmentLength(btDiscreteDynamicsWorld& dynamics, const Ray& ray, float maxDistance) {
    btVector3 mn, mx;
    dynamics.getBroadphase()->getBroadphaseAabb(mn, mx);
    btVector3 o = toBt(ray.origin);
    // With the world's box from -1 to 1 on each axis and the origin at (0, 0, -10), the farthest
    // corner is about 11.09 away, so the segment is at most 12.09 long.
    float far = 0.f;
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i pick the maximum on x, y and z: i = 5 gives max x, min y, max z.
        btVector3 corner((i & 1) ? mx.x() : mn.x(), (i & 2) ? mx.y() : mn.y(), (i & 4) ? mx.z() : mn.z());
        far = std::max(far, (corner - o).length());
    }
    return std::min(maxDistance, far + 1.f);
}

// The segment a ray is cast along, after the world is brought up to date; nullopt for a ray that
// cannot hit anything.
std::optional<float> prepareCast(PhysicsWorld& world, float fixedDt, const Ray& ray, float maxDistance) {
    // Written as a negated comparison so that a NaN distance is refused too.
    if (!isFinite(ray.origin) || !isFinite(ray.direction) || !(maxDistance > 0.f)) return std::nullopt;
    world.prepare(false, fixedDt);
    if (world.dynamics().getNumCollisionObjects() == 0) return std::nullopt;
    float length = segmentLength(world.dynamics(), ray, maxDistance);
    if (!(length > 0.f) || !std::isfinite(length)) return std::nullopt;
    return length;
}

}  // namespace

std::optional<RaycastHit> Physics::raycast(const Ray& ray, float maxDistance, int layerMask) {
    auto length = prepareCast(*bullet_, world_.time().fixedDeltaTime, ray, maxDistance);
    if (!length) return std::nullopt;
    HitCollector collector(*bullet_, ray, *length, layerMask, true);
    bullet_->dynamics().rayTest(toBt(ray.origin), toBt(ray.getPoint(*length)), collector);
    if (!collector.hasBest) return std::nullopt;
    return collector.best;
}

std::vector<RaycastHit> Physics::raycastAll(const Ray& ray, float maxDistance, int layerMask) {
    auto length = prepareCast(*bullet_, world_.time().fixedDeltaTime, ray, maxDistance);
    if (!length) return {};
    HitCollector collector(*bullet_, ray, *length, layerMask, false);
    bullet_->dynamics().rayTest(toBt(ray.origin), toBt(ray.getPoint(*length)), collector);
    // Bullet reports hits in no order of distance; the stable sort leaves equal distances in the
    // order they were reported.
    std::stable_sort(collector.hits.begin(), collector.hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return std::move(collector.hits);
}

}  // namespace engine
