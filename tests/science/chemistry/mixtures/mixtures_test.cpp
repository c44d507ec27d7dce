// The mixtures table driven through its chapter: the items and their slots at the start, the pick-up
// and the drag at the item's own height, the trays' reach and its borders, moves between the trays
// and back, the sound at every press, the verdicts of Submit and what is posted, the hint and
// Try again.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "science/chemistry/mixtures/mixtures.h"
#include "tests/science/chemistry/common/chem_harness.h"

namespace {

using chem_test::ChemHarness;
using Class9::Class9Mixtures::DragDrop;
using Class9::Class9Mixtures::HolderType;
using Class9::Class9Mixtures::MixtureManager;

const char* kChapter = "class9/is_matter_around_us_pure";
const std::vector<std::string> kHomogeneous{"SaltWater", "Air", "Brass"};
const std::vector<std::string> kHeterogeneous{"SandInWater", "OilAndWater", "MuddyWater"};

// Counts the clips the sources ask to sound.
class CountingOutput : public engine::AudioOutput {
  public:
    engine::VoiceId play(const engine::VoiceRequest& r) override {
        if (r.clip) ++clips;
        return ++last_;
    }
    void stop(engine::VoiceId) override {}
    void setPaused(engine::VoiceId, bool) override {}
    int clips = 0;

  private:
    engine::VoiceId last_ = 0;
};

class MixturesTable : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(a.addChapter(kChapter));
        ASSERT_TRUE(a.open("IsMatterAroundUsPure"));
        a.frames(2);
        a.press("GameButton");
        a.seconds(0.5f);
        ASSERT_EQ(a.activeScene(), "Mixtures_Sorting");
        manager = a.object("MixtureManager")->getComponent<MixtureManager>();
        ASSERT_TRUE(manager);
        homogeneous = a.object("HomogeneousTray");
        heterogeneous = a.object("HeterogeneousTray");
        ASSERT_TRUE(homogeneous && heterogeneous);
    }
    void TearDown() override { engine::setAudioOutput(nullptr); }

    DragDrop* item(const std::string& name) {
        engine::GameObject* o = a.object(name);
        return o ? o->getComponent<DragDrop>() : nullptr;
    }
    // The item held (under the drag holder at the origin, as a press puts it), put down at (dx, dz)
    // from the tray's centre and let go there.
    void releaseAt(DragDrop* d, engine::GameObject* tray, float dx, float dz) {
        const engine::Vector3 c = tray->transform().position();
        const float y = d->transform().position().y;
        d->gameObject().setParent(d->TempHolder.get());
        d->transform().setPosition({c.x + dx, y, c.z + dz});
        d->onMouseUp();
        a.frames(2);
    }
    // Every item in its tray, each at a place of its own there (brass in the wrong one when asked).
    void placeAll(bool swapBrass = false) {
        const float at[3][2] = {{-1.f, -1.f}, {1.f, -1.f}, {0.f, 1.f}};
        for (size_t i = 0; i < 3; ++i) {
            const std::string& k = kHomogeneous[i];
            releaseAt(item(k), swapBrass && k == "Brass" ? heterogeneous : homogeneous, at[i][0], at[i][1]);
            releaseAt(item(kHeterogeneous[i]), heterogeneous, at[i][0], at[i][1]);
        }
    }
    bool markerShown(DragDrop* d) { return d->OriginalHolder->thisMesh->enabled(); }
    std::string girlState() { return manager->Girl->currentStateName(); }
    // Puts the trays on exactly representable centres, so the borders are tested to the unit.
    void trayCentres(float homoX, float heteroX, float z) {
        homogeneous->transform().setPosition({homoX, 0.f, z});
        heterogeneous->transform().setPosition({heteroX, 0.f, z});
    }

    ChemHarness a;
    MixtureManager* manager = nullptr;
    engine::GameObject* homogeneous = nullptr;
    engine::GameObject* heterogeneous = nullptr;
};

TEST(MixturesScenes, MenuAndTablePlayWithoutAnErrorLine) {
    chem_test::expectScenesPlayWithoutErrors(kChapter, {"IsMatterAroundUsPure", "Mixtures_Sorting"});
}

