#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/math/vector2.h"
#include "engine/ui/canvas.h"

namespace construction {

// Pulls the main camera back along its axis until a region of the drawing plane shows whole and
// clear of the bars along the screen's edges, at whatever size the screen has; re-fitted when the
// screen changes size. Never nearer than the scene placed it, and the board's coordinates stay.
class BoardView : public engine::Behaviour {
  public:
    // The region of the drawing plane z = planeZ to keep in view, and room around it in world units.
    engine::Vector2 showMin{-1.f, -1.f};
    engine::Vector2 showMax{1.f, 1.f};
    float planeZ = 0.f;
    float pad = 0.f;
    // Canvas units kept free along the top, bottom and sides, and the canvas that measures them.
    float clearTop = 0.f;
    float clearBottom = 0.f;
    float clearSides = 0.f;
    engine::Ref<engine::Canvas> canvas;

    void start() override;
    void update() override;
    // The distance from the camera to the plane that the fit asks for at the current screen size;
    // 0 when nothing can be fitted.
    float fittedDistance() const;

    static void declare(engine::TypeBuilder<BoardView>& t);

  private:
    void fit();

    float sceneDistance_ = 0.f;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace construction
