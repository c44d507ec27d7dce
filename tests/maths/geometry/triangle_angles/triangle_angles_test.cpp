/*
 * Tests the triangle angle game of grade 7, plain and AR, and its learn scene. The fixture
 * registers the components and the chapter, and each test then loads its scene and works on the
 * generator found there. Tests set corners or slider values, let frames pass so that the digit
 * displays catch up, and read the shown digits, the result text and the journal. An answer reloads
 * the scene after about a second, so a generator pointer is good for one load.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ar/ar_driver.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/render/mesh_filter.h"
#include "engine/ui/graphic.h"
#include "kit/ar_gate/default_trackable_event_handler.h"
#include "maths/geometry/register_geometry.h"
#include "maths/geometry/triangle_angles/triangle_angles.h"
#include "tests/kit/support/activity_harness.h"
#include "tests/maths/geometry/common/ui_tap.h"

namespace {

const char* kPlain = "TheTriangleAndItsProperties";
const char* kAr = "TheTriangleAndItsPropertiesAR";

class TriangleGame : public ::testing::Test {
  protected:
    // An ASSERT that fails in SetUp keeps the test body from running, so no test opens a scene of
    // a chapter that was not added.
    void SetUp() override {
        registerGeometryComponents(engine::registry());
        ASSERT_TRUE(a.addChapter("class7/the_triangle_and_its_properties"));
    }
    // Looked up by object name at each call, which gives the current scene's generator after a
    // reload.
    Class7::TriangleGenerator* generator() {
        return a.object("TriangleGenerator")->getComponent<Class7::TriangleGenerator>();
    }
    // The digits a display shows, place by place ('-' for none).
    std::string shown(Class7::anglevalues& d) {
        std::string out;
        for (auto& place : d.AngleNumbers) {
            const int digit = place->shown();
            // The digit is checked for being negative before it is used as an index. A place whose
            // digit object is inactive also counts as empty, so this reads what is on display, not
            // just the stored number.
            bool visible = digit >= 0 && place->NumberList[static_cast<size_t>(digit)]->activeSelf();
            out += visible ? static_cast<char>('0' + digit) : '-';
        }
        return out;
    }
    std::string resultText() { return a.object("ResultText")->getComponent<engine::Text>()->text; }
    // Replaces the corners and rebuilds the triangle. The displays change one place a frame, so
    // four frames are enough for three digits.
    void draw(Class7::TriangleGenerator& g, std::vector<engine::Vector2> corners) {
        g.P = std::move(corners);
        g.CreateTriangle();
        a.frames(4);
    }
    kit_test::ActivityHarness a;
};

// The player can add up just the whole degrees on display, so the expected answer comes from these
// and may differ from the whole part of the real angle.
TEST_F(TriangleGame, ShownAnglesAndTheCheckUseWholeParts) {
    ASSERT_TRUE(a.open(kPlain));
    Class7::TriangleGenerator& g = *generator();
    struct Case {
        const char* triangle;
        std::vector<engine::Vector2> P;
        const char* atP0;
        const char* atP1;
        int third, exterior;  // expected answers from the shown whole parts
        int exactThirdWhole;  // the whole part of the angle at P2 itself
    };
    // In the last row the angles are about 18.43, 147.53 and 14.04 degrees. The displays show 18
    // and 147, so the third angle asked for is 180 - 18 - 147 = 15 and the exterior one 18 + 147 =
    // 165, though the real third angle has the whole part 14.
    const Case cases[] = {
        // 33.69, 82.87 and 63.43 degrees: the shown parts ask 65 and 115, not 63 and 116.
        {"scalene", {{-3, -2}, {0, 0}, {1, -2}}, "033", "082", 65, 115, 63},
        {"right at P0", {{-4, -4}, {-4, 0}, {0, -4}}, "090", "045", 45, 135, 45},
        {"obtuse at P1", {{-4, -1}, {-1, 0}, {3, -1}}, "018", "147", 15, 165, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.triangle);
        draw(g, c.P);
        EXPECT_EQ(shown(*g.angleValue[0]), c.atP0);
        EXPECT_EQ(shown(*g.angleValue[1]), c.atP1);
        EXPECT_EQ(static_cast<int>(g.angle[2]), c.exactThirdWhole);
        // The solid: six corners, eight faces, no normals of its own.
        ASSERT_EQ(g.mesh->vertices.size(), 6u);
        // Three indices a face: 8 * 3 = 24.
        EXPECT_EQ(g.mesh->triangles.size(), 24u);
        EXPECT_FLOAT_EQ(g.mesh->vertices[4].z, g.Width);
        // The marks beside the corners and on the prolonged base.
        EXPECT_FLOAT_EQ(g.angleName[1]->transform().position().y, c.P[1].y + 1.f);
        EXPECT_FLOAT_EQ(g.angleName[3]->transform().position().x, c.P[2].x + 3.f);
        EXPECT_FLOAT_EQ(g.cube->transform().position().x, c.P[2].x);
        // The number no selects the question: 2 asks for the third angle, 3 for the exterior one.
        struct Try {
            int no, value;
            bool right;
        };
        // The wrong value for the third angle is the real whole part where that differs, such as
        // 63 against 65. Where both agree, as with 45, one more is used so that it is surely
        // wrong.
        const Try tries[] = {{2, c.third, true},
                             {2, c.exactThirdWhole == c.third ? c.third + 1 : c.exactThirdWhole, false},
                             {3, c.exterior, true},
                             {3, c.exterior + 1, false}};
        for (const Try& t : tries) {
            g.No = t.no;
            // Cleared before each try, so that an exterior answer from an earlier try cannot
            // decide this one.
            g.angle[3] = 0.f;
            g.Slidervalue(t.value);
            g.check();
            EXPECT_EQ(resultText(), t.right ? "Good Job" : "OOps !! Try Again") << t.no << ": " << t.value;
        }
        // The check before any slider move: the third slot holds the angle at P2, the exterior 0.
        g.No = 2;
        // Set by hand because the tries came before. The fraction 0.4 shows that whole parts are
        // compared: 45.4 passes for 45, while 63.4 fails against 65.
        g.angle[2] = static_cast<float>(c.exactThirdWhole) + 0.4f;
        g.check();
        EXPECT_EQ(resultText(), c.exactThirdWhole == c.third ? "Good Job" : "OOps !! Try Again");
        g.No = 3;
        g.angle[3] = 0.f;
        g.check();
        EXPECT_EQ(resultText(), "OOps !! Try Again");
    }
}

// Each frame settles one place from the left, so a new number passes through mixed states: after
// one frame the 7 of 705 stands before the old last two digits.
TEST_F(TriangleGame, DigitsFollowOnePlaceAFrameAfterTheFrameEnds) {
    ASSERT_TRUE(a.open(kPlain));
    a.frames(4);
    Class7::anglevalues& d = *generator()->angleValue[0];
    d.setnumbervalues(705);
    // Read after the new number is set, as setting it does not change the display until a frame
    // has passed.
    const std::string before = shown(d);
    a.frames();
    EXPECT_EQ(shown(d), std::string("7") + before.substr(1));
    a.frames();
    EXPECT_EQ(shown(d), std::string("70") + before.substr(2));
    a.frames();
    EXPECT_EQ(shown(d), "705");
    d.setnumbervalues(45);
    a.frames(3);
    // A number below 100 keeps its leading zero.
    EXPECT_EQ(shown(d), "045");
}

TEST_F(TriangleGame, EachAnswerPostsOnceAndReloadsWithANewTriangle) {
    ASSERT_TRUE(a.open(kPlain));
    Class7::TriangleGenerator* g = generator();
    EXPECT_TRUE(g->drawn());
    EXPECT_TRUE(a.object(g->No == 2 ? "AngleC" : "AngleX")->activeSelf());
    EXPECT_FALSE(a.object(g->No == 2 ? "AngleX" : "AngleC")->activeSelf());
    // Each angle is cut to its whole part before adding, as the game does: 33.69 and 82.87 give 33
    // and 82, so 65 or 115 is right.
    const int a0 = static_cast<int>(g->angle[0]), a1 = static_cast<int>(g->angle[1]);
    g->Slidervalue(g->No == 2 ? 180 - a0 - a1 : a0 + a1);
    geometry_test::tapUi(a, "AnswerButton");
    geometry_test::tapUi(a, "AnswerButton");
    EXPECT_EQ(resultText(), "Good Job");
    EXPECT_TRUE(a.object("ResultPanel")->activeSelf());
    ASSERT_EQ(a.journal().size(), 1u) << "the second press posts nothing more";
    EXPECT_TRUE(a.journal()[0].won);
    EXPECT_EQ(a.journal()[0].gameId, "70452");
    a.seconds(1.2f);
    a.frames(2);
    Class7::TriangleGenerator* next = generator();
    // The old pointer is compared and not dereferenced, since its scene has been replaced.
    ASSERT_NE(next, g) << "the scene reloaded";
    EXPECT_FALSE(a.object("ResultPanel")->activeSelf());
    EXPECT_TRUE(next->drawn());
    // A new scene load posts again: a wrong answer is lost.
    next->Slidervalue(179);
    geometry_test::tapUi(a, "AnswerButton");
    // The limit of one post belongs to a scene load, so an answer in the new scene adds a second
    // entry.
    ASSERT_EQ(a.journal().size(), 2u);
    EXPECT_EQ(a.journal()[1].posted, true);
}

TEST_F(TriangleGame, ArDrawsAtTheFirstFindWhenTheTargetWasLostBeforeTheFirstFrame) {
    // Loaded through the harness directly, so that the loss below can still come before the first
    // frame.
    ASSERT_TRUE(a.harness().loadScene(kAr));
    // The tracking event's lost, delivered before the first frame.
    Class7::TriangleGenerator* g = generator();
    g->TrackFound(false);
    a.frames();
    EXPECT_FALSE(g->drawn());
    EXPECT_TRUE(g->mesh->vertices.empty());
    a.findTarget("triangle_angles");
    a.frames(4);
    EXPECT_TRUE(g->drawn());
    EXPECT_EQ(g->mesh->vertices.size(), 6u);
    // No dash means that each place of the display has its digit.
    EXPECT_EQ(shown(*g->angleValue[0]).find('-'), std::string::npos);
    // Found again later: the same triangle stays.
    const engine::Vector2 p1 = g->P[1];
    a.loseTarget("triangle_angles");
    a.findTarget("triangle_angles");
    EXPECT_EQ(g->P[1].x, p1.x);
    EXPECT_EQ(g->P[1].y, p1.y);
}

// The event belongs to the class and outlives a scene. Each check leads to a reload, so a
// generator that left its handler behind would raise the count by one a round, up to five in all.
TEST_F(TriangleGame, ReloadsLeaveOneHandlerPerTrackingEvent) {
    ASSERT_TRUE(a.open(kAr));
    a.findTarget("triangle_angles");
    const size_t handlers = DefaultTrackableEventHandler::TrackFoundEvent.handlerCount();
    for (int i = 0; i < 5; ++i) {
        generator()->check();
        a.seconds(1.2f);
        a.frames(2);
    }
    a.findTarget("triangle_angles");
    EXPECT_EQ(DefaultTrackableEventHandler::TrackFoundEvent.handlerCount(), handlers);
    EXPECT_TRUE(generator()->drawn());
}

TEST(TriangleLearn, PagesAndTheExteriorAngleFigure) {
    registerGeometryComponents(engine::registry());
    kit_test::ActivityHarness a;
    ASSERT_TRUE(a.addChapter("class7/the_triangle_and_its_properties"));
    ASSERT_TRUE(a.open("TheTriangleAndItsPropertiesLearn"));
    a.frames(4);
    auto* learn = a.object("TriangleLearn")->getComponent<Class7::TriangleLearn>();
    // The odd and even pages alternate, so the labels are switched in both directions twice.
    for (int i : {1, 2, 3, 0}) {
        SCOPED_TRACE(i);
        geometry_test::tapUi(a, i % 2 ? "PageButton1" : "PageButton0");
        const bool interior = i % 2 == 0;
        EXPECT_EQ(learn->tagtext->text, interior ? "Interior Angle" : "Exterior Angle");
        EXPECT_EQ(a.object("Formula0")->activeSelf(), interior);
        EXPECT_EQ(a.object("Answer0")->activeSelf(), interior);
        EXPECT_EQ(a.object("Formula1")->activeSelf(), !interior);
        EXPECT_EQ(a.object("Answer1")->activeSelf(), !interior);
    }
    // The figure: the exterior angle at B is the sum of the angles at A and C, within a degree of
    // the drawn lines.
    auto* f = a.object("Figure")->getComponent<Class7::formangles>();
    EXPECT_GE(f->angle2, -119);
    EXPECT_LE(f->angle2, -20);
    // angle2 is negative, so its opposite is the angle at A, and angle3 is the exterior angle.
    // With -50 and 110, A is 50 and C is 110 - 50 = 60.
    const int atA = -f->angle2, atC = f->angle3 + f->angle2;
    EXPECT_GT(atC, 0);
    // The display keeps its digits hundreds first, so 0, 5, 0 stands for 50.
    EXPECT_EQ(f->_angleval->numbers[0] * 100 + f->_angleval->numbers[1] * 10 + f->_angleval->numbers[2], atA);
    EXPECT_EQ(f->_angleval2->numbers[0] * 100 + f->_angleval2->numbers[1] * 10 + f->_angleval2->numbers[2],
              atC);
    // line3 runs from B to C, short of it by at most the degree its turn was cut by.
    const engine::Vector3 end3 = f->line3->child(0).transform().position();
    const engine::Vector3 end2 = f->line2->child(0).transform().position();
    // One degree is about 0.0175 radians, which times the line's length gives how far its end can
    // be off; 0.005 is left for rounding. A length of 4 allows 0.075.
    EXPECT_NEAR((end3 - end2).magnitude(), 0.f, f->line3->transform().localScale.z * 0.0175f + 0.005f);
}

}  // namespace
