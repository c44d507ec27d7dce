/*
 * Manages a renderer's material slots and works out world-space boxes. A material and a colour
 * from scene data wait as pending values until applyData folds them into the slots, which the
 * public accessors do before they touch slots_. The setters put shared pointers in, while material
 * and materials swap a slot's content for a private copy and flag it in instanced_, so that it is
 * copied once.
 */
#include "engine/render/renderer.h"

#include "engine/core/game_object.h"
#include "engine/render/mesh_filter.h"

namespace engine {

void Renderer::applyData() const {
    // The material goes in before the colour, so that the colour step copies and tints the scene's
    // material and not whatever the slot held before.
    if (materialData_.pending) {
        if (slots_.empty()) slots_.resize(1);
        slots_[0] = materialData_.value;
        materialData_.pending = false;
    }
    if (colorData_.pending) {
        if (slots_.empty()) slots_.resize(1);
        // Never paint a material others share.
        auto own = slots_[0] ? std::make_shared<Material>(*slots_[0]) : std::make_shared<Material>();
        own->color = colorData_.value;
        slots_[0] = own;
        colorData_.pending = false;
    }
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    applyData();
    return slots_.empty() ? nullptr : slots_[0];
}

void Renderer::setSharedMaterial(std::shared_ptr<Material> m) {
    // Folding first clears the pending flags; otherwise a later read would put the scene's
    // material or colour over the one set here.
    applyData();
    if (slots_.empty()) slots_.resize(1);
    slots_[0] = std::move(m);
    // The slot may now hold a material others use, so the next call to material() has to copy
    // again.
    if (!instanced_.empty()) instanced_[0] = false;
}

const std::vector<std::shared_ptr<Material>>& Renderer::sharedMaterials() const {
    applyData();
    return slots_;
}

void Renderer::setSharedMaterials(std::vector<std::shared_ptr<Material>> list) {
    applyData();
    slots_ = std::move(list);
    instanced_.assign(slots_.size(), false);
}

Material& Renderer::instanceAt(size_t slot) {
    // The slots can grow without instanced_, so missing flags are added as false here. The caller
    // makes sure that `slot` is below slots_.size().
    if (instanced_.size() < slots_.size()) instanced_.resize(slots_.size(), false);
    if (!instanced_[slot]) {
        slots_[slot] =
            slots_[slot] ? std::make_shared<Material>(*slots_[slot]) : std::make_shared<Material>();
        if (!slots_[slot]->name.empty()) slots_[slot]->name += " (Instance)";
        instanced_[slot] = true;
    }
    return *slots_[slot];
}

Material& Renderer::material() {
    applyData();
    if (slots_.empty()) slots_.resize(1);
    return instanceAt(0);
}

std::vector<Material*> Renderer::materials() {
    applyData();
    std::vector<Material*> out;
    for (size_t i = 0; i < slots_.size(); ++i) out.push_back(&instanceAt(i));
    return out;
}

Bounds Renderer::bounds() const {
    return Bounds(transform().position(), Vector3::zero());
}

Bounds transformBounds(const Bounds& local, const Transform& t) {
    Matrix4x4 m = t.localToWorldMatrix();
    Vector3 lo = local.min();
    Vector3 hi = local.max();
    // The box starts as the point of corner 0 and grows over the other seven. Each bit of i picks
    // the high side of one axis: i = 5 takes hi.x, lo.y and hi.z. A rotation can make any corner
    // the outermost one, so two corners would not do.
    Bounds out(m.multiplyPoint3x4(lo), Vector3::zero());
    for (int i = 1; i < 8; ++i) {
        Vector3 corner{(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
        out.encapsulate(m.multiplyPoint3x4(corner));
    }
    return out;
}

Bounds MeshRenderer::bounds() const {
    auto* filter = gameObject().getComponent<MeshFilter>();
    // Without a mesh the box shrinks to a point at the object's position.
    if (!filter || !filter->sharedMesh) return Renderer::bounds();
    return transformBounds(filter->sharedMesh->bounds(), transform());
}

}  // namespace engine
