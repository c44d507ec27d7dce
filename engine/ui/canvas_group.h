#pragma once

#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace engine {

class GameObject;

// Fades, disables or lets clicks through a whole subtree.
class CanvasGroup : public Behaviour {
  public:
    float alpha = 1.f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    static void declare(TypeBuilder<CanvasGroup>& t);
};

// The combined effect of the enabled groups on an object and its ancestors, up to and including
// the first that ignores its parents.
struct GroupEffect {
    float alpha = 1.f;
    bool interactable = true;
    bool blocksRaycasts = true;
};
GroupEffect groupEffect(const GameObject& object);

// Hits inside a masked subtree count only within the mask's rect. "RectMask2D" behaves the same.
class Mask : public Behaviour {
  public:
    bool showMaskGraphic = true;

    static void declare(TypeBuilder<Mask>& t);
};

class RectMask2D : public Mask {};

}  // namespace engine
