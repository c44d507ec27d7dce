/*
 * Plays the quadrilateral puzzles of two grades through one templated driver that works with the
 * pointer. A figure is solved in a fixed order: its pieces are dragged to their places, it glides
 * aside, and then its word groups appear from the last to the first, each with dots to be linked
 * to named parts. Finishing the last group opens the next figure, and the last figure wins. These
 * steps are separated by delays, so the driver has to let time pass between them. Other tests
 * cover snapping, scattering, the clock and the contact rules for the dots.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"
#include "maths/geometry/quadrilateral_puzzle/quadrilateral_puzzle.h"
#include "maths/geometry/register_geometry.h"
#include "tests/kit/support/activity_harness.h"
#include "tests/maths/geometry/common/puzzle_grip.h"

namespace {

using engine::Vector3;

// The parts each word group's dots belong on, by figure, in the order of the figure's groups.
// A group of several takes its dots in any order; the rectangle's two right angles may be any two.
const std::map<std::string, std::vector<std::vector<std::string>>>& groupTargets() {
    // The middle index is the group's index, which counts down during play. For the parallelogram
    // the game therefore asks index 2 first, the sides AB and CD, and index 0, the diagonal AC,
    // last. The table is static, so references into it stay valid.
    static const std::map<std::string, std::vector<std::vector<std::string>>> table = {
        {"Parallelogram", {{"AC"}, {"AngleA", "AngleC"}, {"AB", "CD"}}},
        {"Rhombus", {{"BD"}, {"AngleB", "AngleD"}, {"AB", "BC"}}},
        {"Trapezium", {{"AC"}, {"AngleA", "AngleB"}, {"BC", "DA"}}},
        {"Rectangle", {{"BD"}, {"AngleA", "AngleB", "AngleC", "AngleD"}, {"BC", "DA"}}},
        {"Square", {{"AC"}, {"AngleA", "AngleC"}, {"AB", "BC"}}},
    };
    return table;
}

// The puzzle of one grade's chapter, played through the pointer.
template <class Grade>
class Puzzle {
  public:
    using Manager = typename Grade::Manager;
    using Figure = typename Grade::Figure;
    using Pieces = typename Grade::Pieces;
    using Link = typename Grade::Link;

    Puzzle(const std::string& chapter, const std::string& scene) {
        registerGeometryComponents(engine::registry());
        EXPECT_TRUE(a.addChapter(chapter));
        EXPECT_TRUE(a.open(scene));
    }

    // Searches the world on each call, so it finds the new manager after a reload; the scene must
    // contain one, since the result is dereferenced at once.
    Manager& manager() { return *a.world().template findObjectOfType<Manager>(); }
    Figure& figure(int i) { return *manager().ListObjects.at(static_cast<size_t>(i)); }
    // The list shrinks during play because a placed piece loses its component. An empty list means
    // that the figure is complete.
    std::vector<Pieces*> pieces(Figure& f) { return f.Pieces->template getComponentsInChildren<Pieces>(); }
    engine::GameObject& group(Figure& f, int k) { return f.Links->child(static_cast<size_t>(k)); }
    // The name must be that of an existing child, as the result is dereferenced without a check.
    engine::GameObject& part(Figure& f, const std::string& name) { return *f.Details->findChild(name); }

    // Presses on `from`, moves to `to` (world points) and lets go.
    void drag(const Vector3& from, const Vector3& to) {
        engine::Camera* camera = engine::Camera::main();
        // Both ends are projected once at the start, which relies on the camera standing still
        // during the drag.
        const Vector3 s = camera->worldToScreenPoint(from);
        const Vector3 e = camera->worldToScreenPoint(to);
        const engine::Vector2 p0(s.x, s.y), p1(e.x, e.y);
        // The mouse and the touch are moved together, here and in the loop, so that code reading
        // either of them sees the same drag.
        a.world().input().mouseMove(p0);
        a.harness().touchDown(0, p0);
        a.frames();
        // Six steps with a frame after each let the game follow the movement; the last step has
        // the fraction 6/6 and lands exactly on the end point.
        for (int i = 1; i <= 6; ++i) {
            const engine::Vector2 p = p0 + (p1 - p0) * (static_cast<float>(i) / 6.f);
            a.world().input().mouseMove(p);
            a.harness().touchMove(0, p);
            a.frames();
        }
        a.harness().touchUp(0, p1);
        a.frames();
    }
    // Drags a piece by a point of it that a press reaches, by the way from its centre to `to`.
    void dragPiece(Pieces& piece, const Vector3& to) {
        // The press point may lie off the piece's centre, so the same shift is applied to both
        // ends. With the centre at x = 2, the grip at 2.3 and the goal at 5, the pointer goes from
        // 2.3 to 5.3 and the centre arrives at 5.
        const Vector3 from = geometry_test::grip(piece.gameObject());
        drag(from, from + (to - piece.transform().position()));
    }
    // The uppermost pieces first: a placed piece no longer covers the others. The list is taken
    // again after every drag, since a press may reach, place and so remove another piece.
    void placeAll(Figure& f) {
        // The limit ends the loop when a piece cannot be placed; the test then fails on its own
        // checks instead of hanging.
        for (int tries = 0; tries < 64; ++tries) {
            const auto list = pieces(f);
            if (list.empty()) return;
            // If no piece can be reached, the first one is tried anyway.
            Pieces* next = list.front();
            for (Pieces* p : list)
                if (geometry_test::reachable(p->gameObject())) {
                    next = p;
                    break;
                }
            dragPiece(*next, next->initPos);
        }
    }
    // The parts the group on show takes.
    const std::vector<std::string>& targets(Figure& f) {
        // WordsLength is the index of the group on show, so the answer changes as soon as the game
        // moves on. A figure whose name is missing from the table makes at() throw.
        return groupTargets().at(f.gameObject().name).at(static_cast<size_t>(f.WordsLength));
    }
    // Each dot of the group on show onto its part: the group's parts in order, or from the last.
    void linkGroup(Figure& f, bool fromTheLast = false) {
        const std::vector<std::string> parts = targets(f);
        for (size_t j = 0; j < f.curruntList.size(); ++j) {
            // Counting from the end matters when there are more parts than dots. The rectangle's
            // two right-angle dots take AngleA and AngleB in order, but AngleD and AngleC from the
            // last.
            const std::string& name = fromTheLast ? parts.at(parts.size() - 1 - j) : parts.at(j);
            drag(f.curruntList[j]->transform().position(), part(f, name).transform().position());
        }
    }
    void solve(Figure& f) {
        placeAll(f);
        // The word groups appear only after the glide, and linking before that would find no dots
        // on show.
        a.seconds(1.5f);
        for (size_t k = 0; k < f.Words.size(); ++k) {
            linkGroup(f);
            // The next group comes a second after the last link, so 1.2 seconds brings it up, or
            // the next figure after the final group.
            a.seconds(1.2f);
        }
    }

    kit_test::ActivityHarness a;
};

using Grade8 = Puzzle<Class8::PuzzleGrade>;
using Grade9 = Puzzle<Class9::Quardrilaterals::PuzzleGrade>;

Grade8 grade8() {
    return Grade8("class8/understanding_quadrilaterals", "UnderstandingQuadrilaterals");
}

engine::Color colourOf(engine::GameObject& o) {
    return o.getComponent<engine::MeshRenderer>()->material().color;
}

TEST(QuadrilateralPuzzle, APieceSnapsWithinThreeQuartersOfAUnitAndNotBeyond) {
    Grade8 p("class8/understanding_quadrilaterals", "UnderstandingQuadrilaterals");
    auto* piece = p.pieces(p.figure(0)).front();
    EXPECT_EQ(colourOf(piece->gameObject()), engine::Color(255.f, 0.f, 0.f, 255.f));
    // A chosen goal replaces the figure's own, so the distances below are exact.
    piece->initPos = Vector3(1.f, 1.f, -0.5f);
    // This is 0.76 from the goal along x, just over the limit of 0.75. The different z also shows
    // that a release puts the piece back in its plane.
    piece->transform().setPosition(Vector3(1.76f, 1.f, -0.2f));
    piece->OnRelease();
    EXPECT_FALSE(piece->isInPlace);
    EXPECT_EQ(piece->transform().position(), Vector3(1.76f, 1.f, -0.5f)) << "stays where dropped, at z -0.5";
    EXPECT_EQ(colourOf(piece->gameObject()), engine::Color(255.f, 0.f, 0.f, 255.f));
    // The object is kept because a successful release removes the piece component, after which the
    // piece pointer must not be used.
    engine::GameObject& o = piece->gameObject();
    // Exactly 0.75 away still snaps, so the limit itself is included.
    piece->transform().setPosition(Vector3(1.75f, 1.f, -0.5f));
    piece->OnRelease();
    EXPECT_EQ(o.transform().position(), Vector3(1.f, 1.f, -0.5f));
    EXPECT_EQ(colourOf(o), engine::Color(0.f, 255.f, 255.f, 255.f));
    // The removed components are gone only after a frame has passed.
    p.a.frames();
    EXPECT_EQ(o.getComponent<engine::MeshCollider>(), nullptr) << "a placed piece can no longer be dragged";
    EXPECT_EQ(o.getComponent<Class8::DragPieces>(), nullptr);
    EXPECT_EQ(p.figure(0).PiecesDone, 1);
}

TEST(QuadrilateralPuzzle, TheGlideStartsOnTheLastPieceThenGroupsShowLastFirstOneSecondApart) {
    Grade8 p = grade8();
    auto& f = p.figure(0);
    auto list = p.pieces(f);
    ASSERT_EQ(list.size(), 4u);
    ASSERT_TRUE(f.Boundry->activeSelf());
    // Well apart, so that each press reaches its own piece.
    for (size_t i = 0; i < list.size(); ++i)
        list[i]->transform().setPosition(Vector3(-6.f + 2.5f * static_cast<float>(i), -3.f, -0.5f));
    // The frames let presses find the pieces at their new places.
    p.a.frames(3);
    // Stops one short of the end, so three of the four pieces are placed and the glide must not
    // start yet.
    for (size_t i = 0; i + 1 < list.size(); ++i) p.dragPiece(*list[i], list[i]->initPos);
    EXPECT_EQ(f.PiecesDone, 3);
    EXPECT_TRUE(f.Boundry->activeSelf());
    p.a.seconds(1.f);
    EXPECT_FALSE(f.Details->activeSelf()) << "no glide before the fourth piece";
    p.dragPiece(*list[3], list[3]->initPos);
    EXPECT_FALSE(f.Boundry->activeSelf()) << "the outline hides with the fourth placement";
    p.a.seconds(1.2f);
    EXPECT_LT(Vector3::distance(f.Pieces->transform().position(), f.EndPos->transform().position()), 1e-4f);
    EXPECT_TRUE(f.Details->activeSelf());
    // Links holds groups A, B, C: C first.
    EXPECT_TRUE(p.group(f, 2).activeSelf());
    EXPECT_FALSE(p.group(f, 1).activeSelf());
    EXPECT_FALSE(p.group(f, 0).activeSelf());
    p.linkGroup(f);
    // The waits of 0.8 and then 0.3 seconds lie on either side of the one-second delay: the old
    // group must still show after the first and be gone after the second.
    p.a.seconds(0.8f);
    EXPECT_TRUE(p.group(f, 2).activeSelf()) << "the next group waits a second";
    p.a.seconds(0.3f);
    EXPECT_FALSE(p.group(f, 2).activeSelf());
    EXPECT_TRUE(p.group(f, 1).activeSelf());
    p.linkGroup(f);
    p.a.seconds(1.1f);
    EXPECT_TRUE(p.group(f, 0).activeSelf());
    EXPECT_FALSE(p.figure(1).gameObject().activeSelf());
    p.linkGroup(f);
    p.a.seconds(1.1f);
    EXPECT_FALSE(f.gameObject().activeSelf()) << "the figure is hidden after its last group";
    EXPECT_TRUE(p.figure(1).gameObject().activeSelf());
    EXPECT_TRUE(p.figure(1).Boundry->activeSelf());
}

TEST(QuadrilateralPuzzle, TheLastGroupOfTheLastFigureWinsAndStopsTheClock) {
    Grade8 p = grade8();
    auto& m = p.manager();
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(m.youWonPanel->activeSelf());
        p.solve(p.figure(i));
    }
    EXPECT_TRUE(m.youWonPanel->activeSelf());
    EXPECT_FALSE(m.isPlaying);
    // The text has one decimal, so a clock still running would change it within the two seconds.
    const std::string shown = m.timerText->text;
    p.a.seconds(2.f);
    EXPECT_EQ(m.timerText->text, shown);
    EXPECT_FALSE(m.youLostPanel->activeSelf());
}

TEST(QuadrilateralPuzzle, Grade9WinsWithoutAPostAndLogsItsHits) {
    Grade9 p("class9/quadrilaterals", "Quadrilaterals");
    auto& f = p.figure(0);
    p.placeAll(f);
    p.a.seconds(1.5f);
    // The pairs first; the diagonal's group, shown last, has one named target.
    for (int k = 0; k < 2; ++k) {
        p.linkGroup(f);
        p.a.seconds(1.2f);
    }
    // The group index has counted down from 2 to 0 after two groups, which leaves the diagonal
    // with its single dot.
    ASSERT_EQ(f.WordsLength, 0);
    ASSERT_EQ(f.curruntList.size(), 1u);
    auto* arrow = f.curruntList.front().get();
    ASSERT_FALSE(arrow->arrowHeads.empty());
    // The name is copied before the drags, so the checks do not depend on what a link does to the
    // arrow.
    const std::string target = arrow->TargetName;
    ASSERT_EQ(target, "BD");
    // A wrong part first: it logs step 4 and sends the arrow back, so the second drag can start
    // from the same point and log step 3.
    p.drag(arrow->positions[0], p.part(f, "AB").transform().position());
    EXPECT_TRUE(p.a.harness().log().contains(engine::LogLevel::Info, " # Step 4."));
    p.drag(arrow->positions[0], p.part(f, target).transform().position());
    EXPECT_TRUE(
        p.a.harness().log().contains(engine::LogLevel::Info, "Detected Hit: " + target + " # Step 3."));
    for (auto& head : arrow->arrowHeads) EXPECT_FALSE(head->enabled());
    p.a.seconds(1.2f);
    for (int i = 1; i < 3; ++i) p.solve(p.figure(i));
    EXPECT_TRUE(p.manager().youWonPanel->activeSelf());
    EXPECT_TRUE(p.a.journal().empty()) << "grade 9's puzzle posts nothing";
}

TEST(QuadrilateralPuzzle, AtZeroTheClockLosesButTheFiguresStayPlayable) {
    Grade8 p = grade8();
    auto& m = p.manager();
    // Sets the clock just above zero, so that it runs out within the next two frames.
    m.timeT = 0.01f;
    p.a.frames(2);
    EXPECT_TRUE(m.youLostPanel->activeSelf());
    EXPECT_FALSE(m.isPlaying);
    // The display stops at zero and does not show the negative remainder of the last frame.
    EXPECT_EQ(m.timerText->text, "0.0");
    // The figures do not ask whether the clock has run out, so solving them still brings up the
    // won panel after the lost one.
    for (int i = 0; i < 3; ++i) p.solve(p.figure(i));
    EXPECT_TRUE(m.youWonPanel->activeSelf());
}

TEST(QuadrilateralPuzzle, PlayAgainReloadsThatVersionOfTheSceneByItsIndex) {
    Grade8 p("class8/understanding_quadrilaterals", "UnderstandingQuadrilateralsAR");
    p.placeAll(p.figure(0));
    EXPECT_EQ(p.figure(0).PiecesDone, 4);
    auto* before = &p.manager();
    // The scene has no index at this point, so the reset logs an error and leaves the running game
    // in place.
    before->ResetGame();
    p.a.frames(2);
    EXPECT_TRUE(p.a.harness().log().contains(engine::LogLevel::Error, "has no build index"));
    EXPECT_EQ(&p.manager(), before) << "without an index the game goes on";
    // As the chapter's bundle numbers its scenes.
    p.a.world().scenes().setBundleScenes({"UnderstandingQuadrilaterals", "UnderstandingQuadrilateralsAR",
                                          "UnderstandingQuadrilateralsInfo",
                                          "UnderstandingQuadrilateralsShapes"});
    before->ResetGame();
    p.a.frames(2);
    EXPECT_EQ(p.a.activeScene(), "UnderstandingQuadrilateralsAR");
    // The address shows that the manager was replaced; the old pointer is not dereferenced after
    // the reload.
    EXPECT_NE(&p.manager(), before);
    EXPECT_EQ(p.figure(0).PiecesDone, 0);
    EXPECT_EQ(p.manager().Choice, 1);
    EXPECT_TRUE(p.manager().isARGame);
}

TEST(QuadrilateralPuzzle, AFigureMissingItsPartsIsReportedAndTheGameStillEnds) {
    kit_test::ActivityHarness a;
    registerGeometryComponents(engine::registry());
    ASSERT_TRUE(a.addFixture("maths/geometry/quadrilateral_puzzle/bad_figure.json"));
    ASSERT_TRUE(a.open("PuzzleBadFigure"));
    auto& log = a.harness().log();
    // The messages are matched by part of their text, and each missing field, child or component
    // must be named separately.
    for (const char* line : {"field timerText is not set", "field youWonPanel is not set",
                             "field EndPos is not set", "has no child Queue", "has no MeshRenderer"})
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, line)) << line;
    auto* figure = a.world().findObjectOfType<Class8::ObjectBehavior>();
    ASSERT_NE(figure, nullptr);
    auto* piece = a.object("Bare")->getComponent<Class8::DragPieces>();
    ASSERT_NE(piece, nullptr);
    // The piece is set on its goal and released by hand, because the test needs the placement and
    // not the dragging.
    piece->transform().setPosition(piece->initPos);
    piece->OnRelease();
    EXPECT_TRUE(piece->isInPlace);
    a.seconds(1.5f);
    EXPECT_EQ(figure->PiecesDone, 1);
    // The group without arrows has nothing to wait for once asked.
    figure->CheckForLinks();
    a.seconds(1.2f);
    auto* manager = a.world().findObjectOfType<Class8::UQManager>();
    EXPECT_FALSE(manager->isPlaying) << "completed, with its panel reported missing";
}

struct ClockCase {
    const char* chapter;
    const char* scene;
    // The clock's starting value; the test accepts a reading less than one below it.
    float start;
    const char* target;  // empty in the plain version
};

class Clock : public ::testing::TestWithParam<ClockCase> {};

TEST_P(Clock, FirstFrameJustBelowTheStartAndTheARVersionWaitsForTheTarget) {
    kit_test::ActivityHarness a;
    registerGeometryComponents(engine::registry());
    ASSERT_TRUE(a.addChapter(GetParam().chapter));
    ASSERT_TRUE(a.open(GetParam().scene));
    engine::Text* timer = a.object("TimerText")->getComponent<engine::Text>();
    const std::string first = timer->text;
    // In the plain scene the clock runs during these frames. In the AR scene it must stand still,
    // since no target has been found yet.
    a.frames(30);
    const std::string target = GetParam().target;
    if (!target.empty()) {
        EXPECT_EQ(timer->text, first) << "unchanged while the target is not tracked";
        a.findTarget(target);
        a.frames(10);
    }
    // Reads the number at the start of the text. For a start of 660 the result must lie between
    // 659 and 660, both excluded.
    const float shown = std::strtof(timer->text.c_str(), nullptr);
    EXPECT_LT(shown, GetParam().start);
    EXPECT_GT(shown, GetParam().start - 1.f);
    EXPECT_NE(timer->text.find('.'), std::string::npos);
    // The length from the point to the end is the point plus one digit: 659.5 has five characters
    // with the point at index 3, which leaves 2.
    EXPECT_EQ(timer->text.size() - timer->text.find('.'), 2u) << "one decimal: " << timer->text;
    if (!target.empty()) {
        a.loseTarget(target);
        // Two frames pass before the text is read, so the loss has taken effect and the clock has
        // stopped.
        a.frames(2);
        const std::string lost = timer->text;
        a.frames(30);
        EXPECT_EQ(timer->text, lost);
    }
}

INSTANTIATE_TEST_SUITE_P(
    BothGrades, Clock,
    ::testing::Values(ClockCase{"class8/understanding_quadrilaterals", "UnderstandingQuadrilaterals", 660.f,
                                ""},
                      ClockCase{"class8/understanding_quadrilaterals", "UnderstandingQuadrilateralsAR", 660.f,
                                "understanding_quadrilaterals"},
                      ClockCase{"class9/quadrilaterals", "Quadrilaterals", 600.f, ""},
                      ClockCase{"class9/quadrilaterals", "QuadrilateralsAR", 600.f, "quadrilaterals"}));

TEST(QuadrilateralPuzzle, ScatterKeepsOutOfEachGradesDisc) {
    Grade9 g9("class9/quadrilaterals", "Quadrilaterals");
    for (auto* piece : g9.pieces(g9.figure(0))) {
        // This grade uses fixed half-widths of 5 and 3 around PieceOffSet, and keeps places out of
        // a disc of radius 3 around (5, 3).
        EXPECT_EQ(piece->Offset, engine::Vector2(5.f, 3.f));
        // The places are random, so many draws are checked against the limits instead of one
        // expected value.
        for (int i = 0; i < 300; ++i) {
            const Vector3 q = piece->SetRandPos();
            EXPECT_GT(Vector3::distance(q, Vector3(5.f, 3.f, 0.f)), 3.f);
            EXPECT_LE(std::abs(q.x - piece->PieceOffSet.x), 5.f);
            EXPECT_LE(std::abs(q.y - piece->PieceOffSet.y), 3.f);
            EXPECT_EQ(q.z, -0.5f);
        }
    }
    Grade8 g8 = grade8();
    auto* piece = g8.pieces(g8.figure(0)).front();
    EXPECT_GT(piece->Offset.x, 0.f) << "grade 8 takes its area from the screen";
    for (int i = 0; i < 300; ++i) {
        const Vector3 q = piece->SetRandPos();
        EXPECT_GT(Vector3::distance(q, piece->PieceOffSet), 1.5f);
        // The area of this grade lies one unit below PieceOffSet in y, while its disc of radius
        // 1.5 stays centred on PieceOffSet itself. The small tolerance allows for rounding.
        EXPECT_LE(std::abs(q.y - (piece->PieceOffSet.y - 1.f)), piece->Offset.y + 1e-4f);
    }
}

TEST(QuadrilateralPuzzle, AScatterAreaInsideItsDiscEndsInAFarCornerWithAWarning) {
    Grade8 p = grade8();
    auto* piece = p.pieces(p.figure(0)).front();
    piece->Offset = engine::Vector2(0.3f, 0.3f);
    piece->PieceOffSet = Vector3(0.f, 0.f, 0.f);
    // x in -0.3..0.3 and y in -1.3..-0.7 all lie within 1.5 of the centre.
    const Vector3 q = piece->SetRandPos();
    EXPECT_FLOAT_EQ(q.x, 0.3f);
    EXPECT_FLOAT_EQ(q.y, -1.3f);
    EXPECT_FLOAT_EQ(q.z, -0.5f);
    EXPECT_TRUE(p.a.harness().log().contains(engine::LogLevel::Warning, "no scatter place"));
}

// The contact rules, on the first figure's "Opposite sides" group (AB and CD).
class Arrows : public ::testing::Test {
  protected:
    void SetUp() override {
        p.placeAll(f);
        p.a.seconds(1.5f);
        // The group shown first has two dots, and the tests below use both.
        ASSERT_EQ(f.curruntList.size(), 2u);
        first = f.curruntList[0].get();
        second = f.curruntList[1].get();
        // Either dot may take either side of the pair.
        ASSERT_TRUE(first->TargetName.empty());
        ASSERT_TRUE(second->TargetName.empty());
    }
    Vector3 at(const std::string& partName) { return p.part(f, partName).transform().position(); }

    Grade8 p = grade8();
    // Members are initialised in the order of their declaration, and this reference points into
    // the scene that p opens, so p must stay declared above it.
    Class8::ObjectBehavior& f = p.figure(0);
    Class8::LinkPiece* first = nullptr;
    Class8::LinkPiece* second = nullptr;
};

TEST_F(Arrows, TheRightPartHoldsTheArrowAnyOtherSendsItBack) {
    // positions[0] is the place the dot starts from and returns to, while positions[1] is the end
    // of its line.
    const Vector3 start = first->positions[0];
    p.drag(start, at("BC"));
    EXPECT_FALSE(first->isThereYet);
    EXPECT_EQ(first->transform().position(), start);
    // A refused part keeps its collider and can still be chosen later; a part that took a dot
    // loses it, as checked below.
    EXPECT_NE(p.part(f, "BC").getComponent<engine::BoxCollider>(), nullptr);
    p.drag(start, at("AB"));
    ASSERT_TRUE(first->isThereYet);
    const Vector3 ab = at("AB");
    EXPECT_EQ(first->positions[1], Vector3(ab.x, ab.y, ab.z - 0.5f))
        << "the line ends 0.5 in front of the side";
    for (auto& head : first->arrowHeads) EXPECT_FALSE(head->enabled());
    // The collider is gone only after a frame, so the next drag must not come before it.
    p.a.frames();
    EXPECT_EQ(p.part(f, "AB").getComponent<engine::BoxCollider>(), nullptr);
    // A claimed part has no collider left: the next arrow, even one free to go anywhere, comes back.
    second->TargetName = "";
    p.drag(second->positions[0], ab);
    EXPECT_FALSE(second->isThereYet);
    EXPECT_EQ(second->transform().position(), second->positions[0]);
}

TEST_F(Arrows, AnotherArrowAndAPartAnUnpairedArrowClaimedAreRefused) {
    second->TargetName = "";
    // Dragging one dot onto the other tests that the contact must be with a part, even for an
    // arrow without a named target.
    p.drag(second->positions[0], first->positions[0]);
    EXPECT_FALSE(second->isThereYet) << "an arrow is no target";
    // Naming a target is enough to claim it: the first arrow is not linked, yet CD is refused to
    // the second because the first is in its unpaired list.
    first->TargetName = "CD";
    p.drag(second->positions[0], at("CD"));
    EXPECT_FALSE(second->isThereYet) << "CD is the target of an arrow in its unpaired list";
    // Giving the first arrow its other side releases CD and leaves DA unclaimed.
    first->TargetName = "AB";
    // Without the stand-ins that keep the pair's dots off the other parts.
    second->unpaired = {engine::Ref<Class8::LinkPiece>(first)};
    p.drag(second->positions[0], at("DA"));
    ASSERT_TRUE(second->isThereYet) << "an empty TargetName takes the first part it lands on";
    // The accepted part's name is stored in the arrow, and through this name the arrow then claims
    // the part against others.
    EXPECT_EQ(second->TargetName, "DA");
}

TEST_F(Arrows, AReleaseInAFrameWithoutAPhysicsStepStillLinks) {
    // With a fixed step of 100 seconds no physics step falls into the short drags, so the links
    // cannot come from contacts reported by a step and must be found at the release.
    p.a.world().time().fixedDeltaTime = 100.f;
    p.drag(second->positions[0], at("CD"));
    EXPECT_TRUE(second->isThereYet);
    p.drag(first->positions[0], at("AB"));
    EXPECT_TRUE(first->isThereYet);
    // The usual step is restored before the wait in which the next group appears.
    p.a.world().time().fixedDeltaTime = 0.02f;
    p.a.seconds(1.1f);
    EXPECT_TRUE(p.group(f, 1).activeSelf());
}

TEST_F(Arrows, AFreeLabellingArrowChangesNothingInThePuzzle) {
    engine::GameObject& o = p.a.world().createObject("Label");
    o.transform().setPosition(Vector3(4.5f, -2.f, -0.5f));
    o.transform().localScale = Vector3(0.3f, 0.3f, 0.3f);
    // The collider is what a press finds; without it the object could not be dragged.
    o.addComponent<engine::SphereCollider>();
    auto* label = o.addComponent<Class8::LinkPiece1>();
    // The new object gets some frames to start before it is pressed.
    p.a.frames(4);
    p.drag(Vector3(4.5f, -2.f, -0.5f), at("DA"));
    EXPECT_TRUE(label->isThereYet);
    // Linking the extra arrow must not count towards the group on show. The wait of 1.5 seconds is
    // longer than the delay before a next group, so a wrong advance would be visible.
    EXPECT_EQ(f.WordsLength, 2);
    p.a.seconds(1.5f);
    EXPECT_TRUE(p.group(f, 2).activeSelf());
    EXPECT_FALSE(first->isThereYet);
}

// Every figure of a grade's puzzle played with each group's dots taken in the group's order and
// in the reverse order: every order links, and no part outside the group takes a dot.
template <class Grade>
void playEveryGroup(const std::string& chapter, const std::string& scene, bool fromTheLast) {
    SCOPED_TRACE(scene + (fromTheLast ? ", from the last" : ", in order"));
    Puzzle<Grade> p(chapter, scene);
    const size_t figures = p.manager().ListObjects.size();
    ASSERT_EQ(figures, 3u);
    for (size_t i = 0; i < figures; ++i) {
        auto& f = p.figure(static_cast<int>(i));
        p.placeAll(f);
        p.a.seconds(1.5f);
        for (size_t k = 0; k < f.Words.size(); ++k) {
            SCOPED_TRACE(f.gameObject().name + ", group " + std::to_string(f.WordsLength));
            // The parts are read before linking, because the group index moves on once the group
            // is done.
            const std::vector<std::string> targets = p.targets(f);
            ASSERT_FALSE(f.curruntList.empty());
            auto* dot = f.curruntList.front().get();
            for (engine::GameObject* other : f.Details->children()) {
                // Children without a collider cannot be hit, so only the others are tried as wrong
                // targets.
                if (!other->template getComponent<engine::Collider>()) continue;
                if (std::find(targets.begin(), targets.end(), other->name) != targets.end()) continue;
                // One dot tries the wrong parts in turn. It has to be back at its start after each
                // refusal, since the next drag begins there.
                p.drag(dot->positions[0], other->transform().position());
                EXPECT_FALSE(dot->isThereYet) << "a dot of the group took " << other->name;
                EXPECT_EQ(dot->transform().position(), dot->positions[0]);
            }
            p.linkGroup(f, fromTheLast);
            for (size_t j = 0; j < f.curruntList.size(); ++j) {
                const std::string& want = fromTheLast ? targets.at(targets.size() - 1 - j) : targets.at(j);
                EXPECT_TRUE(f.curruntList[j]->isThereYet) << "dot " << j << " on " << want;
                // Dots that began without a target have taken the name of their part, so the same
                // check serves for named and free dots.
                EXPECT_EQ(f.curruntList[j]->TargetName, want);
            }
            // Waits until the next group, or after the last one the next figure, is on show;
            // otherwise the next round would read the finished group again.
            p.a.seconds(1.2f);
        }
    }
    EXPECT_TRUE(p.manager().youWonPanel->activeSelf());
}

TEST(QuadrilateralPuzzle, Grade8PairsLinkInEitherOrderAndNowhereElse) {
    // Each order opens its own puzzle and plays it to the end, so links made in the first run
    // cannot help the second.
    for (bool fromTheLast : {false, true})
        playEveryGroup<Class8::PuzzleGrade>("class8/understanding_quadrilaterals",
                                            "UnderstandingQuadrilaterals", fromTheLast);
}

// The same run with the other grade's types, which have their own manager, figure, piece and link
// classes.
TEST(QuadrilateralPuzzle, Grade9PairsLinkInEitherOrderAndNowhereElse) {
    for (bool fromTheLast : {false, true})
        playEveryGroup<Class9::Quardrilaterals::PuzzleGrade>("class9/quadrilaterals", "Quadrilaterals",
                                                             fromTheLast);
}

}  // namespace
