// The tools driven by scripted touches on each grade's fixture board.

#include <gtest/gtest.h>

#include "workbench_fixture.h"
#include "workbench_grades.h"

using construction::Kind;
using engine::Vector2;
using engine::Vector3;
using namespace workbench_test;

namespace {

// Drives each tool with scripted touches on every grade's fixture board and checks the step it
// leaves, its record component, the snap and selection lists, and what undo takes back. A test
// fills the static lists, presses a tool button, drags or taps in board coordinates, then looks at
// the last step: a record on it means the gesture was completed. The lists belong to the Manager
// type and not to the bench, so table tests call SetUp again for each row. Later tests cover
// cancelled touches, switching tools, clearing, and a given figure that undo must not remove.
template <class W>
class Gestures : public ::testing::Test {
  protected:
    using Manager = typename W::Manager;
    using Names = typename W::Policy::Names;
    static constexpr bool nine = W::Policy::nine;

    // The old bench is destroyed before the new one is built; assigning straight away would keep
    // both alive for a moment around the same Manager statics. The UI flag is static too, so it
    // would carry over from the previous row unless it is cleared here.
    void SetUp() override {
        bench_.reset();
        bench_ = std::make_unique<Bench>(gradeOf<W>());
        Manager::isOnUIElement = false;
    }
    Bench& b() { return *bench_; }
    Manager& m() { return *Manager::Instance(); }
    // A reference to the manager's own list, so a test that assigns to it sets the snap points the
    // tools will see.
    auto& snap() { return Manager::points[0]; }
    auto& selected() { return Manager::points[1]; }
    // Null when there are no steps, which the two helpers below rely on.
    engine::GameObject* last() { return m().steps().empty() ? nullptr : m().steps().back().get(); }
    bool lastIs(Kind kind) { return last() && last()->name == Names::name(kind); }
    // Null when there is no step and also when the last step lacks the component. A tool's step
    // exists from the button press but gets its record on completion, so null also stands for an
    // unfinished gesture.
    template <class R>
    R* record() {
        return last() ? last()->template getComponent<R>() : nullptr;
    }
    static void near(Vector2 got, Vector2 want, float tol = 1e-3f) {
        EXPECT_NEAR(got.x, want.x, tol);
        EXPECT_NEAR(got.y, want.y, tol);
    }

