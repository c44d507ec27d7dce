#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

// Geometry shared between filters, colliders and the window: triangle lists over indexed vertices.
class Mesh {
  public:
    std::string name;
    // The mesh file it was read from; empty for primitives and meshes built at run time.
    std::string path;

    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    // Three vertex indexes per triangle, clockwise seen from the front.
    std::vector<int> triangles;

    // Counts changes, so the window uploads a mesh again only when it changed. The setters, the
    // recalculations and clear() count one; code that edits the lists in place calls markChanged().
    unsigned changeCount() const { return changeCount_; }
    // Unique to this mesh object, also among copies, so a new mesh at a freed one's address is
    // never taken for it.
    std::uint64_t serial() const { return serial_.value; }
    void markChanged() { ++changeCount_; }
    void setVertices(std::vector<Vector3> list);
    void setTriangles(std::vector<int> list);
    void setNormals(std::vector<Vector3> list);
    void setUv(std::vector<Vector2> list);
    void setColors(std::vector<Color> list);
    // False when a vertex, normal or uv has a NaN or infinite coordinate (worked out again after a
    // change).
    bool allFinite() const;

    // Area-weighted vertex normals from the triangles. Logs an error and keeps the old normals when a
    // triangle index is out of range.
    void recalculateNormals();
    // Axis-aligned box around the vertices (empty box at the origin for no vertices).
    void recalculateBounds();
    const Bounds& bounds() const { return bounds_; }
    void clear();
    // False, with an error line, when the triangle list is not whole or names a missing vertex.
    bool checkTriangles() const;
    size_t triangleCount() const { return triangles.size() / 3; }

    // "Cube", "Sphere", "Quad", "Plane", "Cylinder" or "Capsule", built once and shared; null for
    // other names. Sizes follow the usual unit primitives: cube of side 1, sphere of diameter 1,
    // quad 1x1 facing -z, plane 10x10 facing +y, cylinder and capsule of height 2 and diameter 1.
    static std::shared_ptr<Mesh> primitive(std::string_view name);
    static bool isPrimitiveName(std::string_view name);

  private:
    struct Serial {
        Serial() : value(next()) {}
        Serial(const Serial&) : value(next()) {}
        Serial& operator=(const Serial&) {
            value = next();
            return *this;
        }
        static std::uint64_t next();
        std::uint64_t value;
    };

    Bounds bounds_;
    Serial serial_;
    unsigned changeCount_ = 0;
    // allFinite() for the change count it was worked out at.
    mutable unsigned finiteAt_ = ~0u;
    mutable bool finite_ = true;
};

}  // namespace engine
