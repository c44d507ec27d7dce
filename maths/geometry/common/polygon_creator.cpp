/*
 * Turns a shape kind into a mesh on the component's own object. `GeneratePoly` sorts the kind into
 * quadrilateral, triangle or regular polygon; the matching step has a shared builder fill the
 * vertex, uv and triangle arrays, and `SetMesh` uploads them and places the object. Grades 6 and 8
 * share one template whose differences sit in a policy, while grade 9 has its own class with its
 * own kinds and a colour per kind. `awake` has to run first, as it creates the mesh that `SetMesh`
 * fills.
 */
#include "maths/geometry/common/polygon_creator.h"

#include <string>

#include "engine/core/field_check.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/render/mesh_filter.h"

namespace geometry {

namespace {

// The kinds are sorted by range, so the enum must keep its order: quadrilaterals, then triangles,
// then polygons. A kind put in the wrong block would go to the wrong builder.
constexpr int kFirstQuad = static_cast<int>(UES::Quad_Square);
constexpr int kFirstTri = static_cast<int>(UES::Tri_Scalene);
constexpr int kFirstPoly = static_cast<int>(UES::Poly_Triangle);

// The regular-polygon index of a `UES` kind (0 = equilateral triangle), or -1.
int uesRegularIndex(UES type) {
    if (type == UES::Tri_Equilateral) return 0;
    const int v = static_cast<int>(type);
    // Index 0 is taken by the equilateral triangle, so the polygon block starts at 1: `kFirstPoly`
    // gives 1 and the kind after it 2.
    if (v >= kFirstPoly && v < kUesCount) return v - kFirstPoly + 1;
    return -1;
}

// The object's mesh filter and renderer, added when the scene gave none.
std::shared_ptr<engine::Mesh> attachMesh(engine::GameObject& object) {
    auto* filter = object.getComponent<engine::MeshFilter>();
    if (!filter) filter = object.addComponent<engine::MeshFilter>();
    if (!object.getComponent<engine::MeshRenderer>()) object.addComponent<engine::MeshRenderer>();
    // Each object gets a mesh of its own, so refilling one shape does not change another. The
    // caller keeps the handle for that.
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = object.name + " shape";
    filter->setMesh(mesh);
    return mesh;
}

void fillMesh(engine::Mesh& mesh, const ShapeArrays& a) {
    // Cleared first, because the old triangles could point past the end of a shorter new vertex
    // list.
    mesh.clear();
    mesh.setVertices(a.P);
    mesh.setUv(a.UV);
    mesh.setTriangles(a.Triangles);
}

}  // namespace

template <class Self, class Policy>
void UesPolygonCreator<Self, Policy>::awake() {
    mesh = attachMesh(gameObject());
    // Comes before the copy below, so the renderer gets `thisMat` as it was set beforehand.
    if constexpr (Policy::setsMaterialAtCreation) {
        if (auto* r = gameObject().template getComponent<engine::MeshRenderer>())
            r->setSharedMaterial(thisMat);
    }
    if constexpr (Policy::copiesMaterial) thisMat = material;
}

template <class Self, class Policy>
void UesPolygonCreator<Self, Policy>::GeneratePoly(int choice) {
    engine::Random& rng = engine::random();
    // Polygons get a whole-number radius of 2 or 3. Values from 0 up to the first quadrilateral
    // mean no shape and hide the object, and the building branches do not switch it on again.
    // Negative values and those from `kUesCount` up change nothing.
    if (choice >= kFirstPoly && choice < kUesCount)
        GeneratePoly(static_cast<UES>(choice), rng.rangeInclusive(2, 3), true);
    else if (choice >= kFirstQuad && choice < kFirstTri)
        GenerateQuad(static_cast<UES>(choice));
    else if (choice >= kFirstTri && choice < kFirstPoly)
        GenerateTri(static_cast<UES>(choice));
    else if (choice >= 0 && choice < kFirstQuad)
        gameObject().setActive(false);
}

template <class Self, class Policy>
void UesPolygonCreator<Self, Policy>::GeneratePoly(UES type, int radius, bool isRandom) {
    const int n = regularVertexCount(uesRegularIndex(type));
    // A count of 0 means there is no regular polygon to build, and the previous mesh stays.
    if (n == 0) return;
    buildRegular(arrays(), n, radius, isRandom, true, engine::random());
    SetMesh();
}

template <class Self, class Policy>
void UesPolygonCreator<Self, Policy>::GenerateQuad(UES type) {
    int lean = 0;
    // The builder takes an index counted from the first quadrilateral, not the enum value. When it
    // reports failure, the mesh on show is left as it was.
    if (!buildQuad(arrays(), static_cast<int>(type) - kFirstQuad, engine::random(), lean)) return;
    if (Policy::logsLeanSign && type == UES::Quad_Parallelogram) engine::log::info(std::to_string(lean));
    SetMesh();
}

template <class Self, class Policy>
void UesPolygonCreator<Self, Policy>::GenerateTri(UES type) {
    const TriDraw d = buildTri(arrays(), static_cast<int>(type) - kFirstTri, engine::random());
    // An equilateral draw comes back as a radius only, and the regular-polygon path builds it with
    // that radius. That path calls `SetMesh` itself, so it must not be called here as well.
    if (d.equilateralRadius > 0)
        GeneratePoly(UES::Tri_Equilateral, d.equilateralRadius, false);
    else if (d.built)
        SetMesh();
}

template <class Self, class Policy>
void UesPolygonCreator<Self, Policy>::SetMesh() {
    // Without a mesh the arrays are kept but not uploaded; the object is still moved to `offset`.
    if (mesh) fillMesh(*mesh, arrays());
    transform().setPosition(offset);
    afterBuild();
}

template <class Self, class Policy>
void UesPolygonCreator<Self, Policy>::afterBuild() {
    // Repeats the copy made in `awake`, so a `material` changed since then is picked up with the
    // next shape.
    if constexpr (Policy::copiesMaterial) thisMat = material;
}

template <class Self, class Policy>
void UesPolygonCreator<Self, Policy>::declare(engine::TypeBuilder<Self>& t) {
    t.field("offset", &Self::offset).field("thisMat", &Self::thisMat);
    if constexpr (Policy::copiesMaterial) t.field("material", &Self::material);
    t.op("GeneratePoly", static_cast<void (Self::*)(int)>(&Self::GeneratePoly)).op("SetMesh", &Self::SetMesh);
}

// The template bodies are in this source file, so each grade's creator must be instantiated here
// to link.
template class UesPolygonCreator<Class6::PolygonCreator, Grade6Creator>;
template class UesPolygonCreator<Class8::PolygonCreator, Grade8Creator>;

}  // namespace geometry

