#pragma once

#include "engine/math/rect.h"
#include "engine/math/vector2.h"

namespace engine {

class RectTransform;

// The layout values of one rect, apart from the object that holds them.
struct RectLayout {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100.f, 100.f};
    Vector2 scale{1.f, 1.f};

    static RectLayout of(const RectTransform& rt);
};

// A rect in its own local units (origin at its pivot) and the map from those units to screen
// pixels: screen = offset + scale * local. Rotation of UI elements is not modelled.
struct UiFrame {
    Rect local;
    Vector2 offset;
    Vector2 scale{1.f, 1.f};

    Vector2 toScreen(Vector2 local) const {
        return {offset.x + scale.x * local.x, offset.y + scale.y * local.y};
    }
    Vector2 toLocal(Vector2 screen) const;
    // The local rect in screen pixels (a negative scale flips it, the rect stays positive).
    Rect screenRect() const;
};

// The root frame of a screen-overlay canvas: the whole screen, in canvas units of `scale` pixels,
// with its pivot at the screen's centre.
UiFrame canvasFrame(float screenWidth, float screenHeight, float scale);

// The frame of a child laid out in `parent` by anchors, pivot, anchored position and size.
UiFrame childFrame(const UiFrame& parent, const RectLayout& layout);

// Where a child's pivot sits in its parent's local units: the anchor reference point (the anchor
// rect interpolated at the pivot) plus the anchored position.
Vector2 pivotInParent(const Rect& parentLocal, const RectLayout& layout);

}  // namespace engine
