// Grade 9's quadrilaterals chapter through the real program in an offscreen window: log in as the
// grade 9 student, open the chapter from the chapter list (the puzzle), switch to the naming game,
// name ten shapes right, see the won panel and the one post at the stand-in (a tap under the panel
// counts for nothing), and the puzzle the game names next; photographed at both sizes.

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"
#include "geometry_road.h"
#include "maths/geometry/quadrilateral_naming/quardrilaterals_level1.h"
#include "standin/server.h"

namespace {

using Class9::Quardrilaterals::QUADS;
using geometry_road::Size;

class NamingRoad : public geometry_road::Road {};

TEST_P(NamingRoad, TenRightNamesWinPostAndOpenTheNextScene) {
    openChapter(9, "class9/quadrilaterals", "Quadrilaterals", "asha9", "Asha@123", "UQManager");
    engine::World& w = app->world();
    EXPECT_EQ(w.scenes().activeSceneName(), "Quadrilaterals");
    photograph("quads9_puzzle");
    play(R"js([{"wait": 2}, {"tap": "SwitchButton"}, {"waitFor": "QuardrilateralsLevel1", "timeout": 60},
        {"wait": 3}])js");
    ASSERT_EQ(w.scenes().activeSceneName(), "QuadrilateralsNaming");
    photograph("naming");
    for (int i = 0; i < 10; ++i) {
        auto* game =
            w.find("QuardrilateralsLevel1")->getComponent<Class9::Quardrilaterals::QuardrilateralsLevel1>();
        ASSERT_NE(game, nullptr);
        std::string kind;
        for (const auto& e : engine::EnumNames<QUADS>::names())
            if (e.value == game->CPUChoice) kind = e.name;
        play("[{\"tap\": \"Answer" + kind + "\"}, {\"wait\": 3}]");
        ASSERT_EQ(game->Score, i + 1);
    }
    engine::GameObject* won = w.find("YouWonPanel");
    ASSERT_TRUE(won && won->activeInHierarchy());
    photograph("naming_won");
    {
        // A tap on an answer under the won panel counts for nothing.
        auto* game =
            w.find("QuardrilateralsLevel1")->getComponent<Class9::Quardrilaterals::QuardrilateralsLevel1>();
        ASSERT_NE(game, nullptr);
        std::string kind;
        for (const auto& e : engine::EnumNames<QUADS>::names())
            if (e.value == game->CPUChoice) kind = e.name;
        play("[{\"tap\": \"Answer" + kind + "\"}, {\"wait\": 3}]");
        EXPECT_EQ(game->Score, 10);
    }
    const auto saved = answeredPosts();
    ASSERT_EQ(saved.size(), 1u);
    const nlohmann::json& body = saved[0];
    EXPECT_EQ(body["data"]["gameId"], "90454");
    EXPECT_EQ(body["data"]["status"], true);
    play(R"js([{"waitFor": "UQManager", "timeout": 60}, {"wait": 2}])js");
    EXPECT_EQ(w.scenes().activeSceneName(), "Quadrilaterals") << "the won game opens the puzzle";
}

INSTANTIATE_TEST_SUITE_P(BothSizes, NamingRoad, ::testing::Values(Size{1280, 720}, Size{720, 1280}),
                         geometry_road::sizeName);

}  // namespace
