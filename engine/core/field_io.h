/*
 * Turns JSON values into typed C++ fields and copies those fields between objects, with the
 * handler picked at compile time from the field's type. Lists and records hand each part on to the
 * FieldIO of its own type, so nested data needs no extra code. Errors go to the LoadContext, whose
 * field path is lengthened while a list element or record field is read and then put back. The
 * CopyContext is passed down through nested copies because references inside them must be
 * remapped, while plain values are simply assigned.
 */
#pragma once

// Field readers and copiers for the value kinds scene data carries. Included by registry.h.

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/json/whole_number.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"

namespace engine {

// One row of an enum's name table. The name is a bare pointer, so its text must outlive the table,
// as a string literal does.
template <class E>
struct EnumName {
    const char* name;
    E value;
};

// Specialise with `static std::span<const EnumName<E>> names()` to read an enum by name.
template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumNames<E>::names();
};

std::string jsonKind(const Json& j);
// A short quote of a value for an error message, whatever its size or depth.
std::string excerptOf(const Json& j);

using json::wholeNumber;

// A JSON number as a float or double: false for a value outside the type's finite range.
template <class T>
bool realNumber(const Json& j, T& out) {
    if (!j.is_number()) return false;
    const double d = j.get<double>();
    // The range test comes before the cast because a double too large for T has no finite value
    // there: 1e39 is refused for float, whose maximum is about 3.4e38. Digits beyond T's precision
    // are rounded, not refused.
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max())) return false;
    out = static_cast<T>(d);
    return true;
}

template <class T>
struct FieldIO<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static bool read(const Json& j, T& out, LoadContext& ctx) {
        if (!j.is_number()) {
            ctx.error("expected a number, got " + jsonKind(j));
            return false;
        }
        if constexpr (std::is_integral_v<T>) {
            if (!wholeNumber(j, out)) {
                ctx.error("expected a whole number from " + std::to_string(std::numeric_limits<T>::min()) +
                          " to " + std::to_string(std::numeric_limits<T>::max()) + ", got " + excerptOf(j));
                return false;
            }
        } else {
            if (!realNumber(j, out)) {
                ctx.error("expected a number in range, got " + excerptOf(j));
                return false;
            }
        }
        return true;
    }
    static void copy(const T& from, T& to, CopyContext&) { to = from; }
};

template <>
struct FieldIO<bool> {
    static bool read(const Json& j, bool& out, LoadContext& ctx);
    static void copy(const bool& from, bool& to, CopyContext&) { to = from; }
};

template <>
struct FieldIO<std::string> {
    static bool read(const Json& j, std::string& out, LoadContext& ctx);
    static void copy(const std::string& from, std::string& to, CopyContext&) { to = from; }
};

template <class E>
struct FieldIO<E, std::enable_if_t<std::is_enum_v<E>>> {
    static bool read(const Json& j, E& out, LoadContext& ctx) {
        if (j.is_number()) {
            using U = std::underlying_type_t<E>;
            U number{};
            bool known = wholeNumber(j, number);
            // With a name table the number must also belong to a listed value: for rows 0, 1 and
            // 4, reading 3 fails. Without one, any number that fits the underlying type is
            // accepted.
            if constexpr (NamedEnum<E>) {
                bool named = false;
                for (const auto& n : EnumNames<E>::names())
                    named = named || static_cast<U>(n.value) == number;
                known = known && named;
            }
            if (!known) {
                ctx.error("no enum value has the number " + excerptOf(j));
                return false;
            }
            out = static_cast<E>(number);
            return true;
        }
        if constexpr (NamedEnum<E>) {
            if (j.is_string()) {
                const auto& text = j.get_ref<const std::string&>();
                for (const auto& n : EnumNames<E>::names()) {
                    if (text == n.name) {
                        out = n.value;
                        return true;
                    }
                }
                ctx.error("unknown enum value " + excerptOf(j));
                return false;
            }
        }
        // Text for an enum without a name table also ends here, since the branch above is not
        // compiled for it.
        ctx.error("expected an enum value, got " + jsonKind(j));
        return false;
    }
    static void copy(const E& from, E& to, CopyContext&) { to = from; }
};

// Fixed-size float tuples: [x, y], [x, y, z], colours [r, g, b(, a)] or "#RRGGBB(AA)".
bool readFloats(const Json& j, float* out, size_t minCount, size_t maxCount, LoadContext& ctx);

