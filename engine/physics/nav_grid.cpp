/*
 * Plans a walkable path round standing colliders on a flat grid laid over the start, the goal and
 * a margin. planPath() collects the obstacles between foot and head height as convex outlines,
 * marks the cells they touch in raw, and widens them by the agent's radius into blocked. If the
 * straight line is not clear, aStar() searches the open cells and the result is thinned to the
 * corners where the view ends. The order matters: blocked starts as a copy of raw, widening comes
 * next, and only then are the two ends freed. The grid lives for one call.
 */
#include "engine/physics/nav_grid.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <queue>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/vector2.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/nav_mesh_agent.h"
#include "engine/physics/physics_world.h"

namespace engine {

namespace {

// What rises less than this above the feet is ground, not an obstacle.
constexpr float kClimb = 0.1f;
constexpr float kMinCell = 0.05f;
// Long paths get coarser cells instead of more of them, which bounds memory and search time.
constexpr int kMaxSide = 512;
constexpr int kFootprintDirections = 16;

using Polygon = std::vector<Vector2>;  // (x, z), convex, in order round it

struct Grid {
    float x0 = 0.f, z0 = 0.f, cell = 1.f;
    int nx = 0, nz = 0;
    std::vector<std::uint8_t> raw;      // an obstacle's footprint touches the cell
    std::vector<std::uint8_t> blocked;  // within the agent's radius of one

    bool inside(int i, int j) const { return i >= 0 && j >= 0 && i < nx && j < nz; }
    size_t at(int i, int j) const {
        return static_cast<size_t>(j) * static_cast<size_t>(nx) + static_cast<size_t>(i);
    }
    // floor rather than a plain cast, because a cast would turn -0.5 into column 0 and let a place
    // outside the grid count as inside.
    int column(float x) const { return static_cast<int>(std::floor((x - x0) / cell)); }
    int row(float z) const { return static_cast<int>(std::floor((z - z0) / cell)); }
    Vector2 centre(int i, int j) const {
        return {x0 + (static_cast<float>(i) + 0.5f) * cell, z0 + (static_cast<float>(j) + 0.5f) * cell};
    }
    bool open(int i, int j) const { return inside(i, j) && !blocked[at(i, j)]; }

