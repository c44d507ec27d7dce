// Grade 9 Sound through the real program at both screen sizes: from the chapter list, the ship glides
// to the lane of the lowest alien and the slider is set to that alien's wavelength until enough are
// destroyed: the win panel, time stopped, nothing posted. Then play again, a game lost to an alien at
// the base, try again, and leaving and coming back.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/app.h"
#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/slider.h"
#include "play/results/result_journal.h"
#include "science/physics/sound_shooter/sound_shooter.h"
#include "standin/server.h"
#include "tests/app/app_driver.h"
#include "tests/app/physics/physics_road.h"

namespace {

using physics_road::PhysicsRoad;
using physics_road::Size;
using namespace Class9::Sound9th;

using Sound9Road = PhysicsRoad;

// The alien nearest the base among those the ship can still shoot, or null when none.
Enemy* lowestAlien(orrery::App& app) {
    engine::GameObject* gun = app.world().find("GunPoint");
    const float above = gun ? gun->transform().position().y + 0.5f : -1e9f;
    Enemy* low = nullptr;
    for (Enemy* e : app.world().findObjectsOfType<Enemy>()) {
        const float y = e->transform().position().y;
        if (y > above && (!low || y < low->transform().position().y)) low = e;
    }
    return low;
}

bool shown(orrery::App& app, const char* name) {
    engine::GameObject* o = app.world().find(name);
    return o && o->activeInHierarchy();
}

TEST_P(Sound9Road, EnoughAliensShotWinStopTimeAndNothingIsPosted) {
    serve(9, "class9/sound_9", 90100);
    orrery::App app(scripted(chapterListSteps("asha9", "Asha@123", "StartPanelButton")));
    ASSERT_NO_FATAL_FAILURE(begin(app));
    ASSERT_EQ(app.world().scenes().activeSceneName(), "Sound9");
    play(app, shot("sound9_start") + R"js(, {"tap": "StartPanelButton"}, {"wait": 2})js");
    PlayerScript* ship = app.world().findObjectOfType<PlayerScript>();
    EnemySpawner* spawner = app.world().findObjectOfType<EnemySpawner>();
    ASSERT_TRUE(ship && spawner);
    ASSERT_TRUE(ship->Switch);

    bool shotAliens = false;
    // Until the win: a shot may also destroy a second alien of the same wavelength in its lane.
    for (int kills = 0; !shown(app, "WinPanel"); ++kills) {
        ASSERT_LT(kills, 3 * spawner->TotalEnemies) << "no win";
        ASSERT_TRUE(apptest::frameUntil(app, [&] {
            return lowestAlien(app) != nullptr || shown(app, "WinPanel");
        })) << "no alien came";
        if (shown(app, "WinPanel")) break;
        Enemy* target = lowestAlien(app);
        engine::Ref<engine::GameObject> alive(target->gameObject());
        // The wavelength as the student reads it: the reciprocal of the label, once the alien has drawn it.
        ASSERT_TRUE(apptest::frameUntil(app, [&] { return !alive || target->FrequencyText; }));
        if (!alive) continue;  // a shot still in the air got it first
        const float hertz = std::stof(target->FrequencyText->text);
        ASSERT_GT(hertz, 0.f) << target->FrequencyText->text;
        const float want = std::round(1.f / hertz);
        ASSERT_EQ(want, target->DyingWaveLength) << target->FrequencyText->text;
        // Glide to its side of the track (a released ship keeps going to the end).
        const bool right = alive->transform().position().x > 0.f;
        const float shipX = ship->PlayerRB->position().x;
        if (right != (shipX > 0.f) || std::fabs(shipX) < 1.f) {
            play(app, std::string(R"js({"hold": {"at": ")js") + (right ? "RightButton" : "LeftButton") +
                          R"js(", "frames": 3}})js");
            ASSERT_TRUE(apptest::frameUntil(app, [&] {
                return std::fabs(ship->PlayerRB->position().x) > ship->WalkableDistance - 0.05f;
            }));
        }
        slide(app, "WavelengthSlider", want);
        ASSERT_EQ(app.world().find("WavelengthSlider")->getComponent<engine::Slider>()->value(), want);
        if (!shotAliens && kills == 1) {
            play(app, R"js({"waitSeconds": 0.4}, )js" + shot("sound9_shooting"));
            shotAliens = true;
        }
        ASSERT_TRUE(apptest::frameUntil(app, [&] { return !alive || shown(app, "WinPanel"); }))
            << "alien " << kills << " lived on at " << (alive ? alive->transform().position().x : 0.f) << ", "
            << (alive ? alive->transform().position().y : 0.f) << " wavelength " << want << "; the ship at "
            << ship->PlayerRB->position().x << ", shots " << app.world().findObjectsOfType<Bullet>().size();
        ASSERT_FALSE(shown(app, "LosePanel")) << "lost at " << kills;
    }
    play(app, R"js({"waitFor": "WinPanel"}, {"wait": 2}, )js" + shot("sound9_won"));
    EXPECT_EQ(app.world().time().timeScale, 0.f);
    EXPECT_GE(std::stoi(apptest::textOf(app.world(), "ScoreText")), spawner->TotalEnemies);
    // Time stands still: the shots in the air (one every 0.3 s, each living 2 s) fly no farther.
    const auto shots = app.world().findObjectsOfType<Bullet>();
    ASSERT_FALSE(shots.empty());
    engine::Ref<engine::GameObject> inAir(shots[0]->gameObject());
    const engine::Vector3 before = inAir->transform().position();
    play(app, R"js({"wait": 30})js");
    ASSERT_TRUE(inAir);
    EXPECT_EQ(inAir->transform().position(), before);
    EXPECT_TRUE(shell::sentDataJournal().empty());
    EXPECT_TRUE(app.server()->requestsTo(standin::Route::ResultPost).empty());

    // Play again: the game afresh with time running; the ship stays in the middle,
    // where no lane runs, and an alien reaches the base.
    play(app, R"js({"tap": "WinPanelButton"}, {"waitFor": "StartPanelButton"}, {"wait": 3})js");
    EXPECT_EQ(app.world().time().timeScale, 1.f);
    EXPECT_EQ(apptest::textOf(app.world(), "ScoreText"), "0");
    EXPECT_EQ(apptest::textOf(app.world(), "HealthText"), "5");
    play(app, R"js({"tap": "StartPanelButton"}, {"wait": 2})js");
    play(app, R"js({"waitFor": "LosePanel", "timeout": 120}, {"wait": 2}, )js" + shot("sound9_lost"));
    EXPECT_FALSE(shown(app, "WinPanel"));
    play(app, R"js({"tap": "LosePanelButton"}, {"waitFor": "StartPanelButton"}, {"wait": 3})js");
    EXPECT_FALSE(shown(app, "LosePanel"));

    // Leaving for the subjects mid-game and coming back opens the chapter afresh.
    play(app, R"js({"tap": "StartPanelButton"}, {"waitSeconds": 2}, {"tap": "HomeButton"},
        {"waitFor": "SubjectCard(Clone)", "timeout": 60}, {"wait": 3})js");
    EXPECT_EQ(app.world().time().timeScale, 1.f);
    if (engine::GameObject* close = app.world().find("InstructionsCloseButton");
        close && close->activeInHierarchy())
        play(app, R"js({"tap": "InstructionsCloseButton"}, {"wait": 2})js");
    play(app,
         R"js({"tap": "SubjectCard(Clone)"}, {"waitFor": "ChapterCard(Clone)", "timeout": 60}, {"wait": 3},
        {"tap": "ChapterCard(Clone)"}, {"waitFor": "StartPanelButton", "timeout": 120}, {"wait": 3})js");
    EXPECT_EQ(app.world().scenes().activeSceneName(), "Sound9");
    EXPECT_EQ(apptest::textOf(app.world(), "ScoreText"), "0");
    EXPECT_TRUE(app.server()->requestsTo(standin::Route::ResultPost).empty());
}

const Size kSizes[] = {{1280, 720}, {720, 1280}};
INSTANTIATE_TEST_SUITE_P(Sizes, Sound9Road, ::testing::ValuesIn(kSizes), physics_road::sizeName);

}  // namespace
