#pragma once

#include <optional>

#include "engine/math/rect.h"
#include "engine/ui/rect_layout.h"

namespace engine {

class Canvas;
class GameObject;
class RectTransform;

// The frame of an element under its root canvas, through every rect on the way; none when the
// element is not under a canvas. Plain transforms on the way pass their parent's frame through.
std::optional<UiFrame> frameOf(const GameObject& object);

// The element's rect in screen pixels, origin bottom-left; empty when not under a canvas.
Rect screenRect(const RectTransform& rt);
Rect screenRect(const GameObject& object);

// The nearest canvas on the object or above it.
Canvas* canvasOf(const GameObject& object);

// The pivot's position relative to the parent rect's pivot, in the parent's units: the rect's
// equivalent of a local position.
Vector2 rectLocalPosition(const RectTransform& rt);

}  // namespace engine
