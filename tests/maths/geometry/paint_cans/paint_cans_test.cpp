// The paint-can game on its own scene: the wall and its question, the cans, the three verdicts
// against what the roller painted, Space while painting, the AR wait, and the view at both sizes.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"
#include "maths/geometry/paint_cans/paint_cans.h"
#include "maths/geometry/register_geometry.h"
#include "tests/kit/support/activity_harness.h"
#include "tests/maths/geometry/common/ui_tap.h"

namespace {

using Class8::c_M811_Manager;

// painted() compares with exact equality, so this has to be the very colour that the roller gives
// a brick.
const engine::Color kPaint = *engine::Color::fromHtml("#F7D774");

// One running copy of the game with its own world and log capture. Tests that need a fresh start
// build a new one instead of resetting the old.
struct Game {
    explicit Game(const std::string& scene = "Mensuration8", int width = 1280, int height = 720) {
        registerGeometryComponents(engine::registry());
        // The sink is a member with an initialiser, so it exists before this body runs. It is
        // added ahead of the scene so that messages from its start are captured too.
        engine::log::addSink(log);
        // The screen size is set before the scene opens, so that the scene starts with the size
        // under test.
        a.world().input().setScreenSize(width, height);
        // These checks are the non-fatal kind because a fatal one returns from the function, which
        // a constructor cannot do.
        EXPECT_TRUE(a.addChapter("class8/mensuration_8"));
        a.addShell(8, "80453", "Mensuration");
        EXPECT_TRUE(a.open(scene));
        a.frames(2);
        m = a.world().findObjectOfType<c_M811_Manager>();
    }
    // The log shares ownership of the sink, so it is taken out here to keep one game's messages
    // from piling up in the capture of a finished one.
    ~Game() { engine::log::removeSink(log); }

    // A 3 x 3 wall of 2 x 1 cm bricks whose right answer is `cans`.
    void smallWall(int cans) {
        m->rows = 3;
        m->colums = 3;
        m->length = 2;
        m->breadth = 1;
        m->can_Cap = 18.f / static_cast<float>(cans);
        m->GenerateBricks();
    }
    // The extra frame lets the game act on the tap before the caller looks at the result.
    void press(const std::string& button) {
        a.tapObject(button);
        a.frames(1);
    }
    // Reads the bricks' own materials rather than a counter in the game, so it reports what is
    // seen on the wall.
    int painted() const {
        int n = 0;
        for (const auto& b : m->brickWall)
            if (b->getComponent<engine::MeshRenderer>()->material().color == kPaint) ++n;
        return n;
    }
    std::string result() { return a.object("ResultText")->getComponent<engine::Text>()->text; }

    kit_test::ActivityHarness a;
    std::shared_ptr<engine::CaptureSink> log = std::make_shared<engine::CaptureSink>();
    c_M811_Manager* m = nullptr;
};

TEST(PaintCans, EachQuestionIsAWallWhoseAnswerIsOneToTenCansAndItsDetailsSayHowBig) {
    Game g;
    ASSERT_NE(g.m, nullptr);
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        // Round 0 checks the wall built on opening; each later round asks for a new one with
        // Space.
        if (round > 0) {
            g.a.harness().pressKey(engine::KeyCode::Space);
            g.a.frames(1);
        }
        const c_M811_Manager& m = *g.m;
        EXPECT_GE(m.rows, 3);
        EXPECT_LE(m.rows, 10);
        EXPECT_GE(m.colums, 3);
        EXPECT_LE(m.colums, 10);
        EXPECT_GE(m.length, 2);
        EXPECT_LE(m.length, 10);
        EXPECT_GE(m.breadth, 1);
        EXPECT_LT(m.breadth, m.length);
        const int area = m.rows * m.colums * m.length * m.breadth;
        const int cap = static_cast<int>(m.can_Cap);
        // The capacity has to be whole before the remainder is taken, or the cast would hide a
        // fraction and the division below would prove nothing.
        ASSERT_EQ(static_cast<float>(cap), m.can_Cap);
        ASSERT_EQ(area % cap, 0);
        EXPECT_GE(area / cap, 1);
        EXPECT_LE(area / cap, 10);
        EXPECT_EQ(m.detsText->text, "Brick length : " + std::to_string(m.length) +
                                        "cm,\nBrick width : " + std::to_string(m.breadth) +
                                        "cm,\nArea painted with one can : " + std::to_string(cap) +
                                        "cm<sup>2</sup>.");
        ASSERT_EQ(m.brickWall.size(), static_cast<size_t>(m.rows * m.colums));
        // Row by row from the top, left to right, centred on x = 0; rows / 2 is whole.
        const engine::Vector3 first = m.brickWall.front()->transform().position();
        // Bricks stand 1 apart across and 0.5 apart down. With 3 columns x runs from -1 to 1. With
        // 3 rows, rows / 2 is 1, so y runs from 3 down to 2.
        EXPECT_FLOAT_EQ(first.x, -m.colums * 0.5f + 0.5f);
        EXPECT_FLOAT_EQ(first.y, (m.rows / 2) * 0.5f + 2.5f);
        const engine::Vector3 last = m.brickWall.back()->transform().position();
        EXPECT_FLOAT_EQ(last.x, m.colums * 0.5f - 0.5f);
        EXPECT_FLOAT_EQ(last.y, (m.rows / 2 - m.rows + 1) * 0.5f + 2.5f);
        EXPECT_EQ(m.wallObj->childCount(), m.brickWall.size()) << "the old wall went";
        EXPECT_EQ(m.canNumText->text, "x 0");
    }
}

