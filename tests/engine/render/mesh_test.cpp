/*
 * Checks mesh geometry, from the built-in shapes to meshes filled in by code or read from a scene.
 * Triangles wind clockwise as seen from the side their normals point to, and the computed normals
 * rest on that order. Built-in shapes are shared between their users, so a filter makes its own
 * copy before it hands one out for changes. Indices that name a missing vertex are reported in the
 * log, which is why the harness also appears where no scene is loaded.
 */
#include <gtest/gtest.h>

#include "engine/core/registry.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/register_render.h"
#include "engine/render/renderer.h"
#include "engine/testing/harness.h"
#include "tests/engine/math/near.h"

using engine::Mesh;
using engine::MeshFilter;
using engine::Vector3;
using engine::testing::Harness;
using engine::testing_near::near;

namespace {

struct PrimitiveCase {
    const char* name;
    // The full extent of the bounds, not half of it: the plane is 10 by 10 and flat, the cylinder
    // 2 high.
    Vector3 size;
};

TEST(Mesh, PrimitivesHaveTheirSizeOutwardFacesAndAreShared) {
    const PrimitiveCase cases[] = {
        {"Cube", {1.f, 1.f, 1.f}},    {"Sphere", {1.f, 1.f, 1.f}},   {"Quad", {1.f, 1.f, 0.f}},
        {"Plane", {10.f, 0.f, 10.f}}, {"Cylinder", {1.f, 2.f, 1.f}}, {"Capsule", {1.f, 2.f, 1.f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = Mesh::primitive(c.name);
        ASSERT_NE(m, nullptr);
        // Compares pointers: asking for the same name twice must give the same mesh object.
        EXPECT_EQ(m, Mesh::primitive(c.name));
        EXPECT_TRUE(m->checkTriangles());
        ASSERT_GT(m->triangleCount(), 0u);
        EXPECT_EQ(m->normals.size(), m->vertices.size());
        EXPECT_EQ(m->uv.size(), m->vertices.size());
        EXPECT_TRUE(near(m->bounds().size(), c.size, 1e-4f));
        EXPECT_TRUE(near(m->bounds().center, Vector3::zero(), 1e-4f));
        // Winding and normals agree: every face turns the way its vertices' normals point.
        for (size_t i = 0; i < m->triangles.size(); i += 3) {
            auto a = static_cast<size_t>(m->triangles[i]);
            auto b = static_cast<size_t>(m->triangles[i + 1]);
            auto d = static_cast<size_t>(m->triangles[i + 2]);
            // The cross product's length is twice the triangle's area, so a triangle without area
            // gives 0 and fails the check below as well.
            Vector3 face = Vector3::cross(m->vertices[b] - m->vertices[a], m->vertices[d] - m->vertices[a]);
            ASSERT_GT(Vector3::dot(face, m->normals[a] + m->normals[b] + m->normals[d]), 0.f)
                << "triangle " << i / 3;
        }
    }
    EXPECT_EQ(Mesh::primitive("Torus"), nullptr);
    // The quad faces a camera that looks along +z from in front of it.
    EXPECT_TRUE(near(Mesh::primitive("Quad")->normals[0], Vector3::back()));
}

TEST(Mesh, RunTimeMeshNormalsAndBounds) {
    Mesh m;
    m.vertices = {{0.f, 0.f, 0.f}, {2.f, 0.f, 0.f}, {0.f, 0.f, 2.f}, {2.f, 0.f, 2.f}};
    // Clockwise seen from above.
    m.triangles = {0, 2, 1, 2, 3, 1};
    // For the first triangle the edges (0, 0, 2) and (2, 0, 0) have the cross product (0, 4, 0),
    // which points up.
    m.recalculateNormals();
    ASSERT_EQ(m.normals.size(), 4u);
    for (const auto& n : m.normals) EXPECT_TRUE(near(n, Vector3::up()));
    m.recalculateBounds();
    // The corners run from 0 to 2 in x and z, so the centre is 1 and the extents, being half
    // sizes, are 1 too.
    EXPECT_TRUE(near(m.bounds().center, {1.f, 0.f, 1.f}));
    EXPECT_TRUE(near(m.bounds().extents, {1.f, 0.f, 1.f}));

    // A tent: a shared vertex gets the normalised sum of its faces.
    Mesh tent;
    tent.vertices = {{-1.f, 0.f, 0.f}, {0.f, 1.f, 0.f},  {1.f, 0.f, 0.f},
                     {0.f, 1.f, 1.f},  {-1.f, 0.f, 1.f}, {1.f, 0.f, 1.f}};
    tent.triangles = {0, 4, 1, 4, 3, 1, 1, 3, 2, 3, 5, 2};
    // Each left face points along (-1, 1, 0) and each right one along (1, 1, 0), so two left and
    // one right add up to (-1, 3, 0). Vertex 0 belongs to a single left face and keeps its
    // direction.
    tent.recalculateNormals();
    // The ridge vertex 1 is in two faces of the left slope and one of the right.
    EXPECT_TRUE(near(tent.normals[1], Vector3{-1.f, 3.f, 0.f}.normalized()));
    EXPECT_TRUE(near(tent.normals[0], Vector3{-1.f, 1.f, 0.f}.normalized()));

    // Made before the faulty call, so that its log receives the error.
    Harness h;
    m.triangles.push_back(9);
    m.triangles.push_back(0);
    m.triangles.push_back(1);
    // Zeros make it visible whether the call writes anything: with a bad index it reports and
    // leaves the normals alone.
    m.normals.assign(4, Vector3::zero());
    m.recalculateNormals();
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Error, "names vertex 9"));
    EXPECT_TRUE(near(m.normals[0], Vector3::zero()));

    m.clear();
    EXPECT_TRUE(m.vertices.empty());
    // clear resets the bounds along with the lists, without a call to recalculateBounds.
    EXPECT_TRUE(near(m.bounds().size(), Vector3::zero()));
}

TEST(Mesh, FilterCopiesBeforeChangingAndRendererBoundsFollowTheTransform) {
    Harness h;
    engine::registerRenderComponents(engine::registry());
    h.addScene("M", R"({"scene": "M", "objects": [
      {"id": 1, "name": "Box", "transform": {"position": [1, 2, 3], "scale": [2, 1, 1]},
       "components": [{"type": "MeshFilter", "fields": {"mesh": "Cube"}}, {"type": "MeshRenderer"}]},
      {"id": 2, "name": "Tri", "components": [{"type": "MeshFilter", "fields": {"mesh":
        {"vertices": [[0, 0, 0], [0, 1, 0], [1, 0, 0]], "triangles": [0, 1, 2]}}}]},
      {"id": 3, "name": "Far", "components": [{"type": "MeshFilter", "fields": {"mesh": "models/rock.obj"}}]}
    ]})");
    ASSERT_TRUE(h.loadScene("M"));
    auto* box = h.find("Box")->getComponent<MeshFilter>();
    EXPECT_EQ(box->sharedMesh, Mesh::primitive("Cube"));
    auto bounds = h.find("Box")->getComponent<engine::MeshRenderer>()->bounds();
    EXPECT_TRUE(near(bounds.center, {1.f, 2.f, 3.f}));
    // The unit cube's half size of 0.5 is doubled by the scale on x and unchanged on y and z.
    EXPECT_TRUE(near(bounds.extents, {1.f, 0.5f, 0.5f}));

    // The first call replaces the shared cube with a copy. Later calls return that same copy, so
    // own stays valid and the edit stays out of the built-in shape.
    Mesh& own = box->mesh();
    own.vertices[0] = {9.f, 9.f, 9.f};
    EXPECT_NE(box->sharedMesh, Mesh::primitive("Cube"));
    EXPECT_FALSE(near(Mesh::primitive("Cube")->vertices[0], {9.f, 9.f, 9.f}));
    EXPECT_EQ(&box->mesh(), &own);

    auto tri = h.find("Tri")->getComponent<MeshFilter>()->sharedMesh;
    ASSERT_NE(tri, nullptr);
    // The record gives no normals, so loading computes them: (0, 1, 0) cross (1, 0, 0) is (0, 0,
    // -1).
    EXPECT_TRUE(near(tri->normals[0], Vector3::back()));
    auto far = h.find("Far")->getComponent<MeshFilter>()->sharedMesh;
    ASSERT_NE(far, nullptr);
    // This test writes no such file, yet the filter gets a mesh that keeps the path and takes its
    // name from the file's stem.
    EXPECT_EQ(far->path, "models/rock.obj");
    EXPECT_EQ(far->name, "rock");

    h.addScene("Bad", R"({"scene": "Bad", "objects": [{"id": 1, "name": "B", "components": [
      {"type": "MeshFilter", "fields": {"mesh": {"vertices": [[0, 0, 0]], "triangles": [0, 0, 4]}}}]}]})");
    // Drops what the first scene logged, so the error found below comes from this load.
    h.log().clear();
    h.loadScene("Bad");
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Error, "vertex 4"));
}

}  // namespace
