// Grade 9's sorting game of why we fall ill through the chapter scene: where each kind of card lands on
// each target and what it counts, cards sent home, placed cards that no longer move, the verdict
// once twelve are placed and its one post; and the learn screen's opening and reordering.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/render/animator.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/screen_rect.h"
#include "science/biology/illness_sorting/illness_sorting.h"
#include "tests/science/biology/labelling_chapter.h"

namespace {

using biology_test::LabellingChapter;
using Counter = int Class9::MasterScript1::*;

const char* kChapter = "class9/why_do_we_fall_ill";

// A scene of the chapter opened at a screen size; it gives every field its code needs, so opening it
// and its first frame log no error.
class IllnessChapter : public LabellingChapter {
  protected:
    void openScene(const std::string& scene, int width = 1280, int height = 720) {
        open(kChapter, scene, width, height);
        a.world().scenes().setBuildList({"WhyDoWeFallIll", "WhyDoWeFallIll_Game", "WhyDoWeFallIll_Learn"});
        a.frames();
        for (const engine::LogLine& l : log_->lines())
            if (l.level == engine::LogLevel::Error) ADD_FAILURE() << scene << " logged: " << l.text;
    }
};

class IllnessSorting : public IllnessChapter {
  protected:
    void SetUp() override { openGame(); }
    void openGame() { openScene("WhyDoWeFallIll_Game"); }
    Class9::DragScript* item(const std::string& name) {
        return a.object(name)->getComponent<Class9::DragScript>();
    }
    Class9::MasterScript1* master() {
        return a.object("SortingMaster")->getComponent<Class9::MasterScript1>();
    }
    // Drags the card so that its centre comes to rest above `target`'s position moved by (dx, dz).
    void drop(const std::string& card, const std::string& target, float dx = 0.f, float dz = 0.f) {
        const engine::Vector3 at = pos(target) + engine::Vector3(dx, 0.f, dz);
        a.dragObjectTo(card, at);
        // Physics sees the move at its next fixed step: the next press finds the card where it lies.
        a.frames(3);
    }
    // Every card onto its own target, the healthy ones spread over the mat and the unhealthy ones
    // clear of the middle of their tray, where the first one placed lies; `skip` is left out.
    void placeAllRight(const std::string& skip = "") {
        const std::vector<std::pair<std::string, float>> healthy = {{"WashingHands", -2.35f},
                                                                    {"FruitAndVegetables", -0.75f},
                                                                    {"CleanWater", 0.85f},
                                                                    {"Exercise", 2.4f}};
        const std::vector<std::pair<std::string, float>> unhealthy = {
            {"JunkFood", -1.3f}, {"Smoking", -0.8f}, {"DirtyWater", 0.8f}, {"Littering", 1.3f}};
        for (const auto& [card, dx] : healthy)
            if (card != skip) drop(card, "HealthyTarget", dx, -0.2f);
        for (const auto& [card, dx] : unhealthy)
            if (card != skip) drop(card, "UnhealthyTarget", dx, -0.2f);
        for (const auto& [card, bin] :
             std::vector<std::pair<std::string, std::string>>{{"Bacterium", "Bacteria-Bin"},
                                                              {"Virus", "Virus-Bin"},
                                                              {"Fungus", "Fungi-Bin"},
                                                              {"Protozoan", "Protozoa-Bin"}})
            if (card != skip) drop(card, bin);
    }
    size_t snappedLines() {
        size_t n = 0;
        for (const engine::LogLine& l : log_->lines()) n += l.text == Class9::DragScript::kSnappedLine;
        return n;
    }
};

TEST_F(IllnessSorting, EachKindOnEachTargetIsPlacedAsItsTargetSaysAndCountsOnlyOnItsOwn) {
    enum class Lands { OwnSpot, TargetMiddle };
    struct Case {
        const char* card;
        const char* target;
        float dx;
        Lands lands;
        Counter counter;  // null: placed, no kind counted
    };
    using M = Class9::MasterScript1;
    const std::vector<Case> cases = {
        {"WashingHands", "HealthyTarget", -1.4f, Lands::OwnSpot, &M::healthyCount},
        {"WashingHands", "UnhealthyTarget", 1.f, Lands::TargetMiddle, nullptr},
        {"CleanWater", "Virus-Bin", 0.f, Lands::TargetMiddle, nullptr},
        {"Smoking", "UnhealthyTarget", -1.f, Lands::TargetMiddle, &M::unhealthyCount},
        {"JunkFood", "HealthyTarget", 1.2f, Lands::OwnSpot, nullptr},
        {"Bacterium", "Bacteria-Bin", 0.f, Lands::TargetMiddle, &M::bactCount},
        {"Virus", "Virus-Bin", 0.f, Lands::TargetMiddle, &M::virusCount},
        {"Fungus", "Fungi-Bin", 0.f, Lands::TargetMiddle, &M::fungiCount},
        {"Protozoan", "Protozoa-Bin", 0.f, Lands::TargetMiddle, &M::protoCount},
        {"Virus", "Bacteria-Bin", 0.f, Lands::TargetMiddle, nullptr},
        {"Protozoan", "Fungi-Bin", 0.f, Lands::TargetMiddle, nullptr},
        {"Fungus", "HealthyTarget", 0.f, Lands::OwnSpot, nullptr},
    };
    const std::vector<Counter> all = {&M::healthyCount, &M::unhealthyCount, &M::bactCount,
                                      &M::virusCount,   &M::fungiCount,     &M::protoCount};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.card) + " on " + c.target);
        openGame();
        const engine::Vector3 spot = pos(c.target) + engine::Vector3(c.dx, 0.f, -0.2f);
        drop(c.card, c.target, c.dx, -0.2f);
        Class9::DragScript* d = item(c.card);
        EXPECT_TRUE(d->isSnapped);
        EXPECT_EQ(master()->snapedCount, 1);
        const engine::Vector3 at = pos(c.card);
        const float scale = a.object(c.card)->transform().localScale.x;
        if (c.lands == Lands::OwnSpot) {
            EXPECT_NEAR(at.x, spot.x, 0.05f);
            EXPECT_NEAR(at.z, spot.z, 0.05f);
            EXPECT_FLOAT_EQ(at.y, pos(c.target).y);
            EXPECT_FLOAT_EQ(scale, 1.f);
        } else {
            EXPECT_EQ(at, pos(c.target));
            EXPECT_FLOAT_EQ(scale, 0.5f);
        }
        for (Counter counter : all) EXPECT_EQ(master()->*counter, counter == c.counter ? 1 : 0);
    }
}