template <>
struct FieldIO<Vector2> {
    static bool read(const Json& j, Vector2& out, LoadContext& ctx);
    static void copy(const Vector2& from, Vector2& to, CopyContext&) { to = from; }
};
template <>
struct FieldIO<Vector3> {
    static bool read(const Json& j, Vector3& out, LoadContext& ctx);
    static void copy(const Vector3& from, Vector3& to, CopyContext&) { to = from; }
};
template <>
struct FieldIO<Vector4> {
    static bool read(const Json& j, Vector4& out, LoadContext& ctx);
    static void copy(const Vector4& from, Vector4& to, CopyContext&) { to = from; }
};
// Three numbers are Euler degrees, four are x, y, z, w.
template <>
struct FieldIO<Quaternion> {
    static bool read(const Json& j, Quaternion& out, LoadContext& ctx);
    static void copy(const Quaternion& from, Quaternion& to, CopyContext&) { to = from; }
};
template <>
struct FieldIO<Color> {
    static bool read(const Json& j, Color& out, LoadContext& ctx);
    static void copy(const Color& from, Color& to, CopyContext&) { to = from; }
};
template <>
struct FieldIO<Rect> {
    static bool read(const Json& j, Rect& out, LoadContext& ctx);
    static void copy(const Rect& from, Rect& to, CopyContext&) { to = from; }
};

template <class T>
struct FieldIO<std::vector<T>> {
    static bool read(const Json& j, std::vector<T>& out, LoadContext& ctx) {
        if (!j.is_array()) {
            ctx.error("expected a list, got " + jsonKind(j));
            return false;
        }
        // Elements are read into a separate list so that a failure part way leaves out untouched.
        // T must be default-constructible.
        std::vector<T> items(j.size());
        bool ok = true;
        for (size_t i = 0; i < j.size(); ++i) {
            // The index joins the path while its element is read, so an error inside names, say,
            // points[2]. The saved text is put back before the next element.
            std::string saved = ctx.field;
            ctx.field = saved + "[" + std::to_string(i) + "]";
            // The read stands left of && so that it runs even after a failure and later bad
            // elements are reported too. Reading [1, "x", 2.5] into ints gives errors for both
            // index 1 and index 2.
            ok = FieldIO<T>::read(j[i], items[i], ctx) && ok;
            ctx.field = saved;
        }
        if (ok) out = std::move(items);
        return ok;
    }
    // Copies element by element, not by assigning the whole list, so that references inside it are
    // remapped. The resize drops surplus elements of the target.
    static void copy(const std::vector<T>& from, std::vector<T>& to, CopyContext& ctx) {
        to.resize(from.size());
        for (size_t i = 0; i < from.size(); ++i) FieldIO<T>::copy(from[i], to[i], ctx);
    }
};

template <class T, size_t N>
struct FieldIO<std::array<T, N>> {
    // Unlike the list reader, this writes straight into out, so after a failure the elements that
    // were read successfully hold their new values. A list of the wrong length is refused before
    // anything is written.
    static bool read(const Json& j, std::array<T, N>& out, LoadContext& ctx) {
        if (!j.is_array() || j.size() != N) {
            ctx.error("expected a list of " + std::to_string(N) + ", got " + jsonKind(j));
            return false;
        }
        bool ok = true;
        for (size_t i = 0; i < N; ++i) ok = FieldIO<T>::read(j[i], out[i], ctx) && ok;
        return ok;
    }
    static void copy(const std::array<T, N>& from, std::array<T, N>& to, CopyContext& ctx) {
        for (size_t i = 0; i < N; ++i) FieldIO<T>::copy(from[i], to[i], ctx);
    }
};

// {"ref": id} is an object of the scene; {"resource": "Name"} a template loaded by name; null is none.
GameObject* readObjectRef(const Json& j, LoadContext& ctx, bool& ok);
// {"ref": id} or {"ref": id, "component": "Type"}: the first component of the wanted type there.
Component* readComponentRef(const Json& j, LoadContext& ctx, const std::type_info& wanted,
                            bool (*fits)(const Component*), bool& ok);

