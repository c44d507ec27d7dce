#pragma once

#include <vector>

#include "engine/core/registry.h"
#include "engine/physics/collider.h"

namespace engine {

// A triangle mesh (three indexes per triangle, clockwise seen from the front). Rays hit front
// faces only. A convex collider, and any mesh carried by a rigid body, collides as the convex
// hull of its vertices.
class MeshCollider : public Collider {
  public:
    bool convex = false;

    void setMesh(std::vector<Vector3> vertices, std::vector<int> triangles);
    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<int>& triangles() const { return triangles_; }

    ShapeKey shapeKey() const override;
    std::unique_ptr<btCollisionShape> makeShape(const Vector3& scale, bool convexOnly) const override;
    bool containsPoint(const Vector3& world) const override;

    static void declare(TypeBuilder<MeshCollider>& t);

  private:
    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
    uint64_t version_ = 0;
};

}  // namespace engine
