/*
 * Turns Bullet's contact points into one record per pair of touching colliders and tells both
 * sides when a pair starts, keeps on or stops touching. For each step collect() fills next_,
 * addCrossing() may insert more pairs, and deliver() compares next_ with touching_, makes the new
 * set current and then calls the hooks. Both sets must stay sorted by the two instance ids, as the
 * merge in deliver() and the searches in touches() and addCrossing() depend on it. The pairs hold
 * plain pointers, so forget() has to run before a collider goes away.
 */
#include "engine/physics/contact_tracker.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/physics_world.h"

namespace engine {

namespace {

// Points this close (or closer) count as touching, like a contact offset.
constexpr float kTouchDistance = 0.01f;

enum class Phase { Enter, Stay, Exit };

Vector3 velocityOf(const PhysicsWorld& world, const Collider& c) {
    const ColliderEntry* e = world.entryOf(c);
    // A collider without a body counts as standing still, so the relative velocity then comes from
    // the other side alone.
    if (!e || !e->attached) return {};
    const BodyEntry* b = world.bodyEntryOf(*e->attached);
    return b ? b->velocityBeforeStep : Vector3();
}

const char* hookName(bool trigger, Phase phase) {
    if (trigger)
        return phase == Phase::Enter  ? "the trigger enter call"
               : phase == Phase::Stay ? "the trigger stay call"
                                      : "the trigger exit call";
    return phase == Phase::Enter  ? "the contact enter call"
           : phase == Phase::Stay ? "the contact stay call"
                                  : "the contact exit call";
}

// Calls one side: `self` receives, `other` is what it touched.
void callSide(const PhysicsWorld& world, const Ref<Collider>& self, const Ref<Collider>& other, bool trigger,
              Phase phase, const Vector3& point, const Vector3& normalTowardsSelf) {
    // Hooks run earlier in the same delivery may have destroyed either collider, so both
    // references are tested before use.
    if (!self || !other) return;
    Collision collision;
    if (!trigger) {
        collision.collider = other.get();
        collision.gameObject = &other->gameObject();
        const ColliderEntry* oe = world.entryOf(*other);
        collision.rigidbody = oe ? oe->attached : nullptr;
        collision.point = point;
        collision.normal = normalTowardsSelf;
        collision.relativeVelocity = velocityOf(world, *self) - velocityOf(world, *other);
    }
    const char* what = hookName(trigger, phase);
    ColliderEntry* entry = const_cast<ColliderEntry*>(world.entryOf(*self));
    if (!entry) return;
    // The hooks run over this local list, so one that adds or removes a behaviour does not disturb
    // the loop.
    std::vector<Ref<Behaviour>> receivers = PhysicsWorld::receiversOf(*entry);
    for (const Ref<Behaviour>& r : receivers) {
        if (!r || !other) continue;
        Behaviour& b = *r;
        guarded(b, what, [&] {
            Collider& o = *other;
            if (trigger) {
                if (phase == Phase::Enter) b.onTriggerEnter(o);
                if (phase == Phase::Stay) b.onTriggerStay(o);
                if (phase == Phase::Exit) b.onTriggerExit(o);
            } else {
                if (phase == Phase::Enter) b.onCollisionEnter(collision);
                if (phase == Phase::Stay) b.onCollisionStay(collision);
                if (phase == Phase::Exit) b.onCollisionExit(collision);
            }
        });
    }
}

}  // namespace

void ContactTracker::collect(const PhysicsWorld& world) {
    next_.clear();
    auto& dispatcher = const_cast<PhysicsWorld&>(world).dispatcher();
    int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        int n = m->getNumContacts();
        ColliderEntry* lastA = nullptr;
        ColliderEntry* lastB = nullptr;
        for (int j = 0; j < n; ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            // Bullet keeps points in a manifold while the shapes are still slightly apart; only
            // those within the touch distance count.
            if (pt.getDistance() > kTouchDistance) continue;
            ColliderEntry* ea = world.entryOf(m->getBody0(), pt.m_index0);
            ColliderEntry* eb = world.entryOf(m->getBody1(), pt.m_index1);
            if (!ea || !eb || ea == eb) continue;
            Vector3 normal = fromBt(pt.m_normalWorldOnB);
            // Ordering by id gives a pair one key whichever way round Bullet reports it, and the
            // normal is turned so that it still points from b towards a.
            if (ea->collider->instanceId() > eb->collider->instanceId()) {
                std::swap(ea, eb);
                normal = -normal;
            }
            Vector3 point = (fromBt(pt.getPositionWorldOnA()) + fromBt(pt.getPositionWorldOnB())) * 0.5f;
            if (ea == lastA && eb == lastB) {
                // Most points of a manifold belong to the pair before them.
                Pair& p = next_.back();
                p.point += point;
                p.normal += normal;
                ++p.points;
                continue;
            }
            // Remembered only when a pair is pushed, so next_.back() is that pair when the next
            // point matches.
            lastA = ea;
            lastB = eb;
            Pair p;
            p.idA = ea->collider->instanceId();
            p.idB = eb->collider->instanceId();
            p.a = ea->collider;
            p.b = eb->collider;
            p.trigger = p.a->isTrigger || p.b->isTrigger;
            p.heard = !PhysicsWorld::receiversOf(*ea).empty() || !PhysicsWorld::receiversOf(*eb).empty();
            p.point = point;
            p.normal = normal;
            p.points = 1;
            next_.push_back(p);
        }
    }
    // One entry per pair: sorted, then points of a pair folded into its first.
    std::sort(next_.begin(), next_.end());
    // Kept pairs are packed towards the front: out does not run ahead of i, so no unread pair is
    // overwritten.
    size_t out = 0;
    for (size_t i = 0; i < next_.size(); ++i) {
        if (out > 0 && next_[out - 1].sameKey(next_[i])) {
            Pair& p = next_[out - 1];
            p.point += next_[i].point;
            p.normal += next_[i].normal;
            ++p.points;
        } else {
            next_[out++] = next_[i];
        }
    }
    next_.resize(out);
    for (Pair& p : next_) {
        p.point = p.point / static_cast<float>(p.points);
        p.normal = p.normal.normalized();
    }
}

