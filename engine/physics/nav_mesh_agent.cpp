#include "engine/physics/nav_mesh_agent.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/physics_world.h"

namespace engine {

namespace {

Vector3 flat(const Vector3& v) {
    return {v.x, 0.f, v.z};
}

constexpr float kArrived = 1e-4f;

}  // namespace

bool NavMeshAgent::setDestination(const Vector3& target) {
    if (!isFinite(target)) {
        log::error("NavMeshAgent: destination " + target.toString() + " for " + describe() +
                   " is not finite");
        return false;
    }
    destination_ = target;
    hasPath_ = true;
    return true;
}

float NavMeshAgent::remainingDistance() const {
    if (!hasPath_) return 0.f;
    return flat(destination_ - transform().position()).magnitude();
}

bool NavMeshAgent::hasArrived() const {
    return !hasPath_ || remainingDistance() <= stoppingDistance + kArrived;
}

void NavMeshAgent::update() {
    velocity_ = Vector3();
    if (!hasPath_ || isStopped || hasArrived()) return;
    Transform& t = transform();
    float dt = world().time().deltaTime();
    Vector3 to = flat(destination_ - t.position());
    float distance = to.magnitude();
    float step = std::fmin(speed * dt, distance - stoppingDistance);
    if (step <= 0.f) return;
    Vector3 dir = to / distance;
    t.setPosition(t.position() + dir * step);
    velocity_ = dt > 0.f ? dir * (step / dt) : Vector3();
    if (updateRotation) {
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
        .op("ResetPath", &NavMeshAgent::resetPath);
}

}  // namespace engine
