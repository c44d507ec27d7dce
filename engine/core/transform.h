#pragma once

#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

class GameObject;

enum class Space { Self, World };

// The pose of an object relative to its parent. World values are computed through the parent
// chain on every read, so they are never stale after a parent moves.
class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    virtual ~Transform() = default;

    GameObject& gameObject() const { return *owner_; }
    Transform* parent() const;

    Vector3 localPosition;
    Quaternion localRotation = Quaternion::identity();
    Vector3 localScale = Vector3::one();

    Vector3 position() const;
    void setPosition(const Vector3& world);
    Quaternion rotation() const;
    void setRotation(const Quaternion& world);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(const Vector3& e) { setRotation(Quaternion::euler(e)); }
    Vector3 localEulerAngles() const { return localRotation.eulerAngles(); }
    void setLocalEulerAngles(const Vector3& e) { localRotation = Quaternion::euler(e); }
    Vector3 lossyScale() const;

    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 forward() const { return rotation() * Vector3::forward(); }
    void setForward(const Vector3& f) { setRotation(Quaternion::lookRotation(f)); }

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
    Vector3 transformPoint(const Vector3& local) const;
    Vector3 inverseTransformPoint(const Vector3& world) const;
    Vector3 transformDirection(const Vector3& local) const { return rotation() * local; }
    Vector3 inverseTransformDirection(const Vector3& world) const;
    Vector3 transformVector(const Vector3& local) const;

    void translate(const Vector3& delta, Space space = Space::Self);
    void rotate(const Vector3& eulerDegrees, Space space = Space::Self);
    void rotate(const Vector3& axis, float degrees, Space space = Space::Self);
    void rotateAround(const Vector3& point, const Vector3& axis, float degrees);
    // A zero direction keeps the current rotation.
    void lookAt(const Vector3& target, const Vector3& worldUp = Vector3::up());

    virtual bool isRect() const { return false; }

  private:
    GameObject* owner_;
};

// Layout of a UI element inside its parent rect. The UI layer computes rects from these values.
class RectTransform : public Transform {
  public:
    using Transform::Transform;
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100.f, 100.f};
    bool isRect() const override { return true; }
};

}  // namespace engine
