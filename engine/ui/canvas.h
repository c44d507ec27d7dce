#pragma once

#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "engine/math/vector2.h"
#include "engine/ui/ui_enums.h"

namespace engine {

// Pixels per canvas unit. Scaling with the screen size blends the width and height ratios
// against the reference resolution in log space, `match` 0 following the width and 1 the height.
float canvasScale(ScaleMode mode, float scaleFactor, Vector2 referenceResolution, float match,
                  float screenWidth, float screenHeight);

// How a canvas grows with the screen. Optional: a canvas without one uses its own fields.
class CanvasScaler : public Behaviour {
  public:
    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.f;
    Vector2 referenceResolution{800.f, 600.f};
    float matchWidthOrHeight = 0.f;

    float scaleFor(float screenWidth, float screenHeight) const;

    static void declare(TypeBuilder<CanvasScaler>& t);
};

// A screen-overlay canvas: the root of a UI tree covering the whole screen. A canvas nested in
// another lays out like any rect and sorts with its parent unless it overrides the sorting.
class Canvas : public Behaviour {
  public:
    int sortingOrder = 0;
    bool overrideSorting = false;
    ScaleMode scaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.f;
    Vector2 referenceResolution{800.f, 600.f};
    float matchWidthOrHeight = 0.f;

    // Pixels per canvas unit at the current screen size (the root canvas's for a nested one).
    float scale() const;
    bool isRootCanvas() const;
    Canvas& rootCanvas() const;
    // The order this canvas draws in: its own when root or overriding, else its parent's.
    int effectiveSortingOrder() const;

    static void declare(TypeBuilder<Canvas>& t);
};

}  // namespace engine