TEST_F(MixturesTable, SixItemsStandInTheirSlotsWithNamesHiddenAndTheRightKinds) {
    ASSERT_EQ(manager->ObjectsList.size(), 6u);
    for (const auto& ref : manager->ObjectsList) {
        ASSERT_TRUE(ref);
        DragDrop* d = ref.get();
        SCOPED_TRACE(d->gameObject().name);
        const std::string& name = d->gameObject().name;
        const bool homo = std::find(kHomogeneous.begin(), kHomogeneous.end(), name) != kHomogeneous.end();
        EXPECT_EQ(d->isHomogeneous, homo) << "the science of the table";
        EXPECT_TRUE(homo ||
                    std::find(kHeterogeneous.begin(), kHeterogeneous.end(), name) != kHeterogeneous.end());
        ASSERT_TRUE(d->OriginalHolder);
        EXPECT_EQ(d->gameObject().parent(), &d->OriginalHolder->gameObject());
        EXPECT_FALSE(markerShown(d)) << "a slot hides its marker at the start";
        EXPECT_FALSE(d->thisText->activeSelf());
        EXPECT_TRUE(d->isNotSet);
        EXPECT_EQ(d->mixtureManager.get(), manager);
        EXPECT_TRUE(d->foodClip) << "the pick-up sound loads from the chapter";
        // Nothing starts within a tray's reach.
        for (engine::GameObject* tray : {homogeneous, heterogeneous}) {
            const engine::Vector3 p = d->transform().position(), c = tray->transform().position();
            EXPECT_TRUE(std::fabs(p.x - c.x) > DragDrop::kReach || std::fabs(p.z - c.z) > DragDrop::kReach);
        }
    }
    EXPECT_FALSE(a.shown("WinPanel"));
    EXPECT_FALSE(a.shown("LostPanel"));
    EXPECT_TRUE(a.shown("Hint"));
    EXPECT_TRUE(a.shown("StartPanel"));
    EXPECT_EQ(girlState(), "Idle");
}

// A press takes the item up ahead of the finger: it slides at its own height under the drag
// holder, its name shown; let go over a tray it stays there.
TEST_F(MixturesTable, ADraggedItemSlidesAtItsHeightAheadOfTheFingerAndLandsInTheTray) {
    a.press("StartButton");
    DragDrop* salt = item("SaltWater");
    const engine::Vector3 start = salt->transform().position();
    engine::Camera* cam = engine::Camera::main();
    const engine::Vector2 from = a.screenAt(start);
    a.world().input().mouseMove(from);
    a.harness().touchDown(0, from);
    a.frames(1);
    EXPECT_EQ(salt->gameObject().parent(), a.object("DragHolder"));
    EXPECT_TRUE(salt->thisText->activeInHierarchy());
    const float depth = cam->worldToScreenPoint(start).z;
    const engine::Vector3 grip = cam->screenToWorldPoint({from.x, from.y + salt->elevationValue, depth});
    EXPECT_NEAR((salt->offSet - (start - grip)).magnitude(), 0.f, 1e-3f);
    ASSERT_LT(salt->elevationValue, 0.f) << "the scene lets the item ride above the finger";

    const engine::Vector2 to = a.screenAt(homogeneous->transform().position());
    for (int i = 1; i <= 8; ++i) {
        const engine::Vector2 p = from + (to - from) * (static_cast<float>(i) / 8.f);
        a.world().input().mouseMove(p);
        a.harness().touchMove(0, p);
        a.frames(1);
        EXPECT_FLOAT_EQ(salt->transform().position().y, start.y) << "frame " << i;
    }
    // Kept at its height, the offset taken above the finger carries the item ahead of it.
    const engine::Vector3 held = cam->worldToScreenPoint(salt->transform().position());
    EXPECT_GT(held.y - to.y, 5.f);
    EXPECT_LT(held.y - to.y, -salt->elevationValue * 1.5f);
    EXPECT_NEAR(held.x, to.x, 15.f);
    a.harness().touchUp(0, to);
    a.frames(3);
    EXPECT_EQ(salt->gameObject().parent(), homogeneous);
    EXPECT_TRUE(salt->isInHomogeneous);
    EXPECT_FALSE(salt->isInHetrogeneous);
    EXPECT_FALSE(salt->isNotSet);
    EXPECT_FALSE(salt->thisText->activeSelf());
    EXPECT_TRUE(markerShown(salt)) << "its slot now shows it stands empty";
}

