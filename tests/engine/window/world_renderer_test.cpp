/*
 * Draws one scene of small quads, lights and interface images offscreen and checks single pixels
 * of the result, along with the renderer's counts of mesh uploads and run-time textures. The
 * fixture writes the scene, a material and a picture into a temporary content folder and loads
 * them from there, so paths are resolved as for real content. Tests change components directly and
 * then call `frame`, which steps the world, draws it and keeps the pixels; until that call, the
 * sampled pixels are still those of the previous frame.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/registry.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/register_render.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/testing/harness.h"
#include "engine/testing/temp_dir.h"
#include "engine/ui/graphic.h"
#include "engine/ui/register_ui.h"
#include "engine/window/png_writer.h"
#include "engine/window/window.h"
#include "engine/window/world_renderer.h"
#include "tests/engine/window/offscreen_drawing.h"

using engine::Light;
using engine::MeshFilter;
using engine::MeshRenderer;
using engine::Texture;
using engine::Vector3;
using engine::testing::Harness;
using engine::testing::TempDir;

namespace {

// The sampling helper below has this size worked into its numbers, 160 and 120 for the centre and
// 24 for the scale, so they must change together.
constexpr int kWidth = 320;
constexpr int kHeight = 240;

struct Rgb {
    int r, g, b;
};

// An orthographic camera of size 5 on 320x240 pixels: 24 pixels a unit, the origin in the middle.
// Top row: unlit red, highlighted dark red, a textured quad read by path, half-transparent blue on
// white. Bottom row: a white quad lit only by a red point light, a run-time mesh, a run-time
// texture. UI images in the lower corners: a sprite by path (left) and a run-time texture (right).
const char* kScene = R"({"scene": "Look", "objects": [
  {"id": 1, "name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
   "components": [{"type": "Camera", "fields": {"orthographic": true, "orthographicSize": 5, "backgroundColor": [0, 0, 0]}}]},
  {"id": 2, "name": "Sun", "components": [{"type": "Light", "fields": {"type": "Directional", "intensity": 0}}]},
  {"id": 3, "name": "Flat", "transform": {"position": [-5, 3, 0], "scale": [2, 2, 1]}, "components": [
    {"type": "MeshFilter", "fields": {"mesh": "Quad"}},
    {"type": "MeshRenderer", "fields": {"material": {"shader": "Unlit", "color": [1, 0, 0]}}}]},
  {"id": 4, "name": "Bright", "transform": {"position": [-2.5, 3, 0], "scale": [2, 2, 1]}, "components": [
    {"type": "MeshFilter", "fields": {"mesh": "Quad"}},
    {"type": "MeshRenderer", "fields": {"material": {"shader": "Highlight", "color": [0.5, 0, 0]}}}]},
  {"id": 5, "name": "Textured", "transform": {"position": [0, 3, 0], "scale": [2, 2, 1]}, "components": [
    {"type": "MeshFilter", "fields": {"mesh": "Quad"}},
    {"type": "MeshRenderer", "fields": {"material": "materials/green.json"}}]},
  {"id": 6, "name": "Backing", "transform": {"position": [2.5, 3, 1], "scale": [2, 2, 1]}, "components": [
    {"type": "MeshFilter", "fields": {"mesh": "Quad"}},
    {"type": "MeshRenderer", "fields": {"material": {"shader": "Unlit", "color": [1, 1, 1]}}}]},
  {"id": 7, "name": "Glass", "transform": {"position": [2.5, 3, 0], "scale": [2, 2, 1]}, "components": [
    {"type": "MeshFilter", "fields": {"mesh": "Quad"}},
    {"type": "MeshRenderer", "fields": {"material": {"shader": "Unlit/Transparent", "color": [0, 0, 1, 0.5]}}}]},
  {"id": 8, "name": "Lit", "transform": {"position": [-4, -2.5, 0], "scale": [3, 3, 1]}, "components": [
    {"type": "MeshFilter", "fields": {"mesh": "Quad"}},
    {"type": "MeshRenderer", "fields": {"material": {"shader": "Standard", "color": [1, 1, 1]}}}]},
  {"id": 9, "name": "Bulb", "transform": {"position": [-4, -2.5, -1]},
   "components": [{"type": "Light", "fields": {"type": "Point", "color": [1, 0, 0], "intensity": 1, "range": 4}}]},
  {"id": 10, "name": "Prism", "transform": {"position": [0, -2.5, 0]}, "components": [
    {"type": "MeshFilter"}, {"type": "MeshRenderer", "fields": {"material": {"shader": "Unlit", "color": [1, 1, 0]}}}]},
  {"id": 11, "name": "Card", "transform": {"position": [4, -2.5, 0], "scale": [1.5, 1.5, 1]}, "components": [
    {"type": "MeshFilter", "fields": {"mesh": "Quad"}},
    {"type": "MeshRenderer", "fields": {"material": {"shader": "Unlit"}}}]},
  {"id": 12, "name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}]},
  {"id": 13, "name": "Sprite", "parent": 12, "rect": {"anchor": [0.5, 0.5], "position": [-130, -100], "size": [40, 40]},
   "components": [{"type": "Image", "fields": {"sprite": "textures/green.png"}}]},
  {"id": 14, "name": "Picture", "parent": 12, "rect": {"anchor": [0.5, 0.5], "position": [130, -100], "size": [40, 40]},
   "components": [{"type": "Image"}]}
]})";

class WorldRendererTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::registerRenderComponents(engine::registry());
        engine::registerUiComponents(engine::registry());
        // The folders come first because neither writer is asked to make them, and all the files
        // are in place before the harness is pointed at the folder.
        std::filesystem::create_directories(dir.path("textures"));
        std::filesystem::create_directories(dir.path("materials"));
        std::vector<std::uint8_t> green;
        // Four opaque green RGBA pixels, the 2x2 picture that the material and the sprite both
        // name.
        for (int i = 0; i < 4; ++i) green.insert(green.end(), {0, 255, 0, 255});
        ASSERT_TRUE(engine::writePng(dir.path("textures/green.png"), 2, 2, green));
        write("materials/green.json", R"({"shader": "Unlit", "texture": "textures/green.png"})");
        // The scene is found by name through this list, so `loadScene("Look")` depends on it as
        // well as on the scene file.
        write("build.json", R"({"scenes": [{"name": "Look", "path": "look.json"}]})");
        write("look.json", kScene);
        ASSERT_TRUE(h.useContent(dir.path()));

        std::string error;
        // The last argument makes the window a fixed size, which suits a test that draws at
        // constant dimensions.
        window = window_test::openOffscreen(kWidth, kHeight, error, false);
        if (!window) GTEST_SKIP() << "no OpenGL 3.3 offscreen: " << error;
        ASSERT_TRUE(renderer.init(window_test::kFont, window_test::kFont, error)) << error;
        ASSERT_TRUE(h.loadScene("Look"));
        h.world().input().setScreenSize(kWidth, kHeight);
    }

    // The stream is a temporary that closes at the end of the statement, so the text is fully
    // written before anything reads the file.
    void write(const std::string& name, const std::string& text) { std::ofstream(dir.path(name)) << text; }

    // One frame, drawn; the pixels kept for `at`.
    void frame() {
        // Stepping before drawing lets destroyed objects and changed components take effect in the
        // same frame.
        h.step();
        renderer.draw(h.world(), kWidth, kHeight);
        pixels = window->readPixels();
    }
    // The pixel at a world point of the z = 0 plane.
    Rgb at(float x, float y) const {
        // World y goes up and pixel rows go down, hence the minus: (-5, 3) becomes 160 - 120 = 40
        // across and 120 - 72 = 48 down. The casts drop fractions, so samples belong well inside a
        // shape and not on its edge.
        return atPixel(160 + static_cast<int>(x * 24.f), 120 - static_cast<int>(y * 24.f));
    }
    // The pixel `px` from the left and `py` from the top.
    Rgb atPixel(int px, int py) const {
        // Four bytes a pixel, rows from the top, without a range check. A frame must have been
        // read first, since `pixels` starts empty.
        size_t i = (static_cast<size_t>(py) * kWidth + static_cast<size_t>(px)) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }

    // Members are destroyed in reverse order, so the folder outlasts the harness that reads from
    // it, and the renderer goes before the window that holds its OpenGL context.
    TempDir dir{"world-renderer"};
    Harness h;
    std::unique_ptr<engine::Window> window;
    engine::WorldRenderer renderer;
    std::vector<std::uint8_t> pixels;
};

void expectNear(const Rgb& got, const Rgb& want, int tolerance, const char* what) {
    EXPECT_NEAR(got.r, want.r, tolerance) << what;
    EXPECT_NEAR(got.g, want.g, tolerance) << what;
    EXPECT_NEAR(got.b, want.b, tolerance) << what;
}

TEST_F(WorldRendererTest, ShadersTexturesByPathAndTransparency) {
    frame();
    expectNear(at(-5, 3), {255, 0, 0}, 2, "unlit");
    // 0.5 moved 35% of the way to white; green and blue from 0.
    expectNear(at(-2.5f, 3), {172, 89, 89}, 3, "highlight");
    expectNear(at(0, 3), {0, 255, 0}, 2, "texture by path");
    // Half of blue plus half of white gives 0.5, 0.5, 1. The white quad is at z = 1, behind the
    // glass as seen from z = -10, so this also needs the glass to be blended after it.
    expectNear(at(2.5f, 3), {128, 128, 255}, 3, "transparent over white");
    // The image is centred 130 left of and 100 below the middle of the screen: 160 - 130 = 30
    // across and 120 + 100 = 220 down.
    expectNear(atPixel(30, 220), {0, 255, 0}, 2, "sprite by path");
    expectNear(at(-7.5f, 0), {0, 0, 0}, 0, "background");

    // A shader set at run time draws from the next frame.
    h.find("Bright")->getComponent<MeshRenderer>()->material().setShader("Unlit");
    frame();
    // The same colour without the highlight is 0.5 red, byte 128, with nothing added to green and
    // blue.
    expectNear(at(-2.5f, 3), {128, 0, 0}, 2, "highlight taken off");
}

// Three kinds of bad picture are tried: a path leading out of the content folder, a file that
// isn't a picture, and a file that doesn't exist.
TEST_F(WorldRendererTest, APictureThatCannotBeShownIsOneErrorAndDrawsFlat) {
    write("textures/bad.png", "<html>not a picture</html>");
    h.find("Sprite")->getComponent<engine::Image>()->setSprite("../textures/green.png");
    h.find("Textured")->getComponent<MeshRenderer>()->material().mainTexture = "textures/bad.png";
    h.find("Card")->getComponent<MeshRenderer>()->material().mainTexture = "textures/none.png";
    // Three frames with three bad fields must still give three errors and not nine, so a failure
    // is remembered after it is reported.
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(h.log().count(engine::LogLevel::Error), 3u);
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Error, "object 'Sprite': field 'Image.sprite'"));
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Error,
                                 "object 'Textured': field 'MeshRenderer.material.texture'"));
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Error, "\"textures/none.png\""));
    // Without a picture the shape is filled with its plain colour, white here, and isn't left out.
    expectNear(atPixel(30, 220), {255, 255, 255}, 2, "flat sprite");
    expectNear(at(0, 3), {255, 255, 255}, 2, "flat material");
}

TEST_F(WorldRendererTest, APointLightLightsTheMeshItReachesAndItsIntensityShows) {
    frame();
    Rgb lit = at(-4, -2.5f);
    // No sun: ambient grey plus the red bulb in front.
    EXPECT_GT(lit.r, lit.g + 60);
    // A red light adds nothing to green and blue, so on a white quad these two show just the grey
    // ambient light.
    EXPECT_EQ(lit.g, lit.b);
    auto& bulb = *h.find("Bulb")->getComponent<Light>();
    bulb.intensity = 0.f;
    frame();
    Rgb dark = at(-4, -2.5f);
    EXPECT_EQ(dark.r, dark.g);
    // Putting the bulb out must bring red down to the ambient level and leave green as it was.
    EXPECT_EQ(dark.g, lit.g);
    bulb.intensity = 0.5f;
    frame();
    Rgb half = at(-4, -2.5f);
    // Half intensity has to land clearly between the two, at least 20 levels from either, so a
    // light that is merely on or off would fail.
    EXPECT_GT(half.r, dark.r + 20);
    EXPECT_LT(half.r, lit.r - 20);
}

TEST_F(WorldRendererTest, ARunTimeMeshIsUploadedAgainOnlyWhenItChanged) {
    // The scene gives Prism a filter with no mesh named, so its shape comes wholly from the code
    // here.
    auto& mesh = h.find("Prism")->getComponent<MeshFilter>()->mesh();
    mesh.setVertices({{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}});
    // Two triangles share the edge between vertices 1 and 2 to make a unit square. Both wind
    // clockwise as the camera sees them.
    mesh.setTriangles({0, 1, 2, 1, 3, 2});
    mesh.recalculateNormals();
    frame();
    expectNear(at(0.3f, -2.5f), {255, 255, 0}, 2, "run-time mesh");
    // The count covers the scene's other meshes too, so it is taken once everything has been drawn
    // and only the difference is compared.
    size_t uploads = renderer.gl().meshUploads();
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(renderer.gl().meshUploads(), uploads);
    // Narrowed in place to its left half: counted, uploaded once, drawn narrower.
    mesh.vertices[2].x = 0.f;
    mesh.vertices[3].x = 0.f;
    // The vertices were edited in place, and this call is what tells the renderer so. Two frames
    // follow, to show that one change costs one upload.
    mesh.markChanged();
    frame();
    frame();
    EXPECT_EQ(renderer.gl().meshUploads(), uploads + 1);
    // The right half now ends at x = 0, so the sample at 0.3 sees the black background while the
    // one at -0.3 still hits the mesh.
    expectNear(at(0.3f, -2.5f), {0, 0, 0}, 0, "narrowed mesh");
    expectNear(at(-0.3f, -2.5f), {255, 255, 0}, 2, "narrowed mesh");
    // A NaN vertex: not drawn, the rest of the frame still is.
    mesh.vertices[0].x = std::nanf("");
    mesh.markChanged();
    frame();
    expectNear(at(-0.3f, -2.5f), {0, 0, 0}, 0, "non-finite mesh");
    // Another object is sampled to show that the bad mesh was passed over without stopping the
    // frame.
    expectNear(at(-5, 3), {255, 0, 0}, 2, "unlit");
}

TEST_F(WorldRendererTest, ARunTimeTextureShowsOnAMaterialAndAnImageAndIsFreedWithThem) {
    std::vector<std::uint8_t> magenta;
    for (int i = 0; i < 4; ++i) magenta.insert(magenta.end(), {255, 0, 255, 255});
    auto picture = Texture::fromPixels(2, 2, magenta, "subject");
    ASSERT_TRUE(picture);
    h.find("Card")->getComponent<MeshRenderer>()->material().texture = picture;
    h.find("Picture")->getComponent<engine::Image>()->texture = picture;
    std::weak_ptr<Texture> seen = picture;
    // Dropping the test's own reference leaves the material and the image as the owners, with
    // `seen` watching without keeping the texture alive.
    picture.reset();
    frame();
    expectNear(at(4, -2.5f), {255, 0, 255}, 2, "material");
    expectNear(atPixel(290, 220), {255, 0, 255}, 2, "image");
    // Two users of one texture share a single upload.
    EXPECT_EQ(renderer.gl().runtimeTextureCount(), 1u);

    h.world().destroy(*h.find("Card"));
    frame();
    // The image still holds the texture, so losing the card must not free it or change what the
    // image shows.
    EXPECT_FALSE(seen.expired());
    expectNear(atPixel(290, 220), {255, 0, 255}, 2, "image");
    h.world().destroy(*h.find("Picture"));
    frame();
    frame();
    // With both users destroyed the renderer must hold no owning reference of its own, or the
    // texture would live on. Its count shows that the entry is gone too.
    EXPECT_TRUE(seen.expired());
    EXPECT_EQ(renderer.gl().runtimeTextureCount(), 0u);
    expectNear(at(4, -2.5f), {0, 0, 0}, 0, "card gone");
}

}  // namespace
