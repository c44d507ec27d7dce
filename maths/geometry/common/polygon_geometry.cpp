/*
 * Fills the caller's vertex, UV and index arrays with regular polygons, quadrilaterals and
 * triangles. buildQuad and buildTri write fixed tables with zeroed vertices first, then draw
 * random corners and test them, repeating until a draw is clear of the neighbouring kinds or the
 * tries run out and fixed corners are used. The draw, test and fallback switches for a family rely
 * on the same corner numbering, so a change to one must be carried into the others. Rejected draws
 * also consume random numbers, so the generator advances by a varying amount per figure.
 */
#include "maths/geometry/common/polygon_geometry.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log/log.h"

namespace geometry {

namespace {

constexpr float kDegToRad = 0.017453292f;
constexpr float kJitter = 0.35f;

// ShapeArrays is passed by value but holds references, so these writes land in the caller's
// vectors. Zeroing the vertices keeps the corners of an earlier figure from surviving when no new
// ones are drawn.
void freshTables(ShapeArrays a, std::vector<engine::Vector2> uv, std::vector<int> triangles,
                 size_t vertices) {
    a.UV = std::move(uv);
    a.Triangles = std::move(triangles);
    a.P.assign(vertices, engine::Vector3(0.f, 0.f, 0.f));
}

// The rule shared by the scalene and acute triangles.
void scaleneRule(ShapeArrays a, engine::Random& rng) {
    const float f = static_cast<float>(rng.rangeInclusive(2, 3));
    const float x0 = rng.range(-f, 1.f);
    const float x2 = rng.range(1.f, f);
    const float y = rng.range(-f, 1.f);
    // The apex lies between the base ends in x, so neither base angle can pass 90 degrees and only
    // the apex angle may be obtuse. The range needs x0 and x2 drawn first.
    const float x1 = rng.range(x0, x2);
    const float y1 = rng.range(1.f, f);
    a.P[0] = {x0, y, 0.f};
    a.P[1] = {x1, y1, 0.f};
    a.P[2] = {x2, y, 0.f};
}

}  // namespace

int regularVertexCount(int regularIndex) {
    // Indices 0 and 1 both give 3, and the last step goes from 6 to 8, so the count cannot be
    // computed from the index.
    static constexpr int counts[] = {3, 3, 4, 5, 6, 8};
    if (regularIndex < 0 || regularIndex > 5) return 0;
    return counts[regularIndex];
}

void buildRegular(ShapeArrays a, int n, int radius, bool isRandom, bool zJitter, engine::Random& rng) {
    // This also takes the 0 that regularVertexCount returns for a bad index and leaves the arrays
    // untouched. Without it, n = 1 would turn 3 * (n - 2) = -3 into a huge size.
    if (n < 3) return;
    a.P.assign(static_cast<size_t>(n), engine::Vector3(0.f, 0.f, 0.f));
    a.UV.assign(static_cast<size_t>(n), engine::Vector2(0.f, 0.f));
    a.Triangles.assign(static_cast<size_t>(3 * (n - 2)), 0);
    const float r = static_cast<float>(radius);
    for (int i = 0; i < n; ++i) {
        // The division is in whole degrees, exact for the counts 3, 4, 5, 6 and 8 (n = 5 gives
        // steps of 72). An n that does not divide 360 would leave the last side longer than the
        // others.
        const float angle = static_cast<float>(i * (360 / n)) * kDegToRad;
        engine::Vector3 v(std::sin(angle) * r, std::cos(angle) * r, 0.f);
        if (isRandom) {
            // Separate locals fix the order of the draws, which constructor arguments would leave
            // unspecified. Without zJitter no third number is taken, so the flag also changes
            // every later draw.
            const float jx = rng.range(-kJitter, kJitter);
            const float jy = rng.range(-kJitter, kJitter);
            const float jz = zJitter ? rng.range(-kJitter, kJitter) : 0.f;
            v = v + engine::Vector3(jx, jy, jz);
        }
        a.P[static_cast<size_t>(i)] = v;
        // The UVs follow the jittered corner, not the regular one, and grow with the radius rather
        // than staying within 0 to 1.
        a.UV[static_cast<size_t>(i)] = engine::Vector2(v.x, v.y);
    }
    // A fan around vertex 0: n = 5 gives (0,1,2), (0,2,3), (0,3,4), nine indices in all.
    for (int i = 2; i < n; ++i) {
        const size_t at = static_cast<size_t>(3 * (i - 2));
        a.Triangles[at] = 0;
        a.Triangles[at + 1] = i - 1;
        a.Triangles[at + 2] = i;
    }
}

namespace {

float planar(const engine::Vector3& a, const engine::Vector3& b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

void setQuad(ShapeArrays a, engine::Vector2 v0, engine::Vector2 v1, engine::Vector2 v2, engine::Vector2 v3) {
    a.P[0] = {v0.x, v0.y, 0.f};
    a.P[1] = {v1.x, v1.y, 0.f};
    a.P[2] = {v2.x, v2.y, 0.f};
    a.P[3] = {v3.x, v3.y, 0.f};
}

// The parallelogram of sides 2s across and height 2t, its upper side shifted against the lower
// one towards negative x for g = 1: by as much as the lean asks, so that a tall one does not
// stand nearly upright.
void setParallelogram(ShapeArrays a, float s, float t, float g) {
    // d is the full sideways shift between the lower and upper side. For s = 3, t = 2, g = 1 it is
    // about 1.46, so the lower side runs from x = -2.27 to 3.73 and the upper from -3.73 to 2.27.
    const float d = 2.f * t * std::tan(kParallelogramLeanDegrees * kDegToRad);
    const float f = g * s;
    // Negating both f and u for g = -1 mirrors the figure and keeps its clockwise corner order,
    // but corner 0 moves from the lower left to the upper right.
    const float u = g * t;
    setQuad(a, {0.5f * d - f, -u}, {-0.5f * d - f, u}, {f - 0.5f * d, u}, {f + 0.5f * d, -u});
}

void drawQuad(ShapeArrays a, QuadKind kind, engine::Random& rng, int& leanSign) {
    switch (kind) {
        case QuadKind::Square: {
            const float s = rng.range(2.f, 4.f);
            setQuad(a, {-s, -s}, {-s, s}, {s, s}, {s, -s});
            return;
        }
        case QuadKind::Rectangle: {
            const float w = rng.range(2.25f, 4.f);
            // The height stays at least 0.75 below the width, so no rectangle comes out as a
            // square: w = 2.25 allows h up to 1.5.
            const float h = rng.range(0.5f, w - 0.75f);
            setQuad(a, {-w, -h}, {-w, h}, {w, h}, {w, -h});
            return;
        }
        case QuadKind::Rhombus: {
            const float a0 = rng.range(2.f, 4.f);
            // The half diagonals may come out equal, which is a square; quadIsClear rejects draws
            // close to that.
            const float b = rng.range(0.5f, a0);
            setQuad(a, {0, -a0}, {-b, 0}, {0, a0}, {b, 0});
            return;
        }
        case QuadKind::Trapezium: {
            const float a0 = rng.range(2.f, 4.f);
            const float c = rng.range(a0, a0 + 1.75f);
            const float e = rng.range(0.25f, a0);
            setQuad(a, {-c, -a0}, {-e, a0}, {e, a0}, {c, -a0});
            return;
        }
        case QuadKind::Parallelogram: {
            const float s = rng.range(2.f, 4.f);
            const int k = rng.rangeInclusive(0, 1);
            const float t = rng.range(2.f, 4.f);
            setParallelogram(a, s, t, k == 0 ? 1.f : -1.f);
            leanSign = k == 0 ? 1 : -1;
            return;
        }
    }
}

bool offRight(float degrees) {
    return std::fabs(degrees - 90.f) >= kAngleMarginDegrees;
}

// The drawn quadrilateral keeps clear of the other kinds of its panel: a rhombus of a square, a
// trapezium of a rectangle and of a parallelogram, a parallelogram of a rhombus (its lean keeps
// it from the rectangle). Squares and rectangles are clear as drawn.
bool quadIsClear(QuadKind kind, const std::vector<engine::Vector3>& p) {
    switch (kind) {
        case QuadKind::Rhombus:
            // One corner is enough, because neighbouring angles of a rhombus add up to 180
            // degrees. Half diagonals 3 and 1.5 give about 127 degrees here, well clear of 90.
            return offRight(cornerDegrees(p[1], p[0], p[2]));
        case QuadKind::Trapezium:
            // Both tests are needed. With a0 = 3, c = 3.2 and e = 2.9 the parallel sides 6.4 and
            // 5.8 differ by 9 percent and pass, yet the base angle of about 87 degrees fails.
            return offRight(cornerDegrees(p[0], p[3], p[1])) &&
                   lengthGap(planar(p[0], p[3]), planar(p[1], p[2])) >= kSideMargin;
        case QuadKind::Parallelogram:
            // Compares the level side with the slanted one: s = 3, t = 2 gives 6 against about
            // 4.26, a gap of 0.29.
            return lengthGap(planar(p[0], p[3]), planar(p[0], p[1])) >= kSideMargin;
        default:
            return true;
    }
}

// Squares and rectangles never get here, since quadIsClear accepts their first draw. The corners
// given here should themselves meet the margins, as they are not tested again.
void fixedQuad(ShapeArrays a, QuadKind kind, int& leanSign) {
    switch (kind) {
        case QuadKind::Rhombus:
            setQuad(a, {0, -3.f}, {-1.5f, 0}, {0, 3.f}, {1.5f, 0});
            return;
        case QuadKind::Trapezium:
            setQuad(a, {-3.5f, -2.f}, {-1.5f, 2.f}, {1.5f, 2.f}, {3.5f, -2.f});
            return;
        case QuadKind::Parallelogram:
            setParallelogram(a, 3.f, 2.f, 1.f);
            leanSign = 1;
            return;
        default:
            return;
    }
}

}  // namespace

float cornerDegrees(const engine::Vector3& at, const engine::Vector3& b, const engine::Vector3& c) {
    const float ux = b.x - at.x, uy = b.y - at.y, vx = c.x - at.x, vy = c.y - at.y;
    // The absolute cross product makes the result 0 to 180 degrees whichever way the corner turns.
    // A ray of zero length gives 0.
    return std::atan2(std::fabs(ux * vy - uy * vx), ux * vx + uy * vy) / kDegToRad;
}

float lengthGap(float a, float b) {
    // Lengths 4 and 3 give 0.25; the check on the longer one avoids dividing zero by zero.
    const float longer = std::max(a, b);
    return longer > 0.f ? std::fabs(a - b) / longer : 0.f;
}

bool buildQuad(ShapeArrays a, int kind, engine::Random& rng, int& leanSign) {
    // The last six indices repeat both faces with the winding reversed, so the figure has a front
    // face on either side.
    freshTables(a, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}, {0, 1, 2, 0, 2, 3, 0, 3, 2, 0, 2, 1}, 4);
    // Cleared before the range check, so a refused kind does not keep the sign of an earlier
    // parallelogram.
    leanSign = 0;
    if (kind < 0 || kind > static_cast<int>(QuadKind::Parallelogram)) return false;
    const auto k = static_cast<QuadKind>(kind);
    for (int i = 0; i < kRedrawTries; ++i) {
        drawQuad(a, k, rng, leanSign);
        if (quadIsClear(k, a.P)) return true;
    }
    engine::log::warning("PolygonCreator: no clear quadrilateral of kind " + std::to_string(kind) + " in " +
                         std::to_string(kRedrawTries) + " draws; the fixed one is shown");
    fixedQuad(a, k, leanSign);
    return true;
}

bool isAcute(const engine::Vector3& p0, const engine::Vector3& p1, const engine::Vector3& p2) {
    auto corner = [](const engine::Vector3& at, const engine::Vector3& b, const engine::Vector3& c) {
        const engine::Vector3 u = b - at;
        const engine::Vector3 v = c - at;
        return u.x * v.x + u.y * v.y + u.z * v.z;
    };
    // A positive dot product means an angle below 90 degrees. The strict comparison turns away
    // right angles and also coinciding points, whose product is 0.
    return corner(p0, p1, p2) > 0.f && corner(p1, p0, p2) > 0.f && corner(p2, p0, p1) > 0.f;
}

namespace {

void setTri(ShapeArrays a, engine::Vector2 v0, engine::Vector2 v1, engine::Vector2 v2) {
    a.P[0] = {v0.x, v0.y, 0.f};
    a.P[1] = {v1.x, v1.y, 0.f};
    a.P[2] = {v2.x, v2.y, 0.f};
}

void drawTri(ShapeArrays a, TriKind kind, engine::Random& rng) {
    switch (kind) {
        case TriKind::Scalene:
        case TriKind::Acute:
            scaleneRule(a, rng);
            return;
        case TriKind::Isoceles: {
            const float a0 = rng.range(1.5f, 2.5f);
            const float b = rng.range(2.5f, 4.f);
            const float y = rng.range(-b, -0.5f);
            // The apex sits at x = 0 above a base centred there, so the two slanted sides are
            // equal by construction.
            const float y1 = rng.range(0.5f, b);
            setTri(a, {-a0, y}, {0.f, y1}, {a0, y});
            return;
        }
        case TriKind::Right: {
            const float f = static_cast<float>(rng.rangeInclusive(2, 3));
            const float x0 = rng.range(-f, -1.f);
            const float x2 = rng.range(1.f, f);
            const float y = rng.range(-f, -1.f);
            const float y1 = rng.range(1.f, f);
            // The apex stands directly over corner 0, which makes that the right angle.
            setTri(a, {x0, y}, {x0, y1}, {x2, y});
            return;
        }
        case TriKind::Obtuse: {
            const float f = static_cast<float>(rng.rangeInclusive(2, 3));
            const float x0 = rng.range(-f, -1.f);
            const float x2 = rng.range(1.f, f);
            const float y = rng.range(-f, -1.f);
            // The apex is never to the right of corner 0, so the angle there is at least 90
            // degrees; triIsClear asks for the margin beyond that.
            const float x1 = rng.range(x0 - 2.f, x0);
            const float y1 = rng.range(1.f, f);
            setTri(a, {x0, y}, {x1, y1}, {x2, y});
            return;
        }
        // buildTri returns before drawing this kind, so there are no corners to set.
        case TriKind::Equilateral:
            return;
    }
}

// The drawn triangle keeps clear of the other kinds of its panel: a scalene one of the
// isosceles, an isosceles one of the equilateral; an acute one has no angle near 90 degrees and
// an obtuse one an angle well past it. Right triangles are clear as drawn.
bool triIsClear(TriKind kind, const std::vector<engine::Vector3>& p) {
    const float s01 = planar(p[0], p[1]), s12 = planar(p[1], p[2]), s02 = planar(p[0], p[2]);
    switch (kind) {
        case TriKind::Scalene:
            return lengthGap(s01, s12) >= kSideMargin && lengthGap(s12, s02) >= kSideMargin &&
                   lengthGap(s01, s02) >= kSideMargin;
        case TriKind::Isoceles:
            // Sides 01 and 12 are already equal, so comparing one of them with the base is enough.
            return lengthGap(s01, s02) >= kSideMargin;
        case TriKind::Acute:
            // isAcute is not redundant: if two corners coincide, cornerDegrees gives 0 at all
            // three and the upper limits alone would pass.
            return isAcute(p[0], p[1], p[2]) &&
                   cornerDegrees(p[0], p[1], p[2]) <= 90.f - kAngleMarginDegrees &&
                   cornerDegrees(p[1], p[0], p[2]) <= 90.f - kAngleMarginDegrees &&
                   cornerDegrees(p[2], p[0], p[1]) <= 90.f - kAngleMarginDegrees;
        case TriKind::Obtuse:
            // Corner 0 is where drawTri places the wide angle. An apex 0.2 to the left and 4 up
            // gives about 92.9 degrees and is drawn again.
            return cornerDegrees(p[0], p[1], p[2]) >= 90.f + kAngleMarginDegrees;
        default:
            return true;
    }
}

// These corners meet the margins of triIsClear; the scalene sides, for example, are about 5.66,
// 4.12 and 5, with a smallest gap of 0.12.
void fixedTri(ShapeArrays a, TriKind kind) {
    switch (kind) {
        case TriKind::Scalene:
            setTri(a, {-2.5f, -2.f}, {1.5f, 2.f}, {2.5f, -2.f});
            return;
        case TriKind::Isoceles:
            setTri(a, {-2.f, -2.f}, {0.f, 3.f}, {2.f, -2.f});
            return;
        case TriKind::Acute:
            setTri(a, {-2.f, -1.5f}, {0.25f, 2.f}, {2.f, -1.5f});
            return;
        case TriKind::Obtuse:
            setTri(a, {-1.5f, -1.5f}, {-2.8f, 2.f}, {2.5f, -1.5f});
            return;
        default:
            return;
    }
}

}  // namespace

TriDraw buildTri(ShapeArrays a, int kind, engine::Random& rng) {
    freshTables(a, {{0, 0}, {0, 1}, {1, 1}}, {0, 1, 2, 0, 2, 1}, 3);
    TriDraw out;
    // Returns built false with radius 0, which sets a bad kind apart from the equilateral one,
    // where built is false but the radius is positive.
    if (kind < 0 || kind > static_cast<int>(TriKind::Obtuse)) return out;
    const auto k = static_cast<TriKind>(kind);
    if (k == TriKind::Equilateral) {
        (void)rng.rangeInclusive(2, 3);  // drawn and never used, so the sequence of draws stays
        // The vertices are still zero at this point; the caller has to build the figure from this
        // radius of 2 or 3.
        out.equilateralRadius = rng.rangeInclusive(2, 3);
        return out;
    }
    // Set ahead of the loop because both ways out, a clear draw or the fixed corners, leave a
    // finished triangle.
    out.built = true;
    for (int i = 0; i < kRedrawTries; ++i) {
        drawTri(a, k, rng);
        if (triIsClear(k, a.P)) return out;
    }
    engine::log::warning("PolygonCreator: no clear triangle of kind " + std::to_string(kind) + " in " +
                         std::to_string(kRedrawTries) + " draws; the fixed one is shown");
    fixedTri(a, k);
    return out;
}

}  // namespace geometry
