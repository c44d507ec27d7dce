/*
 * Finds component types, their fields and their operations by name or C++ type, runs operations on
 * live components, and converts loosely typed values into method arguments. Registry::call goes
 * through infoOf and TypeInfo::op to the stored OpDef::call, which uses the conversions in detail;
 * a value that does not fit ends in std::invalid_argument. Lookups return null when nothing
 * matches, and the caller decides what that means: call throws, hasOp answers false and copyFields
 * does nothing.
 */
#include "engine/core/registry.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/world.h"
#include "engine/math/format.h"

namespace engine {

// The function-local static is built on first use, so code that runs during static initialisation
// can already register types.
Registry& registry() {
    static Registry r;
    return r;
}

// Empty context parts are left out: file a.json with object Door and no field gives "a.json:
// object 'Door': message".
void LoadContext::error(const std::string& message) {
    std::string where = file;
    if (!object.empty()) where += ": object '" + object + "'";
    if (!field.empty()) where += ": field '" + field + "'";
    errors.push_back(where + ": " + message);
}

// The pointer refers into the fields vector, so adding a field or registering the type again can
// invalidate it.
const FieldDef<Component>* TypeInfo::field(std::string_view n) const {
    for (auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

const OpDef* TypeInfo::op(std::string_view n) const {
    for (auto& o : ops)
        if (o.name == n) return &o;
    return nullptr;
}

const TypeInfo* Registry::find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* Registry::find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

const TypeInfo* Registry::infoOf(const Component& c) const {
    if (c.type()) return c.type();
    // This match is exact: a class derived from a registered one is not found through its base.
    return find(std::type_index(typeid(c)));
}

std::vector<std::string> Registry::names() const {
    std::vector<std::string> out;
    for (auto& t : types_) out.push_back(t->name);
    std::sort(out.begin(), out.end());
    return out;
}

bool Registry::hasOp(const Component& target, std::string_view operation) const {
    const TypeInfo* t = infoOf(target);
    return t && t->op(operation);
}

std::optional<Step> Registry::call(Component& target, std::string_view operation, const Value& arg) const {
    const TypeInfo* t = infoOf(target);
    if (!t) throw std::invalid_argument("type of " + target.describe() + " is not registered");
    const OpDef* op = t->op(operation);
    if (!op)
        throw std::invalid_argument("unknown operation \"" + std::string(operation) + "\" of " + t->name);
    return op->call(target, arg);
}

// The field list comes from the source alone, and the copy functions made by TypeBuilder cast both
// sides without a check, so a target of another type would be corrupted.
void Registry::copyFields(const Component& from, Component& to, CopyContext& ctx) const {
    const TypeInfo* t = infoOf(from);
    if (!t) return;
    for (auto& f : t->fields) f.copy(from, to, ctx);
}

// ---- values --------------------------------------------------------------------------------

const char* argKindName(ArgKind kind) {
    switch (kind) {
        case ArgKind::None:
            return "none";
        case ArgKind::Int:
            return "int";
        case ArgKind::Float:
            return "float";
        case ArgKind::Bool:
            return "bool";
        case ArgKind::Text:
            return "text";
        case ArgKind::Object:
            return "object";
        case ArgKind::Component:
            return "component";
    }
    return "none";
}

// Text is quoted so that an error message can tell the text "5" from the int 5.
std::string valueText(const Value& v) {
    struct V {
        std::string operator()(std::monostate) const { return "none"; }
        std::string operator()(int i) const { return std::to_string(i); }
        std::string operator()(float f) const { return formatGeneral(f); }
        std::string operator()(bool b) const { return boolText(b); }
        std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
        std::string operator()(const Ref<GameObject>& o) const { return o ? o->describe() : "none"; }
        std::string operator()(const Ref<Component>& c) const { return c ? c->describe() : "none"; }
    };
    return std::visit(V{}, v);
}

namespace detail {

namespace {
// Being noreturn lets the converters below end without a return value.
[[noreturn]] void mismatch(const char* wanted, const Value& v) {
    throw std::invalid_argument(std::string("operation argument: expected ") + wanted + ", got " +
                                valueText(v));
}
}  // namespace

// A float loses its fraction toward zero, so 2.9 gives 2 and -2.9 gives -2, and no value counts as
// 0. Text and references end in mismatch, which throws.
int toInt(const Value& v) {
    if (auto* i = std::get_if<int>(&v)) return *i;
    if (auto* f = std::get_if<float>(&v)) return static_cast<int>(*f);
    if (auto* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
    if (std::holds_alternative<std::monostate>(v)) return 0;
    mismatch("an int", v);
}

// Unlike toInt, this refuses a bool.
float toFloat(const Value& v) {
    if (auto* f = std::get_if<float>(&v)) return *f;
    if (auto* i = std::get_if<int>(&v)) return static_cast<float>(*i);
    if (std::holds_alternative<std::monostate>(v)) return 0.f;
    mismatch("a float", v);
}

// A float is refused here: the int 1 is true, but 1.0 throws.
bool toBool(const Value& v) {
    if (auto* b = std::get_if<bool>(&v)) return *b;
    if (auto* i = std::get_if<int>(&v)) return *i != 0;
    if (std::holds_alternative<std::monostate>(v)) return false;
    mismatch("a bool", v);
}

std::string toText(const Value& v) {
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    if (std::holds_alternative<std::monostate>(v)) return {};
    if (auto* i = std::get_if<int>(&v)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&v)) return formatGeneral(*f);
    mismatch("a text", v);
}

GameObject* toObject(const Value& v) {
    if (auto* o = std::get_if<Ref<GameObject>>(&v)) return o->get();
    if (auto* c = std::get_if<Ref<Component>>(&v)) return *c ? &(*c)->gameObject() : nullptr;
    if (std::holds_alternative<std::monostate>(v)) return nullptr;
    mismatch("an object", v);
}

// An object reference gives null instead of throwing, because convertArg takes that null as the
// sign to look for the component on the object.
Component* toComponent(const Value& v) {
    if (auto* c = std::get_if<Ref<Component>>(&v)) return c->get();
    if (std::holds_alternative<Ref<GameObject>>(v) || std::holds_alternative<std::monostate>(v))
        return nullptr;
    mismatch("a component", v);
}

}  // namespace detail
}  // namespace engine
