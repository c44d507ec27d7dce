/*
 * Draws one frame of a world in layers that depend on their order: each camera's view by rising
 * depth, then the UI across the whole window. A camera clears its own rectangle, lays the AR
 * picture behind, and draws solid meshes before everything blended. planDraws() supplies the
 * meshes, lights and particles, while lines and 3D texts are collected from the world here and
 * built into world-space triangles. Asset textures are cached in gl_ until the scene or asset
 * source changes. init() has to succeed before draw(), with a GL context current for both.
 */
#include "engine/window/world_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/ar/tracking/ar_tracking.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/assets.h"
#include "engine/scene/scene_manager.h"
#include "engine/window/gl.h"
#include "engine/window/text_layout.h"
#include "engine/window/ui_painter.h"

namespace engine {

namespace {

// The renderer's own material instance wins over the shared one. The result can be null, so
// callers need a fallback; lines use white.
const Material* effectiveMaterial(Renderer& r) {
    if (r.hasMaterialInstance()) return &r.material();
    return r.sharedMaterial().get();
}

// A dissolving material ("_Threshold" from 0 to 1) is drawn fading out, so a burn is seen.
float dissolved(const MeshDraw& d) {
    if (!d.material || !d.material->hasFloat("_Threshold")) return 0.f;
    const float t = d.material->getFloat("_Threshold");
    // NaN and infinity count as not dissolving; std::clamp would let a NaN through to the alpha.
    return std::isfinite(t) ? std::clamp(t, 0.f, 1.f) : 0.f;
}

// Layer 5 tests bit 5 of the mask. Masking with 31 keeps the shift within the int's 32 bits, as a
// longer one is undefined; layer 33 therefore tests bit 1.
bool visibleTo(const Camera& camera, const GameObject& o) {
    return (camera.cullingMask & (1 << (o.layer & 31))) != 0;
}

// Appends the triangles a-b-c and a-c-d, repeating a and c because there are no indices. The
// corners must go round the edge in order, or the two halves overlap and leave a gap.
void pushQuad(std::vector<Vertex>& out, const Vector3& a, const Vector3& b, const Vector3& c,
              const Vector3& d, const Color& ca, const Color& cb, const Color& cc, const Color& cd,
              Vector2 ua = {0, 0}, Vector2 ub = {1, 0}, Vector2 uc = {1, 1}, Vector2 ud = {0, 1}) {
    Vector3 n(0, 0, -1);
    out.push_back({a, n, ua, ca});
    out.push_back({b, n, ub, cb});
    out.push_back({c, n, uc, cc});
    out.push_back({a, n, ua, ca});
    out.push_back({c, n, uc, cc});
    out.push_back({d, n, ud, cd});
}

}  // namespace

bool WorldRenderer::init(const std::string& fontPath, const std::string& boldFontPath, std::string& error) {
    gl_.init();
    if (!regular_.load(fontPath, 48)) {
        error = "cannot load the font " + fontPath;
        return false;
    }
    // The bold font is optional: its result is ignored, and fontTexture() uses the regular face
    // when bold isn't loaded.
    bold_.load(boldFontPath, 48);
    return true;
}

// Picks the texture of the face really used, so a bold request without a bold font returns the
// regular one. Ask for it after laying out the text, so that glyphs the layout added are uploaded
// before drawing.
unsigned WorldRenderer::fontTexture(bool boldFace) {
    FontAtlas& f = boldFace && bold_.loaded() ? bold_ : regular_;
    // A reference to the member, so the name made on the first upload is kept and handed back for
    // reuse on later ones.
    unsigned& tex = (&f == &bold_) ? boldTexture_ : regularTexture_;
    if (f.dirty() || !tex) {
        tex = gl_.alphaTexture(tex, FontAtlas::kAtlasSize, FontAtlas::kAtlasSize, f.pixels().data());
        f.markUploaded();
    }
    return tex;
}

void WorldRenderer::draw(World& world, int width, int height) {
    // Asset paths name other files in another chapter or scene.
    std::string assetsOf = world.scenes().activeSceneName() + "@" +
                           std::to_string(reinterpret_cast<std::uintptr_t>(world.scenes().assetSource()));
    // The key joins the scene's name with the asset source's address, so the same scene name under
    // another source also drops the cache.
    if (assetsOf != assetsOf_) {
        gl_.forgetAssetTextures();
        assetsOf_ = assetsOf;
    }
    gl_.collectTextures();
    gl_.viewport(0, 0, width, height);
    auto cameras = Camera::allCameras();
    // Higher depths draw later and so on top; the stable sort keeps cameras of equal depth in the
    // order they were listed.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](Camera* a, Camera* b) { return a->depth < b->depth; });
    // Clearing is otherwise each camera's job, so without one the last frame would stay.
    if (cameras.empty()) gl_.clear(Color::black(), true, true);
    for (Camera* c : cameras) drawCamera(world, *c, width, height);
    // The last camera left the viewport at its own rectangle, and the UI needs the whole window.
    gl_.viewport(0, 0, width, height);
    paintUi(world, *this, width, height);
    gl_.endFrame();
}

unsigned WorldRenderer::assetTexture(World& world, const std::string& path, const GameObject& owner,
                                     std::string_view field) {
    if (path.empty()) return 0;
    // The loader captures its arguments by reference, so it must run within this call.
    return gl_.assetTexture(path, [&]() -> std::shared_ptr<Texture> {
        AssetBytes file = readAsset(world, path);
        // Starts as the read error and is passed on to the decoder, so one message serves both
        // kinds of failure.
        std::string error = file.error;
        std::shared_ptr<Texture> t;
        if (file.ok()) t = Texture::decode(file.bytes, error);
        if (!t)
            log::error(world.scenes().activeSceneName() + ": object '" + owner.name + "': field '" +
                       std::string(field) + "': cannot show the picture \"" + path + "\": " + error);
        return t;
    });
}

unsigned WorldRenderer::materialTexture(World& world, const MeshDraw& d) {
    if (!d.material) return 0;
    if (d.material->texture) return gl_.texture(d.material->texture);
    return assetTexture(world, d.material->mainTexture, *d.object, "MeshRenderer.material.texture");
}

void WorldRenderer::drawArBackground(const Camera& camera, int width, int height) {
    auto* tracking = ar::ArTracking::current();
    auto picture = tracking ? tracking->backgroundFor(camera) : nullptr;
    if (!picture || picture->width() <= 0 || picture->height() <= 0) return;
    // The picture covers the view with its aspect kept, centred; what sticks out is cut off.
    float w = static_cast<float>(width), h = static_cast<float>(height);
    // The larger ratio covers the view. A 640x480 picture in a 1280x720 view has ratios 2 and 1.5;
    // taking 2 gives 1280x960, so y0 is -120 and 120 pixels are cut off at top and bottom.
    float scale =
        std::max(w / static_cast<float>(picture->width()), h / static_cast<float>(picture->height()));
    float pw = static_cast<float>(picture->width()) * scale,
          ph = static_cast<float>(picture->height()) * scale;
    float x0 = (w - pw) * 0.5f, y0 = (h - ph) * 0.5f;
    std::vector<Vertex> quad;
    Color white = Color::white();
    pushQuad(quad, {x0, y0, 0}, {x0 + pw, y0, 0}, {x0 + pw, y0 + ph, 0}, {x0, y0 + ph, 0}, white, white,
             white, white);
    // With the depth test off, the picture leaves no depth behind, so the scene passes in front of
    // it at whatever distance.
    gl_.setDepthTest(false);
    gl_.drawTriangles(quad, Matrix4x4::ortho(0, w, 0, h, -1, 1), gl_.texture(picture), TextureMode::Rgba);
    gl_.setDepthTest(true);
}

void WorldRenderer::drawCamera(World& world, Camera& camera, int width, int height) {
    Rect px = camera.pixelRect();
    int vx = static_cast<int>(px.x), vy = static_cast<int>(px.y);
    int vw = std::max(1, static_cast<int>(px.width)), vh = std::max(1, static_cast<int>(px.height));
    (void)width;
    (void)height;
    gl_.viewport(vx, vy, vw, vh);
    // Clears ignore the viewport; without the scissor box a small view would wipe the cameras
    // drawn before it.
    glEnable(GL_SCISSOR_TEST);
    glScissor(vx, vy, vw, vh);
    // Skybox fills with the background colour just as SolidColor does. The remaining flags keep
    // the colours already there, and Nothing keeps the depth as well.
    bool clearColor =
        camera.clearFlags == CameraClearFlags::Skybox || camera.clearFlags == CameraClearFlags::SolidColor;
    gl_.clear(camera.backgroundColor, clearColor, camera.clearFlags != CameraClearFlags::Nothing);
    glDisable(GL_SCISSOR_TEST);
    drawArBackground(camera, vw, vh);

    Matrix4x4 viewProj = camera.projectionMatrix() * camera.worldToCameraMatrix();
    Vector3 camPos = camera.transform().position();
    Vector3 camRight = camera.transform().right();
    Vector3 camUp = camera.transform().up();

    DrawList list = planDraws(world, camera, warnings_);
    gl_.setLight(list.sun.direction, list.sun.color, 1.f, list.sun.ambient);
    auto drawOne = [&](const MeshDraw& d) {
        const float gone = dissolved(d);
        if (gone >= 1.f) return;
        Color color = d.color;
        // Fades by what is left: a threshold of 0.25 turns an alpha of 0.8 into 0.6.
        color.a *= 1.f - gone;
        // The mesh holds indices into list.lights. Its lightCount must not exceed
        // kMaxLightsPerDraw, and the pointers are good only while `list` lives.
        const LocalLight* lights[kMaxLightsPerDraw];
        for (int i = 0; i < d.lightCount; ++i)
            lights[i] = &list.lights[static_cast<size_t>(d.lights[static_cast<size_t>(i)])];
        gl_.drawMesh(*d.mesh, d.model, viewProj, color, materialTexture(world, d), d.lit, d.brighten,
                     std::span<const LocalLight* const>(lights, static_cast<size_t>(d.lightCount)));
    };
    gl_.setDepthTest(true);
    gl_.setBlend(false);
    // Solid meshes go first and write depth, so they hide whatever is drawn behind them later. A
    // dissolving one waits for blending, without which its alpha wouldn't show.
    for (const MeshDraw& d : list.opaque)
        if (dissolved(d) <= 0.f) drawOne(d);
    gl_.setBlend(true);
    // Blended things are still tested against the solid ones but write no depth, so they can't cut
    // holes in each other. Their drawing order therefore decides what lies on top.
    glDepthMask(GL_FALSE);
    for (const MeshDraw& d : list.opaque)
        if (dissolved(d) > 0.f) drawOne(d);
    for (const MeshDraw& d : list.transparent) drawOne(d);

    // Lines as ribbons facing the camera.
    std::vector<Vertex> tris;
    for (LineRenderer* line : world.findObjectsOfType<LineRenderer>()) {
        if (!line->enabled() || !visibleTo(camera, line->gameObject())) continue;
        std::vector<Vector3> pts = line->worldPositions();
        if (pts.size() < 2) continue;
        // Repeating the first point adds the closing segment. It comes before n is taken, so
        // widths and colours run along the whole loop.
        if (line->loop) pts.push_back(pts.front());
        const Material* m = effectiveMaterial(*line);
        Color tint = m ? m->color : Color::white();
        size_t n = pts.size();
        for (size_t i = 0; i + 1 < n; ++i) {
            // Progress goes by point index, not length: with 5 points, segment 1 runs from 0.25 to
            // 0.5. At least two points are left here, so the divisor isn't zero.
            float t0 = static_cast<float>(i) / static_cast<float>(n - 1);
            float t1 = static_cast<float>(i + 1) / static_cast<float>(n - 1);
            Vector3 a = pts[i], b = pts[i + 1];
            // From the eye to the segment's middle. An orthographic camera looks the same way
            // everywhere, so its forward direction replaces this.
            Vector3 view = ((a + b) * 0.5f - camPos).normalized();
            if (camera.orthographic) view = camera.transform().forward();
            // At right angles to both the segment and the line of sight, which turns the ribbon's
            // flat side to the camera.
            Vector3 side = Vector3::cross(b - a, view).normalized();
            Vector3 sa = side * (line->widthAt(t0) * 0.5f), sb = side * (line->widthAt(t1) * 0.5f);
            Color c0 = line->colorAt(t0) * tint, c1 = line->colorAt(t1) * tint;
            pushQuad(tris, a - sa, b - sb, b + sb, a + sa, c0, c1, c1, c0);
        }
    }
    // Particles as camera-facing squares.
    for (const ParticleDraw& p : list.particles) {
        Vector3 r = camRight * (p.size * 0.5f), u = camUp * (p.size * 0.5f);
        pushQuad(tris, p.position - r - u, p.position + r - u, p.position + r + u, p.position - r + u,
                 p.color, p.color, p.color, p.color);
    }
    // Lines and particles share one untextured batch, with the particles last and so blended over
    // the lines.
    gl_.drawTriangles(tris, viewProj, 0, TextureMode::None);

    // 3D text: glyph quads laid out in pixels of the atlas size, placed in the object's plane.
    for (TextMesh* text : world.findObjectsOfType<TextMesh>()) {
        if (!text->enabled() || !visibleTo(camera, text->gameObject()) || text->text.empty()) continue;
        bool boldFace = text->fontStyle == FontStyle::Bold || text->fontStyle == FontStyle::BoldAndItalic;
        TextBlock block;
        block.text = text->text;
        block.fontSize = static_cast<float>(regular_.pixelSize());
        block.color = text->color;
        block.wrap = false;
        block.richText = text->richText;
        block.lineSpacing = text->lineSpacing;
        int col = static_cast<int>(text->alignment);
        block.align = static_cast<TextAnchor>(col);  // the upper row: left, centre, right
        auto quads = layoutText(boldFace ? bold_ : regular_, bold_, block);
        // The bounds below start from the first quad, so there must be one.
        if (quads.empty()) continue;
        float minX = quads[0].x0, maxX = quads[0].x1, minY = quads[0].y0, maxY = quads[0].y1;
        for (auto& q : quads) {
            minX = std::min(minX, q.x0);
            maxX = std::max(maxX, q.x1);
            minY = std::min(minY, q.y0);
            maxY = std::max(maxY, q.y1);
        }
        // Turns atlas pixels into world units, a line being 1.2 times the pixel size: at 48 pixels
        // that is 57.6, so a line height of 0.576 gives 0.01.
        float scale = text->lineHeight() / (static_cast<float>(regular_.pixelSize()) * 1.2f);
        // Anchors count along rows of three from the upper left: 5 is column 2, row 1, which pins
        // the right edge at mid-height. Row 0 takes maxY because y grows upwards here.
        int acol = static_cast<int>(text->anchor) % 3, arow = static_cast<int>(text->anchor) / 3;
        float ox = acol == 0 ? minX : acol == 1 ? (minX + maxX) * 0.5f : maxX;
        float oy = arow == 0 ? maxY : arow == 1 ? (minY + maxY) * 0.5f : minY;
        Matrix4x4 m = text->transform().localToWorldMatrix();
        std::vector<Vertex> glyphs;
        for (auto& q : quads) {
            // Moves the anchor point to the object's origin before scaling, so the object's matrix
            // turns and sizes the text about its anchor.
            auto at = [&](float x, float y) {
                return m.multiplyPoint3x4(Vector3((x - ox) * scale, (y - oy) * scale, 0));
            };
            pushQuad(glyphs, at(q.x0, q.y0), at(q.x1, q.y0), at(q.x1, q.y1), at(q.x0, q.y1), q.color, q.color,
                     q.color, q.color, {q.u0, q.v0}, {q.u1, q.v0}, {q.u1, q.v1}, {q.u0, q.v1});
        }
        gl_.drawTriangles(glyphs, viewProj, fontTexture(boldFace), TextureMode::Alpha);
    }
    // Depth clears obey this mask, so leaving it off would keep the next camera from clearing its
    // depth.
    glDepthMask(GL_TRUE);
    gl_.setBlend(false);
}

}  // namespace engine