    std::unique_ptr<Bench> bench_;
};
TYPED_TEST_SUITE(Gestures, Grades);

TYPED_TEST(Gestures, PointTools) {
    using W = TypeParam;
    using Point = typename W::Point;
    struct Row {
        const char* name;
        const char* button;
        Kind kind;
        std::vector<Vector2> snapBefore;
        std::vector<Vector2> selectedBefore;
        // One inner list is one drag from touch down to lift; a row with two lists makes two
        // separate gestures with the same armed tool.
        std::vector<std::vector<Vector3>> touches;
        bool finished;
        // Not compared when the row expects no record, so those rows leave it empty.
        Vector2 at;  // the record's point
        // Chooses the list that must grow by the record's point; the other one must stay as it
        // was.
        bool intoSelected;
        bool gradeNineOnly = false;
    };
    // The refused rows show what keeps a tool armed: lifting away from a snap point, choosing a
    // point already selected, or giving the same midpoint end twice. In the second intersection
    // row the touch at (3, 3) does nothing, and the next, 0.22 from (1, 1), lands exactly on it.
    // With the origin as an end, grade 9 alone finishes, at half of (4, 2), which is (2, 1).
    const std::vector<Row> rows = {
        {"free point",
         "PointButton",
         Kind::Point,
         {{2.3f, -1.f}},
         {},
         {{{0, 0, 0}, {2.34f, -1.1f, 0}}},
         true,
         {2.34f, -1.1f},
         false},
        {"intersection, unsnapped lift refused",
         "CrossButton",
         Kind::Intersection,
         {{1, 1}},
         {},
         {{{0.9f, 1.1f, 0}, {3, 3, 0}}},
         false,
         {},
         false},
        {"intersection",
         "CrossButton",
         Kind::Intersection,
         {{1, 1}},
         {},
         {{{3, 3, 0}}, {{1.2f, 1.1f, 0}}},
         true,
         {1, 1},
         false},
        {"selection refuses a selected point",
         "SelectButton",
         Kind::SelPoint,
         {{1, 1}, {3, 0}},
         {{1, 1}},
         {{{1.1f, 1, 0}}},
         false,
         {},
         true},
        {"selection",
         "SelectButton",
         Kind::SelPoint,
         {{1, 1}, {3, 0}},
         {{1, 1}},
         {{{1.1f, 1, 0}}, {{3.1f, 0, 0}}},
         true,
         {3, 0},
         true},
        {"midpoint",
         "MidpointButton",
         Kind::MidPoint,
         {{0, 2}, {0, -2}},
         {},
         {{{0.1f, 2, 0}}, {{0, -2.1f, 0}}},
         true,
         {0, 0},
         false},
        {"midpoint, same point twice",
         "MidpointButton",
         Kind::MidPoint,
         {{0, 2}, {0, -2}},
         {},
         {{{0.1f, 2, 0}}, {{0, 2.1f, 0}}},
         false,
         {},
         false},
        {"midpoint, the origin",
         "MidpointButton",
         Kind::MidPoint,
         {{0, 0}, {4, 2}},
         {},
         {{{0.1f, 0, 0}}, {{4, 2.1f, 0}}},
         W::Policy::nine,
         {2, 1},
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        this->SetUp();
        this->snap() = row.snapBefore;
        this->selected() = row.selectedBefore;
        this->b().press(row.button);
        // The press alone has already made the step, before any touch reaches the board.
        ASSERT_TRUE(this->lastIs(row.kind));
        EXPECT_TRUE(this->m().CheckAnyObjectIsActive());
        for (const auto& path : row.touches) this->b().drag(path);
        auto* rec = this->template record<Point>();
        EXPECT_EQ(rec != nullptr, row.finished);
        // A finished tool disarms itself and a refused gesture leaves it armed, so this is the
        // opposite of having a record.
        EXPECT_EQ(this->m().CheckAnyObjectIsActive(), !row.finished);
        auto wantSnap = row.snapBefore;
        auto wantSel = row.selectedBefore;
        // The position is checked with a tolerance, but the record's own value goes into the
        // expected list. That lets the list comparison below stay exact despite the trip through
        // screen coordinates.
        if (rec) {
            this->near(rec->point(), row.at);
            (row.intoSelected ? wantSel : wantSnap).push_back(rec->point());
            const Vector3 marker = this->last()->transform().position();
            // A midpoint's marker sits at z = -1 in every grade, the other markers on the grade's
            // drawing plane.
            EXPECT_FLOAT_EQ(marker.z, row.kind == Kind::MidPoint ? -1.f : W::Policy::planeZ);
        }
        EXPECT_TRUE(sameBits(this->snap(), wantSnap));
        EXPECT_TRUE(sameBits(this->selected(), wantSel));
        // Both selection rows begin with a touch near (1, 1), so both must log this line, even the
        // row where the point is refused.
        if (row.intoSelected && !W::Policy::nine) {
            EXPECT_TRUE(this->b().h().log().contains("(1.0, 1.0) : SubmitPoint"));
        }
        // Undo leaves both lists as they were.
        this->m().UndoSteps();
        EXPECT_TRUE(sameBits(this->snap(), row.snapBefore));
        EXPECT_TRUE(sameBits(this->selected(), row.selectedBefore));
        EXPECT_FALSE(this->m().CheckAnyObjectIsActive());
        // Without a record undo has no point to take back; it still removes the step, but reports
        // the absent component.
        if (!rec) {
            EXPECT_TRUE(this->b().h().log().contains(engine::LogLevel::Error, "Not Found in UnDoing Steps."));
        }
    }
}

TYPED_TEST(Gestures, IntersectionMarkerJumpsOnlyToSnapPoints) {
    this->snap() = {{1, 1}};
    this->b().press("CrossButton");
    engine::GameObject* marker = this->last();
    // A touch is seen when a frame runs, so each change of the finger is followed by a step before
    // the marker is read.
    this->b().h().touchDown(0, this->b().screenOf({1.2f, 1.1f, 0}));
    this->b().h().step();
    this->near({marker->transform().position().x, marker->transform().position().y}, {1, 1}, 1e-6f);
    // (3, 3) is far from the one snap point, so the marker must stay on (1, 1) and not follow the
    // finger.
    this->b().h().touchMove(0, this->b().screenOf({3, 3, 0}));
    this->b().h().step();
    this->near({marker->transform().position().x, marker->transform().position().y}, {1, 1}, 1e-6f);
}

TYPED_TEST(Gestures, SegmentRayAndLine) {
    using W = TypeParam;
    using Line = typename W::Line;
    const float z = W::Policy::planeZ;
    struct Row {
        const char* button;
        Kind kind;
        // Its length is what the test reads: 2 positions for a segment, 3 for a ray, 4 for a line.
        // The empty entries hold the places of the far ends.
        std::vector<Vector3> polyline;
    };
    const Row rows[] = {
        {"SegmentButton", Kind::Segment, {{-2, 0, z}, {2, 1, z}}},
        {"RayButton", Kind::Ray, {{-2, 0, z}, {2, 1, z}, {}}},
        {"LineButton", Kind::Line, {{-2, 0, z}, {2, 1, z}, {}, {}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.button);
        this->SetUp();
        this->snap() = {{-2, 0}, {2, 1}, {5, 5}};
        const auto before = this->snap();
        this->b().press(row.button);
        // Starts near a snap point, passes an unsnapped middle, lifts near the other.
        this->b().drag({{-1.8f, 0.1f, 0}, {0.5f, -1.5f, 0}, {2.1f, 1.1f, 0}});
        ASSERT_TRUE(this->lastIs(row.kind));
        auto* rec = this->template record<Line>();
        ASSERT_NE(rec, nullptr);
        // Exact, because a snapped end takes the stored snap point and not the touch, which was up
        // to 0.22 away from it.
        EXPECT_TRUE(sameBits({rec->P()[0], rec->P()[1]}, {{-2, 0}, {2, 1}}));
        auto* ray = this->m()._CreatorLine()->Ray0.get();
        ASSERT_EQ(ray->positionCount(), static_cast<int>(row.polyline.size()));
        EXPECT_FLOAT_EQ(ray->getPosition(0).x, -2.f);
        EXPECT_FLOAT_EQ(ray->getPosition(1).y, 1.f);
        EXPECT_FLOAT_EQ(ray->getPosition(1).z, z);
        // A ray and a line both keep the far end beyond the second point at index 2, so one check
        // serves the two.
        if (row.kind != Kind::Segment) {
            const Vector3 far = construction::farEnd({-2, 0, z}, {2, 1, z});
            EXPECT_FLOAT_EQ(ray->getPosition(2).x, far.x);
        }
        EXPECT_EQ(this->last()->childCount(), 2u);  // the two end markers
        EXPECT_FALSE(this->m().CheckAnyObjectIsActive());
        // The ends are appended even though equal points are already there: 3 entries become 5.
        // Undo must remove the two new ones and leave the equal older ones.
        auto after = before;
        after.push_back({-2, 0});
        after.push_back({2, 1});
        EXPECT_TRUE(sameBits(this->snap(), after));
        this->m().UndoSteps();
        EXPECT_TRUE(sameBits(this->snap(), before));
    }
}

// No snap points are set here, so both ends stay where the finger was, within the small error of
// going to screen coordinates and back.
TYPED_TEST(Gestures, UnsnappedEndKeepsTheTouch) {
    this->b().press("SegmentButton");
    this->b().drag({{0.3f, 0.2f, 0}, {2.5f, -1.5f, 0}});
    auto* rec = this->template record<typename TypeParam::Line>();
    ASSERT_NE(rec, nullptr);
    this->near(rec->P()[0], {0.3f, 0.2f}, 2e-3f);
    this->near(rec->P()[1], {2.5f, -1.5f}, 2e-3f);
}

TYPED_TEST(Gestures, CancelledTouchRestartsTheStep) {
    this->snap() = {{-2, 0}, {2, 0}};
    this->b().press("SegmentButton");
    this->b().h().touchDown(0, this->b().screenOf({-2, 0.1f, 0}));
    this->b().h().step();
    this->b().h().world().input().touchCancel(0);
    this->b().h().step();
    this->b().h().step();
    // This drag starts at the other snap point, so P()[0] shows whether the step began afresh or
    // went on from the cancelled start.
    this->b().drag({{2, 0.1f, 0}, {-2, -0.1f, 0}});
    auto* rec = this->template record<typename TypeParam::Line>();
    ASSERT_NE(rec, nullptr);
    this->near(rec->P()[0], {2, 0}, 1e-6f);
    EXPECT_EQ(this->last()->childCount(), 3u);  // both start markers and the end marker
    // The list went from 2 points to 3 with the cancelled start and to 5 with the finished
    // segment; undo removes the last two.
    this->m().UndoSteps();
    // The first start point stays in the snap list.
    EXPECT_TRUE(sameBits(this->snap(), {{-2, 0}, {2, 0}, {-2, 0}}));
}

TYPED_TEST(Gestures, BisectorByTaps) {
    using W = TypeParam;
    // In tapping order these are a point on one arm, the vertex, and a point on the other arm.
    this->snap() = {{6, 1}, {1, 1}, {1, 6}};
    const auto before = this->snap();
    this->b().press("BisectorButton");
    this->b().tap({6.1f, 1, 0});
    this->b().tap({4, -3, 0});  // misses every snap point: discarded
    this->b().tap({1, 1.1f, 0});
    // Two taps have counted so far, since the one at (4, -3) was dropped; the record appears with
    // the third that counts.
    EXPECT_EQ(this->template record<typename W::Line>(), nullptr);
    this->b().tap({1.1f, 6, 0});
    auto* rec = this->template record<typename W::Line>();
    ASSERT_NE(rec, nullptr);
    // P()[0] is the far end behind the vertex. It lies 38 unit steps from the bisector point (3.5,
    // 3.5) along the diagonal: 3.5 - 38 * 0.70711 = -23.37.
    this->near(rec->P()[0], {-23.37006f, -23.37006f}, 1e-3f);
    this->near(rec->P()[1], {1, 1}, 1e-6f);
    EXPECT_TRUE(this->b().h().log().contains(" Angle Bisector Called"));
    this->m().UndoSteps();
    // Undo takes back the record's vertex; the bisector point M stays.
    auto left = before;
    left.push_back({3.5f, 3.5f});
    ASSERT_EQ(this->snap().size(), left.size());
    this->near(this->snap().back(), {3.5f, 3.5f}, 1e-5f);
}

TYPED_TEST(Gestures, CircleAndArcs) {
    using W = TypeParam;
    using Circle = typename W::Circle;
    // Gives the circle something to cross. The copy below is taken after it, so the segment's two
    // ends count as already present.
    this->m()._CreatorLine()->CreateLineSegment({-2, 0, W::Policy::planeZ}, {2, 0, W::Policy::planeZ});
    const auto before = this->snap();
    this->b().press("CircleButton");
    // The first drag opens the compass: it starts near (-2, 0) and lifts near (2, 0), giving
    // radius 4. The circle is drawn, but no record exists until an arc is swept.
    this->b().drag({{-1.9f, 0.1f, 0}, {0, 2, 0}, {2.1f, 0, 0}});
    auto* compass = this->m()._CreatorCircle();
    EXPECT_EQ(compass->stepNo, construction::ArcSteps::Arc);
    EXPECT_FLOAT_EQ(compass->radius, 4.f);
    EXPECT_EQ(compass->Circle0->positionCount(), 36);
    EXPECT_EQ(this->template record<Circle>(), nullptr);
    // An arc above the right end.
    this->b().drag({{1.2f, 2.5f, 0}, {2, 3, 0}, {2.5f, 2.5f, 0}});
    auto* rec = this->template record<Circle>();
    ASSERT_NE(rec, nullptr);
    EXPECT_FLOAT_EQ(rec->_Radius(), 4.f);
    EXPECT_NE(this->last()->findChild("Arc0"), nullptr);
    EXPECT_GT(compass->Arc->positionCount(), 0);
    // A circle about one end of the segment crosses its line there and at the far side.
    const auto& s = this->snap();
    // The four new points are the centre, the radius end and two crossings. A circle of radius 4
    // about (-2, 0) meets the x axis at -6 and 2, yet grades 6 and 8 list the centre itself in
    // place of -6.
    ASSERT_EQ(s.size(), before.size() + 4);
    if (W::Policy::nine) {
        this->near(s[s.size() - 2], {-6, 0}, 1e-5f);
    } else {
        this->near(s[s.size() - 2], {-2, 0}, 1e-5f);
    }
    this->near(s.back(), {2, 0}, 1e-5f);
    // A second arc: grade 9 records the circle again.
    this->b().drag({{-2, -3, 0}, {0, -3.5f, 0}});
    // In grade 9 this second record goes with two more crossings in the snap list, which explains
    // the different count after undo.
    EXPECT_EQ(this->last()->template getComponents<Circle>().size(), W::Policy::nine ? 2u : 1u);
    EXPECT_NE(this->last()->findChild("Arc1"), nullptr);
    EXPECT_TRUE(compass->createCircle());  // the compass stays armed
    this->m().UndoSteps();
    if (W::Policy::nine) {
        EXPECT_EQ(this->snap().size(), before.size() + 2);  // the second arc's crossings stay
    } else {
        EXPECT_TRUE(sameBits(this->snap(), before));
    }
}

TYPED_TEST(Gestures, CopyCircleSnapsDuringMove) {
    using W = TypeParam;
    this->snap() = {{0, 0}, {3, 0}, {6, 2}};
    const auto before = this->snap();
    this->b().press("CopyButton");
    // The centre lands on the nearest snap point though the touch is outside the snap radius.
    this->b().drag({{0.7f, 0.7f, 0}, {2, 0.5f, 0}, {3.1f, 0.1f, 0}});
    auto* compass = this->m()._CreatorCircle();
    // Copying has a stage that the plain circle lacks: after the radius is taken, the next drag
    // moves the circle before arcs can be drawn.
    EXPECT_EQ(compass->stepNo, construction::ArcSteps::Move);
    EXPECT_FLOAT_EQ(compass->radius, 3.f);
    // Carries the circle to the snap point (6, 2), and the radius end follows to (6 + 3, 2).
    this->b().drag({{1, 1, 0}, {4, 2, 0}, {6.9f, 3.1f, 0}});
    EXPECT_EQ(compass->stepNo, construction::ArcSteps::Arc);
    this->near(this->snap()[3], {6, 2}, 1e-5f);
    this->near(this->snap()[4], {9, 2}, 1e-5f);
    this->b().drag({{6, 5.5f, 0}, {8, 5, 0}});
    auto* rec = this->template record<typename W::Circle>();
    ASSERT_NE(rec, nullptr);
    // Compared exactly: the record must hold the same floats as the snap list, and the undo check
    // below is bit for bit as well.
    EXPECT_EQ(rec->_Center().x, this->snap()[3].x);
    EXPECT_EQ(rec->_EndPoint().x, this->snap()[4].x);
    this->m().UndoSteps();
    EXPECT_TRUE(sameBits(this->snap(), before));
}

TYPED_TEST(Gestures, ClearAllDisarmsEveryTool) {
    for (const char* button :
         {"PointButton", "CrossButton", "SelectButton", "MidpointButton", "SegmentButton", "RayButton",
          "LineButton", "BisectorButton", "CircleButton", "CopyButton"}) {
        SCOPED_TRACE(button);
        this->SetUp();
        // Points lie under the touches below, so a tool left armed would have something to snap to
        // and would show up as a step, a point or an error.
        this->snap() = {{1, 1}, {-1, 1}, {1, -1}};
        this->b().press(button);
        this->m().ClearAll();
        EXPECT_FALSE(this->m().CheckAnyObjectIsActive());
        // A drag and a tap are both tried, because the bisector works by taps and the segment
        // tools by a drag.
        this->b().drag({{1, 1, 0}, {-1, 1, 0}});
        this->b().tap({1, -1, 0});
        EXPECT_TRUE(this->m().steps().empty());
        EXPECT_TRUE(this->snap().empty());
        EXPECT_EQ(this->b().h().log().count(engine::LogLevel::Error), 0u);
    }
}

TYPED_TEST(Gestures, DroppedStepKeepsItsStartPoint) {
    this->snap() = {{-2, 0}};
    this->b().press("SegmentButton");
    this->b().h().touchDown(0, this->b().screenOf({-2, 0.1f, 0}));
    this->b().h().step();
    // A Ref tests false once its object is destroyed, where a raw pointer would be left dangling.
    engine::Ref<engine::GameObject> segment = this->last();
    // Pressed while the finger still holds the unfinished segment; the circle's step takes the
    // segment's place, so the count stays 1.
    this->b().press("CircleButton");
    this->b().h().step();
    EXPECT_FALSE(segment);
    EXPECT_EQ(this->m().steps().size(), 1u);
    // The second entry was added when the segment's start snapped at touch down. Dropping the step
    // does not take it back.
    EXPECT_TRUE(sameBits(this->snap(), {{-2, 0}, {-2, 0}}));
    EXPECT_FALSE(this->m()._CreatorLine()->createLineSegment());
}

}  // namespace

namespace {

// What the task banks call: a given figure protected from undo, then the student's steps.
TYPED_TEST(Gestures, GivenFigureOfATask) {
    using W = TypeParam;
    const float z = W::Policy::planeZ;
    auto& m = this->m();
    m.ClearAll();
    m._CreatorLine()->CreateLineSegment({0, 2, z}, {0, -2, z});
    // The ray starts on the segment, so crossings may be listed too; that is why the snap count
    // below is only a lower bound.
    m._CreatorLine()->CreateRay({0, 0, z}, {3, 0, z});
    engine::GameObject* vertex = m._CreatorPoint()->CreatePoint({1, 1, z}, nullptr, false, true);
    // Undo stops once no more than this many steps remain, which keeps the figure's three steps.
    m.questionObjectCount = 3;
    ASSERT_EQ(m.steps().size(), 3u);
    EXPECT_TRUE(this->lastIs(Kind::Point));
    EXPECT_NE(vertex->template getComponent<typename W::Point>(), nullptr);
    EXPECT_FLOAT_EQ(vertex->transform().position().z, z);
    // The segment's ends first, in order; the vertex is no snap point.
    ASSERT_GE(this->snap().size(), 4u);
    EXPECT_TRUE(sameBits({this->snap()[0], this->snap()[1]}, {{0, 2}, {0, -2}}));
    for (const auto& p : this->snap()) EXPECT_FALSE(p.x == 1 && p.y == 1);
    const auto given = this->snap();
    m.UndoSteps();
    EXPECT_EQ(m.steps().size(), 3u);
    // A student's selection on the ray's end, then undone: only it goes.
    this->b().press("SelectButton");
    this->b().tap({3.1f, 0.1f, 0});
    ASSERT_EQ(this->selected().size(), 1u);
    this->near(this->selected()[0], {3, 0}, 1e-6f);
    m.UndoSteps();
    EXPECT_TRUE(this->selected().empty());
    EXPECT_EQ(m.steps().size(), 3u);
    EXPECT_TRUE(sameBits(this->snap(), given));
    // Clearing ignores the protection and removes the given figure as well, but leaves the count
    // at 3.
    m.ClearAll();
    EXPECT_TRUE(m.steps().empty());
    EXPECT_TRUE(this->snap().empty());
    EXPECT_EQ(m.questionObjectCount, 3);
}

}  // namespace