void ContactTracker::deliver(const PhysicsWorld& world) {
    struct Call {
        Ref<Collider> a, b;
        bool trigger;
        Phase phase;
        Vector3 point, normal;
    };
    std::vector<Call> calls;
    // Exits have a list of their own so that they run before the enter and stay calls.
    std::vector<Call> exits;
    size_t i = 0, j = 0;
    // Merge the old and new sorted sets: old only = exit, new only = enter, both = stay.
    while (i < touching_.size() || j < next_.size()) {
        // With 1-2 and 1-3 in the old set and 1-3 and 2-4 in the new, the merge finds an exit for
        // 1-2, a stay for 1-3 and an enter for 2-4.
        bool takeOld = j == next_.size() || (i < touching_.size() && touching_[i] < next_[j]);
        bool takeNew = i == touching_.size() || (j < next_.size() && next_[j] < touching_[i]);
        if (takeOld) {
            const Pair& p = touching_[i++];
            // An exit has no current contact, so it reports the point and normal from the last
            // step in which the pair touched.
            if (p.heard) exits.push_back({p.a, p.b, p.trigger, Phase::Exit, p.point, p.normal});
        } else if (takeNew) {
            const Pair& p = next_[j++];
            if (p.heard) calls.push_back({p.a, p.b, p.trigger, Phase::Enter, p.point, p.normal});
        } else {
            Pair& p = next_[j++];
            ++i;
            if (p.heard) calls.push_back({p.a, p.b, p.trigger, Phase::Stay, p.point, p.normal});
        }
    }
    // Hooks may end pairs (forget) while the calls run; the new set is in place first.
    touching_.swap(next_);
    next_.clear();
    auto run = [&](const Call& c) {
        // Each side gets the normal pointing towards itself, hence the change of sign in the
        // second call.
        callSide(world, c.a, c.b, c.trigger, c.phase, c.point, c.normal);
        callSide(world, c.b, c.a, c.trigger, c.phase, c.point, -c.normal);
    };
    for (const Call& c : exits) run(c);
    for (const Call& c : calls) run(c);
}

bool ContactTracker::touches(const Collider& a, const Collider& b) const {
    Pair key;
    key.idA = std::min(a.instanceId(), b.instanceId());
    key.idB = std::max(a.instanceId(), b.instanceId());
    // Between collect() and deliver() both sets can hold pairs, the last step's and this one's;
    // deliver() leaves next_ empty.
    auto in = [&](const std::vector<Pair>& set) { return std::binary_search(set.begin(), set.end(), key); };
    return in(touching_) || in(next_);
}

void ContactTracker::addCrossing(ColliderEntry& a, ColliderEntry& b, const Vector3& point,
                                 const Vector3& normal) {
    Pair p;
    bool swap = a.collider->instanceId() > b.collider->instanceId();
    ColliderEntry& first = swap ? b : a;
    ColliderEntry& second = swap ? a : b;
    p.idA = first.collider->instanceId();
    p.idB = second.collider->instanceId();
    if (p.idA == p.idB) return;
    p.a = first.collider;
    p.b = second.collider;
    p.trigger = p.a->isTrigger || p.b->isTrigger;
    p.heard = !PhysicsWorld::receiversOf(first).empty() || !PhysicsWorld::receiversOf(second).empty();
    p.point = point;
    p.normal = swap ? -normal : normal;
    p.points = 1;
    auto at = std::lower_bound(next_.begin(), next_.end(), p);
    // A pair the manifolds already reported keeps its contact; a second entry would make deliver()
    // issue two calls for it.
    if (at != next_.end() && at->sameKey(p)) return;
    next_.insert(at, p);
}

void ContactTracker::forget(const Collider& c) {
    uint64_t id = c.instanceId();
    auto involves = [id](const Pair& p) { return p.idA == id || p.idB == id; };
    // Erasing keeps the order of the rest, so both sets stay sorted, and a pair gone from
    // touching_ cannot produce an exit.
    std::erase_if(touching_, involves);
    std::erase_if(next_, involves);
}

}  // namespace engine
