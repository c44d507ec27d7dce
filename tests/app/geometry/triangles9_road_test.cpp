// Grade 9's triangles chapter through the real program in an offscreen window: the student reads the
// story, redraws the shown triangle with the pen (each turn and side set on its slider and fixed),
// sees the won panel a second after the third side and the one post at the stand-in; then tries
// again, pauses, draws a side too short (lost, its own post), leaves for the free pen, draws with it and
// comes back to a fresh game. Photographed at both sizes.

#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/world.h"
#include "geometry_road.h"
#include "kit/minigame/ui_manager.h"
#include "maths/geometry/triangle_pen/triangle_pen.h"
#include "standin/server.h"

namespace {

using Class9::triangle::MeshGenrator;
using Class9::triangle::Rotatteanddraw;
using geometry_road::Size;

class Triangles9Road : public geometry_road::Road {
  protected:
    Rotatteanddraw* pen() {
        engine::GameObject* o = app->world().find("Pen");
        return o ? o->getComponent<Rotatteanddraw>() : nullptr;
    }
    bool shown(const std::string& name) {
        engine::GameObject* o = app->world().find(name);
        return o && o->activeInHierarchy();
    }
    void startGame(const char* storyShot = nullptr) {
        // The story types itself out first; the start button closes it.
        play(R"js([{"waitSeconds": 3}])js");
        if (storyShot) photograph(storyShot);
        play(R"js([{"tap": "ContinueButton"}, {"wait": 3}])js");
        ASSERT_FALSE(shown("StartPanel"));
    }
    // Sets each turn and side on its slider and fixes it, as the student does.
    void draw(const std::array<float, 3>& turns, const std::array<float, 3>& sides, const char* midShot) {
        Rotatteanddraw* p = pen();
        ASSERT_NE(p, nullptr);
        for (size_t k = 0; k < 3; ++k) {
            dragSlider(*p->Angle, turns[k], 3);
            EXPECT_NEAR(p->Angle->value(), turns[k], 0.5f);
            play(R"js([{"tap": "FixButton"}, {"wait": 3}])js");
            dragSlider(*p->Distance, sides[k], 3);
            EXPECT_NEAR(p->Distance->value(), sides[k], 0.05f);
            if (k == 1 && midShot) photograph(midShot);
            play(R"js([{"tap": "FixButton"}, {"wait": 3}])js");
        }
        ASSERT_EQ(p->AllSides.size(), 3u);
    }
};

TEST_P(Triangles9Road, TheRedrawnTriangleWinsThenALossThePracticePenAndBack) {
    openChapter(9, "class9/triangles", "Triangles", "asha9", "Asha@123", "Pen");
    startGame("triangles9_story");
    photograph("triangles9_start");
    MeshGenrator* m = MeshGenrator::Instance.get();
    ASSERT_NE(m, nullptr);
    std::array<float, 3> turns{};
    for (size_t k = 0; k < 3; ++k) turns[k] = std::round(m->angles[k]);
    draw(turns, m->distance, "triangles9_drawing");
    EXPECT_FALSE(shown("WinPanel")) << "the panel waits a second";
    play(R"js([{"waitSeconds": 1.5}])js");
    ASSERT_TRUE(shown("WinPanel"));
    EXPECT_FALSE(shown("LosePanel"));
    photograph("triangles9_won");
    const auto saved = answeredPosts();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0]["data"]["gameId"], "90402");
    EXPECT_EQ(saved[0]["data"]["chapterName"], "Triangles");
    EXPECT_EQ(saved[0]["data"]["status"], true);

    // Play again: a new triangle; its last side drawn a whole unit short loses.
    play(R"js([{"tap": "WinPanelRetry"}, {"wait": 5}, {"waitFor": "Pen"}, {"wait": 3}])js");
    startGame();
    // Paused, the screen is covered: a press on Fix records nothing.
    play(R"js([{"tap": "PauseButton"}, {"wait": 3}, {"tap": "FixButton"}, {"wait": 2}])js");
    ASSERT_TRUE(shown("PausePanel"));
    EXPECT_TRUE(pen()->AllAngles.empty());
    photograph("triangles9_paused");
    play(R"js([{"tap": "ResumeButton"}, {"wait": 3}])js");
    EXPECT_FALSE(shown("PausePanel"));
    m = MeshGenrator::Instance.get();
    ASSERT_NE(m, nullptr);
    for (size_t k = 0; k < 3; ++k) turns[k] = std::round(m->angles[k]);
    std::array<float, 3> sides = m->distance;
    sides[2] -= 1.f;
    draw(turns, sides, nullptr);
    play(R"js([{"waitSeconds": 1.5}])js");
    ASSERT_TRUE(shown("LosePanel"));
    photograph("triangles9_lost");
    play(R"js([{"waitSeconds": 2}])js");
    const auto both = app->server()->requestsTo(standin::Route::ResultPost);
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(nlohmann::json::parse(both[1].body)["data"]["status"], false);

    // Try again, then over to the free pen and back.
    play(R"js([{"tap": "LosePanelRetry"}, {"wait": 5}, {"waitFor": "Pen"}, {"wait": 3}])js");
    startGame();
    play(R"js([{"tap": "SwitchButton"}, {"waitFor": "PracticePen", "timeout": 60}, {"wait": 5}])js");
    auto* free = app->world().find("PracticePen")->getComponent<Class9::Triangles>();
    ASSERT_NE(free, nullptr);
    const engine::Vector3 from = free->player->transform().position();
    dragSlider(*free->rotateSlider, 30.f, 3);
    ASSERT_TRUE(shown("DrawSlider"));
    dragSlider(*free->drawSlider, 6.f, 3);
    EXPECT_GT((free->player->transform().position() - from).magnitude(), 1.f);
    EXPECT_TRUE(shown("RotateSlider"));
    dragSlider(*free->rotateSlider, 150.f, 3);
    dragSlider(*free->drawSlider, 9.f, 3);
    photograph("triangles9_practice");
    play(R"js([{"tap": "SwitchButton"}, {"waitFor": "Pen", "timeout": 60}, {"wait": 5}])js");
    ASSERT_NE(pen(), nullptr);
    EXPECT_TRUE(shown("StartPanel")) << "a fresh game opens with its story";
    EXPECT_TRUE(pen()->AllSides.empty());
    EXPECT_EQ(app->server()->requestsTo(standin::Route::ResultPost).size(), 2u) << "leaving posts nothing";
}

INSTANTIATE_TEST_SUITE_P(BothSizes, Triangles9Road, ::testing::Values(Size{1280, 720}, Size{720, 1280}),
                         geometry_road::sizeName);

}  // namespace
