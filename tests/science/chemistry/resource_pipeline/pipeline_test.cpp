// The pipeline puzzle through its plain scene: the shuffle, container swaps, pipe drops, the
// verdicts and the learn texts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "science/chemistry/common/story_frame.h"
#include "science/chemistry/resource_pipeline/resource_pipeline.h"
#include "tests/science/chemistry/common/chem_harness.h"

namespace {

using Class9::c_914_Manager;
using Class9::c_914_Parts;

const char* const kChain[] = {"River", "Reservoir", "Treatment", "Tank", "Houses"};

class Pipeline : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(a.addChapter("class9/natural_resources"));
        ASSERT_TRUE(a.open("Resources_Pipeline"));
        for (int i = 0; i < 60 * 30 && !a.shown("gameManager"); ++i) a.frames();
        ASSERT_TRUE(a.shown("gameManager"));
        EXPECT_EQ(a.count("story done"), 1u);
    }
    c_914_Manager& game() { return *a.object("gameManager")->getComponent<c_914_Manager>(); }
    c_914_Parts& part(const char* name) { return *a.object(name)->getComponent<c_914_Parts>(); }
    engine::Vector3 at(engine::GameObject* o) { return o->transform().position(); }
    engine::GameObject* pipeEnd(const char* name) { return part(name).thisPipeEnd.get(); }
    engine::GameObject* inlet(const char* name) { return a.object(name)->findChild("Inlet"); }

    // Puts every container back in its place by swaps, as the student would.
    void sortContainers() {
        for (int pass = 0; pass < 5; ++pass)
            for (const char* name : kChain) {
                c_914_Parts& p = part(name);
                if (at(a.object(name)) == p.initPos) continue;
                for (const char* other : kChain)
                    if (at(a.object(other)) == p.initPos) {
                        a.dragWorld(at(a.object(name)), at(a.object(other)));
                        break;
                    }
            }
    }
    void connect(const char* from, const char* to) { a.dragWorld(at(pipeEnd(from)), at(inlet(to))); }
    void connectAll() {
        for (int i = 0; i < 4; ++i) connect(kChain[i], kChain[i + 1]);
    }
    chem_test::ChemHarness a;
};

TEST_F(Pipeline, TheShuffleKeepsTheRightPlacesAndOnlyAContainerDropMarksThemPlaced) {
    std::vector<engine::Vector3> places;
    for (const char* name : kChain) places.push_back(part(name).initPos);
    for (const char* name : kChain) {
        bool onAPlace = false;
        for (const auto& p : places) onAPlace = onAPlace || at(a.object(name)) == p;
        EXPECT_TRUE(onAPlace) << name;
    }
    EXPECT_FALSE(game().allContainersPlaced);
    sortContainers();
    for (const char* name : kChain) EXPECT_TRUE(at(a.object(name)) == part(name).initPos) << name;
    // A shuffle that changed nothing leaves nothing to drop: one drop on empty space marks them.
    if (!game().allContainersPlaced)
        a.dragWorld(at(a.object("Tank")), at(a.object("Tank")) + engine::Vector3(0, 3, 0));
    EXPECT_TRUE(game().allContainersPlaced);
    EXPECT_TRUE(at(a.object("Tank")) == part("Tank").initPos);
}

TEST_F(Pipeline, RightPipesWithAContainerOutOfPlaceAreAWrongAnswer) {
    bool allInPlace = true;
    for (const char* name : kChain) allInPlace = allInPlace && at(a.object(name)) == part(name).initPos;
    // The shuffle may have left all in place: one swap puts two out.
    if (allInPlace) a.dragWorld(at(a.object("Reservoir")), at(a.object("Tank")));
    ASSERT_FALSE(game().allContainersPlaced);
    // Every pipe onto the inlet of the container that follows, wherever that container stands.
    connectAll();
    EXPECT_EQ(a.count("WIN"), 0u);
    EXPECT_EQ(a.count("GAME OVER"), 1u);
    EXPECT_EQ(Class9::c_914_UI::isWrong, true);
}

