// Each biology chapter through the real program in an offscreen window: log in as a student of its
// grade, open the chapter from the chapter list (packed and served by the stand-in), pick its
// version from the chapter menu, play every piece home and check what the results host received.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/app.h"
#include "app_driver.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "engine/testing/harness.h"
#include "engine/ui/graphic.h"
#include "kit/labelling/piece.h"
#include "play/results/result_journal.h"
#include "road_support.h"
#include "science/biology/cell_labels/cell_labels.h"
#include "science/biology/food_belt/food_belt.h"
#include "standin/server.h"

namespace fs = std::filesystem;
using engine::Vector2;
using engine::Vector3;

namespace {

struct Road {
    int grade;
    const char* folder;
    const char* chapter;
    const char* user;
    const char* password;
    const char* version;  // the chapter menu's button
    bool ar;
    bool start;           // the puzzle has a start button
    const char* verdict;  // an active text that reads so at the end; empty: none asked for
    bool posts;           // the poster posts (grade 8's posts nothing)
};

std::string label(const ::testing::TestParamInfo<Road>& info) {
    std::string s = fs::path(info.param.folder).filename().string();
    for (char& c : s)
        if (c == '_') c = 'X';
    return s;
}

// A fresh start of the program on a copy of the project's seed that lists the chapter first among
// its grade's Biology chapters, with the chapter packed beside it, logged in as `user`.
class BiologyChapterRun {
  protected:
    void startLoggedIn(const std::string& folder, int grade, const std::string& user,
                       const std::string& password) {
        apptest::offscreenFreshStart();
        const std::string key = fs::path(folder).filename().string();
        dir_ = apptest::freshRunFolder("biology-" + key);
        fs::create_directories(dir_ / "bundles");
        fs::create_directories(dir_ / "shots");
        apptest::writeSeedWithChapterFirst(dir_ / "seed", grade, "Biology", key, grade * 10000 + 300, true);
        apptest::packChapter(apptest::chapterFolder(folder), dir_ / "bundles", ORRERY_BUNDLE_IV_VALUE);
        orrery::Settings s;
        s.contentFolder = engine::testing::sourceDir() + "/content";
        s.seedFolder = (dir_ / "seed").string();
        s.bundlesFolder = (dir_ / "bundles").string();
        s.dataFolder = (dir_ / "data").string();
        s.screenWidth = width_;
        s.screenHeight = height_;
        s.scriptFile =
            apptest::writeTextFile(dir_ / "login.json", "[" + apptest::loginSteps(user, password) + "]");
        app_ = std::make_unique<orrery::App>(s);
        std::string error;
        ASSERT_TRUE(app_->start(error)) << error;
        apptest::runScript(*app_);
        ASSERT_FALSE(app_->script()->failed()) << app_->script()->failure();
        if (engine::GameObject* close = app_->world().find("InstructionsCloseButton");
            close && close->activeInHierarchy())
            play(R"js([{"tap": "InstructionsCloseButton"}, {"wait": 2}])js");
    }
    void finish() {
        app_.reset();
        fs::remove_all(dir_);
    }
    // From the subject list to the chapter's menu, then its button `entry`.
    void openChapter(const std::string& chapter, const std::string& entry) {
        play(R"js([{"tapText": "Biology"}, {"waitFor": "ChapterCard(Clone)", "timeout": 60}, {"wait": 3},
            {"tapText": ")js" +
             chapter + R"js("}, {"waitFor": ")js" + entry + R"js(", "timeout": 120},
            {"wait": 5}, {"tap": ")js" +
             entry + R"js("}, {"wait": 20}])js");
    }
    // Runs the steps (JSON text); a failed step fails the test.
    void play(const std::string& steps) {
        std::string error;
        ASSERT_TRUE(app_->script()->parse(steps, error)) << error;
        apptest::runScript(*app_);
        ASSERT_FALSE(app_->script()->failed()) << app_->script()->failure();
    }
    engine::World& world() { return app_->world(); }

