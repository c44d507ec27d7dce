// Grade 9's lines and angles chapter through the real program in an offscreen window: the grade 9
// student drags the asked angle's piece onto the board, checks, sees "You Win !!" and the one post
// at the stand-in; a second piece then loses without a second post; a restart and a wrong piece
// post the new game's loss; the learn scene names a tapped angle and leads back. Photographed at
// both sizes.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app_driver.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "geometry_road.h"
#include "maths/geometry/angle_pieces/angle_pieces.h"
#include "standin/server.h"

namespace {

using engine::Vector3;
using geometry_road::Size;

class LinesAngles9Road : public geometry_road::Road {
  protected:
    Class9::LinesAndAngles* manager() { return component<Class9::LinesAndAngles>("LinesAndAngles"); }
    std::string px(const Vector3& world) {
        const Vector3 p = engine::Camera::main()->worldToScreenPoint(world);
        return "[" + std::to_string(p.x) + ", " + std::to_string(p.y) + "]";
    }
    // Drags a row's piece by its vertex to a point of the board and waits for the drop.
    void dropOnBoard(Class9::LinesAndAngles& m, size_t row, const Vector3& at) {
        Class9::selectbox* piece = m.angles[row].anglesObject.get();
        ASSERT_NE(piece, nullptr);
        play("[{\"drag\": {\"from\": " + px(piece->transform().position()) + ", \"to\": " + px(at) +
             ", \"frames\": 12}}, {\"wait\": 3}]");
        ASSERT_TRUE(piece->isSelect) << piece->gameObject().name;
    }
    std::string verdict(Class9::LinesAndAngles& m) {
        return m.resultPanel->getComponentInChildren<engine::Text>(true)->text;
    }
    size_t postsAtStandin() { return app->server()->requestsTo(standin::Route::ResultPost).size(); }
};

TEST_P(LinesAngles9Road, TheAskedPieceWinsThenALossAfterARestartAndTheLearnScene) {
    openChapter(9, "class9/lines_and_angles_9", "Lines and Angles", "asha9", "Asha@123", "LinesAndAngles");
    Class9::LinesAndAngles* m = manager();
    ASSERT_NE(m, nullptr);
    const size_t asked = static_cast<size_t>(m->randomNum);
    EXPECT_EQ(m->QuestionText->text, "Draw the " + m->angles[asked].name);
    photograph("lines_angles9_start");

    dropOnBoard(*m, asked, Vector3(-2.f, 2.6f, 0));
    photograph("lines_angles9_placed");
    play(R"js([{"tap": "CheckButton"}, {"wait": 3}])js");
    ASSERT_TRUE(m->resultPanel->activeInHierarchy());
    EXPECT_EQ(verdict(*m), "You Win !!");
    photograph("lines_angles9_won");
    const auto saved = answeredPosts();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0]["data"]["gameId"], "90453");
    EXPECT_EQ(saved[0]["data"]["chapterName"], "Lines and Angles");
    EXPECT_EQ(saved[0]["data"]["status"], true);

    // A second piece on the board: the check loses, the scene's first result stays the one sent.
    const size_t other = (asked + 1) % m->angles.size();
    dropOnBoard(*m, other, Vector3(2.f, 0.8f, 0));
    play(R"js([{"tap": "CheckButton"}, {"wait": 10}])js");
    EXPECT_EQ(verdict(*m), "You Lost !!");
    photograph("lines_angles9_two_pieces");
    EXPECT_EQ(postsAtStandin(), 1u);

    // Restart: a fresh question whose wrong piece posts the new game's loss.
    play(R"js([{"tap": "RestartButton"}, {"wait": 5}, {"waitFor": "LinesAndAngles"}, {"wait": 3}])js");
    m = manager();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->TotalSelectedAngle(), 0);
    EXPECT_FALSE(m->resultPanel->activeInHierarchy());
    const size_t wrong = (static_cast<size_t>(m->randomNum) + 2) % m->angles.size();
    dropOnBoard(*m, wrong, Vector3(-2.f, 2.6f, 0));
    play(R"js([{"tap": "CheckButton"}, {"wait": 3}])js");
    EXPECT_EQ(verdict(*m), "You Lost !!");
    photograph("lines_angles9_lost");
    ASSERT_TRUE(apptest::frameUntil(*app, [&] { return postsAtStandin() == 2; }));
    const auto posts = app->server()->requestsTo(standin::Route::ResultPost);
    EXPECT_EQ(nlohmann::json::parse(posts[1].body)["data"]["status"], false);

    // Leaving for the learn scene and coming back.
    play(R"js([{"tap": "SwitchButton"}, {"waitFor": "AngleName", "timeout": 60}, {"wait": 5}])js");
    engine::GameObject* reflex = app->world().find("ReflexAngle");
    ASSERT_NE(reflex, nullptr);
    tapWorld(reflex->transform().position() + Vector3(0.3f, 0.3f, 0));
    play(R"js([{"wait": 2}])js");
    EXPECT_EQ(component<engine::Text>("AngleName")->text, "Reflex angle");
    ASSERT_TRUE(app->world().find("DisplayPanel")->activeInHierarchy());
    photograph("lines_angles9_learn");
    play(R"js([{"tap": "SwitchButton"}, {"waitFor": "LinesAndAngles", "timeout": 60}, {"wait": 5}])js");
    m = manager();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->TotalSelectedAngle(), 0);
    EXPECT_EQ(m->QuestionText->text, "Draw the " + m->angles[static_cast<size_t>(m->randomNum)].name);
    EXPECT_EQ(postsAtStandin(), 2u) << "leaving posts nothing";
}

INSTANTIATE_TEST_SUITE_P(BothSizes, LinesAngles9Road, ::testing::Values(Size{1280, 720}, Size{720, 1280}),
                         geometry_road::sizeName);

}  // namespace
