/*
 * Holds references to one world's animators and particle systems and steps them by the frame's
 * delta time, animators first. Adding keeps one entry per item, removing only blanks the entry,
 * and the walk that steps a list sweeps the blanks out at its end. The counts can therefore still
 * include removed items until the next animate.
 */
#include "engine/render/render_state.h"

#include <algorithm>
#include <map>
#include <memory>

#include "engine/render/animator.h"
#include "engine/render/particle_system.h"

namespace engine {

RenderState& RenderState::of(World& w) {
    static std::map<const World*, std::unique_ptr<RenderState>> perWorld;
    auto& slot = perWorld[&w];
    const auto& systems = w.systems();
    if (!slot || std::find(systems.begin(), systems.end(), slot.get()) == systems.end()) {
        slot = std::make_unique<RenderState>(w);
        // Registering at once matters: the membership test above finds the state again on the next
        // call only if the world lists it.
        w.addSystem(slot.get());
    }
    return *slot;
}

namespace {

template <class T>
void addOnce(std::vector<Ref<T>>& list, T& item) {
    for (auto& r : list)
        if (r.get() == &item) return;
    list.emplace_back(&item);
}

template <class T>
void removeFrom(std::vector<Ref<T>>& list, const T& item) {
    // Cleared, not erased: removal may happen while the list is being walked.
    for (auto& r : list)
        if (r.get() == &item) r.reset();
}

template <class T, class F>
void advanceAll(std::vector<Ref<T>>& list, const char* what, F&& step) {
    // The count is fixed before the walk and entries are reached by index, because a step may add
    // items and so reallocate the list. With 3 entries and one added meanwhile, indexes 0 to 2 run
    // now and the fourth waits for the next call.
    size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        T* item = list[i].get();
        if (!item || !item->isActiveAndEnabled()) continue;
        guarded(*item, what, [&] { step(*item); });
    }
    std::erase_if(list, [](const Ref<T>& r) { return !r; });
}

}  // namespace

void RenderState::add(Animator& a) {
    addOnce(animators_, a);
}
void RenderState::remove(const Animator& a) {
    removeFrom(animators_, a);
}
void RenderState::add(ParticleSystem& p) {
    addOnce(particles_, p);
}
void RenderState::remove(const ParticleSystem& p) {
    removeFrom(particles_, p);
}

void RenderState::animate() {
    float dt = world_.time().deltaTime();
    advanceAll(animators_, "the animator step", [dt](Animator& a) { a.advance(dt); });
    advanceAll(particles_, "the particle step", [dt](ParticleSystem& p) { p.advance(dt); });
}

}  // namespace engine
