// Grade 9's cage game and learn dialogs through the chapter's scenes: the grid of copies, drops that
// take or send home, the judge and its second try, hints, the typewriter waiting for the print, and
// the learn dialog's timeline.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ar/ar_driver.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "science/biology/diversity/diversity.h"
#include "tests/science/biology/labelling_chapter.h"

namespace {

using biology_test::LabellingChapter;
using Class9::c_97_familyScript;
using Class9::c_97_gameManager;
using Class9::c_97_UIManager;

const char* const kChapter = "class9/diversity_in_living_organisms";

// Cage and the species that belongs in it, in the game's order.
const std::vector<std::pair<std::string, std::string>> kCages = {{"Bacteria", "Lactobacillus"},
                                                                 {"Fungi", "Mushroom"},
                                                                 {"Mosses", "Funaria"},
                                                                 {"Ferns", "Pteris"},
                                                                 {"Flowering plants", "Sunflower"},
                                                                 {"Insects", "Butterfly"},
                                                                 {"Fish", "Rohu"},
                                                                 {"Birds", "Peacock"},
                                                                 {"Mammals", "Rabbit"}};

class DiversityGame : public LabellingChapter {
  protected:
    void SetUp() override { openGame("Diversity_Game"); }
    void openGame(const std::string& scene) {
        open(kChapter, scene);
        a.world().scenes().setBuildList(
            {"DiversityInLivingOrganisms", "Diversity_Game", "Diversity_GameAR", "Diversity_Learn"});
    }
    // Steps time until `done`, at most `limit` seconds of game time.
    bool until(const std::function<bool()>& done, float limit = 60.f) {
        for (float t = 0.f; t < limit; t += 0.1f) {
            if (done()) return true;
            a.seconds(0.1f);
        }
        return done();
    }
    void playStory() {
        ASSERT_TRUE(until([&] { return shown("GamePanel"); })) << "the story never ended";
        a.frames(2);
    }
    c_97_gameManager* game() { return a.object("GameManager")->getComponent<c_97_gameManager>(); }
    c_97_familyScript* cage(const std::string& group) {
        return a.object(group)->getComponent<c_97_familyScript>();
    }
    // The draggable copy: the cage's child named as the species that is not the cage's own template.
    engine::GameObject* copyOf(const std::string& species) {
        for (const auto& [group, own] : kCages)
            for (engine::GameObject* child : a.object(group)->children())
                if (child->name == species && child != cage(group)->thisSpecies.get()) return child;
        ADD_FAILURE() << "no copy of " << species;
        return nullptr;
    }
    engine::Vector3 at(const std::string& species) {
        engine::GameObject* o = copyOf(species);
        return o ? o->transform().position() : engine::Vector3();
    }
    engine::Vector2 screen(const engine::Vector3& p) {
        const engine::Vector3 s = engine::Camera::main()->worldToScreenPoint(p);
        return {s.x, s.y};
    }
    // A finger presses the copy, slides to `to` and lets go there.
    void drop(const std::string& species, const engine::Vector3& to) {
        const engine::Vector2 from = screen(at(species));
        const engine::Vector2 end = screen(to);
        a.world().input().mouseMove(from);
        a.harness().touchDown(0, from);
        a.frames();
        for (int i = 1; i <= 8; ++i) {
            const engine::Vector2 p = from + (end - from) * (static_cast<float>(i) / 8.f);
            a.world().input().mouseMove(p);
            a.harness().touchMove(0, p);
            a.frames();
        }
        a.harness().touchUp(0, end);
        a.frames(2);
    }
    void into(const std::string& species, const std::string& group) {
        drop(species, cage(group)->speciesStartPos);
    }
    size_t logged(const std::string& line) {
        size_t n = 0;
        for (const engine::LogLine& l : log_->lines()) n += l.text == line;
        return n;
    }
    // Mushroom and lactobacillus swapped, the rest right.
    void fillWithTwoSwapped() {
        for (const auto& [group, species] : kCages)
            into(group == "Bacteria" ? "Mushroom" : group == "Fungi" ? "Lactobacillus" : species, group);
    }
    // Off the board, within no slot's reach.
    void takeOut(const std::string& species) { drop(species, engine::Vector3(0.f, 3.3f, 0.f)); }
    bool blinking(const std::string& group) {
        return cage(group)->cageMeshRenderer->sharedMaterial() == game()->blinkMaterial;
    }
};

TEST_F(DiversityGame, TheStoryLeadsToAGridOfCopiesAndEveryCageRightWinsWithOnePost) {
    EXPECT_TRUE(shown("StoryPanel"));
    EXPECT_FALSE(shown("GameManager"));
    playStory();
    EXPECT_FALSE(shown("StoryPanel"));
    EXPECT_TRUE(shown("GameManager"));
    // Three columns 2.5 apart from startPos, 2.25 down a row, in the cages' order; the templates hidden.
    const engine::Vector3 start = game()->startPos;
    for (size_t i = 0; i < kCages.size(); ++i) {
        SCOPED_TRACE(kCages[i].second);
        const engine::Vector3 cell = start + engine::Vector3(2.5f * static_cast<float>(i % 3),
                                                             -2.25f * static_cast<float>(i / 3), 0.f);
        EXPECT_LT(engine::Vector3::distance(at(kCages[i].second), cell), 1e-4f);
        EXPECT_LT(engine::Vector3::distance(cage(kCages[i].first)->spawnedPosition, cell), 1e-4f);
        EXPECT_EQ(copyOf(kCages[i].second)->parent(), a.object(kCages[i].first));
        EXPECT_FALSE(cage(kCages[i].first)->thisSpecies->activeSelf());
        EXPECT_EQ(cage(kCages[i].first)->thisname->text, kCages[i].first);
    }
    for (const auto& [group, species] : kCages) into(species, group);
    for (const auto& [group, species] : kCages) EXPECT_TRUE(cage(group)->isPlaced) << group;
    EXPECT_EQ(logged("YOU WIN!!!"), 1u);
    EXPECT_TRUE(shown("WinPanel"));
    EXPECT_FALSE(shown("GameOverPanel"));
    ASSERT_TRUE(until([&] { return shown("GameOverPanel"); }));
    EXPECT_FALSE(shown("WinPanel"));
    EXPECT_FALSE(shown("GameManager"));
    EXPECT_EQ(uiText("GameOverPanelText"), "Congrats");
    a.seconds(1.f);
    ASSERT_EQ(postsOf(9), 1u);
    EXPECT_TRUE(a.journal().back().won);
    EXPECT_EQ(a.journal().back().gameId, "90303");
}

TEST_F(DiversityGame, ADropTakesOnlyAFreeSlotCloseByElseTheSpeciesGoesHome) {
    playStory();
    const engine::Vector3 rohuHome = at("Rohu");
    struct Case {
        const char* what;
        engine::Vector3 offset;  // from the Fish cage's slot
        bool taken;
    };
    for (const Case& c :
         {Case{"far off", {0.f, 1.5f, 0.f}, false}, Case{"just outside", {0.8f, 0.f, 0.f}, false},
          Case{"close by", {0.4f, -0.3f, 0.f}, true}}) {
        SCOPED_TRACE(c.what);
        drop("Rohu", cage("Fish")->speciesStartPos + c.offset);
        EXPECT_EQ(cage("Fish")->isPlaced, c.taken);
        EXPECT_LT(engine::Vector3::distance(at("Rohu"), c.taken ? cage("Fish")->speciesStartPos : rohuHome),
                  1e-4f);
    }
    // A filled slot keeps its species: another dropped on it goes home.
    const engine::Vector3 peacockHome = at("Peacock");
    into("Peacock", "Fish");
    EXPECT_LT(engine::Vector3::distance(at("Peacock"), peacockHome), 1e-4f);
    EXPECT_EQ(cage("Fish")->placedSpecies.get(), copyOf("Rohu"));
    // Taken out of its cage and dropped nowhere, a species goes to its own grid cell and the cage is free.
    takeOut("Rohu");
    EXPECT_FALSE(cage("Fish")->isPlaced);
    EXPECT_LT(engine::Vector3::distance(at("Rohu"), cage("Fish")->spawnedPosition), 1e-4f);
    // And from one cage to another free one.
    into("Rohu", "Fish");
    into("Rohu", "Birds");
    EXPECT_FALSE(cage("Fish")->isPlaced);
    EXPECT_TRUE(cage("Birds")->isPlaced);
    EXPECT_EQ(postsOf(9), 0u);
}

TEST_F(DiversityGame, AFirstWrongBlinksAndTypesItsMessageAndASecondWrongLosesAtOnce) {
    playStory();
    fillWithTwoSwapped();
    EXPECT_EQ(logged("wrongBacteria"), 1u);
    EXPECT_EQ(logged("wrongFungi"), 1u);
    EXPECT_EQ(c_97_gameManager::wrongCount, 1);
    EXPECT_TRUE(blinking("Bacteria"));
    EXPECT_TRUE(blinking("Fungi"));
    EXPECT_FALSE(blinking("Fish"));
    a.frames(2);
    EXPECT_TRUE(shown("WrongPanel"));
    // While the message types the species stay put.
    const engine::Vector3 before = at("Mushroom");
    takeOut("Mushroom");
    EXPECT_EQ(at("Mushroom"), before);
    EXPECT_TRUE(cage("Bacteria")->isPlaced);
    ASSERT_TRUE(until([&] { return !shown("WrongPanel"); }));
    a.frames(2);
    EXPECT_TRUE(shown("GamePanel"));
    EXPECT_FALSE(c_97_UIManager::isWrong);

    // Out and back into the same wrong cage: judged again, lost, no message typed.
    takeOut("Mushroom");
    EXPECT_FALSE(blinking("Bacteria"));  // the cages visited on a drop stop blinking
    into("Mushroom", "Bacteria");
    EXPECT_EQ(c_97_gameManager::wrongCount, 2);
    EXPECT_EQ(logged("wrongBacteria"), 2u);
    a.frames(2);
    EXPECT_FALSE(shown("WrongPanel"));
    EXPECT_TRUE(shown("GameOverPanel"));
    EXPECT_EQ(uiText("GameOverPanelText"), "Game Over");
    a.seconds(1.f);
    ASSERT_EQ(postsOf(9), 1u);
    EXPECT_FALSE(a.journal().back().won);

    // Play again: a fresh board from the same scene, by its build index.
    press("RetryButton");
    a.frames(3);
    ASSERT_EQ(a.activeScene(), "Diversity_Game");
    EXPECT_EQ(c_97_gameManager::wrongCount, 0);
    EXPECT_TRUE(shown("StoryPanel"));
    EXPECT_FALSE(shown("GameOverPanel"));
}

TEST_F(DiversityGame, ASecondTryPutRightWins) {
    playStory();
    fillWithTwoSwapped();
    ASSERT_TRUE(until([&] { return !shown("WrongPanel") && shown("GamePanel"); }));
    a.frames(2);
    takeOut("Mushroom");
    takeOut("Lactobacillus");
    into("Lactobacillus", "Bacteria");
    into("Mushroom", "Fungi");
    EXPECT_EQ(logged("YOU WIN!!!"), 1u);
    EXPECT_EQ(c_97_gameManager::wrongCount, 1);
    ASSERT_TRUE(until([&] { return shown("GameOverPanel"); }));
    EXPECT_EQ(uiText("GameOverPanelText"), "Congrats");
    ASSERT_EQ(postsOf(9), 1u);
    EXPECT_TRUE(a.journal().back().won);
}

TEST_F(DiversityGame, HintsShowTheFreeCagesSpeciesForFourSecondsThreeTimesAtMost) {
    playStory();
    into("Rabbit", "Mammals");
    const engine::Vector3 rohu = at("Rohu");
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        press("HintButton");
        EXPECT_EQ(game()->hintCount, n);
        EXPECT_EQ(a.object("HintButton")->getComponentInChildren<engine::Text>()->text,
                  "HINT\n(" + std::to_string(n) + "/3)");
        EXPECT_TRUE(cage("Fish")->thisSpecies->activeSelf());
        EXPECT_FALSE(cage("Mammals")->thisSpecies->activeSelf());  // filled: no hint there
        // Pressed again while it shows: nothing more.
        press("HintButton");
        EXPECT_EQ(game()->hintCount, n);
        // No drag while it shows.
        drop("Rohu", cage("Fish")->speciesStartPos);
        EXPECT_EQ(at("Rohu"), rohu);
        a.seconds(3.5f);
        EXPECT_TRUE(cage("Fish")->thisSpecies->activeSelf());
        a.seconds(0.7f);
        EXPECT_FALSE(cage("Fish")->thisSpecies->activeSelf());
        EXPECT_FALSE(game()->isHint);
    }
    press("HintButton");
    EXPECT_EQ(game()->hintCount, 3);
    EXPECT_FALSE(game()->isHint);
    EXPECT_FALSE(cage("Fish")->thisSpecies->activeSelf());
    // After the hints, drags work again.
    into("Rohu", "Fish");
    EXPECT_TRUE(cage("Fish")->isPlaced);
}

