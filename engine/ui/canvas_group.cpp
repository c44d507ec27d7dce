/*
 * Combines the canvas groups above an object into one effect, and registers the fields of groups
 * and masks.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"

namespace engine {

void CanvasGroup::declare(TypeBuilder<CanvasGroup>& t) {
    t.field("alpha", &CanvasGroup::alpha)
        .field("interactable", &CanvasGroup::interactable)
        .field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

GroupEffect groupEffect(const GameObject& object) {
    GroupEffect e;
    for (const GameObject* o = &object; o; o = o->parent()) {
        bool stop = false;
        // Alphas multiply, so 0.5 on the object and 0.5 on its parent give 0.25, while one false
        // flag is enough to turn the result false.
        for (CanvasGroup* g : o->getComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            e.alpha *= g->alpha;
            e.interactable = e.interactable && g->interactable;
            e.blocksRaycasts = e.blocksRaycasts && g->blocksRaycasts;
            // Only noted here, so the remaining groups on the same object still count before the
            // walk ends.
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) break;
    }
    return e;
}

void Mask::declare(TypeBuilder<Mask>& t) {
    t.field("showMaskGraphic", &Mask::showMaskGraphic);
}

}  // namespace engine
