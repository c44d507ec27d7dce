/*
 * Draws meshes and loose triangles with a single shader program, and keeps the GPU copies of
 * meshes and textures. init() must run first with the GL context current; the program itself is
 * built by the first draw that has something to show. Each draw then sends its full set of
 * uniforms through use(), binds a vertex array and issues the call. Mesh copies are refreshed by
 * upload() and dropped by endFrame(), while run-time textures go once their owner has died. Light,
 * depth and blend settings stay in force until they are changed.
 */
#include "engine/window/gl_renderer.h"

#include <algorithm>
#include <cstring>

#include "engine/log/log.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/window/gl.h"

namespace engine {

namespace {

// The attribute locations 0 to 3 must match setAttributes(), and the uniform names must match
// those looked up in buildProgram(). World position and normal are passed on because lighting is
// worked out per pixel in world space.
const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uMvp;
uniform mat4 uModel;
out vec3 vNormal;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = uMvp * vec4(aPosition, 1.0);
    vWorld = (uModel * vec4(aPosition, 1.0)).xyz;
    vNormal = mat3(uModel) * aNormal;
    vUv = aUv;
    vColor = aColor;
}
)";

// uMode carries the TextureMode values: 1 multiplies by the whole texel, 2 takes only the red
// channel as alpha. Local lights fade with the square of the remaining distance, so halfway
// through the range a light gives 0.25. A cosine above -1 makes a cone with a soft edge: 0.5 fades
// in between 0.5 and 0.6. Almost transparent pixels are discarded so that they leave no depth
// behind. The arrays hold 4 lights, so kMaxLightsPerDraw must not exceed that.
const char* kFragmentShader = R"(#version 330 core
in vec3 vNormal;
in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
uniform vec4 uTint;
uniform int uMode;
uniform int uLit;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform float uAmbient;
uniform float uBrighten;
uniform int uLocalCount;
uniform vec3 uLocalPos[4];
uniform vec3 uLocalColor[4];
uniform vec3 uLocalDir[4];
uniform float uLocalRange[4];
uniform float uLocalCos[4];
uniform sampler2D uTex;
out vec4 fragColor;
void main() {
    vec4 c = vColor * uTint;
    if (uMode == 1) c *= texture(uTex, vUv);
    if (uMode == 2) c.a *= texture(uTex, vUv).r;
    if (uLit == 1) {
        vec3 n = normalize(vNormal);
        float diffuse = max(dot(n, -normalize(uLightDir)), 0.0);
        vec3 light = uAmbient + (1.0 - uAmbient) * diffuse * uLightColor;
        for (int i = 0; i < uLocalCount; ++i) {
            vec3 toLight = uLocalPos[i] - vWorld;
            float d = length(toLight);
            if (d >= uLocalRange[i]) continue;
            vec3 l = toLight / max(d, 0.0001);
            float fade = 1.0 - d / uLocalRange[i];
            float cone = 1.0;
            if (uLocalCos[i] > -1.0) cone = smoothstep(uLocalCos[i], mix(uLocalCos[i], 1.0, 0.2), dot(-l, uLocalDir[i]));
            light += uLocalColor[i] * max(dot(n, l), 0.0) * fade * fade * cone;
        }
        c.rgb *= light;
    }
    c.rgb = mix(c.rgb, vec3(1.0), uBrighten);
    if (c.a <= 0.002) discard;
    fragColor = c;
}
)";

// Returns 0 on failure, with the driver's log in `error` and the shader object already deleted; on
// success `error` is left alone.
unsigned compile(GLenum kind, const char* source, std::string& error) {
    unsigned s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    int ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char buf[1024];
        glGetShaderInfoLog(s, sizeof(buf), nullptr, buf);
        error = std::string("shader: ") + buf;
        glDeleteShader(s);
        return 0;
    }
    return s;
}

// Describes the Vertex layout to the vertex array bound at the time, reading from the buffer bound
// to GL_ARRAY_BUFFER at the time. Both must be bound before the call. A change to Vertex has to be
// matched here and in the shader's inputs.
void setAttributes() {
    constexpr GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
}

}  // namespace

