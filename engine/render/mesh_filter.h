#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "engine/render/mesh.h"
#include "engine/render/render_fields.h"

namespace engine {

// Holds the mesh its object's MeshRenderer draws (and a MeshCollider may use).
class MeshFilter : public Component {
  public:
    // Possibly shared with other filters (primitives always are).
    std::shared_ptr<Mesh> sharedMesh;

    // This filter's own copy of the shared mesh, made on first call (an empty mesh when there is
    // none), so changing it leaves the primitives and other filters alone.
    Mesh& mesh();
    // Sets a mesh this filter owns from now on (a mesh built at run time).
    void setMesh(std::shared_ptr<Mesh> mesh);

    static void declare(TypeBuilder<MeshFilter>& t) { t.field("mesh", &MeshFilter::sharedMesh); }

  private:
    // The mesh this filter made or was given as its own; a template copy shares it as its shared mesh.
    Mesh* owned_ = nullptr;
};

}  // namespace engine
