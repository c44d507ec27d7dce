/*
 * Describes component types at run time, so that scene data can create them, fill their fields and
 * call their methods by name. Registry::add makes a TypeInfo and lets T::declare fill it through a
 * TypeBuilder, which wraps member pointers in functions that work on a plain Component. Field
 * wrappers pass the work to FieldIO for the member's type; operation wrappers convert a Value with
 * convertArg and may return a Step for the caller to start. Registration has to come before
 * lookups, and a name registered again replaces the earlier description.
 */
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/step.h"
#include "engine/core/value.h"

namespace engine {

using Json = nlohmann::json;

// What a field reader needs to resolve references and report errors with context.
class LoadContext {
  public:
    virtual ~LoadContext() = default;
    // The current position in the data. error() puts the non-empty parts in front of its message,
    // so whoever drives the reading has to keep them up to date.
    std::string file;
    std::string object;
    std::string field;
    std::vector<std::string> errors;

    void error(const std::string& message);
    bool ok() const { return errors.empty(); }

    virtual GameObject* objectById(long long id) = 0;
    // A template loaded from the resources by name.
    virtual GameObject* resource(const std::string& name) = 0;
    // The class keyword declares Registry here, ahead of its definition below.
    virtual const class Registry& registry() const = 0;
};

// Maps originals to their copies while a template is copied.
class CopyContext {
  public:
    std::unordered_map<const EngineObject*, EngineObject*> map;
    // An object missing from the map lies outside the copied template, and the reference to it is
    // kept. A mapped copy that is not a T gives null through dynamic_cast.
    template <class T>
    T* remap(T* original) const {
        if (!original) return nullptr;
        auto it = map.find(original);
        return it == map.end() ? original : dynamic_cast<T*>(it->second);
    }
};

// How one field type reads from scene data and copies into a template copy. Specialised below
// and by other areas for their own types.
template <class T, class Enable = void>
struct FieldIO;

template <class Owner>
struct FieldDef {
    std::string name;
    std::function<bool(Owner&, const Json&, LoadContext&)> read;
    std::function<void(const Owner&, Owner&, CopyContext&)> copy;
};

struct OpDef {
    std::string name;
    // Describes the declared parameter; the wrapper in call converts by the method's own type and
    // does not look at this.
    ArgKind arg = ArgKind::None;
    // Returns a step when the operation is a timed step.
    std::function<std::optional<Step>(Component&, const Value&)> call;
};

// Registering the same name again assigns over this object in place, so a pointer to a TypeInfo
// stays good while pointers to its fields and ops do not.
struct TypeInfo {
    std::string name;
    // std::type_index has no default constructor, so void stands in until add sets the real type.
    std::type_index cppType = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldDef<Component>> fields;
    std::vector<OpDef> ops;

    const FieldDef<Component>* field(std::string_view n) const;
    const OpDef* op(std::string_view n) const;
};

template <class T>
class TypeBuilder;

// The registry of component types, filled explicitly by each subsystem's register function.
class Registry {
  public:
    template <class T>
    TypeInfo& add(std::string name);
    const TypeInfo* find(std::string_view name) const;
    const TypeInfo* find(std::type_index type) const;
    template <class T>
    const TypeInfo* find() const {
        return find(std::type_index(typeid(T)));
    }
    // Finds the info of a live component: its own, else by its dynamic type.
    const TypeInfo* infoOf(const Component& c) const;
    std::vector<std::string> names() const;

    // Calls an operation by name, guarded by the caller. Throws std::invalid_argument when the
    // operation is unknown or the argument does not fit.
    std::optional<Step> call(Component& target, std::string_view operation, const Value& arg = {}) const;
    bool hasOp(const Component& target, std::string_view operation) const;

    // Copies every declared field of `from` into `to` (same type), retargeting references.
    void copyFields(const Component& from, Component& to, CopyContext& ctx) const;

