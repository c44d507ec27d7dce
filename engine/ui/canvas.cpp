/*
 * Works out how many pixels one canvas unit covers and in what order a canvas sorts. Both answers
 * come from walking up the parents at each call: the scale uses the settings of the outermost
 * canvas, the order those of the nearest canvas that overrides sorting or has no canvas above it.
 * Nothing is cached, so a new parent, field value or screen size counts at the next call.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/core/world.h"
#include "engine/math/mathf.h"

namespace engine {

float canvasScale(ScaleMode mode, float scaleFactor, Vector2 ref, float match, float screenWidth,
                  float screenHeight) {
    // The logarithms below need positive sizes, so a zero reference or screen size falls back to
    // the constant factor, and a factor of zero or less to 1. Dropdown divides by this result.
    if (mode == ScaleMode::ConstantPixelSize || ref.x <= 0.f || ref.y <= 0.f || screenWidth <= 0.f ||
        screenHeight <= 0.f)
        return scaleFactor > 0.f ? scaleFactor : 1.f;
    // A screen twice the reference width and half its height gives logs 1 and -1; a match of 0.5
    // blends them to 0, so the scale is 1. Averaging the plain ratios 2 and 0.5 would give 1.25.
    float logW = std::log2(screenWidth / ref.x);
    float logH = std::log2(screenHeight / ref.y);
    return std::exp2(mathf::lerp(logW, logH, match));
}

float CanvasScaler::scaleFor(float screenWidth, float screenHeight) const {
    return canvasScale(uiScaleMode, scaleFactor, referenceResolution, matchWidthOrHeight, screenWidth,
                       screenHeight);
}

void CanvasScaler::declare(TypeBuilder<CanvasScaler>& t) {
    t.field("uiScaleMode", &CanvasScaler::uiScaleMode)
        .field("scaleFactor", &CanvasScaler::scaleFactor)
        .field("referenceResolution", &CanvasScaler::referenceResolution)
        .field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}

bool Canvas::isRootCanvas() const {
    for (GameObject* o = gameObject().parent(); o; o = o->parent())
        if (o->getComponent<Canvas>()) return false;
    return true;
}

Canvas& Canvas::rootCanvas() const {
    Canvas* root = gameObject().getComponent<Canvas>();
    // Each canvas found replaces the one before, so the last one standing is the outermost.
    for (GameObject* o = gameObject().parent(); o; o = o->parent())
        if (auto* c = o->getComponent<Canvas>()) root = c;
    return *root;
}

float Canvas::scale() const {
    Canvas& root = rootCanvas();
    const InputSystem& in = world().input();
    auto w = static_cast<float>(in.screenWidth());
    auto h = static_cast<float>(in.screenHeight());
    if (auto* scaler = root.gameObject().getComponent<CanvasScaler>(); scaler && scaler->enabled())
        return scaler->scaleFor(w, h);
    return canvasScale(root.scaleMode, root.scaleFactor, root.referenceResolution, root.matchWidthOrHeight, w,
                       h);
}

int Canvas::effectiveSortingOrder() const {
    if (overrideSorting) return sortingOrder;
    // The parent canvas answers by the same rule, so an override halfway up ends the climb. A
    // nested canvas that does not override has its own sortingOrder ignored.
    for (GameObject* o = gameObject().parent(); o; o = o->parent())
        if (auto* c = o->getComponent<Canvas>()) return c->effectiveSortingOrder();
    return sortingOrder;
}

void Canvas::declare(TypeBuilder<Canvas>& t) {
    t.field("sortingOrder", &Canvas::sortingOrder)
        .field("overrideSorting", &Canvas::overrideSorting)
        .field("scaleMode", &Canvas::scaleMode)
        .field("scaleFactor", &Canvas::scaleFactor)
        .field("referenceResolution", &Canvas::referenceResolution)
        .field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
}

}  // namespace engine
