// The pouring game through its scene: the order of changes, the panels' timings, a wrong pour, the
// stands' snap distance, and the learn scene.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/text_mesh.h"
#include "science/chemistry/physical_chemical_changes/pouring_game.h"
#include "tests/science/chemistry/common/chem_harness.h"

namespace {

using Class7::NewChoosee_Chem;
using Class7::react;

// Plays the pouring game by dragging vessels onto the two stands with a simulated pointer, then
// checks the game's counter and input lock, which panels show, and what was added to the journal.
// A right pour advances the counter and locks input for about five seconds, after which both
// vessels are gone and a hint may show. A wrong pour leaves the counter alone, posts a loss and
// plays the scene again about seven seconds later. Several tests skip the dragging and set the
// counter or call the verdict directly. The learn scene's test has its own harness.
class PouringGame : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(a.addChapter("class7/physical_and_chemical_changes"));
        ASSERT_TRUE(a.open("PCC_Game"));
        a.press("StartButton");
    }
    // Looked up on every call, because tests reopen the scene and a wrong pour plays it again; a
    // reference kept across that could belong to the earlier round.
    NewChoosee_Chem& game() { return *NewChoosee_Chem::Instance.get(); }

    // Carries a vessel onto a stand: pressed, moved over the stand, released.
    void carry(const std::string& vessel, const std::string& stand) {
        // Only x and z come from the stand; the vessel keeps its own height while it is carried.
        engine::Vector3 to = a.object(stand)->transform().position();
        to.y = a.object(vessel)->transform().position().y;
        a.dragObjectTo(vessel, to, 12);
    }
    // The pair is judged by the time the second carry returns, so callers can check Count straight
    // after, without waiting.
    void pour(const std::string& solvent, const std::string& solute) {
        carry(solvent, "SolventStand");
        carry(solute, "SoluteStand");
    }
    chem_test::ChemHarness a;
};

// Physical, chemical, physical, physical, chemical, chemical, each from a right pair.
const std::pair<const char*, const char*> kRightPours[] = {
    {"Water", "Salt"}, {"Milk", "Lemon juice"},    {"Water (2)", "Sugar"},
    {"Oil", "Ice"},    {"Vinegar", "Baking soda"}, {"Burner", "Paper"},
};

TEST_F(PouringGame, SixRightChangesInOrderWinOnceWithTheirHints) {
    // Indexed by pour; null means that no panel follows, as after the third pour (i = 2).
    const char* hint[] = {"ChemicalPanel", "PhysicalPanel2", nullptr, "ChemicalPanel2", nullptr, "WonPanel"};
    const size_t before = a.journal().size();
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const auto [solvent, solute] = kRightPours[i];
        pour(solvent, solute);
        EXPECT_EQ(game().Count, i + 1);
        EXPECT_TRUE(game().Blocked);
        // This wait and the next bracket the five-second mark: nothing shows at 4.9 seconds, the
        // hint shows at 5.1.
        a.seconds(4.9f);
        // Going through all four panels also proves that the previous round's hint has closed.
        for (const char* p : {"ChemicalPanel", "PhysicalPanel2", "ChemicalPanel2", "WonPanel"})
            EXPECT_FALSE(a.shown(p)) << p;
        a.seconds(0.2f);
        if (hint[i]) {
            EXPECT_TRUE(a.shown(hint[i]));
        }
        // The used vessels are gone, and input is back.
        EXPECT_EQ(a.world().find(solvent), nullptr);
        EXPECT_EQ(a.world().find(solute), nullptr);
        EXPECT_FALSE(game().Blocked);
        // About 7.2 seconds after the pour the hint has closed by itself. The last one, WonPanel,
        // is left out because it stays up.
        a.seconds(2.1f);
        if (hint[i] && i < 5) {
            EXPECT_FALSE(a.shown(hint[i]));
        }
    }
    EXPECT_TRUE(a.shown("WonPanel"));
    ASSERT_EQ(a.journal().size(), before + 1);
    EXPECT_TRUE(a.journal().back().won);
    EXPECT_EQ(a.errors(), "");
}

