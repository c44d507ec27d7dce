// Grade 9's Euclid chapter through the real program in an offscreen window: the grade 9 student
// opens the chapter from the chapter list, links every term's arrow to its meaning, submits and sees
// "YOU WIN" with the one won post at the stand-in; replays, swaps two links and loses; leaves for the
// learn pages, reads them to the end and comes back to a fresh board. Photographed at both sizes.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app_driver.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "geometry_road.h"
#include "maths/geometry/euclid_links/euclid_links.h"
#include "standin/server.h"

namespace {

using Class9::c_Linkscript;
using Class9::c_M95_Manager;
using engine::Vector3;
using geometry_road::Size;

const char* const kChapter = "Introduction to Euclid's Geometry";
const std::vector<std::string> kTerms = {"Point", "Line", "Surface", "Axiom", "Postulate", "Theorem"};

class EuclidRoad : public geometry_road::Road {
  protected:
    c_M95_Manager* manager() { return component<c_M95_Manager>("EuclidManager"); }
    c_Linkscript* handle(const std::string& term) { return component<c_Linkscript>("Handle" + term); }
    std::string px(const Vector3& world) {
        const Vector3 p = engine::Camera::main()->worldToScreenPoint(world);
        return "[" + std::to_string(p.x) + ", " + std::to_string(p.y) + "]";
    }
    // Drags a term's arrow onto the meaning box of `onto`'s term.
    void link(const std::string& term, const std::string& onto) {
        c_Linkscript* h = handle(term);
        ASSERT_NE(h, nullptr);
        const Vector3 box = handle(onto)->CorrectLink->parent()->transform().position();
        play("[{\"drag\": {\"from\": " + px(h->transform().position()) + ", \"to\": " + px(box) +
             ", \"frames\": 12}}, {\"wait\": 3}]");
    }
    std::string panelText() {
        return manager()->gameOverPanel->getComponentInChildren<engine::Text>(true)->text;
    }
    size_t logLines(const std::string& text) const {
        size_t n = 0;
        for (const auto& line : log_.sink->lines())
            if (line.level == engine::LogLevel::Info && line.text == text) ++n;
        return n;
    }
};

TEST_P(EuclidRoad, EveryTermLinkedRightWinsThenALossTheLearnPagesAndBack) {
    openChapter(9, "class9/introduction_to_euclids_geometry", kChapter, "asha9", "Asha@123", "SubmitButton");
    ASSERT_NE(manager(), nullptr);
    photograph("euclid_start");

    // Five linked: Submit does nothing yet.
    for (size_t i = 0; i + 1 < kTerms.size(); ++i) link(kTerms[i], kTerms[i]);
    play(R"js([{"tap": "SubmitButton"}, {"wait": 3}])js");
    EXPECT_FALSE(manager()->gameOverPanel->activeInHierarchy());
    link(kTerms.back(), kTerms.back());
    for (const std::string& term : kTerms) ASSERT_TRUE(handle(term)->linked()) << term;
    photograph("euclid_linked");
    play(R"js([{"tap": "SubmitButton"}, {"wait": 3}])js");
    ASSERT_TRUE(manager()->gameOverPanel->activeInHierarchy());
    EXPECT_EQ(panelText(), "YOU WIN");
    EXPECT_EQ(logLines("WIN"), 1u);
    photograph("euclid_won");
    const auto saved = answeredPosts();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0]["data"]["gameId"], "90452");
    EXPECT_EQ(saved[0]["data"]["chapterName"], kChapter);
    EXPECT_EQ(saved[0]["data"]["status"], true);

    // Replay: a fresh board, where two swapped links lose and post the scene's own result.
    play(R"js([{"tap": "ReplayButton"}, {"wait": 5}, {"waitFor": "EuclidManager"}, {"wait": 3}])js");
    ASSERT_NE(manager(), nullptr);
    EXPECT_FALSE(manager()->gameOverPanel->activeInHierarchy());
    for (const std::string& term : kTerms) ASSERT_FALSE(handle(term)->linked()) << term;
    for (const std::string& term : kTerms)
        link(term, term == "Axiom" ? "Theorem" : term == "Theorem" ? "Axiom" : term);
    play(R"js([{"tap": "SubmitButton"}, {"wait": 3}])js");
    EXPECT_EQ(panelText(), "YOU LOSE");
    EXPECT_EQ(logLines("LOSE"), 1u);
    photograph("euclid_lost");
    ASSERT_TRUE(apptest::frameUntil(
        *app, [&] { return app->server()->requestsTo(standin::Route::ResultPost).size() >= 2; }));
    const auto posts = app->server()->requestsTo(standin::Route::ResultPost);
    EXPECT_EQ(nlohmann::json::parse(posts[1].body)["data"]["status"], false);

    // Away to the learn pages, to their last page, and back to a fresh board.
    play(R"js([{"tap": "SwitchButton"}, {"waitFor": "EuclidLearn", "timeout": 60}, {"wait": 5}])js");
    auto* learn = component<Class9::c_M95_Learn>("EuclidLearn");
    ASSERT_NE(learn, nullptr);
    photograph("euclid_learn_first");
    for (size_t i = 1; i < learn->learnData.size(); ++i) {
        play(R"js([{"tap": "NextButton"}, {"wait": 2}])js");
        if (i == 6) photograph("euclid_learn_parallel");
    }
    EXPECT_EQ(learn->count, static_cast<int>(learn->learnData.size()) - 1);
    photograph("euclid_learn_last");
    play(R"js([{"tap": "SwitchButton"}, {"waitFor": "EuclidManager", "timeout": 60}, {"wait": 5}])js");
    ASSERT_NE(manager(), nullptr);
    EXPECT_FALSE(manager()->gameOverPanel->activeInHierarchy());
    for (const std::string& term : kTerms) EXPECT_FALSE(handle(term)->linked()) << term;
    EXPECT_EQ(app->server()->requestsTo(standin::Route::ResultPost).size(), 2u) << "leaving posts nothing";
}

INSTANTIATE_TEST_SUITE_P(BothSizes, EuclidRoad, ::testing::Values(Size{1280, 720}, Size{720, 1280}),
                         geometry_road::sizeName);

}  // namespace