TEST_F(IllnessSorting, ACardLetGoOverNoTargetGoesHomeAndCanBeDraggedAgain) {
    Class9::DragScript* exercise = item("Exercise");
    const engine::Vector3 home = pos("Exercise");
    // Turned since the start: the way home restores the start's turn too.
    a.object("Exercise")->transform().setRotation(engine::Quaternion::euler(0.f, 30.f, 0.f));
    // Over the bare board between the bins and the tray: nothing below it.
    a.dragObjectTo("Exercise", engine::Vector3(0.f, 0.f, 0.42f));
    a.frames(3);
    EXPECT_FALSE(exercise->isSnapped);
    EXPECT_EQ(pos("Exercise"), home);
    EXPECT_EQ(a.object("Exercise")->transform().rotation(), exercise->initrot);
    // Over another card: a tag that is no target's.
    a.dragObjectTo("Exercise", pos("Littering"));
    a.frames(3);
    EXPECT_EQ(pos("Exercise"), home);
    EXPECT_EQ(master()->snapedCount, 0);
    // Still free: it can be placed afterwards.
    drop("Exercise", "HealthyTarget");
    EXPECT_TRUE(exercise->isSnapped);
    EXPECT_EQ(master()->healthyCount, 1);
}

TEST_F(IllnessSorting, ADraggedCardRisesAndShowsItsNameUntilLetGo) {
    const engine::Vector3 home = pos("FruitAndVegetables");
    const engine::Vector2 from = a.screenOf("FruitAndVegetables");
    a.world().input().mouseMove(from);
    a.harness().touchDown(0, from);
    a.frames();
    EXPECT_FLOAT_EQ(pos("FruitAndVegetables").y, home.y + item("FruitAndVegetables")->elevationValue);
    const engine::Vector2 to = from + engine::Vector2(40.f, 30.f);
    a.world().input().mouseMove(to);
    a.harness().touchMove(0, to);
    a.frames();
    EXPECT_EQ(uiText("ObjectNameText"), "Fruit and vegetables");
    // Lifted once: the height holds while it moves.
    EXPECT_FLOAT_EQ(pos("FruitAndVegetables").y, home.y + 1.f);
    EXPECT_NE(pos("FruitAndVegetables").x, home.x);
    a.harness().touchUp(0, to);
    a.frames();
    EXPECT_EQ(uiText("ObjectNameText"), "");
    EXPECT_EQ(pos("FruitAndVegetables"), home);
}

