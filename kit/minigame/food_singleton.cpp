/*
 * Makes and owns one instance on demand and drops it on a static reset, so the next lookup starts
 * over.
 */
#include "kit/minigame/food_singleton.h"

#include <string>

#include "engine/core/statics.h"
#include "engine/log/log.h"

namespace Class9::Food {

namespace {
// The outer static's initializer runs once, which registers the reset a single time, before the
// first lookup makes anything.
std::unique_ptr<Singleton>& owned() {
    static std::unique_ptr<Singleton>* held = [] {
        static std::unique_ptr<Singleton> made;
        engine::registerStaticReset([] {
            made.reset();
            Singleton::Instance = nullptr;
            Singleton::count = 0;
        });
        return &made;
    }();
    return *held;
}
}  // namespace

Singleton::Singleton() {
    ++count;
    engine::log::info(std::to_string(count));
}

Singleton* Singleton::GetInstanceSingleton() {
    std::unique_ptr<Singleton>& made = owned();
    // The constructor raises count to 1, so later lookups skip this branch.
    if (count == 0) {
        made = std::make_unique<Singleton>();
        Instance = made.get();
    }
    return Instance;
}

}  // namespace Class9::Food
