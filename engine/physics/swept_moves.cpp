/*
 * Catches fast shapes that passed through a collider within one step. Sweeper goes over the
 * colliders that have a collision object of their own, then over the bodies part by part, casting
 * each shape that moved far enough from its old pose to its new one. FirstCrossing keeps the
 * nearest new contact of a cast, which is reported to the ContactTracker. A dynamic body that hit
 * something solid through its velocity is then set back to the meeting point. It relies on the
 * poses saved around the step and on contacts already collected.
 */
#include "engine/physics/swept_moves.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <memory>

#include "engine/physics/contact_tracker.h"
#include "engine/physics/physics_world.h"

namespace engine {

namespace {

// How far past the meeting point a stopped body is left: just inside, so the next step's contact
// sees the pair touch.
constexpr float kPenetration = 0.002f;

// One meeting of two colliders; `hit` stays null when nothing was crossed. `fraction` runs from 0
// at the start of the move to 1 at its end.
struct Crossing {
    ColliderEntry* mover = nullptr;
    ColliderEntry* hit = nullptr;
    float fraction = 1.f;
    Vector3 point;
    Vector3 normal;  // from the hit towards the mover
};

// The nearest collider the cast meets that the mover may touch and does not touch already.
struct FirstCrossing : btCollisionWorld::ConvexResultCallback {
    FirstCrossing(const PhysicsWorld& w, const ContactTracker& c, const BulletOwner& o,
                  const btCollisionObject* s, ColliderEntry& m)
        : world(w), contacts(c), owner(o), self(s), mover(m) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        // Bullet's group and mask test comes first; after it the mover's own object is left out,
        // then pairs that mayTouch forbids.
        if (!ConvexResultCallback::needsCollision(proxy)) return false;
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object == self) return false;
        auto* other = static_cast<const BulletOwner*>(object->getUserPointer());
        return other && mayTouch(owner, *other);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        ColliderEntry* e = world.entryOf(r.m_hitCollisionObject, child);
        if (!e || e == &mover || r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        // Pairs already in contact are dropped before the fraction shrinks, so a collider farther
        // along the move can still be found behind them.
        if (contacts.touches(*mover.collider, *e->collider)) return m_closestHitFraction;
        btVector3 n = normalInWorldSpace
                          ? r.m_hitNormalLocal
                          : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        m_closestHitFraction = r.m_hitFraction;
        best.mover = &mover;
        best.hit = e;
        best.fraction = r.m_hitFraction;
        best.point = fromBt(r.m_hitPointLocal);  // world space, whatever the name says
        best.normal = fromBt(n).normalized();
        return r.m_hitFraction;
    }

    const PhysicsWorld& world;
    const ContactTracker& contacts;
    const BulletOwner& owner;
    const btCollisionObject* self;
    ColliderEntry& mover;
    Crossing best;
};

// Measured in the shape's own axes, so the body's rotation does not change it.
float smallestExtent(const btCollisionShape& shape) {
    btVector3 mn, mx;
    shape.getAabb(btTransform::getIdentity(), mn, mx);
    btVector3 size = mx - mn;
    return std::min({size.x(), size.y(), size.z()});
}

class Sweeper {
  public:
    Sweeper(PhysicsWorld& w, ContactTracker& c) : world_(w), contacts_(c) {}

    // Sweeps one shape; a crossing nearer than `best` replaces it.
    void sweep(ColliderEntry& mover, const btCollisionShape& shape, const btTransform& from,
               const btTransform& to, const BulletOwner& owner, const btCollisionObject* self,
               Crossing& best) {
        float moved = (to.getOrigin() - from.getOrigin()).length();
        // A box of 1 by 2 by 0.2 is swept once it moves more than 0.1. The negated test also turns
        // away a NaN distance.
        if (!(moved > 0.5f * smallestExtent(shape))) return;
        const btConvexShape* cast = nullptr;
        std::unique_ptr<btBoxShape> box;
        if (shape.isConvex()) {
            cast = static_cast<const btConvexShape*>(&shape);
        } else {
            // A static mesh has no convex form: its box stands in.
            btVector3 mn, mx;
            shape.getAabb(btTransform::getIdentity(), mn, mx);
            // btBoxShape takes half extents, hence the 0.5.
            box = std::make_unique<btBoxShape>((mx - mn) * 0.5f);
            cast = box.get();
        }
        // The cast finds candidates through the broadphase boxes, which must match the current
        // poses. They are refreshed at the first sweep that needs them, so a step without fast
        // movers pays nothing.
        if (!aabbsFresh_) {
            world_.dynamics().updateAabbs();
            aabbsFresh_ = true;
        }
        FirstCrossing callback(world_, contacts_, owner, self, mover);
        world_.dynamics().convexSweepTest(cast, from, to, callback);
        // Called once per part with the same `best`, so a body ends up with the earliest crossing
        // among its parts.
        if (callback.best.hit && callback.best.fraction < best.fraction) best = callback.best;
    }

