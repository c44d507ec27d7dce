/*
 * Checks the plan that planDraws makes from a scene: which meshes land in the opaque and
 * transparent lists, which lights reach them, and what is left out when numbers are not finite.
 * The fixture loads one scene and steps it once; the tests then edit live components and plan
 * again to see the change. Meshes are found in a plan by object name, and their light indices
 * point into that same plan's light list. One DrawWarnings is handed to each plan in a test, so
 * repeated trouble is reported once.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/registry.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/particle_system.h"
#include "engine/render/register_render.h"
#include "engine/render/renderer.h"
#include "engine/testing/harness.h"

using engine::Camera;
using engine::DrawList;
using engine::DrawWarnings;
using engine::Light;
using engine::LogLevel;
using engine::MeshDraw;
using engine::MeshFilter;
using engine::MeshRenderer;
using engine::ShaderKind;
using engine::Vector3;
using engine::testing::Harness;

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// A camera, a sun, a point light by the left cube and a spot light above the right one.
const char* kScene = R"({"scene": "D", "objects": [
  {"id": 1, "name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
   "components": [{"type": "Camera"}]},
  {"id": 2, "name": "Sun", "transform": {"rotation": [50, 0, 0]},
   "components": [{"type": "Light", "fields": {"type": "Directional", "intensity": 0.8, "color": [1, 1, 0.9]}}]},
  {"id": 3, "name": "Dim Sun", "components": [{"type": "Light", "fields": {"type": "Directional", "intensity": 0.2}}]},
  {"id": 4, "name": "Bulb", "transform": {"position": [-4, 0, -1]},
   "components": [{"type": "Light", "fields": {"type": "Point", "color": [1, 0, 0], "intensity": 2, "range": 3}}]},
  {"id": 5, "name": "Lamp", "transform": {"position": [4, 3, 0], "rotation": [90, 0, 0]},
   "components": [{"type": "Light", "fields": {"type": "Spot", "intensity": 1, "range": 5, "spotAngle": 60}}]},
  {"id": 6, "name": "Left", "transform": {"position": [-4, 0, 0]},
   "components": [{"type": "MeshFilter", "fields": {"mesh": "Cube"}},
                  {"type": "MeshRenderer", "fields": {"material": {"shader": "Standard"}}}]},
  {"id": 7, "name": "Right", "transform": {"position": [4, 0, 0]},
   "components": [{"type": "MeshFilter", "fields": {"mesh": "Cube"}},
                  {"type": "MeshRenderer", "fields": {"material": {"shader": "Highlight", "color": [0.5, 0, 0]}}}]},
  {"id": 8, "name": "Glass", "transform": {"position": [0, 0, 2]},
   "components": [{"type": "MeshFilter", "fields": {"mesh": "Cube"}},
                  {"type": "MeshRenderer", "fields": {"material": {"shader": "Unlit/Transparent"}}}]},
  {"id": 9, "name": "Near Glass", "transform": {"position": [0, 0, -2]},
   "components": [{"type": "MeshFilter", "fields": {"mesh": "Cube"}},
                  {"type": "MeshRenderer", "fields": {"material": {"shader": "Transparent"}}}]}
]})";

class DrawListTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::registerRenderComponents(engine::registry());
        h.addScene("D", kScene);
        ASSERT_TRUE(h.loadScene("D"));
        h.step();
    }
    // Needs an enabled main camera, since the pointer is dereferenced unchecked. Passing the same
    // warnings each time is what carries the memory of earlier reports from frame to frame.
    DrawList plan() { return engine::planDraws(h.world(), *Camera::main(), warnings); }
    // The result points into the list passed in, so it dies with that list or when the list is
    // assigned a new plan. Null means the object has no draw in this list.
    static const MeshDraw* byName(const std::vector<MeshDraw>& list, const std::string& name) {
        for (const auto& d : list)
            if (d.object->name == name) return &d;
        return nullptr;
    }
    Light& light(const std::string& name) { return *h.find(name)->getComponent<Light>(); }

    Harness h;
    DrawWarnings warnings;
};

TEST_F(DrawListTest, ShadersDecideLightingBlendingAndBrightening) {
    DrawList list = plan();
    const MeshDraw* left = byName(list.opaque, "Left");
    const MeshDraw* right = byName(list.opaque, "Right");
    ASSERT_TRUE(left && right);
    EXPECT_TRUE(left->lit);
    EXPECT_EQ(left->brighten, 0.f);
    EXPECT_FALSE(right->lit);
    EXPECT_GT(right->brighten, 0.f);
    // Transparent shaders blend at full alpha too, far to near.
    ASSERT_EQ(list.transparent.size(), 2u);
    // The camera stands at z -10 and looks along +z, so Glass at z 2 is 12 units away and Near
    // Glass at z -2 only 8. The farther one has to come first for the nearer one to blend over it.
    EXPECT_EQ(list.transparent[0].object->name, "Glass");
    EXPECT_FALSE(list.transparent[0].lit);
    EXPECT_EQ(list.transparent[1].object->name, "Near Glass");
    EXPECT_TRUE(list.transparent[1].lit);

    // A shader set at run time draws from the next plan.
    auto& mat = h.find("Left")->getComponent<MeshRenderer>()->material();
    mat.setShader("Unlit/Transparent");
    // Assigning the new plan invalidates left and right, so the mesh has to be looked up again.
    list = plan();
    EXPECT_EQ(byName(list.opaque, "Left"), nullptr);
    const MeshDraw* moved = byName(list.transparent, "Left");
    ASSERT_TRUE(moved);
    EXPECT_FALSE(moved->lit);
    EXPECT_EQ(moved->shader.kind(), ShaderKind::UnlitTransparent);
}

TEST_F(DrawListTest, TheBrightestSunAndTheLocalLightsInRangeLightAMesh) {
    DrawList list = plan();
    // Colour is multiplied by intensity: 0.8 * 1 for red and 0.8 * 0.9 = 0.72 for blue. Dim Sun,
    // at 0.2, loses.
    EXPECT_NEAR(list.sun.color.r, 0.8f, 1e-5f);
    EXPECT_NEAR(list.sun.color.b, 0.72f, 1e-5f);
    // Only the point and the spot light are listed; directional lights compete for the sun
    // instead.
    ASSERT_EQ(list.lights.size(), 2u);
    const MeshDraw* left = byName(list.opaque, "Left");
    const MeshDraw* right = byName(list.opaque, "Right");
    // The bulb is 1 unit from this cube's centre with a range of 3, while the lamp is over 8 units
    // away with a range of 5.
    ASSERT_EQ(left->lightCount, 1);
    // lights holds indices, not pointers, and they mean something only together with the plan they
    // came from.
    const auto& bulb = list.lights[static_cast<size_t>(left->lights[0])];
    EXPECT_NEAR(bulb.color.r, 2.f, 1e-5f);
    EXPECT_EQ(bulb.color.g, 0.f);
    // A cosine of -1 is a half angle of 180 degrees, so a point light passes the same cone test as
    // a spot in each direction.
    EXPECT_EQ(bulb.cosHalfAngle, -1.f);
    // The highlighted cube is unlit: lights are not looked up for it.
    EXPECT_EQ(right->lightCount, 0);

    // Out of range: the bulb no longer reaches; a spot keeps its cone and direction.
    light("Bulb").range = 0.4f;
    // Highlight is unlit, so the cube needs a lit shader before the lamp can show up in its
    // lights.
    h.find("Right")->getComponent<MeshRenderer>()->material().setShader("Standard");
    list = plan();
    // The bulb stands 0.5 from the cube's nearest face, so a range of 0.4 falls short of its
    // bounds too.
    EXPECT_EQ(byName(list.opaque, "Left")->lightCount, 0);
    right = byName(list.opaque, "Right");
    ASSERT_EQ(right->lightCount, 1);
    const auto& lamp = list.lights[static_cast<size_t>(right->lights[0])];
    // spotAngle is the whole cone: 60 degrees gives a half angle of 30 and a cosine of about
    // 0.866.
    EXPECT_NEAR(lamp.cosHalfAngle, std::cos(30.f * 3.14159265f / 180.f), 1e-5f);
    // Turning 90 degrees about x swings the forward axis from +z to straight down.
    EXPECT_NEAR(lamp.direction.y, -1.f, 1e-5f);

    // An intensity change is what the window gets.
    light("Lamp").intensity = 3.f;
    list = plan();
    EXPECT_NEAR(list.lights[static_cast<size_t>(byName(list.opaque, "Right")->lights[0])].color.g, 3.f,
                1e-5f);
}

TEST_F(DrawListTest, NonFiniteNumbersLeaveTheItemOutWithOneWarningPerObject) {
    light("Bulb").intensity = kNaN;
    light("Sun").color.r = std::numeric_limits<float>::infinity();
    // mesh() gives this filter a copy of its own, so the NaN does not reach the shared cube that
    // Left draws.
    h.find("Right")->getComponent<MeshFilter>()->mesh().vertices[3].y = kNaN;
    // Writing to vertices goes past the mesh's methods, so the change has to be announced by hand.
    h.find("Right")->getComponent<MeshFilter>()->mesh().markChanged();
    h.find("Glass")->transform().localScale = Vector3(kNaN, 1.f, 1.f);
    auto* smoke = h.world().createObject("Smoke").addComponent<engine::ParticleSystem>();
    // Has to be set before emit, so that the five particles are born with the bad size.
    smoke->startSize = kNaN;
    smoke->emit(5);
    DrawList list;
    // Three plans over the same five broken objects must give 5 warnings, not 15.
    for (int frame = 0; frame < 3; ++frame) {
        list = plan();
        h.step();
    }
    EXPECT_EQ(byName(list.opaque, "Right"), nullptr);
    EXPECT_EQ(byName(list.transparent, "Glass"), nullptr);
    ASSERT_NE(byName(list.opaque, "Left"), nullptr);
    // A broken light is dropped by itself; the mesh it would have lit is still drawn.
    EXPECT_EQ(byName(list.opaque, "Left")->lightCount, 0);
    // The dim sun takes over from the broken one.
    EXPECT_NEAR(list.sun.color.r, 0.2f, 1e-5f);
    EXPECT_TRUE(list.particles.empty());
    // The exact count also rules out warnings about anything else in the scene.
    EXPECT_EQ(h.log().count(LogLevel::Warning), 5u);
    for (const char* name : {"'Bulb'", "'Sun'", "'Right'", "'Glass'", "'Smoke'"})
        EXPECT_TRUE(h.log().contains(LogLevel::Warning, name)) << name;

    // Mended, the mesh draws again.
    auto& mesh = h.find("Right")->getComponent<MeshFilter>()->mesh();
    mesh.vertices[3].y = 0.5f;
    mesh.markChanged();
    // The temporary plan lives until the end of the full expression, which is long enough for a
    // null check but not for keeping the pointer.
    EXPECT_NE(byName(plan().opaque, "Right"), nullptr);
}

}  // namespace