TEST(PaintCans, CansLineUpToElevenAndASubmitWithNoneOnlyLogs) {
    Game g;
    g.press("SubmitButton");
    EXPECT_TRUE(g.log->contains("Input Something"));
    EXPECT_FALSE(g.m->isPainting);
    EXPECT_TRUE(g.a.journal().empty());
    const float x0 = g.m->paintCanStartPos.x;
    // Twelve taps are one more than the line holds, so the last must change nothing.
    for (int i = 0; i < 12; ++i) g.press("CanButton");
    EXPECT_EQ(g.m->num_Cans, 11);
    ASSERT_EQ(g.m->paintCans.size(), 11u);
    EXPECT_EQ(g.m->canNumText->text, "x 11");
    // Each can stands 1.2 to the left of the one before. The eleventh is ten steps from the start,
    // at x0 - 12, and the next free place is at x0 - 13.2.
    EXPECT_NEAR(g.m->paintCans.back()->transform().position().x, x0 - 10 * 1.2f, 1e-4f);
    EXPECT_NEAR(g.m->paintCanPos.x, x0 - 11 * 1.2f, 1e-4f);
}

TEST(PaintCans, TheRollerPaintsWhatThePaintCoversAndTheVerdictMatchesIt) {
    struct Case {
        int answer;
        int tapped;
        int painted;  // of the 9 bricks
        const char* message;
        bool won;
    };
    std::vector<Case> cases;
    // Each answer divides 18, and the largest tap count, 9 + 1 = 10, stays under the limit of
    // eleven cans.
    for (int answer : {1, 2, 3, 6, 9}) {
        cases.push_back({answer, answer, 9, "Correct", true});
        cases.push_back({answer, answer + 1, 9, "Too much paint", false});
        // Too little stops at brick 9 / 2 = 4: the top row and the next row's first brick.
        if (answer > 1) cases.push_back({answer, answer - 1, 4, "Too less paint", false});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.answer) + " cans, " + std::to_string(c.tapped) + " tapped");
        Game g;
        g.smallWall(c.answer);
        for (int i = 0; i < c.tapped; ++i) g.press("CanButton");
        g.press("SubmitButton");
        EXPECT_TRUE(g.m->isPainting);
        g.press("CanButton");
        EXPECT_EQ(g.m->num_Cans, c.tapped) << "cans are locked while painting";
        // Each waypoint takes 0.5 s at most: 14 of them for this wall.
        for (int i = 0; i < 200 && !g.a.object("ResultPanel")->activeSelf(); ++i) g.a.seconds(0.1f);
        ASSERT_TRUE(g.a.object("ResultPanel")->activeSelf());
        EXPECT_EQ(g.painted(), c.painted);
        EXPECT_EQ(g.result(), c.message);
        EXPECT_EQ(g.a.object("ResultText")->getComponent<engine::Text>()->color,
                  c.won ? engine::Color(0, 1, 0, 1) : engine::Color(1, 0, 0, 1));
        ASSERT_EQ(g.a.journal().size(), 1u);
        EXPECT_EQ(g.a.journal()[0].won, c.won);
        EXPECT_FALSE(g.a.journal()[0].posted);
        EXPECT_TRUE(g.log->contains("finished"));
        // 1.5 s later: a new wall, unpainted, and no cans.
        g.a.seconds(1.6f);
        EXPECT_FALSE(g.a.object("ResultPanel")->activeSelf());
        EXPECT_EQ(g.painted(), 0);
        EXPECT_EQ(g.m->num_Cans, 0);
        EXPECT_FALSE(g.m->isPainting);
    }
}