    std::unique_ptr<orrery::App> app_;
    fs::path dir_;
    int width_ = 1280;
    int height_ = 720;
};

class BiologyRoad : public ::testing::TestWithParam<Road>, protected BiologyChapterRun {
  protected:
    void TearDown() override { finish(); }

    static Vector2 px(Vector3 world) {
        const Vector3 s = engine::Camera::main()->worldToScreenPoint(world);
        return {s.x, s.y};
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) app_->frame();
    }
    void drag(Vector3 from, Vector3 to) {
        auto& input = world().input();
        input.mouseMove(px(from));
        input.touchBegin(0, px(from));
        app_->frame();
        for (int i = 1; i <= 12; ++i) {
            const Vector2 p = px(from + (to - from) * (static_cast<float>(i) / 12.f));
            input.mouseMove(p);
            input.touchMove(0, p);
            app_->frame();
        }
        input.touchEnd(0, px(to));
        frames(3);
    }
    // Every labelling piece of the scene onto its own point.
    int snapAll() {
        int n = 0;
        for (auto* piece : world().findObjectsOfType<kit::labelling::PieceCore>()) {
            if (!piece->pointcontain) continue;
            drag(piece->transform().position(), piece->pointcontain->transform().position());
            n += piece->hassnaped;
        }
        return n;
    }
    // Each label of the cell into the slot that expects it, then Submit.
    void labelCell(const std::vector<engine::Ref<Class9::objectholder>>& slots,
                   const std::vector<std::string>& names) {
        for (size_t i = 0; i < slots.size(); ++i)
            for (auto* l : world().findObjectsOfType<Class9::cells::LinkPiece1>())
                if (l->objname == names[i] && !l->fix) {
                    drag(l->transform().position(), slots[i]->gameObject().child(0).transform().position());
                    break;
                }
        play(R"js([{"tap": "SubmitButton"}, {"wait": 3}])js");
    }

    void playRoad();
    std::string shotName(const Road& road, const char* what) const {
        return (dir_ / "shots" /
                (std::to_string(width_) + "x" + std::to_string(height_) + "_" + label({road, 0}) + what +
                 ".png"))
            .string();
    }
};

// The same boards on a portrait screen.
class BiologyPortraitRoad : public BiologyRoad {
  protected:
    void SetUp() override {
        width_ = 720;
        height_ = 1280;
    }
};

TEST_P(BiologyRoad, EveryPieceHomeFromTheChapterList) {
    playRoad();
}

TEST_P(BiologyPortraitRoad, EveryPieceHomeFromTheChapterList) {
    playRoad();
}

