/*
 * Checks how a particle system emits, moves, fades and ends its particles as the harness advances
 * time. The ParticleTest cases use one short emitter that does not loop, where counts follow from
 * rate times elapsed time. The ParticleLook cases set the rate to 0 and emit single particles by
 * hand, so that size, position and colour can be worked out exactly. Times add up over a test, so
 * a changed advance shifts the checks that come after it.
 */
#include <gtest/gtest.h>

#include "engine/core/registry.h"
#include "engine/render/light.h"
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
        // Points into the world held by h, and stays valid as long as the Smoke object does.
        ps = h.find("Smoke")->getComponent<ParticleSystem>();
    }
    Harness h;
    ParticleSystem* ps = nullptr;
};

TEST_F(ParticleTest, PlaysOnAwakeEmitsAtItsRateAndEndsAfterItsDuration) {
    EXPECT_TRUE(ps->isPlaying());
    h.advance(0.25f);
    // 20 per second for 0.25 s makes 5; the tolerance of one allows for where the frames fall.
    EXPECT_NEAR(ps->particleCount(), 5, 1);
    for (const auto& p : ps->particles()) EXPECT_FLOAT_EQ(p.color.r, 1.f);
    // Particles rise from the emitter.
    EXPECT_GT(ps->particles().front().position.y, 0.f);
    h.advance(0.5f);
    // Lifetime 0.5 s at 20 per second: about ten alive at once.
    EXPECT_NEAR(ps->particleCount(), 10, 1);
    // Now at 1.05 s, past the duration of 1 s: emission has ended, but the system counts as
    // playing while particles are alive.
    h.advance(0.3f);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());
    // At 1.65 s even a particle born at 1 s has outlived its 0.5 s, and only then does the system
    // report that it has stopped.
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
    // Without the pause the clock would reach 0.5 s, when the first particles die and new ones
    // have been born. An equal count shows that both ageing and emission stand still.
    h.advance(0.3f);
    EXPECT_EQ(ps->particleCount(), count);
    ps->play();
    EXPECT_TRUE(ps->isPlaying());
    ps->stop();
    // Unlike the end of the duration, stop ends playing at once, even with particles still in the
    // air.
    EXPECT_FALSE(ps->isPlaying());
    // The oldest particles are about 0.3 s old here, so they live on; another 0.5 s takes them all
    // past their lifetime.
    h.advance(0.1f);
    EXPECT_GT(ps->particleCount(), 0);
    EXPECT_LE(ps->particleCount(), count);
    h.advance(0.5f);
    EXPECT_EQ(ps->particleCount(), 0);

    ps->play();
    h.advance(0.2f);
    EXPECT_GT(ps->particleCount(), 0);
    // The argument true also removes the living particles instead of letting them run out.
    ps->stop(true);
    EXPECT_EQ(ps->particleCount(), 0);
    // Time scale 0 holds the particles where they are.
    ps->emit(3);
    h.world().time().timeScale = 0.f;
    // A full second would be twice the lifetime if scaled time moved at all.
    h.advance(1.f);
    EXPECT_EQ(ps->particleCount(), 3);
    h.world().time().timeScale = 1.f;
}

// Two emitters, one scaled down, and a wind zone blowing along +x round the second.
const char* kWindScene = R"({"scene": "W", "objects": [
  {"id": 1, "name": "Flame", "components": [{"type": "ParticleSystem", "fields": {
     "emissionRate": 0, "startSpeed": 2, "startSize": 1, "startLifetime": 2, "spread": 0, "startColor": [1, 0.5, 0, 0.8]}}]},
  {"id": 2, "name": "Reduced", "transform": {"scale": [0.3, 0.3, 0.3]}, "components": [{"type": "ParticleSystem",
     "fields": {"emissionRate": 0, "startSpeed": 2, "startSize": 1, "startLifetime": 2, "spread": 0}}]},
  {"id": 3, "name": "Gust", "transform": {"position": [20, 0, 0], "rotation": [0, 90, 0]},
   "components": [{"type": "WindZone", "fields": {"windMain": 3, "windPulseMagnitude": 0, "radius": 5}}]},
  {"id": 4, "name": "Spray", "transform": {"position": [20, 0, 0]}, "components": [{"type": "ParticleSystem",
     "fields": {"emissionRate": 0, "startSpeed": 0, "startLifetime": 2, "spread": 0}}]}
]})";

