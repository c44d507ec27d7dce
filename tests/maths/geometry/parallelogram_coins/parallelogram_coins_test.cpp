/*
 * Plays the coin game by setting the height slider, tapping the grab button and letting time run,
 * then reads score, lives, message and panels. The fixture opens the scene and keeps raw pointers
 * to the four singletons, which hold only as long as that scene is loaded. A right answer is the
 * height stored in the coin on show, so the tests read it from the spawner instead of expecting a
 * fixed sequence. Grabbing starts a timed move, and its result can be checked only after enough
 * time has passed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/graphic.h"
#include "kit/minigame/ui_manager.h"
#include "maths/geometry/parallelogram_coins/parallelogram_coins.h"
#include "maths/geometry/register_geometry.h"
#include "tests/kit/support/activity_harness.h"
#include "tests/maths/geometry/common/ui_tap.h"

namespace {

using namespace Class9::Parallel;
using geometry_test::tapUi;

// The area is 20 times the height: 3 gives 60 and 9 gives 180. The comparison covers the rich-text
// tags too, so a change to the markup fails here as well.
TEST(CoinRules, ThePromptAsksForTwentyTimesTheHeight) {
    EXPECT_EQ(coinPrompt(3.f),
              "Area Should be <size=150><color=cyan>60M\u00b2</color></size> ,For you to collect the coin");
    EXPECT_EQ(coinPrompt(9.f),
              "Area Should be <size=150><color=cyan>180M\u00b2</color></size> ,For you to collect the coin");
}

class CoinGame : public ::testing::Test {
  protected:
    void SetUp() override {
        registerGeometryComponents(engine::registry());
        ASSERT_TRUE(a.addChapter("class9/areas_of_parallelograms_and_triangles"));
        a.addShell(9, "90455", "Areas of Parallelograms and Triangles");
        ASSERT_TRUE(a.open("AreasOfParallelogramsAndTriangles"));
        spawner = Spawner::Instance.get();
        figure = Parallelogram::Instance.get();
        player = Player::Instance.get();
        frame = UIManager::Instance.get();
        // A fatal failure in SetUp keeps the test body from running, so the bodies use these
        // pointers without checking them again.
        ASSERT_TRUE(spawner && figure && player && frame);
        ASSERT_TRUE(spawner->temp);
        tapUi(a, "ContinueButton");
    }
    // Sets the height read-out as the slider would.
    void height(int h) {
        // The slider runs against the read-out: height is the maximum minus the value. With a
        // maximum of 10, a height of 3 needs the value 7. The frame afterwards lets the game take
        // in the change before a tap.
        figure->Height->setValue(figure->Height->maxValue() - static_cast<float>(h));
        a.frames();
    }
    // Answers the coin on show and waits for the move and the next coin.
    void collect() {
        height(spawner->temp->value);
        tapUi(a, "GrabButton");
        a.seconds(4.f);
    }
    int score() const { return frame->_scoreandhealthmanager.GameCurrentScore; }
    int lives() const { return frame->_scoreandhealthmanager.Health; }
    std::string message() { return frame->MessageText->text; }
    kit_test::ActivityHarness a;
    Spawner* spawner = nullptr;
    Parallelogram* figure = nullptr;
    Player* player = nullptr;
    UIManager* frame = nullptr;
};

TEST_F(CoinGame, EachCoinStandsAtAnotherPlaceWithItsHeightAndPrompt) {
    ASSERT_EQ(spawner->usablePoints().size(), 8u);
    int last = spawner->RandomNumber;
    EXPECT_NE(last, 0) << "the first coin never stands at point 0";
    // With eight places drawn evenly and independently, a repeat would turn up about 25 times in
    // 200 rounds, so a spawner that allowed repeats would hardly pass.
    for (int i = 0; i < 200; ++i) {
        const auto& point = spawner->usablePoints()[static_cast<size_t>(spawner->RandomNumber)];
        EXPECT_EQ(spawner->temp->transform().position(), point->transform().position());
        // The name of the spawn point is the source of the coin's height: a point named 7 gives a
        // coin of value 7 and a prompt for 140.
        EXPECT_EQ(std::to_string(spawner->temp->value), point->name);
        EXPECT_EQ(spawner->QuestionToSpawn->text, coinPrompt(static_cast<float>(spawner->temp->value)));
        EXPECT_EQ(spawner->temp->gameObject().parent(), &spawner->gameObject());
        // Removing the coin by hand and calling Routine directly skips the move, so the rounds
        // need no waiting.
        a.world().destroy(spawner->temp->gameObject());
        spawner->Routine();
        EXPECT_NE(spawner->RandomNumber, last) << "no place twice in a row";
        last = spawner->RandomNumber;
    }
}

TEST_F(CoinGame, TheReadOutRunsFromOneToTheMaximumAndNeverShowsZero) {
    // The value 10 would read as height 0, so it is pulled back to 9, which leaves a height of 1.
    // The other end, value 0, is allowed and reads 10.
    figure->Height->setValue(10.f);
    a.frames();
    EXPECT_EQ(figure->Height->value(), 9.f);
    EXPECT_EQ(figure->height(), 1.f);
    EXPECT_EQ(figure->SliderText->text, "1 M");
    figure->Height->setValue(0.f);
    a.frames();
    EXPECT_EQ(figure->SliderText->text, "10 M");
    // The sides turn about the vertical axis with the value; the marker follows its point.
    figure->Height->setValue(5.f);
    a.frames();
    EXPECT_NEAR(figure->Sides[0]->transform().eulerAngles().y, 90.f, 0.01f);
    EXPECT_EQ(figure->SideLine->transform().position(), figure->toSideLine->transform().position());
}

TEST_F(CoinGame, AWrongHeightCostsALifeAndLeavesTheCoin) {
    EXPECT_EQ(frame->HealthText->text, "5");
    const int value = spawner->temp->value;
    engine::GameObject* coin = &spawner->temp->gameObject();
    for (int i = 1; i <= 5; ++i) {
        // One more than the coin's height is wrong for any coin; a 9 takes 2 instead. Both this
        // and the slider helper rely on heights within the slider's range.
        height(value == 9 ? 2 : value + 1);
        tapUi(a, "GrabButton");
        EXPECT_EQ(lives(), 5 - i);
        EXPECT_EQ(message(), "Wrong Answer");
        EXPECT_TRUE(frame->MessagePanel->activeSelf());
    }
    EXPECT_EQ(frame->HealthText->text, "0");
    EXPECT_TRUE(frame->LosePanel->activeSelf());
    // If a new coin had been spawned, temp would refer to another component than the one on the
    // saved object.
    EXPECT_EQ(spawner->temp.get(), coin->getComponent<Collectible>());
    a.seconds(1.2f);
    EXPECT_FALSE(frame->MessagePanel->activeSelf());
    EXPECT_TRUE(a.journal().empty()) << "the game posts nothing";
}

TEST_F(CoinGame, TheRightHeightFliesToTheCoinAndTheTenthCoinWins) {
    // The assertion inside the loop stops at the first coin that fails to count, before later
    // rounds add failures that only follow from it.
    for (int i = 1; i <= 9; ++i) {
        collect();
        ASSERT_EQ(score(), i);
    }
    EXPECT_EQ(frame->ScoreText->text, "9");
    EXPECT_FALSE(frame->WinPanel->activeSelf()) << "nine coins do not win";
    collect();
    EXPECT_EQ(score(), 10);
    EXPECT_TRUE(frame->WinPanel->activeSelf());
    EXPECT_TRUE(a.journal().empty()) << "the game posts nothing";
}

TEST_F(CoinGame, GrabbingAgainDuringTheMoveDoesNothing) {
    const int value = spawner->temp->value;
    engine::GameObject* coin = &spawner->temp->gameObject();
    height(value);
    tapUi(a, "GrabButton");
    // pressed belongs to this player, while grabbed is static and shared by the class. Both must
    // be set during the move and cleared after it, or later grabs would be refused.
    EXPECT_TRUE(player->pressed);
    EXPECT_TRUE(Player::grabbed);
    // The new height does two jobs: it would cost a life if the second grab counted, and it is
    // still set when the move ends. The match must therefore hold on arrival, not just at the
    // grab.
    height(value == 9 ? 2 : value + 1);
    tapUi(a, "GrabButton");
    EXPECT_EQ(lives(), 5) << "a grab during the move is ignored, right or wrong";
    // The height changed during the move: the coin is not collected and stays; a new one still comes.
    a.seconds(4.f);
    EXPECT_EQ(score(), 0);
    // The old coin must still exist before its component is compared with the spawner's current
    // one.
    EXPECT_FALSE(coin->destroyPending());
    EXPECT_NE(spawner->temp.get(), coin->getComponent<Collectible>());
    EXPECT_FALSE(player->pressed);
    EXPECT_FALSE(Player::grabbed);
}

TEST_F(CoinGame, TheMoveEndsOnTheCoinWhereverItStands) {
    // Straight above (the least distance 0.1 is divided by), steps of a third whose sum passes 1
    // just short of the coin, and a long way across.
    const engine::Vector3 offsets[] = {
        {0.f, 3.f, 0.f}, {0.3f, 3.2f, 0.f}, {-0.3f, 2.9f, 0.f}, {5.f, 1.f, 0.f}};
    int collected = 0;
    for (const engine::Vector3& d : offsets) {
        SCOPED_TRACE(d.x);
        engine::GameObject* coin = &spawner->temp->gameObject();
        const engine::Vector3 p = player->transform().position();
        coin->transform().setPosition({p.x + d.x, p.y + d.y, p.z});
        height(spawner->temp->value);
        tapUi(a, "GrabButton");
        // One second has to be enough for each distance, the short hops and the five units across
        // alike.
        a.seconds(1.f);
        EXPECT_EQ(score(), ++collected);
        EXPECT_NEAR(player->transform().position().x, p.x + d.x, 1e-4f);
        EXPECT_NEAR(player->transform().position().y, p.y + d.y, 1e-4f);
        // The flag has to clear before the next case, because a tap while pressed is set would be
        // ignored.
        a.seconds(2.f);
        ASSERT_FALSE(player->pressed);
        // Back where it started, so the next case has its room.
        player->transform().setPosition(p);
        a.frames();
    }
}

TEST_F(CoinGame, PointsNotNamedByWholeNumbersAreSkippedAndOneUsablePointMakesNoCoin) {
    auto capture = std::make_shared<engine::CaptureSink>();
    engine::log::addSink(capture);
    // Starting at 1 leaves just the first point with a numeric name, so usablePoints shrinks to
    // one while SpawnPoints keeps its length.
    for (size_t i = 1; i < spawner->SpawnPoints.size(); ++i)
        spawner->SpawnPoints[i]->name = "high" + std::to_string(i);
    engine::GameObject* last = &spawner->temp->gameObject();
    // Calling start again makes the spawner read the changed names.
    spawner->start();
    EXPECT_EQ(spawner->usablePoints().size(), 1u);
    EXPECT_TRUE(
        capture->contains(engine::LogLevel::Error, "spawn point \"high1\" is not named by a whole number"));
    EXPECT_TRUE(capture->contains(engine::LogLevel::Error, "two are needed"));
    EXPECT_EQ(&spawner->temp->gameObject(), last) << "no new coin";
    engine::log::removeSink(capture);
}

TEST_F(CoinGame, RetryReloadsTheGameWithFreshInstances) {
    // The chapter's bundle lists its scene, as the app's build list does.
    a.world().scenes().setBuildList({"AreasOfParallelogramsAndTriangles"});
    for (int i = 0; i < 5; ++i) {
        height(spawner->temp->value == 9 ? 2 : spawner->temp->value + 1);
        tapUi(a, "GrabButton");
    }
    ASSERT_TRUE(frame->LosePanel->activeSelf());
    tapUi(a, "LosePanelRetry");
    a.frames(3);
    // The reload replaces the components, so the instance is fetched again; the fixture's old
    // pointer is compared by address and not dereferenced.
    Spawner* again = Spawner::Instance.get();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, spawner);
    ASSERT_NE(UIManager::Instance.get(), nullptr);
    EXPECT_EQ(UIManager::Instance->_scoreandhealthmanager.Health, 5);
    EXPECT_FALSE(UIManager::Instance->LosePanel->activeSelf());
    // A static flag does not reset just because its object is replaced, so the new game has to
    // clear it.
    EXPECT_FALSE(Player::grabbed);
}

}  // namespace
