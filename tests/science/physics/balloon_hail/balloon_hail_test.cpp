/*
 * Plays the Balloon_Hail scene through a scripted harness and checks the timing of the story, the
 * hail, health, losing, level control and item collecting. Each test opens the scene first, since
 * the fixture's helpers look objects up by name in the open world. Tests move time forward with
 * a.seconds and a.frames, so an expected moment is the sum of the waits before it. Outcomes are
 * read from object visibility, component fields and the journal, whose size is noted beforehand
 * where new posts are counted.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/math/text.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_source.h"
#include "engine/testing/harness.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "science/physics/balloon_hail/balloon_hail.h"
#include "science/physics/register_physics.h"
#include "tests/kit/support/activity_harness.h"
#include "tests/science/physics/common/gravitation_chapter.h"

namespace {

using engine::Vector3;

// One bar for each health point: three here, two after one hit, none at 0, where the text ends
// after the colon and the space.
const std::string kFull = "Health: \u2590\u2590\u2590";

class BalloonHail : public physics_test::GravitationChapter {
  protected:
    void open() { openScene("Balloon_Hail"); }
    Class9::flying* fly() { return a.object("Balloon")->getComponent<Class9::flying>(); }
    Vector3 at(const std::string& name) { return a.object(name)->transform().position(); }
    bool shown(const std::string& name) { return a.object(name)->activeInHierarchy(); }
    std::string healthText() { return a.object("HealthText")->getComponent<engine::Text>()->text; }
    // Inactive stones are left out, so a stone that merely sits hidden in the scene does not count
    // as falling.
    size_t stonesInFlight() {
        size_t n = 0;
        for (auto* s : a.world().findObjectsOfType<Class9::Stonehales>())
            if (s->gameObject().activeInHierarchy()) ++n;
        return n;
    }
    // Seconds the whole story takes once OK is pressed: 1 s, then each box typed and 1 s more.
    float storySeconds() {
        // Reads the dialogue of the open scene. Length is counted in code points, not bytes,
        // because typing goes by character: a box of 20 adds 0.05 * 20 + 1 = 2 s.
        float t = 1.f;
        for (const auto& row : a.object("Story")->getComponent<Class9::textanim>()->_dialog)
            t += 0.05f * static_cast<float>(engine::codePoints(row.dialogue).size()) + 1.f;
        return t;
    }
    // A stone hit by hand: the balloon's collider as the other side of the contact.
    void hitWith(Class9::Stonehales& stone) {
        // No physics step is involved, so a test chooses the exact moment of each hit.
        engine::Collision c;
        c.gameObject = a.object("Balloon");
        c.rigidbody = a.object("Balloon")->getComponent<engine::Rigidbody>();
        stone.onCollisionEnter(c);
    }
    Class9::Stonehales& spawnStone(const Vector3& p) {
        engine::GameObject& s =
            a.world().instantiate(*a.object("Hailstone"), p, engine::Quaternion::identity());
        // Activated explicitly, so the copy takes part whatever the active state of the object it
        // was made from.
        s.setActive(true);
        return *s.getComponent<Class9::Stonehales>();
    }
};

TEST_F(BalloonHail, StoryIsTypedBoxByBoxThenHailFallsAtOnceAndEveryThreeSeconds) {
    open();
    EXPECT_EQ(healthText(), kFull);
    EXPECT_TRUE(shown("TutorialPanel"));
    EXPECT_EQ(stonesInFlight(), 0u);
    a.object("Story")->getComponent<Class9::textanim>()->ok();
    EXPECT_FALSE(shown("TutorialPanel"));
    a.seconds(0.95f);
    EXPECT_FALSE(shown("StoryBox1"));
    // 1 s, then one character every 0.05 s.
    a.seconds(0.05f + 0.05f * 10 + 0.01f);
    ASSERT_TRUE(shown("StoryBox1"));
    const std::string typed =
        a.object("StoryBox1")->findChild("StoryText")->getComponent<engine::Text>()->text;
    const auto& story = a.object("Story")->getComponent<Class9::textanim>()->_dialog;
    // 1.51 s have passed since OK: the first character comes at 1 s and ten more by 1.5 s, which
    // makes 11. The last 0.01 s keeps the check off the boundary.
    EXPECT_EQ(engine::codePoints(typed).size(), 11u);
    // Found at position 0, so the typed text is a prefix of the first box's dialogue.
    EXPECT_EQ(story[0].dialogue.rfind(typed, 0), 0u);
    EXPECT_FALSE(shown("StoryBox2"));

    const float end = storySeconds();
    // With 1.51 s already run, this stops about 0.2 s before the end, when the last box is fully
    // typed and in its closing second.
    a.seconds(end - 1.61f - 0.1f);
    EXPECT_TRUE(shown("StoryBox3"));
    EXPECT_EQ(a.object("StoryBox3")->findChild("StoryText")->getComponent<engine::Text>()->text,
              story[2].dialogue);
    EXPECT_EQ(stonesInFlight(), 0u);
    EXPECT_FALSE(shown("HailNotice"));
    a.seconds(0.2f);
    EXPECT_FALSE(shown("StoryBox3"));
    EXPECT_TRUE(shown("HailNotice"));
    EXPECT_EQ(stonesInFlight(), 3u);
    // The volley lands on the ground and is gone before the next one falls.
    a.seconds(2.7f);
    EXPECT_EQ(stonesInFlight(), 0u);
    // 2.7 s plus 0.4 s is 3.1 s after the first volley, just past the 3 s interval.
    a.seconds(0.4f);
    EXPECT_EQ(stonesInFlight(), 3u);
}

TEST_F(BalloonHail, ASpawnerDisabledBeforeTheStoryEndsDropsNoHail) {
    open();
    a.object("HailSpawner")->getComponent<Class9::stones>()->setEnabled(false);
    a.object("Story")->getComponent<Class9::textanim>()->ok();
    // 4 s beyond the story covers both the volley at its end and the one due 3 s later.
    a.seconds(storySeconds() + 4.f);
    EXPECT_FALSE(shown("StoryBox3"));
    EXPECT_EQ(stonesInFlight(), 0u);
    EXPECT_FALSE(shown("HailNotice"));
}

TEST_F(BalloonHail, HailFallsUnderGravityAndAStoneOnTheBalloonCostsOneHealth) {
    open();
    a.seconds(3.f);  // the balloon settles at its level
    Class9::Stonehales& stone = spawnStone(at("Balloon") + Vector3(0, 5, 0));
    auto* body = stone.gameObject().getComponent<engine::Rigidbody>();
    a.seconds(0.2f);
    const float v0 = body->velocity().y;
    // Fixed time is sampled with each velocity because the body's speed changes in fixed steps;
    // dividing by a nominal 0.3 s could be off by a step.
    const double t0 = a.world().time().fixedTime;
    a.seconds(0.3f);
    const float v1 = body->velocity().y;
    // Falling velocities are negative, so the earlier minus the later is positive: -2 and then -5
    // over 0.3 s would give 10.
    const double g = (v0 - v1) / (a.world().time().fixedTime - t0);
    const float expected = -engine::Physics::of(a.world()).gravity().y;
    EXPECT_NEAR(g, expected, 0.02 * expected);
    // Taken while the stone exists, since the plain reference must not be used once the stone is
    // destroyed; the Ref then tests false.
    const engine::Ref<engine::GameObject> kept(&stone.gameObject());
    a.seconds(1.f);
    EXPECT_EQ(fly()->healthval, 2);
    EXPECT_EQ(healthText(), "Health: \u2590\u2590");
    EXPECT_TRUE(log->contains("hit"));
    EXPECT_FALSE(kept) << "the stone stays after its contact";
}

TEST_F(BalloonHail, ThreeHitsPostLostOnceAndShowTheLosePanelASecondLater) {
    open();
    const size_t base = a.journal().size();
    // healthbar() takes one health without any stone, so the number of hits is exact.
    for (int i = 0; i < 2; ++i) fly()->healthbar();
    EXPECT_EQ(healthText(), "Health: \u2590");
    EXPECT_EQ(a.journal().size(), base);
    fly()->healthbar();
    EXPECT_EQ(healthText(), "Health: ");
    ASSERT_EQ(a.journal().size(), base + 1);
    EXPECT_FALSE(a.journal()[base].won);
    EXPECT_EQ(a.journal()[base].gameId, "90102");
    EXPECT_FALSE(shown("PlayPanel"));
    a.seconds(0.9f);
    EXPECT_FALSE(shown("LosePanel"));
    // A hit at 0 changes nothing.
    fly()->healthbar();
    EXPECT_EQ(healthText(), "Health: ");
    EXPECT_EQ(fly()->healthval, 0);
    // 0.9 s plus 0.2 s crosses the 1 s delay that began with the third hit.
    a.seconds(0.2f);
    EXPECT_TRUE(shown("LosePanel"));
    EXPECT_EQ(a.journal().size(), base + 1);
}

TEST_F(BalloonHail, TwoContactsOfOneStoneWithinHalfASecondCostTwoHealth) {
    open();
    // Placed high and off to the side, so the hits counted are the two made by hand.
    Class9::Stonehales& stone = spawnStone(Vector3(0, 30, 5));
    const engine::Ref<engine::GameObject> kept(&stone.gameObject());
    hitWith(stone);
    a.seconds(0.2f);
    hitWith(stone);
    EXPECT_EQ(fly()->healthval, 1);
    // Now 0.55 s after the first contact but 0.35 s after the second: had the second restarted the
    // 0.5 s wait, the stone would still be here.
    a.seconds(0.35f);
    EXPECT_FALSE(kept) << "gone 0.5 s after its first contact";
}

TEST_F(BalloonHail, AHillBringsTheLosePanelWithoutAPost) {
    open();
    const size_t base = a.journal().size();
    a.object("LevelSlider")->getComponent<engine::Slider>()->setValue(0.f);
    a.seconds(4.f);
    // Down at the low level, clear of the hills, nothing is lost yet.
    ASSERT_TRUE(shown("PlayPanel"));
    ASSERT_NEAR(at("Balloon").y, at("PointLow").y, 0.15f);
    fly()->Inputaxis(1);  // toward -x, the left hill
    bool lost = false;
    // Stepped frame by frame to stop as soon as the play panel hides, so the lose panel's delay is
    // measured from there. The bound of 600 ends the run if no hill is met.
    for (int i = 0; i < 600 && !lost; ++i) {
        a.frames(1);
        lost = !shown("PlayPanel");
    }
    ASSERT_TRUE(lost);
    EXPECT_LT(at("Balloon").x, -4.f);
    EXPECT_FALSE(shown("LosePanel"));
    a.seconds(1.05f);
    EXPECT_TRUE(shown("LosePanel"));
    // Unlike a loss by hits, this one leaves health at 3 and adds nothing to the journal.
    EXPECT_EQ(fly()->healthval, 3);
    EXPECT_EQ(a.journal().size(), base);
}

TEST_F(BalloonHail, TheSliderPicksTheLevelAndTheBalloonSettlesAtItsPoint) {
    struct Case {
        float value;
        const char* look;
        const char* point;
    };
    open();
    // 1.7 selects the middle level, so the value is not rounded to the nearest whole number. The
    // middle case comes last because the check after the loop moves PointMiddle and needs it to be
    // the balloon's current point.
    for (const Case& c : {Case{0.4f, "LookLow", "PointLow"}, Case{2.f, "LookHigh", "PointHigh"},
                          Case{1.7f, "LookMiddle", "PointMiddle"}}) {
        SCOPED_TRACE(c.value);
        a.object("LevelSlider")->getComponent<engine::Slider>()->setValue(c.value);
        for (const char* look : {"LookLow", "LookMiddle", "LookHigh"})
            EXPECT_EQ(shown(look), std::string(look) == c.look) << look;
        EXPECT_EQ(fly()->point.get(), a.object(c.point));
        a.seconds(8.f);
        const Vector3 p = at("Balloon");
        // The balloon may rest anywhere within 0.1 of its point, above or below; the extra 1e-3
        // absorbs rounding.
        EXPECT_LE(std::abs(p.y - at(c.point).y), 0.1f + 1e-3f);
        EXPECT_LE(std::abs(a.object("Balloon")->getComponent<engine::Rigidbody>()->velocity().y), 0.05f);
    }
    // Inside the dead band there is no vertical pull.
    a.object("PointMiddle")->transform().setPosition(at("Balloon") + Vector3(0, 0.05f, 0));
    // The point now lies 0.05 above the balloon, half of the 0.1 band. Starting from rest, a pull
    // would show as vertical speed within the half second.
    a.object("Balloon")->getComponent<engine::Rigidbody>()->setVelocity(Vector3());
    a.seconds(0.5f);
    EXPECT_LT(std::abs(a.object("Balloon")->getComponent<engine::Rigidbody>()->velocity().y), 1e-3f);
}

TEST_F(BalloonHail, HoldingTheBasketOnAnItemFillsTheMeterToTenAndCollectsIt) {
    open();
    auto* meter = a.object("MeterSlider")->getComponent<engine::Slider>();
    auto* basket = a.object("Basket")->getComponent<Class9::basket>();
    // The balloon brought to the item and held there.
    auto* body = a.object("Balloon")->getComponent<engine::Rigidbody>();
    const engine::Ref<engine::GameObject> star(a.object("Star"));
    const Vector3 item = at("Star");
    // Puts the balloon where its basket meets the item: a basket at local (0, -1, 0) would put the
    // balloon 1 above it. Repeated before each frame, since the balloon would otherwise drift
    // toward its level.
    auto hold = [&] { body->setPosition(item - a.object("Basket")->transform().localPosition); };
    a.object("LevelSlider")->getComponent<engine::Slider>()->setValue(1.f);
    hold();
    a.frames(3);
    ASSERT_TRUE(shown("MeterPanel"));
    EXPECT_EQ(a.object("MeterPicture")->getComponent<engine::Image>()->color,
              a.object("StarPicture")->getComponent<engine::Image>()->color);
    // Leaving at about 4: the fill drains by the step each frame, and the meter goes below 0.5.
    auto* c = star->getComponent<Class9::collectables>();
    while (c->sliederval < 4.f) {
        hold();
        a.frames(1);
    }
    auto away = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            body->setPosition(item + Vector3(0, 3, 0));
            a.frames(1);
        }
    };
    // These frames let the end of the contact register before the fill is read, so the next four
    // frames are pure draining.
    away(3);
    EXPECT_FALSE(c->touching);
    const float left = c->sliederval;
    away(4);
    EXPECT_NEAR(c->sliederval, left - 4 * c->decrement, 1e-4f);
    away(60);
    EXPECT_LT(c->sliederval, 0.f);
    EXPECT_FALSE(shown("MeterPanel"));

    // Back on it until the meter reads 10: collected at once, the effect where the item was.
    int steps = 0;
    // The Ref turns false once the star is collected, which ends the loop; from then on c must not
    // be used. The item's position was copied earlier, so the effect can still be compared with
    // it.
    while (star && steps++ < 600) {
        hold();
        a.frames(1);
    }
    ASSERT_FALSE(star);
    EXPECT_EQ(basket->collectable, 1);
    EXPECT_EQ(meter->value(), 10.f);
    EXPECT_FALSE(shown("MeterPanel"));
    EXPECT_LT(Vector3::distance(at("CollectEffect"), item), 1e-3f);
    EXPECT_TRUE(a.object("CollectEffect")->getComponent<engine::ParticleSystem>()->isPlaying());
}

}  // namespace
