#pragma once

#include <vector>

#include "engine/math/random.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace geometry {

// The arrays a polygon creator builds its mesh from.
struct ShapeArrays {
    std::vector<engine::Vector3>& P;
    std::vector<engine::Vector2>& UV;
    std::vector<int>& Triangles;
};

// Quadrilateral kinds in the order of both enums' quadrilateral family.
enum class QuadKind { Square, Rectangle, Rhombus, Trapezium, Parallelogram };
// Triangle kinds in the order of both enums' triangle family.
enum class TriKind { Scalene, Isoceles, Equilateral, Acute, Right, Obtuse };

// Vertex count of a regular polygon kind, 0 for a kind that is none (index 0 = equilateral
// triangle, 1..5 = regular triangle, quadrilateral, pentagon, hexagon, octagon).
int regularVertexCount(int regularIndex);

// A regular n-gon of circumradius `radius`, vertex 0 up and clockwise; with `isRandom` every
// corner is jittered by up to 0.35 in x and y (and z when `zJitter`).
void buildRegular(ShapeArrays a, int n, int radius, bool isRandom, bool zJitter, engine::Random& rng);

// Replaces the arrays with a fresh quadrilateral's tables and draws the vertices of `kind`; a kind
// out of range leaves the fresh arrays at the origin (false). `leanSign` receives the
// parallelogram's lean (1 or -1), 0 for other kinds.
bool buildQuad(ShapeArrays a, int kind, engine::Random& rng, int& leanSign);

// The outcome of a triangle draw.
struct TriDraw {
    bool built = false;         // the arrays hold the triangle
    int equilateralRadius = 0;  // > 0: the caller builds the regular triangle of that radius
};
// Replaces the arrays with a fresh triangle's tables and draws the vertices of `kind`.
TriDraw buildTri(ShapeArrays a, int kind, engine::Random& rng);

// Every angle of the triangle below 90 degrees (degenerate triangles are not acute).
bool isAcute(const engine::Vector3& p0, const engine::Vector3& p1, const engine::Vector3& p2);

// How far a figure keeps from the kinds it is not, so that the eye can tell its own: sides meant
// to differ differ by this share of the longer, and angles meant not to be right stay this many
// degrees away from 90. A draw that comes closer is drawn again.
inline constexpr float kSideMargin = 0.08f;
inline constexpr float kAngleMarginDegrees = 5.f;
// A parallelogram's slanted sides lean this far from upright, whatever its height.
inline constexpr float kParallelogramLeanDegrees = 20.f;
// How often a figure is drawn again before a fixed instance of its kind stands in.
inline constexpr int kRedrawTries = 100;

// The angle at `at` between the rays to `b` and `c`, in degrees (x-y plane).
float cornerDegrees(const engine::Vector3& at, const engine::Vector3& b, const engine::Vector3& c);
// How much two lengths differ, as a share of the longer (0 when both are 0).
float lengthGap(float a, float b);

}  // namespace geometry
