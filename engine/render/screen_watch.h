#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace engine {

// Tells whatever fitted itself to the screen's shape (camera pull-backs, stretched backdrops) that
// the screen changed size, first thing in the frame after the change, so every fit is redone
// before anything reads or draws the scene. One per world, made on first use by `of` (kept as
// RenderState keeps its instances).
class ScreenWatch : public System {
  public:
    static ScreenWatch& of(World& world);
    explicit ScreenWatch(World& world);

    // `refit` runs after each change of the input system's screen size while `owner` lives,
    // guarded as every call into a component is.
    void onResize(Behaviour& owner, std::function<void()> refit);
    size_t fitCount() const { return fits_.size(); }

    void beginFrame() override;

  private:
    struct Fit {
        Ref<Behaviour> owner;
        std::function<void()> refit;
    };
    World& world_;
    std::vector<Fit> fits_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine
