#pragma once

#include <memory>
#include <string>

#include "engine/window/font_atlas.h"
#include "engine/window/gl_renderer.h"

namespace engine {

class World;
class Camera;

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
    // Resolves an asset path of the content (sprites, textures) to a file.
    std::string contentRoot;

  private:
    void drawCamera(World& world, Camera& camera, int width, int height);

    GlRenderer gl_;
    FontAtlas regular_;
    FontAtlas bold_;
    unsigned regularTexture_ = 0;
    unsigned boldTexture_ = 0;
};

}  // namespace engine
