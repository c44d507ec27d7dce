// Grade 8 Sound through the real program at both screen sizes: from the chapter list, five waves
// made to the questions win (grade 8 posts nothing); a wrong wave on the way costs a life.

#include <gtest/gtest.h>

#include <string>

#include "app/app.h"
#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/slider.h"
#include "play/results/result_journal.h"
#include "science/physics/sound_waves/sound_waves.h"
#include "standin/server.h"
#include "tests/app/app_driver.h"
#include "tests/app/physics/physics_road.h"

namespace {

using physics_road::PhysicsRoad;
using physics_road::Size;

using Sound8Road = PhysicsRoad;

void setSliders(orrery::App& app, float amplitude, float frequency) {
    app.world().find("AmplitudeSlider")->getComponent<engine::Slider>()->setValue(amplitude);
    app.world().find("FrequencySlider")->getComponent<engine::Slider>()->setValue(frequency);
}

TEST_P(Sound8Road, FiveRightWavesWinAndNothingIsPosted) {
    serve(8, "class8/sound_8", 80100);
    orrery::App app(scripted(chapterListSteps("tara8", "Tara@123", "ContinueButton")));
    ASSERT_NO_FATAL_FAILURE(begin(app));
    ASSERT_EQ(app.world().scenes().activeSceneName(), "Sound8");
    play(app, shot("sound8_start") + R"js(, {"tap": "ContinueButton"}, {"wait": 2})js");
    Class8::Questions* q = Class8::Questions::Instance();
    // A wave twice as high as asked first: wrong, one life less, the same question.
    const std::string asked = apptest::textOf(app.world(), "QuestionText");
    setSliders(app, q->Amplitude_Question * 2.f, 1.f / q->WaveLength_Question);
    play(app, R"js({"wait": 2}, {"tap": "DrawButton"}, {"wait": 2}, )js" + shot("sound8_wrong"));
    EXPECT_EQ(apptest::textOf(app.world(), "HealthText"), "2");
    EXPECT_EQ(apptest::textOf(app.world(), "QuestionText"), asked);
    for (int i = 1; i <= 5; ++i) {
        setSliders(app, q->Amplitude_Question, 1.f / q->WaveLength_Question);
        play(app, R"js({"wait": 2}, {"tap": "DrawButton"}, {"wait": 2})js");
        EXPECT_EQ(apptest::textOf(app.world(), "ScoreText"), std::to_string(i));
        if (i == 1) play(app, shot("sound8_right"));
    }
    play(app, R"js({"waitFor": "WonPanel"}, {"wait": 2}, )js" + shot("sound8_won"));
    const auto& journal = shell::sentDataJournal();
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_TRUE(journal[0].won);
    EXPECT_FALSE(journal[0].posted);
    EXPECT_TRUE(app.server()->requestsTo(standin::Route::ResultPost).empty());
    // Play again: the scene afresh from its start panel.
    play(app, R"js({"tap": "WonPanelButton"}, {"waitFor": "ContinueButton"}, {"wait": 3})js");
    EXPECT_EQ(apptest::textOf(app.world(), "ScoreText"), "0");
    EXPECT_EQ(apptest::textOf(app.world(), "HealthText"), "3");

    // Leaving for the subjects mid-game and coming back opens the chapter afresh.
    play(app, R"js({"tap": "ContinueButton"}, {"wait": 2})js");
    q = Class8::Questions::Instance();  // the reloaded scene's
    setSliders(app, q->Amplitude_Question * 2.f, 1.f / q->WaveLength_Question);
    play(app, R"js({"wait": 2}, {"tap": "DrawButton"}, {"wait": 2}, {"tap": "HomeButton"},
        {"waitFor": "SubjectCard(Clone)", "timeout": 60}, {"wait": 3})js");
    if (engine::GameObject* close = app.world().find("InstructionsCloseButton");
        close && close->activeInHierarchy())
        play(app, R"js({"tap": "InstructionsCloseButton"}, {"wait": 2})js");
    play(app,
         R"js({"tap": "SubjectCard(Clone)"}, {"waitFor": "ChapterCard(Clone)", "timeout": 60}, {"wait": 3},
        {"tap": "ChapterCard(Clone)"}, {"waitFor": "ContinueButton", "timeout": 120}, {"wait": 3})js");
    EXPECT_EQ(app.world().scenes().activeSceneName(), "Sound8");
    EXPECT_EQ(apptest::textOf(app.world(), "HealthText"), "3");
    EXPECT_TRUE(app.server()->requestsTo(standin::Route::ResultPost).empty());
}

const Size kSizes[] = {{1280, 720}, {720, 1280}};
INSTANTIATE_TEST_SUITE_P(Sizes, Sound8Road, ::testing::ValuesIn(kSizes), physics_road::sizeName);

}  // namespace
