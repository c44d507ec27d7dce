// Grade 9's Probability chapter through the real program in an offscreen window: the grade 9
// student reads the story, visits the learn stages and taps a thing to read it, goes back to the
// quiz, answers every coin, dice and card event right and wins with one won post at the stand-in
// 2 seconds before the win panel; tries again and loses on a wrong first answer (a lost post);
// leaves for the subjects and comes back to the story. Photographed at both sizes.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app_driver.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "grade_chapter_road.h"
#include "maths/numbers/probability_events/probability_events.h"
#include "standin/server.h"

namespace {

using Class9::Proabability::EventSpawner;

class ProbabilityRoad : public apptest::GradeChapterRoad {
  protected:
    EventSpawner* spawner() { return component<EventSpawner>("EventSpawner"); }
    void tapOption(int k) {
        play("[{\"tap\": \"Option" + std::to_string(k + 1) + "Button\"}, {\"wait\": 1}]");
    }
    void waitForQuestion() {
        EventSpawner* s = spawner();
        ASSERT_NE(s, nullptr);
        ASSERT_TRUE(apptest::frameUntil(*app_, [&] { return s->Spawned; }));
        play(R"js([{"wait": 2}])js");
    }
};

TEST_P(ProbabilityRoad, StoryLearnStagesAWinATryAgainLostAndBack) {
    start(9, "probability", "Probability", "asha9", "Asha@123", "ContinueButton");
    EXPECT_EQ(world().scenes().activeSceneName(), "Probability");
    play(R"js([{"waitSeconds": 10}])js");
    photograph("probability_story");

    // The learn stages: a thing tapped to read, the next stages, then back to the story.
    play(R"js([{"tap": "LearnFirstButton"}, {"wait": 90}])js");
    EXPECT_TRUE(shown("LearnBar"));
    tapObject("Learn1_3");
    EXPECT_TRUE(shown("InfoPanel"));
    EXPECT_EQ(apptest::textOf(world(), "InfoTitle"), "A die");
    photograph("probability_learn_outcomes");
    play(R"js([{"tap": "InfoCloseButton"}, {"wait": 2}, {"tap": "NextButton"}, {"wait": 90}])js");
    tapObject("Learn2_2");
    EXPECT_EQ(apptest::textOf(world(), "InfoTitle"), "A sum of 7");
    photograph("probability_learn_events");
    play(R"js([{"tap": "InfoCloseButton"}, {"wait": 2}, {"tap": "NextButton"}, {"wait": 90}])js");
    photograph("probability_learn_fraction");
    play(R"js([{"tap": "PlayButton"}, {"waitFor": "ContinueButton", "timeout": 60}, {"wait": 5}])js");
    ASSERT_NE(spawner(), nullptr);
    EXPECT_EQ(spawner()->index, 0);

    // Every event answered right: one won post at the last answer, the win panel 2 s later.
    play(R"js([{"tap": "ContinueButton"}, {"waitSeconds": 2.6}])js");
    photograph("probability_coin_tossed");
    EventSpawner* s = spawner();
    const std::vector<std::string> shots = {"", "probability_two_coins", "", "probability_two_dice",
                                            "probability_card"};
    double answeredAt = 0;
    for (size_t i = 0; i < s->Events.size(); ++i) {
        waitForQuestion();
        ASSERT_EQ(s->index, static_cast<int>(i + 1));
        if (!shots[i].empty()) photograph(shots[i]);
        answeredAt = world().time().time;
        tapOption(s->rightanswerindex);
        EXPECT_EQ(apptest::textOf(world(), "MessageText"), "Good job");
    }
    ASSERT_TRUE(apptest::frameUntil(*app_, [&] { return shown("WinPanel"); }));
    EXPECT_NEAR(world().time().time - answeredAt, 2.0, 0.25);
    photograph("probability_won");
    auto posts = postsAnswered(1);
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0]["data"]["gameId"], "90425");
    EXPECT_EQ(posts[0]["data"]["chapterName"], "Probability");
    EXPECT_EQ(posts[0]["data"]["status"], true);
    EXPECT_NE(app_->server()->requestsTo(standin::Route::ResultPost)[0].path.find("beta/game/Vemtora_game/"),
              std::string::npos);

    // Try again: the story anew; a wrong first answer loses with a lost post.
    play(R"js([{"tap": "WinPanelRetry"}, {"waitFor": "ContinueButton", "timeout": 60}, {"wait": 5},
        {"tap": "ContinueButton"}])js");
    s = spawner();
    ASSERT_NE(s, nullptr);
    waitForQuestion();
    EXPECT_EQ(s->index, 1);
    tapOption((s->rightanswerindex + 1) % 4);
    EXPECT_EQ(apptest::textOf(world(), "MessageText"), "Wrong Answer");
    ASSERT_TRUE(apptest::frameUntil(*app_, [&] { return shown("LosePanel"); }));
    photograph("probability_lost");
    posts = postsAnswered(2);
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts[1]["data"]["status"], false);

    // Away to the subjects and back: the chapter opens on its story again.
    play(R"js([{"tap": "LosePanelHome"}, {"waitForText": "Maths", "timeout": 60}, {"wait": 3},
        {"tapText": "Maths"}, {"waitFor": "ChapterCard(Clone)", "timeout": 60}, {"wait": 3},
        {"tapText": "Probability"}, {"waitFor": "ContinueButton", "timeout": 120}, {"wait": 5}])js");
    ASSERT_NE(spawner(), nullptr);
    EXPECT_EQ(spawner()->index, 0);
    EXPECT_TRUE(shown("StartPanel"));
    EXPECT_EQ(app_->server()->requestsTo(standin::Route::ResultPost).size(), 2u) << "leaving posts nothing";
}

INSTANTIATE_TEST_SUITE_P(BothSizes, ProbabilityRoad,
                         ::testing::Values(apptest::ScreenSize{1280, 720}, apptest::ScreenSize{720, 1280}),
                         apptest::screenSizeName);

}  // namespace