TEST_F(IllnessSorting, APlacedCardNoLongerMovesAndSaysSo) {
    drop("Bacterium", "Bacteria-Bin");
    const engine::Vector3 placed = pos("Bacterium");
    ASSERT_EQ(snappedLines(), 0u);
    a.dragObjectTo("Bacterium", pos("Virus-Bin"));
    a.frames(3);
    EXPECT_EQ(pos("Bacterium"), placed);
    EXPECT_EQ(a.object("Bacterium")->transform().localScale.x, 0.5f);
    // The press and every frame of the drag say it.
    EXPECT_GE(snappedLines(), 2u);
    EXPECT_EQ(master()->snapedCount, 1);
    EXPECT_EQ(master()->bactCount, 1);
    EXPECT_EQ(master()->virusCount, 0);
}

TEST_F(IllnessSorting, TwelveRightWinOnceElevenShowNothing) {
    placeAllRight("Protozoan");
    a.frames(3);
    EXPECT_EQ(master()->snapedCount, 11);
    EXPECT_FALSE(shown("WinPanel"));
    EXPECT_FALSE(shown("LosePanel"));
    EXPECT_EQ(postsOf(9), 0u);
    drop("Protozoan", "Protozoa-Bin");
    a.frames(2);
    EXPECT_EQ(master()->healthyCount, 4);
    EXPECT_EQ(master()->unhealthyCount, 4);
    EXPECT_EQ(master()->pathogensCount, 4);
    EXPECT_TRUE(shown("WinPanel"));
    EXPECT_FALSE(shown("LosePanel"));
    EXPECT_EQ(uiText("WinPanelText"), "You Win!\nEvery card is in its right place.");
    a.seconds(2.f);
    ASSERT_EQ(postsOf(9), 1u);
    EXPECT_TRUE(a.journal().back().won);
    EXPECT_EQ(a.journal().back().gameId, "90304");
    EXPECT_EQ(a.journal().back().chapterName, "Why Do We Fall Ill?");
}

TEST_F(IllnessSorting, AFullBoardWithAnyCardOnAnotherTargetLosesAndTryAgainStartsAfresh) {
    // Pathogens swapped between bins; and, with every pathogen right, a habit on the other target.
    const std::vector<std::pair<std::vector<std::pair<std::string, std::string>>, const char*>> boards = {
        {{{"Virus", "Fungi-Bin"}, {"Fungus", "Virus-Bin"}}, "pathogens swapped"},
        {{{"Exercise", "UnhealthyTarget"}}, "a healthy habit in the unhealthy tray"},
    };
    for (const auto& [moves, what] : boards) {
        SCOPED_TRACE(what);
        openGame();
        const size_t before = postsOf(9);
        for (const auto& [card, target] : moves)
            drop(card, target, target == std::string("UnhealthyTarget") ? -1.3f : 0.f);
        for (const auto& [card, target] : moves) ASSERT_TRUE(item(card)->isSnapped) << card;
        // The rest in their own places; the cards already placed stay where they are.
        placeAllRight();
        a.frames(3);
        EXPECT_EQ(master()->snapedCount, 12);
        EXPECT_TRUE(shown("LosePanel"));
        EXPECT_FALSE(shown("WinPanel"));
        a.seconds(2.f);
        ASSERT_EQ(postsOf(9), before + 1);
        EXPECT_FALSE(a.journal().back().won);
    }
    // Try again: the scene comes back with every card home and nothing counted.
    press("TryAgainButton");
    a.seconds(2.f);
    EXPECT_EQ(a.activeScene(), "WhyDoWeFallIll_Game");
    EXPECT_FALSE(shown("LosePanel"));
    EXPECT_EQ(master()->snapedCount, 0);
    EXPECT_FALSE(item("Exercise")->isSnapped);
    EXPECT_EQ(pos("Exercise"), item("Exercise")->initpos);
}

