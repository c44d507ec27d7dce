// Synthetic fibres and plastics, driven through the chapter's scenes: the snap at its borders, the
// holders, the submits and the information objects' taps.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"
#include "science/chemistry/fibre_matching/fibre_matching.h"
#include "tests/science/chemistry/common/chem_harness.h"

namespace {

using chem_test::ChemHarness;
using Class8::MatchMaker;

// Two parallel arrays: kItems[i] belongs on kOwnPlace[i], for example index 2 pairs Nylonrope with
// NylonPlace. The strings are scene object names, so a rename in the scene has to be repeated
// here, and a new pair also needs the loop bound of 5 in the submit test raised.
const char* const kItems[] = {"PVCpipe", "Jutesack", "Nylonrope", "Cottonshirt", "Polythenebag"};
const char* const kOwnPlace[] = {"PVCPlace", "JutePlace", "NylonPlace", "CottonPlace", "PolythenePlace"};

// Opens the matching board and presses ContinueButton before each test. Items are then placed in
// one of two ways: by calling the mouse handlers and SnapFunction() directly, which gives exact
// distances, or by a real drag through the camera. The results are read from both sides, the item
// (Place, CorrectSnap, the name labels) and the place (its holder), because the two are kept
// separately.
class FibreBoard : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(a.addChapter("class8/synthetic_fibres_and_plastics"));
        ASSERT_TRUE(a.open("Fibres_Board"));
        a.frames(2);
        a.press("ContinueButton");
        board = a.object("Board")->getComponent<Class8::CheckCorrect>();
    }
    MatchMaker* item(const char* name) { return a.object(name)->getComponent<MatchMaker>(); }
    engine::Vector3 at(const char* place) { return a.object(place)->transform().position(); }
    // Lets go of an item at a point: what the released handler does after the drag.
    void releaseAt(MatchMaker* m, const engine::Vector3& p) {
        // The position has to be set first, since SnapFunction() decides by where the item stands
        // when it is called.
        m->transform().setPosition(p);
        m->SnapFunction();
    }
    // The place's own record of the item lying on it, null when it is free. It holds one item,
    // while several items can name the same place in their Place field.
    engine::GameObject* holderOf(const char* place) {
        return a.object(place)->getComponent<Class8::HolderEnums>()->holder.get();
    }

    ChemHarness a;
    Class8::CheckCorrect* board = nullptr;
};

TEST(FibreScenes, EveryScenePlaysItsFirstSecondsWithoutAnErrorLine) {
    chem_test::expectScenesPlayWithoutErrors("class8/synthetic_fibres_and_plastics",
                                             {"SyntheticFibresAndPlastics", "Fibres_Learn", "Fibres_Board"});
}

