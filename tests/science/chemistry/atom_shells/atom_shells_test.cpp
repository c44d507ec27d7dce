// The atom game through its plain scene: the shell rule, building elements, the wrong-test rule,
// the frame's texts and the result.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/random.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"
#include "science/chemistry/atom_shells/atom_shells.h"
#include "science/chemistry/common/story_frame.h"
#include "tests/science/chemistry/common/chem_harness.h"

namespace {

using Class9::c_94_Manager;
using Class9::c_94_UI;

TEST(AtomShellRule, ShellsFillToTwoEightEighteenAndThirtyTwo) {
    struct Case {
        int z;
        Class9::ShellCounts want;
    };
    const Case cases[] = {{0, {0, 0, 0, 0}},   {1, {1, 0, 0, 0}},    {2, {2, 0, 0, 0}},   {3, {2, 1, 0, 0}},
                          {10, {2, 8, 0, 0}},  {11, {2, 8, 1, 0}},   {18, {2, 8, 8, 0}},  {28, {2, 8, 18, 0}},
                          {29, {2, 8, 18, 1}}, {60, {2, 8, 18, 32}}, {61, {2, 8, 18, 32}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.z);
        const Class9::ShellCounts got = Class9::shellsFor(c.z);
        EXPECT_EQ(got.K, c.want.K);
        EXPECT_EQ(got.L, c.want.L);
        EXPECT_EQ(got.M, c.want.M);
        EXPECT_EQ(got.N, c.want.N);
    }
    const std::vector<std::string> symbols = {"H",  "He", "Li", "Be", "B",  "C", "N", "O",  "F",
                                              "Ne", "Na", "Mg", "Al", "Si", "P", "S", "Cl", "Ar"};
    for (int z = 1; z <= 18; ++z) EXPECT_EQ(Class9::symbolFor(z), symbols[static_cast<size_t>(z - 1)]) << z;
    for (int z : {0, 19, -1}) EXPECT_EQ(Class9::symbolFor(z), "Not applicable") << z;
}

class AtomGame : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(a.addChapter("class9/structure_of_the_atom"));
        // A verdict left from an earlier visit must not carry over.
        c_94_UI::isWin = true;
        ASSERT_TRUE(a.open("Atom_Game"));
        EXPECT_FALSE(c_94_UI::isWin.has_value());
        // The story types to its end, then the game shows.
        for (int i = 0; i < 60 * 40 && !a.shown("gameManager"); ++i) a.frames();
        ASSERT_TRUE(a.shown("gameManager"));
        EXPECT_EQ(a.count("storydone"), 1u);
    }
    c_94_Manager& game() { return *a.object("gameManager")->getComponent<c_94_Manager>(); }
    engine::Vector3 nucleus() { return a.object("Nucleus")->transform().position(); }

    void ringsOn() {
        for (const char* shell : {"K", "L", "M", "N"})
            a.dragWorld(a.object(std::string(shell) + "Handle")->transform().position(), nucleus());
    }
    // The active electrons, in order.
    std::vector<engine::GameObject*> electrons() {
        std::vector<engine::GameObject*> out;
        for (auto& e : game().electronsArray)
            if (e && e->activeSelf()) out.push_back(e.get());
        return out;
    }
    // Over the ring of a shell once the rings sit on the nucleus: between its radius and the next
    // inner one, each drop at its own angle so that none lands on an electron placed before.
    engine::Vector3 over(char shell) {
        const float r = shell == 'K' ? 1.2f : shell == 'L' ? 2.9f : shell == 'M' ? 4.3f : 5.7f;
        const int n = drops_[shell == 'K' ? 0 : shell == 'L' ? 1 : shell == 'M' ? 2 : 3]++;
        const float angle = (shell == 'K' ? 3.1416f : 0.785f) * static_cast<float>(n) + 0.2f;
        return nucleus() + engine::Vector3(r * std::sin(angle), 0.f, -r * std::cos(angle));
    }
    void place(engine::GameObject* e, char shell) { a.dragWorld(e->transform().position(), over(shell)); }
    int drops_[4] = {0, 0, 0, 0};
    // Lays the electrons in a row on the table, none over another.
    void spread() {
        float x = -12.f;
        for (auto* e : electrons()) {
            if (e->parent() != &game().gameObject()) continue;
            e->transform().setPosition({x, 0.f, -7.f});
            x += 1.4f;
        }
    }
    void build(const std::string& shells) {
        ringsOn();
        spread();
        auto es = electrons();
        ASSERT_EQ(es.size(), shells.size());
        for (size_t i = 0; i < es.size(); ++i) place(es[i], shells[i]);
    }
    chem_test::ChemHarness a;
};

