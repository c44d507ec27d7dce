/*
 * Gives a filter a private mesh on demand: mesh() copies only while sharedMesh differs from
 * owned_, so assigning sharedMesh directly leads to a new copy.
 */
#include "engine/render/mesh_filter.h"

namespace engine {

Mesh& MeshFilter::mesh() {
    if (!sharedMesh || sharedMesh.get() != owned_) {
        sharedMesh = sharedMesh ? std::make_shared<Mesh>(*sharedMesh) : std::make_shared<Mesh>();
        owned_ = sharedMesh.get();
    }
    return *sharedMesh;
}

void MeshFilter::setMesh(std::shared_ptr<Mesh> m) {
    sharedMesh = std::move(m);
    owned_ = sharedMesh.get();
}

}  // namespace engine
