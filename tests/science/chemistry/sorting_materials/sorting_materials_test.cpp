// The odd-one-out game of sorting materials and the two learn scenes, driven through the chapters'
// scenes: the rows, the drops, the score target, the lives, the target and the learn taps.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/animator.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/graphic.h"
#include "science/chemistry/sorting_materials/sorting_materials.h"
#include "tests/science/chemistry/common/chem_harness.h"

namespace {

using chem_test::ChemHarness;

// Plays the odd-one-out rows and the learn scenes through a ChemHarness and checks the handler's
// state together with the texts on screen. SortingGame opens the game scene anew for each test,
// and startPlaying has to find the target before it closes the instructions, or no row is dealt. A
// drop reaches the handler either as a real drag through dropAbove or as a direct Checkgroups call
// where only the count has to move. The tests rely on the layout of ObjectList: four objects of
// the main group, then the odd one. The names below stand in the order of the handler's group
// indices.
const std::vector<std::string> kGroups = {"Metal", "Glass", "Wood", "Plastic", "Fabric"};

// Yields an empty string for a null ref or an object without the sorting component, so a bad row
// fails a comparison and is not dereferenced.
std::string typeOf(const engine::Ref<engine::GameObject>& o) {
    auto* label = o ? o->getComponent<Class6::ContainerSorting>() : nullptr;
    return label ? label->type : std::string();
}

class SortingGame : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(a.addChapter("class6/sorting_materials_into_groups"));
        ASSERT_TRUE(a.open("SortingMaterials_GameAR"));
        a.frames(2);
        handler = Class6::Handler::Instance();
    }
    // The target in view, then the instructions closed: the first row is on the table.
    void startPlaying() {
        a.findTarget("sorting_materials_into_groups");
        a.frames(2);
        a.press("CloseTutorialButton");
        ASSERT_EQ(handler->ObjectList.size(), 5u);
    }
    // The odd one is last in the list, not on the table: its position there varies, so tests reach
    // it by list order and need not look at coordinates.
    engine::GameObject* odd() { return handler->ObjectList.back().get(); }
    engine::GameObject* main() { return handler->ObjectList.front().get(); }
    // Drags an object of the row and lets go with it over `where` (at its lifted height).
    void dropAbove(engine::GameObject& o, engine::Vector3 where) {
        // Only x and z of the goal count. The height comes from the object's own start plus kLift,
        // so the y of the bin has no effect on where the piece is let go.
        const engine::Vector3 from = o.transform().position();
        where.y = from.y + Class6::selectbox::kLift;
        a.dragWorld(from, where, 10);
    }
    engine::Vector3 bin() { return a.object("dustbin")->transform().position(); }
    std::string text(const std::string& name) { return a.object(name)->getComponent<engine::Text>()->text; }

    ChemHarness a;
    Class6::Handler* handler = nullptr;
};

TEST(SortingScenes, EveryScenePlaysItsFirstSecondsWithoutAnErrorLine) {
    chem_test::expectScenesPlayWithoutErrors(
        "class6/sorting_materials_into_groups",
        {"SortingMaterialsIntoGroups", "SortingMaterials_Learn", "SortingMaterials_GameAR"});
    chem_test::expectScenesPlayWithoutErrors("class6/separation_of_substances", {"SeparationOfSubstances"});
}

TEST(SortingRows, TheOddGroupFollowsTheMainGroup) {
    // Read as main to odd: a row of Metal (0) takes its odd one from Glass (1). The first three
    // groups form a ring, while the last two point at each other.
    const std::map<int, int> odd = {{0, 1}, {1, 2}, {2, 0}, {3, 4}, {4, 3}};
    for (const auto& [main, expected] : odd) EXPECT_EQ(Class6::Handler::oddGroupOf(main), expected) << main;
}

