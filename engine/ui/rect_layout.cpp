/*
 * Resolves anchored rects into frames that map local units to screen pixels. canvasFrame() makes
 * the root and childFrame() derives a child from its parent's frame, so frames are built from the
 * root down.
 */
#include "engine/ui/rect_layout.h"

#include <algorithm>

#include "engine/core/transform.h"

namespace engine {

RectLayout RectLayout::of(const RectTransform& rt) {
    RectLayout l;
    l.anchorMin = rt.anchorMin;
    l.anchorMax = rt.anchorMax;
    l.pivot = rt.pivot;
    l.anchoredPosition = rt.anchoredPosition;
    l.sizeDelta = rt.sizeDelta;
    l.scale = {rt.localScale.x, rt.localScale.y};
    return l;
}

Vector2 UiFrame::toLocal(Vector2 screen) const {
    // A zero scale collapses the element; every point maps to its pivot.
    float x = scale.x != 0.f ? (screen.x - offset.x) / scale.x : 0.f;
    float y = scale.y != 0.f ? (screen.y - offset.y) / scale.y : 0.f;
    return {x, y};
}

Rect UiFrame::screenRect() const {
    Vector2 a = toScreen(local.min());
    Vector2 b = toScreen(local.max());
    return Rect::minMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

UiFrame canvasFrame(float screenWidth, float screenHeight, float scale) {
    UiFrame f;
    // A scale of 0, below 0 or NaN becomes 1, which keeps the divisions valid. 1920 by 1080 at
    // scale 2 gives 960 by 540 units.
    float s = scale > 0.f ? scale : 1.f;
    float w = screenWidth / s;
    float h = screenHeight / s;
    f.local = Rect(-w / 2.f, -h / 2.f, w, h);
    f.offset = {screenWidth / 2.f, screenHeight / 2.f};
    f.scale = {s, s};
    return f;
}

Vector2 pivotInParent(const Rect& p, const RectLayout& l) {
    float minX = p.x + l.anchorMin.x * p.width;
    float maxX = p.x + l.anchorMax.x * p.width;
    float minY = p.y + l.anchorMin.y * p.height;
    float maxY = p.y + l.anchorMax.y * p.height;
    return {minX + (maxX - minX) * l.pivot.x + l.anchoredPosition.x,
            minY + (maxY - minY) * l.pivot.y + l.anchoredPosition.y};
}

UiFrame childFrame(const UiFrame& parent, const RectLayout& l) {
    const Rect& p = parent.local;
    // sizeDelta is added to the anchors' spread: anchors 0 and 1 in a parent 400 wide with -20
    // give 380.
    float w = (l.anchorMax.x - l.anchorMin.x) * p.width + l.sizeDelta.x;
    float h = (l.anchorMax.y - l.anchorMin.y) * p.height + l.sizeDelta.y;
    UiFrame f;
    f.local = Rect(-l.pivot.x * w, -l.pivot.y * h, w, h);
    // Only the parent's scale moves the pivot; the child's own scale acts around it.
    f.offset = parent.toScreen(pivotInParent(p, l));
    f.scale = {parent.scale.x * l.scale.x, parent.scale.y * l.scale.y};
    return f;
}

}  // namespace engine
