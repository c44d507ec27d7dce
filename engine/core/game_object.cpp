/*
 * Maintains a tree of objects, their cached active state and their components. Each link is stored
 * twice, as a parent pointer and in the parent's child list or the world's root list, so both
 * sides must change together. setActive and setParent lead to updateActiveInHierarchy, which
 * compares the new state with the cached one and tells the world about the affected components.
 * attachComponent notifies it directly when the object is already active.
 */
#include "engine/core/game_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/registry.h"
#include "engine/core/world.h"

namespace engine {

// The transform receives this object before parent_, children_ and the flags are initialised,
// because they are declared after it. Its constructor must not read them.
GameObject::GameObject(World& world, std::string objectName, bool rect)
    : name(std::move(objectName)),
      world_(&world),
      transform_(rect ? std::make_unique<RectTransform>(*this) : std::make_unique<Transform>(*this)) {}

GameObject::~GameObject() = default;

RectTransform* GameObject::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform_.get());
}

GameObject& GameObject::root() {
    GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return *o;
}

void GameObject::setActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    updateActiveInHierarchy();
}

void GameObject::updateActiveInHierarchy() {
    bool parentActive = parent_ ? parent_->activeInHierarchy_ : !detached_;
    bool now = activeSelf_ && parentActive && !detached_;
    // An unchanged result ends the walk, as the children depend on their parent's state only
    // through this flag.
    if (now == activeInHierarchy_) return;
    // The flag is set before the hooks run. If a hook flips it back, the nested call handles that
    // change and the loop conditions stop this outer pass.
    activeInHierarchy_ = now;
    if (now) {
        // Index loops throughout: hooks may add components or children.
        for (size_t i = 0; i < components_.size() && activeInHierarchy_; ++i)
            world_->onActivated(*components_[i]);
        for (size_t i = 0; i < children_.size() && activeInHierarchy_; ++i)
            children_[i]->updateActiveInHierarchy();
    } else {
        for (size_t i = 0; i < components_.size() && !activeInHierarchy_; ++i)
            world_->onDeactivated(*components_[i]);
        for (size_t i = 0; i < children_.size() && !activeInHierarchy_; ++i)
            children_[i]->updateActiveInHierarchy();
    }
}

void GameObject::setParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // The check starts at newParent itself, so parenting an object to itself is refused too,
    // before anything has changed.
    for (GameObject* p = newParent; p; p = p->parent_) {
        if (p == this) throw std::invalid_argument("cannot parent '" + name + "' under its own descendant");
    }
    // The world pose must be read while the old parent is still linked, since it depends on that
    // parent.
    Vector3 pos = transform_->position();
    Quaternion rot = transform_->rotation();
    Vector3 scale = transform_->lossyScale();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    } else if (!detached_) {
        world_->removeRoot(*this);
    }
    parent_ = newParent;
    if (parent_) {
        parent_->children_.push_back(this);
        detached_ = parent_->detached_;
    } else if (!detached_) {
        world_->roots_.push_back(this);
    }
    if (worldPositionStays) {
        transform_->setPosition(pos);
        transform_->setRotation(rot);
        if (parent_) {
            Vector3 ps = parent_->transform_->lossyScale();
            // Local scale is world scale over parent scale, per axis: 6 under a parent of 2 gives
            // 3. Where the parent's scale is 0, the world value is used undivided.
            auto div = [](float a, float b) { return b == 0.f ? a : a / b; };
            transform_->localScale = Vector3(div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z));
        } else {
            transform_->localScale = scale;
        }
    }
    updateActiveInHierarchy();
}

GameObject& GameObject::child(size_t index) const {
    if (index >= children_.size())
        throw std::out_of_range("child index " + std::to_string(index) + " out of range for '" + name +
                                "' with " + std::to_string(children_.size()) + " children");
    return *children_[index];
}

int GameObject::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : world_->roots_;
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void GameObject::setSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : world_->roots_;
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    list.erase(it);
    // The index counts positions after the removal: in A, B, C, moving A to 1 gives B, A, C.
    // Negative values go to the front and too large ones to the end.
    size_t at = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(list.size())));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), this);
}

void GameObject::setAsLastSibling() {
    setSiblingIndex(static_cast<int>(childCount() + 1000000));
}

bool GameObject::isChildOf(const GameObject& ancestor) const {
    for (const GameObject* p = this; p; p = p->parent_)
        if (p == &ancestor) return true;
    return false;
}

GameObject* GameObject::findChild(std::string_view childName) const {
    for (GameObject* c : children_)
        if (c->name == childName) return c;
    return nullptr;
}

GameObject* GameObject::findDescendant(std::string_view objectName) {
    GameObject* found = nullptr;
    visit([&](GameObject& o) {
        // Returning false skips only a subtree, so the walk still reaches later siblings. This
        // check turns them away at once and keeps the first match.
        if (found) return false;
        if (o.name == objectName) found = &o;
        return !found;
    });
    return found;
}

Component* GameObject::addComponent(const TypeInfo& type) {
    auto made = type.create();
    Component* raw = made.get();
    attachComponent(std::move(made), &type);
    return raw;
}

void GameObject::attachComponent(std::unique_ptr<Component> component, const TypeInfo* type) {
    component->owner_ = this;
    // Owner and type must be in place before onActivated runs below. On an inactive object that
    // call waits until the object becomes active.
    component->type_ = type ? type : world_->registry().find(std::type_index(typeid(*component)));
    components_.push_back(std::move(component));
    if (activeInHierarchy_) world_->onActivated(*components_.back());
}

// Matches the exact type only: a derived component is not found, unlike with the template version,
// which uses dynamic_cast.
Component* GameObject::getComponent(const TypeInfo& type) const {
    for (auto& c : components_)
        if (!c->destroyPending_ && std::type_index(typeid(*c)) == type.cppType) return c.get();
    return nullptr;
}

Component* GameObject::getComponent(std::string_view typeName) const {
    const TypeInfo* t = world_->registry().find(typeName);
    return t ? getComponent(*t) : nullptr;
}

}  // namespace engine
