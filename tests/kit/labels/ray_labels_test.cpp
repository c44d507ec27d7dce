/*
 * Feeds touches and mouse presses to label components loaded from two JSON scenes, then reads the
 * result from which root objects are active. The fixture covers the touch form, where a hit swaps
 * the label on show; the standalone test covers the mouse form, which also sets and plays a clip.
 * In both, component types are registered before the scene loads, and the screen is set to 1000 x
 * 1000 because the pixel positions are computed for that size.
 */
#include "kit/labels/ray_labels.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/audio/register_audio.h"
#include "engine/core/world.h"
#include "engine/testing/harness.h"
#include "kit/labels/register_labels.h"
#include "tests/kit/kit_fixture.h"

using engine::Vector2;

namespace {

// 100 pixels per unit on 1000 x 1000, (500, 500) on the origin.
Vector2 screenOf(float x, float y) {
    // World (-3, 0) becomes pixel (200, 500) and (0, -4) becomes (500, 100), so pixel y grows
    // upward with world y.
    return {500.f + 100.f * x, 500.f + 100.f * y};
}

class RayLabelsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        kit_test::registerEngine();
        registerLabelComponents(engine::registry());
        h.world().input().setScreenSize(1000, 1000);
        kit_test::addFixture(h, "Parts", "labels/ray_labels.json");
        ASSERT_TRUE(h.loadScene("Parts"));
        h.step();
    }
    // The press gets a step of its own before the release is sent, so the two never fall into the
    // same frame.
    void tapAt(Vector2 p) {
        h.touchDown(7, p);
        h.step();
        h.touchUp(7, p);
        h.step(2);
    }
    // Walks the roots rather than calling find(), which skips inactive objects. An unknown name
    // fails the test, so a misspelt one cannot pass as a hidden label.
    bool shown(const std::string& name) {
        for (engine::GameObject* r : h.world().roots())
            if (r->name == name) return r->activeSelf();
        ADD_FAILURE() << "no object " << name;
        return false;
    }
    engine::testing::Harness h;
};

TEST_F(RayLabelsTest, TheLastTappedPartKeepsItsLabel) {
    tapAt(screenOf(-3.f, 0.f));
    EXPECT_TRUE(shown("StemLabel"));
    tapAt(screenOf(3.f, 0.f));
    EXPECT_FALSE(shown("StemLabel"));
    EXPECT_TRUE(shown("LeafLabel"));
    tapAt(screenOf(0.f, 3.f));  // an unlabelled object hides it
    EXPECT_FALSE(shown("LeafLabel"));
    tapAt(screenOf(0.f, -4.f));  // nothing hit: nothing changes
    EXPECT_FALSE(shown("StemLabel"));
}

TEST_F(RayLabelsTest, WithTwoTouchesTheLastHitWins) {
    // Both fingers go down before a single step, so the two hits compete within one frame and the
    // leaf, touched second, must end up in hit_obj.
    h.touchDown(1, screenOf(-3.f, 0.f));
    h.touchDown(2, screenOf(3.f, 0.f));
    h.step();
    EXPECT_FALSE(shown("StemLabel"));
    EXPECT_TRUE(shown("LeafLabel"));
    EXPECT_EQ(h.find("Hits")->getComponent<Class8::RayHit>()->hit_obj.get(), h.find("Leaf"));
}

TEST(RayObjectTest, APressSwapsTheDetailAndPlaysItsSound) {
    engine::testing::Harness h;
    kit_test::registerEngine();
    engine::registerAudioComponents(engine::registry());
    registerLabelComponents(engine::registry());
    h.world().input().setScreenSize(1000, 1000);
    kit_test::addFixture(h, "Sounds", "labels/sounds.json");
    ASSERT_TRUE(h.loadScene("Sounds"));
    h.step();
    // Button 0 is held for one step and released in the next, after the pointer has been moved to
    // the target.
    auto press = [&](Vector2 p) {
        h.world().input().mouseMove(p);
        h.world().input().mouseButton(0, true);
        h.step();
        h.world().input().mouseButton(0, false);
        h.step();
    };
    auto shown = [&](const std::string& name) {
        for (engine::GameObject* r : h.world().roots())
            if (r->name == name) return r->activeSelf();
        return false;
    };
    // These references stay valid through the presses because the scene is not reloaded.
    auto& speaker = *h.find("Speaker")->getComponent<engine::AudioSource>();
    auto& ray = *h.find("Ray")->getComponent<Class6::rayobject>();
    press(screenOf(-3.f, 0.f));
    EXPECT_TRUE(shown("DrumDetail"));
    // Must stop the test on failure, since the next line reads through clip.
    ASSERT_TRUE(speaker.clip);
    EXPECT_EQ(speaker.clip->name, "drum");
    EXPECT_TRUE(speaker.isPlaying());
    press(screenOf(3.f, 0.f));
    EXPECT_FALSE(shown("DrumDetail"));
    EXPECT_TRUE(shown("BellDetail"));
    EXPECT_EQ(speaker.clip->name, "bell");
    press(screenOf(0.f, 3.f));  // no showoption: the detail goes, nothing replaces it
    EXPECT_FALSE(shown("BellDetail"));
    EXPECT_FALSE(ray._show);
    press(screenOf(0.f, -4.f));  // nothing hit
    EXPECT_FALSE(ray._show);
}

}  // namespace