TEST_F(Pipeline, ASwapFreesOnlyTheTwoContainersOwnPipes) {
    sortContainers();
    connect("River", "Reservoir");
    connect("Reservoir", "Treatment");
    ASSERT_TRUE(part("Reservoir").isConnected);
    ASSERT_TRUE(part("Treatment").isConnected);
    ASSERT_FALSE(inlet("Treatment")->activeSelf());
    const engine::Vector3 riverEnd = at(pipeEnd("River"));
    a.dragWorld(at(a.object("Reservoir")), at(a.object("Houses")));
    // The reservoir's own pipe is back on it, the treatment inlet free again.
    EXPECT_FALSE(part("Treatment").isConnected);
    EXPECT_TRUE(inlet("Treatment")->activeSelf());
    EXPECT_EQ(part("Reservoir").connectedTransform.get(), nullptr);
    EXPECT_TRUE(pipeEnd("Reservoir")->transform().localPosition == engine::Vector3(0.45f, 0.f, 0.f));
    // The river's pipe into the reservoir's inlet stays where it was.
    EXPECT_TRUE(at(pipeEnd("River")) == riverEnd);
    EXPECT_TRUE(part("Reservoir").isConnected);
}

TEST_F(Pipeline, PipeEndsSnapOnlyToAFreeInletCloseBy) {
    sortContainers();
    const engine::Vector3 start = at(pipeEnd("Reservoir"));
    // 0.75 away from the inlet: back where it was grabbed.
    a.dragWorld(start, at(inlet("Treatment")) + engine::Vector3(0.f, 0.76f, 0.f));
    EXPECT_TRUE(at(pipeEnd("Reservoir")) == start);
    EXPECT_FALSE(part("Treatment").isConnected);
    connect("Reservoir", "Treatment");
    EXPECT_TRUE(at(pipeEnd("Reservoir")) == at(inlet("Treatment")));
    // A second pipe near the taken inlet goes back.
    const engine::Vector3 river = at(pipeEnd("River"));
    a.dragWorld(river, at(inlet("Treatment")) + engine::Vector3(0.f, 0.2f, 0.f));
    EXPECT_TRUE(at(pipeEnd("River")) == river);
    // Picking the placed end up again frees its inlet, so it can go where it belongs.
    a.dragWorld(at(pipeEnd("Reservoir")), at(inlet("Houses")));
    EXPECT_FALSE(part("Treatment").isConnected);
    EXPECT_TRUE(inlet("Treatment")->activeSelf());
    EXPECT_TRUE(part("Houses").isConnected);
    connect("River", "Treatment");
    EXPECT_TRUE(part("Treatment").isConnected);
}

TEST_F(Pipeline, TheRightChainWinsPostsAndReloads) {
    const size_t before = a.journal().size();
    sortContainers();
    if (!game().allContainersPlaced)
        a.dragWorld(at(a.object("Tank")), at(a.object("Tank")) + engine::Vector3(0, 3, 0));
    connectAll();
    EXPECT_EQ(a.count("WIN"), 1u);
    a.frames();
    EXPECT_TRUE(a.shown("WinPanel"));
    EXPECT_FALSE(a.shown("gameManager"));
    for (int i = 0; i < 60 * 10 && a.journal().size() == before; ++i) a.frames();
    ASSERT_EQ(a.journal().size(), before + 1);
    EXPECT_TRUE(a.journal().back().won);
    EXPECT_EQ(a.journal().back().gameId, "90205");
    a.frames(2);
    EXPECT_EQ(a.activeScene(), "Resources_Pipeline");
    EXPECT_FALSE(Class9::c_914_UI::isWin.has_value());
    EXPECT_TRUE(a.shown("StoryPanel"));
}

TEST(PipelineLearn, ATextTypesAtItsPaceAndIgnoresPressesUntilItHides) {
    chem_test::ChemHarness a;
    ASSERT_TRUE(a.addChapter("class9/natural_resources"));
    ASSERT_TRUE(a.open("Resources_Pipeline"));
    auto info = [&] { return a.object("LearnInfo")->getComponent<engine::Text>()->text; };
    a.press("AirButton");
    EXPECT_TRUE(a.shown("LearnInfo"));
    a.seconds(0.5f);
    const size_t typed = info().size();
    EXPECT_GE(typed, 9u);
    EXPECT_LE(typed, 11u);
    a.press("SoilButton");
    a.seconds(0.5f);
    EXPECT_EQ(info().rfind("Air gives", 0), 0u);
    a.seconds(5.f);
    EXPECT_EQ(info(), "Air gives us oxygen to breathe and carries the rain clouds over the land.");
    a.seconds(2.f);
    EXPECT_FALSE(a.shown("LearnInfo"));
    a.press("SoilButton");
    a.seconds(0.3f);
    EXPECT_EQ(info().rfind("Soil", 0), 0u);
}

}  // namespace
