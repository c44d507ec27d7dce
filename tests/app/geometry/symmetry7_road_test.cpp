// Grade 7 Symmetry through the real program in an offscreen window: three wrong lines lose and log
// one result; "Try again", a time-out and "Try again" once more; then the AR version with its target
// found and the learn demonstration. Photographed at both sizes.

#include <string>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "geometry_road.h"
#include "maths/geometry/symmetry_halves/symmetry_halves.h"
#include "play/results/result_journal.h"
#include "standin/server.h"

namespace {

using geometry_road::Size;

// Drives the losing side of the game. The fixture can hand back either a wrong or a right button
// of the current figure, and the test taps it, then reads health, score and panels straight from
// the handler and the world. Losing, retrying and timing out all happen on one handler, so its
// health carries over from step to step.
class Symmetry7Road : public geometry_road::Road {
  protected:
    engine::GameObject* button(bool right) {
        auto* h = Class7::ObjectHandler::Instance();
        // One button of the current figure leads to its parent, whose children are searched for
        // the first with the wanted flag; null means there is none.
        engine::GameObject* group = h->ButtonObjects.at(static_cast<size_t>(h->index))->gameObject().parent();
        for (engine::GameObject* child : group->children())
            if (auto* b = child->getComponent<Class7::Button3D>(); b && b->isSymmetrical == right)
                return child;
        return nullptr;
    }
};

TEST_P(Symmetry7Road, ThreeWrongLinesLoseThenATimeOutAndTryAgain) {
    openChapter(7, "class7/symmetry_7", "Symmetry", "isha7", "Isha@123", "HealthText");
    engine::World& w = app->world();
    photograph("symmetry7_start");
    auto* h = Class7::ObjectHandler::Instance();
    // Each wrong line costs one health, so three taps take it from 3 to 0 and bring up the lost
    // panel.
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* wrong = button(false);
        ASSERT_NE(wrong, nullptr);
        tapWorld(wrong->transform().position());
        if (i == 0) {
            play(R"js([{"waitSeconds": 1.1}])js");
            photograph("symmetry7_wrong");
        }
        play(R"js([{"waitSeconds": 2.5}])js");
    }
    EXPECT_EQ(h->Health, 0);
    engine::GameObject* lost = w.find("LostPanel");
    ASSERT_TRUE(lost && lost->activeInHierarchy());
    photograph("symmetry7_lost");
    const auto records = loggedResults();
    // The whole loss gives one record, not one for each wrong line.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["data"]["gameId"], "70455");
    EXPECT_EQ(records[0]["data"]["status"], false);
    ASSERT_EQ(shell::sentDataJournal().size(), 1u);
    EXPECT_FALSE(shell::sentDataJournal()[0].won);
    EXPECT_TRUE(app->server()->requestsTo(standin::Route::ResultPost).empty());

    play(R"js([{"tap": "RetryButton"}, {"wait": 1}])js");
    EXPECT_FALSE(lost->activeInHierarchy());
    // The handler and panel pointers from before the retry are still used here: the retry resets
    // the game in place, with health back at 3.
    EXPECT_EQ(h->Health, 3);
    // No line is tapped, so only the clock can end this round. Running out costs one health, from
    // 3 to 2, and shows the lost panel although health is left.
    play(R"js([{"waitSeconds": 21}])js");
    EXPECT_TRUE(lost->activeInHierarchy()) << "the time ran out";
    EXPECT_EQ(h->Health, 2);
    photograph("symmetry7_timeout");
    play(R"js([{"tap": "RetryButton"}, {"wait": 1}])js");
    tapWorld(button(true)->transform().position());
    EXPECT_EQ(h->Score, 1);

    // The AR print is reported as found only once ImageTarget exists in the newly opened scene.
    play(
        R"js([{"waitSeconds": 2.5}, {"tap": "ModeButton"}, {"waitFor": "ImageTarget", "timeout": 60}, {"ar": "found"},
              {"wait": 1}])js");
    photograph("symmetry7_ar");
    play(R"js([{"tap": "SwitchButton"}, {"waitFor": "LearnButton1", "timeout": 60}, {"wait": 1}])js");
    // The second learn button is the wrong choice of the demonstration, so it brings up the
    // wrong-choice panel.
    tapWorld(w.find("LearnButton2")->transform().position());
    ASSERT_TRUE(w.find("WrongChoicePanel")->activeInHierarchy());
    play(R"js([{"waitSeconds": 1.1}])js");
    photograph("symmetry7_learn_wrong");
}

INSTANTIATE_TEST_SUITE_P(BothSizes, Symmetry7Road, ::testing::Values(Size{1280, 720}, Size{720, 1280}),
                         geometry_road::sizeName);

}  // namespace
