/*
 * Plays the cube root game in its scene, where three cubes showing the root have to be selected
 * from a four by four grid and then checked. open() loads a random question, and ask() replaces it
 * with a chosen root so that products are known. click() goes through the camera and the input
 * like a real tap, and the product of the selected cubes builds up in m->ans from 1. A check
 * writes its texts at once, but the result panel appears only about two seconds later.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "maths/numbers/cube_root/cube_root.h"
#include "maths/numbers/cube_root/register_cube_root.h"
#include "tests/kit/support/activity_harness.h"

namespace {

using Class8::CubeContainer;
using Class8::CubeManager;

class CubeRoot : public ::testing::Test {
  protected:
    void SetUp() override {
        registerCubeRoot(engine::registry());
        ASSERT_TRUE(a.addChapter("class8/cubes_and_cube_roots"));
        a.stubScenes({"MainHomeMenu"});
        open();
    }
    // Can be called again within a test for a fresh scene. It replaces m, and cube pointers taken
    // before it must not be used afterwards.
    void open() {
        ASSERT_TRUE(a.open("CubesAndCubeRoots"));
        m = a.object("CubeManager")->getComponent<CubeManager>();
        ASSERT_NE(m, nullptr);
        a.frames(2);
        ASSERT_EQ(m->cubecontainer.size(), 16u);
    }
    // A new question and grid for root n.
    void ask(int n) {
        // The old cubes are destroyed and given a frame to go before the new grid is built in the
        // same place.
        for (auto& c : m->cubecontainer) a.world().destroy(c->gameObject());
        a.frames();
        // Put back to the board's own position, so that the new grid starts where the first one
        // did. Call ask() before any cube is selected, as this helper does not itself reset ans.
        m->currentPosition = m->transform().position();
        m->number = n;
        m->cubeRoot = n * n * n;
        m->Grid();
        a.frames(2);
    }
    void click(CubeContainer* c) {
        const engine::Vector3 s = engine::Camera::main()->worldToScreenPoint(c->transform().position());
        // Pointer and tap get the same point, so the cube under the mouse is also the one tapped.
        a.world().input().mouseMove({s.x, s.y});
        a.harness().tap({s.x, s.y});
    }
    // Cubes of the grid showing `value`, in grid order.
    std::vector<CubeContainer*> showing(int value) {
        std::vector<CubeContainer*> out;
        for (auto& c : m->cubecontainer)
            if (c->value == value) out.push_back(c.get());
        return out;
    }
    std::string text(const std::string& name) { return a.object(name)->getComponent<engine::Text>()->text; }
    void check() {
        a.object("CheckButton")->getComponent<engine::Button>()->press();
        a.frames();
    }

    kit_test::ActivityHarness a;
    CubeManager* m = nullptr;
};

TEST_F(CubeRoot, EveryRowHoldsTheRootAndTwoDigitValuesShowTwoFaces) {
    for (int round = 0; round < 20; ++round) {
        // The question is random, so the scene is loaded again each round to test the rules on
        // many grids.
        open();
        ASSERT_GE(m->number, 2);
        ASSERT_LE(m->number, 19);
        EXPECT_EQ(text("QuestionText"), "What is the Cube Root of " + std::to_string(m->cubeRoot));
        const engine::Vector3 origin = m->transform().position();
        for (int i = 0; i < 16; ++i) {
            CubeContainer* c = m->cubecontainer[static_cast<size_t>(i)].get();
            const engine::Vector3 p = c->transform().position();
            // Cubes fill the grid row by row: i = 6 is column 2 of row 1, so 6.4 to the right and
            // 3.5 down from the origin.
            EXPECT_NEAR(p.x, origin.x + 3.2f * static_cast<float>(i % 4), 1e-4f);
            EXPECT_NEAR(p.y, origin.y - 3.5f * static_cast<float>(i / 4), 1e-4f);
            ASSERT_GE(c->value, 2);
            ASSERT_LE(c->value, 19);
            const auto face = [&](size_t k) {
                return c->gameObject().child(k).getComponent<engine::MeshFilter>()->sharedMesh;
            };
            if (c->value >= 10) {
                ASSERT_EQ(c->gameObject().childCount(), 2u);
                // Tens on the first face and ones on the second: 17 shows Numbers[1] and
                // Numbers[7].
                EXPECT_EQ(face(0), m->Numbers[static_cast<size_t>(c->value / 10)]);
                EXPECT_EQ(face(1), m->Numbers[static_cast<size_t>(c->value % 10)]);
            } else {
                ASSERT_EQ(c->gameObject().childCount(), 1u);
                EXPECT_EQ(face(0), m->Numbers[static_cast<size_t>(c->value)]);
            }
        }
        for (int row = 0; row < 4; ++row) {
            int hits = 0;
            for (int j = 0; j < 4; ++j)
                if (m->cubecontainer[static_cast<size_t>(row * 4 + j)]->value == m->number) ++hits;
            // One root in each of four rows means at least four in the grid, so the three needed
            // for an answer can always be found.
            EXPECT_GE(hits, 1) << "row " << row;
        }
    }
}

TEST_F(CubeRoot, ThreeCubesShowingTwoAnswerEightAfterTwoSeconds) {
    a.addShell(8, "80417", "Cubes and Cube Roots");
    ask(2);
    std::vector<CubeContainer*> twos = showing(2);
    // Guards the indexing below and follows from the rule of one root per row.
    ASSERT_GE(twos.size(), 4u);
    for (int i = 0; i < 3; ++i) click(twos[static_cast<size_t>(i)]);
    // The product starts at 1 and each click multiplies it: 2, 4, then 8.
    EXPECT_EQ(text("AnswerText"), "Result =8");
    EXPECT_EQ(twos[0]->gameObject().getComponent<engine::Renderer>()->sharedMaterial(), m->cubeMaterial);
    check();
    EXPECT_EQ(text("AnswerText"), "Cube Root Of 8 Is 2");
    // Read while the panel is still hidden: the verdict is already decided, and only its display
    // waits.
    EXPECT_EQ(a.object("ResultPanel")->child(1).getComponent<engine::Text>()->text, "Nice Job !!");
    // The two waits close in on the delay: hidden at 1.9 seconds, shown at about 2.1.
    a.seconds(1.9f);
    EXPECT_FALSE(a.object("ResultPanel")->activeSelf());
    a.seconds(0.2f);
    EXPECT_TRUE(a.object("ResultPanel")->activeSelf());
    ASSERT_EQ(a.journal().size(), 1u);
    EXPECT_TRUE(a.journal()[0].won);
    EXPECT_FALSE(a.journal()[0].posted);
}

TEST_F(CubeRoot, AFourthClickChangesNothingAndADeselectDividesBack) {
    ask(3);
    std::vector<CubeContainer*> all;
    for (auto& c : m->cubecontainer) all.push_back(c.get());
    // Three cubes on the grid's diagonal. Their values are whatever was drawn, so the product is
    // calculated from them and not written out.
    click(all[0]);
    click(all[5]);
    click(all[10]);
    const int product = all[0]->value * all[5]->value * all[10]->value;
    EXPECT_EQ(text("AnswerText"), "Result =" + std::to_string(product));
    // A fourth cube is refused outright: neither the selection nor the product moves.
    click(all[15]);
    EXPECT_FALSE(all[15]->isSelected);
    EXPECT_EQ(m->ans, product);
    EXPECT_EQ(text("AnswerText"), "Result =" + std::to_string(product));
    // Deselecting divides the value out again: with 3, 5 and 7 selected, 105 / 5 leaves 21.
    click(all[5]);
    EXPECT_FALSE(all[5]->isSelected);
    EXPECT_EQ(m->ans, all[0]->value * all[10]->value);
    EXPECT_EQ(all[5]->gameObject().getComponent<engine::Renderer>()->sharedMaterial(),
              all[5]->defaultMaterial);
    // The same cube that was refused is now accepted, as the deselect freed a place.
    click(all[15]);
    EXPECT_TRUE(all[15]->isSelected);
}

TEST_F(CubeRoot, OnlyThreeEqualRootsPass) {
    struct Case {
        const char* what;
        std::vector<int> values;  // given to the first cubes, which are then selected
        bool right;
    };
    // The first case matters most: the product is exactly 64, so comparing the product alone would
    // wrongly pass it.
    const std::vector<Case> cases = {
        {"2, 8 and 4 make 64 but are not three fours", {2, 8, 4}, false},
        {"two fours", {4, 4}, false},
        {"nothing selected", {}, false},
        {"three fours", {4, 4, 4}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh scene for each case, so no selection, product or panel carries over from the
        // last.
        open();
        ask(4);
        for (size_t i = 0; i < c.values.size(); ++i) {
            // The value is set before the click, because selecting multiplies by the value the
            // cube holds at that moment.
            m->cubecontainer[i]->value = c.values[i];
            click(m->cubecontainer[i].get());
        }
        check();
        EXPECT_EQ(a.object("ResultPanel")->child(1).getComponent<engine::Text>()->text,
                  c.right ? "Nice Job !!" : "OOps !! Try Again");
        EXPECT_EQ(text("AnswerText"), "Cube Root Of 64 Is 4") << "the answer shows at every check";
        a.seconds(2.1f);
        // The panel comes up after a wrong check too, with the same delay as after a right one.
        EXPECT_TRUE(a.object("ResultPanel")->activeSelf());
    }
}

TEST_F(CubeRoot, TheTutorialSwapsThePanelsAndRestartAsksAgain) {
    a.object("TutorialButton")->getComponent<engine::Button>()->press();
    a.frames();
    EXPECT_TRUE(a.object("TutorialPanel")->activeSelf());
    EXPECT_FALSE(a.object("ButtonContainer")->activeSelf());
    a.object("CloseTutorialButton")->getComponent<engine::Button>()->press();
    a.frames();
    EXPECT_FALSE(a.object("TutorialPanel")->activeSelf());
    EXPECT_TRUE(a.object("ButtonContainer")->activeSelf());
    a.object("RestartButton")->getComponent<engine::Button>()->press();
    a.frames(3);
    EXPECT_EQ(a.activeScene(), "CubesAndCubeRoots");
    // Looked up again, because the restart loaded the scene anew and the old manager went with it.
    auto* fresh = a.object("CubeManager")->getComponent<CubeManager>();
    EXPECT_NE(fresh, m);
    EXPECT_EQ(fresh->cubecontainer.size(), 16u);
    // 1 is the product of no cubes, so the first selection gives just its own value.
    EXPECT_EQ(fresh->ans, 1);
}

}  // namespace