namespace Class9::Quardrilaterals {

namespace {
// In `QUADS` the quadrilaterals start at 0, so their enum value serves directly as the builder's
// index and needs no constant.
constexpr int kFirstTri = static_cast<int>(QUADS::_Tri_Scalene);
constexpr int kFirstPoly = static_cast<int>(QUADS::_Poly_Triangle);
}  // namespace

void PolygonCreator::awake() {
    if (!gameObject().getComponent<engine::MeshFilter>()) gameObject().addComponent<engine::MeshFilter>();
    rend = gameObject().getComponent<engine::MeshRenderer>();
    if (!rend) rend = gameObject().addComponent<engine::MeshRenderer>();
    mesh = std::make_shared<engine::Mesh>();
    mesh->name = gameObject().name + " shape";
    // Fetched again because the filter may only just have been added.
    gameObject().getComponent<engine::MeshFilter>()->setMesh(mesh);
}

void PolygonCreator::GeneratePoly(QUADS choice) {
    // Stored before anything else, since the generators and `SetMesh` read the kind from this
    // field and not from a parameter. A kind out of range is stored too, but builds nothing.
    type = choice;
    const int v = static_cast<int>(choice);
    if (v < 0 || v >= kQuadsShapes) return;
    if (v < kFirstTri)
        GenerateQuad();
    else if (v < kFirstPoly)
        GenerateTri();
    else
        GeneratePoly(engine::random().rangeInclusive(2, 3), true);
}

void PolygonCreator::GeneratePoly(int radius, bool isRandom) {
    // Also reached from `GenerateTri`, with `type` still on the equilateral triangle, so index 0
    // is chosen here and `SetMesh` later picks that kind's colour.
    int index = -1;
    if (type == QUADS::_Tri_Equilateral)
        index = 0;
    else if (static_cast<int>(type) >= kFirstPoly && static_cast<int>(type) < kQuadsShapes)
        index = static_cast<int>(type) - kFirstPoly + 1;
    const int n = geometry::regularVertexCount(index);
    if (n == 0) return;
    geometry::buildRegular(arrays(), n, radius, isRandom, false, engine::random());
    SetMesh();
}

void PolygonCreator::GenerateQuad() {
    int lean = 0;
    if (geometry::buildQuad(arrays(), static_cast<int>(type), engine::random(), lean)) SetMesh();
}

void PolygonCreator::GenerateTri() {
    const geometry::TriDraw d =
        geometry::buildTri(arrays(), static_cast<int>(type) - kFirstTri, engine::random());
    if (d.equilateralRadius > 0)
        GeneratePoly(d.equilateralRadius, false);
    else if (d.built)
        SetMesh();
}

void PolygonCreator::SetMesh() {
    // Moves the whole shape to z = -1 in its own space; this has to precede the upload, which
    // passes `P` on.
    for (auto& p : P) p.z = -1.f;
    if (mesh) {
        mesh->clear();
        mesh->setVertices(P);
        mesh->setUv(UV);
        mesh->setTriangles(Triangles);
    }
    transform().setPosition(offset);
    if (!engine::fieldSet(*this, rend, "rend")) return;
    // The shared material goes on before the colour, because the colour is written to whatever
    // material the renderer holds at that point.
    rend->setSharedMaterial(thisMat);
    const int k = static_cast<int>(type);
    // `colorArray` is indexed by the enum value and needs an entry for each kind in use. If one is
    // missing, the shape still appears, in the colour of its material.
    if (k < 0 || static_cast<size_t>(k) >= colorArray.size()) {
        engine::log::error(describe() + ": field colorArray has no colour " + std::to_string(k));
        return;
    }
    rend->material().color = colorArray[static_cast<size_t>(k)];
}

void PolygonCreator::declare(engine::TypeBuilder<PolygonCreator>& t) {
    t.field("offset", &PolygonCreator::offset)
        .field("thisMat", &PolygonCreator::thisMat)
        .field("colorArray", &PolygonCreator::colorArray)
        .field("type", &PolygonCreator::type)
        .op("SetMesh", &PolygonCreator::SetMesh);
}

}  // namespace Class9::Quardrilaterals
