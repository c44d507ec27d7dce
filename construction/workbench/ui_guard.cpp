/*
 * Runs guard callbacks at the start of each frame through one system per world. decideAtFrameStart
 * finds or creates that system and appends the guard; beginFrame then drops guards that are gone
 * and calls those active and enabled.
 */
#include "construction/workbench/ui_guard.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <utility>

namespace construction {

namespace {

class GuardTurn : public engine::System {
  public:
    struct Entry {
        engine::Ref<engine::Behaviour> guard;
        void (*decide)(engine::Behaviour&);
    };
    std::vector<Entry> guards;

    void beginFrame() override {
        std::erase_if(guards, [](const Entry& e) { return !e.guard; });
        // Indexed rather than iterated, because a callback that registers another guard can
        // reallocate the vector.
        for (size_t i = 0; i < guards.size(); ++i) {
            engine::Behaviour* b = guards[i].guard.get();
            if (b && b->isActiveAndEnabled())
                engine::guarded(*b, "the UI guard", [&] { guards[i].decide(*b); });
        }
    }
};

}  // namespace

void decideAtFrameStart(engine::Behaviour& guard, void (*decide)(engine::Behaviour&)) {
    // The map owns the systems while worlds hold plain pointers; unique_ptr keeps each address
    // fixed when the map rehashes.
    static std::unordered_map<const engine::World*, std::unique_ptr<GuardTurn>> perWorld;
    engine::World& world = guard.world();
    auto& slot = perWorld[&world];
    const auto& systems = world.systems();
    // None yet, or left by a world that ended at this address.
    if (!slot || std::find(systems.begin(), systems.end(), slot.get()) == systems.end()) {
        slot = std::make_unique<GuardTurn>();
        world.addSystem(slot.get());
    }
    slot->guards.push_back({engine::Ref<engine::Behaviour>(&guard), decide});
}

}  // namespace construction
