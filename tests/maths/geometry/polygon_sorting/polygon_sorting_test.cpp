/*
 * Plays the shape-sorting game by projecting drifting shapes to the screen and tapping them there,
 * and also covers its AR scene, the list drawing and the learn scene. A tap adds a shape to the
 * selection or takes it out again, but only once the tutorial is closed. The check button then
 * compares the selection with the asked list, which order picks from the polygons and the others,
 * shows the win or lose panel and enters a result in the journal. The number of shapes and the
 * kind asked for vary between loads, so the tests read both from the running game.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"
#include "maths/geometry/polygon_sorting/polygon_sorting.h"
#include "maths/geometry/register_geometry.h"
#include "tests/kit/support/activity_harness.h"
#include "tests/maths/geometry/common/ui_tap.h"

namespace {

using engine::Vector3;
using Shapes = std::vector<engine::GameObject*>;

// The sorting game of the chapter, played by taps on its drifting shapes.
class Sorting {
  public:
    // EXPECT is used because GoogleTest's ASSERT macros return from the function and cannot be
    // used in a constructor. A failed open is therefore reported, but the code after it still
    // runs.
    explicit Sorting(const std::string& scene = "BasicGeometricalIdeas") {
        registerGeometryComponents(engine::registry());
        EXPECT_TRUE(a.addChapter("class6/basic_geometrical_ideas"));
        EXPECT_TRUE(a.open(scene));
        // The two frames give the opened scene time to draw its lists before a test reads them.
        a.frames(2);
    }
    // The instance is looked up on each call, so after a scene reload this gives the new game. A
    // reference kept from before the reload must not be used.
    Class6::sorting& game() { return *Class6::sorting::Instance(); }
    // Unwraps the references into plain pointers in the same order; they are good only while the
    // scene stays loaded.
    Shapes list(const std::vector<engine::Ref<engine::GameObject>>& refs) {
        Shapes out;
        for (const auto& r : refs) out.push_back(r.get());
        return out;
    }
    // An order of 0 asks for the polygons, any other value for the rest. The next helper is the
    // exact opposite, so the two lists together hold the shapes on show.
    Shapes asked() { return list(game().order == 0 ? game().activepolygon : game().activenonpolygon); }
    Shapes other() { return list(game().order == 0 ? game().activenonpolygon : game().activepolygon); }
    void tap(engine::GameObject& shape) {
        // The position is projected at the moment of the tap because the shapes drift; a screen
        // point worked out earlier could miss.
        const Vector3 s = engine::Camera::main()->worldToScreenPoint(shape.transform().position());
        const engine::Vector2 p(s.x, s.y);
        a.world().input().mouseMove(p);
        a.harness().tap(p);
    }
    // Closes the tutorial; the pointer then leaves the button, so the next tap starts afresh.
    void closeTutorial() {
        geometry_test::tapUi(a, "TutorialCloseButton");
        a.world().input().mouseMove(engine::Vector2(4.f, 4.f));
        a.frames(2);
    }
    // An unset reference counts as not shown, so a false result does not prove that the panel
    // exists.
    bool shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); }
    engine::Color colour(engine::GameObject& o) {
        return o.getComponent<engine::MeshRenderer>()->material().color;
    }

    kit_test::ActivityHarness a;
};

TEST(PolygonSorting, AGameShowsAsManyPolygonsAsOthersAndAsksForOneKind) {
    Sorting s;
    auto& g = s.game();
    const size_t n = g.activepolygon.size();
    // A game draws three or four of each kind, so the count is read once and the later checks are
    // measured against it.
    EXPECT_TRUE(n == 3 || n == 4) << n;
    EXPECT_EQ(g.activenonpolygon.size(), n);
    std::set<engine::GameObject*> seen;
    for (auto* o : s.list(g.activepolygon)) {
        EXPECT_TRUE(o->activeSelf());
        EXPECT_EQ(o->getComponent<Class6::applyforce>()->Type, Class6::type::polygon) << o->name;
        seen.insert(o);
    }
    for (auto* o : s.list(g.activenonpolygon)) {
        EXPECT_TRUE(o->activeSelf());
        EXPECT_EQ(o->getComponent<Class6::applyforce>()->Type, Class6::type::nonpolygon) << o->name;
        seen.insert(o);
    }
    // The set drops duplicates, so for n = 4 it reaches 8 only if the lists hold no shape twice
    // and share none.
    EXPECT_EQ(seen.size(), 2 * n) << "no shape twice";
    // The equality works both ways: a drawn shape must be active and a shape left out must be
    // hidden.
    for (auto* o : s.list(g._polygon)) EXPECT_EQ(o->activeSelf(), seen.count(o) == 1) << o->name;
    for (auto* o : s.list(g._nonpolygon)) EXPECT_EQ(o->activeSelf(), seen.count(o) == 1) << o->name;
    EXPECT_EQ(g.qusetionText->text,
              g.order == 0 ? "Select all the polygons" : "Select all the shapes that are not polygons");
    // The shapes drift and stay inside the walls.
    const Vector3 before = s.asked().front()->transform().position();
    s.a.seconds(6.f);
    // A small distance is enough to prove drift without relying on the direction, which may differ
    // between runs.
    EXPECT_GT((s.asked().front()->transform().position() - before).magnitude(), 0.05f);
    for (auto* o : seen) {
        const Vector3 p = o->transform().position();
        EXPECT_LT(std::abs(p.x), 5.6f) << o->name;
        EXPECT_GT(p.y, -3.4f) << o->name;
        EXPECT_LT(p.y, 2.6f) << o->name;
        EXPECT_NEAR(p.z, 0.f, 1e-4f) << o->name << " keeps to its plane";
    }
}

TEST(PolygonSorting, TapsCountOnlyAfterTheTutorialAndASecondTapLetsAShapeGo) {
    Sorting s;
    // A shape away from the tutorial's Start button, so the early tap cannot press it.
    Shapes asked = s.asked();
    // Sorts by distance from the middle in x, farthest first, so the front element is the one
    // least likely to lie under the button.
    std::sort(asked.begin(), asked.end(), [](engine::GameObject* a, engine::GameObject* b) {
        return std::abs(a->transform().position().x) > std::abs(b->transform().position().x);
    });
    engine::GameObject& shape = *asked.front();
    // The colour is read before the first tap, so the last check proves that letting go restores
    // the shape's own colour and not some default.
    const engine::Color own = s.colour(shape);
    s.tap(shape);
    EXPECT_TRUE(s.game().checkpolygon.empty()) << "the tutorial is still open";
    s.closeTutorial();
    EXPECT_FALSE(s.shown(s.game().tutorialPanel));
    s.tap(shape);
    EXPECT_EQ(s.game().checkpolygon.size(), 1u);
    EXPECT_EQ(s.colour(shape), engine::Color(1.f, 0.f, 0.f, 1.f));
    s.tap(shape);
    EXPECT_TRUE(s.game().checkpolygon.empty());
    EXPECT_EQ(s.colour(shape), own);
}

TEST(PolygonSorting, TheCheckWinsOnlyForExactlyTheAskedSet) {
    struct Case {
        const char* name;
        // The value -2 is used as well and means all but one.
        int asked;   // how many of the asked shapes are selected (-1: all)
        int others;  // how many of the other kind
        bool twice;  // the first asked shape is tapped a second time
        bool right;
    };
    // Apart from the exact set, each case spoils the selection differently: nothing chosen, one
    // too many, the right number with a wrong member, and one shape undone by a second tap.
    const std::vector<Case> cases = {
        {"nothing", 0, 0, false, false},
        {"the set", -1, 0, false, true},
        {"the set plus one", -1, 1, false, false},
        {"right count, one wrong", -2, 1, false, false},
        {"the set, one tapped twice", -1, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each case starts with an empty selection and journal, so the counts
        // below belong to this case alone.
        Sorting s;
        s.closeTutorial();
        const Shapes asked = s.asked(), other = s.other();
        // For four asked shapes, -1 takes 4 and -2 takes 3. The latter with one shape of the other
        // kind makes 4 again, so a check that compared sizes alone would wrongly win.
        const int take = c.asked == -1   ? static_cast<int>(asked.size())
                         : c.asked == -2 ? static_cast<int>(asked.size()) - 1
                                         : c.asked;
        for (int i = 0; i < take; ++i) s.tap(*asked[static_cast<size_t>(i)]);
        for (int i = 0; i < c.others; ++i) s.tap(*other[static_cast<size_t>(i)]);
        // The second tap takes the shape out again, leaving one too few.
        if (c.twice) s.tap(*asked.front());
        geometry_test::tapUi(s.a, "CheckButton");
        EXPECT_EQ(s.shown(s.game().winpanel), c.right);
        EXPECT_EQ(s.shown(s.game().loosepanel), !c.right);
        ASSERT_EQ(s.a.journal().size(), 1u);
        EXPECT_EQ(s.a.journal()[0].won, c.right);
        EXPECT_EQ(s.a.journal()[0].gameId, "60451");
        // A second check reaches the poster again; only the first result of the scene goes out.
        geometry_test::tapUi(s.a, "CheckButton");
        ASSERT_EQ(s.a.journal().size(), 2u);
        // The repeat is entered in the journal but marked as not posted, so counting entries is
        // not the same as counting posts.
        EXPECT_FALSE(s.a.journal()[1].posted);
    }
}

TEST(PolygonSorting, PlayAgainReloadsTheSceneForANewGame) {
    Sorting s;
    geometry_test::tapUi(s.a, "TutorialCloseButton");
    // Checking with nothing selected loses, which is the shortest way to the lose panel.
    geometry_test::tapUi(s.a, "CheckButton");
    ASSERT_TRUE(s.shown(s.game().loosepanel));
    geometry_test::tapUi(s.a, "LosePanelButton");
    // The reload needs some frames; after them game() reaches the new instance, whose tutorial is
    // open and blocks taps again.
    s.a.frames(3);
    EXPECT_FALSE(s.shown(s.game().loosepanel));
    EXPECT_TRUE(s.shown(s.game().tutorialPanel));
    EXPECT_FALSE(s.game().tutorialstop);
    EXPECT_EQ(s.game().activepolygon.size(), s.game().activenonpolygon.size());
    EXPECT_FALSE(s.game().activepolygon.empty());
}

TEST(PolygonSorting, TheARGameShowsNoShapeBeforeItsTargetAndSpawnsOnce) {
    // Both orders matter: the target may be found directly after opening, or after the game has
    // already been running for two seconds without it.
    for (bool foundFirst : {false, true}) {
        SCOPED_TRACE(foundFirst ? "the print in view at the start" : "found later");
        kit_test::ActivityHarness a;
        registerGeometryComponents(engine::registry());
        ASSERT_TRUE(a.addChapter("class6/basic_geometrical_ideas"));
        if (foundFirst) {
            ASSERT_TRUE(a.open("BasicGeometricalIdeasAR"));
            a.findTarget("*");
        } else {
            ASSERT_TRUE(a.open("BasicGeometricalIdeasAR"));
            a.seconds(2.f);
            auto& g = *Class6::sorting::Instance();
            EXPECT_TRUE(g.activepolygon.empty());
            for (const auto& o : g._polygon) EXPECT_FALSE(o->activeSelf());
            a.findTarget("*");
        }
        a.frames(3);
        auto& g = *Class6::sorting::Instance();
        ASSERT_FALSE(g.activepolygon.empty());
        // The count is kept from the first spawn, so a second draw that added shapes to the list
        // would show as a larger size.
        const size_t n = g.activepolygon.size();
        EXPECT_TRUE(g.activepolygon.front()->getComponent<engine::MeshRenderer>()->enabled());
        a.loseTarget("*");
        a.frames(2);
        a.findTarget("*");
        a.frames(2);
        EXPECT_EQ(g.activepolygon.size(), n) << "a later found changes nothing";
    }
}

TEST(PolygonSorting, ListsOfThreeShapesAreReportedWhenFourAreDrawnAndNeverHang) {
    // Asks for four different numbers out of 0, 1 and 2. The draw must stop at the three that
    // exist instead of searching on for a fourth.
    const std::vector<int> drawn = Class6::sorting::GetRandomList(0, 3, 4);
    EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()), (std::set<int>{0, 1, 2}));
    EXPECT_TRUE(Class6::sorting::GetRandomList(0, 5, 0).empty());
    // The lower bound can be drawn and the upper cannot: 2 to 9 offers the seven values 2 to 8, of
    // which four different ones are wanted.
    const std::vector<int> four = Class6::sorting::GetRandomList(2, 9, 4);
    EXPECT_EQ(std::set<int>(four.begin(), four.end()).size(), 4u);
    for (int v : four) {
        EXPECT_GE(v, 2);
        EXPECT_LT(v, 9);
    }
    // The game draws three or four at random, and the fixture has three of each kind. If both
    // counts were equally likely, six loads would all agree only once in 32 runs, so both outcomes
    // are usually covered.
    for (int load = 0; load < 6; ++load) {
        SCOPED_TRACE(load);
        // The sink is attached before the scene opens, so a report made while it loads is caught.
        // A new one per load keeps the reports apart.
        auto capture = std::make_shared<engine::CaptureSink>();
        engine::log::addSink(capture);
        kit_test::ActivityHarness a;
        registerGeometryComponents(engine::registry());
        ASSERT_TRUE(a.addFixture("maths/geometry/polygon_sorting/three_shapes.json"));
        ASSERT_TRUE(a.open("ThreeShapes"));
        a.frames(2);
        auto& g = *Class6::sorting::Instance();
        const bool reported =
            capture->contains(engine::LogLevel::Error, "the game draws 4 of each and does not start");
        // A reported shortage must leave both lists empty, not partly filled; without a report the
        // three available shapes are used.
        EXPECT_EQ(g.activepolygon.size(), reported ? 0u : 3u);
        EXPECT_EQ(g.activenonpolygon.size(), g.activepolygon.size());
        engine::log::removeSink(capture);
    }
}

TEST(PolygonSorting, TheTableLaysItsCopiesOutInTheOffsetRows) {
    registerGeometryComponents(engine::registry());
    kit_test::ActivityHarness a;
    ASSERT_TRUE(a.addChapter("class6/basic_geometrical_ideas"));
    ASSERT_TRUE(a.open("BasicGeometricalIdeasLearn"));
    auto* table = a.world().findObjectOfType<Class6::tableforce>();
    ASSERT_NE(table, nullptr);
    // Corners (0, 0.2) and (2, 0.6) over 2 rows of 3: steps 2 and 0.4 / 3 + 1, rows from y = 0.2.
    const float sy = 0.4f / 3.f + 1.f;
    // The row step comes to about 1.1333, which puts the rows at 0.2, 1.3333 and 2.4667. The
    // points are compared by index, so their order counts as well.
    const std::vector<Vector3> expected = {{2, 0.2f, 0},      {4, 0.2f, 0},      {4, 0.2f + sy, 0},
                                           {6, 0.2f + sy, 0}, {8, 0.2f + sy, 0}, {4, 0.2f + 2 * sy, 0}};
    ASSERT_EQ(table->_spawnpoints.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(table->_spawnpoints[i].x, expected[i].x, 1e-4f) << i;
        EXPECT_NEAR(table->_spawnpoints[i].y, expected[i].y, 1e-4f) << i;
    }
    int copies = 0;
    // The comparison at position 0 tests for a name prefix, so copies with a suffix count too,
    // while inactive objects do not.
    for (engine::GameObject* o : a.world().roots())
        if (o->name.rfind("HexTile", 0) == 0 && o->activeInHierarchy()) ++copies;
    EXPECT_EQ(copies, 6);
    // Every copy stands inside the view.
    engine::Camera* camera = engine::Camera::main();
    for (const Vector3& p : table->_spawnpoints) {
        // Viewport coordinates run from 0 to 1 across the view, so values strictly between them
        // lie on screen.
        const Vector3 v = camera->worldToViewportPoint(p);
        EXPECT_TRUE(v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1) << p.x << "," << p.y;
    }
}

TEST(PolygonSorting, ALearnShapeOpensItsPanelOneAtATimeAndGrowsUnderThePointer) {
    registerGeometryComponents(engine::registry());
    kit_test::ActivityHarness a;
    ASSERT_TRUE(a.addChapter("class6/basic_geometrical_ideas"));
    ASSERT_TRUE(a.open("BasicGeometricalIdeasLearn"));
    engine::GameObject* circle = a.object("Circle");
    // The size is copied, so it keeps the starting value while the circle grows and shrinks.
    const Vector3 size = circle->transform().localScale;
    a.world().input().mouseMove(a.screenOf("Circle"));
    // Growing by 0.2 in each of the three frames would add 0.6, so the check below tells one
    // growth from a repeated one.
    a.frames(3);
    EXPECT_NEAR(circle->transform().localScale.x, size.x + 0.2f, 1e-5f)
        << "grows once while the pointer rests";
    a.tapObject("Circle");
    EXPECT_TRUE(a.object("CircleInfo")->activeSelf());
    // This tap does two things: it tries to open a second panel while the first is up, and it
    // takes the pointer off the circle.
    a.tapObject("Triangle");
    EXPECT_FALSE(a.object("TriangleInfo")->activeSelf()) << "one panel at a time";
    EXPECT_NEAR(circle->transform().localScale.x, size.x, 1e-5f) << "back when the pointer left";
    geometry_test::tapUi(a, "CircleCloseButton");
    EXPECT_FALSE(a.object("CircleInfo")->activeSelf());
    a.tapObject("Triangle");
    EXPECT_TRUE(a.object("TriangleInfo")->activeSelf());
}

}  // namespace