template <>
struct FieldIO<Ref<GameObject>> {
    static bool read(const Json& j, Ref<GameObject>& out, LoadContext& ctx);
    // The target goes through remap, so the new handle can point to a different object than the
    // old one. A dead handle reaches remap as null, because get() hides a destroyed target.
    static void copy(const Ref<GameObject>& from, Ref<GameObject>& to, CopyContext& ctx) {
        to = Ref<GameObject>(ctx.remap(from.get()));
    }
};

template <class T>
struct FieldIO<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static bool read(const Json& j, Ref<T>& out, LoadContext& ctx) {
        bool ok = true;
        // readComponentRef is not a template, so it learns about T from the type_info and a
        // predicate. The lambda captures nothing, which lets it convert to a plain function
        // pointer.
        Component* c = readComponentRef(
            j, ctx, typeid(T), [](const Component* x) { return dynamic_cast<const T*>(x) != nullptr; }, ok);
        // A null component with ok still true is a valid empty reference and clears out. On
        // failure out keeps its old handle.
        if (ok) out = Ref<T>(dynamic_cast<T*>(c));
        return ok;
    }
    static void copy(const Ref<T>& from, Ref<T>& to, CopyContext& ctx) { to = Ref<T>(ctx.remap(from.get())); }
};

// Plain records nested in components: a struct with `static void declare(RecordBuilder<R>&)`.
template <class R>
class RecordBuilder {
  public:
    // C is deduced separately from R so that a member inherited from a base class can be declared
    // too. The lambdas below fix M, which lets fields of different types share one list.
    template <class M, class C>
    RecordBuilder& field(std::string name, M C::*member) {
        FieldDef<R> def;
        def.name = std::move(name);
        def.read = [member](R& r, const Json& j, LoadContext& ctx) {
            return FieldIO<M>::read(j, r.*member, ctx);
        };
        def.copy = [member](const R& from, R& to, CopyContext& ctx) {
            FieldIO<M>::copy(from.*member, to.*member, ctx);
        };
        fields.push_back(std::move(def));
        return *this;
    }
    std::vector<FieldDef<R>> fields;
};

template <class R>
concept DeclaredRecord = requires(RecordBuilder<R>& b) {
    R::declare(b);
};

// Builds the field list on the first call for each R and keeps it, so declare runs once here per
// record type and the returned reference stays valid.
template <class R>
const std::vector<FieldDef<R>>& recordFields() {
    static const std::vector<FieldDef<R>> fields = [] {
        RecordBuilder<R> b;
        R::declare(b);
        // The list is a member of b, not a local variable, so without std::move it would be
        // copied.
        return std::move(b.fields);
    }();
    return fields;
}

template <class R>
struct FieldIO<R, std::enable_if_t<DeclaredRecord<R>>> {
    // Walks the keys present in the JSON, not the declared fields, so an absent field keeps the
    // value out already had. Fields are written as they are read, and a later failure does not
    // undo them.
    static bool read(const Json& j, R& out, LoadContext& ctx) {
        if (!j.is_object()) {
            ctx.error("expected a record, got " + jsonKind(j));
            return false;
        }
        bool ok = true;
        const auto& fields = recordFields<R>();
        for (auto it = j.begin(); it != j.end(); ++it) {
            const FieldDef<R>* def = nullptr;
            for (auto& f : fields)
                if (f.name == it.key()) def = &f;
            std::string saved = ctx.field;
            ctx.field = saved + "." + it.key();
            if (!def) {
                // An unknown key fails the record, but the loop goes on so that the remaining keys
                // are still read and checked.
                ctx.error("unknown field");
                ok = false;
            } else {
                ok = def->read(out, it.value(), ctx) && ok;
            }
            ctx.field = saved;
        }
        return ok;
    }
    // Copies just the declared fields; a member of R left out of declare keeps its old value in
    // the target.
    static void copy(const R& from, R& to, CopyContext& ctx) {
        for (auto& f : recordFields<R>()) f.copy(from, to, ctx);
    }
};

// A path to an asset (material, mesh, sprite, clip, font, data file) resolved by the area that uses it.
struct AssetPath {
    std::string path;
    bool empty() const { return path.empty(); }
    friend bool operator==(const AssetPath&, const AssetPath&) = default;
};

template <>
struct FieldIO<AssetPath> {
    static bool read(const Json& j, AssetPath& out, LoadContext& ctx);
    static void copy(const AssetPath& from, AssetPath& to, CopyContext&) { to = from; }
};

}  // namespace engine