TEST_F(DiversityGame, ANewVisitAfterALossStartsAfreshInItsOwnMode) {
    playStory();
    fillWithTwoSwapped();
    ASSERT_TRUE(until([&] { return !shown("WrongPanel") && shown("GamePanel"); }));
    takeOut("Mushroom");
    into("Mushroom", "Bacteria");
    a.frames(2);
    ASSERT_EQ(uiText("GameOverPanelText"), "Game Over");
    EXPECT_TRUE(Class9::AnimalKingdom::c_textanim::isNormal);

    // Left through the menu and back, with no retry: not lost, and the AR page waits for its print.
    press("OverMenuButton");
    ASSERT_TRUE(until([&] { return a.activeScene() == "DiversityInLivingOrganisms"; }, 10.f));
    a.frames(2);
    press("ArButton");
    ASSERT_TRUE(until([&] { return a.activeScene() == "Diversity_GameAR"; }, 10.f));
    a.frames(2);
    EXPECT_EQ(c_97_gameManager::wrongCount, 0);
    EXPECT_FALSE(c_97_UIManager::isWrong);
    EXPECT_FALSE(Class9::AnimalKingdom::c_textanim::isNormal);
    a.seconds(2.f);
    EXPECT_TRUE(shown("StoryPanel"));
    EXPECT_EQ(uiText("StoryPanelText1"), "");
    EXPECT_FALSE(shown("GameOverPanel"));
}