    // Nothing blocked along the segment (sampled at a quarter cell).
    bool clear(Vector2 a, Vector2 b) const {
        float length = (b - a).magnitude();
        // At least one step, so both ends are sampled even when they coincide; a length of 1 with
        // cells of 0.25 takes 16 steps.
        int steps = std::max(1, static_cast<int>(std::ceil(length / (cell * 0.25f))));
        for (int s = 0; s <= steps; ++s) {
            Vector2 p = Vector2::lerp(a, b, static_cast<float>(s) / static_cast<float>(steps));
            if (!open(column(p.x), row(p.y))) return false;
        }
        return true;
    }
};

// Separating axes: the cell's sides and the polygon's edge normals.
bool overlapsCell(const Polygon& p, float cx0, float cz0, float cx1, float cz1) {
    float mnx = p[0].x, mxx = p[0].x, mnz = p[0].y, mxz = p[0].y;
    for (const Vector2& v : p) {
        mnx = std::min(mnx, v.x), mxx = std::max(mxx, v.x);
        mnz = std::min(mnz, v.y), mxz = std::max(mxz, v.y);
    }
    if (mxx < cx0 || mnx > cx1 || mxz < cz0 || mnz > cz1) return false;
    const Vector2 corners[4] = {{cx0, cz0}, {cx1, cz0}, {cx1, cz1}, {cx0, cz1}};
    for (size_t i = 0; i < p.size() && p.size() > 1; ++i) {
        Vector2 e = p[(i + 1) % p.size()] - p[i];
        Vector2 n(-e.y, e.x);
        if (n.sqrMagnitude() < 1e-12f) continue;
        float pmin = Vector2::dot(n, p[0]), pmax = pmin;
        for (const Vector2& v : p)
            pmin = std::min(pmin, Vector2::dot(n, v)), pmax = std::max(pmax, Vector2::dot(n, v));
        float smin = Vector2::dot(n, corners[0]), smax = smin;
        for (const Vector2& c : corners)
            smin = std::min(smin, Vector2::dot(n, c)), smax = std::max(smax, Vector2::dot(n, c));
        if (smax < pmin || smin > pmax) return false;
    }
    return true;
}

void fill(Grid& g, const Polygon& p) {
    if (p.empty()) return;
    float mnx = p[0].x, mxx = p[0].x, mnz = p[0].y, mxz = p[0].y;
    for (const Vector2& v : p) {
        mnx = std::min(mnx, v.x), mxx = std::max(mxx, v.x);
        mnz = std::min(mnz, v.y), mxz = std::max(mxz, v.y);
    }
    int i0 = std::max(0, g.column(mnx)), i1 = std::min(g.nx - 1, g.column(mxx));
    int j0 = std::max(0, g.row(mnz)), j1 = std::min(g.nz - 1, g.row(mxz));
    for (int j = j0; j <= j1; ++j)
        for (int i = i0; i <= i1; ++i) {
            float cx = g.x0 + static_cast<float>(i) * g.cell, cz = g.z0 + static_cast<float>(j) * g.cell;
            if (overlapsCell(p, cx, cz, cx + g.cell, cz + g.cell)) g.raw[g.at(i, j)] = 1;
        }
}

// The outline seen from above, from the shape's farthest points round the compass.
Polygon convexFootprint(const btConvexShape& shape, const btTransform& pose) {
    Polygon out;
    for (int k = 0; k < kFootprintDirections; ++k) {
        float a = 6.2831853f * static_cast<float>(k) / kFootprintDirections;
        btVector3 dir(std::cos(a), 0.f, std::sin(a));
        // The support query works in the shape's own space, so the direction is turned back by the
        // transposed basis, which for a rotation is its inverse.
        btVector3 p = pose * shape.localGetSupportingVertex(pose.getBasis().transpose() * dir);
        Vector2 v(p.x(), p.z());
        // A box answers several neighbouring directions with the same corner; repeats are dropped
        // here, and the wrap from last to first below.
        if (out.empty() || (v - out.back()).sqrMagnitude() > 1e-10f) out.push_back(v);
    }
    if (out.size() > 1 && (out.front() - out.back()).sqrMagnitude() <= 1e-10f) out.pop_back();
    return out;
}

// Keeps the part of a polygon on one side of a height.
std::vector<Vector3> clipHeight(const std::vector<Vector3>& in, float y, bool keepAbove) {
    std::vector<Vector3> out;
    for (size_t i = 0; i < in.size(); ++i) {
        const Vector3& a = in[i];
        const Vector3& b = in[(i + 1) % in.size()];
        bool aIn = keepAbove ? a.y >= y : a.y <= y;
        bool bIn = keepAbove ? b.y >= y : b.y <= y;
        if (aIn) out.push_back(a);
        // The ends lie on different sides, so their heights differ and the division is defined:
        // from 0 to 2 with y at 0.5 the point is a quarter of the way.
        if (aIn != bIn) out.push_back(Vector3::lerpUnclamped(a, b, (y - a.y) / (b.y - a.y)));
    }
    return out;
}

// A mesh's triangles between the heights, each seen from above.
void meshFootprints(const MeshCollider& m, float lo, float hi, std::vector<Polygon>& out) {
    const Transform& t = m.transform();
    const auto& v = m.vertices();
    const auto& tris = m.triangles();
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        std::vector<Vector3> corners;
        for (size_t k = 0; k < 3; ++k) {
            int index = tris[i + k];
            if (index < 0 || static_cast<size_t>(index) >= v.size()) break;
            corners.push_back(t.transformPoint(v[static_cast<size_t>(index)]));
        }
        if (corners.size() != 3) continue;
        // Floor below lo and ceiling above hi vanish here. An upright wall is left with an outline
        // that is only a line, and overlapsCell() still marks the cells it crosses.
        corners = clipHeight(clipHeight(corners, lo, true), hi, false);
        if (corners.empty()) continue;
        Polygon p;
        for (const Vector3& c : corners) p.emplace_back(c.x, c.z);
        out.push_back(std::move(p));
    }
}

bool movesWithAnAgent(const GameObject& o, const GameObject* agent) {
    // Walking up the parents also catches colliders on child objects; other agents are skipped
    // too, so agents do not plan round each other.
    for (const GameObject* p = &o; p; p = p->parent())
        if (p == agent || p->getComponent<NavMeshAgent>()) return true;
    return false;
}

std::vector<Polygon> obstacles(const PhysicsWorld& world, const NavQuery& q, float lo, float hi,
                               const Grid& g) {
    std::vector<Polygon> out;
    float rx1 = g.x0 + static_cast<float>(g.nx) * g.cell, rz1 = g.z0 + static_cast<float>(g.nz) * g.cell;
    for (const ColliderEntry* e : world.colliders()) {
        const Collider* c = e->collider;
        // Triggers do not block, and colliders carried by a body or a controller may move, so the
        // plan leaves them out.
        if (!c || c->isTrigger || e->attached || c->carriesBody() || !e->shape) continue;
        if (movesWithAnAgent(c->gameObject(), q.agent)) continue;
        btTransform pose = PhysicsWorld::shapePose(*c);
        btVector3 mn, mx;
        e->shape->getAabb(pose, mn, mx);
        if (!(mx.y() > lo && mn.y() < hi)) continue;
        if (mx.x() < g.x0 || mn.x() > rx1 || mx.z() < g.z0 || mn.z() > rz1) continue;
        // A convex shape is outlined as a whole; a concave mesh must go triangle by triangle, or
        // its hollows would be filled. Anything else falls back to its bounding box.
        if (e->shape->isConvex()) {
            out.push_back(convexFootprint(*static_cast<const btConvexShape*>(e->shape.get()), pose));
        } else if (auto* mesh = dynamic_cast<const MeshCollider*>(c)) {
            meshFootprints(*mesh, lo, hi, out);
        } else {
            out.push_back({{mn.x(), mn.z()}, {mx.x(), mn.z()}, {mx.x(), mx.z()}, {mn.x(), mx.z()}});
        }
    }
    return out;
}

void widen(Grid& g, float radius) {
    int reach = static_cast<int>(std::ceil(radius / g.cell));
    float limit = radius * radius + 1e-6f;
    for (int j = 0; j < g.nz; ++j)
        for (int i = 0; i < g.nx; ++i) {
            if (!g.raw[g.at(i, j)]) continue;
            for (int dj = -reach; dj <= reach; ++dj)
                for (int di = -reach; di <= reach; ++di) {
                    // With radius 1 and cells of 0.5 reach is 2: the offset (2, 0) has a squared
                    // distance of 1 and is blocked, (2, 1) has 1.25 and stays open. Reading raw
                    // and writing blocked keeps the widening from spreading further.
                    float d2 = static_cast<float>(di * di + dj * dj) * g.cell * g.cell;
                    if (d2 <= limit && g.inside(i + di, j + dj)) g.blocked[g.at(i + di, j + dj)] = 1;
                }
        }
}

// An end may stand closer to an obstacle than the radius: its surroundings are walkable.
void freeAround(Grid& g, Vector2 p, float radius) {
    // Cells in raw stay blocked, so an end is freed from the widened margin only, not from an
    // obstacle itself.
    float r = radius + g.cell;
    int i0 = g.column(p.x - r), i1 = g.column(p.x + r), j0 = g.row(p.y - r), j1 = g.row(p.y + r);
    for (int j = j0; j <= j1; ++j)
        for (int i = i0; i <= i1; ++i)
            if (g.inside(i, j) && !g.raw[g.at(i, j)] && (g.centre(i, j) - p).magnitude() <= r)
                g.blocked[g.at(i, j)] = 0;
}

std::optional<std::vector<int>> aStar(const Grid& g, int start, int goal) {
    const float diagonal = 1.41421356f;
    auto heuristic = [&](int n) {
        float dx = std::fabs(static_cast<float>(n % g.nx - goal % g.nx));
        float dz = std::fabs(static_cast<float>(n / g.nx - goal / g.nx));
        // The distance when nothing is in the way, so 3 columns and 1 row cost about 3.41. It does
        // not exceed the true cost, which makes the first arrival at the goal a shortest way.
        return std::max(dx, dz) + (diagonal - 1.f) * std::min(dx, dz);
    };
    size_t count = static_cast<size_t>(g.nx) * static_cast<size_t>(g.nz);
    std::vector<float> cost(count, std::numeric_limits<float>::infinity());
    std::vector<int> from(count, -1);
    std::vector<std::uint8_t> done(count, 0);
    using Item = std::pair<float, int>;
    std::priority_queue<Item, std::vector<Item>, std::greater<Item>> open;
    cost[static_cast<size_t>(start)] = 0.f;
    open.push({heuristic(start), start});
    while (!open.empty()) {
        int n = open.top().second;
        open.pop();
        // A cell is pushed again each time a cheaper way is found; the dearer entries surface
        // later and are dropped here.
        if (done[static_cast<size_t>(n)]) continue;
        done[static_cast<size_t>(n)] = 1;
        if (n == goal) break;
        int i = n % g.nx, j = n / g.nx;
        for (int dj = -1; dj <= 1; ++dj)
            for (int di = -1; di <= 1; ++di) {
                if (!di && !dj) continue;
                if (!g.open(i + di, j + dj)) continue;
                // No cutting a blocked corner.
                if (di && dj && (!g.open(i + di, j) || !g.open(i, j + dj))) continue;
                int m = static_cast<int>(g.at(i + di, j + dj));
                float c = cost[static_cast<size_t>(n)] + (di && dj ? diagonal : 1.f);
                if (c >= cost[static_cast<size_t>(m)]) continue;
                cost[static_cast<size_t>(m)] = c;
                from[static_cast<size_t>(m)] = n;
                open.push({c + heuristic(m), m});
            }
    }
    if (!done[static_cast<size_t>(goal)]) return std::nullopt;
    std::vector<int> cells;
    for (int n = goal; n != -1; n = from[static_cast<size_t>(n)]) cells.push_back(n);
    std::reverse(cells.begin(), cells.end());
    return cells;
}

}  // namespace

