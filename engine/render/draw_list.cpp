/*
 * Gathers what one camera should draw in a frame into a DrawList. Lights are planned first,
 * because each lit mesh then picks the ones that reach it and stores their indexes into the list.
 * Meshes and particles are filtered by the camera's culling mask, while lights are not. The list
 * holds plain pointers to objects, meshes and materials, so it must not be used after any of those
 * is destroyed. The caller has to keep the same DrawWarnings from frame to frame, or its warnings
 * repeat.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"

namespace engine {

namespace {

constexpr float kHighlightBrighten = 0.35f;

bool finite(float v) {
    return std::isfinite(v);
}
bool finite(const Vector3& v) {
    return finite(v.x) && finite(v.y) && finite(v.z);
}
bool finite(const Color& c) {
    return finite(c.r) && finite(c.g) && finite(c.b) && finite(c.a);
}
bool finite(const Matrix4x4& m) {
    const float* d = m.data();
    for (int i = 0; i < 16; ++i)
        if (!finite(d[i])) return false;
    return true;
}

bool visibleTo(const Camera& camera, const GameObject& o) {
    // Each layer is one bit of the mask, so layer 3 tests the value 8. The & 31 keeps the shift
    // within the width of an int; layer 33 is treated as layer 1.
    return (camera.cullingMask & (1 << (o.layer & 31))) != 0;
}

// The renderer's own instance wins over the shared material. The result can be null, which
// planMeshes handles with a white colour and a default shader.
const Material* effectiveMaterial(Renderer& r) {
    if (r.hasMaterialInstance()) return &r.material();
    return r.sharedMaterial().get();
}

// Not clamped, so a bright light may exceed 1 per channel. Alpha is fixed at 1 and takes no part
// in the intensity.
Color scaled(const Color& c, float k) {
    return Color(c.r * k, c.g * k, c.b * k, 1.f);
}

bool lightIsFinite(const Light& l) {
    const Transform& t = l.transform();
    return finite(l.intensity) && finite(l.range) && finite(l.spotAngle) && finite(l.color) &&
           finite(t.position()) && finite(t.forward());
}

// Local lights whose range reaches the box, strongest at its nearest point first.
void pickLights(const DrawList& list, const Bounds& box, MeshDraw& d) {
    std::vector<std::pair<float, int>> reach;
    for (size_t i = 0; i < list.lights.size(); ++i) {
        const LocalLight& l = list.lights[i];
        float dist = (box.closestPoint(l.position) - l.position).magnitude();
        // Also protects the division below: planLights lets no light with a range of 0 or less
        // into the list.
        if (dist >= l.range) continue;
        // The brightest channel fades linearly to zero at the range. A light of colour (2, 1, 0)
        // and range 10 at distance 4 scores 2 * 0.6 = 1.2.
        float strength = std::max({l.color.r, l.color.g, l.color.b}) * (1.f - dist / l.range);
        reach.emplace_back(strength, static_cast<int>(i));
    }
    // Stable, so equally strong lights keep their list order and the choice among them does not
    // depend on the sort.
    std::stable_sort(reach.begin(), reach.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    d.lightCount = static_cast<int>(std::min<size_t>(reach.size(), kMaxLightsPerDraw));
    for (int i = 0; i < d.lightCount; ++i)
        d.lights[static_cast<size_t>(i)] = reach[static_cast<size_t>(i)].second;
}

void planLights(World& world, DrawList& list, DrawWarnings& warnings) {
    const Light* sun = nullptr;
    for (Light* l : world.findObjectsOfType<Light>()) {
        if (!l->isActiveAndEnabled()) continue;
        if (!lightIsFinite(*l)) {
            warnings.warnOnce(*l, "light",
                              "Light '" + l->gameObject().name +
                                  "' has a non-finite intensity, range, angle, colour or "
                                  "place; it gives no light");
            continue;
        }
        if (l->type == LightType::Directional) {
            // The comparison is strict, so the first of several equally intense lights stays the
            // sun. Only intensity counts here, not colour.
            if (!sun || l->intensity > sun->intensity) sun = l;
        } else if (l->type == LightType::Point || l->type == LightType::Spot) {
            if (l->range <= 0.f || l->intensity <= 0.f) continue;
            LocalLight out;
            out.position = l->transform().position();
            out.direction = l->transform().forward();
            out.color = scaled(l->color, l->intensity);
            out.range = l->range;
            // A 30 degree spot stores cos(15°), about 0.966. Capping the angle at 179 keeps the
            // cosine above 0, well apart from the -1 that marks a point light.
            if (l->type == LightType::Spot)
                out.cosHalfAngle = std::cos(std::clamp(l->spotAngle, 0.f, 179.f) * 0.5f * mathf::Deg2Rad);
            list.lights.push_back(out);
        }
    }
    // Without a directional light the SunLight defaults stay in place, including their higher
    // ambient of 0.55.
    if (sun) list.sun = {sun->transform().forward(), scaled(sun->color, sun->intensity), 0.4f};
}

void planMeshes(World& world, const Camera& camera, DrawList& list, DrawWarnings& warnings) {
    Vector3 camPos = camera.transform().position();
    for (MeshRenderer* r : world.findObjectsOfType<MeshRenderer>()) {
        if (!r->enabled() || !visibleTo(camera, r->gameObject())) continue;
        auto* filter = r->gameObject().getComponent<MeshFilter>();
        if (!filter || !filter->sharedMesh) continue;
        const Mesh& mesh = *filter->sharedMesh;
        if (mesh.vertices.empty() || mesh.triangles.size() < 3) continue;
        MeshDraw d;
        d.object = &r->gameObject();
        d.mesh = &mesh;
        d.model = r->transform().localToWorldMatrix();
        // Tested before the distance is computed, since a NaN from this object's position would
        // break the ordering that the sort below relies on.
        if (!mesh.allFinite() || !finite(d.model)) {
            warnings.warnOnce(*r, "mesh",
                              "Mesh '" + mesh.name + "' of '" + r->gameObject().name +
                                  "' has non-finite vertices or a non-finite transform; it is not drawn");
            continue;
        }
        d.material = effectiveMaterial(*r);
        d.color = d.material ? d.material->color : Color::white();
        d.shader = d.material ? d.material->shader : Shader();
        d.lit = d.shader.lit();
        d.brighten = d.shader.brightens() ? kHighlightBrighten : 0.f;
        // Any one reason is enough: a material with alpha 0.5 blends even when its shader and
        // render mode are opaque. The 0.999 limit lets an alpha that is 1 but for rounding still
        // count as opaque.
        d.blend = d.shader.blends() || (d.material && d.material->renderMode == RenderMode::Transparent) ||
                  d.color.a < 0.999f;
        d.distance = (r->transform().position() - camPos).sqrMagnitude();
        // Needs list.lights to be complete, as the stored indexes refer to it. An unlit mesh keeps
        // a lightCount of 0.
        if (d.lit) pickLights(list, r->bounds(), d);
        (d.blend ? list.transparent : list.opaque).push_back(d);
    }
    // Blending needs the farther surfaces drawn first: squared distances 9, 25, 4 become 25, 9, 4.
    // Opaque meshes stay in the order they were found.
    std::stable_sort(list.transparent.begin(), list.transparent.end(),
                     [](const MeshDraw& a, const MeshDraw& b) { return a.distance > b.distance; });
}

void planParticles(World& world, const Camera& camera, DrawList& list, DrawWarnings& warnings) {
    for (ParticleSystem* ps : world.findObjectsOfType<ParticleSystem>()) {
        if (!visibleTo(camera, ps->gameObject())) continue;
        for (const auto& p : ps->particles()) {
            // Drops single particles, not the whole system. It has to come before the test for
            // invisible ones, because NaN compares false and would pass that test.
            if (!finite(p.position) || !finite(p.size) || !finite(p.color)) {
                warnings.warnOnce(*ps, "particles",
                                  "Particles of '" + ps->gameObject().name +
                                      "' have a non-finite size, place or colour; they are not drawn");
                continue;
            }
            if (p.color.a <= 0.f || p.size <= 0.f) continue;
            list.particles.push_back({p.position, p.size, p.color});
        }
    }
}

}  // namespace

bool DrawWarnings::warnOnce(const EngineObject& object, const std::string& topic,
                            const std::string& message) {
    // The insert fails when the pair is already known, which makes test and record one step.
    // Entries are never removed, so an object that recovers and goes bad again stays silent on
    // that topic.
    if (!warned_.emplace(object.instanceId(), topic).second) return false;
    log::warning(message);
    return true;
}

DrawList planDraws(World& world, const Camera& camera, DrawWarnings& warnings) {
    DrawList list;
    planLights(world, list, warnings);
    planMeshes(world, camera, list, warnings);
    planParticles(world, camera, list, warnings);
    return list;
}

}  // namespace engine
