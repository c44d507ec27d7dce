/*
 * Builds the six stock shapes in code and keeps one shared copy of each. Mesh::primitive() looks
 * in its cache first, then calls the matching maker, names the result, computes its bounds and
 * stores it. The makers append vertices, normals, uvs and indexes straight to the mesh lists, so
 * these must stay equally long and in the same order. Flat shapes are wound correctly as they are
 * written, while the cylinder, sphere and capsule rely on a final orientOutward() pass.
 */
#include <cmath>
#include <map>
#include <mutex>
#include <vector>

#include "engine/math/mathf.h"
#include "engine/render/mesh.h"

namespace engine {

namespace {

// A face of four vertices around `center`, spanned by half-axes u and v; it faces cross(v, u).
void addQuad(Mesh& m, const Vector3& center, const Vector3& u, const Vector3& v) {
    // Indexes are relative to the vertices already present, so several faces can be appended to
    // one mesh: the second face of a cube starts at 4.
    auto base = static_cast<int>(m.vertices.size());
    Vector3 normal = Vector3::cross(v, u).normalized();
    const Vector3 corners[4] = {center - u - v, center + u - v, center - u + v, center + u + v};
    const Vector2 uvs[4] = {{0.f, 0.f}, {1.f, 0.f}, {0.f, 1.f}, {1.f, 1.f}};
    for (int i = 0; i < 4; ++i) {
        m.vertices.push_back(corners[i]);
        m.normals.push_back(normal);
        m.uv.push_back(uvs[i]);
    }
    // Corners 0, 2, 1 give the edges 2v and 2u, whose cross product points along the normal; 2, 3,
    // 1 winds the same way across the other half.
    for (int i : {0, 2, 1, 2, 3, 1}) m.triangles.push_back(base + i);
}

// Turns every triangle of a convex shape centred on the origin to face away from it.
void orientOutward(Mesh& m) {
    for (size_t i = 0; i + 2 < m.triangles.size(); i += 3) {
        const Vector3& a = m.vertices[static_cast<size_t>(m.triangles[i])];
        const Vector3& b = m.vertices[static_cast<size_t>(m.triangles[i + 1])];
        const Vector3& c = m.vertices[static_cast<size_t>(m.triangles[i + 2])];
        // The sum of the corners is three times the triangle's centre, and only its sign against
        // the winding normal matters. A negative dot means the face looks at the origin, and
        // swapping two indexes reverses it.
        Vector3 n = Vector3::cross(b - a, c - a);
        if (Vector3::dot(n, a + b + c) < 0.f) std::swap(m.triangles[i + 1], m.triangles[i + 2]);
    }
}

// Latitude-longitude rings; with a stretch the equator ring is doubled and the upper half lifted
// and the lower half lowered by it, which turns a sphere into a capsule.
void addRoundBody(Mesh& m, float radius, float stretch, int rings, int segments) {
    // One ring of vertices: theta runs from 0 at the top pole to PI at the bottom, and lift moves
    // the ring along y without changing its normals.
    struct Row {
        float theta;
        float lift;
    };
    std::vector<Row> rows;
    for (int r = 0; r <= rings; ++r) {
        float theta = mathf::PI * static_cast<float>(r) / static_cast<float>(rings);
        if (r * 2 < rings)
            rows.push_back({theta, stretch});
        else if (r * 2 > rings)
            rows.push_back({theta, -stretch});
        else if (stretch == 0.f)
            rows.push_back({theta, 0.f});
        else
            rows.insert(rows.end(), {{theta, stretch}, {theta, -stretch}});
    }
    auto base = static_cast<int>(m.vertices.size());
    // Full height, used to map y to a uv of 0 at the bottom and 1 at the top. A capsule with
    // radius and stretch 0.5 is 2 high, so its upper equator ring at y 0.5 gets 0.75.
    float height = 2.f * (radius + stretch);
    for (const Row& row : rows) {
        float y = std::cos(row.theta);
        float ring = std::sin(row.theta);
        // The last column repeats the position of the first, because the seam needs u = 1 on one
        // side and u = 0 on the other.
        for (int s = 0; s <= segments; ++s) {
            float phi = 2.f * mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
            Vector3 n{ring * std::cos(phi), y, ring * std::sin(phi)};
            Vector3 p = n * radius + Vector3{0.f, row.lift, 0.f};
            m.vertices.push_back(p);
            m.normals.push_back(n);
            m.uv.push_back({static_cast<float>(s) / static_cast<float>(segments), p.y / height + 0.5f});
        }
    }
    int width = segments + 1;
    // Index of the last band between two neighbouring rows. With 16 rings a sphere has 17 rows and
    // 16 bands, so this is 15; the capsule's doubled equator adds one row and one band, its
    // straight wall.
    auto last = static_cast<int>(rows.size()) - 2;
    for (int r = 0; r <= last; ++r) {
        for (int s = 0; s < segments; ++s) {
            int a = base + r * width + s;
            // The vertex directly below a, one row further on.
            int b = a + width;
            // The poles' degenerate halves are left out.
            if (r != 0) m.triangles.insert(m.triangles.end(), {a, a + 1, b});
            if (r != last) m.triangles.insert(m.triangles.end(), {a + 1, b + 1, b});
        }
    }
}

std::shared_ptr<Mesh> makeCube() {
    auto m = std::make_shared<Mesh>();
    const float h = 0.5f;
    const Vector3 faces[6][2] = {
        {Vector3::forward(), Vector3::left()},  {Vector3::back(), Vector3::right()},
        {Vector3::up(), Vector3::right()},      {Vector3::down(), Vector3::left()},
        {Vector3::right(), Vector3::forward()}, {Vector3::left(), Vector3::back()},
    };
    // Each face gets four vertices of its own, 24 in all, so normals are not shared across edges.
    // Taking v as cross(u, n) makes cross(v, u) come out along n, the direction addQuad faces.
    for (const auto& f : faces) {
        Vector3 n = f[0];
        Vector3 u = f[1] * h;
        addQuad(*m, n * h, u, Vector3::cross(u, n));
    }
    return m;
}

std::shared_ptr<Mesh> makeQuad() {
    auto m = std::make_shared<Mesh>();
    addQuad(*m, Vector3::zero(), Vector3::right() * 0.5f, Vector3::up() * 0.5f);
    return m;
}

std::shared_ptr<Mesh> makePlane() {
    auto m = std::make_shared<Mesh>();
    const int cells = 10;
    for (int j = 0; j <= cells; ++j) {
        for (int i = 0; i <= cells; ++i) {
            m->vertices.push_back({-5.f + static_cast<float>(i), 0.f, -5.f + static_cast<float>(j)});
            m->normals.push_back(Vector3::up());
            m->uv.push_back({static_cast<float>(i) / cells, static_cast<float>(j) / cells});
        }
    }
    const int row = cells + 1;
    for (int j = 0; j < cells; ++j) {
        for (int i = 0; i < cells; ++i) {
            // With 11 vertices to a row, the cell at i = 2, j = 3 has the corners 35, 36, 46 and
            // 47. The order v00, v01, v10 goes along z and then x, which faces +y.
            int v00 = j * row + i;
            int v10 = v00 + 1;
            int v01 = v00 + row;
            int v11 = v01 + 1;
            m->triangles.insert(m->triangles.end(), {v00, v01, v10, v01, v11, v10});
        }
    }
    return m;
}

std::shared_ptr<Mesh> makeCylinder() {
    auto m = std::make_shared<Mesh>();
    const int segments = 24;
    const float radius = 0.5f;
    // Side: two rings with radial normals.
    for (int s = 0; s <= segments; ++s) {
        float phi = 2.f * mathf::PI * static_cast<float>(s) / segments;
        Vector3 n{std::cos(phi), 0.f, std::sin(phi)};
        for (float y : {-1.f, 1.f}) {
            m->vertices.push_back(n * radius + Vector3{0.f, y, 0.f});
            m->normals.push_back(n);
            m->uv.push_back({static_cast<float>(s) / segments, y > 0.f ? 1.f : 0.f});
        }
    }
    for (int s = 0; s < segments; ++s) {
        // The two rings are interleaved, bottom then top for each segment: a and a + 1 are one
        // vertical edge, a + 2 and a + 3 the next.
        int a = s * 2;
        m->triangles.insert(m->triangles.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
    }
    // Caps: a centre vertex and a ring of their own, so their normals stay flat.
    for (float y : {-1.f, 1.f}) {
        auto centre = static_cast<int>(m->vertices.size());
        Vector3 n{0.f, y, 0.f};
        m->vertices.push_back(n);
        m->normals.push_back(n);
        m->uv.push_back({0.5f, 0.5f});
        for (int s = 0; s <= segments; ++s) {
            float phi = 2.f * mathf::PI * static_cast<float>(s) / segments;
            m->vertices.push_back({std::cos(phi) * radius, y, std::sin(phi) * radius});
            m->normals.push_back(n);
            m->uv.push_back({std::cos(phi) * 0.5f + 0.5f, std::sin(phi) * 0.5f + 0.5f});
        }
        for (int s = 0; s < segments; ++s)
            m->triangles.insert(m->triangles.end(), {centre, centre + 1 + s, centre + 2 + s});
    }
    // Both caps are written with the same index order, so one of them faces inward until this pass
    // turns it.
    orientOutward(*m);
    return m;
}

std::shared_ptr<Mesh> makeSphere() {
    auto m = std::make_shared<Mesh>();
    addRoundBody(*m, 0.5f, 0.f, 16, 24);
    orientOutward(*m);
    return m;
}

std::shared_ptr<Mesh> makeCapsule() {
    auto m = std::make_shared<Mesh>();
    addRoundBody(*m, 0.5f, 0.5f, 16, 24);
    orientOutward(*m);
    return m;
}

}  // namespace

// These names must match the ones primitive() builds; the comparison is case-sensitive.
bool Mesh::isPrimitiveName(std::string_view n) {
    return n == "Cube" || n == "Sphere" || n == "Quad" || n == "Plane" || n == "Cylinder" || n == "Capsule";
}

std::shared_ptr<Mesh> Mesh::primitive(std::string_view n) {
    static std::mutex lock;
    static std::map<std::string, std::shared_ptr<Mesh>, std::less<>> cache;
    // Held while building too, so two threads asking for the same shape get one mesh. An unknown
    // name returns without leaving an entry in the cache.
    std::lock_guard guard(lock);
    if (auto it = cache.find(n); it != cache.end()) return it->second;
    std::shared_ptr<Mesh> made;
    if (n == "Cube")
        made = makeCube();
    else if (n == "Sphere")
        made = makeSphere();
    else if (n == "Quad")
        made = makeQuad();
    else if (n == "Plane")
        made = makePlane();
    else if (n == "Cylinder")
        made = makeCylinder();
    else if (n == "Capsule")
        made = makeCapsule();
    else
        return nullptr;
    made->name = std::string(n);
    // The makers fill the lists directly, so the bounds are still those of an empty mesh until
    // now.
    made->recalculateBounds();
    cache.emplace(std::string(n), made);
    return made;
}

}  // namespace engine
