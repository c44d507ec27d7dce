/*
 * Works out where UI elements lie by walking the parent chain on every call, with nothing cached,
 * so a result reflects the transforms as they are at that moment. The frame lookup climbs to the
 * root canvas and lays out each child rect on the way back down; the screen rect and local
 * position queries build on it.
 */
#include "engine/ui/screen_rect.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"

namespace engine {

std::optional<UiFrame> frameOf(const GameObject& object) {
    if (auto* canvas = object.getComponent<Canvas>(); canvas && canvas->isRootCanvas()) {
        const InputSystem& in = object.world().input();
        return canvasFrame(static_cast<float>(in.screenWidth()), static_cast<float>(in.screenHeight()),
                           canvas->scale());
    }
    // Running out of parents before meeting a root canvas gives no frame, and that result passes
    // down to the first caller. A nested canvas counts as an ordinary rect.
    GameObject* parent = object.parent();
    if (!parent) return std::nullopt;
    std::optional<UiFrame> up = frameOf(*parent);
    if (!up) return std::nullopt;
    const RectTransform* rt = object.rectTransform();
    if (!rt) return up;
    return childFrame(*up, RectLayout::of(*rt));
}

Rect screenRect(const GameObject& object) {
    auto f = frameOf(object);
    return f ? f->screenRect() : Rect{};
}

Rect screenRect(const RectTransform& rt) {
    return screenRect(rt.gameObject());
}

Canvas* canvasOf(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        if (auto* c = o->getComponent<Canvas>()) return c;
    return nullptr;
}

Vector2 rectLocalPosition(const RectTransform& rt) {
    GameObject* parent = rt.gameObject().parent();
    const RectTransform* prt = parent ? parent->rectTransform() : nullptr;
    if (!prt) return rt.anchoredPosition;
    // The parent's own size decides where the anchors fall; under a root canvas that is the screen.
    Rect parentLocal;
    // Without a canvas above, the parent's size is taken from its sizeDelta alone: a width of 200
    // with pivot 0.5 spans -100 to 100.
    if (auto f = frameOf(*parent))
        parentLocal = f->local;
    else
        parentLocal = Rect(-prt->pivot.x * prt->sizeDelta.x, -prt->pivot.y * prt->sizeDelta.y,
                           prt->sizeDelta.x, prt->sizeDelta.y);
    return pivotInParent(parentLocal, RectLayout::of(rt));
}

}  // namespace engine
