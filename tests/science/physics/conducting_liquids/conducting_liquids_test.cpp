/*
 * Plays the conducting liquids game headless: a button brings out one liquid, the circuit's needle
 * and bulb show how it conducts, and a drag drops it into a zone to be judged. The fixture opens
 * the scene and keeps a pointer to the game's manager, which tests use both to read state and to
 * call its methods directly. Each end of the game is checked in three places: the panels, the
 * texts and the journal. The manager pointer belongs to the scene now open, so a test that opens
 * the scene again must look it up again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/key_code.h"
#include "engine/log/log.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen_rect.h"
#include "science/physics/conducting_liquids/c_814_manager.h"
#include "science/physics/register_physics.h"
#include "tests/kit/support/activity_harness.h"

namespace {

using Class8::Liquids;

class ConductingLiquids : public ::testing::Test {
  protected:
    void SetUp() override {
        registerPhysicsActivityComponents(engine::registry());
        ASSERT_TRUE(a.addChapter("class8/chemical_effects_of_electric_current"));
        a.stubScenes({"MainHomeMenu"});
        log = std::make_shared<engine::CaptureSink>();
        // The sink goes in before the scene opens so that lines written during loading are
        // captured as well.
        engine::log::addSink(log);
        ASSERT_TRUE(a.open("ChemicalEffectsOfElectricCurrent"));
        a.addShell(8, "80103", "Chemical Effects of Electric Current");
        a.frames(2);
        game = a.object("LiquidsGame")->getComponent<Class8::c_814_Manager>();
        // The tests use this pointer without checking it, so a scene without the manager has to
        // stop here.
        ASSERT_NE(game, nullptr);
    }
    void TearDown() override { engine::log::removeSink(log); }

    // Goes through screen input at the centre of the object's rectangle, so a button that is
    // hidden or not interactable is tested as a player would meet it.
    void tapUi(const std::string& name) {
        a.harness().tap(engine::screenRect(*a.object(name)).center());
        a.frames(2);
    }
    std::string textOf(const std::string& name) { return a.object(name)->getComponent<engine::Text>()->text; }
    void spawn(int n) { tapUi("LiquidButton" + std::to_string(n)); }
    // Drags the container out now so that it ends at `to` (height 1), holding still before the release.
    void dragTo(const engine::Vector3& to) {
        // A drag needs a liquid that is out; without one the helper returns here and the caller's
        // later checks fail.
        ASSERT_TRUE(game->liquidObj);
        engine::Camera* cam = engine::Camera::main();
        // Projects a world point to pixels and drops the depth, since touches are two-dimensional.
        auto px = [&](const engine::Vector3& w) {
            const engine::Vector3 s = cam->worldToScreenPoint(w);
            return engine::Vector2(s.x, s.y);
        };
        const engine::Vector2 from = px(game->liquidObj->transform().position());
        const engine::Vector2 end = px(to);
        auto& in = a.world().input();
        // The mouse position and the touch are fed the same points throughout, so code reading
        // either one sees the same drag.
        in.mouseMove(from);
        a.harness().touchDown(0, from);
        a.frames();
        // The finger travels for ten frames and rests for twenty: i = 5 is halfway, and from i =
        // 10 on std::min holds the factor at 1, so p stays at `end`.
        for (int i = 1; i <= 30; ++i) {
            const engine::Vector2 p = from + (end - from) * (static_cast<float>(std::min(i, 10)) / 10.f);
            in.mouseMove(p);
            a.harness().touchMove(0, p);
            a.frames();
        }
        a.harness().touchUp(0, end);
        a.frames(2);
    }
    engine::Vector3 zone(const char* name) { return a.object(name)->transform().position(); }
    // Reads one of the circuit animator's flags by its parameter name, "highDev" or "lowDev".
    bool needle(const char* p) { return game->circuitAnimator->getBool(p); }

    kit_test::ActivityHarness a;
    std::shared_ptr<engine::CaptureSink> log;
    Class8::c_814_Manager* game = nullptr;
};

TEST_F(ConductingLiquids, EachButtonSpawnsItsLiquidAndTheCircuitShowsIt) {
    // What one button must produce. `good` has three states: empty for an insulator, false for a
    // poor conductor and true for a good one. `colour` is an index into the manager's colorList.
    struct Row {
        Liquids type;
        const char* name;
        bool conducting;
        std::optional<bool> good;
        int colour;
        const char* shader;
    };
    // The position in this table is the button number, so the order of the rows matters.
    const Row rows[] = {
        {Liquids::benzene, "Benzene", false, std::nullopt, 0, "Transparent"},
        {Liquids::Honey, "Honey", true, false, 1, "Transparent"},
        {Liquids::Hydrochloric_acid, "Hydrochloric Acid", true, true, 0, "Transparent"},
        {Liquids::Mercury, "Mercury", true, true, 3, "Standard"},
        {Liquids::Milk, "Milk", true, true, 2, "Standard"},
        {Liquids::Pure_water, "Distilled Water", false, std::nullopt, 0, "Transparent"},
        {Liquids::Sea_Water, "Sea Water", true, true, 0, "Transparent"},
        {Liquids::tap_water, "Tap Water", true, false, 0, "Transparent"},
        {Liquids::vegetable_oil, "Vegetable Oil", false, std::nullopt, 1, "Transparent"},
        {Liquids::Vinegar, "Vinegar", true, false, 0, "Transparent"},
        {Liquids::Starch_sol, "nameless", false, std::nullopt, 7, "Standard"},
        {Liquids::Fevicol, "nameless", false, std::nullopt, 2, "Standard"},
        // Petrol is an insulator: the needle stays and the bulb stays dark.
        {Liquids::Petrol, "nameless", false, std::nullopt, 6, "Transparent"},
    };
    for (int n = 0; n < 13; ++n) {
        const Row& r = rows[n];
        SCOPED_TRACE(n);
        spawn(n);
        ASSERT_TRUE(game->spawned);
        // The count rises by one per spawn and is not lowered when a liquid is put away.
        EXPECT_EQ(game->count, n + 1);
        EXPECT_FALSE(
            a.object("LiquidButton" + std::to_string(n))->getComponent<engine::Button>()->interactable());
        EXPECT_EQ(game->liquidScript->thisType(), r.type);
        EXPECT_EQ(game->liquidScript->liquidName, r.name);
        EXPECT_EQ(game->liquidObj->name, r.name);
        EXPECT_EQ(game->liquidScript->isConducting, r.conducting);
        // Compares the optionals themselves, so an insulator must have no value here; false would
        // not do.
        EXPECT_EQ(game->liquidScript->isGoodConductor, r.good);
        EXPECT_EQ(game->liquidRenderer->material().color, game->colorList[static_cast<size_t>(r.colour)]);
        EXPECT_EQ(game->liquidRenderer->material().shader.name(), r.shader);
        // An empty `good` reads as false. Milk (true, true) sets highDev, Honey (true, false) sets
        // lowDev, and Benzene (false, empty) sets neither.
        EXPECT_EQ(needle("highDev"), r.good.value_or(false));
        EXPECT_EQ(needle("lowDev"), r.conducting && !r.good.value_or(false));
        EXPECT_EQ(game->lightParticle->isPlaying(), r.good.value_or(false));
        if (r.good.value_or(false)) {
            EXPECT_EQ(game->lightParticle->startColor, game->colorList[4]);
        }
        // A second button while this one is out does nothing.
        const int before = game->count;
        // Calls the manager directly, so the refusal comes from the manager and not from a
        // disabled button. The remainder wraps 12 round to 0, which keeps the number on the table.
        game->f_SpawnObj((n + 1) % 13);
        EXPECT_EQ(game->count, before);
        // Space puts the liquid away and clears the needle. The thirteenth is left out because
        // putting it away ends the game.
        if (n < 12) {
            a.harness().pressKey(engine::KeyCode::Space);
            a.frames();
            EXPECT_FALSE(game->spawned);
            EXPECT_FALSE(needle("highDev"));
            EXPECT_FALSE(needle("lowDev"));
        }
    }
}

TEST_F(ConductingLiquids, DropsInTheZonesScoreOrCostALife) {
    spawn(3);  // mercury, a good conductor
    // The right zone adds a point, takes the liquid away and returns the circuit to rest.
    dragTo(zone("GoodZone"));
    EXPECT_TRUE(log->contains("good cond - Correct"));
    EXPECT_EQ(textOf("ScoreText"), "Score : 1");
    EXPECT_FALSE(game->spawned);
    EXPECT_FALSE(needle("highDev"));
    EXPECT_FALSE(game->lightParticle->isPlaying());

    spawn(5);  // distilled water, an insulator
    // A wrong zone costs one of the three lives and leaves the score at 1.
    dragTo(zone("PoorZone"));
    EXPECT_EQ(textOf("LivesText"), "Lives : 2");
    EXPECT_EQ(textOf("ScoreText"), "Score : 1");

    // Between the zones: back to the spawn point, nothing judged, still out.
    spawn(7);  // tap water, a poor conductor
    // The midpoint of the two zone centres lies outside both.
    dragTo((zone("GoodZone") + zone("PoorZone")) * 0.5f);
    EXPECT_TRUE(game->spawned);
    EXPECT_LT(engine::Vector3::distance(game->liquidObj->transform().position(), game->spawnPos), 1e-4f);
    EXPECT_EQ(textOf("ScoreText"), "Score : 1");
    EXPECT_EQ(textOf("LivesText"), "Lives : 2");

    // Exactly 1.0 from the poor zone's centre counts as inside.
    game->liquidObj->transform().setPosition(zone("PoorZone") + engine::Vector3(1.f, 0.f, 0.f));
    // Judging is called directly after placing the liquid by hand, because a drag through screen
    // pixels could not hit the 1.0 limit exactly. The tap water is still out from the step before,
    // and being a poor conductor it scores here.
    game->CheckDrop();
    EXPECT_EQ(textOf("ScoreText"), "Score : 2");
    EXPECT_FALSE(game->spawned);
}

TEST_F(ConductingLiquids, ThreeWrongDropsEndTheGameLost) {
    for (int n : {0, 1, 2}) {  // insulator, poor, good: all into the wrong zone
        spawn(n);
        // Benzene and honey go to the good zone and hydrochloric acid to the insulator zone, so
        // each drop costs a life: 3, 2, 1, 0.
        dragTo(zone(n == 2 ? "InsulatorZone" : "GoodZone"));
    }
    EXPECT_EQ(game->lives, 0);
    EXPECT_EQ(textOf("LivesText"), "Lives : 0");
    EXPECT_TRUE(log->contains("gameOver"));
    EXPECT_TRUE(a.object("GameOverPanel")->activeSelf());
    EXPECT_FALSE(a.object("GamePanel")->activeSelf());
    EXPECT_EQ(textOf("GameOverText"), "Game Over");
    // The total is the number of liquids on the table, not the number played.
    EXPECT_EQ(textOf("GameOverScore"), "Score : 0 of 13");
    ASSERT_EQ(a.journal().size(), 1u);
    EXPECT_FALSE(a.journal()[0].won);
    EXPECT_FALSE(a.journal()[0].posted) << "grade 8 sends nothing";
}

TEST_F(ConductingLiquids, AfterTheThirteenthLiquidAnyEndShowsNiceJob) {
    for (const char* how : {"outside", "space"}) {
        SCOPED_TRACE(how);
        ASSERT_TRUE(a.open("ChemicalEffectsOfElectricCurrent"));
        a.addShell(8, "80103", "Chemical Effects of Electric Current");
        a.frames(2);
        // Opening the scene again built a new manager, so the pointer from SetUp or the last pass
        // must be replaced.
        game = a.object("LiquidsGame")->getComponent<Class8::c_814_Manager>();
        // Uses up twelve of the thirteen liquids without judging any, so score and lives stay at
        // their starting values and the panel stays hidden.
        for (int n = 0; n < 12; ++n) {
            game->f_SpawnObj(n);
            a.harness().pressKey(engine::KeyCode::Space);
            a.frames();
        }
        EXPECT_EQ(textOf("ScoreText"), "Score : 0");
        EXPECT_EQ(textOf("LivesText"), "Lives : 3");
        EXPECT_FALSE(a.object("GameOverPanel")->activeSelf());
        spawn(12);
        if (std::string(how) == "outside") {
            // A drop outside the zones normally puts the liquid back at its spawn point; with the
            // last liquid it ends the game as well.
            dragTo((zone("GoodZone") + zone("PoorZone")) * 0.5f);
        } else {
            a.harness().pressKey(engine::KeyCode::Space);
            a.frames();
        }
        EXPECT_TRUE(a.object("GameOverPanel")->activeSelf());
        EXPECT_EQ(textOf("GameOverText"), "Nice Job");
        ASSERT_FALSE(a.journal().empty());
        // The second pass may find the first pass's entry still in the journal, so the newest one
        // is read. Scoring nothing still counts as won as long as lives remain.
        EXPECT_TRUE(a.journal().back().won);
    }
}

TEST_F(ConductingLiquids, NumbersOffTheTableUseTheTemplatesRecordOrAreReported) {
    // The table runs from 0 to 12, so 13 is the first number past it. The template has no record
    // of its own yet, and the refused spawn must not raise the count.
    game->f_SpawnObj(13);
    EXPECT_TRUE(log->contains(engine::LogLevel::Error, "off the liquid table"));
    EXPECT_FALSE(game->spawned);
    EXPECT_EQ(game->count, 0);

    // A template with a record of its own keeps it for a number off the table.
    auto* own = game->liquidContainer->addComponent<Class8::c_Liquids>();
    own->_type = Liquids::Honey;
    own->liquidName = "Honey";
    own->isConducting = true;
    // Tests the other side of the table. With the record in place the spawn succeeds and carries
    // the template's name.
    game->f_SpawnObj(-1);
    ASSERT_TRUE(game->spawned);
    EXPECT_EQ(game->liquidScript->liquidName, "Honey");
}

TEST_F(ConductingLiquids, LearnPanelShowsTheThreeCases) {
    auto* learn = a.object("LiquidsLearn")->getComponent<Class8::c_814_Learn>();
    // The bulb's object is inactive until a case lights it, so the checks below look at the object
    // as well as at its particles.
    EXPECT_FALSE(learn->lightBulb->gameObject().activeSelf());
    tapUi("LearnButton");
    tapUi("LearnCase1");
    EXPECT_TRUE(
        learn->infoText->text.starts_with("When current passes through the bulb in presence of a good"));
    EXPECT_TRUE(needle("highDev"));
    EXPECT_TRUE(learn->lightBulb->isPlaying());
    tapUi("LearnCase2");
    EXPECT_TRUE(learn->infoText->text.ends_with("weak current is still pasing through."));
    EXPECT_TRUE(needle("lowDev"));
    EXPECT_FALSE(needle("highDev"));
    // A weak current moves the needle to low but does not light the bulb, so going from case 1 to
    // case 2 must switch it off again.
    EXPECT_FALSE(learn->lightBulb->gameObject().activeSelf());
    tapUi("LearnCase3");
    EXPECT_TRUE(learn->infoText->text.starts_with("Insulators does not allow"));
    EXPECT_FALSE(needle("lowDev"));
    const std::string before = learn->infoText->text;
    // The cases are numbered 1 to 3; another number must leave the text as it was.
    learn->f_ButtonClick(4);
    EXPECT_EQ(learn->infoText->text, before);
}

}  // namespace
