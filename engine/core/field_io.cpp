/*
 * Turns JSON values from a scene into field values. Each FieldIO reader checks the value first and
 * writes `out` only on success, so a rejected value leaves the field as it was, with the reason
 * given to the LoadContext. Vectors, rotations, colours and rectangles share readFloats().
 * References go through readObjectRef(), which readComponentRef() extends with a search of the
 * object's components.
 */
#include "engine/core/registry.h"
#include "engine/json/bounds.h"

namespace engine {

std::string jsonKind(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "a boolean";
        // The JSON library stores whole, unsigned and fractional numbers as separate kinds; a
        // message need not tell them apart.
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
            return "a number";
        case Json::value_t::string:
            return "a text";
        case Json::value_t::array:
            return "a list";
        case Json::value_t::object:
            return "a record";
        default:
            return "an unknown value";
    }
}

std::string excerptOf(const Json& j) {
    return json::excerpt(j);
}

bool FieldIO<bool>::read(const Json& j, bool& out, LoadContext& ctx) {
    if (!j.is_boolean()) {
        ctx.error("expected true or false, got " + jsonKind(j));
        return false;
    }
    out = j.get<bool>();
    return true;
}

bool FieldIO<std::string>::read(const Json& j, std::string& out, LoadContext& ctx) {
    if (!j.is_string()) {
        ctx.error("expected a text, got " + jsonKind(j));
        return false;
    }
    out = j.get<std::string>();
    return true;
}

// Fills only as many entries of `out` as the list has. The buffer must hold maxCount floats, and a
// caller that allows fewer must set the rest beforehand.
bool readFloats(const Json& j, float* out, size_t minCount, size_t maxCount, LoadContext& ctx) {
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount) {
        ctx.error("expected a list of " + std::to_string(minCount) +
                  (maxCount != minCount ? " to " + std::to_string(maxCount) : std::string()) +
                  " numbers, got " + excerptOf(j));
        return false;
    }
    for (size_t i = 0; i < j.size(); ++i) {
        // A first pass checks every element into a throwaway, so a bad one late in the list leaves
        // `out` untouched.
        float unused = 0.f;
        if (!realNumber(j[i], unused)) {
            ctx.error("expected numbers in range, got " + excerptOf(j));
            return false;
        }
    }
    for (size_t i = 0; i < j.size(); ++i) realNumber(j[i], out[i]);
    return true;
}

bool FieldIO<Vector2>::read(const Json& j, Vector2& out, LoadContext& ctx) {
    float v[2];
    if (!readFloats(j, v, 2, 2, ctx)) return false;
    out = Vector2(v[0], v[1]);
    return true;
}

bool FieldIO<Vector3>::read(const Json& j, Vector3& out, LoadContext& ctx) {
    // The third entry stays 0 when the list has two numbers: [4, 5] becomes (4, 5, 0).
    float v[3] = {0, 0, 0};
    if (!readFloats(j, v, 2, 3, ctx)) return false;
    out = Vector3(v[0], v[1], v[2]);
    return true;
}

bool FieldIO<Vector4>::read(const Json& j, Vector4& out, LoadContext& ctx) {
    float v[4];
    if (!readFloats(j, v, 4, 4, ctx)) return false;
    out = Vector4(v[0], v[1], v[2], v[3]);
    return true;
}

bool FieldIO<Quaternion>::read(const Json& j, Quaternion& out, LoadContext& ctx) {
    float v[4] = {0, 0, 0, 1};
    if (!readFloats(j, v, 3, 4, ctx)) return false;
    out =
        j.size() == 3 ? Quaternion::euler(v[0], v[1], v[2]) : Quaternion(v[0], v[1], v[2], v[3]).normalized();
    return true;
}

bool FieldIO<Color>::read(const Json& j, Color& out, LoadContext& ctx) {
    if (j.is_string()) {
        const std::string& text = j.get_ref<const std::string&>();
        auto c = Color::fromName(text);
        // Names are tried first, and only text that is no known name is read as a hex colour.
        if (!c) c = Color::fromHtml(text);
        if (!c) {
            ctx.error("expected a colour name, \"#RRGGBB\" or \"#RRGGBBAA\", got " + excerptOf(j));
            return false;
        }
        out = *c;
        return true;
    }
    // A list of three leaves alpha at 1, so [1, 0, 0] is opaque red.
    float v[4] = {0, 0, 0, 1};
    if (!readFloats(j, v, 3, 4, ctx)) return false;
    out = Color(v[0], v[1], v[2], v[3]);
    return true;
}

