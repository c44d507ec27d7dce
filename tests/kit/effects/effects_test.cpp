/*
 * Runs small visual effects and logging components in one scene and checks them by what they leave
 * behind: material values, light intensity, log lines and public fields. The scene is a text
 * template whose ray length and number are filled in at load, so a test can load it again with
 * other values. Tests set the frame time first and then count frames, which turns frame counts
 * into known seconds. The log is cleared just before each stretch whose lines are counted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/ui/slider.h"
#include "kit/effects/burn.h"
#include "kit/effects/inert.h"
#include "kit/effects/register_effects.h"
#include "kit/effects/small_effects.h"
#include "tests/kit/kit_fixture.h"

namespace {

class Effects : public ::testing::Test {
  protected:
    void SetUp() override {
        kit_test::registerEngine();
        registerEffectComponents(engine::registry());
        // The click and touch positions in the tests are pixels of this 1000 x 1000 screen.
        h.world().input().setScreenSize(1000, 1000);
        load(10, 7);
    }
    // Fills in the template, loads it as the current scene and runs one frame, so tests begin
    // after the first frame. That frame runs before a test sets its own frame time. Pointers taken
    // from an earlier load must be fetched again.
    void load(int rayLength, int prime) {
        auto text = engine::readTextFile(engine::testing::sourceDir() + "/tests/kit/effects/effects.json");
        ASSERT_TRUE(text);
        std::string s = *text;
        // Replaces the first occurrence only. The key must be in the text: a failed find gives
        // npos, and replace then throws.
        auto put = [&](const std::string& key, const std::string& value) {
            s.replace(s.find(key), key.size(), value);
        };
        put("@LENGTH@", std::to_string(rayLength));
        put("@PRIME@", std::to_string(prime));
        h.addScene("Effects", s);
        ASSERT_TRUE(h.loadScene("Effects"));
        h.step();
    }
    float threshold() {
        return h.find("Paper")->getComponent<engine::Renderer>()->material().getFloat("_Threshold");
    }
    engine::Slider& slider() { return *h.find("FlameSlider")->getComponent<engine::Slider>(); }
    // Counts lines equal to the whole text, at whatever log level; a line that merely contains it
    // does not count.
    size_t linesSaying(const std::string& text) {
        size_t n = 0;
        for (const auto& line : h.log().lines()) n += line.text == text;
        return n;
    }
    engine::testing::Harness h;
};

TEST_F(Effects, TheBurnAdvancesOnlyWhileTheFlameIsAboveOneHundredth) {
    h.frameTime = 0.1f;
    struct Stage {
        float flame;
        int frames;
        float threshold;  // after the stage
    };
    // The stages share one scene, so each starts from the threshold the last one left. Fifteen
    // frames of 0.1 s are 1.5 s, half of the 3 s burn, giving 0.55. Flames of 0.5 and 1 burn
    // equally fast: the height only decides whether the burn advances.
    const Stage stages[] = {
        {0.f, 10, 0.f},
        {0.01f, 10, 0.f},               // at 0.01 the burn waits
        {0.5f, 15, 1.1f * 1.5f / 3.f},  // 1.5 s of flame
        {0.005f, 10, 0.55f},            // stops where it was
        {1.f, 15, 1.1f},                // resumes: 3 s in all
        {1.f, 10, 1.1f},                // and stays
    };
    for (const Stage& s : stages) {
        slider().setValue(s.flame);
        h.step(s.frames);
        EXPECT_NEAR(threshold(), s.threshold, 1e-3f) << "flame " << s.flame;
    }
}

TEST_F(Effects, TheBurnWaitsWithoutALiveFlame) {
    // The slider outlives the stove and is then set to full. The burn must treat the destroyed
    // object as no flame, without logging an error each frame.
    h.world().destroy(*h.find("Stove"));
    h.step();
    slider().setValue(1.f);
    h.step(30);
    EXPECT_EQ(threshold(), 0.f);
    EXPECT_EQ(h.log().count(engine::LogLevel::Error), 0u);
}

TEST_F(Effects, TheBlendStartsAtTheClickFromTheTimeSinceCreation) {
    h.frameTime = 0.25f;
    auto color = [&] { return h.find("Blend")->getComponent<engine::Renderer>()->material().color.r; };
    const float before = color();
    h.step(3);  // 1 s
    EXPECT_EQ(color(), before) << "nothing before the click";
    h.click({900.f, 900.f});  // anywhere
    // The click frame: t is 1.25 s or 1.5 s by then, so the blend is past a third.
    EXPECT_GT(color(), 0.4f);
    EXPECT_LT(color(), 0.6f);
    // Eight frames add 2 s, which takes even the earlier of the two times past 3 s.
    h.step(8);
    EXPECT_NEAR(color(), 1.f, 1e-4f) << "mat2 from 3 s on";
}

TEST_F(Effects, TheLightBlinksForOneSecondOnItsSchedule) {
    h.frameTime = 0.05f;
    engine::Light* light = h.find("Torch")->getComponent<engine::Light>();
    struct Point {
        float at;  // seconds since the first frame
        float intensity;
    };
    // Blink at 0.5, 2.5 and 4.5; each time back to 3 a second later.
    const Point timeline[] = {{0.4f, 3}, {0.6f, 0}, {1.4f, 0}, {1.6f, 3}, {2.6f, 0}, {3.6f, 3}, {4.6f, 0}};
    float now = 0.f;
    for (const Point& p : timeline) {
        // The points are absolute times, so only the step from the previous point is advanced.
        h.advance(p.at - now);
        now = p.at;
        EXPECT_EQ(light->intensity, p.intensity) << "at " << p.at;
    }
}

TEST_F(Effects, InertComponentsLogTheirLines) {
    // Per-frame lines: the ray below hits the floor, and MoveUi names what its cursor is over.
    h.log().clear();
    h.step(3);
    EXPECT_EQ(linesSaying("Object hit by Ray"), 3u);
    EXPECT_EQ(linesSaying("Floor"), 3u);
    load(1, 7);  // a ray too short to reach the floor
    h.log().clear();
    h.step(2);
    EXPECT_EQ(linesSaying("Object hit by Ray"), 0u);

    struct Case {
        int x;
        std::vector<std::string> lines;
    };
    // The loop tries divisors from 2 up to the square root. For 36 that is 2 to 6, five rounds,
    // and each divisor found is logged, not just the first. For 7 only 2 is tried, and for 3 none,
    // since 2 * 2 is already larger.
    const Case primes[] = {
        {7, {"prime", "Loop executed 1 times."}},
        {36,
         {"not prime, First Divisible found : 2", "not prime, First Divisible found : 3",
          "not prime, First Divisible found : 4", "not prime, First Divisible found : 6",
          "Loop executed 5 times."}},
        {3, {"prime", "Loop executed 0 times."}},
    };
    // Fetched after the reload above, so it belongs to the scene now loaded.
    auto* prime = h.find("Inert")->getComponent<Class9::Prime>();
    for (const Case& c : primes) {
        prime->x = c.x;
        h.log().clear();
        prime->PrimeFunc();
        std::vector<std::string> got;
        for (const auto& line : h.log().lines()) got.push_back(line.text);
        EXPECT_EQ(got, c.lines) << c.x;
    }
}

TEST_F(Effects, InertComponentsKeepTheirOwnFields) {
    h.frameTime = 0.25f;
    engine::GameObject* inert = h.find("Inert");
    auto* timer = inert->getComponent<Class7::Timedec>();
    h.advance(2.6f);
    EXPECT_EQ(timer->Timego, 48);
    auto* prime = inert->getComponent<Class9::Prime>();
    EXPECT_EQ(prime->_sortinglist, (std::vector<int>{5, 1, 4}));
    h.click({900.f, 900.f});
    EXPECT_EQ(prime->_sortinglist, (std::vector<int>{1, 4, 5})) << "sorted on a press";
    auto* scan = inert->getComponent<testexp>();
    EXPECT_EQ(scan->numbers, (std::vector<int>{12, 3, 45}));
    EXPECT_EQ(scan->signs, (std::vector<char>{'+', '-'}));
    EXPECT_EQ(Class9::SnapCheck::instance.get(), inert->getComponent<Class9::SnapCheck>());
    EXPECT_EQ(inert->getComponent<Class9::NewBehaviourScript>()->demo, "hello1");

    // A two-finger pinch: fingers 200 apart closing to 100 add (200 - 100) * speed 0.5.
    h.touchDown(0, {400, 500});
    h.touchDown(1, {600, 500});
    h.step();
    auto* scale = inert->getComponent<Class6::Scale>();
    // Read after a frame with both fingers down, so that only the closing movement is measured:
    // the gap goes from 600 - 400 = 200 to 550 - 450 = 100.
    const float before = scale->valuescale;
    h.touchMove(0, {450, 500});
    h.touchMove(1, {550, 500});
    h.step();
    EXPECT_NEAR(scale->valuescale - before, 50.f, 1e-3f);
}

TEST_F(Effects, APressOverAnObjectNamesItOnce) {
    h.log().clear();
    h.click({500.f, 200.f});  // over the floor: a press frame and a release frame
    h.step(2);
    // MoveUi names the floor in each of the 4 frames, hitDetection once more on the press.
    EXPECT_EQ(linesSaying("Floor"), 5u);
    h.log().clear();
    h.click({900.f, 900.f});  // over nothing
    // These two lines are MoveUi's, one for each frame of the click. Its cursor does not follow
    // the press, and hitDetection adds nothing when the press hits no object.
    EXPECT_EQ(linesSaying("Floor"), 2u);
}

}  // namespace
