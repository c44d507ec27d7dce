/*
 * Computes world poses by walking up the parent chain and turns world values back into local ones.
 * Only the local position, rotation and scale are stored, so the world setters convert through the
 * parent's inverse, and a parent that moves takes its children along.
 */
#include "engine/core/transform.h"

#include "engine/core/game_object.h"

namespace engine {

Transform* Transform::parent() const {
    GameObject* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

Vector3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->transformPoint(localPosition) : localPosition;
}

void Transform::setPosition(const Vector3& world) {
    const Transform* p = parent();
    localPosition = p ? p->inverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
    const Transform* p = parent();
    return p ? p->rotation() * localRotation : localRotation;
}

// Solves world = parent * local for local, so the parent's inverse goes on the left.
void Transform::setRotation(const Quaternion& world) {
    const Transform* p = parent();
    localRotation = p ? Quaternion::inverse(p->rotation()) * world : world;
}

Vector3 Transform::lossyScale() const {
    const Transform* p = parent();
    if (!p) return localScale;
    // Multiplied axis by axis without regard to rotation, so it can differ from the matrix when a
    // scaled parent holds a turned child.
    return Vector3::scale(p->lossyScale(), localScale);
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::trs(localPosition, localRotation, localScale);
    const Transform* p = parent();
    return p ? p->localToWorldMatrix() * local : local;
}

Vector3 Transform::transformPoint(const Vector3& local) const {
    return localToWorldMatrix().multiplyPoint3x4(local);
}

Vector3 Transform::inverseTransformPoint(const Vector3& world) const {
    return worldToLocalMatrix().multiplyPoint3x4(world);
}

// Uses the rotation only, so the length is kept whatever the scale.
Vector3 Transform::inverseTransformDirection(const Vector3& world) const {
    return Quaternion::inverse(rotation()) * world;
}

Vector3 Transform::transformVector(const Vector3& local) const {
    return localToWorldMatrix().multiplyVector(local);
}

void Transform::translate(const Vector3& delta, Space space) {
    if (space == Space::World)
        setPosition(position() + delta);
    else
        setPosition(position() + transformDirection(delta));
}

void Transform::rotate(const Vector3& eulerDegrees, Space space) {
    Quaternion q = Quaternion::euler(eulerDegrees);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self)
        localRotation = localRotation * q;
    else
        setRotation(q * rotation());
}

void Transform::rotate(const Vector3& axis, float degrees, Space space) {
    if (space == Space::Self)
        localRotation = localRotation * Quaternion::angleAxis(degrees, axis);
    else
        setRotation(Quaternion::angleAxis(degrees, axis) * rotation());
}

void Transform::rotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    Quaternion q = Quaternion::angleAxis(degrees, axis);
    // With the object at (3,0,0), the point at (1,0,0) and 180 degrees about y, the offset (2,0,0)
    // becomes (-2,0,0) and the position (-1,0,0).
    setPosition(point + q * (position() - point));
    setRotation(q * rotation());
}

void Transform::lookAt(const Vector3& target, const Vector3& worldUp) {
    Vector3 dir = target - position();
    if (dir.sqrMagnitude() == 0.f) return;
    setRotation(Quaternion::lookRotation(dir, worldUp));
}

}  // namespace engine
