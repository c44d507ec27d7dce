// Grade 6's answer blocks of Knowing Our Numbers through the real program in an offscreen window:
// the grade 6 student opens the chapter from the chapter list, then "SubClass3" from its menu. A
// wrong block on the blank goes back at Done and the panel stays; the right block on each of the
// five panels leads to the result panel. Play again starts over; the menu, then "AddClass4",
// starts fresh too. Nothing is posted. Photographed at both sizes.

#include <gtest/gtest.h>

#include <string>

#include "app_driver.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "grade_chapter_road.h"
#include "maths/numbers/answer_blocks/answer_blocks.h"
#include "play/results/result_journal.h"
#include "standin/server.h"

namespace {

class KnowingOurNumbersBlocksRoad : public apptest::GradeChapterRoad {
  protected:
    PatternActive* series() { return component<PatternActive>("PatternActive"); }
    std::string pixel(const engine::Vector3& p) {
        const engine::Vector3 s = engine::Camera::main()->worldToScreenPoint(p);
        return "[" + std::to_string(s.x) + ", " + std::to_string(s.y) + "]";
    }
    std::string q(int panel, const std::string& what) { return "Q" + std::to_string(panel) + what; }
    DragClass3* block(int panel, int i) {
        return component<DragClass3>(q(panel, "Block" + std::to_string(i)));
    }
    // The name of the panel's right block, or of one of its wrong ones.
    std::string blockName(int panel, bool right) {
        for (int i = 1; i <= 4; ++i)
            if (DragClass3* b = block(panel, i); b && b->isright == right) return b->gameObject().name;
        ADD_FAILURE() << "panel " << panel << " has no " << (right ? "right" : "wrong") << " block";
        return "";
    }
    // Drags a block onto the slot beside the blank, then lets the physics see where it lies.
    void dropOnBlank(int panel, const std::string& name) {
        const engine::Vector3 from = world().find(name)->transform().position();
        const engine::Vector3 blank = world().find(q(panel, "Blank"))->transform().position();
        play("[{\"drag\": {\"from\": " + pixel(from) + ", \"to\": " +
             pixel(engine::Vector3(blank.x - 2.f, blank.y, 0.f)) + ", \"frames\": 20}}, {\"wait\": 5}]");
    }
    // The check waits a tenth of a second of game time; the block sent home is seen after it.
    void done() { play(R"js([{"tap": "DoneButton"}, {"waitSeconds": 0.5}, {"wait": 5}])js"); }
    void openActivity(const std::string& button) {
        play(R"js([{"waitFor": ")js" + button + R"js(", "timeout": 60}, {"wait": 2}, {"tap": ")js" + button +
             R"js("}, {"waitFor": "PatternActive", "timeout": 120}, {"wait": 3}])js");
    }
    void expectNothingPosted() {
        EXPECT_TRUE(app_->server()->requestsTo(standin::Route::ResultPost).empty())
            << "these scenes post nothing";
        for (const auto& e : shell::sentDataJournal()) EXPECT_NE(e.gameId, "60411");
    }
};

TEST_P(KnowingOurNumbersBlocksRoad, FivePanelsAnsweredLeadToTheResultAndRetryAndTheMenuStartOver) {
    start(6, "knowing_our_numbers", "Knowing Our Numbers", "kabir6", "Kabir@123", "SubClass3Button", "Maths",
          60411);
    openActivity("SubClass3Button");
    EXPECT_EQ(world().scenes().activeSceneName(), "SubClass3");
    ASSERT_NE(series(), nullptr);
    EXPECT_EQ(series()->PatternInt, 1);
    photograph("blocks_sub3_first");

    // A wrong block: judged on the blank, sent back at Done, the panel kept.
    const std::string wrong = blockName(1, false);
    dropOnBlank(1, wrong);
    EXPECT_EQ(block(1, wrong.back() - '0')->matchBlocks, MatchingBlockClass3::WrongBlock);
    photograph("blocks_sub3_wrong_on_blank");
    done();
    EXPECT_EQ(series()->PatternInt, 1);
    EXPECT_EQ(block(1, wrong.back() - '0')->matchBlocks, MatchingBlockClass3::NotMatch);

    for (int panel = 1; panel <= 5; ++panel) {
        SCOPED_TRACE("panel " + std::to_string(panel));
        ASSERT_TRUE(shown("Question" + std::to_string(panel)));
        dropOnBlank(panel, blockName(panel, true));
        if (panel == 1) photograph("blocks_sub3_right_on_blank");
        done();
    }
    ASSERT_TRUE(apptest::frameUntil(*app_, [&] { return shown("ResultPanel"); })) << "no result panel";
    photograph("blocks_sub3_result");
    expectNothingPosted();

    // Play again: the series from its first panel.
    play(R"js([{"tap": "ResultRetryButton"}, {"wait": 3}])js");
    ASSERT_TRUE(apptest::frameUntil(*app_, [&] {
        PatternActive* s = series();
        return s && s->PatternInt == 1 && shown("Question1") && !shown("ResultPanel");
    })) << "no fresh series after Play again";

    // The way back to the chapter menu, and another activity from it.
    play(R"js([{"tap": "MenuButton"}, {"waitFor": "AddClass4Button", "timeout": 60}, {"wait": 2}])js");
    EXPECT_EQ(world().scenes().activeSceneName(), "KnowingOurNumbers");
    openActivity("AddClass4Button");
    EXPECT_EQ(world().scenes().activeSceneName(), "AddClass4");
    photograph("blocks_add4_first");
    dropOnBlank(1, blockName(1, true));
    done();
    EXPECT_EQ(series()->PatternInt, 2);
    EXPECT_TRUE(shown("Question2"));
    play(R"js([{"tap": "TutorialButton"}, {"wait": 1}])js");
    EXPECT_TRUE(shown("TutorialPanel"));
    photograph("blocks_add4_tutorial");
    play(R"js([{"tap": "TutorialCloseButton"}, {"wait": 1}, {"tap": "MenuButton"},
        {"waitFor": "SubClass4Button", "timeout": 60}, {"wait": 2}])js");
    EXPECT_EQ(world().scenes().activeSceneName(), "KnowingOurNumbers");
    expectNothingPosted();
}

INSTANTIATE_TEST_SUITE_P(BothSizes, KnowingOurNumbersBlocksRoad,
                         ::testing::Values(apptest::ScreenSize{1280, 720}, apptest::ScreenSize{720, 1280}),
                         apptest::screenSizeName);

}  // namespace