TEST_F(SortingGame, EveryRowIsFiveObjectsSevenApartWithTheOddOneNeverFirst) {
    startPlaying();
    // A sixth template in every group is never drawn: only the first five count.
    engine::GameObject& sixth = a.world().createObject("Sixth");
    sixth.setActive(false);
    // The size check comes first because resize would otherwise pad a short group with empty refs.
    // Cutting to five and then appending puts the extra template at index 5 in each group, so a
    // draw that reached past the first five would leave a "Sixth(Clone)" in some row.
    for (auto* group :
         {&handler->Type1, &handler->Type2, &handler->Type3, &handler->Type4, &handler->Type5}) {
        ASSERT_GE(group->size(), 5u);
        group->resize(5);
        group->emplace_back(&sixth);
    }
    const float x0 = a.object("RowStart")->transform().position().x;
    std::set<int> oddPlaces;
    std::set<std::string> mains;
    for (int row = 0; row < 60; ++row) {
        handler->ResetGame();
        // Still five after another reset: the new row replaces the old one and is not added to it.
        ASSERT_EQ(handler->ObjectList.size(), 5u);
        const std::string mainType = typeOf(handler->ObjectList[0]);
        // An unknown type makes find return end, which gives 5, so the check below also catches a
        // name outside kGroups before g is used as an index.
        const auto g = std::find(kGroups.begin(), kGroups.end(), mainType) - kGroups.begin();
        ASSERT_LT(g, 5) << mainType;
        mains.insert(mainType);
        std::vector<float> xs;
        for (size_t i = 0; i < 5; ++i) {
            const auto& o = handler->ObjectList[i];
            ASSERT_NE(o->name, "Sixth(Clone)");
            EXPECT_EQ(typeOf(o),
                      i < 4 ? mainType
                            : kGroups[static_cast<size_t>(Class6::Handler::oddGroupOf(static_cast<int>(g)))]);
            xs.push_back(o->transform().position().x);
            // Labelled with its own name.
            auto* label = o->getComponent<Class6::ContainerSorting>();
            EXPECT_EQ(label->text->text, label->name);
        }
        // The place is taken before the sort, while xs[4] still belongs to the odd one. With the
        // odd one at x0 + 21 the quotient is 3, the fourth place; 0 would be the first place,
        // which is ruled out.
        const int place = static_cast<int>(std::lround((xs[4] - x0) / 7.f));
        EXPECT_GE(place, 1);
        EXPECT_LE(place, 4);
        oddPlaces.insert(place);
        std::sort(xs.begin(), xs.end());
        for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(xs[i], x0 + 7.f * static_cast<float>(i), 1e-4f);
    }
    // Both set sizes depend on random draws. If the draws are even, sixty rows miss a place or a
    // main group less than once in ten thousand runs; far fewer rows would make these checks
    // flaky.
    EXPECT_EQ(oddPlaces.size(), 4u) << "sixty rows put the odd one in each of places 2 to 5";
    EXPECT_EQ(mains.size(), 5u);
}

TEST_F(SortingGame, DropsOnTheDustbinAreJudgedAndOthersGoHome) {
    startPlaying();
    struct Drop {
        const char* what;
        bool oddOne;
        bool onBin;
        bool tracked;
        // Expected values after the drop, running on from row to row because the game is not reset
        // between them: 1 point and 3 lives, then 2 lives, then no change for the miss, then 2
        // points. Moving or adding a row changes the numbers of those after it.
        int score, health;
        size_t rowAfter;
    };
    const Drop drops[] = {
        {"odd one in the bin", true, true, true, 1, 3, 5},
        {"main one in the bin", false, true, true, 1, 2, 5},
        {"odd one beside the bin", true, false, true, 1, 2, 5},
        {"odd one in the bin while the print is away", true, true, false, 2, 2, 0},
    };
    for (const Drop& d : drops) {
        SCOPED_TRACE(d.what);
        engine::GameObject* o = d.oddOne ? odd() : main();
        const engine::Vector3 home = o->transform().position();
        const engine::GameObject* before = handler->ObjectList.front().get();
        if (!d.tracked) {
            // The print goes while the piece is over the bin: the drop still counts and empties the row.
            a.loseTarget("sorting_materials_into_groups");
            a.frames(2);
            EXPECT_FALSE(handler->trackerFound);
            // Judged by a direct call, with the odd one's type, since no drag is made in this
            // case.
            handler->Checkgroups(typeOf(handler->ObjectList.back()));
            a.frames(2);
        } else {
            dropAbove(*o, d.onBin ? bin() : bin() + engine::Vector3(12.f, 0.f, 0.f));
        }
        EXPECT_EQ(handler->score, d.score);
        EXPECT_EQ(handler->health, d.health);
        EXPECT_EQ(handler->ObjectList.size(), d.rowAfter);
        EXPECT_EQ(text("ScoreText"), std::to_string(handler->score));
        EXPECT_EQ(text("LivesText"), std::to_string(handler->health));
        if (!d.onBin) {
            EXPECT_EQ(handler->ObjectList.front().get(), before) << "the row stays";
            EXPECT_NEAR((o->transform().position() - home).magnitude(), 0.f, 1e-4f) << "sent home";
        } else if (d.rowAfter) {
            // Skipped when the row is expected to be empty, where front() would have nothing to
            // return.
            EXPECT_NE(handler->ObjectList.front().get(), before) << "a new row";
        }
    }
    // Found again, no row comes by itself.
    a.findTarget("sorting_materials_into_groups");
    a.frames(3);
    EXPECT_TRUE(handler->trackerFound);
    EXPECT_TRUE(handler->ObjectList.empty());
    EXPECT_EQ(a.errors(), "");
}

