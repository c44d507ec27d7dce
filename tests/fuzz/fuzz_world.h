#pragma once

#include <memory>

#include "engine/testing/harness.h"

namespace fuzz {

// A headless world set up as the app sets up its own: every component type registered, the
// physics, render, UI and bundle systems made, and content/ (build list and templates) behind the
// test's own scenes. No HTTP client, so nothing reaches a network. A fresh one per input keeps
// inputs apart.
std::unique_ptr<engine::testing::Harness> appWorld();

// Frames a loaded scene runs for: awake and start, then its first updates.
inline constexpr int kFrames = 3;

}  // namespace fuzz
