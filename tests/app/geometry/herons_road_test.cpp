// Grade 9's Heron's formula chapter through the real program in an offscreen window: log in as the
// grade 9 student, open the chapter from the chapter list, drag the three right numbers onto their
// boxes and press Check for four turns, see the won panel and the one post at the stand-in;
// photographed at both sizes.

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "geometry_road.h"
#include "maths/geometry/herons_formula/herons_game.h"
#include "standin/server.h"

namespace {

using Class9::HeronsFormula::DragableNumber;
using Class9::HeronsFormula::HeronsManager;
using engine::Vector3;
using geometry_road::Size;

class HeronsRoad : public geometry_road::Road {
  protected:
    std::string px(const Vector3& world) {
        const Vector3 p = engine::Camera::main()->worldToScreenPoint(world);
        return "[" + std::to_string(p.x) + ", " + std::to_string(p.y) + "]";
    }
};

TEST_P(HeronsRoad, FourSolvedTurnsWinAndPostOnce) {
    openChapter(9, "class9/herons_formula", "Heron's Formula", "asha9", "Asha@123", "CheckButton");
    photograph("herons_start");
    HeronsManager* game = HeronsManager::Instance();
    // Where a number's glyphs sit, right of its row's origin (its collider's centre).
    const Vector3 glyphs(0.6f, 0, 0);
    for (int turn = 0; turn < 4; ++turn) {
        for (size_t i = 0; i < 3; ++i) {
            DragableNumber* number = nullptr;
            for (auto& n : game->AnswerOptions)
                if (n && !n->isSet && n->Value == game->triangles[i]->value) number = n.get();
            ASSERT_NE(number, nullptr);
            play("[{\"drag\": {\"from\": " + px(number->transform().position() + glyphs) +
                 ", \"to\": " + px(game->Holders[i] + glyphs) + ", \"frames\": 12}}, {\"wait\": 2}]");
            ASSERT_TRUE(number->isSet) << "turn " << turn << ", box " << i;
        }
        if (turn == 0) photograph("herons_filled");
        play(R"js([{"tap": "CheckButton"}, {"wait": 3}])js");
        ASSERT_EQ(game->Score, turn + 1);
    }
    engine::GameObject* won = app->world().find("WinPanel");
    ASSERT_TRUE(won && won->activeInHierarchy());
    photograph("herons_won");
    EXPECT_TRUE(apptest::frameUntil(*app, [&] {
        return log_.sink->contains(engine::LogLevel::Info, "Result saved");
    })) << "the result post was not answered";
    auto posts = app->server()->requestsTo(standin::Route::ResultPost);
    ASSERT_EQ(posts.size(), 1u);
    auto body = nlohmann::json::parse(posts[0].body);
    EXPECT_EQ(body["data"]["gameId"], "90457");
    EXPECT_EQ(body["data"]["status"], true);
}

INSTANTIATE_TEST_SUITE_P(BothSizes, HeronsRoad, ::testing::Values(Size{1280, 720}, Size{720, 1280}),
                         geometry_road::sizeName);

}  // namespace
