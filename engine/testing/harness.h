#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/input/key_code.h"
#include "engine/log/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_source.h"
#include "engine/testing/memory_source.h"

namespace engine::testing {

// The seed of this process's draws: ORRERY_TEST_SEED when set, else drawn once; printed at its
// first use, so a failure that depends on the draw is repeated by running again with it.
std::uint32_t processSeed();

// A headless world for tests: fixed frame time, a log capture, fresh in-memory preferences,
// scene fixtures in memory or the project's content folder, and input injection.
class Harness {
  public:
    Harness();
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    World& world() { return *world_; }
    CaptureSink& log() { return *capture_; }
    MemorySource& fixtures() { return *fixtures_; }
    float frameTime = 1.f / 60.f;

    // Adds the project's content/ folder (its build list becomes the world's).
    bool useContent();
    bool useContent(const std::string& root);

    // Fixture scene text; `name` becomes loadable.
    void addScene(const std::string& name, const std::string& json) { fixtures_->addScene(name, json); }
    void addResource(const std::string& name, const std::string& json) { fixtures_->addResource(name, json); }
    bool loadScene(const std::string& name) { return world_->scenes().loadSceneNow(name); }

    void step(int frames = 1);
    // Steps frames until at least `seconds` of unscaled time have passed.
    void advance(float seconds);

    // Input, taking effect at the next frame.
    void touchDown(int id, Vector2 pos) { world_->input().touchBegin(id, pos); }
    void touchMove(int id, Vector2 pos) { world_->input().touchMove(id, pos); }
    void touchUp(int id, Vector2 pos) { world_->input().touchEnd(id, pos); }
    // Presses and releases over two frames.
    void tap(Vector2 pos);
    void click(Vector2 pos, int button = 0);
    void pressKey(KeyCode key);
    void type(const std::string& text);

    GameObject* find(const std::string& name) { return world_->find(name); }

  private:
    void seedRandom();

    std::unique_ptr<World> world_;
    std::shared_ptr<CaptureSink> capture_;
    std::shared_ptr<MemorySource> fixtures_;
};

// The project's source folder (for content/ and test data), from the build.
std::string sourceDir();

}  // namespace engine::testing
