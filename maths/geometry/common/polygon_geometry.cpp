#include "maths/geometry/common/polygon_geometry.h"

#include <cmath>

#include "engine/log/log.h"

namespace geometry {

namespace {

constexpr float kDegToRad = 0.017453292f;
constexpr float kJitter = 0.35f;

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
    const float x1 = rng.range(x0, x2);
    const float y1 = rng.range(1.f, f);
    a.P[0] = {x0, y, 0.f};
    a.P[1] = {x1, y1, 0.f};
    a.P[2] = {x2, y, 0.f};
}

}  // namespace

int regularVertexCount(int regularIndex) {
    static constexpr int counts[] = {3, 3, 4, 5, 6, 8};
    if (regularIndex < 0 || regularIndex > 5) return 0;
    return counts[regularIndex];
}

void buildRegular(ShapeArrays a, int n, int radius, bool isRandom, bool zJitter, engine::Random& rng) {
    if (n < 3) return;
    a.P.assign(static_cast<size_t>(n), engine::Vector3(0.f, 0.f, 0.f));
    a.UV.assign(static_cast<size_t>(n), engine::Vector2(0.f, 0.f));
    a.Triangles.assign(static_cast<size_t>(3 * (n - 2)), 0);
    const float r = static_cast<float>(radius);
    for (int i = 0; i < n; ++i) {
        const float angle = static_cast<float>(i * (360 / n)) * kDegToRad;
        engine::Vector3 v(std::sin(angle) * r, std::cos(angle) * r, 0.f);
        if (isRandom) {
            const float jx = rng.range(-kJitter, kJitter);
            const float jy = rng.range(-kJitter, kJitter);
            const float jz = zJitter ? rng.range(-kJitter, kJitter) : 0.f;
            v = v + engine::Vector3(jx, jy, jz);
        }
        a.P[static_cast<size_t>(i)] = v;
        a.UV[static_cast<size_t>(i)] = engine::Vector2(v.x, v.y);
    }
    for (int i = 2; i < n; ++i) {
        const size_t at = static_cast<size_t>(3 * (i - 2));
        a.Triangles[at] = 0;
        a.Triangles[at + 1] = i - 1;
        a.Triangles[at + 2] = i;
    }
}

bool buildQuad(ShapeArrays a, int kind, engine::Random& rng, int& leanSign) {
    freshTables(a, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}, {0, 1, 2, 0, 2, 3, 0, 3, 2, 0, 2, 1}, 4);
    leanSign = 0;
    auto set = [&a](engine::Vector2 v0, engine::Vector2 v1, engine::Vector2 v2, engine::Vector2 v3) {
        a.P[0] = {v0.x, v0.y, 0.f};
        a.P[1] = {v1.x, v1.y, 0.f};
        a.P[2] = {v2.x, v2.y, 0.f};
        a.P[3] = {v3.x, v3.y, 0.f};
    };
    switch (static_cast<QuadKind>(kind)) {
        case QuadKind::Square: {
            const float s = rng.range(2.f, 4.f);
            set({-s, -s}, {-s, s}, {s, s}, {s, -s});
            return true;
        }
        case QuadKind::Rectangle: {
            const float w = rng.range(2.25f, 4.f);
            const float h = rng.range(0.5f, w - 0.75f);
            set({-w, -h}, {-w, h}, {w, h}, {w, -h});
            return true;
        }
        case QuadKind::Rhombus: {
            const float a0 = rng.range(2.f, 4.f);
            const float b = rng.range(0.5f, a0);
            set({0, -a0}, {-b, 0}, {0, a0}, {b, 0});
            return true;
        }
        case QuadKind::Trapezium: {
            const float a0 = rng.range(2.f, 4.f);
            const float c = rng.range(a0, a0 + 1.75f);
            const float e = rng.range(0.25f, a0);
            set({-c, -a0}, {-e, a0}, {e, a0}, {c, -a0});
            return true;
        }
        case QuadKind::Parallelogram: {
            const float s = rng.range(2.f, 4.f);
            const int k = rng.rangeInclusive(0, 1);
            const float t = rng.range(2.f, 4.f);
            const float g = k == 0 ? 1.f : -1.f;
            const float f = g * s;
            const float u = g * t;
            set({0.5f - f, -u}, {-0.5f - f, u}, {f - 0.5f, u}, {f + 0.5f, -u});
            leanSign = k == 0 ? 1 : -1;
            return true;
        }
    }
    return false;
}