void BiologyRoad::playRoad() {
    const Road& road = GetParam();
    apptest::LogCapture logCapture;
    startLoggedIn(road.folder, road.grade, road.user, road.password);
    openChapter(road.chapter, road.version);
    if (road.ar) play(R"js([{"ar": "found"}, {"wait": 3}])js");
    if (road.start) play(R"js([{"tap": "StartButton"}, {"wait": 3}])js");

    // The board with its figure, before any label moves.
    const std::string board = shotName(road, "_board");
    play("[{\"screenshot\": \"" + board + "\"}, {\"wait\": 2}]");
    apptest::keepShot(board);

    engine::World& w = world();
    if (auto* cells = w.findObjectOfType<Class9::result>()) {
        labelCell(cells->allobj1, cells->correctval1);
        ASSERT_EQ(cells->win, 1) << "the plant cell was not accepted";
        labelCell(cells->allobj2, cells->correctval2);
    } else {
        const auto pieces = w.findObjectsOfType<kit::labelling::PieceCore>();
        ASSERT_FALSE(pieces.empty());
        EXPECT_EQ(snapAll(), static_cast<int>(pieces.size()));
    }
    frames(5);
    if (*road.verdict) {
        bool seen = false;
        for (auto* t : w.findObjectsOfType<engine::Text>()) seen = seen || t->text == road.verdict;
        EXPECT_TRUE(seen) << "no text reads " << road.verdict;
    }
    const std::string shot = shotName(road, "");
    play("[{\"screenshot\": \"" + shot + "\"}, {\"wait\": 2}]");
    apptest::keepShot(shot);

    // One verdict, a win, through the chapter's poster: a post started for grades 6, 7 and 9 (the
    // first two send it only with the PIN step's token, which the chapter list road has not).
    const auto& journal = shell::sentDataJournal();
    ASSERT_FALSE(journal.empty());
    int started = 0;
    for (const auto& e : journal) {
        EXPECT_EQ(e.grade, road.grade);
        EXPECT_TRUE(e.won);
        started += e.posted;
    }
    EXPECT_EQ(started, road.posts ? 1 : 0);
    if (road.grade == 9) {
        EXPECT_TRUE(apptest::frameUntil(
            *app_, [&] { return !app_->server()->requestsTo(standin::Route::ResultPost).empty(); }));
        const auto posts = app_->server()->requestsTo(standin::Route::ResultPost);
        ASSERT_EQ(posts.size(), 1u);
        EXPECT_EQ(nlohmann::json::parse(posts[0].body)["data"]["status"], true) << posts[0].body;
        EXPECT_EQ(nlohmann::json::parse(posts[0].body)["data"]["gameId"], "90301");
    }
}

// The tap game of grade 7's nutrition in plants: the three plants won in turn, each level opening
// the next, and a win recorded by each level's poster.
class BiologyTapRoad : public ::testing::Test, protected BiologyChapterRun {
  protected:
    void TearDown() override { finish(); }
};

TEST_F(BiologyTapRoad, ThreePlantsWonInTurn) {
    startLoggedIn("class7/nutrition_in_plants", 7, "isha7", "Isha@123");
    openChapter("Nutrition in Plants", "TapButton");
    const std::vector<std::vector<std::string>> rights = {
        {"Sun", "Water", "Air"}, {"Water", "Waste", "Air"}, {"Sun", "Water", "Insect", "Air"}};
    for (size_t level = 0; level < rights.size(); ++level) {
        std::string steps = "[{\"waitFor\": \"TapGame\"}, {\"wait\": 5}";
        for (const std::string& thing : rights[level])
            steps += ", {\"tap\": \"" + thing + "\"}, {\"wait\": 3}";
        steps += ", {\"waitSeconds\": 4.5}";
        if (level + 1 < rights.size())
            steps +=
                ", {\"waitForText\": \"Plant " + std::to_string(level + 2) + " of 3: what does it need?\"}";
        play(steps + "]");
    }
    EXPECT_EQ(world().scenes().activeSceneName(), "NutritionInPlants_Tap3");  // the last one stays
    const auto& journal = shell::sentDataJournal();
    ASSERT_EQ(journal.size(), 3u);
    for (const auto& e : journal) {
        EXPECT_EQ(e.gameId, "70304");
        EXPECT_TRUE(e.won);
        EXPECT_TRUE(e.posted);
    }
}

// The food belt of both grade 6 chapters, plain version: ten right answers, then a wrong one.
struct Belt {
    const char* folder;
    const char* chapter;
    const char* gameId;
};

class FoodBeltRoad : public ::testing::TestWithParam<Belt>, protected BiologyChapterRun {
  protected:
    void TearDown() override { finish(); }
    // Taps the answer button that is right (or wrong) for the food on the belt.
    void answer(bool right) {
        namespace W = Class6::FoodWhereDoesItComeFrom;
        namespace C = Class6::FoodAndItsComponents;
        std::string button;
        auto pick = [&](int at, const std::vector<std::string>& buttons) {
            button = buttons[static_cast<size_t>(right ? at : (at + 1) % static_cast<int>(buttons.size()))];
        };
        if (auto* w = world().findObjectOfType<W::FoodManager>()) {
            ASSERT_TRUE(w->curruntFoodObject);
            pick(static_cast<int>(w->curruntFoodObject->foodType),
                 {"PlantButton", "AnimalButton", "BothButton"});
        } else if (auto* c = world().findObjectOfType<C::FoodManager>()) {
            ASSERT_TRUE(c->curruntFoodObject);
            pick(static_cast<int>(c->curruntFoodObject->foodType),
                 {"ProteinButton", "CarbohydrateButton", "FatButton", "VitaminButton"});
        }
        ASSERT_FALSE(button.empty()) << "no food manager";
        play("[{\"tap\": \"" + button + "\"}, {\"wait\": 3}]");
    }
};

