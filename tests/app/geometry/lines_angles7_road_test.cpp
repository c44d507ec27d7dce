// The angle-value game through the real program in an offscreen window: a grade 7 student drags the
// handle to each asked angle up to ten points and sees the won panel, or answers wrong three times,
// sees the lost panel and a fresh game three seconds later, then leaves for the subjects and comes back.
// The header's switch leads on to the angle-pair game, its learn mode and back. Photographed at both
// sizes.

#include <algorithm>
#include <string>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "geometry_road.h"
#include "maths/geometry/angle_pairs/angle_pairs.h"
#include "maths/geometry/angle_values/angle_manager.h"
#include "play/results/result_journal.h"
#include "standin/server.h"
#include "world_slider_drag.h"

namespace {

using geometry_road::Size;

class AngleValuesRoad : public geometry_road::Road {
  protected:
    void open() {
        openChapter(7, "class7/lines_and_angles_7", "Lines and Angles", "isha7", "Isha@123", "AngleManager");
        manager = app->world().find("AngleManager")->getComponent<Class7::AngleManager>();
        ASSERT_NE(manager, nullptr);
        slider = manager->AngleSlider.get();
        ASSERT_NE(slider, nullptr);
    }
    // Drags the handle from where it stands to where it reads `value`, and lets go.
    void answer(int value) { play(geometry_road::worldSliderDrag(*slider, value)); }
    Class7::AngleManager* manager = nullptr;
    Class7::Slidermath* slider = nullptr;
};

TEST_P(AngleValuesRoad, TenRightAnglesWin) {
    open();
    engine::World& w = app->world();
    photograph("angles7_start");
    for (int i = 0; i < 10; ++i) {
        const int kind = manager->kind();
        const int want =
            manager->AngleTwoInDegrees == -1 ? 180 - manager->AngleOneInDegrees : manager->AngleTwoInDegrees;
        answer(want);
        ASSERT_EQ(manager->Score, i + 1)
            << "kind " << kind << ", answered " << want << ", read " << manager->PlayerInput;
    }
    engine::GameObject* won = w.find("youWonPanel");
    ASSERT_TRUE(won && won->activeInHierarchy());
    photograph("angles7_won");
    const auto records = loggedResults();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["data"]["gameId"], "70451");
    EXPECT_EQ(records[0]["data"]["chapterName"], "Lines and Angles");
    EXPECT_EQ(records[0]["data"]["status"], true);
    ASSERT_EQ(shell::sentDataJournal().size(), 1u);
    EXPECT_TRUE(shell::sentDataJournal()[0].won);
    EXPECT_TRUE(app->server()->requestsTo(standin::Route::ResultPost).empty());
}

TEST_P(AngleValuesRoad, ThreeWrongAnglesLoseThenANewGameStarts) {
    open();
    engine::World& w = app->world();
    for (int i = 0; i < 3; ++i) {
        // Zero degrees answers no question; a drag to the far end answers none of those either.
        const int wrong = manager->AngleTwoInDegrees == slider->Max ? 0 : slider->Max;
        answer(wrong);
        ASSERT_EQ(manager->_Health, 2 - i);
        // A wrong answer keeps the question and the student's angle as opened.
        if (i == 0) {
            EXPECT_EQ(manager->Angles[1]->AngleValue, wrong);
            photograph("angles7_wrong");
        }
    }
    engine::GameObject* lost = w.find("youLostPanel");
    ASSERT_TRUE(lost && lost->activeInHierarchy());
    photograph("angles7_lost");
    const auto records = loggedResults();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["data"]["status"], false);
    play(R"js([{"waitSeconds": 3.5}])js");
    EXPECT_FALSE(lost->activeInHierarchy());
    EXPECT_EQ(manager->_Health, 3);
    EXPECT_EQ(manager->Score, 0);
    // The new game plays on; the poster already sent this scene's one result.
    answer(manager->AngleTwoInDegrees == -1 ? 1 : manager->AngleTwoInDegrees);
    EXPECT_EQ(manager->Score, 1);
    EXPECT_EQ(loggedResults().size(), 1u);

    // Leaving for the subjects and coming back opens a fresh game whose end is posted again.
    play(R"js([{"tap": "HomeButton"}, {"waitFor": "SubjectCard(Clone)", "timeout": 60}, {"wait": 3},
               {"tapText": "Maths"}, {"waitFor": "ChapterCard(Clone)", "timeout": 60}, {"wait": 3},
               {"tapText": "Lines and Angles"}, {"waitFor": "AngleManager", "timeout": 120}, {"wait": 5}])js");
    manager = w.find("AngleManager")->getComponent<Class7::AngleManager>();
    ASSERT_NE(manager, nullptr);
    slider = manager->AngleSlider.get();
    EXPECT_EQ(manager->Score, 0);
    EXPECT_EQ(manager->_Health, 3);
    for (int i = 0; i < 3; ++i) answer(manager->AngleTwoInDegrees == slider->Max ? 0 : slider->Max);
    EXPECT_TRUE(w.find("youLostPanel")->activeInHierarchy());
    const auto again = loggedResults();
    ASSERT_EQ(again.size(), 2u);
    EXPECT_EQ(again[1]["data"]["status"], false);
    EXPECT_TRUE(app->server()->requestsTo(standin::Route::ResultPost).empty());
}

