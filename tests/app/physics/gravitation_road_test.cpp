// The gravitation chapter through the real program, at a landscape and a portrait size: the
// student reads the height, works out the velocity that reaches it, rolls the ball onto that
// platform with the sideways controls and jumps; the boarded helicopter's win reaches the stand-in
// and the scene comes back with a new question. Then a wrong platform, and leaving and coming back.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/app.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen_rect.h"
#include "science/physics/balloon_hail/balloon_hail.h"
#include "science/physics/gravitation_jumps/gravitation_jumps.h"
#include "standin/server.h"
#include "tests/app/app_driver.h"
#include "tests/app/physics/physics_road.h"

namespace {

using physics_road::PhysicsRoad;
using physics_road::q;
using Size = apptest::ScreenSize;
constexpr auto sizeName = apptest::screenSizeName;

const char* const kPlatforms[] = {"PlatformA", "PlatformB", "PlatformC"};

class GravitationRoad : public PhysicsRoad {
  protected:
    // An object by name, inactive ones too.
    static engine::GameObject* any(orrery::App& app, const std::string& name) {
        for (engine::GameObject* root : app.world().roots())
            if (root)
                if (engine::GameObject* o = root->findDescendant(name)) return o;
        ADD_FAILURE() << "no object " << name;
        return nullptr;
    }
    static bool shown(orrery::App& app, const std::string& name) {
        engine::GameObject* o = any(app, name);
        return o && o->activeInHierarchy();
    }
    static Class9::ballmovement* ball(orrery::App& app) {
        engine::GameObject* o = app.world().find("Ball");
        return o ? o->getComponent<Class9::ballmovement>() : nullptr;
    }
    static std::string label(orrery::App& app, const std::string& object) {
        engine::GameObject* o = app.world().find(object);
        auto* t = o ? o->getComponentInChildren<engine::TextMesh>() : nullptr;
        return t ? t->text : "<none>";
    }
    // The velocity that reaches the height shown, v = sqrt(2 g h), as the labels write it.
    static std::string rightVelocity(orrery::App& app) {
        const float h = std::stof(label(app, "HeightText"));
        return std::to_string(static_cast<int>(std::lround(std::sqrt(20.f * h))));
    }
    // Rolls the ball with the sideways controls until it stands on the platform.
    void rollOnto(orrery::App& app, const std::string& platform) {
        const float target = at(app, platform).x;
        for (int tries = 0; tries < 40; ++tries) {
            const float dx = target - at(app, "Ball").x;
            if (std::abs(dx) < 0.6f) break;
            const int frames = std::clamp(static_cast<int>(std::abs(dx) * 8.f), 3, 30);
            play(app, "{\"hold\": {\"at\": " + q(dx > 0 ? "RightButton" : "LeftButton") +
                          ", \"frames\": " + std::to_string(frames) + "}}, {\"wait\": 60}");
        }
        play(app, "{\"wait\": 30}");
        ASSERT_LT(std::abs(target - at(app, "Ball").x), 1.2f);
        ASSERT_TRUE(ball(app)->ifjump);
        ASSERT_EQ(ball(app)->platform->name, platform);
    }
    // Waits until the scene has come back with a ball that has not jumped.
    static bool reloaded(orrery::App& app) {
        return apptest::frameUntil(app, [&] {
            engine::GameObject* o = app.world().find("Ball");
            return o && o->activeInHierarchy() && !ball(app)->hascompleted;
        });
    }
};

TEST_P(GravitationRoad, TheRightPlatformBoardsTheHelicopterAndPostsWon) {
    apptest::LogCapture logCapture;
    // Listed first (the list goes by id); the poster's game id stays the chapter's own.
    serve(9, "class9/gravitation", 90100);
    orrery::App app(scripted(chapterListSteps("asha9", "Asha@123", "Ball")));
    ASSERT_NO_FATAL_FAILURE(begin(app, true));
    ASSERT_EQ(app.world().scenes().activeSceneName(), "Gravitation_AR");
    play(app, shot("gravitation_start"));

    // A jump from the start pad does nothing.
    play(app, R"js({"tap": "JumpButton"}, {"wait": 30})js");
    EXPECT_FALSE(ball(app)->hascompleted);

    // The height shown gives the velocity; one platform at least is labelled with it.
    std::string right;
    const std::string v = rightVelocity(app);
    for (const char* p : kPlatforms)
        if (label(app, p) == v) right = p;
    ASSERT_FALSE(right.empty()) << "no platform shows " << v;
    ASSERT_NO_FATAL_FAILURE(rollOnto(app, right));
    play(app, shot("gravitation_on_platform") + R"js(, {"tap": "JumpButton"})js");
    ASSERT_TRUE(apptest::frameUntil(app, [&] { return shown(app, "PlayerCopter"); }));
    play(app, "{\"wait\": 60}, " + shot("gravitation_boarded"));
    EXPECT_FALSE(shown(app, "BrokenCopter"));

    ASSERT_TRUE(postAnswered(app));
    auto sent = posts(app);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["data"]["status"], true);
    EXPECT_EQ(sent[0]["data"]["gameId"], "90102");
    EXPECT_EQ(sent[0]["data"]["chapterName"], "Gravitation");