class DiversityAr : public DiversityGame {
  protected:
    void SetUp() override { openGame("Diversity_GameAR"); }
};

TEST_F(DiversityAr, TheStoryWaitsForThePrintAndTypingPausesWhileItIsLost) {
    a.seconds(2.f);
    EXPECT_EQ(uiText("StoryPanelText1"), "");
    // Nothing of the board is drawn before the print is found.
    for (const auto& [group, species] : kCages)
        for (engine::Renderer* r : a.object(group)->getComponentsInChildren<engine::Renderer>(true))
            EXPECT_FALSE(r->enabled()) << group << " " << r->gameObject().name;
    a.findTarget("*");
    a.seconds(1.f);
    const size_t typed = uiText("StoryPanelText1").size();
    EXPECT_GT(typed, 5u);
    a.loseTarget("*");
    a.frames(2);
    const std::string held = uiText("StoryPanelText1");
    a.seconds(2.f);
    EXPECT_EQ(uiText("StoryPanelText1"), held);
    a.findTarget("*");
    a.seconds(0.5f);
    EXPECT_GT(uiText("StoryPanelText1").size(), held.size());
    playStory();
    // Found, the board's parts are drawn.
    EXPECT_TRUE(copyOf("Rohu")->getComponentInChildren<engine::Renderer>()->enabled());
    into("Rohu", "Fish");
    EXPECT_TRUE(cage("Fish")->isPlaced);
}

