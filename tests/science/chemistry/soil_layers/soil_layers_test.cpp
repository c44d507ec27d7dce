// The soil chapter driven through its scenes: the stack built and taken apart with the layer buttons
// (each layer resting on the one below, the gap closed after a removal in the middle or at the
// bottom), the submits of each kind and their posts, the plant's growth, leaving unposted, bad orders;
// and the learn view's taps.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/render/animator.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/graphic.h"
#include "science/chemistry/soil_layers/soil_layers.h"
#include "tests/science/chemistry/common/chem_harness.h"

namespace {

using chem_test::ChemHarness;

// Drives the soil chapter through button presses and taps. In the game, a layer button toggles its
// layer in a stack, and submitting judges the stack by its size and order; the tests read the game
// component's fields, the layers' positions and collider bounds, and the journal entries added
// since the round began. In the learn view, a tap slides a layer out and moves an arrow to it.
// Layers are numbered from the bottom, 0 to 4, throughout.
const char* kChapter = "class7/soil";
// Buttons by layer order, bottom of the profile first.
const std::vector<std::string> kButtons = {"BedrockButton", "ParentrockButton", "SubsoilButton",
                                           "TopsoilButton", "OrganicsoilButton"};
// In the same order as kButtons, so one index serves both: 2 is SubsoilButton and the sub soil.
const std::vector<std::string> kLayers = {"bed rock", "parent rock", "sub soil", "top soil", "organic soil"};

TEST(SoilScenes, EveryScenePlaysWithoutAnError) {
    chem_test::expectScenesPlayWithoutErrors(kChapter, {"Menu_Soil", "Soil_Learn", "Soil_Game"});
}

class SoilGame : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(a.addChapter(kChapter));
        ASSERT_TRUE(a.open("Menu_Soil"));
        a.frames(2);
        a.press("GameButton");
        // The scene change takes time, so the game component can be looked up only after this
        // wait.
        a.seconds(0.5f);
        ASSERT_EQ(a.activeScene(), "Soil_Game");
        game = a.object("SoilGame")->getComponent<Class7::layer>();
        ASSERT_TRUE(game);
        // Taken once the game scene is up, so posts() leaves out anything already in the journal.
        journalAtStart = a.journal().size();
    }
    // The button toggles: pressed for a layer already in the stack, it takes that layer out.
    void add(int order) { a.press(kButtons[static_cast<size_t>(order)]); }
    engine::GameObject* layerObject(int order) { return a.object(kLayers[static_cast<size_t>(order)]); }
    // A layer's origin lies on its lower face, so its y is where the layer begins and can be
    // compared with top() of the one below.
    float bottom(int order) { return layerObject(order)->transform().position().y; }
    float top(int order) { return layerObject(order)->getComponent<engine::Collider>()->bounds().max().y; }
    // Returns a copy, so it has to be called again after each action to see new entries.
    std::vector<shell::SentDataEntry> posts() {
        return {a.journal().begin() + static_cast<long>(journalAtStart), a.journal().end()};
    }
    // Empty while the box is hidden, so comparing with an empty string checks that no message is
    // up.
    std::string message() {
        return a.shown("MessageBox") ? a.object("MessageText")->getComponent<engine::Text>()->text : "";
    }

    ChemHarness a;
    // Belongs to the open scene: after BackButton the tests read only the journal and the scene
    // name, not this pointer.
    Class7::layer* game = nullptr;
    size_t journalAtStart = 0;
};

