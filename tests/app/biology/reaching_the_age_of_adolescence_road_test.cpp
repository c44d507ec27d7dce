// Reaching the Age of Adolescence through the real program in an offscreen window: log in as a
// grade 8 student, open the chapter from the chapter list, submit a board with empty holders (no
// verdict), two glands crossed (the lose panel), then Play again and every gland on its own text
// (the win panel): both verdicts kept in the journal, nothing posted. Then the learn scene opens a
// tapped gland's text, and the game opens fresh after leaving. Both screen sizes.

#include <gtest/gtest.h>

#include <string>

#include "app_driver.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "grade_chapter_road.h"
#include "science/biology/glands/glands.h"
#include "standin/server.h"

namespace {

using Class8::c_810_Manager;
using Class8::c_gland;

class AdolescenceRoad : public apptest::GradeChapterRoad {
  protected:
    c_810_Manager* manager() { return component<c_810_Manager>("GlandManager"); }
    c_gland* gland(int i) { return manager()->glandList[static_cast<size_t>(i)].get(); }
    engine::Vector2 screen(const engine::Vector3& p) {
        const engine::Vector3 s = engine::Camera::main()->worldToScreenPoint(p);
        return {s.x, s.y};
    }
    // A finger presses the gland, slides it onto holder `h` and lets go there.
    void drop(c_gland* g, int h) {
        auto& input = world().input();
        const engine::Vector2 from = screen(g->transform().position());
        const engine::Vector2 to = screen(world().find("Holder" + std::to_string(h))->transform().position());
        input.mouseMove(from);
        input.touchBegin(0, from);
        app_->frame();
        for (int i = 1; i <= 15; ++i) {
            const engine::Vector2 p = from + (to - from) * (static_cast<float>(i) / 15.f);
            input.mouseMove(p);
            input.touchMove(0, p);
            app_->frame();
        }
        input.touchEnd(0, to);
        for (int i = 0; i < 3; ++i) app_->frame();
    }
    // Two glands of different types, so that crossing them is wrong; false when all five are alike.
    bool differentPair(int& a, int& b) {
        for (a = 0; a < 5; ++a)
            for (b = a + 1; b < 5; ++b)
                if (gland(a)->glandName() != gland(b)->glandName()) return true;
        return false;
    }
    void openGame() {
        play(
            R"js([{"tapText": "Match the glands"}, {"waitFor": "SubmitButton", "timeout": 60}, {"wait": 3}])js");
    }
};

TEST_P(AdolescenceRoad, CrossedGlandsLoseThenEveryGlandOnItsTextWinsAndNothingIsPosted) {
    start(8, "reaching_the_age_of_adolescence", "Reaching the Age of Adolescence", "tara8", "Tara@123",
          "GameButton", "Biology", 80306);
    photograph("glands_menu");
    openGame();
    EXPECT_TRUE(shown("TutorialPanel"));
    photograph("glands_tutorial");
    play(R"js([{"tapText": "Start"}, {"wait": 3}])js");
    EXPECT_FALSE(shown("TutorialPanel"));
    photograph("glands_board");

    // Five glands all of one type cannot be crossed wrongly: a fresh visit draws again.
    int a = 0, b = 0;
    for (int visit = 0; visit < 5 && !differentPair(a, b); ++visit) {
        play(R"js([{"tap": "BackButton"}, {"waitFor": "GameButton", "timeout": 60}, {"wait": 3}])js");
        openGame();
        play(R"js([{"tapText": "Start"}, {"wait": 3}])js");
    }
    ASSERT_TRUE(differentPair(a, b));
    drop(gland(a), b);
    play(R"js([{"tap": "SubmitButton"}, {"wait": 3}])js");
    EXPECT_FALSE(shown("YouLoosePanel")) << "four holders are still empty";
    EXPECT_FALSE(shown("YouWonPanel"));
    drop(gland(b), a);
    for (int i = 0; i < 5; ++i)
        if (i != a && i != b) drop(gland(i), i);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(manager()->holdersArray[static_cast<size_t>(i)].droppedFlag) << i;
    photograph("glands_placed");
    play(R"js([{"tap": "SubmitButton"}, {"waitFor": "YouLoosePanel", "timeout": 60}, {"wait": 3}])js");
    EXPECT_FALSE(shown("YouWonPanel"));
    photograph("glands_lost");

    play(R"js([{"tap": "LostReplayButton"}, {"waitFor": "TutorialPanel", "timeout": 60}, {"wait": 3},
        {"tapText": "Start"}, {"wait": 3}])js");
    EXPECT_FALSE(shown("YouLoosePanel"));
    for (int i = 0; i < 5; ++i) drop(gland(i), i);
    play(
        R"js([{"tap": "SubmitButton"}, {"waitForText": "Well done! Every gland is where it belongs.", "timeout": 60},
        {"wait": 3}])js");
    EXPECT_TRUE(shown("YouWonPanel"));
    photograph("glands_won");
    expectVerdictsKeptNotSent(1, 1);

    // The learn scene: a tapped gland opens its text; Close hides it.
    play(R"js([{"tap": "WonMenuButton"}, {"waitFor": "LearnButton", "timeout": 60}, {"wait": 3},
        {"tapText": "Learn about the glands"}, {"waitFor": "LearnManager", "timeout": 60}, {"wait": 3}])js");
    EXPECT_FALSE(shown("InfoPanel"));
    photograph("glands_learn");
    tapObject("ThyroidObj", 3);
    EXPECT_TRUE(shown("InfoPanel"));
    EXPECT_EQ(apptest::textOf(world(), "InfoText").rfind("<b>Thyroid</b>", 0), 0u);
    photograph("glands_learn_thyroid");
    play(R"js([{"tap": "CloseInfoButton"}, {"wait": 3}])js");
    EXPECT_FALSE(shown("InfoPanel"));

    // Back to the game: fresh, every holder empty, and still nothing posted.
    play(R"js([{"tap": "BackButton"}, {"waitFor": "GameButton", "timeout": 60}, {"wait": 3}])js");
    openGame();
    EXPECT_TRUE(shown("TutorialPanel"));
    EXPECT_FALSE(manager()->holdersArray[0].droppedFlag);
    expectVerdictsKeptNotSent(1, 1);
}

INSTANTIATE_TEST_SUITE_P(BothSizes, AdolescenceRoad,
                         ::testing::Values(apptest::ScreenSize{1280, 720}, apptest::ScreenSize{720, 1280}),
                         apptest::screenSizeName);

}  // namespace
