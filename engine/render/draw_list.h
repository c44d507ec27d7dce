#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/vector3.h"
#include "engine/render/shader.h"

namespace engine {

class Camera;
class EngineObject;
class GameObject;
class Material;
class Mesh;
class World;

// The brightest directional light, or a soft default from above when there is none.
struct SunLight {
    Vector3 direction{0.3f, -1.f, 0.6f};
    // Colour times intensity.
    Color color = Color::white();
    float ambient = 0.55f;
};

// A point or spot light as the window uses it.
struct LocalLight {
    Vector3 position;
    // Where a spot shines; unused for points.
    Vector3 direction;
    // Colour times intensity.
    Color color;
    float range = 10.f;
    // Cosine of half the spot angle; -1 for a point light.
    float cosHalfAngle = -1.f;
};

constexpr int kMaxLightsPerDraw = 4;

struct MeshDraw {
    const GameObject* object = nullptr;
    const Mesh* mesh = nullptr;
    // Null draws plain white.
    const Material* material = nullptr;
    Matrix4x4 model;
    Color color = Color::white();
    Shader shader;
    bool lit = true;
    bool blend = false;
    // How far the colour moves towards white (highlighted surfaces).
    float brighten = 0.f;
    // Squared distance to the camera, for sorting what blends.
    float distance = 0.f;
    // Indexes into DrawList::lights of the local lights that reach this mesh, strongest first.
    std::array<int, kMaxLightsPerDraw> lights{};
    int lightCount = 0;
};

struct ParticleDraw {
    Vector3 position;
    float size = 1.f;
    Color color;
};

struct DrawList {
    SunLight sun;
    std::vector<LocalLight> lights;
    std::vector<MeshDraw> opaque;
    // Far to near.
    std::vector<MeshDraw> transparent;
    std::vector<ParticleDraw> particles;
};

// Remembers which objects were warned about, so a bad item costs one warning, not one a frame.
class DrawWarnings {
  public:
    // True the first time for this object and topic (the warning is then logged).
    bool warnOnce(const EngineObject& object, const std::string& topic, const std::string& message);

  private:
    std::set<std::pair<std::uint64_t, std::string>> warned_;
};

// What a camera sees this frame, with materials, shaders and lights resolved. Meshes, lights and
// particles with non-finite numbers are left out with one warning per object.
DrawList planDraws(World& world, const Camera& camera, DrawWarnings& warnings);

}  // namespace engine
