#include <gtest/gtest.h>

#include "engine/core/registry.h"
#include "engine/render/particle_system.h"
#include "engine/render/register_render.h"
#include "engine/testing/harness.h"

using engine::ParticleSystem;
using engine::testing::Harness;

namespace {

class ParticleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::registerRenderComponents(engine::registry());
        h.addScene("P", R"({"scene": "P", "objects": [{"id": 1, "name": "Smoke",
          "components": [{"type": "ParticleSystem", "fields": {"emissionRate": 20, "startLifetime": 0.5,
                          "duration": 1, "loop": false, "startColor": [1, 0, 0]}}]}]})");
        ASSERT_TRUE(h.loadScene("P"));
        ps = h.find("Smoke")->getComponent<ParticleSystem>();
    }
    Harness h;
    ParticleSystem* ps = nullptr;
};

TEST_F(ParticleTest, PlaysOnAwakeEmitsAtItsRateAndEndsAfterItsDuration) {
    EXPECT_TRUE(ps->isPlaying());
    h.advance(0.25f);
    EXPECT_NEAR(ps->particleCount(), 5, 1);
    for (const auto& p : ps->particles()) EXPECT_FLOAT_EQ(p.color.r, 1.f);
    // Particles rise from the emitter.
    EXPECT_GT(ps->particles().front().position.y, 0.f);
    h.advance(0.5f);
    // Lifetime 0.5 s at 20 per second: about ten alive at once.
    EXPECT_NEAR(ps->particleCount(), 10, 1);
    h.advance(0.3f);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());
    h.advance(0.6f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleTest, StopPauseAndPlay) {
    h.advance(0.2f);
    int count = ps->particleCount();
    ps->pause();
    EXPECT_TRUE(ps->isPaused());
    EXPECT_FALSE(ps->isPlaying());
    h.advance(0.3f);
    EXPECT_EQ(ps->particleCount(), count);
    ps->play();
    EXPECT_TRUE(ps->isPlaying());
    ps->stop();
    EXPECT_FALSE(ps->isPlaying());
    h.advance(0.1f);
    EXPECT_GT(ps->particleCount(), 0);
    EXPECT_LE(ps->particleCount(), count);
    h.advance(0.5f);
    EXPECT_EQ(ps->particleCount(), 0);

    ps->play();
    h.advance(0.2f);
    EXPECT_GT(ps->particleCount(), 0);
    ps->stop(true);
    EXPECT_EQ(ps->particleCount(), 0);
    // Time scale 0 holds the particles where they are.
    ps->emit(3);
    h.world().time().timeScale = 0.f;
    h.advance(1.f);
    EXPECT_EQ(ps->particleCount(), 3);
    h.world().time().timeScale = 1.f;
}

}  // namespace
