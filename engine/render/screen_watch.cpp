/*
 * Compares the input system's screen size with the last one seen at the start of each frame and,
 * when either side differs, runs the registered refit callbacks whose owners still live. The
 * starting size is taken at construction, so registering a callback does not run it.
 */
#include "engine/render/screen_watch.h"

#include <algorithm>
#include <map>
#include <memory>

namespace engine {

ScreenWatch& ScreenWatch::of(World& w) {
    static std::map<const World*, std::unique_ptr<ScreenWatch>> perWorld;
    auto& slot = perWorld[&w];
    const auto& systems = w.systems();
    if (!slot || std::find(systems.begin(), systems.end(), slot.get()) == systems.end()) {
        slot = std::make_unique<ScreenWatch>(w);
        w.addSystem(slot.get());
    }
    return *slot;
}

ScreenWatch::ScreenWatch(World& world)
    : world_(world), width_(world.input().screenWidth()), height_(world.input().screenHeight()) {}

void ScreenWatch::onResize(Behaviour& owner, std::function<void()> refit) {
    // Entries of dead owners are dropped here as well, so they do not pile up while the screen
    // keeps its size.
    std::erase_if(fits_, [](const Fit& f) { return !f.owner; });
    fits_.push_back({Ref<Behaviour>(owner), std::move(refit)});
}

void ScreenWatch::beginFrame() {
    const InputSystem& in = world_.input();
    if (in.screenWidth() == width_ && in.screenHeight() == height_) return;
    width_ = in.screenWidth();
    height_ = in.screenHeight();
    std::erase_if(fits_, [](const Fit& f) { return !f.owner; });
    // A fit may add another (a copy made while refitting): those wait for the next change.
    const std::vector<Fit> fits = fits_;
    // The owner is looked up again for each entry, since an earlier refit may have destroyed it.
    for (const Fit& f : fits)
        if (Behaviour* b = f.owner.get()) guarded(*b, "the screen fit", f.refit);
}

}  // namespace engine
