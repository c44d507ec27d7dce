// Grade 9's Surface Areas and Volumes chapter through the real program in an offscreen window: log
// in as the grade 9 student, open the chapter from the chapter list, drag both sliders to a sheet
// within 5 of the solid's surface, submit, see "Good Job" and the one post at the stand-in; then too
// much paper, the learn scene and back again. Photographed at both sizes.

#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "engine/core/world.h"
#include "engine/math/rect.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen_rect.h"
#include "engine/ui/slider.h"
#include "geometry_road.h"
#include "maths/geometry/gift_wrap/gift_wrap.h"
#include "road_support.h"
#include "standin/server.h"

namespace {

using Class9::c_M913_Manager;
using geometry_road::Size;

class GiftWrapRoad : public geometry_road::Road {
  protected:
    c_M913_Manager* game() { return component<c_M913_Manager>("GiftManager"); }

    // Drags a slider's handle to where `value` lies on its track (1..50).
    void slide(engine::Slider& slider, int value) {
        dragSlider(slider, static_cast<float>(value), 1);
        ASSERT_EQ(slider.value(), static_cast<float>(value));
    }
    // A whole-number sheet within 5 of the surface on show.
    std::pair<int, int> wrappingSheet() {
        const float A = game()->AreaofGift;
        for (int l = 1; l <= 50; ++l)
            for (int b = 1; b <= 50; ++b)
                if (Class9::judgeWrap(A, static_cast<float>(l * b)) == Class9::WrapVerdict::Wrapped)
                    return {l, b};
        ADD_FAILURE() << "no sheet wraps " << A;
        return {1, 1};
    }
    std::string verdict() { return component<engine::Text>("Verdict")->text; }
    size_t posts() { return app->server()->requestsTo(standin::Route::ResultPost).size(); }
};

TEST_P(GiftWrapRoad, AWrappedGiftWinsAndPostsOnce) {
    openChapter(9, "class9/surface_areas_and_volumes", "Surface Areas and Volumes", "asha9", "Asha@123",
                "SubmitButton");
    photograph("gift_start");
    c_M913_Manager* g = game();
    ASSERT_NE(g, nullptr);
    const auto [l, b] = wrappingSheet();
    slide(*g->wrapLength, l);
    slide(*g->wrapBreadth, b);
    EXPECT_EQ(component<engine::Text>("LengthSliderValue")->text, std::to_string(l));
    EXPECT_EQ(g->wl * g->wb, static_cast<float>(l * b));
    play(R"js([{"tap": "SubmitButton"}, {"wait": 1}])js");
    EXPECT_EQ(verdict(), "Good Job");
    photograph("gift_won");
    const auto saved = answeredPosts();
    ASSERT_EQ(saved.size(), 1u);
    const nlohmann::json& body = saved[0];
    EXPECT_EQ(body["data"]["gameId"], "90458");
    EXPECT_EQ(body["data"]["chapterName"], "Surface Areas and Volumes");
    EXPECT_EQ(body["data"]["status"], true);

    // The next stage, too much paper: the sheet halves, nothing more is sent.
    play(R"js([{"waitSeconds": 2}])js");
    EXPECT_FALSE(g->resultPanel->activeSelf());
    slide(*g->wrapLength, 50);
    slide(*g->wrapBreadth, 50);
    play(R"js([{"tap": "SubmitButton"}, {"wait": 1}])js");
    EXPECT_EQ(verdict(), "!!Too Much!!");
    photograph("gift_too_much");
    play(R"js([{"waitSeconds": 3}])js");
    EXPECT_EQ(posts(), 1u);

    // The learn scene and back: the game starts afresh and its scene posts its own first verdict.
    play(R"js([{"tap": "SwitchButton"}, {"waitFor": "GiftLearn", "timeout": 60}, {"wait": 2}])js");
    photograph("gift_learn_start");
    engine::GameObject* cylinder = world().find("CYLINDER");
    ASSERT_NE(cylinder, nullptr);
    tapWorld(cylinder->transform().position());
    play(R"js([{"waitSeconds": 4}])js");
    auto* learn = component<Class9::c_M913_Learn>("GiftLearn");
    ASSERT_TRUE(learn && learn->infoPanel && learn->infoPanel->activeSelf());
    EXPECT_NE(component<engine::Text>("InfoText")->text.find("2\u03c0rh"), std::string::npos);
    photograph("gift_learn");
    play(R"js([{"tap": "CloseButton"}, {"wait": 1}, {"tap": "SwitchButton"},
               {"waitFor": "GiftManager", "timeout": 60}, {"wait": 2}, {"tap": "SubmitButton"}, {"wait": 1}])js");
    EXPECT_TRUE(apptest::frameUntil(*app, [&] { return posts() == 2; })) << "the new scene's verdict";
}

INSTANTIATE_TEST_SUITE_P(BothSizes, GiftWrapRoad, ::testing::Values(Size{1280, 720}, Size{720, 1280}),
                         geometry_road::sizeName);

}  // namespace
