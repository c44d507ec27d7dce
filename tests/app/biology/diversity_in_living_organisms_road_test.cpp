// Diversity in Living Organisms through the real program in an offscreen window: log in as a grade 9
// student, open the chapter from the chapter list, read the story, put every species into the cage
// of its group: the win text, "Congrats" and one won post at the results host. Then play again and
// lose on the second wrong try (its own post), read the learn dialogs, and open the AR page, whose
// story waits for the print. Both screen sizes.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "app_driver.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "grade_chapter_road.h"
#include "science/biology/diversity/diversity.h"
#include "standin/server.h"

namespace {

const std::vector<std::pair<std::string, std::string>> kCages = {{"Bacteria", "Lactobacillus"},
                                                                 {"Fungi", "Mushroom"},
                                                                 {"Mosses", "Funaria"},
                                                                 {"Ferns", "Pteris"},
                                                                 {"Flowering plants", "Sunflower"},
                                                                 {"Insects", "Butterfly"},
                                                                 {"Fish", "Rohu"},
                                                                 {"Birds", "Peacock"},
                                                                 {"Mammals", "Rabbit"}};

class DiversityRoad : public apptest::GradeChapterRoad {
  protected:
    bool shown(const std::string& name) {
        engine::GameObject* o = world().find(name);
        return o && o->activeInHierarchy();
    }
    // The game's own cage of that name, also once the verdict has hidden the game.
    Class9::c_97_familyScript* cage(const std::string& group) {
        auto* game = world().findObjectOfType<Class9::c_97_gameManager>(true);
        if (!game) return nullptr;
        for (const auto& c : game->familyList)
            if (c && c->gameObject().name == group) return c.get();
        return nullptr;
    }
    engine::GameObject* copyOf(const std::string& species) {
        for (const auto& [group, own] : kCages) {
            Class9::c_97_familyScript* c = cage(group);
            if (!c) continue;
            for (engine::GameObject* child : c->gameObject().children())
                if (child->name == species && child != c->thisSpecies.get()) return child;
        }
        return nullptr;
    }
    engine::Vector2 screen(const engine::Vector3& p) {
        const engine::Vector3 s = engine::Camera::main()->worldToScreenPoint(p);
        return {s.x, s.y};
    }
    // A finger presses the species, slides it to `to` and lets go there.
    void drop(const std::string& species, const engine::Vector3& to) {
        engine::GameObject* o = copyOf(species);
        ASSERT_NE(o, nullptr) << species;
        auto& input = world().input();
        const engine::Vector2 from = screen(o->transform().position());
        const engine::Vector2 end = screen(to);
        input.mouseMove(from);
        input.touchBegin(0, from);
        app_->frame();
        for (int i = 1; i <= 12; ++i) {
            const engine::Vector2 p = from + (end - from) * (static_cast<float>(i) / 12.f);
            input.mouseMove(p);
            input.touchMove(0, p);
            app_->frame();
        }
        input.touchEnd(0, end);
        for (int i = 0; i < 3; ++i) app_->frame();
    }
    void into(const std::string& species, const std::string& group) {
        Class9::c_97_familyScript* c = cage(group);
        ASSERT_NE(c, nullptr) << group;
        drop(species, c->speciesStartPos);
        EXPECT_TRUE(c->isPlaced) << species << " into " << group;
        EXPECT_EQ(c->placedSpecies.get(), copyOf(species)) << species << " into " << group;
    }
    void readStory() { play(R"js([{"waitFor": "StoryPanelBox1", "timeout": 60}, {"wait": 90}])js"); }
    void untilBoard() { play(R"js([{"waitFor": "GamePanel", "timeout": 120}, {"wait": 10}])js"); }
    std::vector<standin::RecordedRequest> posts() {
        return app_->server()->requestsTo(standin::Route::ResultPost);
    }
};

TEST_P(DiversityRoad, EveryCageRightWinsAndPostsOnceThenALossAfterPlayingAgain) {
    start(9, "diversity_in_living_organisms", "Diversity in Living Organisms", "asha9", "Asha@123",
          "GameButton", "Biology", 90303);
    photograph("diversity_menu");
    play(R"js([{"tapText": "Sort the living things"}])js");
    readStory();
    photograph("diversity_story");
    untilBoard();
    photograph("diversity_board");
    for (size_t i = 0; i < kCages.size(); ++i) {
        into(kCages[i].second, kCages[i].first);
        if (i == 3) photograph("diversity_placing");
    }
    play(R"js([{"waitForText": "Well done! Every living thing is in the cage of its group.", "timeout": 60},
        {"wait": 20}])js");
    photograph("diversity_win_text");
    play(R"js([{"waitForText": "Congrats", "timeout": 60}, {"wait": 10}])js");
    EXPECT_TRUE(shown("GameOverPanel"));
    photograph("diversity_congrats");
    ASSERT_TRUE(apptest::frameUntil(*app_, [&] { return !posts().empty(); }));
    for (int i = 0; i < 30; ++i) app_->frame();
    ASSERT_EQ(posts().size(), 1u);
    auto body = nlohmann::json::parse(posts()[0].body);
    EXPECT_EQ(body["data"]["gameId"], "90303");
    EXPECT_EQ(body["data"]["status"], true);
    EXPECT_EQ(body["data"]["chapterName"], "Diversity in Living Organisms");

