/*
 * Computes where lines and circles meet and appends the points to the caller's list, which is not
 * cleared here. Pairs without a crossing are turned away first, and every result passes through
 * keep. Two points come out in an order that depends on the order of the inputs and on nine, so
 * swapping arguments can swap the results.
 */
#include "construction/workbench/crossings.h"

#include <cmath>

#include "engine/log/log.h"

namespace construction {

using engine::Vector2;

namespace {

Vector2 cw(Vector2 v) {
    return {v.y, -v.x};
}
Vector2 ccw(Vector2 v) {
    return {-v.y, v.x};
}
float length(Vector2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}
void keep(Vector2 p, std::vector<Vector2>& found) {
    // A degenerate pair must never put a non-finite point into the snap list.
    if (std::isfinite(p.x) && std::isfinite(p.y)) found.push_back(p);
}

}  // namespace

Vector2 unit(Vector2 v) {
    float m = length(v);
    return m > 0.00001f ? Vector2(v.x / m, v.y / m) : Vector2();
}

bool nearlyEqual(Vector2 a, Vector2 b) {
    Vector2 d = a - b;
    return d.x * d.x + d.y * d.y < 1e-10f;
}

bool exactlyEqual(Vector2 a, Vector2 b) {
    return a.x == b.x && a.y == b.y;
}

void circleCircle(Vector2 a, float ra, Vector2 b, float rb, bool nine, std::vector<Vector2>& found) {
    float d = length(b - a);
    // Touching, separate, nested and concentric circles give nothing.
    if (!(d < ra + rb && d > std::fabs(ra - rb))) return;
    // Distance from a to the common chord, then half the chord: with a at (0,0), b at (6,0) and
    // both radii 5, along is 3, h is 4 and the points are (3,4), then (3,-4).
    float along = (d * d + ra * ra - rb * rb) / (2.f * d);
    float h = std::sqrt(ra * ra - along * along);
    Vector2 foot = a + along * unit(b - a);
    Vector2 n;
    if (nine) {
        // The turn starts from the direction foot to a, so the order is reversed against the other
        // branch when the foot is at a or on the side away from b.
        Vector2 v = a - foot;
        if (length(v) <= 0.00001f) v = b - a;
        n = cw(unit(v));
    } else {
        n = ccw(unit(b - a));
    }
    keep(foot + h * n, found);
    keep(foot - h * n, found);
}

void lineLine(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, std::vector<Vector2>& found) {
    if (exactlyEqual(p1, p2) || exactlyEqual(p3, p4)) return;
    // Two vertical lines are parallel; a single one passes, its slope being infinite and so
    // unequal to the other.
    if (p1.x == p2.x && p3.x == p4.x) return;
    float s1 = (p1.y - p2.y) / (p1.x - p2.x);
    float s2 = (p3.y - p4.y) / (p3.x - p4.x);
    if (s1 == s2) return;
    float det = (p1.x - p2.x) * (p3.y - p4.y) - (p1.y - p2.y) * (p3.x - p4.x);
    if (det == 0.f) return;
    float a = p1.x * p2.y - p1.y * p2.x;
    float b = p3.x * p4.y - p3.y * p4.x;
    float x = (a * (p3.x - p4.x) - (p1.x - p2.x) * b) / det;
    float y = (a * (p3.y - p4.y) - (p1.y - p2.y) * b) / det;
    keep({x, y}, found);
}

void lineCircle(Vector2 p0, Vector2 p1, Vector2 c, float r, bool nine, std::vector<Vector2>& found) {
    bool horizontal = p1.y - p0.y == 0.f;
    bool vertical = p1.x - p0.x == 0.f;
    if (horizontal) engine::log::error("Error: Slope of the line is Zero");
    if (vertical) engine::log::error("Error: Slope of the line is -Infinity");
    if (horizontal && vertical) return;

    Vector2 q;
    if (horizontal) {
        q = {c.x, p0.y};
    } else if (vertical) {
        q = {p0.x, c.y};
    } else {
        Vector2 dir = p1 - p0;
        float t = ((c.x - p0.x) * dir.x + (c.y - p0.y) * dir.y) / (dir.x * dir.x + dir.y * dir.y);
        q = p0 + t * dir;
    }

    // With the line through the centre, c - q gives no direction, so the points are not built from
    // the foot.
    if (nearlyEqual(q, c)) {
        if (nine) {
            Vector2 u = unit(p1 - p0);
            keep(c - r * u, found);
            keep(c + r * u, found);
        } else {
            keep(c + r * unit(p0 - c), found);
            keep(c + r * unit(p1 - c), found);
        }
        return;
    }
    float d = length(c - q);
    if (d == r) {
        keep(q, found);
    } else if (d < r) {
        // For the line y = 3 and a circle of radius 5 at the origin, d is 3, h is 4 and the points
        // are (-4,3), then (4,3).
        float h = std::sqrt(r * r - d * d);
        Vector2 v = unit(c - q);
        keep(q + h * cw(v), found);
        keep(q + h * ccw(v), found);
    }
}

}  // namespace construction
