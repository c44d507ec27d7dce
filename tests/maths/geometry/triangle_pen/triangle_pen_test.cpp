/*
 * Checks the triangle exercise from two sides: the shown prism with its labels, and the pen with
 * which a student copies it by setting a turn and a length three times. Small table tests cover
 * the label and heading functions; the TrianglePen fixture then opens the real scene, and its
 * helpers move sliders, run frames and tap buttons, so most checks pass through the same path as a
 * student's input. Component pointers are fetched again by open(), because a reloaded scene has
 * new objects. Results are read from the panels, the harness journal and a captured log. A second
 * fixture, FreePen, drives the practice scene by dragging slider handles.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/ui/screen_rect.h"
#include "kit/minigame/ui_manager.h"
#include "maths/geometry/register_geometry.h"
#include "maths/geometry/triangle_pen/triangle_pen.h"
#include "tests/kit/support/activity_harness.h"
#include "tests/maths/geometry/common/ui_tap.h"

namespace {

using Class9::triangle::MeshGenrator;
using Class9::triangle::Rotatteanddraw;
using Class9::triangle::UIManager;
using engine::Vector2;
using engine::Vector3;

void expectNear(const Vector3& got, const Vector3& want, float eps = 1e-3f) {
    EXPECT_NEAR(got.x, want.x, eps);
    EXPECT_NEAR(got.y, want.y, eps);
    EXPECT_NEAR(got.z, want.z, eps);
}

TEST(TrianglePenText, AnglesRoundHalvesToEvenAndSidesKeepOneDecimal) {
    struct Case {
        float value;
        const char* angle;
        const char* side;
    };
    // The two labels treat a half differently. Angles go to the even neighbour, so 46.5 gives 46
    // but 47.5 gives 48, and 0.5 gives 0. Sides go up, so 3.25 gives 3.3, where rounding to even
    // would give 3.2. Both 46.5 and 3.25 are exact in binary, so these are true ties and not float
    // noise.
    const Case cases[] = {
        {46.5f, "46'", "46.5"}, {47.5f, "48'", "47.5"}, {46.49f, "46'", "46.5"}, {0.5f, "0'", "0.5"},
        {3.25f, "3'", "3.3"},   {4.f, "4'", "4.0"},     {6.04f, "6'", "6.0"},    {179.6f, "180'", "179.6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Class9::triangle::angleLabel(c.value), c.angle);
        EXPECT_EQ(Class9::triangle::sideLabel(c.value), c.side);
    }
}

TEST(TrianglePenHeading, APositiveTurnFromXGoesTowardZ) {
    struct Case {
        Vector3 axis;
        float turn;
        Vector3 heading;
    };
    const float h = std::sqrt(0.5f);
    // The turn acts in the XZ plane as x' = x cos - z sin and z' = x sin + z cos. From (0, 0, 1)
    // by 90 that gives (-1, 0, 0). The case of 30 degrees, 0.5235988 radians, starts at -X and so
    // ends with a negative z. A flipped sign would pass the 0 and 180 cases but fail the others.
    const Case cases[] = {
        {{1, 0, 0}, 90, {0, 0, 1}},  {{1, 0, 0}, 45, {h, 0, h}},
        {{0, 0, 1}, 90, {-1, 0, 0}}, {{-1, 0, 0}, 30, {-std::cos(0.5235988f), 0, -0.5f}},
        {{h, 0, -h}, 0, {h, 0, -h}}, {{1, 0, 0}, 180, {-1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turn);
        expectNear(Class9::triangle::heading(c.axis, c.turn), c.heading);
    }
}

class TrianglePen : public ::testing::Test {
  protected:
    // Components must be registered before the scene opens, since opening it builds them by type.
    // The sink is added first as well, so that lines written during loading are captured.
    void SetUp() override {
        registerGeometryComponents(engine::registry());
        capture = std::make_shared<engine::CaptureSink>();
        engine::log::addSink(capture);
        ASSERT_TRUE(a.addChapter("class9/triangles"));
        open();
    }
    // The sink is attached through free functions of the log and not through the harness, so it
    // has to be detached here or it would go on collecting lines from later tests.
    void TearDown() override { engine::log::removeSink(capture); }

    // Also called in the middle of a test to start over: it replaces all three raw pointers, and
    // any copy taken earlier belongs to the scene that was left. The start panel is dismissed here
    // because the tests begin with the pen ready for use.
    void open() {
        ASSERT_TRUE(a.open("Triangles"));
        shown = MeshGenrator::Instance.get();
        pen = a.object("Pen")->getComponent<Rotatteanddraw>();
        frame = UIManager::Instance.get();
        ASSERT_TRUE(shown && pen && frame);
        geometry_test::tapUi(a, "ContinueButton");
        ASSERT_FALSE(frame->StartPanel->activeSelf());
    }
    // What the student sets on the visible slider, then the fix button.
    void fix(float value) {
        // The scene shows one slider at a time, so the visible one tells whether the pen waits for
        // a turn or a length. That lets the same call serve both steps.
        engine::Slider& s = pen->Angle->gameObject().activeSelf() ? *pen->Angle : *pen->Distance;
        s.setValue(value);
        // One frame is not enough: the position uses the heading of the frame before, so a second
        // frame is needed before the press records a settled pen.
        a.frames(2);
        geometry_test::tapUi(a, "FixButton");
        a.frames();
    }
    // Relies on each press swapping the visible slider. The six calls therefore land as turn,
    // side, turn, side, turn, side, and must begin while the angle slider is showing.
    void draw(const std::array<float, 3>& turns, const std::array<float, 3>& sides) {
        for (size_t k = 0; k < 3; ++k) {
            fix(turns[k]);
            fix(sides[k]);
        }
    }
    // The shown triangle as the fixture gives it: its angles and sides, the mesh left as drawn.
    void give(const std::array<float, 3>& angles, const std::array<float, 3>& sides) {
        // Changes only the numbers the drawing is compared with, so it must come after open(),
        // which fetches the triangle written to here.
        shown->angles = angles;
        shown->distance = sides;
    }
    // A null reference counts as not shown, so a missing panel makes the positive checks fail
    // instead of crashing the test.
    bool panel(const engine::Ref<engine::GameObject>& p) { return p && p->activeSelf(); }
    // The whole text must match at Info level; a longer line that merely contains the number does
    // not count.
    bool logged(const std::string& line) const {
        for (const auto& l : capture->lines())
            if (l.level == engine::LogLevel::Info && l.text == line) return true;
        return false;
    }

    kit_test::ActivityHarness a;
    std::shared_ptr<engine::CaptureSink> capture;
    // Non-owning pointers into the current scene, valid until the next load.
    MeshGenrator* shown = nullptr;
    Rotatteanddraw* pen = nullptr;
    UIManager* frame = nullptr;
};

TEST_F(TrianglePen, TheShownTriangleIsAClosedPrismWithItsLabelsBesideItsCorners) {
    for (int draw = 0; draw < 40; ++draw) {
        SCOPED_TRACE(draw);
        // Round 0 tests the triangle the scene opened with and the other 39 redraw it. The bounds
        // below follow the arguments 3 and 2: the bottom corners lie between 2 and 3 from both
        // axes, while the top corner may stand anywhere from -3 to 3 in x.
        if (draw > 0) shown->CreateRandomPoints(3.f, 2.f);
        ASSERT_NE(shown->mesh, nullptr);
        const engine::Mesh& m = *shown->mesh;
        // A prism has two caps and three sides of two triangles each, eight triangles in all. With
        // 24 vertices for 24 indices no vertex is shared, which lets every face carry its own flat
        // normal.
        ASSERT_EQ(m.vertices.size(), 24u);
        ASSERT_EQ(m.triangles.size(), 24u);
        // The first three vertices form the cap at z = -0.2. Being in one plane, their differences
        // give the side lengths without any depth in them.
        const Vector3 P[3] = {m.vertices[0], m.vertices[1], m.vertices[2]};
        EXPECT_TRUE(P[0].x >= -3 && P[0].x <= -2 && P[0].y >= -3 && P[0].y <= -2);
        EXPECT_TRUE(P[1].x >= -3 && P[1].x <= 3 && P[1].y >= 2 && P[1].y <= 3);
        EXPECT_TRUE(P[2].x >= 2 && P[2].x <= 3 && P[2].y >= -3 && P[2].y <= -2);
        EXPECT_NEAR(shown->angles[0] + shown->angles[1] + shown->angles[2], 180.f, 1e-3f);
        // Side k runs from corner k to the next one, with the last returning to corner 0. The side
        // labels and the pen's three lengths use this same order.
        EXPECT_NEAR(shown->distance[0], (P[1] - P[0]).magnitude(), 1e-4f);
        EXPECT_NEAR(shown->distance[1], (P[2] - P[1]).magnitude(), 1e-4f);
        EXPECT_NEAR(shown->distance[2], (P[0] - P[2]).magnitude(), 1e-4f);
        // Every face's normal points out of the prism: the corners' order makes a closed, outward solid.
        const Vector3 centre = (P[0] + P[1] + P[2]) * (1.f / 3.f);
        for (size_t f = 0; f < 8; ++f) {
            const Vector3 mid =
                (m.vertices[3 * f] + m.vertices[3 * f + 1] + m.vertices[3 * f + 2]) * (1.f / 3.f);
            // The centre is put at z = 0, halfway between the caps, so the vector from it to a
            // face's middle points outward. For the cap at z = -0.2 this demands a normal with
            // negative z. A reversed winding gives a negative product.
            EXPECT_GT(Vector3::dot(m.normals[3 * f], mid - Vector3(centre.x, centre.y, 0.f)), 0.f)
                << "face " << f;
            EXPECT_FLOAT_EQ(m.uv[3 * f].x, m.vertices[3 * f].x);
        }
        EXPECT_FLOAT_EQ(m.vertices[0].z, -0.2f);
        EXPECT_FLOAT_EQ(m.vertices[3].z, 0.2f);
        EXPECT_EQ(shown->angleText[0]->text, Class9::triangle::angleLabel(shown->angles[0]));
        EXPECT_EQ(shown->angleText[1]->text, Class9::triangle::angleLabel(shown->angles[1]));
        // The student works this one out from the other two: with 47 and 50 shown, 180 - 47 - 50
        // leaves 83.
        EXPECT_EQ(shown->angleText[2]->text, "?") << "the third angle stays hidden";
        for (size_t k = 0; k < 3; ++k)
            EXPECT_EQ(shown->distanceText[k]->text, Class9::triangle::sideLabel(shown->distance[k]));
        // The offsets push each angle label from its corner into the triangle: right and up at the
        // left corner, down at the top, left and up at the right corner.
        expectNear(shown->angleText[0]->transform().localPosition, {P[0].x + 0.6f, P[0].y + 0.2f, 0.2f});
        expectNear(shown->angleText[1]->transform().localPosition, {P[1].x + 0.08f, P[1].y - 0.8f, 0.2f});
        expectNear(shown->angleText[2]->transform().localPosition, {P[2].x - 0.6f, P[2].y + 0.3f, 0.2f});
        // The bottom side's label sits at the middle of that side, lowered by 0.5 so that it
        // stands clear below the edge.
        expectNear(shown->distanceText[2]->transform().localPosition,
                   {(P[0].x + P[2].x) / 2, (P[0].y + P[2].y) / 2 - 0.5f, 0.f});
    }
}

TEST_F(TrianglePen, ThePenTurnsFromPlusXDrawsWithTheLastHeadingAndRecordsEachPress) {
    const Vector3 start = pen->transform().position();
    EXPECT_TRUE(pen->Angle->gameObject().activeSelf());
    EXPECT_FALSE(pen->Distance->gameObject().activeSelf());
    // A turn not in whole degrees records its whole part.
    pen->Angle->setWholeNumbers(false);
    pen->Angle->setValue(47.9f);
    a.frames(2);
    EXPECT_EQ(pen->TextSliderAngle->text, "48");
    // The pen draws along its local +X axis, so rotating that axis gives the direction to compare
    // with heading().
    const Vector3 tip = pen->transform().rotation() * Vector3(1, 0, 0);
    expectNear(tip, Class9::triangle::heading({1, 0, 0}, 47.9f));
    geometry_test::tapUi(a, "FixButton");
    ASSERT_EQ(pen->AllAngles.size(), 1u);
    EXPECT_FLOAT_EQ(pen->AllAngles[0], 47.f);
    EXPECT_FALSE(pen->Angle->gameObject().activeSelf());
    EXPECT_TRUE(pen->Distance->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(pen->Angle->value(), 47.9f) << "the turn is kept while the side is drawn";

    // The pen moves along its heading; the line's last point follows it, and back toward 0 it returns.
    pen->Distance->setValue(3.25f);
    a.frames(2);
    const Vector3 corner = start + Class9::triangle::heading({1, 0, 0}, 47.9f) * 3.25f;
    expectNear(pen->transform().position(), corner);
    EXPECT_EQ(pen->TextSliderDistance->text, "3.3");
    // Going from 3.25 back to 1 shows that the position is worked out afresh from the side's
    // starting corner. If lengths were added up, the pen would end 4.25 away.
    pen->Distance->setValue(1.f);
    a.frames(2);
    expectNear(pen->transform().position(), start + Class9::triangle::heading({1, 0, 0}, 47.9f));
    expectNear(pen->Triangle->getPosition(pen->Triangle->positionCount() - 1), pen->transform().position());
    pen->Distance->setValue(3.25f);
    a.frames(2);
    geometry_test::tapUi(a, "FixButton");
    ASSERT_EQ(pen->AllSides.size(), 1u);
    EXPECT_FLOAT_EQ(pen->AllSides[0], 3.25f) << "sides are recorded unchanged";
    expectNear(pen->Triangle->getPosition(0), start);
    expectNear(pen->Triangle->getPosition(1), corner);

    // The next turn is measured from the way back along the side drawn.
    pen->Angle->setValue(60.f);
    a.frames(2);
    // Measuring from the way back makes the slider's value the triangle's inner angle at this
    // corner. The first turn has no earlier side, which is why it starts from +X.
    const Vector3 back = (start - corner).normalized();
    geometry_test::tapUi(a, "FixButton");
    pen->Distance->setValue(2.f);
    a.frames(2);
    expectNear(pen->transform().position(), corner + Class9::triangle::heading(back, 60.f) * 2.f);
    expectNear(pen->transform().rotation() * Vector3(1, 0, 0), Class9::triangle::heading(back, 60.f));
    // Points 0 and 1 hold the start and the first corner, so the second side is drawn with point
    // 2.
    EXPECT_EQ(pen->lineindex, 2);
    EXPECT_TRUE(a.journal().empty());
}

TEST_F(TrianglePen, ThePositionFollowsThePreviousFramesHeading) {
    const Vector3 start = pen->transform().position();
    // Points the pen along +Z and leaves the length slider showing. The angle slider is hidden
    // from here on, yet its value is still read, which the next lines depend on.
    fix(90.f);
    // Turn and length change in one frame: that frame moves along the heading of the one before.
    pen->Angle->setValue(0.f);
    pen->Distance->setValue(2.f);
    a.frames();
    expectNear(pen->transform().position(), start + Vector3(0, 0, 2));
    a.frames();
    expectNear(pen->transform().position(), start + Vector3(2, 0, 0));
}

TEST_F(TrianglePen, DrawingTheShownTriangleWinsOneSecondAfterTheThirdSideAndPostsOnce) {
    std::array<float, 3> turns{};
    // The pen keeps only the whole part of a turn, so an unrounded 47.9 would be recorded as 47.
    // Rounded first it becomes 48, and a rounded angle is at most half a degree off, inside the
    // limit of 1.
    for (size_t k = 0; k < 3; ++k) turns[k] = std::round(shown->angles[k]);
    const std::array<float, 3> sides = shown->distance;
    for (size_t k = 0; k < 3; ++k) {
        fix(turns[k]);
        if (k == 2) {
            pen->Distance->setValue(sides[k]);
            a.frames(2);
            EXPECT_TRUE(a.journal().empty()) << "nothing is posted before the third side";
            geometry_test::tapUi(a, "FixButton");
        } else {
            fix(sides[k]);
        }
    }
    EXPECT_FALSE(pen->FixButton->gameObject().activeSelf());
    EXPECT_FALSE(pen->Angle->gameObject().activeSelf());
    EXPECT_FALSE(pen->Distance->gameObject().activeSelf());
    // The result is posted at the press itself, while the panel waits. The checks after 0.8 and
    // 1.2 seconds bracket that one-second delay.
    ASSERT_EQ(a.journal().size(), 1u);
    EXPECT_TRUE(a.journal()[0].won);
    EXPECT_EQ(a.journal()[0].gameId, "90402");
    a.seconds(0.8f);
    EXPECT_FALSE(panel(frame->WinPanel));
    a.seconds(0.4f);
    EXPECT_TRUE(panel(frame->WinPanel));
    EXPECT_FALSE(panel(frame->LosePanel));
    // The pen closed the triangle where it started.
    const Vector3 first = pen->Triangle->getPosition(0);
    // Turns in whole degrees can each be half a degree off, which is about 0.05 at the end of a
    // side 6 long, and the errors add up over three corners. Hence 0.35 in place of the usual
    // 0.001.
    expectNear(pen->Triangle->getPosition(3), first, 0.35f);
    // A later call judges nothing again.
    pen->FixTemp();
    a.seconds(1.2f);
    EXPECT_EQ(a.journal().size(), 1u);
    EXPECT_FALSE(panel(frame->LosePanel));
}

TEST_F(TrianglePen, EverySideAndAngleCountsAndALaterMatchNeverClearsAFailure) {
    struct Case {
        const char* what;
        std::array<float, 3> turns;
        std::array<float, 3> sides;
        bool won;
        const char* logged;
    };
    // Sides and angles of the shown triangle, as the fixture gives them.
    const std::array<float, 3> angles = {47.f, 50.f, 83.f};
    // No real triangle has these sides, as 0.6 + 5 is less than 6. The first case still wins,
    // which shows that each number is compared by itself and that the drawing need not close.
    const std::array<float, 3> lengths = {0.6f, 5.f, 6.f};
    // A side must differ by less than 0.1 and an angle by less than 1. The logged difference is
    // shown minus drawn: 0.6 - 0.5 gives 0.1, and 6 - 6.25 gives -0.25. The early miss has its
    // wrong turn first, so a verdict overwritten by later matches would be caught.
    const Case cases[] = {
        {"all match", {47, 50, 83}, {0.6f, 5.f, 6.f}, true, nullptr},
        {"sides within 0.1", {47, 50, 83}, {0.55f, 5.09f, 5.91f}, true, nullptr},
        {"a side off by 0.1", {47, 50, 83}, {0.5f, 5.f, 6.f}, false, "0.1"},
        {"a side off the other way", {47, 50, 83}, {0.6f, 5.f, 6.25f}, false, "-0.25"},
        {"an angle off by exactly 1", {47, 51, 83}, {0.6f, 5.f, 6.f}, false, nullptr},
        {"the unwritten third angle off by 1", {47, 50, 82}, {0.6f, 5.f, 6.f}, false, nullptr},
        {"an early miss, then matches", {45, 50, 83}, {0.6f, 5.f, 6.f}, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case needs a new pen, because a finished one does not judge again. The log is
        // cleared and the journal counted from its present size, so that an earlier case cannot
        // satisfy this one's checks.
        open();
        give(angles, lengths);
        capture->clear();
        const size_t before = a.journal().size();
        draw(c.turns, c.sides);
        ASSERT_EQ(a.journal().size(), before + 1);
        EXPECT_EQ(a.journal().back().won, c.won);
        a.seconds(1.2f);
        EXPECT_EQ(panel(frame->WinPanel), c.won);
        EXPECT_EQ(panel(frame->LosePanel), !c.won);
        if (c.logged) {
            EXPECT_TRUE(logged(c.logged)) << "the difference is written to the log";
        }
    }
}

TEST_F(TrianglePen, TryAgainLoadsANewTriangleAndAFreshPen) {
    // The corners of a shown triangle are at least 4 apart, so three sides of 1 are sure to lose.
    draw({1, 1, 1}, {1, 1, 1});
    a.seconds(1.2f);
    ASSERT_TRUE(panel(frame->LosePanel));
    MeshGenrator* old = shown;
    // The chapter's build order, as the bundle gives it.
    a.world().scenes().setBuildList({"Triangles", "TrianglesPractice"});
    geometry_test::tapUi(a, "LosePanelRetry");
    a.frames(2);
    MeshGenrator* fresh = MeshGenrator::Instance.get();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, old) << "the reloaded scene registers its own triangle";
    // Looked up again because the fixture's own pointer still refers to the pen of the scene that
    // was replaced.
    auto* again = a.object("Pen")->getComponent<Rotatteanddraw>();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->AllSides.empty());
    EXPECT_TRUE(again->FixButton->gameObject().activeSelf());
    EXPECT_FALSE(UIManager::Instance->LosePanel->activeSelf());
}

// Opens the practice scene, where sliders act through real touches: letting go of the handle is
// what swaps them, so setting a value alone would not reach that step.
class FreePen : public ::testing::Test {
  protected:
    void SetUp() override {
        registerGeometryComponents(engine::registry());
        ASSERT_TRUE(a.addChapter("class9/triangles"));
        ASSERT_TRUE(a.open("TrianglesPractice"));
        free = a.object("PracticePen")->getComponent<Class9::Triangles>();
        ASSERT_NE(free, nullptr);
    }
    // A finger on the slider's handle, along the track to `value` in `steps` moves, and off.
    void drag(engine::Slider& slider, float value, int steps) {
        const engine::Rect area = engine::screenRect(*slider.handleRect->parent());
        const Vector2 from = engine::screenRect(*slider.handleRect).center();
        const float n = (value - slider.minValue()) / (slider.maxValue() - slider.minValue());
        const Vector2 to(area.x + n * area.width, from.y);
        a.harness().touchDown(0, from);
        a.frames();
        for (int k = 1; k <= steps; ++k) {
            a.harness().touchMove(0,
                                  from + (to - from) * (static_cast<float>(k) / static_cast<float>(steps)));
            a.frames();
        }
        a.harness().touchUp(0, to);
        a.frames(2);
    }
    kit_test::ActivityHarness a;
    Class9::Triangles* free = nullptr;
};

TEST_F(FreePen, TurnThenDrawAndEveryChangeMovesThePenAgain) {
    engine::GameObject& pen = *free->player;
    const Vector3 start = pen.transform().position();
    EXPECT_TRUE(free->rotateSlider->gameObject().activeSelf());
    EXPECT_FALSE(free->drawSlider->gameObject().activeSelf());
    drag(*free->rotateSlider, 90.f, 6);
    // Read back because a finger lands only near 90; the expected direction is then built from the
    // turn really reached.
    const float turn = free->rotateSlider->value();
    EXPECT_NEAR(turn, 90.f, 3.f);
    // A turn to the right: -turn about z.
    const Vector3 up(std::sin(turn * engine::mathf::Deg2Rad), std::cos(turn * engine::mathf::Deg2Rad), 0.f);
    expectNear(pen.transform().up(), up);
    EXPECT_FALSE(free->rotateSlider->gameObject().activeSelf()) << "the release shows the draw slider";
    ASSERT_TRUE(free->drawSlider->gameObject().activeSelf());
    EXPECT_EQ(free->i, 1);
    ASSERT_EQ(free->line->positionCount(), 2);
    expectNear(free->line->getPosition(0), start);

    // Each whole step of the slider moves the pen on by a tenth of the value reached.
    const float before = free->drawSlider->value();
    free->drawSlider->setValue(before + 1.f);
    free->drawSlider->setValue(before + 2.f);
    free->drawSlider->setValue(before + 3.f);
    // The three changes add (before + 1), (before + 2) and (before + 3) tenths, together (3 *
    // before + 6) / 10. Starting from 0 that is 0.1 + 0.2 + 0.3 = 0.6. No frame runs in between,
    // so each change must act at once.
    const float moved = (3.f * before + 6.f) / 10.f;
    expectNear(pen.transform().position(), start + up * moved);
    expectNear(free->line->getPosition(1), pen.transform().position());
    drag(*free->drawSlider, 5.f, 4);
    // A lower bound, since the number of steps the finger triggers is not fixed. Even a single
    // change to 4 would add 0.4.
    EXPECT_GT(Vector3::dot(pen.transform().position() - start, up), moved + 0.3f) << "three to five moves on";
    expectNear(free->line->getPosition(1), pen.transform().position());
    EXPECT_TRUE(free->rotateSlider->gameObject().activeSelf()) << "the release shows the rotate slider";
    EXPECT_FALSE(free->drawSlider->gameObject().activeSelf());
}

}  // namespace