    void report(const Crossing& c) {
        if (c.hit) contacts_.addCrossing(*c.mover, *c.hit, c.point, c.normal);
    }

    void run() {
        for (ColliderEntry* e : world_.colliders()) {
            // Without a pose from before the step there is no move to sweep.
            if (!e->object || !e->shape || !e->hasStepPose || e->refused) continue;
            Crossing best;
            sweep(*e, *e->shape, e->stepPose, e->object->getWorldTransform(), e->owner, e->object.get(),
                  best);
            report(best);
        }
        for (BodyEntry* b : world_.bodies()) {
            if (!b->body || !b->hasStepPose || b->refused || b->fallen || b->owner.ghost) continue;
            btRigidBody& body = *b->body;
            // Moved by its transform before the step...
            Crossing byTransform;
            // The two legs are kept apart because a move made through the transform is reported
            // but does not set the body back.
            sweepParts(*b, b->stepPose, b->preStepPose, byTransform);
            report(byTransform);
            if (body.isStaticOrKinematicObject()) continue;
            // ...and by its velocity in it.
            btTransform end = body.getWorldTransform();
            Crossing byVelocity;
            sweepParts(*b, b->preStepPose, end, byVelocity);
            if (!byVelocity.hit) continue;
            report(byVelocity);
            // Triggers get their call but do not stop a body.
            if (byVelocity.mover->collider->isTrigger || byVelocity.hit->collider->isTrigger) continue;
            float length = (end.getOrigin() - b->preStepPose.getOrigin()).length();
            // For a move of 10 that meets a wall at fraction 0.3, kPenetration adds 0.0002, so the
            // body is left at 0.3002 of the way. The cap at 1 keeps it from passing its own end
            // pose.
            float t = std::min(1.f, byVelocity.fraction + (length > 0.f ? kPenetration / length : 0.f));
            stopAt(body, b->preStepPose, end, t, toBt(byVelocity.normal));
        }
    }

  private:
    void sweepParts(BodyEntry& b, const btTransform& from, const btTransform& to, Crossing& best) {
        // children and partPoses run in parallel by index; the loop stops at the shorter one.
        for (size_t i = 0; i < b.children.size() && i < b.partPoses.size(); ++i) {
            ColliderEntry& part = *b.children[i];
            if (!part.shape) continue;
            const btTransform& local = b.partPoses[i];
            // Multiplying by the local pose gives the part's world pose, so a part off the centre
            // also sweeps the arc ends of a turning body.
            sweep(part, *part.shape, from * local, to * local, b.owner, b.body.get(), best);
        }
    }

    // Puts the body where it met the wall, its speed into the wall gone (as a contact would leave
    // it) while it keeps sliding along; the next step's contact holds it there.
    static void stopAt(btRigidBody& body, const btTransform& from, const btTransform& to, float t,
                       const btVector3& normal) {
        btVector3 origin = from.getOrigin().lerp(to.getOrigin(), t);
        btQuaternion rotation = from.getRotation().slerp(to.getRotation(), t);
        btTransform pose(rotation, origin);
        body.setWorldTransform(pose);
        // Bullet extrapolates motion states from the interpolation pose, so it has to be moved
        // together with the world pose.
        body.setInterpolationWorldTransform(pose);
        btVector3 v = body.getLinearVelocity();
        // The normal points from the wall to the body, so a negative dot means moving in. Velocity
        // (3, -4, 0) against normal (0, 1, 0) gives -4 and leaves (3, 0, 0).
        float into = v.dot(normal);
        if (into < 0.f) body.setLinearVelocity(v - normal * into);
    }

    PhysicsWorld& world_;
    ContactTracker& contacts_;
    bool aabbsFresh_ = false;
};

}  // namespace

void sweepFastMoves(PhysicsWorld& world, ContactTracker& contacts) {
    Sweeper(world, contacts).run();
}

}  // namespace engine
