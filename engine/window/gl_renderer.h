#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

class Mesh;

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

    bool init(std::string& error);

    void viewport(int x, int y, int width, int height);
    void clear(const Color& color, bool colorToo, bool depthToo);
    void setDepthTest(bool on);
    void setBlend(bool on);

    // A mesh with a model matrix; lit when `lit` (one directional light plus ambient).
    void drawMesh(const Mesh& mesh, const Matrix4x4& model, const Matrix4x4& viewProjection,
                  const Color& color, unsigned texture, bool lit);
    // Triangles given in world or pixel space (the matrix says which).
    void drawTriangles(const std::vector<Vertex>& vertices, const Matrix4x4& viewProjection, unsigned texture,
                       TextureMode mode);

    void setLight(const Vector3& direction, const Color& color, float intensity, float ambient);

    // Textures: RGBA from a PNG file (cached by path), and an 8-bit alpha texture kept up to date.
    unsigned textureFromFile(const std::string& path);
    unsigned alphaTexture(unsigned existing, int width, int height, const std::uint8_t* pixels);
    unsigned whiteTexture() const { return white_; }

  private:
    struct GpuMesh {
        unsigned vao = 0, vbo = 0, ibo = 0;
        size_t indexCount = 0;
        size_t vertexCount = 0;
        size_t triangleSize = 0;
        const void* vertexData = nullptr;
    };
    GpuMesh& upload(const Mesh& mesh);
    void use(const Matrix4x4& mvp, const Matrix4x4& model, const Color& tint, unsigned texture,
             TextureMode mode, bool lit);

    unsigned program_ = 0;
    int uMvp_ = -1, uModel_ = -1, uTint_ = -1, uMode_ = -1, uLit_ = -1, uLightDir_ = -1, uLightColor_ = -1,
        uAmbient_ = -1, uTex_ = -1;
    unsigned batchVao_ = 0, batchVbo_ = 0;
    unsigned white_ = 0;
    std::map<const Mesh*, GpuMesh> meshes_;
    std::map<std::string, unsigned> textures_;
    Vector3 lightDir_{0.3f, -1.f, 0.5f};
    Color lightColor_ = Color::white();
    float ambient_ = 0.45f;
};

}  // namespace engine
