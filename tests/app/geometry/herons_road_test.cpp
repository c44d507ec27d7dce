// Grade 9's Heron's formula chapter through the real program in an offscreen window: log in as the
// grade 9 student, open the chapter from the chapter list, drag the three right numbers onto their
// boxes and press Check for four turns, see the won panel and the one post at the stand-in;
// photographed at both sizes.

#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/text_mesh.h"
#include "engine/window/window.h"
#include "geometry_road.h"
#include "maths/geometry/herons_formula/herons_game.h"
#include "road_support.h"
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
    const auto saved = answeredPosts();
    ASSERT_EQ(saved.size(), 1u);
    const nlohmann::json& body = saved[0];
    EXPECT_EQ(body["data"]["gameId"], "90457");
    EXPECT_EQ(body["data"]["status"], true);
}

// The glyph rows of a label in the order they were laid out.
std::vector<engine::GameObject*> glyphsOf(engine::GameObject& label) {
    std::vector<engine::GameObject*> out;
    for (engine::GameObject* g : label.children())
        if (g->getComponent<engine::TextMesh>()) out.push_back(g);
    return out;
}

TEST_P(HeronsRoad, TheDecimalPointOfAnAreaIsAMarkOfItsOwn) {
    openChapter(9, "class9/herons_formula", "Heron's Formula", "asha9", "Asha@123", "CheckButton");
    HeronsManager* game = HeronsManager::Instance();
    ASSERT_NE(game, nullptr);
    // A label whose area has a point; a new turn when none of the three has.
    engine::GameObject* label = nullptr;
    for (int turn = 0; turn < 5 && !label; ++turn) {
        for (auto& t : game->triangles)
            if (t->textValueObjs[0] && t->textValueObjs[0]->name.find('.') != std::string::npos)
                label = t->textValueObjs[0].get();
        if (!label) {
            game->NextStep();
            play(R"js([{"wait": 3}])js");
        }
    }
    ASSERT_NE(label, nullptr);
    photograph("herons_area");
    const std::vector<engine::GameObject*> glyphs = glyphsOf(*label);
    size_t dot = 0;
    while (dot < glyphs.size() && glyphs[dot]->getComponent<engine::TextMesh>()->text != ".") ++dot;
    ASSERT_TRUE(dot > 0 && dot + 1 < glyphs.size()) << label->name;
    engine::Camera* camera = engine::Camera::main();
    auto screen = [&](engine::GameObject* g) {
        return camera->worldToScreenPoint(g->transform().position());
    };
    const Vector3 before = screen(glyphs[dot - 1]), point = screen(glyphs[dot]),
                  after = screen(glyphs[dot + 1]);
    const float perUnit =
        camera->worldToScreenPoint(Vector3(1, 0, 0)).x - camera->worldToScreenPoint(Vector3(0, 0, 0)).x;
    // A line through the point's ink, a little above the baseline its digits stand on.
    const int y = static_cast<int>(std::lround(point.y + 0.05f * 0.78f * perUnit));
    const Size size = GetParam();
    engine::Window* window = app->window();
    ASSERT_NE(window, nullptr);
    play(R"js([{"wait": 2}])js");
    // Drawn again as a screenshot would be: the frame loop draws only some frames.
    app->world().step(1.f / 60.f);
    const std::vector<std::uint8_t> px = window->readPixels();
    auto ink = [&](int x) { return apptest::inked(px, size.width, size.height, x, y, 0); };
    const int x0 = static_cast<int>(before.x), x1 = static_cast<int>(after.x), xp = static_cast<int>(point.x);
    ASSERT_LT(x0, xp);
    ASSERT_LT(xp, x1);
    // The point's own run of ink, found within two pixels of where it stands.
    int at = -1;
    for (int d = 0; d <= 2 && at < 0; ++d) {
        if (ink(xp - d))
            at = xp - d;
        else if (ink(xp + d))
            at = xp + d;
    }
    ASSERT_GE(at, 0) << "no ink at the point";
    int left = at, right = at;
    while (left > x0 && ink(left - 1)) --left;
    while (right < x1 && ink(right + 1)) ++right;
    EXPECT_GT(left, x0 + 1) << "the point runs into the digit before it";
    EXPECT_LT(right, x1 - 1) << "the point runs into the digit after it";
    EXPECT_LE(right - left + 1, static_cast<int>(0.25f * 0.78f * perUnit) + 2) << "wider than a point";
    // The neighbours' ink may lie anywhere in their cells (a 7 meets the baseline left of its
    // middle), so each is looked for across its whole cell.
    bool inkBefore = false, inkAfter = false;
    for (int x = x0 - (xp - x0); x < left - 1; ++x) inkBefore = inkBefore || ink(x);
    for (int x = right + 2; x <= x1 + (x1 - xp); ++x) inkAfter = inkAfter || ink(x);
    EXPECT_TRUE(inkBefore) << "the digit before the point";
    EXPECT_TRUE(inkAfter) << "the digit after the point";
}

INSTANTIATE_TEST_SUITE_P(BothSizes, HeronsRoad, ::testing::Values(Size{1280, 720}, Size{720, 1280}),
                         geometry_road::sizeName);

}  // namespace
