/*
 * Holds a mesh's lists together with what is derived from them: normals and bounds are worked out
 * on request, not when a list is set. Each completed change is counted, and that count also
 * outdates the answer cached by allFinite(). A setter replaces one list and nothing else, so after
 * new vertices or triangles the caller must ask for fresh normals and bounds itself.
 */
#include "engine/render/mesh.h"

#include <atomic>
#include <cmath>

#include "engine/log/log.h"

namespace engine {

// Numbers start at 1, and the atomic step keeps them distinct when meshes are made on several
// threads.
std::uint64_t Mesh::Serial::next() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

bool Mesh::checkTriangles() const {
    if (triangles.size() % 3 != 0) {
        log::error("Mesh '" + name + "': the triangle list has " + std::to_string(triangles.size()) +
                   " indexes, not a multiple of 3");
        return false;
    }
    for (size_t i = 0; i < triangles.size(); ++i) {
        int v = triangles[i];
        if (v < 0 || static_cast<size_t>(v) >= vertices.size()) {
            log::error("Mesh '" + name + "': triangle index " + std::to_string(i) + " names vertex " +
                       std::to_string(v) + " of " + std::to_string(vertices.size()));
            return false;
        }
    }
    return true;
}

void Mesh::recalculateNormals() {
    // The loop below indexes vertices without checking, so bad indexes must be caught here; a
    // failed check leaves both the normals and the change count as they were.
    if (!checkTriangles()) return;
    std::vector<Vector3> sum(vertices.size(), Vector3::zero());
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        auto a = static_cast<size_t>(triangles[i]);
        auto b = static_cast<size_t>(triangles[i + 1]);
        auto c = static_cast<size_t>(triangles[i + 2]);
        // Clockwise winding in a left-handed space: (b - a) x (c - a) faces the viewer. The cross
        // product's length is twice the area, which weights large faces more.
        Vector3 n = Vector3::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        sum[a] += n;
        sum[b] += n;
        sum[c] += n;
    }
    for (auto& n : sum) n = n.normalized();
    normals = std::move(sum);
    markChanged();
}

void Mesh::recalculateBounds() {
    if (vertices.empty()) {
        bounds_ = Bounds();
        markChanged();
        return;
    }
    // Starting from the first vertex instead of zero keeps the origin out of the box: points at x
    // 3 and 5 give 3..5, not 0..5.
    Vector3 lo = vertices[0];
    Vector3 hi = vertices[0];
    for (const auto& v : vertices) {
        lo = Vector3::min(lo, v);
        hi = Vector3::max(hi, v);
    }
    bounds_ = Bounds::fromMinMax(lo, hi);
    markChanged();
}

void Mesh::clear() {
    vertices.clear();
    normals.clear();
    uv.clear();
    colors.clear();
    triangles.clear();
    bounds_ = Bounds();
    markChanged();
}

void Mesh::setVertices(std::vector<Vector3> list) {
    vertices = std::move(list);
    markChanged();
}

void Mesh::setTriangles(std::vector<int> list) {
    triangles = std::move(list);
    markChanged();
}

void Mesh::setNormals(std::vector<Vector3> list) {
    normals = std::move(list);
    markChanged();
}

void Mesh::setUv(std::vector<Vector2> list) {
    uv = std::move(list);
    markChanged();
}

void Mesh::setColors(std::vector<Color> list) {
    colors = std::move(list);
    markChanged();
}

bool Mesh::allFinite() const {
    if (finiteAt_ == changeCount_) return finite_;
    finiteAt_ = changeCount_;
    // Stored before the scan so that an early return leaves false cached for this change count;
    // only a full pass turns it to true. Colours are not looked at.
    finite_ = false;
    auto finite3 = [](const Vector3& v) {
        return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
    };
    for (const auto& v : vertices)
        if (!finite3(v)) return false;
    for (const auto& n : normals)
        if (!finite3(n)) return false;
    for (const auto& t : uv)
        if (!std::isfinite(t.x) || !std::isfinite(t.y)) return false;
    finite_ = true;
    return true;
}

}  // namespace engine
