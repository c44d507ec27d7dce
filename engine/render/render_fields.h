#pragma once

// How scene data carries meshes, materials and a renderer's colour.

#include <memory>

#include "engine/core/registry.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

template <>
struct EnumNames<RenderMode> {
    static std::span<const EnumName<RenderMode>> names();
};

// A primitive name ("Cube"), the asset path of a mesh file holding the record, or an inline record
// {"vertices": [[x, y, z], ...], "triangles": [...], "uv": [...], "normals": [...]}. A mesh file that
// cannot be read is one logged load error and an empty mesh; the scene still loads.
template <>
struct FieldIO<std::shared_ptr<Mesh>> {
    static bool read(const Json& j, std::shared_ptr<Mesh>& out, LoadContext& ctx);
    static void copy(const std::shared_ptr<Mesh>& from, std::shared_ptr<Mesh>& to, CopyContext&) {
        to = from;
    }
};

// The asset path of a material file holding the record, or a record {"name", "shader", "color",
// "texture", "renderMode", "floats": {...}}. A material file that cannot be read is one logged load
// error and a white material. Copies share the material, as the original did.
template <>
struct FieldIO<std::shared_ptr<Material>> {
    static bool read(const Json& j, std::shared_ptr<Material>& out, LoadContext& ctx);
    static void copy(const std::shared_ptr<Material>& from, std::shared_ptr<Material>& to, CopyContext&) {
        to = from;
    }
};

// A value from scene data that a component folds into its state on first use; `pending` says it has
// not been folded in yet (copies of a component that already did keep their result, not the data).
template <class T>
struct PendingValue {
    T value{};
    bool pending = false;
};

template <class T>
struct FieldIO<PendingValue<T>> {
    static bool read(const Json& j, PendingValue<T>& out, LoadContext& ctx) {
        if (!FieldIO<T>::read(j, out.value, ctx)) return false;
        out.pending = true;
        return true;
    }
    static void copy(const PendingValue<T>& from, PendingValue<T>& to, CopyContext& ctx) {
        FieldIO<T>::copy(from.value, to.value, ctx);
        to.pending = from.pending;
    }
};

}  // namespace engine
