/*
 * Builds a square height grid from Perlin noise and gives the same vertices and triangles to the
 * render mesh and the collider. start() checks Size, sets both side counts and creates the mesh
 * before it calls build(), which relies on all three.
 */
#include "kit/shapes/mesh_drawer.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/math/noise.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh_filter.h"

namespace kit {

void MeshDrawerBody::start() {
    // Checked before anything is created, so a refused Size leaves mesh as it was.
    if (Size < 1) {
        engine::log::error(describe() + ": field Size is " + std::to_string(Size) +
                           ", expected at least 1; no terrain is built");
        return;
    }
    Xsize = Size;
    Zsize = Size;
    mesh = std::make_shared<engine::Mesh>();
    if (auto* filter = gameObject().getComponent<engine::MeshFilter>())
        filter->setMesh(mesh);
    else
        engine::log::error(describe() + ": the object has no MeshFilter (field mesh)");
    build();
}

void MeshDrawerBody::build() {
    // A side of n cells has n + 1 vertices: Size 20 gives 21 * 21 = 441.
    Vertices.assign(static_cast<size_t>((Xsize + 1) * (Zsize + 1)), {});
    for (int r = 0; r <= Xsize; ++r)
        for (int c = 0; c <= Zsize; ++c)
            Vertices[static_cast<size_t>(r * (Zsize + 1) + c)] = {
                static_cast<float>(c), engine::perlinNoise(0.3f * r, 0.3f * c) * Noise,
                static_cast<float>(r)};
    Triangles.clear();
    Triangles.reserve(static_cast<size_t>(Xsize * Zsize * 6));
    for (int j = 0; j < Zsize; ++j) {
        for (int k = 0; k < Xsize; ++k) {
            // Index of the cell's first corner. With Xsize 20, cell j = 1, k = 2 gives a = 23 and
            // the triangles 23, 44, 24 and 44, 45, 24, both wound the same way. The row stride is
            // Xsize + 1 here and Zsize + 1 for the vertices; they agree because start() sets both
            // to Size.
            const int a = j * (Xsize + 1) + k;
            for (int i : {a, a + Xsize + 1, a + 1, a + Xsize + 1, a + Xsize + 2, a + 1})
                Triangles.push_back(i);
        }
    }
    mesh->clear();
    mesh->setVertices(Vertices);
    mesh->setTriangles(Triangles);
    mesh->recalculateNormals();
    if (auto* collider = gameObject().getComponent<engine::MeshCollider>())
        collider->setMesh(Vertices, Triangles);
    else
        engine::log::error(describe() + ": the object has no MeshCollider (collision shape)");
}

}  // namespace kit