// Space has to cancel both the roll and the wall already due after a verdict. If either survived,
// it would change the wall or the roller some time after the new question appeared.
TEST(PaintCans, SpaceWhilePaintingBuildsOneNewWallAndNoSecondFollows) {
    for (bool verdictShown : {false, true}) {  // mid-roll, then while the next wall is pending
        SCOPED_TRACE(verdictShown ? "verdict shown" : "rolling");
        Game g;
        g.smallWall(3);
        for (int i = 0; i < 3; ++i) g.press("CanButton");
        g.press("SubmitButton");
        g.a.seconds(0.3f);
        // The loop body runs only in the second case. Its short steps make Space land soon after
        // the verdict, while the next wall is still pending.
        for (int i = 0; verdictShown && i < 400 && !g.m->resultPanel->activeSelf(); ++i) g.a.seconds(0.05f);
        ASSERT_EQ(g.m->resultPanel->activeSelf(), verdictShown);
        g.a.harness().pressKey(engine::KeyCode::Space);
        g.a.frames(1);
        EXPECT_FALSE(g.m->isPainting);
        // The copy keeps references to the bricks, so the later comparison is by identity: a
        // rebuilt wall of the same size would still differ.
        const std::vector<engine::Ref<engine::GameObject>> wall = g.m->brickWall;
        const engine::Vector3 roller = g.m->roller->transform().position();
        // Three seconds is twice the 1.5 s delay, so a wall still pending would have been built by
        // then.
        g.a.seconds(3.f);
        EXPECT_EQ(g.m->brickWall, wall) << "no wall built behind the student's back";
        EXPECT_EQ(g.m->roller->transform().position(), roller) << "the roller stopped";
        EXPECT_FALSE(g.m->resultPanel->activeSelf());
        EXPECT_EQ(g.painted(), 0);
    }
}

TEST(PaintCans, InfoTogglesTheDetailsAndTheHelpButtonShowsTheTutorial) {
    Game g;
    // The tutorial is closed first, so that finding it active at the end is the help button's
    // doing.
    geometry_test::tapUi(g.a, "TutorialCloseButton");
    EXPECT_FALSE(g.a.object("TutorialPanel")->activeSelf());
    g.press("InfoButton");
    EXPECT_TRUE(g.a.object("DetailPanel")->activeSelf());
    g.press("InfoButton");
    EXPECT_FALSE(g.a.object("DetailPanel")->activeSelf());
    g.press("TutorialButton");
    EXPECT_TRUE(g.a.object("TutorialPanel")->activeSelf());
}

TEST(PaintCans, ATenByTenWallElevenCansAndTheButtonsStayInViewAtBothSizes) {
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{720, 1280}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Game g("Mensuration8", w, h);
        // This is the largest wall the questions allow, set by hand because a random one would
        // seldom reach it.
        g.m->rows = 10;
        g.m->colums = 10;
        g.m->GenerateBricks();
        for (int i = 0; i < 11; ++i) g.press("CanButton");
        g.a.frames(1);
        engine::Camera* cam = engine::Camera::main();
        // Tests the two ends of an object's width, p.x - half and p.x + half, in screen pixels.
        // Both ends have to lie on the screen, while the height is tested at the object's centre.
        auto inView = [&](const engine::Vector3& p, float half) {
            for (float dx : {-half, half}) {
                const engine::Vector3 s = cam->worldToScreenPoint(p + engine::Vector3(dx, 0, 0));
                if (s.x < 0 || s.x > w || s.y < 0 || s.y > h) return false;
            }
            return true;
        };
        // The first and last bricks are opposite corners of the wall, and the first and last cans
        // are the ends of their line, so whatever stands between them is in view too.
        EXPECT_TRUE(inView(g.m->brickWall.front()->transform().position(), 0.5f));
        EXPECT_TRUE(inView(g.m->brickWall.back()->transform().position(), 0.5f));
        EXPECT_TRUE(inView(g.m->paintCans.front()->transform().position(), 0.35f));
        EXPECT_TRUE(inView(g.m->paintCans.back()->transform().position(), 0.35f));
        for (const char* b : {"CanButton", "SubmitButton", "InfoButton", "TutorialButton"})
            EXPECT_TRUE(inView(g.a.object(b)->transform().position(), 0.8f)) << b;
    }
}

TEST(PaintCans, TheArGameWaitsForItsTarget) {
    Game g("Mensuration8AR");
    g.a.seconds(1.f);
    // The second of waiting shows that time alone does not start the game. The can button exists
    // already but is not drawn.
    EXPECT_FALSE(g.m->laidOut());
    EXPECT_TRUE(g.m->brickWall.empty());
    EXPECT_FALSE(g.a.object("CanButton")->getComponent<engine::MeshRenderer>()->enabled());
    g.a.findTarget("mensuration_8");
    // Finding the target leads to the layout within two frames: the wall is built and the buttons
    // are drawn again.
    g.a.frames(2);
    EXPECT_TRUE(g.m->trackFound);
    EXPECT_FALSE(g.m->brickWall.empty());
    EXPECT_TRUE(g.a.object("CanButton")->getComponent<engine::MeshRenderer>()->enabled());
}

}  // namespace
