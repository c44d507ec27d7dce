#include "engine/render/render_fields.h"

#include <array>

namespace engine {

std::span<const EnumName<RenderMode>> EnumNames<RenderMode>::names() {
    static constexpr std::array<EnumName<RenderMode>, 2> kNames{{
        {"Opaque", RenderMode::Opaque},
        {"Transparent", RenderMode::Transparent},
    }};
    return kNames;
}

namespace {

std::string stem(const std::string& path) {
    auto slash = path.find_last_of("/\\");
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    auto dot = base.find_last_of('.');
    return dot == std::string::npos || dot == 0 ? base : base.substr(0, dot);
}

template <class T>
bool readMember(const Json& j, const char* key, T& out, LoadContext& ctx) {
    if (!j.contains(key)) return true;
    std::string saved = ctx.field;
    ctx.field = saved + "." + key;
    bool ok = FieldIO<T>::read(j[key], out, ctx);
    ctx.field = saved;
    return ok;
}

bool knownKeys(const Json& j, std::initializer_list<const char*> keys, LoadContext& ctx) {
    bool ok = true;
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool known = false;
        for (const char* k : keys) known = known || it.key() == k;
        if (!known) {
            ctx.error("unknown member \"" + it.key() + "\"");
            ok = false;
        }
    }
    return ok;
}

}  // namespace

bool FieldIO<std::shared_ptr<Mesh>>::read(const Json& j, std::shared_ptr<Mesh>& out, LoadContext& ctx) {
    if (j.is_null()) {
        out.reset();
        return true;
    }
    if (j.is_string()) {
        auto text = j.get<std::string>();
        if (auto prim = Mesh::primitive(text)) {
            out = prim;
            return true;
        }
        if (text.empty()) {
            ctx.error("empty mesh name");
            return false;
        }
        auto m = std::make_shared<Mesh>();
        m->path = text;
        m->name = stem(text);
        out = m;
        return true;
    }
    if (!j.is_object()) {
        ctx.error("expected a mesh name, path or record, got " + jsonKind(j));
        return false;
    }
    auto m = std::make_shared<Mesh>();
    bool ok = knownKeys(j, {"name", "vertices", "triangles", "normals", "uv", "colors"}, ctx);
    ok = readMember(j, "name", m->name, ctx) && ok;
    ok = readMember(j, "vertices", m->vertices, ctx) && ok;
    ok = readMember(j, "triangles", m->triangles, ctx) && ok;
    ok = readMember(j, "normals", m->normals, ctx) && ok;
    ok = readMember(j, "uv", m->uv, ctx) && ok;
    ok = readMember(j, "colors", m->colors, ctx) && ok;
    if (!ok) return false;
    if (m->triangles.size() % 3 != 0) {
        ctx.error("the triangle list is not a multiple of 3");
        return false;
    }
    for (int v : m->triangles) {
        if (v < 0 || static_cast<size_t>(v) >= m->vertices.size()) {
            ctx.error("triangle names vertex " + std::to_string(v) + " of " +
                      std::to_string(m->vertices.size()));
            return false;
        }
    }
    if (m->normals.empty()) m->recalculateNormals();
    m->recalculateBounds();
    out = m;
    return true;
}

bool FieldIO<std::shared_ptr<Material>>::read(const Json& j, std::shared_ptr<Material>& out,
                                              LoadContext& ctx) {
    if (j.is_null()) {
        out.reset();
        return true;
    }
    auto m = std::make_shared<Material>();
    if (j.is_string()) {
        m->path = j.get<std::string>();
        m->name = stem(m->path);
        out = m;
        return true;
    }
    if (!j.is_object()) {
        ctx.error("expected a material path or record, got " + jsonKind(j));
        return false;
    }
    bool ok = knownKeys(j, {"name", "shader", "color", "texture", "renderMode", "floats"}, ctx);
    ok = readMember(j, "name", m->name, ctx) && ok;
    ok = readMember(j, "shader", m->shader, ctx) && ok;
    ok = readMember(j, "color", m->color, ctx) && ok;
    ok = readMember(j, "texture", m->mainTexture, ctx) && ok;
    ok = readMember(j, "renderMode", m->renderMode, ctx) && ok;
    if (j.contains("floats")) {
        const Json& f = j["floats"];
        if (!f.is_object()) {
            ctx.error("material floats: expected a record of numbers, got " + jsonKind(f));
            ok = false;
        } else {
            for (auto it = f.begin(); it != f.end(); ++it) {
                if (!it.value().is_number()) {
                    ctx.error("material float \"" + it.key() + "\": expected a number, got " +
                              jsonKind(it.value()));
                    ok = false;
                    continue;
                }
                m->setFloat(it.key(), it.value().get<float>());
            }
        }
    }
    if (!ok) return false;
    out = m;
    return true;
}

}  // namespace engine