// Two limits work together and both exclude their border: the distance must be below the item's
// own sensetivity and also below 5. With 1.5 an item 1.49 away snaps and one 1.5 away goes home;
// with 10 the fixed limit takes over, so 4.99 snaps and 5 does not.
TEST_F(FibreBoard, TheSnapAtItsBorders) {
    MatchMaker* pipe = item("PVCpipe");
    const engine::Vector3 home = pipe->transform().position();
    struct Case {
        const char* what;
        float sensetivity;
        engine::Vector3 offset;  // from the PVC place
        const char* snapsTo;     // null: home
    };
    const engine::Vector3 x(1.f, 0.f, 0.f), z(0.f, 0.f, 1.f);
    // In the last row the pipe is 1.5 from PVCPlace and equally far from CottonPlace, both inside
    // its snap distance of 2. The tie goes to CottonPlace, so the pipe snaps but is not counted as
    // correct.
    const Case cases[] = {
        {"just inside the snap distance", 1.5f, z * 1.49f, "PVCPlace"},
        {"at the snap distance", 1.5f, z * 1.5f, nullptr},
        {"nearer than 5 but farther than the snap distance", 1.5f, z * 3.f, nullptr},
        {"a wide snap, just under 5 away", 10.f, z * 4.99f, "PVCPlace"},
        {"a wide snap, 5 away from every place", 10.f, z * 5.f, nullptr},
        {"halfway to the place before: the earlier wins", 2.f, x * -1.5f, "CottonPlace"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The same pipe is used for all rows, so each one sets its own distance instead of
        // inheriting the last.
        pipe->sensetivity = c.sensetivity;
        releaseAt(pipe, at("PVCPlace") + c.offset);
        if (c.snapsTo) {
            EXPECT_EQ(pipe->Place.get(), a.object(c.snapsTo));
            EXPECT_EQ(holderOf(c.snapsTo), &pipe->gameObject());
            EXPECT_NEAR((pipe->transform().position() - at(c.snapsTo)).magnitude(), 0.f, 1e-4f);
            EXPECT_TRUE(pipe->SideName->activeSelf());
            // Snapping and being right are separate results: the pipe counts as correct on
            // PVCPlace and nowhere else.
            EXPECT_EQ(pipe->CorrectSnap, std::string(c.snapsTo) == "PVCPlace");
            pipe->onMouseDown();  // lift it off again and let go at its start
            EXPECT_EQ(holderOf(c.snapsTo), nullptr);
            EXPECT_EQ(pipe->Place.get(), nullptr);
            // Takes the pipe off the board before the next row, so that row starts from home with
            // the place free.
            pipe->transform().setPosition(home);
            pipe->onMouseUp();
        } else {
            // A miss leaves no trace: no place, the item back at its start, and the lower name
            // label showing again.
            EXPECT_EQ(pipe->Place.get(), nullptr);
            EXPECT_NEAR((pipe->transform().position() - home).magnitude(), 0.f, 1e-4f) << "back at its start";
            EXPECT_TRUE(pipe->DownName->activeSelf());
            EXPECT_FALSE(pipe->CorrectSnap);
        }
    }
}

TEST_F(FibreBoard, ADragGrowsTheItemAndADropNearItsPlaceSnaps) {
    MatchMaker* rope = item("Nylonrope");
    const engine::Vector3 scale = rope->transform().localScale;
    const engine::Vector3 from = rope->transform().position();
    // This first press and release happens on the spot, to check the growth of 0.2 and the hidden
    // label while the item is held. It is let go again before the real drag begins.
    const engine::Vector2 s0 = a.screenAt(from);
    a.world().input().mouseMove(s0);
    a.harness().touchDown(0, s0);
    a.frames(1);
    EXPECT_NEAR(rope->transform().localScale.x, scale.x + 0.2f, 1e-5f);
    EXPECT_FALSE(rope->DownName->activeSelf());
    a.harness().touchUp(0, s0);
    a.frames(2);
    // The item follows the pointer at the depth it was pressed at: aim where that depth meets the place.
    engine::Transform& cam = engine::Camera::main()->transform();
    const engine::Vector3 f = cam.forward();
    const float depth = engine::Vector3::dot(from - cam.position(), f);
    const engine::Vector3 place = at("NylonPlace");
    // Solves for the height h above the place at which a point has the depth of the pressed item,
    // measured along the camera's forward vector f. Moving up by h changes the depth by h * f.y,
    // so with depth 10, the place at depth 10.2 and f.y -0.5, h is (10 - 10.2) / -0.5 = 0.4. The
    // camera must look up or down at least a little, or f.y would be 0.
    const float h = (depth - engine::Vector3::dot(place - cam.position(), f)) / f.y;
    a.dragWorld(from, place + engine::Vector3(0.f, h, 0.f), 10);
    // The growth of the press is taken back on release, and the earlier press and release has left
    // nothing added.
    EXPECT_NEAR(rope->transform().localScale.x, scale.x, 1e-5f);
    EXPECT_EQ(rope->Place.get(), a.object("NylonPlace"));
    EXPECT_TRUE(rope->CorrectSnap);
    EXPECT_TRUE(rope->SideName->activeSelf());
}

TEST_F(FibreBoard, TwoItemsOnOnePlaceTheLaterHoldsItAndLiftingEitherClearsIt) {
    MatchMaker* pipe = item("PVCpipe");
    MatchMaker* sack = item("Jutesack");
    releaseAt(pipe, at("JutePlace"));
    releaseAt(sack, at("JutePlace"));
    // The second release overwrites the holder, but the pipe isn't pushed off and still counts the
    // place as its own. That is why lifting the pipe clears a record that by then names the sack.
    EXPECT_EQ(holderOf("JutePlace"), &sack->gameObject());
    EXPECT_FALSE(pipe->CorrectSnap);
    EXPECT_TRUE(sack->CorrectSnap);
    pipe->onMouseDown();
    EXPECT_EQ(holderOf("JutePlace"), nullptr) << "lifting the earlier one clears the place too";
    EXPECT_TRUE(sack->CorrectSnap) << "the other stays right";
}

TEST_F(FibreBoard, SubmitsAreJudgedHalfASecondLater) {
    // The board starts out red.
    EXPECT_EQ(board->rend->material().color.r, 1.f);
    EXPECT_EQ(board->rend->material().color.g, 0.f);
    // All five items are put where they belong, so the loss that follows can come only from the
    // shirt.
    for (int i = 0; i < 5; ++i) releaseAt(item(kItems[i]), at(kOwnPlace[i]));
    // One right item lifted and dropped back at its start: no longer right.
    MatchMaker* shirt = item("Cottonshirt");
    shirt->onMouseDown();
    // initpos is compared with and assigned as a local position, unlike the world positions
    // releaseAt() takes.
    shirt->transform().localPosition = shirt->initpos;
    shirt->onMouseUp();
    EXPECT_FALSE(shirt->CorrectSnap);
    a.press("SubmitButton");
    // 0.4 s is too early for a verdict and the 0.2 s after it carry the clock to 0.6 s, which
    // brackets the half second delay.
    a.seconds(0.4f);
    EXPECT_FALSE(a.shown("LostPanel"));
    a.seconds(0.2f);
    EXPECT_TRUE(a.shown("LostPanel"));
    EXPECT_FALSE(a.shown("WinPanel"));
    // On a wrong place, then back on its own.
    releaseAt(shirt, at("JutePlace"));
    // Hidden by hand, so that seeing the panel again proves the second submit was judged.
    a.object("LostPanel")->setActive(false);
    a.press("SubmitButton");
    a.seconds(0.6f);
    EXPECT_TRUE(a.shown("LostPanel"));
    releaseAt(shirt, at("CottonPlace"));
    a.press("SubmitButton");
    a.seconds(0.6f);
    EXPECT_TRUE(a.shown("WinPanel"));
    EXPECT_TRUE(a.journal().empty()) << "grade 8 posts nothing here";
    // An empty board list wins.
    a.object("WinPanel")->setActive(false);
    // With no items there is none that could be wrong. Checker() is called directly here, and its
    // verdict is still given time for the same delay.
    board->AllMatchMakers.clear();
    board->Checker();
    a.seconds(0.6f);
    EXPECT_TRUE(a.shown("WinPanel"));
}

TEST(FibreLearn, TapsWaitForContinueAndForTheOpenPanel) {
    ChemHarness a;
    ASSERT_TRUE(a.addChapter("class8/synthetic_fibres_and_plastics"));
    ASSERT_TRUE(a.open("Fibres_Learn"));
    a.frames(2);
    // A lambda because the text is read again after each tap.
    auto mainText = [&] { return a.object("MainText")->getComponent<engine::Text>()->text; };
    a.tapObject("Nylon");
    EXPECT_FALSE(a.shown("InfoPanel")) << "the start panel is still up";
    // The same tap that was ignored a moment ago has to work now, so the start panel was the only
    // thing blocking it.
    a.press("ContinueButton");
    a.tapObject("Nylon");
    EXPECT_TRUE(a.shown("InfoPanel"));
    EXPECT_EQ(mainText(), "Nylon");
    EXPECT_EQ(a.object("InfoText")->getComponent<engine::Text>()->text.rfind("Nylon is a synthetic fibre", 0),
              0u);
    a.tapObject("PVC");
    EXPECT_EQ(mainText(), "Nylon") << "blocked while the panel is open";
    // Closing the panel lets taps through again; PVC, refused just before, now replaces Nylon.
    a.press("CloseButton");
    a.tapObject("PVC");
    EXPECT_EQ(mainText(), "PVC");
    EXPECT_EQ(a.errors(), "");
}

}  // namespace
