#pragma once

#include <optional>

#include "engine/core/object.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/ui/ui_enums.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;

// One UI element under a screen point.
struct UiHit {
    Ref<GameObject> object;
    Ref<Graphic> graphic;
    Ref<Canvas> canvas;
    int sortingOrder = 0;
    Rect screenRect;
};

// The pointer as the UI sees it, passed to every handler of one press, drag or hover.
struct PointerEventData {
    Vector2 position;
    Vector2 delta;  // since the previous frame
    Vector2 pressPosition;
    Vector2 scrollDelta;
    int button = 0;
    int clickCount = 0;
    bool dragging = false;
    Ref<GameObject> pointerEnter;  // the hovered handler object
    Ref<GameObject> pointerPress;  // the object that took the press
    Ref<GameObject> pointerDrag;   // the object that takes the drag
    std::optional<UiHit> hit;      // the topmost element under the pointer
    // A handler may mark the event used; the UI itself does not look at it.
    bool used = false;
};

constexpr unsigned pointerBit(PointerEventKind kind) {
    return 1u << static_cast<unsigned>(kind);
}
inline constexpr unsigned kAllPointerEvents = (1u << 9) - 1u;

// Receives UI pointer events. A component (a control, an EventTrigger or an app behaviour through
// multiple inheritance) implements it; the UI sends each kind to the nearest object, from the hit
// element upwards, with an enabled handler that takes that kind.
class PointerHandler {
  public:
    virtual ~PointerHandler() = default;
    // The kinds this handler takes (pointerBit flags); the rest pass on to its ancestors.
    virtual unsigned handledPointerEvents() const { return kAllPointerEvents; }

    virtual void onPointerDown(PointerEventData&) {}
    virtual void onPointerUp(PointerEventData&) {}
    virtual void onPointerClick(PointerEventData&) {}
    virtual void onPointerEnter(PointerEventData&) {}
    virtual void onPointerExit(PointerEventData&) {}
    virtual void onBeginDrag(PointerEventData&) {}
    virtual void onDrag(PointerEventData&) {}
    virtual void onEndDrag(PointerEventData&) {}
    virtual void onScroll(PointerEventData&) {}
};

void deliverPointerEvent(PointerHandler& handler, PointerEventKind kind, PointerEventData& data);

}  // namespace engine
