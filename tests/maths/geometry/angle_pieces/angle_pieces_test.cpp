/*
 * Drives the angle game and its learn scene through simulated drags and taps, then checks the
 * piece states, the verdict text and the journal of results. The fixture loads the game scene
 * before each test and keeps a pointer to its manager component, through which the tests read the
 * drawn row, the pieces and the result panel. A typical test drops one or more pieces with the
 * drag helper, taps Check and reads the panel and journal. The asked row is drawn at random, so
 * tests either derive their pieces from it or overwrite it. Each new load needs the manager
 * pointer fetched again before further use.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/ui/graphic.h"
#include "maths/geometry/angle_pieces/angle_pieces.h"
#include "maths/geometry/register_geometry.h"
#include "tests/kit/support/activity_harness.h"
#include "tests/maths/geometry/common/ui_tap.h"

namespace {

using engine::Vector3;

// The tray's pieces in row order, as the scene names them.
const std::vector<std::string> kPieces = {"AcutePiece", "RightPiece", "ObtusePiece", "StraightPiece",
                                          "ReflexPiece"};
// Over the board, away from the landing point; and over neither board nor anything else.
const Vector3 kOverBoard(-2.f, 2.6f, 0.f);
const Vector3 kOffBoard(-5.f, 2.8f, 0.f);

// Angle in degrees of the object's own x axis as seen in the xy plane. `atan2` gives values from
// -180 to 180, so a turn of 240 reads as -120 and callers that want a full circle must add 360
// themselves.
float turnOf(const engine::Transform& t) {
    const Vector3 e = t.rotation() * Vector3::right();
    return std::atan2(e.y, e.x) * 180.f / 3.14159265f;
}

class AnglePieces : public ::testing::Test {
  protected:
    // Component types are registered before the scene that uses them is opened, and the sink is
    // attached first so that messages logged during loading are captured too.
    void SetUp() override {
        registerGeometryComponents(engine::registry());
        capture = std::make_shared<engine::CaptureSink>();
        engine::log::addSink(capture);
        ASSERT_TRUE(a.addChapter("class9/lines_and_angles_9"));
        openGame();
    }
    // The log is shared by the whole process, so a sink left behind would go on collecting during
    // later tests. gtest runs this even when an assertion stops `SetUp`.
    void TearDown() override { engine::log::removeSink(capture); }
    // Loads the scene afresh and points `m` at the new manager. The row count is asserted because
    // `piece` and the tests index `angles` with positions taken from `kPieces`.
    void openGame() {
        ASSERT_TRUE(a.open("LinesAndAngles9"));
        m = a.object("LinesAndAngles")->getComponent<Class9::LinesAndAngles>();
        ASSERT_NE(m, nullptr);
        ASSERT_EQ(m->angles.size(), kPieces.size());
    }
    // Borrowed pointer, null once the row's reference has been reset.
    Class9::selectbox* piece(size_t row) { return m->angles[row].anglesObject.get(); }
    // Drags the piece by its vertex to `to`, lets go and waits two frames for the drop.
    void drop(size_t row, const Vector3& to) {
        a.dragObjectTo(kPieces[row], to);
        a.frames(2);
    }
    // Read from the first row's piece but compared with whichever piece was dropped, so it relies
    // on all pieces sharing one landing point.
    Vector3 landing() { return piece(0)->ObjectPosition->transform().position(); }
    // The next row, wrapping at the end: row 4 of 5 gives 0. With more than one piece it can't
    // return `row` itself.
    size_t otherThan(size_t row) { return (row + 1) % kPieces.size(); }
    std::string verdict() { return m->resultPanel->getComponentInChildren<engine::Text>(true)->text; }

    kit_test::ActivityHarness a;
    std::shared_ptr<engine::CaptureSink> capture;
    // Not owned; it belongs to the loaded scene and has to be replaced after every reload.
    Class9::LinesAndAngles* m = nullptr;
};

TEST_F(AnglePieces, EveryRowIsAskedByNameAndItsPieceShowsThatKind) {
    std::set<int> asked;
    // The row is drawn on each load, so the scene is reopened until every row has come up. The cap
    // of 200 keeps a row that is never drawn from looping forever; the count after the loop then
    // fails.
    for (int i = 0; i < 200 && asked.size() < kPieces.size(); ++i) {
        openGame();
        // Both bounds are asserted, not just expected, because the value indexes `angles` two
        // lines below.
        ASSERT_GE(m->randomNum, 0);
        ASSERT_LT(m->randomNum, static_cast<int>(kPieces.size()));
        EXPECT_EQ(m->QuestionText->text, "Draw the " + m->angles[static_cast<size_t>(m->randomNum)].name);
        asked.insert(m->randomNum);
    }
    EXPECT_EQ(asked.size(), kPieces.size());
    // Each row's piece carries the row's answer and opens its arms as the kind says.
    struct Kind {
        const char* name;
        float low, high;
    };
    // Same order as `kPieces`, since one index serves both. Right and straight angles get 0.1
    // degree either way for float error; the open kinds keep a degree clear of their limits.
    const Kind kinds[] = {{"acute angle", 1, 89},
                          {"right angle", 89.9f, 90.1f},
                          {"obtuse angle", 91, 179},
                          {"straight angle", 179.9f, 180.1f},
                          {"reflex angle", 181, 359}};
    std::set<int> answers;
    for (size_t i = 0; i < kPieces.size(); ++i) {
        SCOPED_TRACE(kinds[i].name);
        EXPECT_EQ(m->angles[i].name, kinds[i].name);
        ASSERT_NE(piece(i), nullptr);
        EXPECT_EQ(piece(i)->gameObject().name, kPieces[i]);
        EXPECT_EQ(piece(i)->answere, m->angles[i].answere);
        answers.insert(piece(i)->answere);
        engine::GameObject* arm = a.object(kPieces[i] + "Arm1");
        ASSERT_NE(arm, nullptr);
        float opening = turnOf(arm->transform());
        // Brings the reading into 0 to 360: a reflex arm read as -120 becomes 240, and a straight
        // one that rounds to just above -180 becomes just above 180 and stays inside its band.
        if (opening < 0) opening += 360.f;
        EXPECT_GT(opening, kinds[i].low);
        EXPECT_LT(opening, kinds[i].high);
        EXPECT_NEAR(piece(i)->transform().forward().z, 1.f, 1e-5f) << "looks at the board";
    }
    EXPECT_EQ(answers.size(), kPieces.size()) << "answer numbers tell the pieces apart";
}

TEST_F(AnglePieces, TheAskedPieceAloneOnTheBoardWinsAndPostsOnce) {
    const size_t row = static_cast<size_t>(m->randomNum);
    EXPECT_FALSE(m->resultPanel->activeSelf());
    drop(row, kOverBoard);
    Class9::selectbox* p = piece(row);
    EXPECT_TRUE(p->isSelect);
    // The drop point lies elsewhere on the board, so this distance can only be near zero if the
    // piece was moved after being let go.
    EXPECT_LT(Vector3::distance(p->transform().position(), landing()), 1e-4f)
        << "snapped to the landing point";
    EXPECT_TRUE(a.journal().empty()) << "nothing before Check";
    geometry_test::tapUi(a, "CheckButton");
    EXPECT_TRUE(m->resultPanel->activeSelf());
    EXPECT_EQ(verdict(), "You Win !!");
    ASSERT_EQ(a.journal().size(), 1u);
    EXPECT_TRUE(a.journal()[0].won);
    EXPECT_EQ(a.journal()[0].gameId, "90453");
    EXPECT_EQ(a.journal()[0].chapterName, "Lines and Angles");
    // A second check after another piece joins shows the loss, and the first result stays the one sent.
    drop(otherThan(row), kOverBoard);
    geometry_test::tapUi(a, "CheckButton");
    EXPECT_EQ(verdict(), "You Lost !!");
    EXPECT_EQ(a.journal().size(), 1u);
}

TEST_F(AnglePieces, AWrongPieceOrTwoPiecesOnTheBoardLose) {
    struct Case {
        const char* what;
        bool withAsked;
        bool withOther;
    };
    for (const Case& c :
         {Case{"a wrong piece", false, true}, Case{"the asked piece and another", true, true}}) {
        SCOPED_TRACE(c.what);
        // A fresh load clears the board and lets the next check post again. The journal itself
        // carries over between loads, which is why its size is compared with `before`.
        openGame();
        const size_t row = static_cast<size_t>(m->randomNum);
        if (c.withAsked) drop(row, kOverBoard);
        if (c.withOther) drop(otherThan(row), kOverBoard);
        // One for the wrong piece alone, two for the pair, so a loss below can't come from a drop
        // that missed the board.
        EXPECT_EQ(m->TotalSelectedAngle(), (c.withAsked ? 1 : 0) + (c.withOther ? 1 : 0));
        const size_t before = a.journal().size();
        geometry_test::tapUi(a, "CheckButton");
        EXPECT_TRUE(m->resultPanel->activeSelf());
        EXPECT_EQ(verdict(), "You Lost !!");
        ASSERT_EQ(a.journal().size(), before + 1);
        EXPECT_FALSE(a.journal().back().won);
    }
}

TEST_F(AnglePieces, CheckWithNothingOnTheBoardShowsAndPostsNothing) {
    // The piece is really dragged and released, so this covers a missed drop as well as an empty
    // board.
    drop(0, kOffBoard);
    geometry_test::tapUi(a, "CheckButton");
    EXPECT_FALSE(m->resultPanel->activeSelf());
    EXPECT_TRUE(a.journal().empty());
}

TEST_F(AnglePieces, APieceLetGoWithoutTheBoardAheadGoesBackToItsStart) {
    // Nothing ahead, and a collider of another tag standing in front of the board.
    engine::GameObject& blocker = a.world().createObject("Blocker");
    // Pieces look along positive z, so a box centred at z 0.3 and 0.1 thick has its near face at
    // 0.25, ahead of a piece released at z 0 on the same x and y.
    blocker.transform().setPosition(Vector3(-2.f, 1.8f, 0.3f));
    blocker.addComponent<engine::BoxCollider>()->size = Vector3(1.5f, 1.5f, 0.1f);
    struct Case {
        const char* what;
        Vector3 to;
    };
    for (const Case& c :
         {Case{"nothing ahead", kOffBoard}, Case{"another object ahead", Vector3(-2.f, 1.8f, 0.f)}}) {
        SCOPED_TRACE(c.what);
        Class9::selectbox* p = piece(0);
        // The same piece serves both rounds without a reload, so its start is read again each
        // time.
        const Vector3 start = p->transform().position();
        drop(0, c.to);
        EXPECT_FALSE(p->isSelect);
        EXPECT_LT(Vector3::distance(p->transform().position(), start), 1e-4f);
    }
}

TEST_F(AnglePieces, AMarkedPieceTurnsOnEveryLandingAndAMissRestoresItsStart) {
    // Ask for the acute angle, whose turn is 20 degrees; its piece is marked for turning.
    m->randomNum = 0;
    ASSERT_FLOAT_EQ(m->angles[0].rotation.z, 20.f);
    Class9::selectbox* marked = piece(0);
    ASSERT_TRUE(marked->rotation);
    const float start = turnOf(marked->transform());
    drop(0, kOverBoard);
    // Plain addition matches `turnOf` only while the sum stays below 180, where its result would
    // wrap to negative. The same holds for the 40 degrees below.
    EXPECT_NEAR(turnOf(marked->transform()), start + 20.f, 0.01f);
    // Picked up from the board and let go over it again: the turns add up.
    drop(0, kOverBoard);
    EXPECT_TRUE(marked->isSelect);
    EXPECT_NEAR(turnOf(marked->transform()), start + 40.f, 0.01f);
    drop(0, kOffBoard);
    EXPECT_FALSE(marked->isSelect);
    // Both turns are undone at once: the expected value is `start`, not `start + 20`.
    EXPECT_NEAR(turnOf(marked->transform()), start, 0.01f);
    EXPECT_LT(Vector3::distance(marked->transform().position(), marked->initpos), 1e-4f);
    // An unmarked piece lands as it is.
    Class9::selectbox* plain = piece(3);
    // Without this precondition the unchanged angle below would prove nothing.
    ASSERT_FALSE(plain->rotation);
    const float plainStart = turnOf(plain->transform());
    drop(3, kOverBoard);
    EXPECT_TRUE(plain->isSelect);
    EXPECT_NEAR(turnOf(plain->transform()), plainStart, 0.01f);
}

TEST_F(AnglePieces, RestartLoadsTheSceneAnew) {
    drop(static_cast<size_t>(m->randomNum), kOverBoard);
    geometry_test::tapUi(a, "CheckButton");
    ASSERT_TRUE(m->resultPanel->activeSelf());
    geometry_test::tapUi(a, "RestartButton");
    a.frames(2);
    auto* fresh = a.object("LinesAndAngles")->getComponent<Class9::LinesAndAngles>();
    ASSERT_NE(fresh, nullptr);
    // Until `m` is reassigned it still refers to the earlier load, so it's only compared here, not
    // dereferenced.
    EXPECT_NE(fresh, m);
    EXPECT_FALSE(fresh->resultPanel->activeSelf());
    EXPECT_EQ(fresh->TotalSelectedAngle(), 0);
    // The new scene load posts its own first result.
    m = fresh;
    drop(static_cast<size_t>(m->randomNum), kOverBoard);
    geometry_test::tapUi(a, "CheckButton");
    // One entry from before the restart and one after it, so index 1 is the new load's result.
    ASSERT_EQ(a.journal().size(), 2u);
    EXPECT_TRUE(a.journal()[1].posted);
}

TEST_F(AnglePieces, MissingRowsAndPiecesAreReportedWithoutACrash) {
    // A row without its piece: named once, the other rows still judged.
    const size_t row = static_cast<size_t>(m->randomNum);
    const size_t gone = otherThan(row);
    m->angles[gone].anglesObject.reset();
    drop(row, kOverBoard);
    // Cleared after the drop so that only messages from the two checks are counted. Two calls are
    // needed to show that the second adds no report.
    capture->clear();
    m->Check();
    m->Check();
    size_t reports = 0;
    for (const auto& line : capture->lines())
        if (line.level == engine::LogLevel::Error &&
            line.text.find("angles[" + std::to_string(gone) + "].anglesObject") != std::string::npos)
            ++reports;
    EXPECT_EQ(reports, 1u);
    EXPECT_EQ(verdict(), "You Win !!");

    // A list without rows: reported at start, no question, and Check does nothing.
    ASSERT_TRUE(a.addFixture("maths/geometry/angle_pieces/no_rows.json"));
    // Has to come before the scene opens, because the error is expected during loading.
    capture->clear();
    ASSERT_TRUE(a.open("AnglePiecesNoRows"));
    auto* empty = a.object("LinesAndAngles")->getComponent<Class9::LinesAndAngles>();
    EXPECT_TRUE(capture->contains(engine::LogLevel::Error, "field angles is empty"));
    EXPECT_EQ(empty->QuestionText->text, "unchanged");
    EXPECT_EQ(empty->askedRow(), nullptr);
    empty->Check();
    EXPECT_FALSE(empty->resultPanel->activeSelf());
}

TEST_F(AnglePieces, TappingAnAngleOfTheLearnSceneNamesIt) {
    ASSERT_TRUE(a.open("LinesAndAngles9Learn"));
    engine::GameObject* panel = a.object("DisplayPanel");
    EXPECT_FALSE(panel->activeSelf());
    // Paired by index with `figures`: the label expected and the object to tap.
    const char* names[] = {"Acute angle", "Right angle", "Obtuse angle", "Straight angle", "Reflex angle"};
    const char* figures[] = {"AcuteAngle", "RightAngle", "ObtuseAngle", "StraightAngle", "ReflexAngle"};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(names[i]);
        a.tapObject(figures[i]);
        a.frames();
        auto* learn = a.object(figures[i])->getComponent<Class9::LineAndAngleLearn>();
        EXPECT_EQ(a.object("AngleName")->getComponent<engine::Text>()->text, names[i]);
        EXPECT_TRUE(panel->activeSelf());
        // The panel's text is the figure's own `x` with one space in front, so the expected string
        // is built from the component and not written out.
        EXPECT_EQ(panel->getComponentInChildren<engine::Text>(true)->text, " " + learn->x);
    }
}

}  // namespace