TEST_F(SoilGame, EachLayerRestsOnTheOneBelowAndTheGapClosesAfterARemoval) {
    add(0);
    add(1);
    add(2);
    EXPECT_EQ(game->no, 3);
    EXPECT_FLOAT_EQ(bottom(0), 0.f);
    EXPECT_NEAR(bottom(1), top(0), 1e-4f);
    EXPECT_NEAR(bottom(2), top(1), 1e-4f);
    for (int i : {0, 1, 2}) {
        EXPECT_FLOAT_EQ(layerObject(i)->transform().position().x, 0.f);
        // Drops the six letters of Button and adds Mark: BedrockButton gives BedrockMark.
        EXPECT_TRUE(
            a.shown(kButtons[static_cast<size_t>(i)].substr(0, kButtons[static_cast<size_t>(i)].size() - 6) +
                    "Mark"));
    }

    add(1);  // the middle one out: the sub soil falls onto the bed rock
    EXPECT_EQ(game->no, 2);
    EXPECT_EQ(game->x, 1);
    EXPECT_FALSE(a.shown("parent rock"));
    EXPECT_FALSE(a.shown("ParentrockMark"));
    EXPECT_TRUE(game->_allbool[1]);
    EXPECT_NEAR(bottom(2), top(0), 1e-4f);

    // Makes the stack 0, 2, 3, so removing 0 next leaves two layers that both have to fall.
    add(3);
    add(0);  // the bottom one out: the rest falls onto the base, each on the next
    EXPECT_EQ(game->x, 0);
    EXPECT_FLOAT_EQ(bottom(2), 0.f);
    EXPECT_NEAR(bottom(3), top(2), 1e-4f);
    // The list runs from the bottom up and closes over a removed layer. The size is asserted first
    // because the next lines index into it.
    ASSERT_EQ(game->contentadd.size(), 2u);
    EXPECT_EQ(game->contentadd[0].get(), layerObject(2));
    EXPECT_EQ(game->contentadd[1].get(), layerObject(3));
    EXPECT_EQ(a.errors(), "");
}

TEST_F(SoilGame, TheRightStackWinsOnceAndThePlantGrowsToOneAndAHalf) {
    for (int i = 0; i < 5; ++i) add(i);
    // Leaves only lines from the submit, so the count below cannot include anything logged while
    // stacking.
    a.log().clear();
    a.press("SubmitButton");
    EXPECT_EQ(a.count("win"), 1u);
    EXPECT_FALSE(a.shown("ButtonPanel"));
    ASSERT_EQ(posts().size(), 1u);
    EXPECT_TRUE(posts()[0].won);
    EXPECT_EQ(posts()[0].gameId, "70203");
    EXPECT_EQ(posts()[0].chapterName, "Soil");

    engine::GameObject* plant = a.object("Plant");
    // The growth is sampled twice: half a second in, the scale is still between 0.5 and 1, and
    // after 1.2 seconds it is exactly 1.5.
    a.seconds(0.5f);
    const float half = plant->transform().localScale.x;
    EXPECT_GT(half, 0.5f);
    EXPECT_LT(half, 1.f);
    EXPECT_EQ(message(), "");  // not before the plant has grown
    a.seconds(0.7f);
    EXPECT_FLOAT_EQ(plant->transform().localScale.y, 1.5f);
    EXPECT_EQ(message(), game->str1);

    // Leaving after the win posts nothing more.
    a.press("BackButton");
    a.seconds(1.f);
    EXPECT_EQ(posts().size(), 1u);
}

TEST_F(SoilGame, SubmitsOfEachKind) {
    // One submit: the layers to press in order, the line it must log, and whether it adds a loss
    // to the journal.
    struct Case {
        std::vector<int> stack;
        const char* line;
        bool posts;
    };
    // A stack short of five is a posted loss, while all five in a wrong order only logs and shows
    // the message.
    const Case cases[] = {
        {{}, "you loose", true},            // empty against five
        {{0, 1, 2}, "you loose", true},     // too few
        {{0, 2, 1, 3, 4}, "false", false},  // all five, two swapped
    };
    for (const Case& c : cases) {
        // The stack size tells the two losing cases apart in the trace: you loose0 and you loose3.
        SCOPED_TRACE(c.line + std::to_string(c.stack.size()));
        // Each case needs its own round, because a loss is posted only once in a round and layers
        // left from the case before would be toggled out.
        ChemHarness b;
        ASSERT_TRUE(b.addChapter(kChapter));
        ASSERT_TRUE(b.open("Soil_Game"));
        b.frames(2);
        const size_t before = b.journal().size();
        for (int i : c.stack) b.press(kButtons[static_cast<size_t>(i)]);
        b.press("SubmitButton");
        EXPECT_EQ(b.count(c.line), 1u);
        EXPECT_TRUE(b.shown("MessageBox"));
        EXPECT_EQ(b.object("MessageText")->getComponent<engine::Text>()->text,
                  b.object("SoilGame")->getComponent<Class7::layer>()->str2);
        ASSERT_EQ(b.journal().size() - before, c.posts ? 1u : 0u);
        if (c.posts) {
            EXPECT_FALSE(b.journal().back().won);
        }
        EXPECT_TRUE(b.shown("ButtonPanel"));  // the game goes on
        b.press("CloseButton");
        EXPECT_FALSE(b.shown("MessageBox"));
    }
}