bool FieldIO<Rect>::read(const Json& j, Rect& out, LoadContext& ctx) {
    float v[4];
    if (!readFloats(j, v, 4, 4, ctx)) return false;
    out = Rect(v[0], v[1], v[2], v[3]);
    return true;
}

bool FieldIO<AssetPath>::read(const Json& j, AssetPath& out, LoadContext& ctx) {
    // Null is a valid way to say no asset, and gives an empty path instead of an error.
    if (j.is_null()) {
        out.path.clear();
        return true;
    }
    if (!j.is_string()) {
        ctx.error("expected an asset path, got " + jsonKind(j));
        return false;
    }
    out.path = j.get<std::string>();
    return true;
}

// A null result has two meanings, told apart by `ok`: true for a JSON null, which is a reference
// deliberately left empty, and false after an error. Callers must test `ok` before they use the
// pointer. A record with both "resource" and "ref" is read as a resource.
GameObject* readObjectRef(const Json& j, LoadContext& ctx, bool& ok) {
    ok = true;
    if (j.is_null()) return nullptr;
    if (j.is_object() && j.contains("resource")) {
        if (!j["resource"].is_string()) {
            ok = false;
            ctx.error("a resource reference needs a name, got " + excerptOf(j));
            return nullptr;
        }
        GameObject* r = ctx.resource(j["resource"].get<std::string>());
        if (!r) {
            ok = false;
            ctx.error("unknown resource " + excerptOf(j["resource"]));
        }
        return r;
    }
    if (!j.is_object() || !j.contains("ref") || !j["ref"].is_number_integer()) {
        ok = false;
        ctx.error("expected a reference {\"ref\": id}, got " + excerptOf(j));
        return nullptr;
    }
    long long id = 0;
    // The integer test above also passes unsigned values too large for long long, so the
    // conversion can still fail and is checked separately.
    if (!wholeNumber(j["ref"], id)) {
        ok = false;
        ctx.error("expected a reference {\"ref\": id}, got " + excerptOf(j));
        return nullptr;
    }
    GameObject* o = ctx.objectById(id);
    if (!o) {
        ok = false;
        ctx.error("reference to unknown object id " + std::to_string(id));
    }
    return o;
}

// Finds the first component, in the object's own order, that `fits` accepts. `fits` stands in for
// a cast to the wanted type, which is known here only as a type_info. An empty reference returns
// null with `ok` still true.
Component* readComponentRef(const Json& j, LoadContext& ctx, const std::type_info& wanted,
                            bool (*fits)(const Component*), bool& ok) {
    GameObject* o = readObjectRef(j, ctx, ok);
    // Past this point j is a record, since only a record can lead to an object.
    if (!ok || !o) return nullptr;
    const TypeInfo* named = nullptr;
    if (j.contains("component")) {
        if (!j["component"].is_string() ||
            !(named = ctx.registry().find(j["component"].get<std::string>()))) {
            ok = false;
            ctx.error("unknown component type in reference " + excerptOf(j));
            return nullptr;
        }
    }
    for (auto& c : o->components()) {
        // A named type must match exactly; a component of a class derived from it is passed over.
        // Without a name, `fits` alone decides.
        if (named && std::type_index(typeid(*c)) != named->cppType) continue;
        if (fits(c.get())) return c.get();
    }
    ok = false;
    // The registered name reads better in the message; an unregistered type falls back to the name
    // from its type_info.
    const TypeInfo* w = ctx.registry().find(std::type_index(wanted));
    ctx.error("object '" + o->name + "' has no component " + (w ? w->name : std::string(wanted.name())));
    return nullptr;
}

bool FieldIO<Ref<GameObject>>::read(const Json& j, Ref<GameObject>& out, LoadContext& ctx) {
    bool ok = true;
    GameObject* o = readObjectRef(j, ctx, ok);
    // Also runs for a JSON null, which clears the reference.
    if (ok) out = Ref<GameObject>(o);
    return ok;
}

}  // namespace engine