    // Play again: the story once more, two species swapped, a hint on the way.
    play(R"js([{"tapText": "Play again"}])js");
    readStory();
    untilBoard();
    EXPECT_EQ(Class9::c_97_gameManager::wrongCount, 0);
    play(R"js([{"tap": "HintButton"}, {"wait": 20}])js");
    photograph("diversity_hint");
    play(R"js([{"waitSeconds": 4.5}])js");
    for (const auto& [group, species] : kCages)
        into(group == "Bacteria" ? "Mushroom" : group == "Fungi" ? "Lactobacillus" : species, group);
    play(R"js([{"waitForText":
        "Some living things are in the wrong cage: those cages turn red. Take them out and try once more.",
        "timeout": 60}, {"wait": 20}])js");
    photograph("diversity_wrong");
    // Once the message has gone the species move again.
    ASSERT_TRUE(apptest::frameUntil(*app_, [&] { return !shown("WrongPanel"); }));
    play(R"js([{"wait": 10}])js");
    // The same mistake again: lost at once.
    drop("Mushroom", engine::Vector3(0.f, 3.3f, 0.f));
    into("Mushroom", "Bacteria");
    play(R"js([{"waitForText": "Game Over", "timeout": 60}, {"wait": 10}])js");
    photograph("diversity_game_over");
    ASSERT_TRUE(apptest::frameUntil(*app_, [&] { return posts().size() >= 2; }));
    body = nlohmann::json::parse(posts()[1].body);
    EXPECT_EQ(body["data"]["status"], false);
    EXPECT_EQ(body["data"]["gameId"], "90303");

    // Leave for the menu and the learn dialogs: typed, then Continue.
    play(R"js([{"tapText": "Menu"}, {"waitFor": "LearnButton", "timeout": 60}, {"wait": 5},
        {"tapText": "Groups of living things"}, {"waitFor": "Dialog1", "timeout": 60},
        {"waitFor": "Continue1", "timeout": 60}, {"wait": 5}])js");
    photograph("diversity_learn");
    play(R"js([{"tap": "Continue1"}, {"waitFor": "Continue2", "timeout": 60}, {"wait": 5}])js");
    EXPECT_TRUE(shown("Lactobacillus"));
    EXPECT_TRUE(shown("Mushroom"));
    photograph("diversity_learn_pictures");

    // Back, and the AR page: nothing is typed until the print is found.
    play(R"js([{"tapText": "Menu"}, {"waitFor": "ArButton", "timeout": 60}, {"wait": 5},
        {"tapText": "Sort them in AR"}, {"waitFor": "PrintNote", "timeout": 60}, {"wait": 60}])js");
    EXPECT_EQ(world().find("StoryPanelBox1"), nullptr);
    EXPECT_EQ(world().find("GamePanel"), nullptr);
    photograph("diversity_ar_waiting");
    play(R"js([{"ar": "found"}])js");
    readStory();
    untilBoard();
    EXPECT_NE(copyOf("Rohu"), nullptr);
    photograph("diversity_ar_board");
    // Leaving posted nothing more.
    EXPECT_EQ(posts().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(BothSizes, DiversityRoad,
                         ::testing::Values(apptest::ScreenSize{1280, 720}, apptest::ScreenSize{720, 1280}),
                         apptest::screenSizeName);

}  // namespace
