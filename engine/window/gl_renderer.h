#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/draw_list.h"

namespace engine {

class Mesh;
class Texture;

// How a draw samples its texture.
enum class TextureMode { None = 0, Rgba = 1, Alpha = 2 };

struct Vertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
    Color color;
};

// The small OpenGL 3.3 core layer everything is drawn with: one shader with optional lighting and
// texture, meshes uploaded on demand, and immediate batches of triangles.
class GlRenderer {
  public:
    GlRenderer() = default;
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Needs the GL context current.
    void init();

    void viewport(int x, int y, int width, int height);
    void clear(const Color& color, bool colorToo, bool depthToo);
    void setDepthTest(bool on);
    void setBlend(bool on);

    // A mesh with a model matrix; lit when `lit` (one directional light, ambient and up to
    // kMaxLightsPerDraw local lights); `brighten` moves the result towards white.
    void drawMesh(const Mesh& mesh, const Matrix4x4& model, const Matrix4x4& viewProjection,
                  const Color& color, unsigned texture, bool lit, float brighten = 0.f,
                  std::span<const LocalLight* const> lights = {});
    // Triangles given in world or pixel space (the matrix says which).
    void drawTriangles(const std::vector<Vertex>& vertices, const Matrix4x4& viewProjection, unsigned texture,
                       TextureMode mode);

    void setLight(const Vector3& direction, const Color& color, float intensity, float ambient);

    // Textures: RGBA from an asset (cached by key until forgotten; `load` runs once and may give
    // null, which draws untextured), RGBA made at run time (kept while the texture lives), and an
    // 8-bit alpha texture kept up to date.
    unsigned assetTexture(const std::string& key, const std::function<std::shared_ptr<Texture>()>& load);
    void forgetAssetTextures();
    unsigned texture(const std::shared_ptr<Texture>& texture);
    // Frees the GPU copies of run-time textures nobody holds any more.
    void collectTextures();
    // Frees the GPU copies of meshes that were not drawn for some frames.
    void endFrame();
    unsigned alphaTexture(unsigned existing, int width, int height, const std::uint8_t* pixels);
    unsigned whiteTexture() const { return white_; }

    // For tests: GPU copies of run-time textures, and mesh uploads so far.
    size_t runtimeTextureCount() const { return runtime_.size(); }
    size_t meshUploads() const { return uploads_; }

  private:
    struct GpuMesh {
        unsigned vao = 0, vbo = 0, ibo = 0;
        size_t indexCount = 0;
        size_t vertexCount = 0;
        size_t triangleSize = 0;
        const void* vertexData = nullptr;
        unsigned changeCount = 0;
        unsigned lastFrame = 0;
    };
    struct RuntimeTexture {
        std::weak_ptr<Texture> owner;
        unsigned id = 0;
    };
    GpuMesh& upload(const Mesh& mesh);
    bool ensureProgram();
    bool buildProgram(std::string& error);
    void use(const Matrix4x4& mvp, const Matrix4x4& model, const Color& tint, unsigned texture,
             TextureMode mode, bool lit, float brighten, std::span<const LocalLight* const> locals);

    unsigned program_ = 0;
    bool programFailed_ = false;  // said once; nothing is drawn
    int uMvp_ = -1, uModel_ = -1, uTint_ = -1, uMode_ = -1, uLit_ = -1, uLightDir_ = -1, uLightColor_ = -1,
        uAmbient_ = -1, uTex_ = -1, uBrighten_ = -1, uLocalCount_ = -1, uLocalPos_ = -1, uLocalColor_ = -1,
        uLocalDir_ = -1, uLocalRange_ = -1, uLocalCos_ = -1;
    unsigned batchVao_ = 0, batchVbo_ = 0;
    unsigned white_ = 0;
    // By mesh serial, not address: a freed mesh's address comes back for new ones.
    std::map<std::uint64_t, GpuMesh> meshes_;
    unsigned frame_ = 0;
    std::map<std::string, unsigned> textures_;
    std::map<const Texture*, RuntimeTexture> runtime_;
    size_t uploads_ = 0;
    Vector3 lightDir_{0.3f, -1.f, 0.5f};
    Color lightColor_ = Color::white();
    float ambient_ = 0.45f;
};

}  // namespace engine
