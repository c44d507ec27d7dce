#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/draw_list.h"
#include "engine/window/font_atlas.h"
#include "engine/window/gl_renderer.h"

namespace engine {

class World;
class Camera;
class GameObject;

// Draws a world's render state: every enabled camera's view in depth order (meshes, lines, 3D
// text, particles), then the UI canvases on top.
class WorldRenderer {
  public:
    // Fonts come from Debian's DejaVu package unless the settings name others.
    bool init(const std::string& fontPath, const std::string& boldFontPath, std::string& error);
    void draw(World& world, int width, int height);

    GlRenderer& gl() { return gl_; }
    FontAtlas& font() { return regular_; }
    FontAtlas& boldFont() { return bold_; }
    unsigned fontTexture(bool boldFace);
    // A picture named by asset path (sprites, material textures), read through the asset lookup;
    // 0 (untextured) with one error naming the object and field when it cannot be read or decoded.
    unsigned assetTexture(World& world, const std::string& path, const GameObject& owner,
                          std::string_view field);
    // The material's run-time texture, else its texture by path; 0 for none.
    unsigned materialTexture(World& world, const MeshDraw& draw);

  private:
    void drawCamera(World& world, Camera& camera, int width, int height);
    // The AR camera's latest picture behind what `camera` shows, when it shows the AR view.
    void drawArBackground(const Camera& camera, int width, int height);

    DrawWarnings warnings_;
    // The scene and asset source the cached asset textures were read for.
    std::string assetsOf_;

    GlRenderer gl_;
    FontAtlas regular_;
    FontAtlas bold_;
    unsigned regularTexture_ = 0;
    unsigned boldTexture_ = 0;
};

}  // namespace engine