// 2 units along x and z, both ends included; 2.01 along either axis is out of reach and the item
// goes home.
TEST_F(MixturesTable, TheReachOfATrayEndsAtTwoUnitsAlongXAndZ) {
    trayCentres(-3.f, 3.f, 1.5f);
    struct Case {
        float dx, dz;
        bool lands;
    };
    const Case cases[] = {{0.f, 0.f, true},     {2.f, 2.f, true},     {-2.f, -2.f, true},
                          {2.f, -2.f, true},    {2.01f, 0.f, false},  {0.f, 2.01f, false},
                          {-2.01f, 1.f, false}, {1.f, -2.01f, false}, {-2.f, 2.01f, false},
                          {2.01f, 2.01f, false}};
    for (engine::GameObject* tray : {homogeneous, heterogeneous}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(tray->name + " at " + std::to_string(c.dx) + ", " + std::to_string(c.dz));
            DragDrop* d = item("MuddyWater");
            releaseAt(d, tray, c.dx, c.dz);
            EXPECT_EQ(d->isNotSet, !c.lands);
            EXPECT_EQ(d->isInHomogeneous, c.lands && tray == homogeneous);
            EXPECT_EQ(d->isInHetrogeneous, c.lands && tray == heterogeneous);
            EXPECT_EQ(markerShown(d), c.lands);
            if (c.lands) {
                EXPECT_EQ(d->gameObject().parent(), tray);
            } else {
                EXPECT_EQ(d->gameObject().parent(), &d->OriginalHolder->gameObject());
                EXPECT_TRUE(d->OriginalHolder->isFilled());
                const engine::Vector3 p = d->transform().position();
                EXPECT_FLOAT_EQ(p.x, d->originalPosition.x);
                EXPECT_FLOAT_EQ(p.z, d->originalPosition.z);
            }
        }
    }
}

TEST_F(MixturesTable, WithinReachOfBothTraysTheHomogeneousOneDecides) {
    trayCentres(-1.f, 1.f, 1.5f);
    for (const std::string name : {"Brass", "OilAndWater"}) {
        SCOPED_TRACE(name);
        DragDrop* d = item(name);
        releaseAt(d, homogeneous, 1.f, 0.f);
        EXPECT_EQ(d->gameObject().parent(), homogeneous);
        EXPECT_TRUE(d->isInHomogeneous);
        EXPECT_FALSE(d->isInHetrogeneous);
        bool placed = false;
        EXPECT_EQ(d->CheckPlacement(placed), d->isHomogeneous);
        EXPECT_TRUE(placed);
    }
}

// Dragged by the pointer from one tray to the other and back to the table: only the newer mark
// stays, and off the trays the item is home again with its slot's marker hidden.
TEST_F(MixturesTable, AnItemMovedBetweenTraysKeepsOnlyTheNewerMark) {
    a.press("StartButton");
    DragDrop* air = item("Air");
    struct Move {
        engine::GameObject* to;
        bool homo, hetero;
    };
    for (const Move m : {Move{heterogeneous, false, true}, Move{homogeneous, true, false},
                         Move{heterogeneous, false, true}, Move{nullptr, false, false}}) {
        SCOPED_TRACE(m.to ? m.to->name : "the table");
        const engine::Vector3 target = m.to ? m.to->transform().position() : engine::Vector3(0.f, 0.f, -6.f);
        a.dragWorld(air->transform().position(), target);
        EXPECT_EQ(air->isInHomogeneous, m.homo);
        EXPECT_EQ(air->isInHetrogeneous, m.hetero);
        EXPECT_EQ(air->gameObject().parent(), m.to ? m.to : &air->OriginalHolder->gameObject());
        EXPECT_EQ(markerShown(air), m.to != nullptr);
    }
    EXPECT_NEAR((air->transform().position() - air->originalPosition).magnitude(), 0.f, 1e-4f);
}

TEST_F(MixturesTable, EveryPressPlaysThePickUpSoundAlsoInATray) {
    auto output = std::make_shared<CountingOutput>();
    engine::setAudioOutput(output);
    a.press("StartButton");
    DragDrop* sand = item("SandInWater");
    for (int press = 1; press <= 3; ++press) {
        SCOPED_TRACE(press);
        a.dragWorld(sand->transform().position(), heterogeneous->transform().position());
        EXPECT_EQ(output->clips, press);
        EXPECT_EQ(manager->foodAsource->clip, sand->foodClip);
        EXPECT_TRUE(sand->isInHetrogeneous);
    }
}

