/*
 * Turns drags and taps between world points into a queue of screen positions and button changes,
 * played back one per frame. Queuing sends nothing by itself: the caller runs feed before each
 * frame and can check busy before adding another gesture.
 */
#pragma once

#include <deque>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/camera.h"

namespace chemroad {

// Pointer steps fed to the program one frame each, as a student's drags.
class Pointer {
  public:
    // Both ends are projected now, so later camera movement isn't followed. With no main camera
    // nothing is queued.
    void drag(const engine::Vector3& from, const engine::Vector3& to) {
        engine::Camera* cam = engine::Camera::main();
        if (!cam) return;
        const engine::Vector3 a = cam->worldToScreenPoint(from);
        const engine::Vector3 b = cam->worldToScreenPoint(to);
        steps_.push_back({{a.x, a.y}, 1});
        for (int i = 1; i <= 8; ++i) {
            // From x 100 to 180, the eight moves land at 110, 120 and so on to 180.
            const float t = static_cast<float>(i) / 8.f;
            steps_.push_back({{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}, 0});
        }
        steps_.push_back({{b.x, b.y}, -1});
        // Three still frames keep busy() true for a while after the release.
        for (int i = 0; i < 3; ++i) steps_.push_back({{b.x, b.y}, 0});
    }
    // A press and release on a world point.
    void tap(const engine::Vector3& at) {
        engine::Camera* cam = engine::Camera::main();
        if (!cam) return;
        const engine::Vector3 a = cam->worldToScreenPoint(at);
        steps_.push_back({{a.x, a.y}, 1});
        steps_.push_back({{a.x, a.y}, -1});
        steps_.push_back({{a.x, a.y}, 0});
    }
    bool busy() const { return !steps_.empty(); }
    // Before a frame.
    void feed(engine::InputSystem& in) {
        if (steps_.empty()) return;
        const Step s = steps_.front();
        steps_.pop_front();
        // The move comes first so that the button changes at the step's own position.
        in.mouseMove(s.at);
        if (s.button > 0) in.mouseButton(0, true);
        if (s.button < 0) in.mouseButton(0, false);
    }

  private:
    struct Step {
        engine::Vector2 at;
        // 1 presses, -1 releases, 0 only moves.
        int button;
    };
    std::deque<Step> steps_;
};

}  // namespace chemroad
