/*
 * Plays the door quiz scene through simulated taps and watches what the character's arrival sets
 * off. A test taps the table to bring up the question, taps a door to answer, and advances the
 * clock after each tap, because panels, door flags and the monster react when the walk ends and
 * not when the tap lands. The question rows are spliced into the scene text at load time, so a
 * test can swap in its own data, and each load fetches the quiz component anew.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/render/animator.h"
#include "engine/render/text_mesh.h"
#include "kit/door_quiz/door_room.h"
#include "kit/door_quiz/master_script.h"
#include "kit/door_quiz/register_door_quiz.h"
#include "tests/kit/kit_fixture.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// Every row asks the same: doors show 5, 7, 9 and 11, and 7 (door 2) is right.
const char* kRows = R"([{"Choice1": 5, "Choice2": 7, "Choice3": 9, "Choice4": 11, "CorrectAns": 7},
  {"Choice1": 5, "Choice2": 7, "Choice3": 9, "Choice4": 11, "CorrectAns": 7},
  {"Choice1": 5, "Choice2": 7, "Choice3": 9, "Choice4": 11, "CorrectAns": 7}])";

class DoorQuiz : public ::testing::Test {
  protected:
    void SetUp() override {
        kit_test::registerEngine();
        registerDoorQuizComponents(engine::registry());
        // Seen from above: 50 pixels a unit, world (x, z) at (500 + 50 x, 500 + 50 (z - 3)).
        h.world().input().setScreenSize(1000, 1000);
        load(kRows);
    }
    // A failed ASSERT here returns from load() only, so the calling test goes on with the quiz
    // pointer it had before.
    void load(const std::string& rows) {
        auto text =
            engine::readTextFile(engine::testing::sourceDir() + "/tests/kit/door_quiz/door_room.json");
        ASSERT_TRUE(text);
        std::string s = *text;
        // 11 is the length of the placeholder, both @ signs included. The scene must contain it:
        // otherwise find gives npos and replace throws std::out_of_range.
        s.replace(s.find("@EQUATIONS@"), 11, rows);
        h.addScene("DoorRoom", s);
        ASSERT_TRUE(h.loadScene("DoorRoom"));
        h.step();
        quiz = h.find("Quiz")->getComponent<Class9::MasterScript>();
    }
    static Vector2 screenOf(Vector3 p) { return {500.f + 50.f * p.x, 500.f + 50.f * (p.z - 3.f)}; }
    void tapOn(const char* name) { h.click(screenOf(h.find(name)->transform().position())); }
    // h.find gives null for a hidden object, as with the monster below, so panels are looked up
    // under their parent, which also reaches inactive ones.
    GameObject* panel(const char* name) { return h.find("Panels")->findChild(name); }
    bool flag(const char* object, const char* name) {
        return h.find(object)->getComponent<engine::Animator>()->getBool(name);
    }
    GameObject* monster() { return h.find("Monster") ? h.find("Monster") : nullptr; }
    bool playerCollider() { return h.find("Player")->getComponent<engine::BoxCollider>()->enabled(); }
    Vector3 player() { return h.find("Player")->transform().position(); }

    engine::testing::Harness h;
    Class9::MasterScript* quiz = nullptr;
};

TEST_F(DoorQuiz, TheTableShowsTheQuestionAndTheRightDoorTheRightPanel) {
    tapOn("Table");
    EXPECT_TRUE(h.log().contains("Table"));
    h.advance(2.2f);
    EXPECT_TRUE(h.log().contains("Trigger Entered"));
    EXPECT_TRUE(quiz->isReachedTable);
    EXPECT_TRUE(panel("QuesPanel")->activeSelf());
    const char* shown[] = {"5", "7", "9", "11"};
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(panel("QuesPanel")
                      ->findChild("Option" + std::to_string(n))
                      ->getComponent<engine::TextMesh>()
                      ->text,
                  shown[n - 1]);
    EXPECT_FALSE(playerCollider()) << "the table's trigger switched it off";

    // Door 2 carries the second choice, so this tap records 7, which equals CorrectAns.
    tapOn("Door2");
    EXPECT_EQ(quiz->userAnswer, 7);
    // The checks fall 0.5 s, 1.1 s and 2.3 s after the tap: collider still off, collider back on,
    // door reached.
    h.advance(0.5f);
    EXPECT_FALSE(playerCollider());
    h.advance(0.6f);
    EXPECT_TRUE(playerCollider()) << "back on a second after the walk began";
    h.advance(1.2f);
    EXPECT_TRUE(quiz->isReachedDoor);
    EXPECT_TRUE(flag("Door2", "open"));
    EXPECT_FALSE(flag("Door1", "open"));
    EXPECT_TRUE(panel("RightAnswerpanel")->activeSelf());
    EXPECT_FALSE(panel("WrongAnswerpanel")->activeSelf());
    EXPECT_FALSE(panel("QuesPanel")->activeSelf());
    EXPECT_TRUE(h.log().contains("Correct Answer Selected"));
    // Longer than the monster's 3 s wait plus its 1.43 s approach in the wrong-door test, so its
    // absence is not just lateness.
    h.advance(5.f);
    EXPECT_EQ(h.find("Monster"), nullptr) << "the monster stays hidden";
    EXPECT_EQ(h.find("Player")->parent(), nullptr);
}

TEST_F(DoorQuiz, BehindAWrongDoorTheMonsterTakesTheCharacterToHell) {
    h.frameTime = 0.02f;
    tapOn("Table");
    h.advance(2.2f);
    tapOn("Door1");
    EXPECT_EQ(quiz->userAnswer, 5);
    h.advance(2.2f);
    EXPECT_TRUE(quiz->isReachedDoor);
    EXPECT_TRUE(quiz->isAnswerWrong);
    EXPECT_TRUE(flag("Door1", "open"));
    ASSERT_NE(monster(), nullptr) << "shown on arrival";
    EXPECT_FALSE(panel("RightAnswerpanel")->activeSelf());
    const Vector3 start = monster()->transform().position();

    // The trigger is met between 1.7 s and 2.2 s after the tap; the monster waits 3 s from there.
    h.advance(2.3f);
    // 4.5 s after the tap. The wait ends between 1.7 + 3 = 4.7 s and 2.2 + 3 = 5.2 s, so the
    // monster cannot have moved yet.
    EXPECT_EQ(monster()->transform().position(), start);
    EXPECT_FALSE(flag("MonsterModel", "killPlayer"));
    h.advance(1.f);  // closing in
    // 5.5 s after the tap, the monster has been moving for 0.3 to 0.8 s: long enough to see, too
    // short to reach the character.
    EXPECT_TRUE(flag("MonsterModel", "killPlayer"));
    EXPECT_LT(monster()->transform().position().z, start.z);
    EXPECT_EQ(monster()->transform().position().x, start.x) << "its own x";
    EXPECT_EQ(h.find("Player")->parent(), nullptr);
    h.advance(1.5f);  // about 1.43 s after the pause the character is taken
    // 7 s after the tap. The latest capture is 5.2 + 1.43 = 6.63 s, so the character must now hang
    // under the monster.
    EXPECT_EQ(h.find("Player")->parent(), monster());
    h.advance(4.f);
    EXPECT_GT(player().z, 9.f) << "dragged away towards Hell";
    EXPECT_TRUE(quiz->isCrossedDoor);
    EXPECT_FALSE(flag("Door1", "open")) << "closed once the character left it";
    EXPECT_TRUE(panel("WrongAnswerpanel")->activeSelf());
}

TEST_F(DoorQuiz, AnswersAndRowsAreCheckedAgainstWhatTheSceneHolds) {
    // Walking to a door before any door was tapped compares with 0; hideInstruc shows the question.
    quiz->hideInstruc();
    h.step();
    EXPECT_TRUE(panel("QuesPanel")->activeSelf());
    EXPECT_FALSE(panel("instructionPanel")->activeSelf());
    EXPECT_TRUE(quiz->isAnswerWrong) << "0 is not 7";

    // Only the first three rows are drawn.
    const std::string five =
        R"([{"CorrectAns": 1}, {"CorrectAns": 2}, {"CorrectAns": 3}, {"CorrectAns": 4}, {"CorrectAns": 5}])";
    // The seed is set before load because the row is drawn as the scene starts. If all five rows
    // could be drawn, forty draws would all stay below 3 with a chance of 0.6^40, about one in a
    // billion.
    for (std::uint32_t seed = 0; seed < 40; ++seed) {
        engine::random().seed(seed);
        load(five);
        ASSERT_LT(quiz->select, 3) << seed;
    }
    // Cleared before the load, since the empty table is reported while the scene starts.
    h.log().clear();
    load("[]");
    EXPECT_EQ(h.log().count(engine::LogLevel::Error), 1u);
    // With no rows there is nothing to compare, so even after time enough to reach the door
    // neither panel may open.
    tapOn("Door3");
    h.advance(2.5f);
    EXPECT_FALSE(panel("RightAnswerpanel")->activeSelf());
    EXPECT_FALSE(panel("QuesPanel")->activeSelf());
}

}  // namespace