class IllnessLearn : public IllnessChapter {
  protected:
    Class9::LearnScript* screen() { return a.object("LearnScreen")->getComponent<Class9::LearnScript>(); }
    engine::Vector2 at(const std::string& name) { return a.object(name)->rectTransform()->anchoredPosition; }
    std::string state(const std::string& name) {
        return a.object(name)->getComponent<engine::Animator>()->currentStateName();
    }
    float alpha(const std::string& name) {
        return a.object(name)->getComponent<engine::CanvasGroup>()->alpha;
    }
    bool onScreen(const std::string& name, int w, int h) {
        const engine::Rect r = engine::screenRect(*a.object(name));
        return r.x >= 0.f && r.y >= 0.f && r.x + r.width <= static_cast<float>(w) &&
               r.y + r.height <= static_cast<float>(h);
    }
};

TEST_F(IllnessLearn, TheFirstPressOpensTheScreenOnceAndLaterPressesOnlyReorder) {
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{720, 1280}}) {
        SCOPED_TRACE(w);
        openScene("WhyDoWeFallIll_Learn", w, h);
        Class9::LearnScript* s = screen();
        ASSERT_EQ(s->contentChild.size(), 2u);
        EXPECT_EQ(s->contentChild[0].get(), a.object("Panel_Non_Infect"));
        EXPECT_EQ(s->contentChild[1].get(), a.object("Panel_Infect"));
        EXPECT_TRUE(s->firstClick);
        EXPECT_FLOAT_EQ(alpha("Panel_Infect"), 0.f);
        EXPECT_FALSE(onScreen("HomeButton", w, h));

        // Non-infectious first: the opening runs, and the non-infectious content goes on top.
        press("Btn_Non_Infect");
        EXPECT_FALSE(s->firstClick);
        EXPECT_EQ(state("Btn_Infect"), "Button_Infect");
        EXPECT_EQ(state("Btn_Non_Infect"), "Button_nonInfect");
        EXPECT_EQ(state("Panel_Infect"), "InfectPanel");
        EXPECT_EQ(state("Panel_Non_Infect"), "NonInfectPanel");
        EXPECT_EQ(a.object("Panel_Non_Infect")->siblingIndex(), 1);
        a.seconds(1.f);
        const float tabY = at("Btn_Infect").y;
        EXPECT_GT(tabY, 150.f);
        EXPECT_NEAR(at("Panel_Infect").x, 0.f, 0.01f);
        EXPECT_NEAR(at("Panel_Infect").y, 0.f, 0.01f);
        EXPECT_FLOAT_EQ(alpha("Panel_Non_Infect"), 1.f);
        EXPECT_TRUE(shown("DummyPanel1"));
        EXPECT_TRUE(shown("DummyPanel2"));
        a.seconds(1.2f);
        EXPECT_FALSE(shown("DummyPanel1"));
        EXPECT_FALSE(shown("DummyPanel2"));
        EXPECT_EQ(state("HomeButton"), "HomeBtn");
        a.seconds(1.f);
        for (const char* o :
             {"HomeButton", "Btn_Infect", "Btn_Non_Infect", "Panel_Infect", "Panel_Non_Infect"})
            EXPECT_TRUE(onScreen(o, w, h)) << o;

        // Later presses reorder only: no second opening (which would hide the cover again).
        a.object("DummyPanel1")->setActive(true);
        press("Btn_Infect");
        EXPECT_EQ(a.object("Panel_Non_Infect")->siblingIndex(), 0);
        EXPECT_EQ(a.object("Panel_Infect")->siblingIndex(), 1);
        press("Btn_Non_Infect");
        EXPECT_EQ(a.object("Panel_Non_Infect")->siblingIndex(), 1);
        a.seconds(2.5f);
        EXPECT_TRUE(shown("DummyPanel1"));
        EXPECT_FLOAT_EQ(at("Btn_Infect").y, tabY);

        // The kinds of non-infectious disease, and back.
        press("TypesButton");
        EXPECT_TRUE(shown("TypesPanel"));
        EXPECT_TRUE(onScreen("TypesPanel", w, h));
        press("TypesBackButton");
        EXPECT_FALSE(shown("TypesPanel"));
    }
}

}  // namespace
