/*
 * Changes two materials by elapsed time, one under the stove's flame and one after a press. Both
 * components add frame time to their own `t` and spread the change over 3 seconds, clamped so that
 * the end state holds. `blank` stops its clock while the flame is low, whereas `materialexp` runs
 * its clock from the first update.
 */
#include "kit/effects/burn.h"

#include "engine/core/field_check.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/render/renderer.h"

namespace Class7 {

void blank::update() {
    Flame* flame = Flame::instance.get();
    // Leaving before `t` advances pauses the burn, which later resumes from the value it had
    // reached.
    if (!flame || !flame->flameSlider || flame->flameSlider->value() <= 0.01f) return;
    t += world().time().deltaTime();
    // At `t` 1.5 this gives 0.55, and from 3 on it stays at 1.1.
    value = 1.1f * engine::mathf::clamp(t / 3.f, 0.f, 1.f);
    if (auto* r = gameObject().getComponent<engine::Renderer>()) r->material().setFloat("_Threshold", value);
}

void materialexp::update() {
    // Counted before the press is checked, so a press at 1.5 s starts halfway through the blend
    // and one after 3 s shows `mat2` at once.
    t += world().time().deltaTime();
    const engine::InputSystem& in = world().input();
    if (in.getMouseButtonDown(0)) clicked = true;
    for (int i = 0; i < in.touchCount(); ++i)
        if (in.getTouch(i).phase == engine::TouchPhase::Began) clicked = true;
    if (!clicked) return;
    auto* r = gameObject().getComponent<engine::Renderer>();
    if (!r) {
        // `warned_` limits the error to one line instead of one per frame.
        if (!warned_) engine::log::error(describe() + ": the object has no renderer (material)");
        warned_ = true;
        return;
    }
    // Both fields are checked before leaving, so a missing `mat1` does not hide a missing `mat2`.
    const bool from = engine::fieldSet(*this, mat1, "mat1");
    const bool to = engine::fieldSet(*this, mat2, "mat2");
    if (!from || !to) return;
    r->material().lerp(*mat1, *mat2, engine::mathf::clamp(t / 3.f, 0.f, 1.f));
}

void materialexp::declare(engine::TypeBuilder<materialexp>& b) {
    b.field("mat1", &materialexp::mat1)
        .field("mat2", &materialexp::mat2)
        .field("t", &materialexp::t)
        .field("clicked", &materialexp::clicked);
}

}  // namespace Class7
