/*
 * Gives each World at most one simulation and runs its fixed step. `of` creates the entry in a
 * static registry and lists it among the world's systems, `find` only looks it up, and `shutdown`
 * takes it out of both. A fixed step pulls transforms into Bullet, steps, sweeps fast moves,
 * writes poses back and then delivers contact calls. The free ray functions go through `find` on
 * the current world, so casting a ray never creates physics.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/core/statics.h"
#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/pointer_tracker.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/swept_moves.h"

namespace engine {

namespace {

struct Instance {
    World* world;
    std::unique_ptr<Physics> physics;
};

std::vector<Instance>& instances() {
    static std::vector<Instance> list;
    static bool resetRegistered = false;
    if (!resetRegistered) {
        resetRegistered = true;
        registerStaticReset([] {
            // With no current world this is null, which matches no entry, so every instance is
            // dropped. The current world's entry survives only while that world still lists it as
            // a system.
            World* current = World::hasCurrent() ? &World::current() : nullptr;
            std::erase_if(instances(), [current](const Instance& i) {
                if (i.world != current) return true;
                const auto& systems = current->systems();
                return std::find(systems.begin(), systems.end(), i.physics.get()) == systems.end();
            });
        });
    }
    return list;
}

bool listed(World& world, const Physics* p) {
    const auto& systems = world.systems();
    return std::find(systems.begin(), systems.end(), p) != systems.end();
}

}  // namespace

Physics::Physics(World& world)
    : world_(world),
      bullet_(std::make_unique<PhysicsWorld>()),
      contacts_(std::make_unique<ContactTracker>()),
      pointer_(std::make_unique<PointerTracker>()) {}

Physics::~Physics() = default;

Physics* Physics::find(World& world) {
    auto& list = instances();
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->world != &world) continue;
        if (listed(world, it->physics.get())) return it->physics.get();
        // Left by a dead world at the same address.
        list.erase(it);
        return nullptr;
    }
    return nullptr;
}

Physics& Physics::of(World& world) {
    if (Physics* p = find(world)) return *p;
    auto& list = instances();
    // The registry owns the object on the heap, so the pointer given to the world stays valid when
    // the vector grows.
    list.push_back({&world, std::make_unique<Physics>(world)});
    world.addSystem(list.back().physics.get());
    return *list.back().physics;
}

void Physics::shutdown(World& world) {
    auto& list = instances();
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->world != &world) continue;
        // The world lets go of its pointer before the erase destroys the instance.
        world.removeSystem(it->physics.get());
        list.erase(it);
        return;
    }
}

Vector3 Physics::gravity() const {
    return fromBt(bullet_->dynamics().getGravity());
}

void Physics::setGravity(const Vector3& g) {
    if (!isFinite(g)) {
        log::error("Physics: gravity " + g.toString() + " is not finite; kept " + gravity().toString());
        return;
    }
    bullet_->dynamics().setGravity(toBt(g));
}

void Physics::syncTransforms() {
    bullet_->prepare(true, world_.time().fixedDeltaTime);
}

void Physics::fixedStep() {
    float dt = world_.time().fixedDeltaTime;
    bullet_->prepare(true, dt);
    // Spin is capped on both sides of the step: before, so that torque cannot push it past the
    // limit, and after, because contacts can add spin.
    bullet_->capSpins(dt, true);
    bullet_->recordVelocities();
    // With zero substeps Bullet advances once by exactly `dt` and does not split or save up time.
    bullet_->dynamics().stepSimulation(dt, 0, dt);
    bullet_->capSpins(dt, false);
    contacts_->collect(*bullet_);
    sweepFastMoves(*bullet_, *contacts_);
    bullet_->writeBack(fallLimit);
    bullet_->recordStepPoses();
    // Last, so that handlers find the transforms at the step's result; a transform they move
    // reaches Bullet only at the next pose sync.
    contacts_->deliver(*bullet_);
}

void Physics::pointerEvents() {
    pointer_->update(*this);
}

void Physics::addCollider(Collider& c) {
    bullet_->addCollider(c);
}

void Physics::removeCollider(Collider& c) {
    // Contacts are forgotten while the collider's entry still exists.
    contacts_->forget(c);
    bullet_->removeCollider(c);
}

void Physics::addBody(Rigidbody& rb) {
    bullet_->addBody(rb);
}

void Physics::removeBody(Rigidbody& rb) {
    bullet_->removeBody(rb);
}

std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance, int layerMask) {
    if (!World::hasCurrent()) return std::nullopt;
    Physics* p = Physics::find(World::current());
    return p ? p->raycast(ray, maxDistance, layerMask) : std::nullopt;
}

std::optional<RaycastHit> raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                  int layerMask) {
    return raycast(Ray(origin, direction), maxDistance, layerMask);
}

std::vector<RaycastHit> raycastAll(const Ray& ray, float maxDistance, int layerMask) {
    if (!World::hasCurrent()) return {};
    Physics* p = Physics::find(World::current());
    return p ? p->raycastAll(ray, maxDistance, layerMask) : std::vector<RaycastHit>{};
}

}  // namespace engine