  private:
    // Owns the infos. Both maps point at them, and holding them by unique_ptr keeps those
    // addresses fixed while the vector grows.
    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::unordered_map<std::string, TypeInfo*> byName_;
    std::unordered_map<std::type_index, TypeInfo*> byType_;
};

// The process-wide registry the app and tests fill.
Registry& registry();

namespace detail {

template <class P>
struct ArgOf {
    static constexpr ArgKind kind = ArgKind::None;
};
template <>
struct ArgOf<int> {
    static constexpr ArgKind kind = ArgKind::Int;
};
template <>
struct ArgOf<float> {
    static constexpr ArgKind kind = ArgKind::Float;
};
template <>
struct ArgOf<bool> {
    static constexpr ArgKind kind = ArgKind::Bool;
};
template <>
struct ArgOf<std::string> {
    static constexpr ArgKind kind = ArgKind::Text;
};
template <>
struct ArgOf<GameObject*> {
    static constexpr ArgKind kind = ArgKind::Object;
};
template <>
struct ArgOf<Ref<GameObject>> {
    static constexpr ArgKind kind = ArgKind::Object;
};

int toInt(const Value& v);
float toFloat(const Value& v);
bool toBool(const Value& v);
std::string toText(const Value& v);
GameObject* toObject(const Value& v);
Component* toComponent(const Value& v);

// The decayed type selects the conversion. GameObject* has to be tested before the general pointer
// case, which would otherwise treat it as a component type.
template <class P>
P convertArg(const Value& v) {
    using D = std::decay_t<P>;
    if constexpr (std::is_same_v<D, int>)
        return toInt(v);
    else if constexpr (std::is_same_v<D, float>)
        return toFloat(v);
    else if constexpr (std::is_same_v<D, bool>)
        return toBool(v);
    else if constexpr (std::is_same_v<D, std::string>)
        return toText(v);
    else if constexpr (std::is_same_v<D, GameObject*>)
        return toObject(v);
    else if constexpr (std::is_same_v<D, Ref<GameObject>>)
        return Ref<GameObject>(toObject(v));
    else if constexpr (std::is_pointer_v<D>) {
        using C = std::remove_pointer_t<D>;
        // A component value is cast and gives null if it is of another type. An object value makes
        // toComponent return null, and the object is then searched for a C. A number or text has
        // already thrown in toComponent.
        Component* c = toComponent(v);
        if (!c) {
            if (GameObject* o = toObject(v)) return o->getComponent<C>();
            return nullptr;
        }
        return dynamic_cast<D>(c);
    } else {
        static_assert(sizeof(P) == 0, "unsupported operation argument type");
    }
}

// Component pointers have no ArgOf entry, so they are picked out before the lookup.
template <class P>
constexpr ArgKind argKind() {
    using D = std::decay_t<P>;
    if constexpr (std::is_pointer_v<D> && !std::is_same_v<D, GameObject*>)
        return ArgKind::Component;
    else
        return ArgOf<D>::kind;
}

}  // namespace detail

// Declares the fields and operations of component type T in one place.
template <class T>
class TypeBuilder {
  public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    // The member may belong to a base class C of T. The wrappers cast the component to T without a
    // check, so a definition must be used with components of the type it was declared for.
    template <class M, class C>
    TypeBuilder& field(std::string name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        FieldDef<Component> def;
        def.name = std::move(name);
        def.read = [member](Component& c, const Json& j, LoadContext& ctx) {
            return FieldIO<M>::read(j, static_cast<T&>(c).*member, ctx);
        };
        def.copy = [member](const Component& from, Component& to, CopyContext& ctx) {
            FieldIO<M>::copy(static_cast<const T&>(from).*member, static_cast<T&>(to).*member, ctx);
        };
        replace(info_.fields, std::move(def));
        return *this;
    }

    // The argument value is ignored. A result other than a Step is discarded, and nullopt tells
    // the caller that there is nothing to start.
    template <class R, class C>
    TypeBuilder& op(std::string name, R (C::*method)()) {
        static_assert(std::is_base_of_v<C, T>);
        OpDef def;
        def.name = std::move(name);
        def.call = [method](Component& c, const Value&) -> std::optional<Step> {
            if constexpr (std::is_same_v<R, Step>)
                return (static_cast<T&>(c).*method)();
            else {
                (static_cast<T&>(c).*method)();
                return std::nullopt;
            }
        };
        replace(info_.ops, std::move(def));
        return *this;
    }

    template <class R, class C, class P>
    TypeBuilder& op(std::string name, R (C::*method)(P)) {
        static_assert(std::is_base_of_v<C, T>);
        OpDef def;
        def.name = std::move(name);
        def.arg = detail::argKind<P>();
        def.call = [method](Component& c, const Value& v) -> std::optional<Step> {
            // Conversion comes first, so an argument that does not fit throws before the method
            // runs. Decaying P turns const std::string& into a plain std::string that can hold the
            // value.
            auto arg = detail::convertArg<std::decay_t<P>>(v);
            if constexpr (std::is_same_v<R, Step>)
                return (static_cast<T&>(c).*method)(arg);
            else {
                (static_cast<T&>(c).*method)(arg);
                return std::nullopt;
            }
        };
        replace(info_.ops, std::move(def));
        return *this;
    }

  private:
    // A repeated name takes over the earlier entry's place, so a type that first declares its
    // base's fields can redefine one without a duplicate.
    template <class D>
    static void replace(std::vector<D>& list, D def) {
        for (auto& d : list) {
            if (d.name == def.name) {
                d = std::move(def);
                return;
            }
        }
        list.push_back(std::move(def));
    }
    TypeInfo& info_;
};

// Types without a matching declare can still be registered; they get no fields or operations.
template <class T>
concept Declared = requires(TypeBuilder<T>& b) {
    T::declare(b);
};

template <class T>
TypeInfo& Registry::add(std::string name) {
    static_assert(std::is_base_of_v<Component, T>);
    auto info = std::make_unique<TypeInfo>();
    info->name = name;
    info->cppType = std::type_index(typeid(T));
    info->create = [] {
        // noteHooks is given the concrete type, so it runs before the pointer becomes a plain
        // Component.
        auto made = std::make_unique<T>();
        noteHooks<T>(*made);
        return std::unique_ptr<Component>(std::move(made));
    };
    if constexpr (Declared<T>) {
        TypeBuilder<T> b(*info);
        T::declare(b);
    }
    TypeInfo* raw = info.get();
    if (auto it = byName_.find(name); it != byName_.end()) {
        // Re-registering replaces: tests register the same subsystem more than once.
        *it->second = std::move(*info);
        // The name may now stand for a different C++ type, so the type key is set again. It points
        // to the old address, because raw belongs to the local info and goes away on return.
        byType_[raw->cppType] = it->second;
        return *it->second;
    }
    types_.push_back(std::move(info));
    byName_[name] = raw;
    byType_[raw->cppType] = raw;
    return *raw;
}

}  // namespace engine

#include "engine/core/field_io.h"