TEST_F(PouringGame, EachCountAcceptsOnlyItsKindOfChange) {
    // By Count before the pour: P, C, P, P, C, C, then nothing.
    const bool physicalAccepted[] = {true, false, true, true, false, false, false};
    // Seven counts with two kinds each, every pair in a newly opened scene so that no verdict
    // carries over to the next.
    for (int count = 0; count <= 6; ++count) {
        for (react kind : {react::Physical, react::Chemical}) {
            SCOPED_TRACE(std::to_string(count) + (kind == react::Physical ? " physical" : " chemical"));
            ASSERT_TRUE(a.open("PCC_Game"));
            game().Count = count;
            a.log().clear();
            game().Switch_1(kind);
            // At count 1 a chemical change gives false == false, so it is right and Count becomes
            // 2. At count 6 the same comparison would also hold, so the bound is what makes every
            // pour wrong after the sixth.
            const bool right = count < 6 && (kind == react::Physical) == physicalAccepted[count];
            EXPECT_EQ(game().Count, right ? count + 1 : count);
            EXPECT_EQ(a.count("Wrong Panel;"), right ? 0u : 1u);
        }
    }
}

TEST_F(PouringGame, AWrongPourStillPoursThenShowsTheWrongPanelAndStartsOver) {
    const size_t before = a.journal().size();
    pour("Milk", "Lemon juice");  // chemical, where a physical change comes first
    EXPECT_EQ(game().Count, 0);
    // The two vessels use different animator flags: Poured for the solvent, SolPour for the
    // solute.
    EXPECT_TRUE(a.object("Milk")->getComponent<engine::Animator>()->getBool("Poured"));
    EXPECT_TRUE(a.object("Lemon juice")->getComponent<engine::Animator>()->getBool("SolPour"));
    EXPECT_NE(a.world().find("MilkPour(Clone)"), nullptr);
    EXPECT_NE(a.world().find("Lemon juicePour(Clone)"), nullptr);
    a.seconds(4.9f);
    EXPECT_FALSE(a.shown("WrongPanel"));
    a.seconds(0.2f);
    EXPECT_TRUE(a.shown("WrongPanel"));
    // The loss is already posted while the panel is up, before the scene plays again.
    ASSERT_EQ(a.journal().size(), before + 1);
    EXPECT_FALSE(a.journal().back().won);
    a.seconds(2.1f);
    EXPECT_EQ(a.activeScene(), "PCC_Game");
    // The scene name is the same before and after the restart, so the fresh round shows in the
    // vessel, the zero Count and the hidden panel together.
    EXPECT_NE(a.world().find("Milk"), nullptr);
    EXPECT_EQ(game().Count, 0);
    EXPECT_FALSE(a.shown("WrongPanel"));
}

TEST_F(PouringGame, APourDuringTheWrongVerdictNeverReachesTheGame) {
    const size_t before = a.journal().size();
    pour("Milk", "Lemon juice");  // wrong: the verdict is given
    a.seconds(4.7f);
    ASSERT_FALSE(game().Blocked) << "the pour's own wait is over before the scene plays again";
    pour("Water", "Salt");  // the first right change, were it counted
    EXPECT_EQ(game().Count, 0);
    // Together with the 4.7 seconds above, this passes the restart at about seven seconds, so the
    // checks below see the new round.
    a.seconds(2.6f);
    EXPECT_EQ(a.activeScene(), "PCC_Game");
    EXPECT_EQ(game().Count, 0);
    EXPECT_NE(a.world().find("Water"), nullptr);
    // Longer than the five-second panel delay, so a timer left over from either earlier pour would
    // have shown its panel by now.
    a.seconds(6.f);
    EXPECT_FALSE(a.shown("WrongPanel")) << "no second verdict from the earlier round";
    EXPECT_FALSE(a.shown("ChemicalPanel"));
    ASSERT_EQ(a.journal().size(), before + 1);
    EXPECT_FALSE(a.journal().back().won);
}