TEST(ParticleLook, TheObjectsScaleSizesAndSpeedsTheParticlesAndTheyFadeOut) {
    engine::registerRenderComponents(engine::registry());
    Harness h;
    h.addScene("W", kWindScene);
    ASSERT_TRUE(h.loadScene("W"));
    auto* flame = h.find("Flame")->getComponent<ParticleSystem>();
    auto* reduced = h.find("Reduced")->getComponent<ParticleSystem>();
    // Both particles are emitted at the same moment, so they have the same age in the comparisons
    // below.
    flame->emit(1);
    reduced->emit(1);
    EXPECT_FLOAT_EQ(reduced->particles()[0].size, 0.3f * flame->particles()[0].size);
    h.advance(1.f);
    const auto& a = flame->particles().at(0);
    const auto& b = reduced->particles().at(0);
    EXPECT_NEAR(b.position.y, 0.3f * a.position.y, 1e-3f);
    // Half the lifetime gone: half the starting alpha left.
    EXPECT_NEAR(a.color.a, 0.4f, 0.02f);
    // Only alpha fades; the colour itself is kept.
    EXPECT_FLOAT_EQ(a.color.r, 1.f);
    // Reduced sets no startColor, and its alpha starts at 1, so half the lifetime leaves 0.5 where
    // Flame has 0.8 * 0.5 = 0.4.
    EXPECT_NEAR(b.color.a, 0.5f, 0.02f);
    h.advance(0.9f);
    // After 1.9 of 2 s, 5% of 0.8 is left, about 0.04. Stopping short of 2 s keeps the particle
    // alive, so at(0) still finds it.
    EXPECT_LT(flame->particles().at(0).color.a, 0.05f);
}

TEST(ParticleLook, ParticlesInAWindZoneDriftAlongItOthersDoNot) {
    engine::registerRenderComponents(engine::registry());
    Harness h;
    h.addScene("W", kWindScene);
    ASSERT_TRUE(h.loadScene("W"));
    auto* spray = h.find("Spray")->getComponent<ParticleSystem>();
    auto* flame = h.find("Flame")->getComponent<ParticleSystem>();
    spray->emit(1);
    flame->emit(1);
    // Spray starts at rest, so the wind alone moves it: 0.5 * 3 * 1 * 1 = 1.5 units, from x 20 to
    // 21.5, still inside the zone's radius of 5. Flame is 20 units from the zone's centre.
    h.advance(1.f);
    // Accelerated at 3 units/s^2 along the zone's forward (+x) for one second.
    EXPECT_NEAR(spray->particles().at(0).position.x, 21.5f, 0.1f);
    EXPECT_NEAR(spray->particles().at(0).position.z, 0.f, 1e-3f);
    EXPECT_NEAR(flame->particles().at(0).position.x, 0.f, 1e-4f);
    // A switched-off zone blows no more.
    h.find("Gust")->getComponent<engine::WindZone>()->setEnabled(false);
    // Position and velocity are taken after the zone is off and before time moves on, as the start
    // of a straight path.
    float x = spray->particles().at(0).position.x;
    float vx = spray->particles().at(0).velocity.x;
    h.advance(0.5f);
    // The speed gained is kept. A zone still blowing would add 0.5 * 3 * 0.25 = 0.375, far beyond
    // the tolerance.
    EXPECT_NEAR(spray->particles().at(0).position.x, x + vx * 0.5f, 0.05f);
}

}  // namespace