// The GL context must still be current here, since each of these calls goes to it. Asset entries
// may hold 0 for a load that gave nothing, and those are passed over.
GlRenderer::~GlRenderer() {
    for (auto& [mesh, g] : meshes_) {
        glDeleteBuffers(1, &g.vbo);
        glDeleteBuffers(1, &g.ibo);
        glDeleteVertexArrays(1, &g.vao);
    }
    for (auto& [path, t] : textures_)
        if (t) glDeleteTextures(1, &t);
    for (auto& [key, t] : runtime_) glDeleteTextures(1, &t.id);
    if (white_) glDeleteTextures(1, &white_);
    if (batchVbo_) glDeleteBuffers(1, &batchVbo_);
    if (batchVao_) glDeleteVertexArrays(1, &batchVao_);
    if (program_) glDeleteProgram(program_);
}

void GlRenderer::init() {
    glGenVertexArrays(1, &batchVao_);
    glGenBuffers(1, &batchVbo_);
    glBindVertexArray(batchVao_);
    glBindBuffer(GL_ARRAY_BUFFER, batchVbo_);
    // The vertex array remembers batchVbo_ along with the layout, so drawTriangles() only has to
    // refill the buffer.
    setAttributes();
    glBindVertexArray(0);
    const std::uint8_t whitePixel[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, whitePixel);
    // The default minifying filter expects mipmaps, and without them the texture would count as
    // incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

// Built with the first draw: a software GL compiles it to machine code, which costs the start
// time and several megabytes that a first frame drawing nothing does not need.
bool GlRenderer::ensureProgram() {
    // The build is tried once. A failure is remembered, so the error is logged a single time and
    // later draws return early instead of compiling again each frame.
    if (program_) return true;
    if (programFailed_) return false;
    std::string error;
    if (!buildProgram(error)) {
        programFailed_ = true;
        log::error("Nothing can be drawn: " + error);
        return false;
    }
    return true;
}

bool GlRenderer::buildProgram(std::string& error) {
    unsigned vs = compile(GL_VERTEX_SHADER, kVertexShader, error);
    if (!vs) return false;
    unsigned fs = compile(GL_FRAGMENT_SHADER, kFragmentShader, error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // Shaders attached to a program live on until the program goes, so they can be given up here
    // whether or not the link worked.
    glDeleteShader(vs);
    glDeleteShader(fs);
    int ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        error = "shader program did not link";
        glDeleteProgram(program_);
        // Back to 0, so that neither ensureProgram() nor the destructor takes the deleted program
        // for a live one.
        program_ = 0;
        return false;
    }
    // A uniform the driver dropped as unused gives -1, and GL ignores writes to that location.
    uMvp_ = glGetUniformLocation(program_, "uMvp");
    uModel_ = glGetUniformLocation(program_, "uModel");
    uTint_ = glGetUniformLocation(program_, "uTint");
    uMode_ = glGetUniformLocation(program_, "uMode");
    uLit_ = glGetUniformLocation(program_, "uLit");
    uLightDir_ = glGetUniformLocation(program_, "uLightDir");
    uLightColor_ = glGetUniformLocation(program_, "uLightColor");
    uAmbient_ = glGetUniformLocation(program_, "uAmbient");
    uTex_ = glGetUniformLocation(program_, "uTex");
    uBrighten_ = glGetUniformLocation(program_, "uBrighten");
    uLocalCount_ = glGetUniformLocation(program_, "uLocalCount");
    uLocalPos_ = glGetUniformLocation(program_, "uLocalPos");
    uLocalColor_ = glGetUniformLocation(program_, "uLocalColor");
    uLocalDir_ = glGetUniformLocation(program_, "uLocalDir");
    uLocalRange_ = glGetUniformLocation(program_, "uLocalRange");
    uLocalCos_ = glGetUniformLocation(program_, "uLocalCos");
    return true;
}

void GlRenderer::viewport(int x, int y, int width, int height) {
    glViewport(x, y, width, height);
}

// The colour's own alpha is not used: the target is cleared to opaque. With both flags off nothing
// is cleared.
void GlRenderer::clear(const Color& color, bool colorToo, bool depthToo) {
    glClearColor(color.r, color.g, color.b, 1.f);
    GLbitfield bits = (colorToo ? GL_COLOR_BUFFER_BIT : 0) | (depthToo ? GL_DEPTH_BUFFER_BIT : 0);
    if (bits) glClear(bits);
}

void GlRenderer::setDepthTest(bool on) {
    if (on)
        glEnable(GL_DEPTH_TEST);
    else
        glDisable(GL_DEPTH_TEST);
}

void GlRenderer::setBlend(bool on) {
    if (on)
        glEnable(GL_BLEND);
    else
        glDisable(GL_BLEND);
}

// Only stores the values; use() sends them, so they hold for the draws that follow and not for
// those already made. Intensity is folded into the colour: 0.5 at intensity 2 is sent as 1.0.
void GlRenderer::setLight(const Vector3& direction, const Color& color, float intensity, float ambient) {
    lightDir_ = direction;
    lightColor_ = Color(color.r * intensity, color.g * intensity, color.b * intensity, 1.f);
    ambient_ = ambient;
}

// Sends every uniform on each draw, so no draw inherits a tint, mode or light from the one before.
// The program must have been built, which both callers check through ensureProgram().
void GlRenderer::use(const Matrix4x4& mvp, const Matrix4x4& model, const Color& tint, unsigned texture,
                     TextureMode mode, bool lit, float brighten, std::span<const LocalLight* const> locals) {
    glUseProgram(program_);
    glUniformMatrix4fv(uMvp_, 1, GL_FALSE, mvp.data());
    glUniformMatrix4fv(uModel_, 1, GL_FALSE, model.data());
    glUniform4f(uTint_, tint.r, tint.g, tint.b, tint.a);
    glUniform1i(uMode_, static_cast<int>(mode));
    glUniform1i(uLit_, lit ? 1 : 0);
    glUniform3f(uLightDir_, lightDir_.x, lightDir_.y, lightDir_.z);
    glUniform3f(uLightColor_, lightColor_.r, lightColor_.g, lightColor_.b);
    glUniform1f(uAmbient_, ambient_);
    glUniform1f(uBrighten_, brighten);
    // Lights past the limit are dropped from the end, so the caller should put the ones that
    // matter most first.
    int n = static_cast<int>(std::min<size_t>(locals.size(), kMaxLightsPerDraw));
    glUniform1i(uLocalCount_, n);
    if (n > 0) {
        // GL takes vector arrays as plain floats in a row: light 0 fills places 0 to 2, light 1
        // places 3 to 5.
        float pos[3 * kMaxLightsPerDraw], col[3 * kMaxLightsPerDraw], dir[3 * kMaxLightsPerDraw];
        float range[kMaxLightsPerDraw], cosines[kMaxLightsPerDraw];
        for (int i = 0; i < n; ++i) {
            const LocalLight& l = *locals[static_cast<size_t>(i)];
            auto at = static_cast<size_t>(i);
            auto put = [at](float* out, float x, float y, float z) {
                out[at * 3] = x;
                out[at * 3 + 1] = y;
                out[at * 3 + 2] = z;
            };
            put(pos, l.position.x, l.position.y, l.position.z);
            put(col, l.color.r, l.color.g, l.color.b);
            put(dir, l.direction.x, l.direction.y, l.direction.z);
            range[at] = l.range;
            cosines[at] = l.cosHalfAngle;
        }
        glUniform3fv(uLocalPos_, n, pos);
        glUniform3fv(uLocalColor_, n, col);
        glUniform3fv(uLocalDir_, n, dir);
        glUniform1fv(uLocalRange_, n, range);
        glUniform1fv(uLocalCos_, n, cosines);
    }
    glActiveTexture(GL_TEXTURE0);
    // Texture 0 means none, and the white pixel stands in so that the sampler has something valid
    // bound in every mode.
    glBindTexture(GL_TEXTURE_2D, texture ? texture : white_);
    glUniform1i(uTex_, 0);
}

// Returns the GPU copy of a mesh, filling it first if it is new or out of date. The reference
// points into a std::map, so adding other meshes does not move it; endFrame() may erase it.
GlRenderer::GpuMesh& GlRenderer::upload(const Mesh& mesh) {
    GpuMesh& g = meshes_[mesh.serial()];
    // Stamped even when nothing is uploaded, as this is what keeps a mesh in use from being
    // dropped by endFrame().
    g.lastFrame = frame_;
    // Upload again only when the mesh counted a change, or its lists were swapped or resized.
    bool stale = g.vao == 0 || g.changeCount != mesh.changeCount() || g.vertexCount != mesh.vertices.size() ||
                 g.indexCount != mesh.triangles.size() || g.vertexData != mesh.vertices.data();
    if (!stale) return g;
    ++uploads_;
    if (g.vao == 0) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ibo);
    }
    std::vector<Vertex> verts(mesh.vertices.size());
    for (size_t i = 0; i < verts.size(); ++i) {
        verts[i].position = mesh.vertices[i];
        // Normals, uvs and colours may be shorter than the positions. The gaps are filled with a
        // normal along -Z, a default uv and white, so every vertex is complete.
        verts[i].normal = i < mesh.normals.size() ? mesh.normals[i] : Vector3(0, 0, -1);
        verts[i].uv = i < mesh.uv.size() ? mesh.uv[i] : Vector2();
        verts[i].color = i < mesh.colors.size() ? mesh.colors[i] : Color::white();
    }
    std::vector<unsigned> indices;
    indices.reserve(mesh.triangles.size());
    // An index outside the vertex list would make the GPU read past the buffer, so it is left out.
    for (int t : mesh.triangles)
        if (t >= 0 && static_cast<size_t>(t) < verts.size()) indices.push_back(static_cast<unsigned>(t));
    // Cuts the list to whole triangles: 7 indices become 6.
    indices.resize(indices.size() / 3 * 3);
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(Vertex)), verts.data(),
                 GL_DYNAMIC_DRAW);
    setAttributes();
    // The index buffer binding belongs to the vertex array, so it has to be made while g.vao is
    // bound. drawMesh() then gets it back by binding the vertex array alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(unsigned)),
                 indices.data(), GL_DYNAMIC_DRAW);
    glBindVertexArray(0);
    // This is the mesh's own count, not the number of indices kept, because the check above
    // compares it with the mesh. With 7 indices given and 6 kept, storing 6 here would upload the
    // mesh again on every draw. triangleSize holds the 6 that are drawn.
    g.indexCount = mesh.triangles.size();
    g.triangleSize = indices.size();
    g.vertexCount = mesh.vertices.size();
    g.vertexData = mesh.vertices.data();
    g.changeCount = mesh.changeCount();
    return g;
}