// Each Submit judges again in list order; a panel shown earlier stays shown; only the first verdict
// of the scene is posted.
TEST_F(MixturesTable, SubmitJudgesEveryItemAndPostsOnlyTheFirstVerdict) {
    a.press("StartButton");
    a.press("SubmitButton");
    EXPECT_TRUE(a.shown("LostPanel")) << "items still in their slots lose";
    EXPECT_FALSE(a.shown("WinPanel"));
    EXPECT_EQ(girlState(), "Idle");
    ASSERT_EQ(a.journal().size(), 1u);
    EXPECT_FALSE(a.journal()[0].won);
    EXPECT_TRUE(a.journal()[0].posted);
    EXPECT_EQ(a.journal()[0].gameId, "90203");
    EXPECT_EQ(a.journal()[0].chapterName, "Is Matter Around Us Pure?");

    placeAll(true);
    a.press("SubmitButton");
    EXPECT_TRUE(a.shown("LostPanel")) << "brass is a homogeneous mixture: an alloy";
    EXPECT_FALSE(a.shown("WinPanel"));

    releaseAt(item("Brass"), homogeneous, 0.5f, 0.5f);
    a.press("SubmitButton");
    EXPECT_TRUE(a.shown("WinPanel"));
    EXPECT_TRUE(a.shown("LostPanel")) << "the earlier panel stays";
    EXPECT_EQ(girlState(), "PlayThumb");
    a.seconds(2.f);
    EXPECT_EQ(girlState(), "PlayThumb") << "the thumbs-up holds";
    ASSERT_EQ(a.journal().size(), 3u);
    EXPECT_TRUE(a.journal()[2].won);
    EXPECT_FALSE(a.journal()[1].posted);
    EXPECT_FALSE(a.journal()[2].posted);
}

TEST_F(MixturesTable, AWinAtTheFirstSubmitIsPostedAndTryAgainClearsTheLoss) {
    a.press("StartButton");
    placeAll();
    a.press("SubmitButton");
    EXPECT_TRUE(a.shown("WinPanel"));
    ASSERT_EQ(a.journal().size(), 1u);
    EXPECT_TRUE(a.journal()[0].won);
    EXPECT_TRUE(a.journal()[0].posted);

    // One item back on the table: the next Submit loses, Try again hides the panels and the girl
    // stands idle again, the items where they were.
    a.dragWorld(item("OilAndWater")->transform().position(), {0.f, 0.f, -6.f});
    EXPECT_FALSE(item("OilAndWater")->isInHetrogeneous);
    a.press("SubmitButton");
    EXPECT_TRUE(a.shown("LostPanel"));
    a.press("TryAgainButton");
    EXPECT_FALSE(a.shown("LostPanel"));
    EXPECT_FALSE(a.shown("WinPanel"));
    EXPECT_EQ(girlState(), "Idle");
    EXPECT_TRUE(item("SaltWater")->isInHomogeneous);
}

// The hint is hidden 2 s after the start panel's button.
TEST_F(MixturesTable, TheHintStaysTwoSecondsIntoTheGame) {
    a.seconds(3.f);
    EXPECT_TRUE(a.shown("Hint")) << "nothing hides it before Start";
    a.press("StartButton");
    EXPECT_FALSE(a.shown("StartPanel"));
    a.seconds(1.8f);
    EXPECT_TRUE(a.shown("Hint"));
    a.seconds(0.4f);
    EXPECT_FALSE(a.shown("Hint"));
}

TEST_F(MixturesTable, AMissingTrayIsNamedAndTheOtherStillTakesTheItem) {
    DragDrop* d = item("Brass");
    d->HetrogeneousHolder = nullptr;
    a.log().clear();
    releaseAt(d, homogeneous, 0.f, 0.f);
    EXPECT_NE(a.errors().find("Brass"), std::string::npos) << a.errors();
    EXPECT_NE(a.errors().find("HetrogeneousHolder"), std::string::npos) << a.errors();
    EXPECT_TRUE(d->isInHomogeneous);
    EXPECT_EQ(d->gameObject().parent(), homogeneous);
}

}  // namespace
