#pragma once

#include <functional>

namespace engine {

// Class-wide state (singleton instances, static events, registered loaders) outlives scene loads
// by design. Each subsystem registers how to clear its own, so every test starts clean.
void registerStaticReset(std::function<void()> reset);
void resetStatics();

}  // namespace engine
