/*
 * Keeps a list of reset functions, created on first use, and runs them in registration order; none
 * is removed.
 */
#include "engine/core/statics.h"

#include <vector>

namespace engine {

namespace {
std::vector<std::function<void()>>& resets() {
    static std::vector<std::function<void()>> r;
    return r;
}
}  // namespace

void registerStaticReset(std::function<void()> reset) {
    resets().push_back(std::move(reset));
}

void resetStatics() {
    for (auto& r : resets()) r();
}

}  // namespace engine
