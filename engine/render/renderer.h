#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "engine/math/bounds.h"
#include "engine/render/material.h"
#include "engine/render/render_fields.h"

namespace engine {

// Something the window draws with materials. Scene data may give "material", "materials" and
// "color"; a colour alone gives the renderer a material of its own in that colour.
class Renderer : public Behaviour {
  public:
    // Slot 0, shared with whoever else uses it; null when there is none.
    std::shared_ptr<Material> sharedMaterial() const;
    void setSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const;
    void setSharedMaterials(std::vector<std::shared_ptr<Material>> list);

    // This renderer's own copy of slot 0, made on first call (from a default material when the slot
    // is empty) and put in the slot; later calls return the same one.
    Material& material();
    // Own copies of every slot.
    std::vector<Material*> materials();
    bool hasMaterialInstance() const { return instanced_.size() > 0 && instanced_[0]; }

    // World-space box around what is drawn.
    virtual Bounds bounds() const;

    int sortingOrder = 0;

    template <class T>
    static void declareRenderer(TypeBuilder<T>& t) {
        t.field("materials", &Renderer::slots_)
            .field("material", &Renderer::materialData_)
            .field("color", &Renderer::colorData_)
            .field("sortingOrder", &Renderer::sortingOrder);
    }

  private:
    // Folds the scene data into the slots once.
    void applyData() const;
    Material& instanceAt(size_t slot);

    mutable std::vector<std::shared_ptr<Material>> slots_;
    mutable PendingValue<std::shared_ptr<Material>> materialData_;
    mutable PendingValue<Color> colorData_;
    // Which slots hold this renderer's own copy; not copied to template copies, which make their own.
    std::vector<bool> instanced_;
};

// Draws the mesh of the MeshFilter on its object.
class MeshRenderer : public Renderer {
  public:
    Bounds bounds() const override;
    static void declare(TypeBuilder<MeshRenderer>& t) { declareRenderer(t); }
};

// A world-space box around a local one, through the transform's matrix.
Bounds transformBounds(const Bounds& local, const Transform& t);

}  // namespace engine