TEST_P(FoodBeltRoad, TenRightAnswersThenAWrongOne) {
    const Belt& belt = GetParam();
    startLoggedIn(belt.folder, 6, "kabir6", "Kabir@123");
    openChapter(belt.chapter, "PlayButton");
    play(R"js([{"waitFor": "ContinueButton"}, {"wait": 5}, {"tap": "ContinueButton"},
        {"waitSeconds": 1.5}])js");
    for (int i = 0; i < 10; ++i) answer(true);
    EXPECT_EQ(apptest::textOf(world(), "ScoreText"), "10");
    answer(false);
    play(R"js([{"waitFor": "RetryButton"}, {"wait": 3}])js");
    EXPECT_EQ(apptest::textOf(world(), "HighScore"), "10");
    const auto& journal = shell::sentDataJournal();
    ASSERT_EQ(journal.size(), 2u);
    EXPECT_TRUE(journal[0].won);
    EXPECT_TRUE(journal[0].posted);
    EXPECT_EQ(journal[0].gameId, belt.gameId);
    EXPECT_FALSE(journal[1].won);
    EXPECT_FALSE(journal[1].posted);
}

INSTANTIATE_TEST_SUITE_P(BothChapters, FoodBeltRoad,
                         ::testing::Values(Belt{"class6/food_where_does_it_come_from",
                                                "Food: Where Does It Come From?", "60304"},
                                           Belt{"class6/components_of_food", "Components of Food", "60305"}),
                         [](const ::testing::TestParamInfo<Belt>& p) { return std::string(p.param.gameId); });

const Road kRoads[] = {
    Road{7, "class7/nutrition_in_animals", "Nutrition in Animals", "isha7", "Isha@123", "ArButton", true,
         true, "", true},
    Road{7, "class7/respiration_in_organisms", "Respiration in Organisms", "isha7", "Isha@123", "ArButton",
         true, true, "", true},
    Road{7, "class7/reproduction_in_plants", "Reproduction in Plants", "isha7", "Isha@123", "ArButton", true,
         true, "You have labelled the flower!", true},
    Road{7, "class7/nutrition_in_plants", "Nutrition in Plants", "isha7", "Isha@123", "ArButton", true, true,
         "", true},
    Road{6, "class6/getting_to_know_plants", "Getting to Know Plants", "kabir6", "Kabir@123", "ArButton",
         true, true, "Well done: every part is in its place!", true},
    Road{6, "class6/body_movements", "Body Movements", "kabir6", "Kabir@123", "ArButton", true, false,
         "The skeleton is complete!", true},
    Road{8, "class8/cell_structure", "Cell Structure", "tara8", "Tara@123", "PlainButton", false, false,
         "You Won", false},
    Road{8, "class8/reproduction_in_animals", "Reproduction in Animals", "tara8", "Tara@123", "PlainButton",
         false, false, "You Won", false},
    Road{9, "class9/fundamental_unit_of_life", "The Fundamental Unit of Life", "asha9", "Asha@123",
         "CellsButton", false, false, "You Win", true}};

INSTANTIATE_TEST_SUITE_P(EachChapter, BiologyRoad, ::testing::ValuesIn(kRoads), label);
INSTANTIATE_TEST_SUITE_P(EachChapter, BiologyPortraitRoad, ::testing::ValuesIn(kRoads), label);

}  // namespace
