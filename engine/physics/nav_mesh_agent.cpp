/*
 * Walks an object along the corners that `planPath` returns, changing only its x and z.
 * `setDestination` plans once and stores the corners; `update` then spends speed times frame time
 * along them, while `remainingDistance` and `hasArrived` measure from the same `corners_` and
 * `next_`. `hasPath_` stays true after arrival, so an agent shifted beyond the stopping distance
 * sets off again.
 */
#include "engine/physics/nav_mesh_agent.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/physics/nav_grid.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"

namespace engine {

namespace {

Vector3 flat(const Vector3& v) {
    return {v.x, 0.f, v.z};
}

// Slack for rounding: the last step may end a hair outside the stopping distance, and without it
// `update` would go on making tiny steps.
constexpr float kArrived = 1e-4f;

}  // namespace

void NavMeshAgent::refuse(const Vector3& target, const char* why) {
    resetPath();
    // A script asking again every frame for the same place is told once.
    if (!refused_ || !refused_->exactlyEquals(target))
        log::warning("NavMeshAgent: destination " + target.toString() + " for " + describe() + " " + why +
                     "; the agent stays");
    refused_ = target;
}

bool NavMeshAgent::setDestination(const Vector3& target) {
    if (!isFinite(target)) {
        refuse(target, "is not finite");
        return false;
    }
    NavQuery query{transform().position(), target, radius, height, &gameObject()};
    const PhysicsWorld* obstacles = nullptr;
    // `find` does not create physics, so a world without it plans with null obstacles.
    // `prepare(false, ...)` takes in colliders added or removed since the last step without
    // syncing moved transforms.
    if (Physics* p = Physics::find(world())) {
        p->bullet().prepare(false, world().time().fixedDeltaTime);
        obstacles = &p->bullet();
    }
    auto corners = planPath(obstacles, query);
    if (!corners) {
        refuse(target, "cannot be reached");
        return false;
    }
    destination_ = target;
    corners_ = std::move(*corners);
    next_ = 0;
    hasPath_ = true;
    refused_.reset();
    return true;
}

void NavMeshAgent::resetPath() {
    hasPath_ = false;
    corners_.clear();
    next_ = 0;
    velocity_ = Vector3();
}

float NavMeshAgent::remainingDistance() const {
    if (!hasPath_) return 0.f;
    float total = 0.f;
    Vector3 from = transform().position();
    for (size_t i = next_; i < corners_.size(); ++i) {
        total += flat(corners_[i] - from).magnitude();
        from = corners_[i];
    }
    return total;
}

bool NavMeshAgent::hasArrived() const {
    return !hasPath_ || remainingDistance() <= stoppingDistance + kArrived;
}

void NavMeshAgent::update() {
    velocity_ = Vector3();
    if (!hasPath_ || isStopped || hasArrived()) return;
    Transform& t = transform();
    float dt = world().time().deltaTime();
    Vector3 start = t.position();
    Vector3 pos = start;
    Vector3 dir;
    float budget = speed * dt;
    // One frame may pass several corners: with speed 3.5 and a frame of 0.02 s the budget is 0.07,
    // so a corner 0.05 away is reached and the other 0.02 goes to the next leg.
    while (budget > 0.f && next_ < corners_.size()) {
        bool last = next_ + 1 == corners_.size();
        Vector3 to = flat(corners_[next_] - pos);
        float distance = to.magnitude();
        // Only the last leg stops short: 2 from the goal with a stopping distance of 0.5 leaves
        // 1.5 to walk.
        float want = last ? distance - stoppingDistance : distance;
        // A corner at the agent's own spot is passed here, before the division by a distance of
        // zero below.
        if (want <= 0.f) {
            if (last) break;
            ++next_;
            continue;
        }
        dir = to / distance;
        float step = std::fmin(budget, want);
        pos += dir * step;
        budget -= step;
        if (last || step < want) break;
        ++next_;
    }
    if (pos.exactlyEquals(start)) return;
    t.setPosition(pos);
    velocity_ = dt > 0.f ? (pos - start) / dt : Vector3();
    if (updateRotation && dir.sqrMagnitude() > 0.f) {
        Quaternion facing = Quaternion::lookRotation(dir);
        t.setRotation(Quaternion::rotateTowards(t.rotation(), facing, angularSpeed * dt));
    }
}

void NavMeshAgent::declare(TypeBuilder<NavMeshAgent>& t) {
    t.field("speed", &NavMeshAgent::speed)
        .field("angularSpeed", &NavMeshAgent::angularSpeed)
        .field("stoppingDistance", &NavMeshAgent::stoppingDistance)
        .field("updateRotation", &NavMeshAgent::updateRotation)
        .field("isStopped", &NavMeshAgent::isStopped)
        .field("radius", &NavMeshAgent::radius)
        .field("height", &NavMeshAgent::height)
        .op("ResetPath", &NavMeshAgent::resetPath);
}

}  // namespace engine