TEST_F(SortingGame, TheTenthRightDropWinsTheTwentiethShowsTheCompletionAgain) {
    startPlaying();
    // back() is read again on each pass because every right drop deals a new row. Nine calls stop
    // one short of the target, so the drag that follows is the one that wins.
    for (int i = 0; i < 9; ++i) handler->Checkgroups(typeOf(handler->ObjectList.back()));
    EXPECT_TRUE(a.journal().empty());
    dropAbove(*odd(), bin());
    ASSERT_EQ(handler->score, 10);
    ASSERT_EQ(a.journal().size(), 1u);
    EXPECT_TRUE(a.journal()[0].won);
    EXPECT_EQ(a.journal()[0].gameId, "60202");
    EXPECT_EQ(handler->nextScore, 20);
    EXPECT_FALSE(a.shown("GameComplete"));
    a.seconds(0.6f);
    EXPECT_TRUE(a.shown("GameComplete"));
    a.press("KeepPlayingButton");
    EXPECT_EQ(handler->ObjectList.size(), 5u) << "rows go on";
    for (int i = 0; i < 10; ++i) handler->Checkgroups(typeOf(handler->ObjectList.back()));
    a.seconds(0.6f);
    EXPECT_TRUE(a.shown("GameComplete"));
    // The target went from 10 to 20 at the first win and now to 40, so it doubles; the next
    // completion is not due at 30.
    EXPECT_EQ(handler->nextScore, 40);
    ASSERT_EQ(a.journal().size(), 2u);
    EXPECT_FALSE(a.journal()[1].posted) << "the poster keeps the scene's first verdict";
}

TEST_F(SortingGame, ThreeWrongDropsLoseAndTheRestartReloadsTheScene) {
    startPlaying();
    // Two of the three lives go by direct calls with the main group's type; the last is lost
    // through a real drag.
    for (int i = 0; i < 2; ++i) handler->Checkgroups(typeOf(handler->ObjectList.front()));
    EXPECT_TRUE(a.journal().empty());
    dropAbove(*main(), bin());
    EXPECT_EQ(handler->health, 0);
    EXPECT_EQ(text("LivesText"), "0");
    ASSERT_EQ(a.journal().size(), 1u);
    EXPECT_FALSE(a.journal()[0].won);
    // The panel comes after a delay: still hidden 0.3 s after the loss, up by 0.6 s.
    a.seconds(0.3f);
    EXPECT_FALSE(a.shown("GameFinish"));
    a.seconds(0.3f);
    EXPECT_TRUE(a.shown("GameFinish"));
    EXPECT_EQ(handler->ObjectList.size(), 5u) << "the game plays on behind the panel";
    a.press("RestartButton");
    a.frames(3);
    // The reload brings a handler of its own, so Instance() is asked again and the fixture's
    // pointer is not used past this point.
    Class6::Handler* fresh = Class6::Handler::Instance();
    EXPECT_EQ(fresh->health, 3);
    EXPECT_EQ(fresh->score, 0);
    EXPECT_TRUE(a.shown("TutorialPanel"));
    EXPECT_FALSE(a.shown("GameFinish"));
}

TEST_F(SortingGame, InstructionsClosedBeforeThePrintIsFoundLeaveTheTableEmpty) {
    // The reverse order of startPlaying. The row is dealt on closing the instructions with the
    // target in view, and finding the target later does not make up for it.
    a.press("CloseTutorialButton");
    a.findTarget("sorting_materials_into_groups");
    a.seconds(1.f);
    EXPECT_TRUE(handler->trackerFound);
    EXPECT_TRUE(handler->ObjectList.empty());
    EXPECT_EQ(a.errors(), "");
}

TEST(MaterialsLearn, ThePumpkinAndTheTwoMixturesAnswerTheirTaps) {
    ChemHarness a;
    ASSERT_TRUE(a.addChapter("class6/sorting_materials_into_groups"));
    ASSERT_TRUE(a.open("SortingMaterials_Learn"));
    a.press("CheckButton");
    a.frames(2);
    // Compared letter for letter, including the spelling and the blank at the end.
    EXPECT_EQ(a.object("AnswerText")->getComponent<engine::Text>()->text,
              "these are fruits and pumkin is vegetable ");
    EXPECT_TRUE(a.object("Pumpkin")->getComponent<engine::Animator>()->currentStateName() == "pumkin");

    ChemHarness b;
    ASSERT_TRUE(b.addChapter("class6/separation_of_substances"));
    ASSERT_TRUE(b.open("SeparationOfSubstances"));
    auto result = [&] { return b.object("ResultText")->getComponent<engine::Text>()->text; };
    const std::string first = result();
    b.tapObject("waterCaption");  // a caption has no collider: nothing changes
    EXPECT_EQ(result(), first);
    // Water comes twice, with tea between, to show that a mixture answers again after the other
    // has replaced its text.
    const std::pair<const char*, const char*> taps[] = {{"water", "Decantation Processes"},
                                                        {"tea", "Filtration Process"},
                                                        {"water", "Decantation Processes"}};
    for (const auto& [mixture, process] : taps) {
        b.tapObject(mixture);
        EXPECT_EQ(result(), process) << mixture;
    }
    EXPECT_EQ(b.errors(), "");
}

}  // namespace