// Empty meshes return before ensureProgram(), so they never cause the shader to be built. The
// model matrix is sent both on its own, for lighting in world space, and multiplied into the view
// projection for the position.
void GlRenderer::drawMesh(const Mesh& mesh, const Matrix4x4& model, const Matrix4x4& viewProjection,
                          const Color& color, unsigned texture, bool lit, float brighten,
                          std::span<const LocalLight* const> lights) {
    if (mesh.vertices.empty() || mesh.triangles.size() < 3 || !ensureProgram()) return;
    GpuMesh& g = upload(mesh);
    use(viewProjection * model, model, color, texture, texture ? TextureMode::Rgba : TextureMode::None, lit,
        brighten, lights);
    glBindVertexArray(g.vao);
    // With an index buffer bound, the null pointer is an offset: start at its first index.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(g.triangleSize), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}

// The vertices are already in the space the matrix expects, so the model matrix is identity and
// lighting is off. Depth test and blending are whatever the caller last set.
void GlRenderer::drawTriangles(const std::vector<Vertex>& vertices, const Matrix4x4& viewProjection,
                               unsigned texture, TextureMode mode) {
    if (vertices.size() < 3 || !ensureProgram()) return;
    use(viewProjection, Matrix4x4::identity(), Color::white(), texture, mode, false, 0.f, {});
    glBindVertexArray(batchVao_);
    glBindBuffer(GL_ARRAY_BUFFER, batchVbo_);
    // Giving the buffer new storage on each call lets the driver keep the old contents for draws
    // still under way instead of waiting for them.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
    // Vertices left over after the last whole triangle are not drawn: 8 given, 6 drawn.
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size() / 3 * 3));
    glBindVertexArray(0);
}

