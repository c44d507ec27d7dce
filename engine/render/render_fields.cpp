/*
 * Turns JSON values into shared meshes and materials. Null clears the field, an object is read as
 * an inline record, and a string names a file, or for meshes a built-in shape first. Inline
 * records and files go through the same record readers but fail differently: an inline error fails
 * the field, while a bad file is reported once and leaves a default object that still carries its
 * path. Results are built aside and assigned to the field only at the end.
 */
#include "engine/render/render_fields.h"

#include <array>
#include <utility>

#include "engine/core/world.h"
#include "engine/scene/assets.h"

namespace engine {

std::span<const EnumName<RenderMode>> EnumNames<RenderMode>::names() {
    // Static storage, because the returned span only points at the array and must outlive the
    // call.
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
    // "models/crate.v2.json" gives "crate.v2"; a name whose only dot comes first, such as ".json",
    // is kept whole.
    return dot == std::string::npos || dot == 0 ? base : base.substr(0, dot);
}

template <class T>
bool readMember(const Json& j, const char* key, T& out, LoadContext& ctx) {
    // An absent member is no error and leaves the default in place.
    if (!j.contains(key)) return true;
    std::string saved = ctx.field;
    // The context's field grows for the nested read, from "mesh" to "mesh.vertices" for example,
    // so an error names the exact member; it is put back whether or not the read succeeds.
    ctx.field = saved + "." + key;
    bool ok = FieldIO<T>::read(j[key], out, ctx);
    ctx.field = saved;
    return ok;
}

bool knownKeys(const Json& j, std::initializer_list<const char*> keys, LoadContext& ctx) {
    // Goes on after the first unknown member, so one load reports them all.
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

namespace {

bool readMeshRecord(const Json& j, Mesh& mesh, LoadContext& ctx) {
    auto* m = &mesh;
    bool ok = knownKeys(j, {"name", "vertices", "triangles", "normals", "uv", "colors"}, ctx);
    // The read stands before "&& ok" on purpose: the other way round, an earlier failure would
    // skip the remaining members and hide their errors.
    ok = readMember(j, "name", m->name, ctx) && ok;
    ok = readMember(j, "vertices", m->vertices, ctx) && ok;
    ok = readMember(j, "triangles", m->triangles, ctx) && ok;
    ok = readMember(j, "normals", m->normals, ctx) && ok;
    ok = readMember(j, "uv", m->uv, ctx) && ok;
    ok = readMember(j, "colors", m->colors, ctx) && ok;
    if (!ok) return false;
    // Checked here although recalculateNormals() checks too, because that one only logs, while
    // these errors must reach the load context and fail the record.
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
    // Normals given in the record are kept; bounds are always computed, as a record has no member
    // for them.
    if (m->normals.empty()) m->recalculateNormals();
    m->recalculateBounds();
    return true;
}

bool readMaterialRecord(const Json& j, Material& material, LoadContext& ctx) {
    auto* m = &material;
    bool ok = knownKeys(j, {"name", "shader", "color", "texture", "renderMode", "floats"}, ctx);
    ok = readMember(j, "name", m->name, ctx) && ok;
    ok = readMember(j, "shader", m->shader, ctx) && ok;
    ok = readMember(j, "color", m->color, ctx) && ok;
    // The record's "texture" is an asset path and goes to mainTexture; the run-time texture
    // pointer is not loaded from data.
    ok = readMember(j, "texture", m->mainTexture, ctx) && ok;
    ok = readMember(j, "renderMode", m->renderMode, ctx) && ok;
    if (j.contains("floats")) {
        const Json& f = j["floats"];
        if (!f.is_object()) {
            ctx.error("material floats: expected a record of numbers, got " + jsonKind(f));
            ok = false;
        } else {
            // A bad entry is reported and skipped, and the others are still read. The material may
            // thus be half filled when this returns false, so callers throw it away.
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
    return ok;
}

// Reads the record of a file named by path into `out`. Anything wrong is one logged load error and
// false; the scene itself is not failed, and the caller keeps its default.
template <class T, class ReadRecord>
bool readRecordFile(const std::string& path, const char* kind, T& out, LoadContext& ctx,
                    ReadRecord readRecord) {
    // Assets are read through the current world, so without one there is nowhere to read from.
    if (!World::hasCurrent()) {
        reportAssetError(
            ctx, std::string("cannot read the ") + kind + " file \"" + path + "\": no world is running");
        return false;
    }
    AssetBytes file = readAsset(World::current(), path);
    if (!file.ok()) {
        reportAssetError(ctx, std::string("cannot read the ") + kind + " file: " + file.error);
        return false;
    }
    // The last argument turns exceptions off, so broken JSON comes back as a discarded value that
    // the next line can test.
    Json doc = Json::parse(file.bytes.begin(), file.bytes.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        reportAssetError(ctx, std::string("the ") + kind + " file \"" + path + "\" is not a JSON record");
        return false;
    }
    // Errors inside the file are the file's, not the scene's: gather them into one line.
    size_t before = ctx.errors.size();
    // While the record is read, errors are attributed to the asset file; the scene's own position
    // is restored right after, before anything is reported.
    std::string sceneFile = std::exchange(ctx.file, path), object = std::exchange(ctx.object, ""),
                field = std::exchange(ctx.field, "");
    bool ok = readRecord(doc, out, ctx);
    ctx.file = std::move(sceneFile);
    ctx.object = std::move(object);
    ctx.field = std::move(field);
    // Errors added since "before" are joined with "; " and then cut from the list, so those the
    // scene had earlier stay untouched. If the reader failed without a message, the path stands in
    // for the detail.
    if (ctx.errors.size() > before || !ok) {
        std::string detail;
        for (size_t i = before; i < ctx.errors.size(); ++i)
            detail += (detail.empty() ? "" : "; ") + ctx.errors[i];
        ctx.errors.resize(before);
        reportAssetError(
            ctx, std::string("the ") + kind + " file is malformed: " + (detail.empty() ? path : detail));
        return false;
    }
    return true;
}

}  // namespace

bool FieldIO<std::shared_ptr<Mesh>>::read(const Json& j, std::shared_ptr<Mesh>& out, LoadContext& ctx) {
    if (j.is_null()) {
        out.reset();
        return true;
    }
    if (j.is_string()) {
        auto text = j.get<std::string>();
        // Built-in names win over files, so a file called just "Cube" cannot be reached by that
        // name. The shared primitive itself is handed out, not a copy.
        if (auto prim = Mesh::primitive(text)) {
            out = prim;
            return true;
        }
        if (text.empty()) {
            ctx.error("empty mesh name");
            return false;
        }
        auto m = std::make_shared<Mesh>();
        // A failed read may have filled some lists, so a fresh empty mesh replaces it. The field
        // still succeeds, with path and name set from the text. Each read makes its own mesh, even
        // for a path used before.
        if (!readRecordFile(text, "mesh", *m, ctx, readMeshRecord)) m = std::make_shared<Mesh>();
        m->path = text;
        if (m->name.empty()) m->name = stem(text);
        out = m;
        return true;
    }
    if (!j.is_object()) {
        ctx.error("expected a mesh name, path or record, got " + jsonKind(j));
        return false;
    }
    auto m = std::make_shared<Mesh>();
    // Returning before the assignment leaves the field's earlier mesh in place when the record is
    // bad.
    if (!readMeshRecord(j, *m, ctx)) return false;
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
        auto text = j.get<std::string>();
        if (text.empty()) {
            ctx.error("empty material path");
            return false;
        }
        // As with meshes, a failed file gives a clean default material instead of a half-read one,
        // and the field still counts as read. There are no built-in material names, so any
        // non-empty string is a path.
        if (!readRecordFile(text, "material", *m, ctx, readMaterialRecord)) m = std::make_shared<Material>();
        m->path = text;
        if (m->name.empty()) m->name = stem(text);
        out = m;
        return true;
    }
    if (!j.is_object()) {
        ctx.error("expected a material path or record, got " + jsonKind(j));
        return false;
    }
    if (!readMaterialRecord(j, *m, ctx)) return false;
    out = m;
    return true;
}

}  // namespace engine