bool isAcute(const engine::Vector3& p0, const engine::Vector3& p1, const engine::Vector3& p2) {
    auto corner = [](const engine::Vector3& at, const engine::Vector3& b, const engine::Vector3& c) {
        const engine::Vector3 u = b - at;
        const engine::Vector3 v = c - at;
        return u.x * v.x + u.y * v.y + u.z * v.z;
    };
    return corner(p0, p1, p2) > 0.f && corner(p1, p0, p2) > 0.f && corner(p2, p0, p1) > 0.f;
}

TriDraw buildTri(ShapeArrays a, int kind, engine::Random& rng) {
    freshTables(a, {{0, 0}, {0, 1}, {1, 1}}, {0, 1, 2, 0, 2, 1}, 3);
    TriDraw out;
    switch (static_cast<TriKind>(kind)) {
        case TriKind::Scalene:
            scaleneRule(a, rng);
            out.built = true;
            return out;
        case TriKind::Acute: {
            for (int i = 0; i < kAcuteTries; ++i) {
                scaleneRule(a, rng);
                if (isAcute(a.P[0], a.P[1], a.P[2])) {
                    out.built = true;
                    return out;
                }
            }
            engine::log::warning("PolygonCreator: no acute triangle in " + std::to_string(kAcuteTries) +
                                 " draws; the fixed one is shown");
            a.P[0] = {-2.f, -1.5f, 0.f};
            a.P[1] = {0.25f, 2.f, 0.f};
            a.P[2] = {2.f, -1.5f, 0.f};
            out.built = true;
            return out;
        }
        case TriKind::Isoceles: {
            const float a0 = rng.range(1.5f, 2.5f);
            const float b = rng.range(2.5f, 4.f);
            const float y = rng.range(-b, -0.5f);
            const float y1 = rng.range(0.5f, b);
            a.P[0] = {-a0, y, 0.f};
            a.P[1] = {0.f, y1, 0.f};
            a.P[2] = {a0, y, 0.f};
            out.built = true;
            return out;
        }
        case TriKind::Right: {
            const float f = static_cast<float>(rng.rangeInclusive(2, 3));
            const float x0 = rng.range(-f, -1.f);
            const float x2 = rng.range(1.f, f);
            const float y = rng.range(-f, -1.f);
            const float y1 = rng.range(1.f, f);
            a.P[0] = {x0, y, 0.f};
            a.P[1] = {x0, y1, 0.f};
            a.P[2] = {x2, y, 0.f};
            out.built = true;
            return out;
        }
        case TriKind::Obtuse: {
            const float f = static_cast<float>(rng.rangeInclusive(2, 3));
            const float x0 = rng.range(-f, -1.f);
            const float x2 = rng.range(1.f, f);
            const float y = rng.range(-f, -1.f);
            const float x1 = rng.range(x0 - 2.f, x0);
            const float y1 = rng.range(1.f, f);
            a.P[0] = {x0, y, 0.f};
            a.P[1] = {x1, y1, 0.f};
            a.P[2] = {x2, y, 0.f};
            out.built = true;
            return out;
        }
        case TriKind::Equilateral:
            (void)rng.rangeInclusive(2, 3);  // drawn and never used, so the sequence of draws stays
            out.equilateralRadius = rng.rangeInclusive(2, 3);
            return out;
    }
    return out;
}

}  // namespace geometry
