/*
 * Plays the gravitation jump scene headless: a question gives a height, three platforms offer
 * launch velocities, and the ball jumps from the one it rests on. Most tests open the scene,
 * overwrite the drawn question, place the ball, call jump() and then follow the outcome through
 * the log, the journal, the helicopter objects and the reload. That order matters, because opening
 * draws a new question and a jump counts only once the ball has touched a platform. The random
 * draws are tested separately, with chosen seeds and with the static list function. Objects are
 * looked up by name at each use, since the scene reloads itself after a jump.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/format.h"
#include "engine/math/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/animator.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_source.h"
#include "engine/testing/harness.h"
#include "science/physics/gravitation_jumps/gravitation_jumps.h"
#include "science/physics/register_physics.h"
#include "tests/kit/support/activity_harness.h"
#include "tests/science/physics/common/gravitation_chapter.h"

namespace {

using Class9::jumpstate;
using engine::Vector3;

// A seed whose first draw of 0..19 is `k`, so a scene opened after it asks for v = 2k.
std::uint32_t seedDrawing(int k) {
    // Tries seeds upwards from 1 and returns the first that fits, so the result is the same on
    // every run. The loop has no other way out, so k must lie within 0 to 19. For v = 18, k is 9.
    for (std::uint32_t s = 1;; ++s) {
        engine::Random r(s);
        if (r.rangeInclusive(0, 19) == k) return s;
    }
}

class GravitationJumps : public physics_test::GravitationChapter {
  protected:
    void open() { openScene("Gravitation_AR"); }
    Class9::ballmovement* ball() { return a.object("Ball")->getComponent<Class9::ballmovement>(); }
    Class9::randomquestion* question() {
        return a.object("Question")->getComponent<Class9::randomquestion>();
    }
    Class9::forcemovement* force(const std::string& platform) {
        return a.object(platform)->getComponent<Class9::forcemovement>();
    }
    engine::Rigidbody* body() { return a.object("Ball")->getComponent<engine::Rigidbody>(); }
    Vector3 at(const std::string& name) { return a.object(name)->transform().position(); }
    // Sets the question and the platform values by hand.
    void setQuestion(int v, float pa, float pb, float pc) {
        question()->initalvelocity = v;
        force("PlatformA")->forceval = pa;
        force("PlatformB")->forceval = pb;
        force("PlatformC")->forceval = pc;
    }
    // Puts the ball at rest on a platform and lets it settle there.
    void placeOn(const std::string& platform) {
        // The ball rests at a height of about 0.4, so it starts slightly above the platform and
        // drops onto it. The half second gives the physics steps time to report the contact.
        body()->setPosition(Vector3(at(platform).x, 0.45f, 0.f));
        body()->setVelocity(Vector3());
        a.seconds(0.5f);
    }
    bool shown(const std::string& name) { return a.object(name)->activeSelf(); }
    // Looks at the renderers and not at the active flag, and a single disabled one makes the
    // helicopter count as not drawn.
    bool copterDrawn() {
        for (auto* r : a.object("Helicopter")->getComponentsInChildren<engine::Renderer>())
            if (!r->enabled()) return false;
        return true;
    }
    // Counts lines that equal the text exactly, so "PlatformB" is not found inside a longer
    // message.
    size_t logged(const std::string& line) {
        return static_cast<size_t>(std::count_if(log->lines().begin(), log->lines().end(),
                                                 [&](const engine::LogLine& l) { return l.text == line; }));
    }
    // For lines that end in a changing number. Searching backwards from position 0 can match only
    // at the start of the line.
    size_t loggedPrefix(const std::string& prefix) {
        return static_cast<size_t>(
            std::count_if(log->lines().begin(), log->lines().end(),
                          [&](const engine::LogLine& l) { return l.text.rfind(prefix, 0) == 0; }));
    }
};

TEST_F(GravitationJumps, QuestionShowsHeightAndPutsTheRightVelocityAmongTheDrawnOptions) {
    struct Case {
        int v;
        const char* height;
    };
    // The height is v x v / 20: 18 gives 324 / 20 = 16.2 and 38 gives 72.2. The cases cover both
    // ends of the range, 0 and 38.
    for (const Case& c : {Case{0, "0"}, Case{2, "0.2"}, Case{18, "16.2"}, Case{20, "20"}, Case{38, "72.2"}}) {
        SCOPED_TRACE(c.v);
        // The draws are read from the log below, so lines from the case before have to go first.
        log->clear();
        // Seeding comes right before the open, so that the scene's first draw is the one that sets
        // v.
        engine::random().seed(seedDrawing(c.v / 2));
        open();
        ASSERT_EQ(question()->initalvelocity, c.v);
        EXPECT_FLOAT_EQ(question()->initialheight, static_cast<float>(c.v * c.v) / 20.f);
        EXPECT_EQ(a.object("HeightText")->getComponent<engine::TextMesh>()->text, c.height);

        // The log holds the three draws, then the count; the options are |first|, v, |third|.
        std::vector<int> draws;
        bool counted = false;
        for (const auto& l : log->lines()) {
            // With three draws collected, the very next line must be the count "3"; any other line
            // there leaves `counted` false.
            if (draws.size() == 3) {
                counted = l.text == "3";
                break;
            }
            char* end = nullptr;
            const long n = std::strtol(l.text.c_str(), &end, 10);
            // strtol stops at the terminator only if the whole line is a number. An empty line
            // would pass that test as well, so it is ruled out separately.
            if (!l.text.empty() && *end == '\0') draws.push_back(static_cast<int>(n));
        }
        ASSERT_EQ(draws.size(), 3u);
        EXPECT_TRUE(counted);
        for (int d : draws) {
            // Each draw lies between v - 20 and v + 19, so for small v it can be negative, which
            // is why the options use absolute values.
            EXPECT_GE(d, c.v - 20);
            EXPECT_LE(d, c.v + 19);
        }
        // The second draw is logged but v takes its place. With v = 2 and draws of -5, 7 and 11
        // the options are 5, 2 and 11.
        std::vector<float> expected{static_cast<float>(std::abs(draws[0])), static_cast<float>(c.v),
                                    static_cast<float>(std::abs(draws[2]))};
        std::vector<float> options;
        int i = 0;
        for (const char* p : {"PlatformA", "PlatformB", "PlatformC"}) {
            options.push_back(force(p)->forceval);
            // The list, the platform's value and its label must agree platform by platform, in the
            // order A, B, C.
            EXPECT_EQ(question()->test.at(static_cast<size_t>(i)), force(p)->forceval);
            EXPECT_EQ(a.object(p)->findChild("Label")->getComponent<engine::TextMesh>()->text,
                      engine::formatGeneral(force(p)->forceval));
            ++i;
        }
        // The options are shuffled over the platforms, so both lists are sorted before they are
        // compared.
        std::sort(options.begin(), options.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(options, expected);
    }
}

TEST_F(GravitationJumps, OptionsAreShuffledAndAppendedToTheList) {
    // A fixed seed makes the tallies below the same on every run.
    engine::random().seed(7);
    int rightAt[3] = {0, 0, 0};
    for (int run = 0; run < 300; ++run) {
        const float v = static_cast<float>(2 * (run % 20));
        // The -1 marks what was in the list before. No option can be negative, so finding it still
        // in front shows that the three values were appended.
        std::vector<float> list{-1.f};
        Class9::randomquestion::addtolist(list, v);
        ASSERT_EQ(list.size(), 4u);
        EXPECT_EQ(list[0], -1.f);
        // The search starts after the marker and stops at the first match, so if another option
        // happens to equal v the earlier place is counted.
        const auto right = std::find(list.begin() + 1, list.end(), v);
        ASSERT_NE(right, list.end()) << v;
        ++rightAt[right - list.begin() - 1];
        for (size_t k = 1; k < 4; ++k) {
            EXPECT_GE(list[k], 0.f);
            // The largest absolute draw comes from one end of the range: for v = 0 it is 20, from
            // the lower end, and for v = 10 it is 29, from the upper.
            EXPECT_LE(list[k], std::max(20.f - v, v + 19.f));
        }
    }
    // The right value lands on every platform, each about a third of the time.
    for (int n : rightAt) EXPECT_GT(n, 60);
}

TEST_F(GravitationJumps, SceneKeepsTheUpperPlatformAtItsHeightAndTheMagnetAtTheBall) {
    open();
    EXPECT_NEAR(at("UpperPlatform").y, at("FloorLevel").y + 4.f, 1e-4f);
    ball()->movementpositive();
    a.seconds(1.f);
    // The ball starts near x = -6 and must have rolled more than one unit in the second.
    EXPECT_GT(at("Ball").x, -6.f + 1.f);
    // The magnet follows the ball sideways only; its own height stays at 0.
    EXPECT_NEAR(at("Magnet").x, at("Ball").x, 0.06f);
    EXPECT_FLOAT_EQ(at("Magnet").y, 0.f);
    ball()->stopmovement();
    EXPECT_EQ(ball()->inputmovement, Vector3());
}

TEST_F(GravitationJumps, ARestingBallReportsItsPlatformEveryPhysicsStep) {
    open();
    setQuestion(10, 14, 10, 6);
    placeOn("PlatformB");
    // Cleared after the ball has settled, so the counts cover just the second that follows. Asking
    // for 49 of 50 steps allows for one lost at the edge.
    log->clear();
    a.seconds(1.f);
    // 50 physics steps in a second.
    EXPECT_GE(logged("PlatformB"), 49u);
    EXPECT_GE(logged("correct"), 49u);
    // PlatformB holds 10, equal to v, and that is the medium state.
    EXPECT_EQ(ball()->_jumpstate, jumpstate::medium);
    EXPECT_TRUE(ball()->ifjump);
    EXPECT_NEAR(at("Ball").y, 0.4f, 0.05f);
    EXPECT_EQ(ball()->platform.get(), a.object("PlatformB"));
}

TEST_F(GravitationJumps, OutcomeByPlatformPostsBoardsOrBreaksAndReloads) {
    // One platform choice and its outcome. `reload` is the number of seconds from the jump until
    // the scene opens itself again.
    struct Case {
        const char* platform;
        float a, b, c;
        jumpstate state;
        const char* logLine;
        bool won;
        float reload;
        bool broken, boarded;
    };
    const Case cases[] = {
        {"PlatformA", 14, 10, 6, jumpstate::high, "high", false, 4.5f, true, false},
        {"PlatformB", 14, 10, 6, jumpstate::medium, "correct", true, 6.f, false, true},
        {"PlatformC", 14, 10, 6, jumpstate::low, "low", false, 3.f, false, false},
        // A repeated option equal to v counts as right wherever it stands.
        {"PlatformA", 10, 10, 6, jumpstate::medium, "correct", true, 6.f, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.platform) + " " + c.logLine);
        // Entries from earlier cases stay in the journal, so each case counts from its own
        // starting size.
        const size_t base = a.journal().size();
        open();
        setQuestion(10, c.a, c.b, c.c);
        placeOn(c.platform);
        EXPECT_EQ(ball()->_jumpstate, c.state);
        EXPECT_TRUE(log->contains(c.logLine));
        auto* spring = a.object(c.platform)->findChild("Spring")->getComponent<engine::Animator>();
        EXPECT_FALSE(spring->enabled());
        // Kept only to be compared with later: a different address shows that the scene was
        // rebuilt. It must not be followed after the reload.
        Class9::randomquestion* before = question();

        ball()->jump();
        EXPECT_TRUE(spring->enabled());
        ASSERT_EQ(a.journal().size(), base + 1);
        EXPECT_EQ(a.journal()[base].gameId, "90102");
        EXPECT_EQ(a.journal()[base].chapterName, "Gravitation");
        EXPECT_EQ(a.journal()[base].won, c.won);
        EXPECT_TRUE(a.journal()[base].posted);
        // A second press sends nothing more.
        ball()->jump();
        EXPECT_EQ(a.journal().size(), base + 1);

        // Late enough for the helicopter to have broken or taken the ball aboard, yet before the
        // earliest reload at 3 s.
        a.seconds(2.4f);
        EXPECT_EQ(shown("BrokenCopter"), c.broken);
        EXPECT_EQ(shown("PlayerCopter"), c.boarded);
        // The whole helicopter stays visible only after a jump that is too low; the broken and the
        // boarded one each take its place.
        EXPECT_EQ(copterDrawn(), !c.broken && !c.boarded);
        EXPECT_EQ(body()->isKinematic, c.boarded);

        // Stops 0.15 s short of the reload, and the next wait ends 0.25 s past it. For the low
        // case that is 2.85 s and then 3.25 s.
        a.seconds(c.reload - 2.4f - 0.15f);
        EXPECT_EQ(question(), before) << "reloaded early";
        a.seconds(0.4f);
        ASSERT_EQ(a.activeScene(), "Gravitation_AR");
        EXPECT_NE(question(), before) << "not reloaded";
        for (const auto& l : log->lines())
            if (l.level >= engine::LogLevel::Warning) ADD_FAILURE() << l.text;
        // The reloaded scene must accept a jump again and show the helicopter whole.
        EXPECT_FALSE(ball()->hascompleted);
        EXPECT_TRUE(copterDrawn());
    }
}

TEST_F(GravitationJumps, AJumpPressedInAnyFrameRisesFromThePlatform) {
    // Frames of 1/60 s against physics steps of 1/50 s: some frames run no step at all.
    for (int offset = 0; offset < 6; ++offset) {
        SCOPED_TRACE(offset);
        open();
        setQuestion(10, 14, 10, 6);
        placeOn("PlatformC");
        // Six frames last 0.1 s, as long as five physics steps, so offsets 0 to 5 go through every
        // position a press can have between two steps.
        a.frames(offset);
        ASSERT_TRUE(ball()->ifjump);
        ball()->jump();
        ASSERT_TRUE(ball()->hascompleted);
        a.seconds(0.3f);
        // The resting height is about 0.4, so anything above 1 shows a real rise.
        EXPECT_GT(at("Ball").y, 1.f);
    }
}

TEST_F(GravitationJumps, RightRiseEndsAtTheCabinAndTheBallIsCarriedAboard) {
    open();
    setQuestion(10, 14, 10, 6);
    placeOn("PlatformB");
    log->clear();
    ball()->jump();
    float closest = 1e9f;
    bool entered = false;
    // Waits up to 150 frames, or 2.5 s, for the cabin to take the ball; the assertion after the
    // loop catches a miss.
    for (int f = 0; f < 150 && !entered; ++f) {
        a.frames(1);
        entered = shown("PlayerCopter");
    }
    ASSERT_TRUE(entered);
    // Once aboard, the ball is moved by code and no longer by forces.
    EXPECT_TRUE(body()->isKinematic);
    EXPECT_TRUE(a.object("Ball")->getComponent<engine::Animator>()->enabled());
    // Carried at 2 units per second.
    const Vector3 p0 = at("Ball");
    a.seconds(0.1f);
    const float moved = Vector3::distance(p0, at("Ball"));
    // Two units per second for 0.1 s make 0.2. The tolerance of 0.04 is the way covered in one
    // physics step of 1/50 s.
    EXPECT_NEAR(moved, 0.2f, 0.04f);
    // Records the nearest approach to the end point while the rise is still running, since the
    // ball is carried on from there.
    for (int f = 0; f < 120 && ball()->jumptime > 0.f; ++f) {
        a.frames(1);
        closest = std::min(closest, Vector3::distance(at("Ball"), at("CorrectPos")));
    }
    EXPECT_LE(ball()->jumptime, 0.f);
    EXPECT_LT(closest, 0.1f);
    a.seconds(1.f);
    EXPECT_LT(Vector3::distance(at("Ball"), at("Point")), 1e-3f);
    // Far less than the two seconds' worth of steps.
    EXPECT_LT(loggedPrefix("jumptime "), 60u);
}

TEST_F(GravitationJumps, AShortRiseStopsAtItsEndPointThenTheBallFallsUnderItsGravity) {
    struct Case {
        float lowerY;  // where the low end point stands; out of reach the rise runs its 2 s
        size_t minSteps, maxSteps;
    };
    // At 2 the end point is soon reached and stops the rise within 10 to 25 steps. At 60 it is out
    // of reach, so the rise runs its full 2 s, which is about 100 steps of 1/50 s.
    for (const Case& c : {Case{2.f, 10, 25}, Case{60.f, 99, 102}}) {
        SCOPED_TRACE(c.lowerY);
        open();
        // Moved after the scene has opened and before the jump, so the rise aims at the new
        // height.
        a.object("LowerPos")->transform().localPosition.y = c.lowerY;
        setQuestion(10, 14, 10, 6);
        placeOn("PlatformC");
        log->clear();
        ball()->jump();
        int frames = 0;
        // The first condition covers the frames between the press and the first logged step, when
        // jumptime alone could make the rise look finished already.
        while (loggedPrefix("jumptime ") == 0 || ball()->jumptime > 0.f) {
            a.frames(1);
            ASSERT_LT(++frames, 200);
        }
        const size_t steps = loggedPrefix("jumptime ");
        EXPECT_GE(steps, c.minSteps);
        EXPECT_LE(steps, c.maxSteps);
        if (c.lowerY < 10.f) {
            EXPECT_LT(std::abs(at("Ball").y - c.lowerY), 0.1f + 0.11f);
        }
        // Airborne: the velocity drops by gravity x time, within 2 %.
        a.seconds(0.1f);
        const float v0 = body()->velocity().y;
        // Uses the physics clock and not the frame clock, because the velocity changes only in
        // whole physics steps.
        const double t0 = a.world().time().fixedTime;
        a.seconds(0.2f);
        const float v1 = body()->velocity().y;
        const double t1 = a.world().time().fixedTime;
        // Had the ball landed by now, the contact would have changed its velocity and the result
        // would not be gravity.
        ASSERT_GT(at("Ball").y, 1.f);
        // Falling from -1 to -3 in 0.2 s, for example, gives 2 / 0.2 = 10.
        const double g = (v0 - v1) / (t1 - t0);
        EXPECT_NEAR(g, ball()->gravity, 0.02 * ball()->gravity);
        EXPECT_FALSE(shown("BrokenCopter"));
        EXPECT_FALSE(shown("PlayerCopter"));
    }
}

TEST_F(GravitationJumps, JumpOffAPlatformIsIgnoredAndSidewaysInputEndsWithTheJump) {
    open();
    // On the start pad, no platform has been touched yet.
    ball()->jump();
    // Seven seconds is longer than the 2 s rise and the longest reload delay of 6 s, and through
    // it all the press must have no effect.
    a.seconds(7.f);
    EXPECT_TRUE(a.journal().empty());
    EXPECT_FALSE(ball()->hascompleted);
    EXPECT_NEAR(at("Ball").y, 0.4f, 0.05f);
    EXPECT_LE(ball()->jumptime, 0.f);
    Class9::randomquestion* before = question();
    EXPECT_EQ(question(), before);

    // The controls still roll the ball; after a real jump they change nothing, but stop clears.
    setQuestion(10, 14, 10, 6);
    ball()->movementpositive();
    // The input is stored on the y axis although the ball rolls along x.
    EXPECT_EQ(ball()->inputmovement, Vector3(0, 1, 0));
    a.seconds(1.5f);
    ball()->stopmovement();
    EXPECT_GT(at("Ball").x, -5.f);
    placeOn("PlatformA");
    ball()->jump();
    EXPECT_TRUE(ball()->hascompleted);
    ball()->movementnegative();
    EXPECT_EQ(ball()->inputmovement, Vector3());
    // The flag is cleared by hand so that a direction can be stored, then set again. This shows
    // that stopmovement clears the input even after a jump, when new directions are refused.
    ball()->hascompleted = false;
    ball()->movementnegative();
    ball()->hascompleted = true;
    ball()->stopmovement();
    EXPECT_EQ(ball()->inputmovement, Vector3());
}

}  // namespace
