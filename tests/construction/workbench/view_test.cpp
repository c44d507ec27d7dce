// The view and the guard: pinch zoom and pan, the UI guard (each touch judged where it began),
// scene values checked at load, and the log lines the tools write.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>

#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/screen_rect.h"
#include "workbench_fixture.h"
#include "workbench_grades.h"

using engine::Vector2;
using engine::Vector3;
using namespace workbench_test;

namespace {

// Exercises what surrounds the drawing tools: camera zoom and pan, the guard that keeps touches
// begun on the tool bar from drawing, the labels, scene values corrected at load, and log and undo
// messages. Touches are given in screen pixels or converted from board points, and each reaches
// the workbench when a frame is stepped. The guard tests also vary the frame on which a touch
// begins, because its timing against the physics steps could change the outcome. Most tests run
// for every grade; a few at the end concern a single one.
template <class W>
class View : public ::testing::Test {
  protected:
    using Manager = typename W::Manager;
    // Also called inside table loops for a new scene. The old bench goes first so that two never
    // exist together, and the static guard flag is cleared because it outlives both.
    void SetUp() override {
        bench_.reset();
        bench_ = std::make_unique<Bench>(gradeOf<W>());
        Manager::isOnUIElement = false;
    }
    Bench& b() { return *bench_; }
    engine::Camera& cam() { return *engine::Camera::main(); }
    // Two fingers lie level around x = 640, and the gap changes in a single frame between touching
    // and lifting. The whole change therefore reaches the zoom as one difference.
    void pinch(float fromGap, float toGap) {
        auto& h = b().h();
        h.touchDown(0, {640 - fromGap / 2, 300});
        h.touchDown(1, {640 + fromGap / 2, 300});
        h.step();
        h.touchMove(0, {640 - toGap / 2, 300});
        h.touchMove(1, {640 + toGap / 2, 300});
        h.step();
        h.touchUp(0, {640 - toGap / 2, 300});
        h.touchUp(1, {640 + toGap / 2, 300});
        h.step();
    }
    // The finger rests for one frame before it moves, which gives the pan a starting position to
    // measure from.
    void pan(Vector2 from, Vector2 to) {
        auto& h = b().h();
        h.touchDown(0, from);
        h.step();
        h.touchMove(0, to);
        h.step();
        h.touchUp(0, to);
        h.step();
    }
    std::unique_ptr<Bench> bench_;
};
TYPED_TEST_SUITE(View, Grades);

TYPED_TEST(View, PinchZoom) {
    struct Case {
        float fov;
        Vector3 camera;
        float fromGap, toGap;
        float wantFov;
        Vector3 wantCamera;
    };
    // Half a degree for each pixel of gap. Pulling towards the centre uses the field of view from
    // before the pinch: 62.5 is (62.5 - 40) / 90 = a quarter of the way out, so 4 becomes 3 and -6
    // becomes -4.5. Computed from the new 61.5, x would be about 3.04 and miss the tolerance.
    const Case cases[] = {
        {60, {0, 0, -10}, 100, 120, 50, {0, 0, -10}},             // spreading 20 px narrows by 10 degrees
        {40, {0, 0, -10}, 100, 300, 40, {0, 0, -10}},             // never below 40
        {130, {0, 0, -10}, 300, 100, 130, {0, 0, -10}},           // never above 130
        {62.5f, {4, -6, -10}, 100, 102, 61.5f, {3, -4.5f, -10}},  // a quarter zoomed out
        {130, {4, -6, -10}, 100, 102, 129, {0, 0, -10}},          // fully zoomed out: the centre
    };
    for (const Case& c : cases) {
        this->SetUp();
        this->cam().fieldOfView = c.fov;
        this->cam().transform().setPosition(c.camera);
        this->pinch(c.fromGap, c.toGap);
        EXPECT_NEAR(this->cam().fieldOfView, c.wantFov, 1e-4f) << c.fov;
        const Vector3 p = this->cam().transform().position();
        EXPECT_NEAR(p.x, c.wantCamera.x, 1e-4f);
        EXPECT_NEAR(p.y, c.wantCamera.y, 1e-4f);
        EXPECT_NEAR(p.z, c.wantCamera.z, 1e-4f);
    }
}

TYPED_TEST(View, OrthographicCameraIgnoresPinch) {
    // The gap grows by 100 px, which would narrow a perspective camera down to the limit, so an
    // unchanged 60 shows the pinch was ignored.
    this->cam().orthographic = true;
    this->pinch(100, 200);
    EXPECT_FLOAT_EQ(this->cam().fieldOfView, 60.f);
}

TYPED_TEST(View, PanWithinBounds) {
    struct Case {
        float fov;
        Vector2 from, to;
        bool armTool;
        bool onUi;  // `from` lies on the tool bar
        Vector2 want;
    };
    // The first drag is level, yet y goes from 0 to -2: a pan settles both coordinates within the
    // bounds of the current zoom, not just the dragged one. At 130 degrees those bounds shrink to
    // the centre.
    const Case cases[] = {
        {85, {100, 300}, {1200, 300}, false, false, {-5, -2}},    // far right: x stops at -5
        {85, {1200, 100}, {100, 500}, false, false, {2.5f, -9}},  // far left and up
        {130, {100, 300}, {1200, 100}, false, false, {0, 0}},     // fully zoomed out: pinned
        {85, {100, 300}, {1200, 300}, true, false, {0, 0}},       // a tool is armed
        {85, {640, 714}, {1200, 300}, false, true, {0, 0}},       // begun on the tool bar
    };
    for (const Case& c : cases) {
        this->SetUp();
        this->cam().fieldOfView = c.fov;
        // With a tool armed a one-finger drag belongs to the tool, so the camera must not move.
        if (c.armTool) this->b().press("CircleButton");
        this->pan(c.from, c.to);
        const Vector3 p = this->cam().transform().position();
        EXPECT_NEAR(p.x, c.want.x, 1e-4f) << c.from.toString();
        EXPECT_NEAR(p.y, c.want.y, 1e-4f);
    }
}

// Where a tool button, or the tool bar's background between and above them, takes a touch.
Vector2 centreOf(engine::testing::Harness& h, const std::string& name) {
    engine::GameObject* o = h.find(name);
    // EXPECT and not ASSERT, because gtest's fatal assertions need a function returning void. A
    // missing object therefore reports a failure and yields the zero vector.
    EXPECT_NE(o, nullptr) << name;
    return o ? engine::screenRect(*o).center() : Vector2();
}
const Vector2 kBarBackground(640, 714);

TYPED_TEST(View, StrokeAfterAToolTapDrawsExactlyTheStroke) {
    using Manager = typename TypeParam::Manager;
    const Vector3 from(-2, -1, 0), to(2.5f, 1.5f, 0);
    // With a physics step every fourth frame, the lead frames put the stroke's first frame on and
    // off a step for each wait.
    std::set<std::pair<int, bool>> seen;
    // Tries 13 waits between the button tap and the stroke, each with 4 starting phases, so a
    // touch that closely follows the tap is covered as well as a later one.
    for (int wait = 0; wait <= 12; ++wait) {
        for (int lead = 0; lead < 4; ++lead) {
            this->SetUp();
            auto& h = this->b().h();
            h.frameTime = 0.005f;
            // Moves the rest of the sequence by 0 to 3 frames against the physics steps.
            h.step(lead);
            h.tap(centreOf(h, "SegmentButton"));
            h.step(wait);
            // Read on both sides of the stroke's first frame: if fixedTime moved, a physics step
            // fell in that frame.
            const double before = h.world().time().fixedTime;
            h.touchDown(0, this->b().screenOf(from));
            h.step();
            const bool physics = h.world().time().fixedTime != before;
            seen.insert({wait, physics});
            // The sixth move lands on the end point itself, so the lift below adds no further
            // movement.
            for (int i = 1; i <= 6; ++i) {
                h.touchMove(0, this->b().screenOf(from + (to - from) * (static_cast<float>(i) / 6.f)));
                h.step();
            }
            h.touchUp(0, this->b().screenOf(to));
            h.step(2);
            const std::string which =
                "wait " + std::to_string(wait) + (physics ? ", a physics step" : ", no physics step");
            const auto& steps = Manager::Instance()->steps();
            // Fatal, because the checks below read steps[0].
            ASSERT_EQ(steps.size(), 1u) << which;
            ASSERT_TRUE(steps[0]) << which;
            const auto* line = steps[0]->template getComponent<typename TypeParam::Line>();
            ASSERT_NE(line, nullptr) << which;
            // A start lost on the first frame would show here as a point further along the stroke,
            // since the first move already covers a sixth of it.
            EXPECT_NEAR(line->P()[0].x, from.x, 1e-3f) << which;
            EXPECT_NEAR(line->P()[0].y, from.y, 1e-3f) << which;
            EXPECT_NEAR(line->P()[1].x, to.x, 1e-3f) << which;
            EXPECT_NEAR(line->P()[1].y, to.y, 1e-3f) << which;
            EXPECT_EQ(steps[0]->childCount(), 2u) << which << ": a marker at each end";
            // Two points mean that the tap on the button left none of its own and the start was
            // taken once.
            EXPECT_EQ(Manager::points[0].size(), 2u) << which;
        }
    }
    // Checks the test itself: each wait must have been tried both with and without a physics step
    // on the first frame, or the loops above would prove less than they seem to.
    for (int wait = 0; wait <= 12; ++wait)
        EXPECT_TRUE(seen.count({wait, true}) && seen.count({wait, false})) << "wait " << wait;
}

TYPED_TEST(View, TouchBegunOnTheBarNeverDraws) {
    using W = TypeParam;
    using Manager = typename W::Manager;
    const std::string circle = W::Policy::Names::name(construction::Kind::Circle);
    struct Case {
        const char* name;
        const char* tool;
        bool drawCircleFirst;
        const char* touchOn;  // a button, or null for the bar's background
        Vector3 dragTo;       // where the finger goes on the board before it lifts
    };
    const Case cases[] = {
        {"a segment begun on the bar", "SegmentButton", false, nullptr, {1, -1, 0}},
        {"a segment begun on its own button", "SegmentButton", false, "SegmentButton", {1, -1, 0}},
        {"the circle button tapped again", "CircleButton", true, "CircleButton", {0, 0, 0}},
        {"a selection begun on the bar", "SelectButton", false, nullptr, {2, 0, 0}},
    };
    for (const Case& c : cases) {
        for (int lead = 0; lead < 4; ++lead) {
            this->SetUp();
            auto& h = this->b().h();
            h.frameTime = 0.005f;
            // A snap point for the selection to take.
            Manager::points[0].push_back({2, 0});
            h.tap(centreOf(h, c.tool));
            if (c.drawCircleFirst) {
                // The first drag opens the compass and the second sweeps an arc. The circle tool
                // stays armed after that, so a touch held on the button could sweep another arc if
                // the guard failed.
                this->b().drag({{-2, 0, 0}, {-1, 0, 0}});
                this->b().drag({{-2, -1, 0}, {-1, 0.5f, 0}, {-2, 1, 0}});
            }
            // Taken after the preparation, so the comparisons below cover just the touch that
            // begins on the bar.
            const auto snaps = Manager::points[0];
            const size_t steps = Manager::Instance()->steps().size();
            h.step(lead);
            const Vector2 start = c.touchOn ? centreOf(h, c.touchOn) : kBarBackground;
            // The button tapped again arms a new circle; a finger that leaves the bar presses nothing.
            const bool again = c.drawCircleFirst;
            h.touchDown(0, start);
            h.step();
            // Held, and moved onto the board, over several physics steps.
            for (int i = 1; i <= 12; ++i) {
                // In the repeated-tap case the finger never leaves the button, so its lift counts
                // as a press; in the others it travels onto the board.
                const Vector2 to = again ? start : this->b().screenOf(c.dragTo);
                h.touchMove(0, start + (to - start) * (static_cast<float>(i) / 12.f));
                h.step();
            }
            h.touchUp(0, again ? start : this->b().screenOf(c.dragTo));
            h.step(2);
            const std::string which = std::string(c.name) + ", lead " + std::to_string(lead);
            // For the segment rows this shows that no start or end was added, and for the circle
            // row that no centre or crossing was.
            EXPECT_EQ(Manager::points[0], snaps) << which;
            EXPECT_TRUE(Manager::points[1].empty()) << which;
            const auto& now = Manager::Instance()->steps();
            ASSERT_FALSE(now.empty()) << which;
            ASSERT_TRUE(now.back()) << which;
            // The last step is the armed tool's, untouched: no marker, no record.
            EXPECT_EQ(now.size(), steps + (again ? 1u : 0u)) << which;
            if (again) {
                EXPECT_EQ(now.back()->name, circle) << which;
                // Nor did the earlier circle sweep an arc under the button.
                ASSERT_GE(now.size(), 2u);
                EXPECT_EQ(now[now.size() - 2]->childCount(), 3u) << which << ": two markers and one arc";
            }
            EXPECT_EQ(now.back()->template getComponent<typename W::Line>(), nullptr) << which;
            EXPECT_EQ(now.back()->template getComponent<typename W::Point>(), nullptr) << which;
            EXPECT_EQ(now.back()->template getComponent<typename W::Circle>(), nullptr) << which;
            if (now.back()->name != Manager::Names::name(construction::Kind::SelPoint)) {
                EXPECT_EQ(now.back()->childCount(), 0u) << which;
            }
            // The blocked touch must not use up the tool: it is still armed for the next touch on
            // the board.
            EXPECT_TRUE(Manager::Instance()->CheckAnyObjectIsActive()) << which;
            // Still true although the finger may have ended on the board, because the place where
            // the touch began decides.
            EXPECT_TRUE(Manager::isOnUIElement) << which;
        }
    }
}

TYPED_TEST(View, GuardKeepsItsValueWhileNothingIsHeld) {
    using Manager = typename TypeParam::Manager;
    auto& h = this->b().h();
    // The tap is over before the frames that follow, so the flag must hold its last answer with no
    // finger down and not fall back to false.
    h.tap(kBarBackground);
    h.step(5);
    EXPECT_TRUE(Manager::isOnUIElement);
    // A new touch, begun on the board, is what turns the flag over; lifting it and waiting changes
    // nothing.
    h.touchDown(0, this->b().screenOf({1, 1, 0}));
    h.step();
    EXPECT_FALSE(Manager::isOnUIElement);
    h.touchUp(0, this->b().screenOf({1, 1, 0}));
    h.step(5);
    EXPECT_FALSE(Manager::isOnUIElement);
}

TYPED_TEST(View, SetTextShowsOneLabel) {
    auto* guard =
        this->b().h().find("ConstructionUI")->template getComponent<typename TypeParam::UIManager>();
    ASSERT_NE(guard, nullptr);
    // A lower bound on the labels, so that the loops below cannot pass by running over an empty
    // array.
    ASSERT_GE(guard->TextArray.size(), 10u);
    this->b().press("RayButton");
    // Compares the two truths, so it fails both when the ray's label is off and when some other
    // label is on.
    for (auto& label : guard->TextArray) EXPECT_EQ(label->enabled(), label->gameObject().name == "RayLabel");
    auto& stray = this->b().h().world().createObject("Stray");
    auto* text = stray.template addComponent<engine::Text>();
    // Switched off first, otherwise the last check would pass without SetText doing anything.
    text->setEnabled(false);
    // The label given here is not in TextArray: SetText must still show it and hide the ones that
    // are.
    guard->SetText(text);
    for (auto& label : guard->TextArray) EXPECT_FALSE(label->enabled());
    EXPECT_TRUE(text->enabled());
}

TEST(SceneValues, ReportedWithTheObjectAndDefaulted) {
    // Takes the grade 8 fixture and spoils single values in memory, so the rest of the scene stays
    // a working one.
    auto doc = nlohmann::json::parse(readFixture("workbench_8.json"));
    for (auto& o : doc["objects"]) {
        if (o["name"] != "Workbench") continue;
        for (auto& c : o["components"]) {
            const std::string type = c["type"];
            if (type == "Class8.Construction.ConstructionToolsManager") c["fields"]["pointRadius"] = 14;
            // Replaces the whole fields object, with the limits in the wrong order. Both must then
            // return to their defaults, 40 and 130, not be swapped.
            if (type == "Class8.Construction.PinchZoom") c["fields"] = {{"MinAngle", 90}, {"MaxAngle", 60}};
            if (type == "Class8.Construction.CircleCreator") {
                c["fields"]["RulerScale"] = 0;
                c["fields"]["NoOfSections"] = -5;
            }
        }
    }
    engine::testing::Harness h;
    // No Bench is used here, so the component types are registered by hand before the scene that
    // names them is loaded.
    registerWorkbenchComponentsForTests();
    h.addScene("Bad", doc.dump());
    ASSERT_TRUE(h.loadScene("Bad"));
    auto* m = Class8::Construction::ConstructionToolsManager::Instance();
    EXPECT_FLOAT_EQ(m->pointRadius, 0.5f);
    EXPECT_FLOAT_EQ(m->_PanAndZoom()->MinAngle, 40.f);
    EXPECT_FLOAT_EQ(m->_PanAndZoom()->MaxAngle, 130.f);
    EXPECT_FLOAT_EQ(m->_CreatorCircle()->RulerScale, 0.5f);
    // The section count is corrected like the others, but the loop below asks for no error line
    // about it.
    EXPECT_EQ(m->_CreatorCircle()->NoOfSections, 72);
    // Field and object must appear in the same error line, so that a reader of the log can tell
    // which value to correct.
    for (const char* field : {"'pointRadius'", "'MaxAngle'", "'RulerScale'"}) {
        bool seen = false;
        for (const auto& l : h.log().lines())
            seen = seen || (l.level == engine::LogLevel::Error && l.text.find(field) != std::string::npos &&
                            l.text.find("Workbench") != std::string::npos);
        EXPECT_TRUE(seen) << field;
    }
}

TYPED_TEST(View, TraceLinesOfGradeNine) {
    using W = TypeParam;
    auto* lines = W::Manager::Instance()->_CreatorLine();
    // Set in every grade, so the empty result expected from grades 6 and 8 shows that they write
    // no trace even when asked.
    lines->debugSteps = true;
    const float z = W::Policy::planeZ;
    this->b().press("SegmentButton");
    this->b().drag({{0, 0, 0}, {2, 2, 0}});
    lines->CreateLineSegment({0, 1, z}, {2, 1, z});
    lines->CreateRay({0, -1, z}, {2, -1, z});
    lines->CreateLine({0, -2, z}, {2, -2.5f, z}, nullptr);
    lines->CreateAngleBisector({{3, 0, z}, {3, 3, z}, {6, 3, z}});
    // The first pair comes from the segment drawn by hand; the four calls from code carry "Auto".
    // Each shape writes its start and end before the next begins, and grade 9 must match the whole
    // list in this order.
    const std::vector<std::string> trace = {"## Creating Segment",
                                            "## Creating Segment Done",
                                            "## Creating Auto Segment",
                                            "## Creating Auto Segment Done",
                                            "## Creating Auto Ray",
                                            "## Creating Auto Ray Done",
                                            "## Creating Auto Line",
                                            "## Creating Auto Line Done",
                                            "## Creating Auto Angle Bisector",
                                            "## Creating Auto Angle Bisector Done"};
    std::vector<std::string> got;
    for (const auto& l : this->b().h().log().lines())
        if (l.text.rfind("##", 0) == 0) got.push_back(l.text);
    if (W::Policy::nine)
        EXPECT_EQ(got, trace);
    else
        EXPECT_TRUE(got.empty());
}

// A point placed at the centre or near a corner of the screen stands under the finger on the
// grade's drawing plane, with the camera where the scene puts it and pulled back.
TYPED_TEST(View, PointLandsUnderTheFinger) {
    using Manager = typename TypeParam::Manager;
    // The centre and four outer positions. The lower ones stop at y = 560, well clear of the tool
    // bar's background at 714, where a touch would be blocked.
    const Vector2 touches[] = {{640, 360}, {40, 40}, {1240, 40}, {40, 560}, {1240, 560}};
    for (float cameraZ : {-10.f, -16.f}) {
        for (Vector2 at : touches) {
            this->SetUp();
            // The camera moves before the touch, so the conversion from screen to plane must use
            // its present position. A distance fixed for z = -10 would miss at -16, most visibly
            // near the corners.
            this->cam().transform().setPosition({0, 0, cameraZ});
            this->b().press("PointButton");
            auto& h = this->b().h();
            h.touchDown(0, at);
            h.step();
            h.touchUp(0, at);
            h.step(2);
            const std::string which = at.toString() + " from z " + std::to_string(cameraZ);
            ASSERT_EQ(Manager::Instance()->steps().size(), 1u) << which;
            engine::GameObject& marker = *Manager::Instance()->steps()[0];
            const auto* record = marker.template getComponent<typename TypeParam::Point>();
            ASSERT_NE(record, nullptr) << which;
            const Vector3 p = marker.transform().position();
            EXPECT_FLOAT_EQ(p.z, this->b().planeZ()) << which;
            EXPECT_FLOAT_EQ(record->point().x, p.x) << which;
            EXPECT_FLOAT_EQ(record->point().y, p.y) << which;
            // Projects the marker back to the screen, which checks the placement without repeating
            // the calculation that produced it; 0.05 is in pixels.
            const Vector3 seen = this->cam().worldToScreenPoint(p);
            EXPECT_NEAR(seen.x, at.x, 0.05f) << which;
            EXPECT_NEAR(seen.y, at.y, 0.05f) << which;
        }
    }
}

// The compass opened but no arc swept yet: the step has no record, so undo reports it with the
// circle's line and takes the step away; the centre and radius end it had added stay snap points.
TYPED_TEST(View, UndoOfACircleBeforeItsArc) {
    using Manager = typename TypeParam::Manager;
    this->b().press("CircleButton");
    this->b().drag({{-1, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    // The centre and the radius end. No snap points were set, so they are the touch positions
    // themselves.
    ASSERT_EQ(Manager::points[0].size(), 2u);
    Manager::Instance()->UndoSteps();
    // Counted, because the message must appear once and no other error beside it; each error line
    // is also compared in full.
    int errors = 0;
    for (const auto& l : this->b().h().log().lines())
        if (l.level == engine::LogLevel::Error) {
            EXPECT_EQ(l.text, "Error: Component \"Circle\" Not Found in UnDoing Steps.");
            ++errors;
        }
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(Manager::Instance()->steps().empty());
    EXPECT_FALSE(Manager::Instance()->CheckAnyObjectIsActive());
    EXPECT_EQ(Manager::points[0].size(), 2u);
    // One more frame before looking the object up by name, so that its removal has taken effect in
    // the world and not just in the step list.
    this->b().h().step();
    EXPECT_EQ(this->b().h().find(TypeParam::Policy::Names::name(construction::Kind::Circle)), nullptr);
}

TYPED_TEST(View, UndoErrorsOfUnfinishedSteps) {
    struct Case {
        const char* button;
        const char* error;
    };
    // The message names the record the step should have carried and not the button: selecting
    // reports "Selection", and copying reports "Circle" like the plain compass.
    const Case cases[] = {
        {"PointButton", "Error: Component \"Point\" Not Found in UnDoing Steps."},
        {"SelectButton", "Error: Component \"Selection\" Not Found in UnDoing Steps."},
        {"SegmentButton", "Error: Component \"Line\" Not Fund in UnDoing Steps."},
        {"CopyButton", "Error: Component \"Circle\" Not Found in UnDoing Steps."},
    };
    for (const Case& c : cases) {
        this->SetUp();
        // No touch follows the press, so each step is undone with no record on it. The tool must
        // still be disarmed and the step removed.
        this->b().press(c.button);
        TypeParam::Manager::Instance()->UndoSteps();
        EXPECT_TRUE(this->b().h().log().contains(engine::LogLevel::Error, c.error)) << c.button;
        EXPECT_FALSE(TypeParam::Manager::Instance()->CheckAnyObjectIsActive());
        EXPECT_TRUE(TypeParam::Manager::Instance()->steps().empty());
    }
}

}  // namespace

namespace {

TEST(ConstructionLearn, InfoButtonGrowsAndOpensItsPanel) {
    Bench bench(8);
    auto& h = bench.h();
    engine::GameObject* button = h.find("InfoButton");
    ASSERT_NE(button, nullptr);
    engine::GameObject* panel = h.find("ConstructionUI")->findDescendant("InfoPanel");
    ASSERT_NE(panel, nullptr);
    // The panel must start hidden, or the check after the click would prove nothing.
    EXPECT_FALSE(panel->activeSelf());
    const Vector2 at = bench.screenOf(button->transform().position());
    h.world().input().mouseMove(at);
    // Hovering alone enlarges the button to 1.2; the click comes later, so the two effects are
    // checked apart.
    h.step(2);
    EXPECT_FLOAT_EQ(button->transform().localScale.x, 1.2f);
    h.click(at);
    h.step();
    EXPECT_TRUE(panel->activeSelf());
    auto* info = panel->findDescendant("InfoText")->getComponent<engine::Text>();
    EXPECT_NE(info->text.find("compass"), std::string::npos);
    // Moves the pointer to a corner: the size must return to 1 once the pointer has left, even
    // though the click has opened the panel.
    h.world().input().mouseMove({10, 10});
    h.step(2);
    EXPECT_FLOAT_EQ(button->transform().localScale.x, 1.f);
}

}  // namespace

namespace {

TEST(GradeNineCompass, CircleFromCodeOnlyWarns) {
    Bench bench(9);
    auto* compass = Class9::Construction::ConstructionToolsManager::Instance()->_CreatorCircle();
    ASSERT_NE(compass, nullptr);
    // In grade 9 this call draws nothing: it logs a warning that repeats the radius, adds no step
    // or snap point, and leaves the compass unarmed.
    compass->CreateCircle(2.f, {1, 1, -1});
    EXPECT_TRUE(bench.h().log().contains(engine::LogLevel::Warning, "CreateCircle(2, "));
    EXPECT_TRUE(Class9::Construction::ConstructionToolsManager::Instance()->steps().empty());
    EXPECT_TRUE(Class9::Construction::ConstructionToolsManager::points[0].empty());
    EXPECT_FALSE(compass->createCircle());
}

}  // namespace
