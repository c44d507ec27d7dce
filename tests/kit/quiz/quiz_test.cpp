/*
 * Tests the quiz manager of grades 6 and 7, the gate that enables the quiz button, and the raw
 * material question, including the result each run posts. The fixtures build on PosterFixture,
 * whose server records the posts. A load helper fills markers in a JSON scene with the grade and
 * generated questions, loads it and steps once; the test then answers through the components and
 * checks texts, counters, panels and the posted status. Options are numbered from 1 in the quiz
 * manager but from 0 in the raw material scene, and stored preferences outlive a scene load, so
 * tests clear the keys they depend on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "engine/render/register_render.h"
#include "engine/ui/register_ui.h"
#include "kit/quiz/controller1.h"
#include "kit/quiz/quiz_gate.h"
#include "kit/quiz/quiz_manager.h"
#include "kit/quiz/register_quiz.h"
#include "play/results/results_token.h"
#include "tests/play/results/poster_fixture.h"

namespace {

// An unreadable file records a failure and gives an empty string.
std::string fixture(const std::string& file) {
    auto text = engine::readTextFile(engine::testing::sourceDir() + "/tests/kit/quiz/" + file);
    EXPECT_TRUE(text) << file;
    return text ? *text : std::string();
}

// Replaces the first occurrence only, so a marker that appears several times needs as many calls.
// The key must be present: if find() fails, replace() throws std::out_of_range.
void put(std::string& s, const std::string& key, const std::string& value) {
    s.replace(s.find(key), key.size(), value);
}

// Rows whose right option is number (i % 3) + 1.
std::string questions(int rows, int options = 3) {
    // Zero rows give "[]". The answer number depends on the row alone: with two options, row 2
    // still has the answer 3.
    std::string s = "[";
    for (int i = 0; i < rows; ++i) {
        if (i) s += ", ";
        s += R"({"question": "Q)" + std::to_string(i) + R"(", "options": [)";
        // The separator goes in front of every option but the first. Row 4 with three options
        // yields "A4.0", "A4.1" and "A4.2".
        for (int o = 0; o < options; ++o)
            s += (o ? ", \"" : "\"") + std::string("A") + std::to_string(i) + "." + std::to_string(o) + "\"";
        s += R"(], "Ans": )" + std::to_string(i % 3 + 1) + "}";
    }
    return s + "]";
}
// Counts from 1, as GetAns does: questions 0, 1, 2, 3 have the right options 1, 2, 3, 1.
int rightFor(int qi) {
    return qi % 3 + 1;
}
// Option 1 is wrong unless it is the right one, in which case 2 is used. Both exist even in a
// two-option list.
int wrongFor(int qi) {
    return qi % 3 == 0 ? 2 : 1;
}

class Quiz : public PosterFixture {
  protected:
    void SetUp() override {
        PosterFixture::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it has to be
        // checked here before the session is used.
        if (HasFatalFailure()) return;
        engine::registerUiComponents(engine::registry());
        engine::registerRenderComponents(engine::registry());
        registerQuizComponents(engine::registry());
        // The two grades keep separate tokens. Setting both lets one test load either grade.
        Class6::resultsToken() = session->AccessToken;
        Class7::resultsToken() = session->AccessToken;
    }
    // Set again by each load(), because a new scene brings its own component. A test uses the
    // pointer that matches the grade it loaded.
    kit::QuizManagerBody<kit::Grade7Quiz>* quiz7 = nullptr;
    kit::QuizManagerBody<kit::Grade6Quiz>* quiz6 = nullptr;

    void load(int grade, int rows, int options = 3) {
        std::string s = fixture("quiz.json");
        // The marker occurs three times in the scene file, and put() replaces one at a time.
        for (int i = 0; i < 3; ++i) put(s, "@GRADE@", std::to_string(grade));
        // The score text and the game-over panel are wired up for grade 7 alone.
        put(s, "@EXTRA@",
            grade == 7 ? R"("scoretxt": {"ref": 11, "component": "Text"}, "GameoverPanel": {"ref": 12},)"
                       : "");
        put(s, "@QUESTIONS@", questions(rows, options));
        h().addScene("Quiz", s);
        ASSERT_TRUE(h().loadScene("Quiz"));
        h().step();
        quiz7 = findAny("Quiz")->getComponent<kit::QuizManagerBody<kit::Grade7Quiz>>();
        quiz6 = findAny("Quiz")->getComponent<kit::QuizManagerBody<kit::Grade6Quiz>>();
    }
    std::string text(const char* name) { return findAny(name)->getComponent<engine::Text>()->text; }
    bool nextUsable() { return findAny("Next")->getComponent<engine::Button>()->interactable(); }
    template <class Q>
    void answer(Q* q, int option) {
        // GetAns takes the choice and CheckAns judges it, so the two must run in this order.
        q->GetAns(option);
        q->CheckAns();
        h().step();
    }
    // The status of the one post the stand-in received.
    std::string postedStatus() {
        // Waits for the first post, then runs three more frames so that a second one can arrive as
        // well. Any number other than one comes back as text such as "posts: 2", which fails the
        // comparison and shows the count.
        EXPECT_TRUE(waitFor([&] { return !posts().empty(); }));
        h().step(3);
        const auto received = posts();
        if (received.size() != 1) return "posts: " + std::to_string(received.size());
        return received[0].body.find("\"status\":true") != std::string::npos ? "win" : "loss";
    }
};

TEST_F(Quiz, JudgingTheFirstQuestionInBothGrades) {
    struct Case {
        int grade;
        std::vector<bool> presses;  // right or wrong, in order, on question 0
        std::string verdict;
        int answerChecker;
        int score;
        bool nextAtOnce;  // usable right after the last press
        bool nextLater;   // a second later
    };
    // In grade 7 a right answer adds 1 to both counters, once per question, and a wrong one takes
    // 1 from answerChecker but leaves the score: right then wrong gives 1 - 1 = 0 with a score of
    // 1. Grade 6 counts a repeated right answer again, so two give 2. The score column is not read
    // for grade 6.
    const Case cases[] = {
        {7, {true}, "Correct Answer", 1, 1, true, true},
        {7, {true, true}, "Correct Answer", 1, 1, true, true},  // counted once
        {7, {true, false}, "Wrong Answer", 0, 1, false, true},  // still subtracts
        {7, {false}, "Wrong Answer", -1, 0, false, true},       // usable 0.01 s later
        {6, {true, true}, "Correct Answer", 2, 0, true, true},  // no once-only check
        {6, {false}, "Wrong Answer", -1, 0, false, false},      // only a right answer frees Next
    };
    for (const Case& c : cases) {
        load(c.grade, 21);
        const std::string what = "grade " + std::to_string(c.grade) + ", " +
                                 std::to_string(c.presses.size()) + " presses, last " +
                                 (c.presses.back() ? "right" : "wrong");
        EXPECT_EQ(text("Question"), "Q0");
        EXPECT_EQ(text("Option3"), "A0.2");
        EXPECT_EQ(text("Number"), "Question: 1");
        EXPECT_EQ(text("Verdict"), "Choose Right Answer");
        EXPECT_FALSE(nextUsable());
        // No frame runs between the presses or before the check that follows, so nextAtOnce
        // describes the state the calls themselves leave behind.
        for (bool right : c.presses) {
            const int option = right ? rightFor(0) : wrongFor(0);
            if (c.grade == 7) {
                quiz7->GetAns(option);
                quiz7->CheckAns();
            } else {
                quiz6->GetAns(option);
                quiz6->CheckAns();
            }
        }
        EXPECT_EQ(text("Verdict"), c.verdict) << what;
        EXPECT_EQ(nextUsable(), c.nextAtOnce) << what;
        // Far longer than the 0.01 s after which grade 7 frees Next, so what is still locked now
        // stays locked.
        h().advance(1.f);
        EXPECT_EQ(nextUsable(), c.nextLater) << what;
        if (c.grade == 7) {
            EXPECT_EQ(quiz7->answerChecker, c.answerChecker) << what;
            EXPECT_EQ(quiz7->score, c.score) << what;
            EXPECT_EQ(text("Score"), c.score ? "Score: " + std::to_string(c.score) : std::string()) << what;
        } else {
            EXPECT_EQ(quiz6->answerChecker, c.answerChecker) << what;
        }
    }
}

TEST_F(Quiz, Grade7AllRightEndsOnTheScorePanelAndPostsAWin) {
    load(7, 21);
    // Indexes 0 to 20 make 21 questions. The NextQues call after index 20 ends the quiz instead of
    // showing another.
    for (int qi = 0; qi <= 20; ++qi) {
        ASSERT_EQ(text("Number"), "Question: " + std::to_string(qi + 1));
        answer(quiz7, rightFor(qi));
        ASSERT_EQ(text("Verdict"), "Correct Answer");
        quiz7->NextQues();
        h().step();
    }
    EXPECT_EQ(quiz7->score, 21);
    EXPECT_FALSE(findAny("Next")->activeSelf());
    EXPECT_TRUE(findAny("GameoverPanel")->activeSelf());
    EXPECT_EQ(text("EndText"), "Your Score: 21\n\n-Retry-") << "the text inside the panel, hidden or not";
    EXPECT_EQ(postedStatus(), "win");
}

TEST_F(Quiz, AWrongFirstAnswerPostsALossHoweverTheQuizEnds) {
    load(7, 21);
    // Question 0 is answered wrongly and then, in the loop, rightly. The score still reaches 21,
    // but answerChecker ends at -1 + 21 = 20, so the early mistake shows there and the post is a
    // loss.
    answer(quiz7, wrongFor(0));
    for (int qi = 0; qi <= 20; ++qi) {
        answer(quiz7, rightFor(qi));
        quiz7->NextQues();
        h().step();
    }
    EXPECT_EQ(text("EndText"), "Your Score: 21\n\n-Retry-");
    EXPECT_EQ(quiz7->answerChecker, 20);
    EXPECT_EQ(postedStatus(), "loss");
}

TEST_F(Quiz, LeavingBeforeAnyAnswerPostsALoss) {
    for (int grade : {6, 7}) {
        // postedStatus() expects exactly one post, so the one from the grade before has to go
        // first.
        server().clearRequests();
        load(grade, 21);
        if (grade == 7)
            Class7::loadscene::instance->loadlevels("Quiz");
        else
            Class6::loadscene::instance->loadlevels("Quiz");
        EXPECT_EQ(postedStatus(), "loss") << grade;
    }
}

TEST_F(Quiz, TheLastQuestionIsIndexTwentyAndShortListsEndAtTheirLastRow) {
    struct Case {
        int grade;
        int rows;
        int asked;  // questions shown before the end
    };
    // The quiz ends at index 20 or at the last row, whichever comes first: 25 rows ask 21
    // questions and 5 rows ask 5.
    const Case cases[] = {{7, 25, 21}, {7, 5, 5}, {6, 25, 21}, {6, 5, 5}};
    for (const Case& c : cases) {
        load(c.grade, c.rows, 2);  // two options: the third shows empty
        EXPECT_EQ(text("Option3"), "");
        // Calls NextQues asked - 1 times and so stops on the last question: 20 calls lead from Q0
        // to Q20. It needs no answers, because the method is called directly and not through the
        // button.
        for (int qi = 1; qi < c.asked; ++qi) {
            if (c.grade == 7)
                quiz7->NextQues();
            else
                quiz6->NextQues();
            ASSERT_EQ(text("Question"), "Q" + std::to_string(qi));
        }
        // Cleared so that the error count covers just the call that runs past the end of the list.
        h().log().clear();
        if (c.grade == 7)
            quiz7->NextQues();
        else
            quiz6->NextQues();
        h().step();
        const std::string what = "grade " + std::to_string(c.grade) + ", " + std::to_string(c.rows) + " rows";
        EXPECT_EQ(text("Question"), "Q" + std::to_string(c.asked - 1)) << what << ": the last one stays";
        EXPECT_EQ(findAny("GameoverPanel")->activeSelf(), c.grade == 7) << what;
        EXPECT_EQ(h().log().count(engine::LogLevel::Error), 0u) << what;
    }
}

TEST_F(Quiz, TheScorePanelShowsTheScoreOfSeventeen) {
    load(7, 21);
    for (int qi = 0; qi <= 20; ++qi) {
        // Indexes 0 to 16 are right, which makes 17. The four wrong answers after them do not
        // lower the score.
        answer(quiz7, qi < 17 ? rightFor(qi) : wrongFor(qi));
        quiz7->NextQues();
    }
    // Read without another step, since the last NextQues fills in the panel text itself.
    EXPECT_EQ(text("EndText"), "Your Score: 17\n\n-Retry-");
}

TEST_F(Quiz, TheQuizButtonOpensOnlyOnceTheMarkedSceneWasVisited) {
    struct Case {
        int grade;
        const char* open;  // the stored "open", or null
        bool enabledInScene;
        bool enabledAfter;
    };
    // The stored value has to be 1 for the button to be enabled; 0 or no value changes nothing.
    // The last row shows that the gate does not switch off a button the scene already enabled.
    const Case cases[] = {
        {7, nullptr, false, false}, {7, "0", false, false}, {7, "1", false, true},
        {6, "1", false, true},      {6, "0", true, true},
    };
    for (const Case& c : cases) {
        // The preference outlives a scene load, so the previous row's value is removed first.
        engine::prefs().deleteKey("open");
        if (c.open) engine::prefs().setInt("open", std::stoi(c.open));
        std::string s = fixture("gate.json");
        put(s, "@ENABLED@", c.enabledInScene ? "true" : "false");
        put(s, "@GRADE@", std::to_string(c.grade));
        h().addScene("Gate", s);
        ASSERT_TRUE(h().loadScene("Gate"));
        h().step();
        EXPECT_EQ(findAny("QuizButton")->getComponent<engine::Button>()->enabled(), c.enabledAfter)
            << c.grade << " open " << (c.open ? c.open : "absent");
    }
    // The marking scene stores it; the banner goes on request.
    h().addScene(
        "Mark",
        R"({"scene": "Mark", "objects": [{"id": 1, "name": "M", "components": [{"type": "Class7.seprefs"}]}]})");
    // Removed so that the 1 read below can only come from the marking scene.
    engine::prefs().deleteKey("open");
    ASSERT_TRUE(h().loadScene("Mark"));
    h().step();
    EXPECT_EQ(engine::prefs().getInt("open"), 1);
    ASSERT_TRUE(h().loadScene("Gate"));
    h().step();
    // The Gate scene added last was the grade 6 one, so the component found here is the one from
    // Class6.
    findAny("Gate")->getComponent<Class6::enablequiz>()->disablebanner();
    EXPECT_FALSE(findAny("Banner")->activeSelf());
}

class RawMaterial : public Quiz {
  protected:
    // Takes at most 4 rows, one for each name in models. Row i refers to the scene object with id
    // 3 + i. The answer of 9 is deliberately no valid index, to show that the controller puts the
    // row's own index in its place.
    Class6::Controller1* loadRaw(int rows, std::uint32_t seed) {
        const char* models[] = {"Wool", "Cotton", "Silk", "Jute"};
        std::string data = "[";
        for (int i = 0; i < rows; ++i) {
            if (i) data += ", ";
            data += R"({"Question": "Which fibre is )" + std::string(models[i]) +
                    R"(?", "answer": 9, "model": {"ref": )" + std::to_string(3 + i) + "}}";
        }
        std::string s = fixture("raw_material.json");
        put(s, "@DATA@", data + "]");
        h().addScene("RawMaterial", s);
        // Seeded before the load, because the question is drawn while the scene starts.
        engine::random().seed(seed);
        EXPECT_TRUE(h().loadScene("RawMaterial"));
        h().step();
        return findAny("Controller")->getComponent<Class6::Controller1>();
    }
};

TEST_F(RawMaterial, TheRightButtonIsTheRowsOwnIndex) {
    Class6::Controller1* c = loadRaw(4, 11);
    const int row = c->randomNum;
    ASSERT_GE(row, 0);
    ASSERT_LT(row, 4);
    EXPECT_EQ(c->data[static_cast<size_t>(row)].answer, row) << "whatever the scene set";
    EXPECT_EQ(text("Question"), c->data[static_cast<size_t>(row)].Question);
    // The model on show is the controller's last child, placed at a fixed position.
    engine::GameObject& model = c->gameObject().child(c->gameObject().childCount() - 1);
    EXPECT_EQ(model.transform().position(), (engine::Vector3{1, 2, 3}));
    // Picks a button other than the right one: 1 if the row is 0, otherwise 0.
    c->check(row == 0 ? 1 : 0);
    EXPECT_TRUE(findAny("Failed")->activeSelf());
    EXPECT_FALSE(findAny("Complete")->activeSelf());
    // Both buttons are locked after the verdict, so no further tap is taken.
    EXPECT_FALSE(findAny("B0")->getComponent<engine::Button>()->interactable());
    EXPECT_FALSE(findAny("B1")->getComponent<engine::Button>()->interactable());
    EXPECT_EQ(postedStatus(), "loss");
}

TEST_F(RawMaterial, SolvedQuestionsCountTwoUntilTheLastPostsTheWin) {
    engine::prefs().deleteKey("rndnum");
    // A solved question adds 2 to the stored count. The third brings it back to 0 and posts the
    // win, which is why hassent is true in the last round alone.
    const int expected[] = {2, 4, 0};
    for (int round = 0; round < 3; ++round) {
        // Each round loads the scene afresh with another seed, so progress is carried by the
        // stored count and not by the controller.
        Class6::Controller1* c = loadRaw(4, 100 + static_cast<std::uint32_t>(round));
        c->check(c->randomNum);
        EXPECT_TRUE(findAny("Complete")->activeSelf());
        EXPECT_EQ(engine::prefs().getInt("rndnum"), expected[round]) << "round " << round;
        EXPECT_EQ(Class6::Analytics::_analytics->hassent, round == 2)
            << "round " << round << ": only the last posts";
    }
    EXPECT_EQ(postedStatus(), "win");
}

// The first answer is the verdict: a later one (a scene call, as the buttons no longer take taps)
// changes neither the panels nor the count nor the one post.
TEST_F(RawMaterial, AnAnswerAfterTheVerdictCountsForNothing) {
    engine::prefs().deleteKey("rndnum");
    Class6::Controller1* c = loadRaw(4, 11);
    const int row = c->randomNum;
    c->check(row == 0 ? 1 : 0);
    c->check(row);
    EXPECT_FALSE(findAny("Complete")->activeSelf());
    // The key was deleted above and the late right answer must not write it, so the default of 0
    // is read.
    EXPECT_EQ(engine::prefs().getInt("rndnum"), 0);
    EXPECT_EQ(postedStatus(), "loss");
    // A right answer pressed twice is solved once.
    c = loadRaw(4, 12);
    c->check(c->randomNum);
    c->check(c->randomNum);
    // One solved question is worth 2; a second count would have made it 4.
    EXPECT_EQ(engine::prefs().getInt("rndnum"), 2);
}

TEST_F(RawMaterial, NoRowsMeansOneErrorAndNoQuestion) {
    // Cleared before the load, so the single error counted below comes from the empty list.
    h().log().clear();
    Class6::Controller1* c = loadRaw(0, 1);
    EXPECT_EQ(h().log().count(engine::LogLevel::Error), 1u);
    EXPECT_EQ(text("Question"), "");
    // With no question drawn, an answer must neither crash nor complete anything.
    c->check(0);
    EXPECT_FALSE(findAny("Complete")->activeSelf());
}

}  // namespace