TEST_F(SoilGame, ALossIsPostedOnceAndTheRightStackStillGrowsThePlant) {
    add(0);
    a.press("SubmitButton");
    a.press("SubmitButton");
    ASSERT_EQ(posts().size(), 1u);
    EXPECT_FALSE(posts()[0].won);
    // Starts at 1 because the bed rock is already in; pressing its button again would remove it.
    for (int i = 1; i < 5; ++i) add(i);
    a.press("SubmitButton");
    // The loss has used up the round's single post, so the win that follows adds none.
    EXPECT_EQ(posts().size(), 1u);
    a.seconds(1.5f);
    EXPECT_FLOAT_EQ(a.object("Plant")->transform().localScale.x, 1.5f);
    EXPECT_EQ(message(), game->str1);
}

TEST_F(SoilGame, LeavingBeforeAnyPostPostsALossWhateverWasSubmitted) {
    add(1);
    add(0);
    add(2);
    add(3);
    add(4);
    a.press("SubmitButton");  // right layers, wrong order: nothing posted
    EXPECT_TRUE(posts().empty());
    a.press("BackButton");
    a.seconds(1.f);
    EXPECT_EQ(a.activeScene(), "Menu_Soil");
    // The submit left nothing in the journal, so leaving posts the loss that the round still owes.
    ASSERT_EQ(posts().size(), 1u);
    EXPECT_FALSE(posts()[0].won);
}

TEST_F(SoilGame, TheDropDownOpensAndClosesAndBadOrdersChangeNothing) {
    auto* anim = a.object("ButtonPanel")->getComponent<engine::Animator>();
    a.press("LayersButton");
    EXPECT_EQ(anim->currentStateName(), "dropdown");
    EXPECT_TRUE(game->isswitch);
    a.press("LayersButton");
    EXPECT_EQ(anim->currentStateName(), "dropdownup");
    EXPECT_FALSE(game->isswitch);

    add(0);
    a.log().clear();
    // -1 and 5 lie just outside the valid orders 0 to 4.
    game->showonbox(-1);
    game->showonbox(5);
    game->Removeobject(3);  // not in the stack
    game->spawnobj(9);
    const std::string errors = a.errors();
    // Each of the four bad calls logs exactly one error line, and the checks below show that the
    // stack is still the bed rock alone.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 4) << errors;
    EXPECT_EQ(game->no, 1);
    EXPECT_EQ(game->contentadd.size(), 1u);
    EXPECT_TRUE(a.shown("bed rock"));
}

TEST_F(SoilGame, TheOtherPairPutsLayersOnTheSpawnPointsAndHidesThemInPlace) {
    // The scene binds none of it: fixed places of its own for the pair.
    engine::GameObject* base = a.object("StackBase");
    // Two points for two layers, filled in the order of the calls: layer 2 goes to the first and
    // layer 4 to the second, so the layer's number does not choose the point.
    game->spawnpoints = {engine::Ref<engine::GameObject>(base),
                         engine::Ref<engine::GameObject>(a.object("Ground"))};
    game->spawnobj(2);
    EXPECT_EQ(layerObject(2)->transform().position(), base->transform().position());
    EXPECT_TRUE(game->_allbool[2]);
    game->spawnobj(4);
    EXPECT_EQ(layerObject(4)->transform().position(), a.object("Ground")->transform().position());
    game->Removeobject(2);
    EXPECT_FALSE(a.shown("sub soil"));
    EXPECT_EQ(game->no, 1);
    EXPECT_EQ(game->contentadd.size(), 2u);  // it stays listed
}

