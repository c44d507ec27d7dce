/*
 * Plays the sound shooter scene by calling its components, setting their public fields and
 * stepping time. The ship's shots carry the slider's wavelength and kill aliens of the same one,
 * while the mother ship's blasts cost health when they are loud. The tests share one scene, so
 * each first quiets what it does not examine, by turning a Switch off or making an interval a
 * million seconds long. Shots outlive the moment they are fired, so a test holds fire before it
 * places an alien. The score is static in Bullet and not tied to an object in the scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>

#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "science/physics/register_physics.h"
#include "science/physics/sound_shooter/sound_shooter.h"
#include "tests/kit/support/activity_harness.h"

namespace {

using namespace Class9::Sound9th;

// Opens the scene for each test and keeps pointers to the three parts that drive it. They point
// into the loaded scene, so they must not be used after the retry button has reloaded it.
class SoundShooter : public ::testing::Test {
  protected:
    void SetUp() override {
        registerPhysicsActivityComponents(engine::registry());
        ASSERT_TRUE(a.addChapter("class9/sound_9"));
        a.world().scenes().setBundleScenes({"Sound9"});
        log = std::make_shared<engine::CaptureSink>();
        // Added before the scene opens, so messages from loading are captured as well.
        engine::log::addSink(log);
        ASSERT_TRUE(a.open("Sound9"));
        ship = a.object("Ship")->getComponent<PlayerScript>();
        spawner = a.object("EnemySpawner")->getComponent<EnemySpawner>();
        mother = a.object("MotherShip")->getComponent<ShipShootingSystem>();
        ASSERT_TRUE(ship && spawner && mother);
    }
    void TearDown() override { engine::log::removeSink(log); }

    // Presses the button through its component, without a pointer. Until the start panel is closed
    // this way the ship does not fire, unless a test sets its Switch itself.
    void start() { a.object("StartPanelButton")->getComponent<engine::Button>()->press(); }
    void setWavelength(float w) { a.object("WavelengthSlider")->getComponent<engine::Slider>()->setValue(w); }
    bool shown(const std::string& name) { return a.object(name)->activeSelf(); }
    std::string uiText(const std::string& name) { return a.object(name)->getComponent<engine::Text>()->text; }
    // An alien that stays where it is put and dies to `wavelength` (its label drawn from that range).
    // Call with no shot in the air, or it may be gone at once.
    Enemy* alienAt(const engine::Vector3& at, int wavelength) {
        // Changes the template itself, not the copy, so the wavelength and the zero speed stay on
        // Alien0 after the call.
        engine::GameObject* tpl = a.object("Alien0");
        tpl->getComponent<Enemy>()->MinWavelength = wavelength;
        // The upper end is not drawn: with 2 the range is 2 up to but not including 3, which
        // leaves just 2.
        tpl->getComponent<Enemy>()->MaxWavelength = wavelength + 1;
        tpl->getComponent<Enemy>()->Speed = 0.f;
        engine::GameObject& o = a.world().instantiate(*tpl, at, engine::Quaternion::identity());
        o.setActive(true);
        // The reference turns false when its object is destroyed, so an alien shot during the next
        // frame is reported instead of being read through a dead pointer.
        engine::Ref<engine::GameObject> made(o);
        a.frames();
        EXPECT_TRUE(made) << "a shot already in the air met the new alien";
        return made ? made->getComponent<Enemy>() : nullptr;
    }
    // Aliens that are inactive, or sit under an inactive parent, are left out of the count.
    int liveAliens() {
        int n = 0;
        for (Enemy* e : a.world().findObjectsOfType<Enemy>())
            n += e->gameObject().activeInHierarchy() ? 1 : 0;
        return n;
    }
    // Stops firing until every shot in the air is gone.
    void holdFire() {
        ship->Switch = false;
        // A shot is gone by about 2.1 seconds after it left, so 2.2 is enough for the last one
        // fired.
        a.seconds(2.2f);
    }
    // Shots leave far to the side, so no blast meets one on its way to the ship.
    void gunAside() { a.object("GunPoint")->transform().localPosition = engine::Vector3(12.f, 1.f, 0.f); }

    kit_test::ActivityHarness a;
    std::shared_ptr<engine::CaptureSink> log;
    PlayerScript* ship = nullptr;
    EnemySpawner* spawner = nullptr;
    ShipShootingSystem* mother = nullptr;
};

TEST_F(SoundShooter, AnAlienDiesOnlyToShotsOfItsOwnWavelength) {
    // Stop the scene's own aliens and blasts from getting in the way.
    start();
    spawner->Switch = false;
    mother->TimeBetweenShots = 1e6f;
    const struct {
        float slider;
        bool dies;
    } cases[] = {{1.f, false}, {3.f, false}, {4.f, false}, {2.f, true}};
    int score = 0;
    for (const auto& c : cases) {
        setWavelength(c.slider);
        holdFire();
        Enemy* alien = alienAt(ship->transform().position() + engine::Vector3(0.f, 4.f, 0.f), 2);
        ASSERT_NE(alien, nullptr);
        ship->Switch = true;
        // The label is 1 divided by the wavelength: 1 / 2 = 0.50.
        EXPECT_EQ(alien->FrequencyText->text, "0.50 Hz");
        engine::Ref<engine::GameObject> alive(alien->gameObject());
        // The alien sits 4 units up and shots climb 8 units a second, so they arrive after about
        // half a second, well within this wait.
        a.seconds(1.5f);
        EXPECT_EQ(!alive, c.dies) << "slider " << c.slider;
        // Every hit shows its effect where the shot met the alien.
        EXPECT_GT(a.object("HitEffect")->transform().position().y, ship->transform().position().y + 2.f);
        // Moves the effect far below, so the next case cannot pass on the place where this one
        // left it.
        a.object("HitEffect")->transform().setPosition(engine::Vector3(0.f, -40.f, 0.f));
        EXPECT_EQ(uiText("WavelengthValue"), std::to_string(static_cast<int>(c.slider)));
        if (c.dies) ++score;
        EXPECT_EQ(Bullet::Score, score);
        EXPECT_EQ(uiText("ScoreText"), std::to_string(score));
        // An alien that survived would stand in the way of the next case's shots.
        if (alive) a.world().destroy(*alive);
        a.frames();
    }
}

TEST_F(SoundShooter, AliensAreDrawnBelowTheMaximumWavelengthAndLabelledInHertz) {
    std::set<std::string> labels;
    std::set<float> lengths;
    // With four equally likely wavelengths, the chance that 60 draws miss one of them is about 4 *
    // 0.75^60, roughly one in eight million.
    for (int i = 0; i < 60; ++i) {
        spawner->Spawn();
        a.frames();
    }
    for (Enemy* e : a.world().findObjectsOfType<Enemy>()) {
        lengths.insert(e->DyingWaveLength);
        labels.insert(e->FrequencyText->text);
        EXPECT_EQ(e->FinalTarget.get(), a.object("FinalPoint"));
    }
    EXPECT_EQ(lengths, (std::set<float>{1.f, 2.f, 3.f, 4.f}));
    EXPECT_EQ(labels, (std::set<std::string>{"1.00 Hz", "0.50 Hz", "0.33 Hz", "0.25 Hz"}));
    EXPECT_TRUE(log->contains("FinalPoint"));
    // The spawner's own point counts among its spawn points.
    ASSERT_EQ(spawner->Spawnpoints.size(), 2u);
    EXPECT_EQ(spawner->Spawnpoints[0].get(), a.object("EnemySpawner"));
}

TEST_F(SoundShooter, OnlyBlastsLouderThanEightyFiveDecibelsCostHealth) {
    gunAside();
    mother->TimeBetweenShots = 1e6f;
    const struct {
        int db;
        bool started;
        int health;
    } cases[] = {{50, true, 5}, {80, true, 5}, {90, true, 4}, {150, true, 4}, {150, false, 5}};
    // Levels come in steps of ten, so 80 and 90 are the neighbours on either side of the limit.
    // The last case repeats the loudest blast with the ship switched off, and it costs nothing.
    for (const auto& c : cases) {
        ship->Health = 5;
        ship->Switch = c.started;
        spawner->Switch = false;
        const engine::Vector3 p = ship->transform().position();
        // Released straight above the ship, so it comes down on it.
        mother->ShootBlast(engine::Vector3(p.x, mother->WarningPosition, p.z), nullptr);
        // The blast draws its own level in this frame. The drawn value and its label are checked
        // first and then replaced by the level of the case; set any earlier, it would be
        // overwritten.
        a.frames();
        ShipBlast* blast = a.world().findObjectOfType<ShipBlast>();
        ASSERT_NE(blast, nullptr);
        EXPECT_GE(blast->RandomAmplitude, 50);
        EXPECT_LE(blast->RandomAmplitude, 150);
        EXPECT_EQ(blast->RandomAmplitude % 10, 0);
        EXPECT_EQ(blast->gameObject().getComponentInChildren<engine::TextMesh>()->text,
                  std::to_string(blast->RandomAmplitude) + " db");
        blast->RandomAmplitude = c.db;
        a.seconds(2.5f);
        // The blast must be gone before the health is read, and before the next round searches for
        // a blast and expects its own.
        EXPECT_EQ(a.world().findObjectOfType<ShipBlast>(), nullptr);
        EXPECT_EQ(ship->Health, c.health) << c.db << " dB";
    }
}

TEST_F(SoundShooter, FiveLoudBlastsEmptyTheHealthAndLoseButTheGameGoesOn) {
    gunAside();
    start();
    mother->TimeBetweenShots = 1e6f;
    // No alien in the blasts' way until the game is lost.
    const float pace = spawner->TimeBetweenSpawn;
    spawner->TimeBetweenSpawn = 1e6f;
    for (int i = 0; i < 5; ++i) {
        const engine::Vector3 p = ship->transform().position();
        mother->ShootBlast(engine::Vector3(p.x, mother->WarningPosition, p.z), nullptr);
        a.frames();
        a.world().findObjectOfType<ShipBlast>()->RandomAmplitude = 100;
        a.seconds(2.5f);
        EXPECT_EQ(uiText("HealthText"), std::to_string(4 - i));
        // Health runs 4, 3, 2, 1, 0 over the five rounds, and the panel may appear in the last one
        // only.
        EXPECT_EQ(shown("LosePanel"), i == 4);
    }
    // Losing leaves time running, unlike winning, which sets the scale to 0.
    EXPECT_EQ(a.world().time().timeScale, 1.f);
    // Aliens keep coming after the loss.
    spawner->TimeBetweenSpawn = pace;
    const int before = liveAliens();
    a.seconds(pace * 2.f + 0.5f);
    EXPECT_GT(liveAliens(), before);
}

TEST_F(SoundShooter, AnAlienReachingTheBaseLoses) {
    start();
    // Clear of the ship's shots, over the base.
    Enemy* alien = alienAt(engine::Vector3(6.f, -2.f, 0.f), 1);
    ASSERT_NE(alien, nullptr);
    // alienAt makes aliens that stand still, so the speed is given to this copy afterwards.
    alien->Speed = 3.f;
    EXPECT_FALSE(shown("LosePanel"));
    // Ends as soon as the panel shows; the limit of 600 frames keeps a missed contact from looping
    // for ever.
    for (int f = 0; f < 600 && !shown("LosePanel"); ++f) a.frames();
    EXPECT_TRUE(shown("LosePanel"));
    EXPECT_LT(alien->transform().position().y, a.object("Base")->transform().position().y + 1.2f);
    EXPECT_FALSE(shown("WinPanel"));
}

TEST_F(SoundShooter, TheShipFiresEveryThirdOfASecondAndItsShotsLiveALittleOverTwoSeconds) {
    mother->TimeBetweenShots = 1e6f;
    a.seconds(1.f);
    EXPECT_TRUE(a.world().findObjectsOfType<Bullet>().empty()) << "firing before the start panel closed";
    start();
    spawner->Switch = false;
    a.frames();  // the time since the last shot ran on under the panel: the first leaves at once
    auto shots = a.world().findObjectsOfType<Bullet>();
    ASSERT_EQ(shots.size(), 1u);
    engine::Ref<engine::GameObject> first(shots[0]->gameObject());
    const engine::Vector3 from = first->transform().position();
    a.seconds(1.f);
    EXPECT_NEAR(first->transform().position().y, from.y + 8.f, 0.2f);  // straight up at 8 units a second
    EXPECT_NEAR(first->transform().position().x, from.x, 1e-3f);
    EXPECT_EQ(a.world().findObjectsOfType<Bullet>().size(), 4u);  // at 0, 0.3, 0.6 and 0.9 s
    // Together with the second above this makes 1.99 seconds, and the next step 2.09. The shot's
    // life must end between the two, and holdFire relies on that upper bound.
    a.seconds(0.99f);
    EXPECT_TRUE(first) << "gone before 2 s";
    a.seconds(0.1f);
    EXPECT_FALSE(first) << "still there after 2.1 s";
}

TEST_F(SoundShooter, TheShipKeepsItsSpeedAfterReleaseWithinItsTrack) {
    engine::Rigidbody* rb = ship->PlayerRB.get();
    ship->StartRight();
    a.seconds(0.2f);
    EXPECT_NEAR(rb->velocity().x, 5.f, 1e-3f);
    ship->StartLeft();  // both held: left wins
    a.seconds(0.1f);
    EXPECT_NEAR(rb->velocity().x, -5.f, 1e-3f);
    // Stop does not brake: the ship drifts on at 5 units a second, about 2.5 in the next half
    // second, hence the check for more than 2.
    ship->Stop();
    const float x = rb->position().x;
    a.seconds(0.5f);
    EXPECT_NEAR(rb->velocity().x, -5.f, 1e-3f);
    EXPECT_LT(rb->position().x, x - 2.f);
    a.seconds(3.f);
    // Three more seconds would carry it some 15 units, but the track's end holds it at
    // -WalkableDistance.
    EXPECT_NEAR(rb->position().x, -ship->WalkableDistance, 0.15f);
}

TEST_F(SoundShooter, ShotsAtTheScenesSpeedHitAnAlienAcrossItsWholeWidth) {
    mother->TimeBetweenShots = 1e6f;
    spawner->TotalEnemies = 1000;  // no win on the way
    setWavelength(3.f);
    start();
    spawner->Switch = false;
    const float gunX = a.object("GunPoint")->transform().position().x;
    for (int i = 0; i < 20; ++i) {
        // Takes the middle of twenty equal slices between -0.6 and 0.6: i = 0 gives -0.57, i = 19
        // gives 0.57, in steps of 0.06.
        const float offset = -0.6f + 1.2f * (static_cast<float>(i) + 0.5f) / 20.f;
        holdFire();
        Enemy* alien = alienAt(engine::Vector3(gunX + offset, 2.f, 0.f), 3);
        ASSERT_NE(alien, nullptr);
        engine::Ref<engine::GameObject> alive(alien->gameObject());
        ship->Switch = true;
        // The first shot reaches it in about 0.6 s; the second is still below it then.
        a.seconds(0.75f);
        EXPECT_FALSE(alive) << "offset " << offset;
        for (Bullet* b : a.world().findObjectsOfType<Bullet>())
            EXPECT_LT(b->transform().position().y, 2.f) << "a shot passed the alien at offset " << offset;
        if (alive) a.world().destroy(*alive);
    }
    // One point for each of the twenty aliens, so none was missed and none counted twice.
    EXPECT_EQ(Bullet::Score, 20);
}

TEST_F(SoundShooter, EnoughAliensWinAndStopTimeAndRetryStartsAfresh) {
    mother->TimeBetweenShots = 1e6f;
    start();
    spawner->Switch = false;
    holdFire();
    // One short of the goal, so a single kill wins. The slider is left alone, and the alien gets
    // wavelength 1 to match the shots at the start.
    Bullet::Score = spawner->TotalEnemies - 1;
    ASSERT_NE(alienAt(ship->transform().position() + engine::Vector3(0.f, 3.f, 0.f), 1), nullptr);
    ship->Switch = true;
    for (int f = 0; f < 300 && !shown("WinPanel"); ++f) a.frames();
    ASSERT_TRUE(shown("WinPanel"));
    EXPECT_EQ(a.world().time().timeScale, 0.f);
    EXPECT_EQ(uiText("ScoreText"), std::to_string(spawner->TotalEnemies));
    a.object("WinPanelButton")->getComponent<engine::Button>()->press();
    // Frames still run while the time scale is 0, so the reload goes through and sets it back to
    // 1.
    a.frames(3);
    EXPECT_EQ(a.world().time().timeScale, 1.f);
    EXPECT_EQ(a.activeScene(), "Sound9");
    EXPECT_TRUE(shown("StartPanel"));
    // Being static, the score would survive the reload on its own, so a fresh start has to reset
    // it.
    EXPECT_EQ(Bullet::Score, 0);
    EXPECT_EQ(uiText("HealthText"), "5");
}

}  // namespace
