/*
 * Defines a named node in a scene tree that owns its transform and components but only points to
 * its parent and children. The template lookups go through the component list, skip entries
 * waiting for destruction and match by dynamic_cast, so asking for a base class finds derived
 * components too. Searches down the tree are built on visit, while getComponentInParent follows
 * the parent chain upwards. The hierarchy's active state is cached, and it depends on the
 * ancestors as well as on the object's own flag.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace engine {

class World;
struct TypeInfo;

class GameObject final : public EngineObject {
  public:
    GameObject(World& world, std::string name, bool rect = false);
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    World& world() const { return *world_; }
    std::string describe() const override { return "'" + name + "'"; }
    bool compareTag(std::string_view t) const { return tag == t; }

    // Active flags. Changing them runs the creation, enable and disable hooks inside the call.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool value);

    Transform& transform() const { return *transform_; }
    // Null when the object has a plain transform.
    RectTransform* rectTransform() const;

    // Hierarchy.
    GameObject* parent() const { return parent_; }
    GameObject& root();
    // Keeps the world pose by default; with worldPositionStays false the local values stay.
    void setParent(GameObject* newParent, bool worldPositionStays = true);
    size_t childCount() const { return children_.size(); }
    GameObject& child(size_t index) const;
    // This refers to the live list, so adding, removing or reordering children while iterating can
    // invalidate iterators.
    const std::vector<GameObject*>& children() const { return children_; }
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsLastSibling();
    void setAsFirstSibling() { setSiblingIndex(0); }
    // True for the object itself too.
    bool isChildOf(const GameObject& ancestor) const;
    // Direct child by name.
    GameObject* findChild(std::string_view childName) const;
    // Self or descendant by name, pre-order, inactive ones too.
    GameObject* findDescendant(std::string_view objectName);

    // Components.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    template <class T>
    T* addComponent();
    Component* addComponent(const TypeInfo& type);
    template <class T>
    T* getComponent() const;
    template <class T>
    std::vector<T*> getComponents() const;
    template <class T>
    T* getComponentInChildren(bool includeInactive = false);
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false);
    template <class T>
    T* getComponentInParent();
    Component* getComponent(const TypeInfo& type) const;
    Component* getComponent(std::string_view typeName) const;

    bool destroyPending() const { return destroyPending_; }
    bool survivesLoads() const { return survives_; }

    // Visits self and descendants in pre-order; the visitor returns false to skip a subtree.
    template <class F>
    void visit(F&& f, bool includeInactive = true);

    // Engine-internal: adds an already made component (scene loading, copies).
    void attachComponent(std::unique_ptr<Component> component, const TypeInfo* type);

  private:
    friend class World;
    void updateActiveInHierarchy();

    World* world_;
    std::unique_ptr<Transform> transform_;
    GameObject* parent_ = nullptr;
    // Not owned: destroying this object does not delete the objects listed here.
    std::vector<GameObject*> children_;
    // Owned. attachComponent adds at the end, and getComponent returns the first match in this
    // order.
    std::vector<std::unique_ptr<Component>> components_;
    // The object's own switch, which can be true while an inactive parent keeps activeInHierarchy_
    // false.
    bool activeSelf_ = true;
    // Starts false so that the first update of an active object counts as a change and runs the
    // hooks.
    bool activeInHierarchy_ = false;
    bool destroyPending_ = false;
    bool survives_ = false;
    // Objects being built from scene data or held as templates never run hooks.
    bool detached_ = false;
    int sceneHandle_ = 0;
};

template <class T>
T* GameObject::addComponent() {
    auto owned = std::make_unique<T>();
    T* raw = owned.get();
    // noteHooks comes before attachComponent, which calls onActivated at once if the object is
    // active. The null type makes attachComponent look up the TypeInfo from the component's
    // runtime type.
    noteHooks<T>(*raw);
    attachComponent(std::move(owned), nullptr);
    return raw;
}

template <class T>
T* GameObject::getComponent() const {
    for (auto& c : components_) {
        if (c->destroyPending_) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponents() const {
    std::vector<T*> out;
    for (auto& c : components_) {
        if (c->destroyPending_) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
}

// The visitor is passed down by reference and not forwarded, since the same one is called again
// for each object.
template <class F>
void GameObject::visit(F&& f, bool includeInactive) {
    if (!includeInactive && !activeInHierarchy_) return;
    if (!f(*this)) return;
    // Index loop: a visitor may add children.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->visit(f, includeInactive);
}

// Checks this object first, then its descendants. With the default argument, an inactive starting
// object gives null whatever its components.
template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) {
    T* found = nullptr;
    visit(
        [&](GameObject& o) {
            if (found) return false;
            found = o.getComponent<T>();
            return !found;
        },
        includeInactive);
    return found;
}

// Results come in pre-order, and within one object in component order.
template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) {
    std::vector<T*> out;
    visit(
        [&](GameObject& o) {
            for (T* t : o.getComponents<T>()) out.push_back(t);
            return true;
        },
        includeInactive);
    return out;
}

// Starts with this object, so the nearest match wins. Inactive ancestors are searched as well.
template <class T>
T* GameObject::getComponentInParent() {
    for (GameObject* o = this; o; o = o->parent_) {
        if (T* t = o->getComponent<T>()) return t;
    }
    return nullptr;
}

}  // namespace engine