class SoilLearn : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(a.addChapter(kChapter));
        ASSERT_TRUE(a.open("Soil_Learn"));
        a.frames(2);
        learn = a.object("SoilLearn")->getComponent<Class7::CheckLayer>();
        text = a.object("Description")->getComponent<engine::TextMesh>();
        ASSERT_TRUE(learn && text);
    }
    // Taps the middle of a layer's front face.
    void tapLayer(const std::string& name) {
        const engine::Bounds b = a.object(name)->getComponent<engine::Collider>()->bounds();
        // The face at the smallest z is the one turned to the camera, so the projected point falls
        // on the layer itself.
        const engine::Vector2 s = a.screenAt({b.center.x, b.center.y, b.min().z});
        a.world().input().mouseMove(s);
        a.harness().touchDown(0, s);
        // Press and release fall in separate frames, and the frame after the release lets the move
        // happen before a test reads positions.
        a.frames();
        a.harness().touchUp(0, s);
        a.frames();
    }
    float x(const std::string& name) { return a.object(name)->transform().position().x; }

    ChemHarness a;
    Class7::CheckLayer* learn = nullptr;
    engine::TextMesh* text = nullptr;
};

TEST_F(SoilLearn, ATappedLayerSlidesOutTheArrowPointsAtItAndItsDescriptionShows) {
    // Also used for the bed rock below, which relies on the layers sharing one resting x.
    const float home = x("top soil");
    const engine::Vector3 arrow = a.object("Arrow")->transform().position();
    tapLayer("top soil");
    EXPECT_FLOAT_EQ(x("top soil"), home + 2.5f);
    const engine::Vector3 moved = a.object("Arrow")->transform().position();
    // The arrow moves only in height, to 0.5 above the origin of the tapped layer.
    EXPECT_FLOAT_EQ(moved.x, arrow.x);
    EXPECT_FLOAT_EQ(moved.z, arrow.z);
    EXPECT_FLOAT_EQ(moved.y, a.object("top soil")->transform().position().y + 0.5f);
    EXPECT_EQ(
        text->text,
        "It is found below the organic soil \nand above the sub soil . \nSeeds germinate and plant roots "
        "\ngrow in this dark-colored layer.");

    tapLayer("bed rock");  // the previous one slides back
    EXPECT_FLOAT_EQ(x("top soil"), home);
    EXPECT_FLOAT_EQ(x("bed rock"), home + 2.5f);
    EXPECT_EQ(text->text, "The unweathered rock (bedrock) layer\n that is beneath all the other layers.");

    tapLayer("bed rock");  // twice: back and out again
    // The slides do not add up: the layer ends at 2.5 from home, not 5, and is not left at home
    // either.
    EXPECT_FLOAT_EQ(x("bed rock"), home + 2.5f);

    a.seconds(0.5f);
    EXPECT_FLOAT_EQ(x("bed rock"), home + 2.5f);  // no tap, no move

    // Anything else that is hit slides out and takes the arrow, but keeps the description.
    const std::string before = text->text;
    engine::GameObject& stone = a.world().createObject("Bed rock");  // names match exactly
    // Gives the tap something to hit: a unit box centred at z = 0 has its front face at -0.5, the
    // point tapped below.
    stone.addComponent<engine::BoxCollider>()->size = {1.f, 1.f, 1.f};
    stone.transform().setPosition({-4.f, 4.f, 0.f});
    a.frames(2);
    const engine::Vector2 s = a.screenAt({-4.f, 4.f, -0.5f});
    a.world().input().mouseMove(s);
    a.harness().touchDown(0, s);
    a.frames();
    a.harness().touchUp(0, s);
    a.frames();
    // -4 plus the slide of 2.5 is -1.5, and the arrow ends at the stone's height of 4 plus 0.5.
    EXPECT_FLOAT_EQ(stone.transform().position().x, -1.5f);
    EXPECT_FLOAT_EQ(x("bed rock"), home);
    EXPECT_FLOAT_EQ(a.object("Arrow")->transform().position().y, 4.5f);
    EXPECT_EQ(text->text, before);
}

}  // namespace
