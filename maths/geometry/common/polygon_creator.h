#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "engine/math/color.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "maths/geometry/common/polygon_geometry.h"
#include "maths/geometry/common/shape_kinds.h"

namespace geometry {

// What grades 6 and 8 do differently around the one geometry.
struct Grade6Creator {
    static constexpr bool setsMaterialAtCreation = true;
    static constexpr bool copiesMaterial = false;
    static constexpr bool logsLeanSign = true;
};
struct Grade8Creator {
    static constexpr bool setsMaterialAtCreation = false;
    // `thisMat` takes `material` at creation and after every build; nothing reads it.
    static constexpr bool copiesMaterial = true;
    static constexpr bool logsLeanSign = false;
};

// A flat, randomly proportioned figure of a `UES` kind, built at run time on its own object.
template <class Self, class Policy>
class UesPolygonCreator : public engine::Behaviour {
  public:
    engine::Vector3 offset;
    std::shared_ptr<engine::Material> thisMat;
    std::shared_ptr<engine::Material> material;
    std::vector<engine::Vector3> P;
    std::vector<engine::Vector2> UV;
    std::vector<int> Triangles;
    std::shared_ptr<engine::Mesh> mesh;

    void awake() override;

    void GeneratePoly(int choice);
    void GeneratePoly(UES type, int radius, bool isRandom);
    void GenerateQuad(UES type);
    void GenerateTri(UES type);
    void SetMesh();

    static void declare(engine::TypeBuilder<Self>& t);

  private:
    ShapeArrays arrays() { return {P, UV, Triangles}; }
    void afterBuild();
};

}  // namespace geometry

namespace Class6 {
class PolygonCreator : public geometry::UesPolygonCreator<PolygonCreator, geometry::Grade6Creator> {};
}  // namespace Class6

namespace Class8 {
class PolygonCreator : public geometry::UesPolygonCreator<PolygonCreator, geometry::Grade8Creator> {};
}  // namespace Class8

namespace Class9::Quardrilaterals {

// Grade 9's copy: the kind is kept in `type`, every build lies at z = -1 and takes the kind's
// colour from `colorArray`.
class PolygonCreator : public engine::Behaviour {
  public:
    engine::Vector3 offset;
    std::shared_ptr<engine::Material> thisMat;
    std::vector<engine::Color> colorArray;
    engine::Ref<engine::MeshRenderer> rend;
    std::vector<engine::Vector3> P;
    std::vector<engine::Vector2> UV;
    std::vector<int> Triangles;
    std::shared_ptr<engine::Mesh> mesh;
    QUADS type = QUADS::_Quad_Square;

    void awake() override;

    void GeneratePoly(QUADS choice);
    void GeneratePoly(int radius, bool isRandom);
    void GenerateQuad();
    void GenerateTri();
    void SetMesh();

    static void declare(engine::TypeBuilder<PolygonCreator>& t);

  private:
    geometry::ShapeArrays arrays() { return {P, UV, Triangles}; }
};

}  // namespace Class9::Quardrilaterals
