#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "engine/math/vector3.h"
#include "engine/render/mesh.h"

namespace kit {

// A square terrain of Perlin hills, `Size` cells a side one unit apart, given to the object's mesh
// filter and mesh collider before the first frame.
class MeshDrawerBody : public engine::Behaviour {
  public:
    int Size = 20;
    int Xsize = 0;
    int Zsize = 0;
    float Noise = 0.f;
    std::shared_ptr<engine::Mesh> mesh;
    std::vector<engine::Vector3> Vertices;
    std::vector<int> Triangles;

    void start() override;

  protected:
    template <class T>
    static void declareDrawer(engine::TypeBuilder<T>& t) {
        t.field("Size", &T::Size)
            .field("Xsize", &T::Xsize)
            .field("Zsize", &T::Zsize)
            .field("Noise", &T::Noise);
    }

  private:
    void build();
};

}  // namespace kit

namespace Class8 {
class MeshDrawer : public kit::MeshDrawerBody {
  public:
    static void declare(engine::TypeBuilder<MeshDrawer>& t) { declareDrawer(t); }
};
}  // namespace Class8

namespace Class9 {
class MeshDrawer : public kit::MeshDrawerBody {
  public:
    static void declare(engine::TypeBuilder<MeshDrawer>& t) { declareDrawer(t); }
};
}  // namespace Class9
