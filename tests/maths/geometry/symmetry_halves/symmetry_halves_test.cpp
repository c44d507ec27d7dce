/*
 * Plays the symmetry scenes of grades 6 and 7 in a test harness and checks figures, scoring,
 * clock, panels and journal posts. The Symmetry template opens a scene, finds its handler and
 * turns an answer into a tap at the spot where the camera shows the button, so input takes the
 * same path as a finger. The covered and mirrors functions work out a figure's true symmetry lines
 * from its meshes, which gives the buttons' flags something independent to be compared with.
 * Harness time moves just when a test asks for seconds or frames, so the waits decide which stage
 * of an answer is seen. In grade 6 the tutorial has to be closed before play counts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"
#include "maths/geometry/register_geometry.h"
#include "maths/geometry/symmetry_halves/symmetry_halves.h"
#include "tests/kit/support/activity_harness.h"
#include "tests/maths/geometry/common/ui_tap.h"

namespace {

using engine::Vector3;

// A symmetry chapter's scene, played through presses on its 3D buttons.
template <class Handler>
class Symmetry {
  public:
    // Component types are registered before the scene that uses them is opened. The checks are
    // EXPECT because gtest's ASSERT macros return from the function and cannot be used in a
    // constructor, so a failed open is reported and the test body still runs.
    Symmetry(const std::string& chapter, const std::string& scene) {
        registerGeometryComponents(engine::registry());
        EXPECT_TRUE(a.addChapter(chapter));
        EXPECT_TRUE(a.open(scene));
    }

    // Searches the world at each call, so after a scene reload it finds the new handler. A
    // reference kept from before a reload must be fetched again.
    Handler& handler() { return *a.world().template findObjectOfType<Handler>(); }
    // Climbs two levels from the i-th button object, past the group that holds the buttons, to the
    // figure itself. An index outside ButtonObjects makes at() throw instead of reading past the
    // end.
    engine::GameObject& figure(int i) {
        return *handler().ButtonObjects.at(static_cast<size_t>(i))->gameObject().parent()->parent();
    }
    engine::GameObject& current() { return figure(handler().index); }
    engine::GameObject& group() { return *current().findChild("Buttons"); }
    // Keeps the children of the group that carry the grade's own Button component and passes over
    // the rest, in child order.
    std::vector<engine::GameObject*> buttons() {
        std::vector<engine::GameObject*> list;
        for (engine::GameObject* child : group().children())
            if (child->template getComponent<typename Handler::Button>()) list.push_back(child);
        return list;
    }
    // Gives the first button whose flag matches. A figure with two lines has two right buttons,
    // and the earlier child wins. The result is nullptr when no button matches, so callers that
    // dereference it directly rely on the figure having such an answer.
    engine::GameObject* answer(bool right) {
        for (engine::GameObject* b : buttons())
            if (b->getComponent<typename Handler::Button>()->isSymmetrical == right) return b;
        return nullptr;
    }
    // A finger on the button as the camera shows it.
    void press(engine::GameObject& button) {
        // Projected at the moment of the press, so the tap follows the button and the camera
        // wherever they stand now. The depth in z is dropped.
        const Vector3 s = engine::Camera::main()->worldToScreenPoint(button.transform().position());
        const engine::Vector2 p(s.x, s.y);
        a.world().input().mouseMove(p);
        a.harness().tap(p);
    }
    // Answers the figure on show and waits until the next one is drawn.
    void answerOnce(bool right) {
        engine::GameObject* b = answer(right);
        // A failed ASSERT leaves just this method, not the calling test, but it keeps the null
        // button from being pressed.
        ASSERT_NE(b, nullptr) << current().name << " has no " << (right ? "right" : "wrong") << " answer";
        press(*b);
        // Long enough to outlast both answers: the tests below find the halves back after 2.2
        // seconds and the wrong answer's panel gone after 1.6.
        a.seconds(2.5f);
    }
    // An unset reference gives a readable marker, so a comparison fails with a message instead of
    // a crash.
    std::string text(const engine::Ref<engine::Text>& t) { return t ? t->text : "<unset>"; }
    // Reads the object's own active flag, not its parents'. An unset reference counts as not
    // shown.
    bool shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); }
    void closeTutorial() { geometry_test::tapUi(a, "TutorialCloseButton"); }

    kit_test::ActivityHarness a;
};

using Grade6 = Symmetry<Class6::ObjectHandler>;
using Grade7 = Symmetry<Class7::ObjectHandler>;

// Builds the expected health text: one block character per life, then the suffix. With n = 0 the
// suffix stands alone.
std::string lives(int n, const std::string& suffix) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "\u258C";
    return s + suffix;
}

// Whether a point of the x-y plane lies on one of the pieces' triangles.
bool covered(const std::vector<engine::GameObject*>& pieces, float x, float y) {
    // Vertices are taken as stored in the mesh, without the piece's transform, so the answer is in
    // mesh coordinates. Each piece needs a MeshFilter, as the result of getComponent is
    // dereferenced at once.
    for (engine::GameObject* piece : pieces) {
        const auto& mesh = piece->getComponent<engine::MeshFilter>()->mesh();
        const auto& v = mesh.vertices;
        const auto& t = mesh.triangles;
        // Three indices make one triangle. Testing i + 2 against the size skips an incomplete
        // triple and does not underflow on an empty list.
        for (size_t i = 0; i + 2 < t.size(); i += 3) {
            const Vector3 a = v[static_cast<size_t>(t[i])];
            const Vector3 b = v[static_cast<size_t>(t[i + 1])];
            const Vector3 c = v[static_cast<size_t>(t[i + 2])];
            // The sign tells on which side of the line p to q the point lies; zero means on the
            // line.
            const auto side = [&](Vector3 p, Vector3 q) {
                return (q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x);
            };
            const float d1 = side(a, b), d2 = side(b, c), d3 = side(c, a);
            // The point is inside when it lies on the same side of all three edges. Both signs are
            // accepted, so the winding does not matter, and an edge counts as covered. For (0,0),
            // (1,0), (0,1) and the point (0.2, 0.2) the sides are 0.2, 0.6 and 0.2, so it is
            // inside.
            if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) return true;
        }
    }
    return false;
}

// Whether the figure drawn by the pieces matches itself mirrored in the line x = 0 (or y = 0),
// sampled on a grid whose odd steps keep it off the figures' edges.
bool mirrors(const std::vector<engine::GameObject*>& pieces, bool vertical) {
    // Takes 44 by 43 points between about -1.97 and 1.97 and compares each with its mirror image;
    // the first difference settles it. The whole square is walked, not one half, because the
    // mirror of a grid point is not itself a grid point. Parts of a figure beyond that square are
    // not looked at.
    for (float x = -1.9731f; x < 2.f; x += 0.0917f)
        for (float y = -1.9713f; y < 2.f; y += 0.0931f)
            if (covered(pieces, x, y) != covered(pieces, vertical ? -x : x, vertical ? y : -y)) return false;
    return true;
}

// Takes the right answers from the geometry and holds the scene's button flags and half lists
// against them, for each figure of both grades.
TEST(SymmetryHalves, EveryFigureMarksExactlyItsTrueLinesRightAndSplitsIntoItsQuarters) {
    for (const char* chapter : {"6", "7"}) {
        SCOPED_TRACE(std::string("grade ") + chapter);
        kit_test::ActivityHarness a;
        registerGeometryComponents(engine::registry());
        ASSERT_TRUE(a.addChapter(std::string("class") + chapter + "/symmetry_" + chapter));
        ASSERT_TRUE(a.open(std::string("Symmetry") + chapter));
        const bool six = chapter[0] == '6';
        std::vector<engine::GameObject*> figures;
        // The rfind from position 0 is a starts-with test on the root objects' names.
        for (engine::GameObject* o : a.world().roots())
            if (o->name.rfind("Figure", 0) == 0) figures.push_back(o);
        ASSERT_GE(figures.size(), 4u);
        int none = 0;
        for (engine::GameObject* f : figures) {
            SCOPED_TRACE(f->name);
            // Each figure is switched on and given frames before its meshes are read, whether or
            // not the game has it on show.
            f->setActive(true);
            a.frames();
            std::vector<engine::GameObject*> pieces;
            for (const char* n : {"1", "2", "3", "4"}) pieces.push_back(f->findChild(n));
            // The mesh functions dereference the pieces without a check, so all four must be found
            // first.
            ASSERT_EQ(std::count(pieces.begin(), pieces.end(), nullptr), 0);
            const bool vertical = mirrors(pieces, true), horizontal = mirrors(pieces, false);
            engine::GameObject* group = f->findChild("Buttons");
            // How the quarters pair up: the first button parts 1 and 2 from 3 and 4, the second
            // parts 1 and 3 from 2 and 4. The four names are joined in this order, so the second
            // button must give "1324".
            const std::vector<std::vector<std::string>> halves = {{"1", "2", "3", "4"}, {"1", "3", "2", "4"}};
            for (int i = 0; i < (six ? 3 : 2); ++i) {
                engine::GameObject* b = group->findChild("Button" + std::to_string(i + 1));
                ASSERT_NE(b, nullptr);
                // Button1 stands for the line x = 0, Button2 for y = 0, and grade 6's Button3 for
                // neither. A figure that mirrors in both lines makes the first two right and the
                // third wrong.
                const bool right = i == 0 ? vertical : i == 1 ? horizontal : !vertical && !horizontal;
                std::vector<engine::Ref<engine::GameObject>> obj1, obj2;
                bool flag = false;
                // The two grades have separate Button3D classes, so the fields are copied into
                // common variables before the shared checks.
                if (six) {
                    auto* c = b->getComponent<Class6::Button3D>();
                    flag = c->isSymmetrical;
                    obj1 = c->Obj1;
                    obj2 = c->Obj2;
                } else {
                    auto* c = b->getComponent<Class7::Button3D>();
                    flag = c->isSymmetrical;
                    obj1 = c->Obj1;
                    obj2 = c->Obj2;
                }
                EXPECT_EQ(flag, right) << b->name;
                // The third answer moves no halves, so its flag is checked and its lists are not.
                if (i == 2) continue;
                ASSERT_EQ(obj1.size(), 2u);
                ASSERT_EQ(obj2.size(), 2u);
                const auto& h = halves[static_cast<size_t>(i)];
                EXPECT_EQ(obj1[0]->name + obj1[1]->name + obj2[0]->name + obj2[1]->name,
                          h[0] + h[1] + h[2] + h[3]);
            }
            none += !vertical && !horizontal;
        }
        if (six) {
            // Without such a figure the third button would never be the right answer in grade 6.
            EXPECT_GT(none, 0) << "a figure without a line answers No line";
        }
    }
}

// The body runs once on a fresh scene and once after a reload, and both times the tutorial must
// hold back the clock and the answers.
TEST(SymmetryHalves, Grade6WaitsForItsTutorialAfterEveryLoadAndNeverOpensOnTheFirstFigure) {
    Grade6 g("class6/symmetry_6", "Symmetry6");
    for (int load = 0; load < 2; ++load) {
        SCOPED_TRACE(load);
        auto& h = g.handler();
        EXPECT_NE(h.index, 0);
        EXPECT_TRUE(g.current().activeSelf());
        g.a.seconds(3.f);
        EXPECT_EQ(g.text(h.TimerTxt), "Time Left: 20.0") << "the clock waits for the tutorial";
        g.press(*g.answer(true));
        EXPECT_EQ(h.Score, 0) << "a press during the tutorial does nothing";
        EXPECT_TRUE(g.group().activeSelf());
        g.closeTutorial();
        // One second off the 20 leaves 19. The text is compared up to the decimal point, which
        // leaves the tenths free.
        g.a.seconds(1.f);
        EXPECT_NEAR(h.time, 19.f, 0.05f);
        EXPECT_EQ(g.text(h.TimerTxt).rfind("Time Left: 19.", 0), 0u) << g.text(h.TimerTxt);
        g.answerOnce(true);
        EXPECT_EQ(h.Score, 1);
        // Replaces the scene's objects, which is why h is fetched inside the loop.
        g.a.world().scenes().reloadActive();
        g.a.frames(2);
    }
}

TEST(SymmetryHalves, ARightAnswerMovesTheHalvesApartShowsWellDoneThenDrawsTheNextFigure) {
    Grade6 g("class6/symmetry_6", "Symmetry6");
    g.closeTutorial();
    auto& h = g.handler();
    // Held by reference from before the press, because current() follows the handler's index and
    // that changes when the next figure is drawn.
    engine::GameObject& figure = g.current();
    engine::GameObject* right = g.answer(true);
    // Which figure opens is not fixed here. If its right answer is Button3, nothing moves and the
    // position checks are skipped.
    const bool moves = right->name != "Button3";
    g.press(*right);
    EXPECT_EQ(g.text(h.ScoreTxt), "Score :1");
    EXPECT_TRUE(g.shown(h.WellDonePanel));
    EXPECT_FALSE(g.group().activeSelf()) << "no second answer for this figure";
    g.a.seconds(1.2f);
    auto* holder = h.holder1.get();
    if (moves) {
        EXPECT_EQ(holder->transform().position(), h.EndPos1);
        EXPECT_EQ(h.holder2->transform().position(), h.EndPos2);
        // While apart, the quarters are children of the holders, so looking for "1" under the
        // figure finds nothing. Quarter 1 is in the first half for both lines.
        EXPECT_EQ(figure.findChild("1"), nullptr) << "the first half rides the holder";
    }
    // Now 2.2 seconds after the press: the panel is gone, the holders are at the origin again and
    // the next figure's clock has run for less than a second.
    g.a.seconds(1.f);
    EXPECT_FALSE(g.shown(h.WellDonePanel));
    EXPECT_FALSE(h.PlayerInput);
    EXPECT_GT(h.time, 19.f) << "the clock starts again at the time limit";
    EXPECT_EQ(holder->transform().position(), Vector3());
    for (const char* n : {"1", "2", "3", "4"}) {
        engine::GameObject* piece = figure.findChild(n);
        ASSERT_NE(piece, nullptr) << n << " back in its figure";
        EXPECT_EQ(piece->transform().position(), Vector3()) << n;
    }
}

// The three ways a game ends, per grade: a table of how it is played and what it leaves.
TEST(SymmetryHalves, EndsPerGrade) {
    // The journal field lists the won flags of the posts in order; an empty list means that
    // nothing was posted.
    struct Case {
        const char* name;
        int grade;
        int rights;
        int wrongs;
        bool timeOut;
        bool winShown, lostShown;
        std::vector<bool> journal;
    };
    const std::vector<Case> cases = {
        {"grade 6 wins at ten", 6, 10, 0, false, true, false, {true}},
        {"grade 6 loses at three wrongs", 6, 0, 3, false, false, true, {false}},
        {"grade 6 time-out costs one life, posts nothing", 6, 0, 0, true, false, true, {}},
        {"grade 6 time-out at one life posts lost", 6, 0, 2, true, false, true, {false}},
        {"grade 7 scores twenty, no panel, plays on", 7, 20, 0, false, false, false, {true}},
        {"grade 7 loses at three wrongs", 7, 0, 3, false, false, true, {false}},
        {"grade 7 time-out costs one life", 7, 0, 0, true, false, true, {}},
        {"grade 7 won, then lost: both reach the poster", 7, 20, 3, false, false, true, {true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A generic lambda, since the two grades' fixtures are different types with the same
        // member names.
        auto run = [&](auto& g, const std::string& suffix) {
            auto& h = g.handler();
            for (int i = 0; i < c.rights; ++i) g.answerOnce(true);
            for (int i = 0; i < c.wrongs; ++i) g.answerOnce(false);
            // Just over the 20 second limit, so the clock runs out whatever part of it the last
            // answer's wait has used.
            if (c.timeOut) g.a.seconds(20.5f);
            // Play starts with three lives. Two wrongs and a time-out give 3 - 2 - 1 = 0, the case
            // that posts lost, while a time-out alone leaves 2 and posts nothing.
            const int health = 3 - c.wrongs - (c.timeOut ? 1 : 0);
            EXPECT_EQ(h.Health, health);
            EXPECT_EQ(g.text(h.HealthTxt), lives(health, suffix));
            EXPECT_EQ(h.Score, c.rights);
            EXPECT_EQ(g.shown(h.WinPanel), c.winShown);
            EXPECT_EQ(g.shown(h.LostPanel), c.lostShown);
            std::vector<bool> won;
            for (const auto& e : g.a.journal()) won.push_back(e.won);
            EXPECT_EQ(won, c.journal);
            // An end panel must freeze clock and health. Without one, as after grade 7's twenty
            // points, the clock must still be running.
            if (c.winShown || c.lostShown) {
                const std::string clock = g.text(h.TimerTxt);
                g.a.seconds(3.f);
                EXPECT_EQ(g.text(h.TimerTxt), clock) << "the clock stands still after the end";
                EXPECT_EQ(h.Health, health);
            } else {
                g.a.seconds(1.f);
                EXPECT_TRUE(h._TrackFound) << "play goes on";
                EXPECT_LT(h.time, static_cast<float>(h.timeLimit));
            }
        };
        if (c.grade == 6) {
            Grade6 g("class6/symmetry_6", "Symmetry6");
            g.closeTutorial();
            run(g, ": Health");
            // Some cases post nothing, and front() on an empty journal is undefined.
            if (!g.a.journal().empty()) {
                EXPECT_EQ(g.a.journal().front().gameId, "60454");
                EXPECT_EQ(g.a.journal().front().chapterName, "Symmetry");
            }
        } else {
            Grade7 g("class7/symmetry_7", "Symmetry7");
            EXPECT_EQ(g.text(g.handler().ScoreTxt), "0:S");
            run(g, ":H");
            if (!g.a.journal().empty()) {
                EXPECT_EQ(g.a.journal().front().gameId, "70455");
            }
        }
    }
}

// The third wrong answer ends the game while its own sequence is still under way, so the sequence
// has to finish without starting the clock again.
TEST(SymmetryHalves, AWrongLastAnswerStillShowsItsPanelAndDrawsTheNextFigureBehindTheLoss) {
    Grade6 g("class6/symmetry_6", "Symmetry6");
    g.closeTutorial();
    auto& h = g.handler();
    g.answerOnce(false);
    g.answerOnce(false);
    engine::GameObject& last = g.current();
    // Pressed directly, not through answerOnce, whose wait would outlast the panel checked next.
    g.press(*g.answer(false));
    EXPECT_TRUE(g.shown(h.LostPanel));
    EXPECT_TRUE(g.shown(h.WrongChoicePanel)) << "the answer's panel starts after the loss";
    g.a.seconds(1.6f);
    EXPECT_FALSE(g.shown(h.WrongChoicePanel));
    g.a.seconds(1.f);
    EXPECT_TRUE(g.current().activeSelf());
    // The next figure may be the same one again, and then it must stay active.
    if (&g.current() != &last) {
        EXPECT_FALSE(last.activeSelf());
    }
    EXPECT_TRUE(g.group().activeSelf()) << "the next figure's buttons are out";
    // Exactly the limit: the clock was reset for the new figure but has not moved.
    EXPECT_EQ(h.time, static_cast<float>(h.timeLimit));
    const std::string clock = g.text(h.TimerTxt);
    g.a.seconds(3.f);
    EXPECT_EQ(g.text(h.TimerTxt), clock) << "but its clock does not run";
    EXPECT_EQ(h.Health, 0);
}

// The same handler reference is used before and after the retry, so the retry is expected to reset
// the handler in place, not to reload the scene.
TEST(SymmetryHalves, TryAgainAfterATimeOutAndAfterALossStartsAFreshGame) {
    for (bool timeOut : {true, false}) {
        SCOPED_TRACE(timeOut ? "time-out" : "three wrongs");
        Grade7 g("class7/symmetry_7", "Symmetry7");
        auto& h = g.handler();
        if (timeOut) {
            g.a.seconds(20.5f);
        } else {
            for (int i = 0; i < 3; ++i) g.answerOnce(false);
        }
        ASSERT_TRUE(g.shown(h.LostPanel));
        geometry_test::tapUi(g.a, "RetryButton");
        EXPECT_FALSE(g.shown(h.LostPanel));
        EXPECT_EQ(g.text(h.HealthTxt), lives(3, ":H"));
        EXPECT_EQ(g.text(h.ScoreTxt), "0:S");
        g.a.seconds(2.f);
        EXPECT_NEAR(h.time, 18.f, 0.1f) << "the clock runs from the time limit";
        g.answerOnce(true);
        EXPECT_EQ(h.Score, 1);
    }
}

TEST(SymmetryHalves, TheARClockStopsWhileTheTargetIsLostAndAFoundAfterATimeOutRunsItOutAgain) {
    Grade7 g("class7/symmetry_7", "Symmetry7AR");
    auto& h = g.handler();
    g.a.findTarget("*");
    g.a.frames();
    // In the AR scene, visibility is read from the renderer, not from the active flag.
    EXPECT_TRUE(g.current().findChild("1")->getComponent<engine::MeshRenderer>()->enabled())
        << "found: the figure shows";
    g.a.seconds(2.f);
    g.a.loseTarget("*");
    g.a.frames();
    // Read after a frame has passed since the loss, so it is the value at which the clock must
    // stand.
    const float left = h.time;
    g.a.seconds(5.f);
    EXPECT_FLOAT_EQ(h.time, left) << "lost: the clock stands";
    EXPECT_FALSE(g.current().findChild("1")->getComponent<engine::MeshRenderer>()->enabled());
    g.a.findTarget("*");
    // The wait is measured from the time left, so the clock passes zero if it resumed where it
    // stopped. Health drops from 3 to 2, which is not yet a loss to post.
    g.a.seconds(left + 0.5f);
    EXPECT_TRUE(g.shown(h.LostPanel));
    EXPECT_EQ(h.Health, 2);
    EXPECT_TRUE(g.a.journal().empty());
    // Each found after the time-out runs the spent clock out once more: one life each.
    for (int health : {1, 0}) {
        g.a.loseTarget("*");
        g.a.frames();
        g.a.findTarget("*");
        g.a.frames(3);
        EXPECT_EQ(h.Health, health);
        EXPECT_TRUE(g.shown(h.LostPanel));
    }
    ASSERT_EQ(g.a.journal().size(), 1u) << "the life that brings health to 0 posts lost";
    EXPECT_FALSE(g.a.journal()[0].won);
}

TEST(SymmetryHalves, TheLearnFiguresMoveApartAndComeBack) {
    for (const char* grade : {"6", "7"}) {
        SCOPED_TRACE(grade);
        kit_test::ActivityHarness a;
        registerGeometryComponents(engine::registry());
        ASSERT_TRUE(a.addChapter(std::string("class") + grade + "/symmetry_" + grade));
        ASSERT_TRUE(a.open(std::string("Symmetry") + grade + "Learn"));
        engine::GameObject* piece = a.object("1");
        const Vector3 home = piece->transform().position();
        // Both buttons are pressed in one scene, so the second pass also shows that the first left
        // the figure ready for use.
        for (const char* b : {"LearnButton1", "LearnButton2"}) {
            SCOPED_TRACE(b);
            const bool right = std::string(b) == "LearnButton1";
            const Vector3 s = engine::Camera::main()->worldToScreenPoint(a.object(b)->transform().position());
            a.harness().tap(engine::Vector2(s.x, s.y));
            // The verdict object differs by grade: a text in grade 6, a panel in grade 7.
            const char* verdict = grade[0] == '6' ? (right ? "RightText" : "WrongText")
                                                  : (right ? "WellDonePanel" : "WrongChoicePanel");
            EXPECT_TRUE(a.object(verdict)->activeSelf());
            a.seconds(1.2f);
            EXPECT_GT((piece->transform().position() - home).magnitude(), 1.f) << "the halves stand apart";
            if (grade[0] == '6') {
                EXPECT_FALSE(a.object("LearnButtons")->activeSelf());
            }
            // At 3.7 seconds the piece must be at its old place and also under its old parent
            // again.
            a.seconds(2.5f);
            EXPECT_EQ(piece->transform().position(), home);
            EXPECT_EQ(piece->parent(), a.object("LearnFigure"));
            EXPECT_FALSE(a.object(verdict)->activeSelf());
            EXPECT_TRUE(a.object("LearnButtons")->activeSelf());
            if (grade[0] == '7') {
                EXPECT_TRUE(a.object(b)->getComponent<engine::MeshRenderer>()->enabled());
            }
        }
    }
}

}  // namespace
