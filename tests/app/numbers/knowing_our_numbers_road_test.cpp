// Grade 6's Knowing Our Numbers through the real program in an offscreen window: the student opens
// the chapter from the chapter list, reads the learn row laid out in order, then plays the ordering
// game: a check with empty slots loses, the panel button starts over, and every piece dragged onto
// the slot of its value wins. The menu leads to the chapter's other scenes, and the game opened
// again starts fresh. With the student's token set, both verdicts reach the stand-in. Photographed
// at both sizes.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app_driver.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/preferences.h"
#include "grade_chapter_road.h"
#include "maths/numbers/common/panels.h"
#include "maths/numbers/number_order/number_order.h"
#include "play/results/results_token.h"
#include "play/session/user_details.h"
#include "standin/server.h"

namespace {

using Class6::AscendingDescending;
using Class6::AscendingDescendingLearn;
using Class6::NumberContainer;
using Class6::selectNumbers;

class KnowingOurNumbersRoad : public apptest::GradeChapterRoad {
  protected:
    void afterLogin(int) override { postWithTheStudentsToken(Class6::resultsToken); }
    AscendingDescending* game() { return component<AscendingDescending>("AscendingDescending"); }
    static std::string pixel(const engine::Vector3& p) {
        const engine::Vector3 s = engine::Camera::main()->worldToScreenPoint(p);
        return "[" + std::to_string(s.x) + ", " + std::to_string(s.y) + "]";
    }
    std::string panel() { return numbers::panelText(game()->resultPanel.get()); }
    void openGame() {
        play(
            R"js([{"tap": "PlayButton"}, {"waitFor": "AscendingDescending", "timeout": 60}, {"wait": 5}])js");
        ASSERT_NE(game(), nullptr);
    }
    // The panel's button, then the pieces and slots in place.
    void startRow() {
        play(R"js([{"tap": "ResultButton"}, {"wait": 5}])js");
        ASSERT_FALSE(game()->numberContainer.empty());
    }
    // Every piece dragged in front of a free slot expecting its value, lifted as the drag lifts it.
    void placeAll() {
        AscendingDescending* m = game();
        std::vector<bool> taken(m->cubeContainer.size(), false);
        for (const auto& piece : m->numberContainer) {
            const int value = piece->getComponent<NumberContainer>()->number;
            const float z = piece->getComponent<selectNumbers>()->initpos.z - 1.f;
            for (size_t j = 0; j < m->cubeContainer.size(); ++j) {
                engine::GameObject& slot = *m->cubeContainer[j];
                if (taken[j] || slot.getComponent<NumberContainer>()->number != value) continue;
                taken[j] = true;
                const engine::Vector3 s = slot.transform().position();
                play("[{\"drag\": {\"from\": " + pixel(piece->transform().position()) + ", \"to\": " +
                     pixel(engine::Vector3(s.x, s.y, z)) + ", \"frames\": 15}}, {\"wait\": 3}]");
                EXPECT_EQ(slot.getComponent<NumberContainer>()->correct_no, value) << "slot " << j;
                break;
            }
        }
    }
    std::vector<int> learnRow() {
        auto* l = component<AscendingDescendingLearn>("LearnRow");
        std::vector<std::pair<float, int>> at;
        for (size_t i = 0; i < l->gameObject().childCount(); ++i) {
            engine::GameObject& p = l->gameObject().child(i);
            at.emplace_back(p.transform().position().x, p.getComponent<NumberContainer>()->number);
        }
        std::sort(at.begin(), at.end());
        std::vector<int> v;
        for (const auto& [x, n] : at) v.push_back(n);
        return v;
    }
};

TEST_P(KnowingOurNumbersRoad, ALossThenAWinInOrderAndTheMenuAround) {
    start(6, "knowing_our_numbers", "Knowing Our Numbers", "kabir6", "Kabir@123", "LearnButton", "Maths",
          60411);
    EXPECT_EQ(world().scenes().activeSceneName(), "KnowingOurNumbers");
    photograph("knowing_menu");

    // The learn row, laid out again in ascending order from the drop-down.
    play(R"js([{"tap": "LearnButton"}, {"waitFor": "LearnRow", "timeout": 60}, {"wait": 5}])js");
    photograph("knowing_learn");
    std::vector<int> up = learnRow();
    std::sort(up.begin(), up.end());
    play(R"js([{"tap": "OrderDropdown"}, {"wait": 3}, {"tapText": "Ascending"}, {"wait": 3}])js");
    EXPECT_EQ(learnRow(), up);
    photograph("knowing_learn_ascending");
    play(R"js([{"tap": "MenuButton"}, {"waitFor": "PlayButton", "timeout": 60}, {"wait": 3}])js");

    // The other scenes of the chapter open from the menu and lead back to it.
    for (const char* scene : {"AddClass3", "AddClass4", "SubClass3", "SubClass4", "WordProblem"}) {
        SCOPED_TRACE(scene);
        play(std::string(R"js([{"tap": ")js") + scene + R"js(Button"}, {"wait": 5}])js");
        ASSERT_TRUE(apptest::frameUntil(*app_, [&] { return world().scenes().activeSceneName() == scene; }));
        play(
            R"js([{"wait": 3}, {"tap": "MenuButton"}, {"waitFor": "PlayButton", "timeout": 60}, {"wait": 3}])js");
    }

    // A check with every slot empty loses.
    openGame();
    EXPECT_TRUE(panel().find("Sorting these elements into") == 0) << panel();
    photograph("knowing_question");
    startRow();
    photograph("knowing_row");
    play(
        R"js([{"tap": "CheckButton"}, {"waitForText": "Oops !! Try Again...", "timeout": 60}, {"wait": 2}])js");
    photograph("knowing_lost");
    auto posts = postsAnswered(1);
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0]["data"]["status"], false);
    EXPECT_EQ(posts[0]["data"]["gameId"], "60411");

    // The panel button now starts over, and every piece on its slot wins.
    play(R"js([{"tap": "ResultButton"}, {"wait": 5}])js");
    ASSERT_TRUE(apptest::frameUntil(*app_, [&] {
        AscendingDescending* m = game();
        return m && m->isStart && m->resultPanel->activeSelf();
    })) << "no fresh question after the loss";
    startRow();
    placeAll();
    photograph("knowing_placed");
    play(R"js([{"tap": "CheckButton"}, {"waitForText": "Well Done", "timeout": 60}, {"wait": 2}])js");
    photograph("knowing_won");
    posts = postsAnswered(2);
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts[1]["data"]["status"], true);
    EXPECT_EQ(posts[1]["data"]["gameId"], "60411");
    EXPECT_EQ(posts[1]["data"]["chapterName"], "Knowing Our Numbers");

    // Away to the menu and back: a fresh question, nothing posted.
    play(R"js([{"tap": "MenuButton"}, {"waitFor": "PlayButton", "timeout": 60}, {"wait": 3}])js");
    openGame();
    EXPECT_TRUE(game()->isStart);
    EXPECT_TRUE(game()->numberContainer.empty());
    EXPECT_EQ(app_->server()->requestsTo(standin::Route::ResultPost).size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(BothSizes, KnowingOurNumbersRoad,
                         ::testing::Values(apptest::ScreenSize{1280, 720}, apptest::ScreenSize{720, 1280}),
                         apptest::screenSizeName);

}  // namespace