namespace {

// Makes a new texture and leaves it bound. The pixels must hold width times height times 4 bytes,
// since whole rows are copied from them.
unsigned makeRgbaTexture(const Texture& t) {
    unsigned tex = 0;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Rows come top first; GL wants the bottom row first, so flip while uploading.
    auto row = static_cast<size_t>(t.width()) * 4;
    std::vector<std::uint8_t> flipped(t.pixels().size());
    // In a texture 3 rows high, source row 0 lands in row 2 and row 2 in row 0.
    for (int y = 0; y < t.height(); ++y)
        std::memcpy(flipped.data() + static_cast<size_t>(t.height() - 1 - y) * row,
                    t.pixels().data() + static_cast<size_t>(y) * row, row);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width(), t.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 flipped.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return tex;
}

}  // namespace

// A load that gives null is cached as 0 like any other result, so a missing asset is not looked
// for again on each draw. Only forgetAssetTextures() gives it another chance.
unsigned GlRenderer::assetTexture(const std::string& key,
                                  const std::function<std::shared_ptr<Texture>()>& load) {
    if (auto it = textures_.find(key); it != textures_.end()) return it->second;
    auto t = load();
    unsigned tex = t ? makeRgbaTexture(*t) : 0;
    textures_[key] = tex;
    return tex;
}