// A point inside an angle's sector: the mean of its collider's corners, in world space.
engine::Vector3 inside(engine::GameObject& angle) {
    auto* collider = angle.getComponent<engine::MeshCollider>();
    engine::Vector3 sum = engine::Vector3::zero();
    for (const auto& v : collider->vertices()) sum = sum + v;
    sum = sum * (1.f / static_cast<float>(collider->vertices().size()));
    const engine::Vector3 sc = angle.transform().localScale;
    return angle.transform().position() + engine::Vector3(sum.x * sc.x, sum.y * sc.y, sum.z * sc.z);
}

TEST_P(AngleValuesRoad, ThePairGameAndItsLearnModeFromTheSwitchButton) {
    open();
    engine::World& w = app->world();
    play(R"js([{"tap": "SwitchButton"}, {"waitFor": "ChoiceManager", "timeout": 60}, {"wait": 5}])js");
    auto* pairs = w.find("ChoiceManager")->getComponent<Class7::ChoiceManager>();
    ASSERT_NE(pairs, nullptr);
    photograph("pairs7_start");
    auto angleNumbered = [&](int n) { return w.find("Angle" + std::to_string(n)); };
    // Two wrong taps (the big angle itself), then twenty right ones: the win is posted, play goes on.
    for (int i = 0; i < 2; ++i) tapWorld(inside(*angleNumbered(pairs->enlarged()->SelfID)));
    EXPECT_EQ(pairs->Health, 1);
    for (int i = 0; i < 20; ++i) {
        Class7::AngleID* big = pairs->enlarged();
        ASSERT_NE(big, nullptr);
        const int partner = big->AnglesTypeArray[static_cast<size_t>(pairs->AngleTypeChoice)];
        tapWorld(inside(*angleNumbered(partner)));
        ASSERT_EQ(pairs->Score, i + 1) << "partner " << partner << " of " << big->SelfID;
    }
    EXPECT_FALSE(pairs->LostPanel->activeInHierarchy());
    photograph("pairs7_twenty");
    const auto records = loggedResults();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["data"]["gameId"], "70451");
    EXPECT_EQ(records[0]["data"]["status"], true);
    // The last life: the lost panel, and play again.
    const int big = pairs->enlarged()->SelfID;
    tapWorld(inside(*angleNumbered(big)));
    ASSERT_TRUE(pairs->LostPanel->activeInHierarchy())
        << "tapped " << big << ", health " << pairs->Health << ", score " << pairs->Score;
    photograph("pairs7_lost");
    EXPECT_EQ(loggedResults().size(), 1u) << "the scene's one result went already";
    play(R"js([{"tap": "ReplayButton"}, {"wait": 3}])js");
    EXPECT_FALSE(pairs->LostPanel->activeInHierarchy());
    EXPECT_EQ(pairs->Health, 3);

    // On to the learn mode: a kind, an angle under the pointer, its partner grown with it.
    play(R"js([{"tap": "SwitchButton"}, {"waitFor": "AngleDecider", "timeout": 60}, {"wait": 5},
               {"tap": "AlternateInteriorButton"}, {"wait": 3}])js");
    EXPECT_EQ(Class7::AngleDecider::Instance()->DecidedAngle, 1);
    const engine::Vector3 at = engine::Camera::main()->worldToScreenPoint(inside(*angleNumbered(3)));
    play("[{\"hold\": {\"at\": [" + std::to_string(at.x) + ", " + std::to_string(at.y) +
         "], \"frames\": 3}}]");
    EXPECT_GT(angleNumbered(6)->transform().localScale.x, 0.5f) << "3 and 6 are alternate interior angles";
    photograph("pairs7_learn");
    // And back to the angle-value game.
    play(
        R"js([{"tap": [5, 5]}, {"wait": 2}, {"tap": "SwitchButton"}, {"waitFor": "AngleManager", "timeout": 60},
               {"wait": 5}])js");
    EXPECT_NE(w.find("AngleManager"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(BothSizes, AngleValuesRoad, ::testing::Values(Size{1280, 720}, Size{720, 1280}),
                         geometry_road::sizeName);

}  // namespace