std::optional<std::vector<Vector3>> planPath(const PhysicsWorld* world, const NavQuery& q) {
    Vector2 s(q.start.x, q.start.z), t(q.goal.x, q.goal.z);
    float radius = std::isfinite(q.radius) ? std::max(q.radius, 0.f) : 0.f;
    float height = std::isfinite(q.height) ? q.height : 0.f;
    float distance = (t - s).magnitude();
    float pad = std::max(distance, 4.f + 4.f * radius);
    Grid g;
    g.x0 = std::min(s.x, t.x) - pad;
    g.z0 = std::min(s.y, t.y) - pad;
    float w = std::fabs(s.x - t.x) + 2.f * pad, d = std::fabs(s.y - t.y) + 2.f * pad;
    // Catches NaN, infinite and overflowing sizes before they are cast to int.
    if (!std::isfinite(w * d)) return std::nullopt;
    // For 10 units along x and radius 0.5 the pad is 10 and the area 30 by 20; half the radius
    // decides the cell, 0.25, giving 120 by 80 cells.
    g.cell = std::max({radius * 0.5f, kMinCell, std::max(w, d) / kMaxSide});
    g.nx = std::max(1, static_cast<int>(std::ceil(w / g.cell)));
    g.nz = std::max(1, static_cast<int>(std::ceil(d / g.cell)));
    g.raw.assign(static_cast<size_t>(g.nx) * static_cast<size_t>(g.nz), 0);

    // The band is at least kClimb thick, so an agent of no height still meets obstacles.
    float lo = q.start.y + kClimb, hi = q.start.y + std::max(height, 2.f * kClimb);
    if (world)
        for (const Polygon& p : obstacles(*world, q, lo, hi, g)) fill(g, p);
    g.blocked = g.raw;
    widen(g, radius);
    freeAround(g, s, radius);
    freeAround(g, t, radius);

    int si = g.column(s.x), sj = g.row(s.y), ti = g.column(t.x), tj = g.row(t.y);
    // A goal inside an obstacle has no path, though one merely within the radius of it was freed
    // above.
    if (!g.inside(ti, tj) || g.raw[g.at(ti, tj)]) return std::nullopt;
    if (g.clear(s, t)) return std::vector<Vector3>{q.goal};
    // The start may lie inside a footprint; the way out counts from its cell.
    g.blocked[g.at(si, sj)] = 0;
    auto cells = aStar(g, static_cast<int>(g.at(si, sj)), static_cast<int>(g.at(ti, tj)));
    if (!cells) return std::nullopt;

    std::vector<Vector2> points{s};
    // The first and last cells are left out because the exact start and goal stand in for their
    // centres.
    for (size_t k = 1; k + 1 < cells->size(); ++k) {
        int n = (*cells)[k];
        points.push_back(g.centre(n % g.nx, n / g.nx));
    }
    points.push_back(t);
    // Straight on while the way is clear; a corner where it stops being so.
    std::vector<Vector3> corners;
    Vector2 anchor = s;
    for (size_t k = 1; k < points.size(); ++k) {
        bool last = k + 1 == points.size();
        // If the anchor sees point 2 but not point 3, point 2 becomes a corner and the new anchor.
        // The test for last comes first, as there is then no next point to look at.
        if (last || !g.clear(anchor, points[k + 1])) {
            if (last) break;
            anchor = points[k];
            corners.emplace_back(anchor.x, q.start.y, anchor.y);
        }
    }
    // Corners carry the start's height, the goal its own; the start itself is not part of the
    // path.
    corners.push_back(q.goal);
    return corners;
}

}  // namespace engine