TEST_F(AtomGame, HydrogenNeedsAllFourRingsAndThenShowsItsSymbolForOneAndAHalfSeconds) {
    ASSERT_EQ(game().index, 1);
    ASSERT_EQ(electrons().size(), 1u);
    for (auto* e : electrons()) {
        const engine::Vector3 p = e->transform().position();
        EXPECT_GE(p.x, -12.9f);
        EXPECT_LE(p.x, 12.9f);
        EXPECT_GE(p.z, -7.8f);
        EXPECT_LE(p.z, 20.6f);
        EXPECT_EQ(p.y, 0.f);
    }
    place(electrons()[0], 'K');  // the rings are not on the nucleus yet: it lands on no ring over there
    ringsOn();
    place(electrons()[0], 'K');
    EXPECT_EQ(a.count("Next Element"), 1u);
    EXPECT_TRUE(a.shown("ResultPanel"));
    EXPECT_TRUE(a.shown("SymbolText"));
    EXPECT_EQ(a.object("SymbolText")->getComponent<engine::TextMesh>()->text, "H");
    a.seconds(1.4f);
    EXPECT_EQ(game().index, 1);
    a.seconds(0.2f);
    EXPECT_EQ(game().index, 2);
    EXPECT_FALSE(a.shown("SymbolText"));
    EXPECT_EQ(electrons().size(), 2u);
}

TEST_F(AtomGame, ARingSnapsAtThreeUnitsAndReturnsFromFurther) {
    for (auto [d, shell] : {std::pair{3.f, "K"}, std::pair{3.01f, "L"}}) {
        SCOPED_TRACE(d);
        engine::GameObject* handle = a.object(std::string(shell) + "Handle");
        engine::GameObject* ring = a.object(std::string(shell) + "Shell");
        const engine::Vector3 grabbed = handle->transform().position();
        const engine::Vector2 p = a.screenAt(grabbed);
        a.world().input().mouseMove(p);
        a.harness().touchDown(0, p);
        a.frames();
        ring->transform().setPosition(nucleus() + engine::Vector3(d, 0.f, 0.f));
        a.harness().touchUp(0, p);
        a.frames();
        const bool snapped = d <= 3.f;
        EXPECT_EQ(ring->transform().position() == nucleus(), snapped);
        EXPECT_EQ(ring->transform().position() == grabbed, !snapped);
        EXPECT_EQ(handle->activeSelf(), !snapped);
    }
}

TEST_F(AtomGame, AnElectronDroppedBesideTheRingsReturnsAndOneDroppedBackLeavesTheCountsAlone) {
    ringsOn();
    game().GetElement();  // helium: two electrons
    ringsOn();
    spread();
    auto es = electrons();
    const engine::Vector3 start = es[0]->transform().position();
    a.dragWorld(start, nucleus() + engine::Vector3(9.f, 0.f, 9.f));
    EXPECT_TRUE(es[0]->transform().position() == start);
    place(es[0], 'L');
    EXPECT_EQ(game().Lshell->electronNum, 1);
    place(es[0], 'L');
    EXPECT_EQ(game().Lshell->electronNum, 1);
    EXPECT_EQ(game().questionElement->electronsPlaced, 1);
}

// Helium wrong then mended, lithium wrong then mended: the second wrong test loses; the game goes
// on under the lose text, and the loss is posted once when it ends.
TEST_F(AtomGame, TwoWrongTestsLoseWhileMendedArrangementsStillMoveOn) {
    const size_t before = a.journal().size();
    build("K");
    a.seconds(1.6f);
    build("KL");
    EXPECT_EQ(game().wrongCount, 1);
    EXPECT_EQ(a.count("WRONG ANSWER"), 1u);
    EXPECT_TRUE(a.shown("WrongPanel"));
    place(electrons()[1], 'K');
    EXPECT_EQ(a.count("Next Element"), 2u);
    a.seconds(1.6f);
    ASSERT_EQ(game().index, 3);
    build("KKM");
    EXPECT_EQ(game().wrongCount, 2);
    EXPECT_EQ(a.count("LOSE"), 1u);
    a.frames();
    EXPECT_TRUE(a.shown("LosePanel"));
    EXPECT_TRUE(a.shown("gameManager"));
    place(electrons()[2], 'L');
    EXPECT_EQ(a.count("Next Element"), 3u);
    for (int i = 0; i < 60 * 20 && a.count("GAME OVER LOSE") == 0; ++i) a.frames();
    EXPECT_EQ(a.count("GAME OVER LOSE"), 1u);
    EXPECT_FALSE(a.shown("gameManager"));
    EXPECT_TRUE(a.shown("GameOverPanel"));
    EXPECT_TRUE(a.object("GameOverPanel")->findChild("Text")->activeSelf());
    EXPECT_FALSE(a.shown("WinText"));
    ASSERT_EQ(a.journal().size(), before + 1);
    EXPECT_FALSE(a.journal().back().won);
    EXPECT_EQ(a.journal().back().gameId, "90204");
}

