// Grade 6 Symmetry through the real program in an offscreen window: close the tutorial, press the
// right line of ten figures and see the won panel with its one logged result; then the learn
// demonstration, the way back (the tutorial again) and the AR version with its target found.
// Photographed at both sizes.

#include <string>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "geometry_road.h"
#include "maths/geometry/symmetry_halves/symmetry_halves.h"
#include "play/results/result_journal.h"
#include "standin/server.h"

namespace {

using geometry_road::Size;

// Lets the game itself supply the answers. The fixture reads the handler's current index, finds
// the buttons of the figure on show and picks the one flagged symmetrical, and the test taps that
// button's world position. One session carries the whole run, so each stage starts from the scene
// the stage before it left open.
class Symmetry6Road : public geometry_road::Road {
  protected:
    // The right button of the figure on show.
    engine::GameObject* rightButton() {
        // The entry at the index is one button of the figure, and its parent holds the choices,
        // hence the search through the parent's children. A child without a Button3D is skipped,
        // and null comes back if none is flagged.
        auto* h = Class6::ObjectHandler::Instance();
        engine::GameObject* group = h->ButtonObjects.at(static_cast<size_t>(h->index))->gameObject().parent();
        for (engine::GameObject* child : group->children())
            if (auto* b = child->getComponent<Class6::Button3D>(); b && b->isSymmetrical) return child;
        return nullptr;
    }
};

TEST_P(Symmetry6Road, TenRightLinesWinAndLogOneResult) {
    openChapter(6, "class6/symmetry_6", "Symmetry", "kabir6", "Kabir@123", "TutorialCloseButton");
    engine::World& w = app->world();
    photograph("symmetry6_tutorial");
    play(R"js([{"tap": "TutorialCloseButton"}, {"waitSeconds": 1}])js");
    photograph("symmetry6_start");
    auto* h = Class6::ObjectHandler::Instance();
    // The button is looked up afresh on each pass because the index decides which figure's group
    // is searched.
    for (int i = 0; i < 10; ++i) {
        engine::GameObject* right = rightButton();
        ASSERT_NE(right, nullptr) << "figure " << h->index;
        tapWorld(right->transform().position());
        // The first figure gets an extra stop 1.1 seconds after the tap, to photograph it before
        // the longer wait below.
        if (i == 0) {
            play(R"js([{"waitSeconds": 1.1}])js");
            photograph("symmetry6_halves");
        }
        play(R"js([{"waitSeconds": 2.5}])js");
        ASSERT_EQ(h->Score, i + 1);
    }
    engine::GameObject* won = w.find("WinPanel");
    ASSERT_TRUE(won && won->activeInHierarchy());
    photograph("symmetry6_won");
    const auto records = loggedResults();
    // Ten right taps must leave a single record; the check is fatal because the first entry is
    // read next.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["data"]["gameId"], "60454");
    EXPECT_EQ(records[0]["data"]["chapterName"], "Symmetry");
    EXPECT_EQ(records[0]["data"]["status"], true);
    ASSERT_EQ(shell::sentDataJournal().size(), 1u);
    EXPECT_TRUE(shell::sentDataJournal()[0].won);
    EXPECT_TRUE(app->server()->requestsTo(standin::Route::ResultPost).empty());

    play(R"js([{"tap": "SwitchButton"}, {"waitFor": "LearnButton1", "timeout": 60}, {"wait": 1}])js");
    photograph("symmetry6_learn");
    tapWorld(w.find("LearnButton1")->transform().position());
    ASSERT_TRUE(w.find("RightText")->activeInHierarchy());
    play(R"js([{"waitSeconds": 1.1}])js");
    photograph("symmetry6_learn_right");
    play(R"js([{"waitSeconds": 3}, {"tap": "SwitchButton"}, {"waitFor": "TutorialCloseButton", "timeout": 60},
              {"wait": 1}, {"tap": "TutorialCloseButton"}, {"waitSeconds": 2}])js");
    // The scene has been left and opened again, so the handler is fetched anew instead of using
    // the earlier pointer.
    h = Class6::ObjectHandler::Instance();
    EXPECT_LT(h->time, 19.5f) << "back in the game, closing the tutorial starts the clock";
    play(R"js([{"tap": "ModeButton"}, {"waitFor": "ImageTarget", "timeout": 60}, {"wait": 1},
              {"tap": "TutorialCloseButton"}, {"ar": "found"}, {"wait": 2}])js");
    photograph("symmetry6_ar");
    // A score of 1 after one right tap shows that the AR game counts from zero and does not carry
    // on from the ten.
    tapWorld(rightButton()->transform().position());
    EXPECT_EQ(Class6::ObjectHandler::Instance()->Score, 1);
}

INSTANTIATE_TEST_SUITE_P(BothSizes, Symmetry6Road, ::testing::Values(Size{1280, 720}, Size{720, 1280}),
                         geometry_road::sizeName);

}  // namespace