// Ids handed out by assetTexture() are dead after this, so callers must ask for them again rather
// than keep them.
void GlRenderer::forgetAssetTextures() {
    for (auto& [key, t] : textures_)
        if (t) glDeleteTextures(1, &t);
    textures_.clear();
}

// Gives the GPU copy of a texture made at run time, uploading it on the first request. The entry
// holds only a weak pointer, so the cache does not keep the texture alive. A null texture gives 0,
// which draws untextured.
unsigned GlRenderer::texture(const std::shared_ptr<Texture>& t) {
    if (!t) return 0;
    auto it = runtime_.find(t.get());
    // An entry whose texture died and whose address came back belongs to the old one.
    if (it != runtime_.end() && it->second.owner.expired()) {
        glDeleteTextures(1, &it->second.id);
        runtime_.erase(it);
        it = runtime_.end();
    }
    if (it == runtime_.end()) it = runtime_.emplace(t.get(), RuntimeTexture{t, makeRgbaTexture(*t)}).first;
    return it->second.id;
}

// Call once per frame, after its draws: the counter it moves is the clock upload() stamps meshes
// with.
void GlRenderer::endFrame() {
    ++frame_;
    // A mesh not drawn for a while is likely gone; drawn again, it is simply uploaded again.
    constexpr unsigned kKeepFrames = 300;
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        // A mesh last drawn at frame 10 goes when the counter reaches 311. The unsigned difference
        // stays right when the counter wraps round.
        if (frame_ - it->second.lastFrame > kKeepFrames) {
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ibo);
            glDeleteVertexArrays(1, &it->second.vao);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
}

// texture() notices a dead entry only if its address is asked for again, so this sweep is what
// frees the others.
void GlRenderer::collectTextures() {
    for (auto it = runtime_.begin(); it != runtime_.end();) {
        if (it->second.owner.expired()) {
            glDeleteTextures(1, &it->second.id);
            it = runtime_.erase(it);
        } else {
            ++it;
        }
    }
}

// Pass 0 the first time and the returned id afterwards. The renderer does not record the id, so
// neither its destructor nor its sweeps delete this texture. Rows are not flipped here: the first
// row sits at v = 0, as the glyph coordinates of FontAtlas expect.
unsigned GlRenderer::alphaTexture(unsigned existing, int width, int height, const std::uint8_t* pixels) {
    unsigned tex = existing;
    if (!tex) {
        glGenTextures(1, &tex);
        glBindTexture(GL_TEXTURE_2D, tex);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    glBindTexture(GL_TEXTURE_2D, tex);
    // Rows are packed one byte per pixel. With GL's default alignment of 4, a row 30 wide would be
    // read as 32 bytes and the image would slant.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
    return tex;
}

}  // namespace engine
