#pragma once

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
    // Where the window loads it from when it is not a primitive or built at run time.
    std::string path;

    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    // Three vertex indexes per triangle, clockwise seen from the front.
    std::vector<int> triangles;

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
    Bounds bounds_;
};

}  // namespace engine
