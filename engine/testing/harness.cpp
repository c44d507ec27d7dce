/*
 * Puts process-wide state into a known condition for a test and drives a world frame by frame. The
 * constructor makes its world current, replaces preferences and credentials, and restarts the
 * random draws from one seed shared by the whole process. The input helpers inject an event and
 * then step, so the world has handled it when they return.
 */
#include "engine/testing/harness.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "engine/core/statics.h"
#include "engine/math/random.h"
#include "engine/store/credentials.h"
#include "engine/store/device.h"
#include "engine/store/preferences.h"

namespace engine::testing {

// The environment variable wins over the path set at build time; without either, the current
// folder is used.
std::string sourceDir() {
    if (const char* env = std::getenv("ORRERY_SOURCE_DIR")) return env;
#ifdef ORRERY_SOURCE_DIR
    return ORRERY_SOURCE_DIR;
#else
    return std::filesystem::current_path().string();
#endif
}

Harness::Harness()
    : world_(std::make_unique<World>()),
      capture_(std::make_shared<CaptureSink>()),
      fixtures_(std::make_shared<MemorySource>()) {
    world_->makeCurrent();
    resetStatics();
    log::addSink(capture_);
    // Installs an empty in-memory instance; the one it replaces saves its pending changes as it is
    // destroyed.
    setPrefs(nullptr);
    setCredentials(nullptr);
    setDataFolder({});
    world_->scenes().addSource(fixtures_);
    seedRandom();
}

std::uint32_t processSeed() {
    static const std::uint32_t seed = [] {
        std::uint32_t drawn = 0;
        // An empty variable counts as unset; text that is not a number gives seed 0.
        if (const char* env = std::getenv("ORRERY_TEST_SEED"); env && *env)
            drawn = static_cast<std::uint32_t>(std::strtoul(env, nullptr, 10));
        else
            drawn = std::random_device{}();
        std::printf("random seed %u (ORRERY_TEST_SEED=%u repeats it)\n", drawn, drawn);
        // Flushed at once, so the seed is still seen if the test crashes later.
        std::fflush(stdout);
        return drawn;
    }();
    return seed;
}

// Scattered pieces, shuffled questions and drawn tasks differ from run to run; every harness starts
// the draws from the process's seed.
void Harness::seedRandom() {
    random().seed(processSeed());
}

Harness::~Harness() {
    // The sink goes first, so messages logged while the world is torn down are not captured.
    log::removeSink(capture_);
    world_.reset();
}

bool Harness::useContent() {
    return useContent((std::filesystem::path(sourceDir()) / "content").string());
}

bool Harness::useContent(const std::string& root) {
    auto folder = std::make_shared<ContentFolder>(root);
    // Fails before the world is touched, leaving its build list and sources as they were.
    if (!folder->loadBuildList()) return false;
    std::vector<std::string> names;
    for (auto& e : folder->buildList()) names.push_back(e.name);
    world_->scenes().setBuildList(names);
    world_->scenes().addSource(folder);
    return true;
}

void Harness::step(int frames) {
    for (int i = 0; i < frames; ++i) world_->step(frameTime);
}

void Harness::advance(float seconds) {
    // The small slack absorbs rounding in the summed frame times: half a second at 1/60 takes 30
    // frames, not a 31st because the sum fell just short. The loop ends only if stepping moves the
    // clock, so frameTime must be above zero.
    double until = world_->time().unscaledTime + seconds - 1e-6;
    while (world_->time().unscaledTime < until) world_->step(frameTime);
}

void Harness::tap(Vector2 pos) {
    world_->input().touchBegin(0, pos);
    step();
    // The step in between puts press and release in separate frames.
    world_->input().touchEnd(0, pos);
    step();
}

void Harness::click(Vector2 pos, int button) {
    world_->input().mouseMove(pos);
    world_->input().mouseButton(button, true);
    step();
    world_->input().mouseButton(button, false);
    step();
}

void Harness::pressKey(KeyCode key) {
    world_->input().key(key, true);
    step();
    world_->input().key(key, false);
    step();
}

void Harness::type(const std::string& text) {
    world_->input().text(text);
    step();
}

}  // namespace engine::testing