TEST_F(DiversityAr, APrintInViewAsTheSceneOpensCountsAsFound) {
    // Loaded afresh and found before any start hook ran: no found event is ever raised.
    ASSERT_TRUE(a.harness().loadScene("Diversity_GameAR"));
    ASSERT_GT(engine::ArDriver::found(engine::ArDriver::kAll), 0);
    EXPECT_TRUE(until([&] { return !uiText("StoryPanelText1").empty(); }, 10.f));
    EXPECT_TRUE(a.object("GameUI")->getComponent<c_97_UIManager>()->trackFlag);
}

class DiversityLearn : public LabellingChapter {
  protected:
    Class9::PlantKingdom::c_learnDialog* dialog(int n) {
        return a.object("Dialog" + std::to_string(n))->getComponent<Class9::PlantKingdom::c_learnDialog>();
    }
    std::string whole(int n) {
        const auto& says = dialog(n)->says;
        std::string out;
        for (size_t i = 0; i < says.size(); ++i) out += says[i] + (i == 0 ? "\n" : "");
        return out;
    }
};

TEST_F(DiversityLearn, ADialogTypesItsLinesShowsEachPictureAfterItsLineAndItsButtonLater) {
    open(kChapter, "Diversity_Learn");
    EXPECT_TRUE(shown("Dialog1"));
    EXPECT_FALSE(shown("Dialog2"));
    // The title and its line break, then the lines run on.
    for (int i = 0; i < 3000 && uiText("Dialog1Text") != whole(1); ++i) a.frames();
    ASSERT_EQ(uiText("Dialog1Text"), whole(1));
    a.seconds(0.6f);
    EXPECT_FALSE(shown("Continue1"));
    a.seconds(0.3f);
    EXPECT_TRUE(shown("Continue1"));

    press("Continue1");
    EXPECT_FALSE(shown("Dialog1"));
    EXPECT_TRUE(shown("Dialog2"));
    EXPECT_FALSE(shown("Continue2"));
    // The bacterium shows once its line is typed, the mushroom only after its own.
    const std::string firstLine = dialog(2)->says[0] + "\n" + dialog(2)->says[1];
    for (int i = 0; i < 3000 && uiText("Dialog2Text") != firstLine; ++i) {
        EXPECT_FALSE(shown("Lactobacillus"));
        a.frames();
    }
    ASSERT_EQ(uiText("Dialog2Text"), firstLine);
    a.seconds(0.1f);
    EXPECT_TRUE(shown("Lactobacillus"));
    EXPECT_FALSE(shown("Mushroom"));
    a.seconds(6.f);
    EXPECT_TRUE(shown("Mushroom"));
    EXPECT_TRUE(shown("Continue2"));
    // Continue clears this dialog's pictures before the next one talks.
    press("Continue2");
    EXPECT_FALSE(shown("Lactobacillus"));
    EXPECT_FALSE(shown("Mushroom"));
    EXPECT_TRUE(shown("Dialog3"));
}

}  // namespace