TEST_F(AtomGame, ARightArgonWinsWithoutTheResultPanel) {
    const size_t before = a.journal().size();
    for (int i = 0; i < 17; ++i) a.harness().pressKey(engine::KeyCode::Space);
    a.frames(2);
    ASSERT_EQ(game().index, 18);
    // Past argon the shortcut does nothing.
    a.harness().pressKey(engine::KeyCode::Space);
    a.frames(2);
    ASSERT_EQ(game().index, 18);
    build("KKLLLLLLLLMMMMMMMM");
    EXPECT_EQ(a.count("win UI true"), 1u);
    a.frames();
    EXPECT_FALSE(a.shown("ResultPanel"));
    EXPECT_TRUE(a.shown("WinPanel"));
    EXPECT_FALSE(a.shown("gameManager"));
    for (int i = 0; i < 60 * 20 && a.count("GAME OVER WIN") == 0; ++i) a.frames();
    EXPECT_TRUE(a.shown("GameOverPanel"));
    // A win ends on the win line, not on "Game over".
    EXPECT_TRUE(a.shown("WinText"));
    EXPECT_FALSE(a.object("GameOverPanel")->findChild("Text")->activeSelf());
    ASSERT_EQ(a.journal().size(), before + 1);
    EXPECT_TRUE(a.journal().back().won);
    a.press("RestartButton");
    a.frames(2);
    EXPECT_EQ(a.activeScene(), "Atom_Game");
    EXPECT_EQ(a.object("gameManager")->getComponent<c_94_Manager>()->index, 1);
}

// Nested on the nucleus after a right element, every ring keeps a shade of its own and its letter
// in its own band, also after a wrong test blinked them all.
TEST_F(AtomGame, NestedRingsKeepTheirOwnShadesAndLetters) {
    build("K");
    a.seconds(1.6f);
    build("KL");  // helium wrong: all rings blink
    ASSERT_EQ(game().wrongCount, 1);
    place(electrons()[1], 'K');  // mended: right
    ASSERT_EQ(a.count("Next Element"), 2u);
    std::vector<engine::Color> shades;
    std::vector<float> letterRadius;
    for (const char* shell : {"K", "L", "M", "N"}) {
        SCOPED_TRACE(shell);
        engine::GameObject* ring = a.object(std::string(shell) + "Shell");
        ASSERT_TRUE(ring->transform().position() == nucleus());
        auto m = ring->getComponent<engine::Renderer>()->sharedMaterial();
        ASSERT_NE(m, nullptr);
        EXPECT_FALSE(m == game().blinkMat);
        for (const engine::Color& other : shades) EXPECT_FALSE(other == m->color);
        shades.push_back(m->color);
        engine::GameObject* letter = a.object(std::string(shell) + "Label");
        EXPECT_TRUE(letter->activeInHierarchy());
        const engine::Vector3 d = letter->transform().position() - nucleus();
        letterRadius.push_back(std::sqrt(d.x * d.x + d.z * d.z));
        // Clear of the element's symbol, shown over the nucleus after a right element.
        ASSERT_TRUE(a.shown("SymbolText"));
        const engine::Vector3 e =
            letter->transform().position() - a.object("SymbolText")->transform().position();
        EXPECT_GT(std::sqrt(e.x * e.x + e.z * e.z), 1.f);
    }
    // Each letter lies inside its own ring and outside the next inner one: K 2.2, L 3.6, M 5, N 6.4.
    const float radius[] = {0.6f, 2.2f, 3.6f, 5.0f, 6.4f};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_GT(letterRadius[i], radius[i] + 0.3f) << i;
        EXPECT_LT(letterRadius[i], radius[i + 1] - 0.3f) << i;
    }
}

}  // namespace