    // A new question after the reload, then a wrong platform: lost, and the scene comes back again.
    ASSERT_TRUE(reloaded(app));
    play(app, "{\"wait\": 10}, " + shot("gravitation_new_question"));
    std::string wrong;
    for (int attempt = 0; attempt < 4 && wrong.empty(); ++attempt) {
        const std::string now = rightVelocity(app);
        for (const char* p : kPlatforms)
            if (label(app, p) != now) wrong = p;
        if (!wrong.empty()) break;
        // Every platform is right this time: win it and take the next question.
        ASSERT_NO_FATAL_FAILURE(rollOnto(app, kPlatforms[1]));
        play(app, R"js({"tap": "JumpButton"})js");
        ASSERT_TRUE(reloaded(app));
    }
    ASSERT_FALSE(wrong.empty());
    const bool tooHigh = std::stof(label(app, wrong)) > std::stof(rightVelocity(app));
    const size_t before = posts(app).size();
    ASSERT_NO_FATAL_FAILURE(rollOnto(app, wrong));
    play(app, R"js({"tap": "JumpButton"}, {"wait": 90})js");
    EXPECT_EQ(shown(app, "BrokenCopter"), tooHigh);
    EXPECT_FALSE(shown(app, "PlayerCopter"));
    play(app, shot(tooHigh ? "gravitation_broken" : "gravitation_short"));
    ASSERT_TRUE(apptest::frameUntil(app, [&] { return posts(app).size() == before + 1; }));
    EXPECT_EQ(posts(app).back()["data"]["status"], false);
    ASSERT_TRUE(reloaded(app));

    // Leaving for the home screen and coming back opens a fresh game.
    play(app, R"js({"tap": "HomeButton"}, {"waitFor": "SubjectCard(Clone)", "timeout": 60}, {"wait": 3},
        {"tap": "SubjectCard(Clone)"}, {"waitFor": "ChapterCard(Clone)", "timeout": 60}, {"wait": 3},
        {"tap": "ChapterCard(Clone)"}, {"waitFor": "Ball", "timeout": 120}, {"wait": 5})js");
    ASSERT_EQ(app.world().scenes().activeSceneName(), "Gravitation_AR");
    EXPECT_FALSE(ball(app)->hascompleted);
    play(app, shot("gravitation_again"));
    EXPECT_EQ(posts(app).size(), before + 1);

    // The navigator's button to the balloon game: the story is typed, then the hail falls.
    play(app, R"js({"tap": "BalloonButton"}, {"waitFor": "TutorialPanel", "timeout": 60}, {"wait": 5})js");
    ASSERT_EQ(app.world().scenes().activeSceneName(), "Balloon_Hail");
    play(app, shot("balloon_tutorial") + R"js(, {"tap": "OkButton"}, {"waitSeconds": 3})js");
    ASSERT_TRUE(shown(app, "StoryBox1"));
    const std::string typed = apptest::textOf(app.world(), "StoryText");
    EXPECT_GT(typed.size(), 10u);
    const auto& story = app.world().find("Story")->getComponent<Class9::textanim>()->_dialog;
    EXPECT_EQ(story[0].dialogue.rfind(typed, 0), 0u) << typed;
    play(app, shot("balloon_story"));
    ASSERT_TRUE(apptest::frameUntil(app, [&] { return shown(app, "HailNotice"); }));
    ASSERT_TRUE(apptest::frameUntil(app, [&] {
        for (auto* stone : app.world().findObjectsOfType<Class9::Stonehales>())
            if (stone->gameObject().activeInHierarchy() && stone->transform().position().y < 9.f) return true;
        return false;
    }));
    play(app, "{\"wait\": 2}, " + shot("balloon_hail"));
    EXPECT_EQ(apptest::textOf(app.world(), "HealthText").rfind("Health: ", 0), 0u);

    // The hail stops here and the stones in the air go, so that only the hill decides what
    // follows: where the hail falls is drawn at random, and a long wait could lose by it.
    auto* balloon = app.world().find("Balloon")->getComponent<Class9::flying>();
    app.world().find("HailSpawner")->getComponent<Class9::stones>()->cancelInvoke();
    for (auto* stone : app.world().findObjectsOfType<Class9::Stonehales>())
        stone->gameObject().setActive(false);
    play(app, R"js({"waitSeconds": 3})js");
    const int health = balloon->healthval;
    ASSERT_GT(health, 0);

    // Down to the lowest level and into the left hill: the lose panel, no post; then "Try again".
    const engine::Rect track = engine::screenRect(*app.world().find("LevelSlider"));
    play(app, "{\"drag\": {\"from\": \"Handle\", \"to\": [" + std::to_string(track.xMin() - 20.f) + ", " +
                  std::to_string(track.center().y) + "], \"frames\": 20}}, {\"waitSeconds\": 3}");
    EXPECT_TRUE(shown(app, "LookLow"));
    play(app, shot("balloon_low"));
    ASSERT_TRUE(shown(app, "PlayPanel"));
    const size_t beforeHill = posts(app).size();
    for (int i = 0; i < 20 && shown(app, "PlayPanel"); ++i)
        play(app, R"js({"hold": {"at": "LeftButton", "frames": 30}}, {"wait": 10})js");
    ASSERT_TRUE(apptest::frameUntil(app, [&] { return shown(app, "LosePanel"); }));
    play(app, shot("balloon_lost"));
    EXPECT_LT(at(app, "Balloon").x, -4.f);
    EXPECT_EQ(balloon->healthval, health);
    play(app, R"js({"waitSeconds": 2})js");
    EXPECT_EQ(posts(app).size(), beforeHill);
    play(app, R"js({"tap": "TryAgainButton"}, {"waitFor": "TutorialPanel", "timeout": 60}, {"wait": 5})js");
    EXPECT_EQ(app.world().scenes().activeSceneName(), "Balloon_Hail");
    EXPECT_FALSE(shown(app, "LosePanel"));
    EXPECT_EQ(apptest::textOf(app.world(), "HealthText"), "Health: \u2590\u2590\u2590");
}

const Size kSizes[] = {{1280, 720}, {720, 1280}};
INSTANTIATE_TEST_SUITE_P(Sizes, GravitationRoad, ::testing::ValuesIn(kSizes), sizeName);

}  // namespace