TEST_F(PouringGame, ASeventhPourAfterTheWinGoesWrongWithoutASecondPost) {
    const size_t before = a.journal().size();
    // Set by hand without playing six pours, so no win has been posted and the single new entry
    // comes from the steps below.
    game().Count = 6;
    game().Switch_1(react::Physical);
    a.seconds(5.1f);
    EXPECT_TRUE(a.shown("WrongPanel"));
    EXPECT_EQ(a.journal().size(), before + 1);
    a.object("UI")->getComponent<Class7::UI_Chem>()->LoadLevel();
    EXPECT_EQ(a.journal().size(), before + 1);
}

TEST_F(PouringGame, AVesselSnapsOnlyUnderTheSnapDistance) {
    for (bool under : {false, true}) {
        SCOPED_TRACE(under);
        ASSERT_TRUE(a.open("PCC_Game"));
        engine::GameObject* water = a.object("Water");
        const engine::Vector3 start = water->transform().position();
        // Beside the stand rather than on it, so that the release distance is well above zero.
        engine::Vector3 to =
            a.object("SolventStand")->transform().position() + engine::Vector3(0.6f, 0.f, 0.f);
        to.y = start.y;
        engine::Camera* cam = engine::Camera::main();
        const engine::Vector3 from = cam->worldToScreenPoint(start);
        const engine::Vector3 over = cam->worldToScreenPoint(to);
        a.world().input().mouseMove({from.x, from.y});
        a.harness().touchDown(0, {from.x, from.y});
        a.frames();
        a.world().input().mouseMove({over.x, over.y});
        a.harness().touchMove(0, {over.x, over.y});
        a.frames();
        // Measured while the vessel is still held, since the threshold must be set from the real
        // distance before the release. With the threshold equal to d the vessel goes back; 0.001
        // more and it snaps, so the comparison is strict.
        const float d = engine::Vector3::distance(a.object("SolventStand")->transform().position(),
                                                  water->transform().position());
        game().Senstivity = under ? d + 0.001f : d;
        a.harness().touchUp(0, {over.x, over.y});
        a.frames();
        // Exact equality: the vessel lands either on the stand's own position or on the one it
        // started from, never in between.
        EXPECT_EQ(water->transform().position() == a.object("SolventStand")->transform().position(), under);
        EXPECT_EQ(water->transform().position() == start, !under);
        EXPECT_EQ(game().Chosen, !under);
        // While a solvent stands placed, another one cannot be picked up.
        if (under) {
            const engine::Vector3 oil = a.object("Oil")->transform().position();
            a.dragObjectTo("Oil", a.object("SolventStand")->transform().position(), 8);
            EXPECT_TRUE(a.object("Oil")->transform().position() == oil);
        }
    }
}

TEST(PhysicalChemicalLearn, EachButtonPlaysItsChangeAndWritesItsText) {
    chem_test::ChemHarness a;
    ASSERT_TRUE(a.addChapter("class7/physical_and_chemical_changes"));
    ASSERT_TRUE(a.open("PCC_Learn"));
    auto state = [&](const char* name) {
        return a.object(name)->getComponent<engine::Animator>()->currentStateName();
    };
    // Counts line breaks plus one, so a text without a break is one line.
    auto lines = [&] {
        const std::string t = a.object("InfoText")->getComponent<engine::TextMesh>()->text;
        return std::count(t.begin(), t.end(), '\n') + 1;
    };
    a.press("PhysicalButton");
    EXPECT_EQ(state("PaperSheet"), "physicalreaction");
    EXPECT_EQ(state("MilkToCurd"), "Rest");
    EXPECT_EQ(lines(), 5);
    // The second press also has to send the paper back to Rest, so just one change plays at a
    // time.
    a.press("ChemicalButton");
    EXPECT_EQ(state("MilkToCurd"), "chemicalreaction");
    EXPECT_EQ(state("PaperSheet"), "Rest");
    EXPECT_EQ(lines(), 4);
}

}  // namespace
