// The story frame of the grade 9 AR games: the story starts once the print is found, also when the
// camera found it before the frame could hear of it, and again after a restart with the print
// still in view.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ar/ar_driver.h"
#include "kit/typewriter/typewriter.h"
#include "science/chemistry/common/story_frame.h"
#include "tests/science/chemistry/common/chem_harness.h"

namespace {

using Class9::ModelofAtom::c_textanim;

enum class Found { Never, AfterTheFirstFrame, BeforeTheFirstFrame };

class StoryFrame : public ::testing::Test {
  protected:
    // Builds the scene; its objects are created, none has had its first frame.
    void load(const char* chapter, const char* scene) {
        harness_.reset();  // one world at a time
        harness_ = std::make_unique<chem_test::ChemHarness>();
        ASSERT_TRUE(a().addChapter(chapter));
        // Left from an earlier visit of a plain scene, these would let the text type unwatched.
        c_textanim::isNormal = false;
        c_textanim::tracking = false;
        ASSERT_TRUE(a().harness().loadScene(scene));
    }
    void play(Found found) {
        if (found == Found::BeforeTheFirstFrame) engine::ArDriver::found(engine::ArDriver::kAll);
        a().frames();
        if (found == Found::AfterTheFirstFrame) engine::ArDriver::found(engine::ArDriver::kAll);
    }
    // The story types to its end and the game shows, within a minute of play.
    bool storyEnds() {
        for (int i = 0; i < 60 * 60 && !a().shown("gameManager"); ++i) a().frames();
        return a().shown("gameManager");
    }
    chem_test::ChemHarness& a() { return *harness_; }
    std::unique_ptr<chem_test::ChemHarness> harness_;
};

TEST_F(StoryFrame, TheStoryStartsWhenThePrintIsFoundWhetherOrNotTheFrameHeardIt) {
    struct Case {
        const char* chapter;
        const char* scene;
        Found found;
        bool starts;
    };
    const Case cases[] = {
        {"class9/structure_of_the_atom", "Atom_GameAR", Found::AfterTheFirstFrame, true},
        {"class9/structure_of_the_atom", "Atom_GameAR", Found::BeforeTheFirstFrame, true},
        {"class9/structure_of_the_atom", "Atom_GameAR", Found::Never, false},
        {"class9/natural_resources", "Resources_PipelineAR", Found::AfterTheFirstFrame, true},
        {"class9/natural_resources", "Resources_PipelineAR", Found::BeforeTheFirstFrame, true},
        {"class9/natural_resources", "Resources_PipelineAR", Found::Never, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " found " + std::to_string(static_cast<int>(c.found)));
        load(c.chapter, c.scene);
        play(c.found);
        if (c.starts) {
            EXPECT_TRUE(storyEnds());
            EXPECT_TRUE(c_textanim::tracking);
            continue;
        }
        a().seconds(10.f);
        EXPECT_FALSE(a().shown("StoryPanelBox1"));  // not one letter typed
        EXPECT_FALSE(a().shown("gameManager"));
        EXPECT_EQ(a().errors(), "");
    }
}

TEST_F(StoryFrame, ARestartWithThePrintStillInViewTellsTheStoryAgain) {
    load("class9/structure_of_the_atom", "Atom_GameAR");
    play(Found::BeforeTheFirstFrame);
    ASSERT_TRUE(storyEnds());
    const size_t before = a().count("storydone");

    // Restart: the new scene's print is found as it opens, before anyone listens.
    a().object("AtomUI")->getComponent<Class9::c_94_UI>()->f_Restart();
    c_textanim::tracking = false;
    a().frames();
    ASSERT_TRUE(a().shown("StoryPanel"));
    play(Found::BeforeTheFirstFrame);
    EXPECT_TRUE(storyEnds());
    EXPECT_EQ(a().count("storydone"), before + 1);
}

}  // namespace
