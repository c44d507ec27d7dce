/*
 * Holds a triangle mesh and builds the Bullet shape for it: a hull of the vertices when the shape
 * must be convex, otherwise the triangles themselves in a search tree. setMesh() takes over the
 * arrays and raises version_, which shapeKey() passes on as the sign that the shape is out of
 * date. makeShape() checks the arrays before either kind of shape reads them, and a null result
 * stands for no shape.
 */
#include "engine/physics/mesh_collider.h"

#include <btBulletCollisionCommon.h>

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/log/log.h"

namespace engine {

namespace {

constexpr float kHullMargin = 0.01f;

// Bullet's mesh shape borrows its triangles: this one keeps them, filled before the tree is built.
struct MeshStorage {
    // The indexes are used unchecked, so makeShape() has to validate them first.
    MeshStorage(const std::vector<Vector3>& v, const std::vector<int>& tris) {
        for (size_t i = 0; i + 2 < tris.size(); i += 3) {
            const Vector3& a = v[static_cast<size_t>(tris[i])];
            const Vector3& b = v[static_cast<size_t>(tris[i + 1])];
            const Vector3& c = v[static_cast<size_t>(tris[i + 2])];
            mesh.addTriangle(btVector3(a.x, a.y, a.z), btVector3(b.x, b.y, b.z), btVector3(c.x, c.y, c.z));
        }
    }
    btTriangleMesh mesh{true, false};
};

// The storage must stay the first base: bases are built in order, and the Bullet constructor reads
// the finished triangles to build its tree.
class OwnedMeshShape : private MeshStorage, public btBvhTriangleMeshShape {
  public:
    OwnedMeshShape(const std::vector<Vector3>& v, const std::vector<int>& tris)
        : MeshStorage(v, tris), btBvhTriangleMeshShape(&mesh, true, true) {}
};

}  // namespace

void MeshCollider::setMesh(std::vector<Vector3> vertices, std::vector<int> triangles) {
    vertices_ = std::move(vertices);
    triangles_ = std::move(triangles);
    ++version_;
}

ShapeKey MeshCollider::shapeKey() const {
    return {4,
            {convex ? 1.f : 0.f, static_cast<float>(vertices_.size()), static_cast<float>(triangles_.size())},
            version_};
}

std::unique_ptr<btCollisionShape> MeshCollider::makeShape(const Vector3& scale, bool convexOnly) const {
    // Empty arrays pass this test and lead to a null shape further down without an error.
    bool valid = triangles_.size() % 3 == 0;
    for (int i : triangles_) valid = valid && i >= 0 && static_cast<size_t>(i) < vertices_.size();
    for (const Vector3& v : vertices_)
        valid = valid && std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
    if (!valid) {
        log::error("Physics: " + describe() + " has triangles that do not fit its " +
                   std::to_string(vertices_.size()) + " vertices; it takes no part");
        return nullptr;
    }
    if (convex || convexOnly) {
        if (vertices_.empty()) return nullptr;
        auto hull = std::make_unique<btConvexHullShape>();
        // Passing false puts off the bounding box, which is then computed once after the last
        // point.
        for (const Vector3& v : vertices_) hull->addPoint(btVector3(v.x, v.y, v.z), false);
        hull->recalcLocalAabb();
        hull->setLocalScaling(btVector3(scale.x, scale.y, scale.z));
        hull->setMargin(kHullMargin);
        return hull;
    }
    if (triangles_.empty()) return nullptr;
    auto shape = std::make_unique<OwnedMeshShape>(vertices_, triangles_);
    shape->setLocalScaling(btVector3(scale.x, scale.y, scale.z));
    return shape;
}

// Rays from inside a closed mesh see only back faces, which they skip; nothing more is needed.
bool MeshCollider::containsPoint(const Vector3&) const {
    return false;
}

void MeshCollider::declare(TypeBuilder<MeshCollider>& t) {
    t.field("isTrigger", &MeshCollider::isTrigger)
        .field("convex", &MeshCollider::convex)
        .field("vertices", &MeshCollider::vertices_)
        .field("triangles", &MeshCollider::triangles_);
}

}  // namespace engine
