// The countdown: when it starts, what holds it, and what running out does per grade.

#include <gtest/gtest.h>

#include <string>

#include "engine/ar/ar_driver.h"
#include "tests/construction/task_bank/bank_fixture.h"

namespace bank_test {
namespace {

enum class Hold { None, TargetLost, Tutorial };

struct Clock {
    int grade;
    bool ar;
    Hold hold;
    const char* afterOneSecond;
    const char* what;
};

std::ostream& operator<<(std::ostream& os, const Clock& c) {
    return os << "grade " << c.grade << ": " << c.what;
}

class Countdown : public BankFixture, public ::testing::WithParamInterface<Clock> {};

TEST_P(Countdown, RunsOnlyWhileNothingHoldsIt) {
    const Clock& c = GetParam();
    Bank bank = openBank(c.grade, c.ar);
    ASSERT_TRUE(bank.object);
    if (c.grade != 6) bank.setInAr(c.ar);
    // Not before the question panel is first closed.
    EXPECT_TRUE(shown("QuestionPanel"));
    h().advance(1.f);
    EXPECT_EQ(textOf("Time"), "");
    press("QuestionCloseButton");
    EXPECT_FALSE(shown("QuestionPanel"));
    if (c.hold == Hold::Tutorial) press("HelpButton");
    h().advance(1.f);
    EXPECT_EQ(textOf("Time"), c.afterOneSecond);
    // Whatever held it lets go; the clock goes on from where it stood.
    if (c.hold == Hold::TargetLost) engine::ArDriver::found("*");
    if (c.hold == Hold::Tutorial) press("TutorialCloseButton");
    h().advance(1.f);
    const std::string running = textOf("Time");
    EXPECT_NE(running, c.afterOneSecond);
    // Reopening and closing the panel does not restart the clock.
    press("QuestionButton");
    EXPECT_TRUE(shown("QuestionPanel"));
    press("QuestionCloseButton");
    h().advance(0.5f);
    EXPECT_LT(std::stof(textOf("Time")), std::stof(running));
    if (c.hold == Hold::TargetLost) {
        engine::ArDriver::lost("*");
        h().step(2);
        const std::string stood = textOf("Time");
        h().advance(1.f);
        EXPECT_EQ(textOf("Time"), stood);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, Countdown,
    ::testing::Values(Clock{6, false, Hold::None, "59.0", "plain"},
                      Clock{6, true, Hold::TargetLost, "60.0", "AR copy before the target is found"},
                      Clock{6, false, Hold::Tutorial, "60.0", "tutorial open"},
                      Clock{8, false, Hold::None, "59.0", "plain"},
                      Clock{9, false, Hold::None, "9059.0", "plain, the first task's 9060 s"},
                      Clock{9, false, Hold::Tutorial, "9060.0", "tutorial open"}));

struct Loss {
    int grade;
    bool logsLoss;
};

// Running out: the lost panel, "Game Lost." where the grade writes it, and a solved task's
// countdown never runs out.
TEST_F(BankFixture, RunningOutLosesTheGame) {
    for (Loss l : {Loss{6, true}, Loss{8, true}, Loss{9, false}}) {
        SCOPED_TRACE(l.grade);
        Bank bank = openBank(l.grade);
        ASSERT_TRUE(bank.object);
        press("QuestionCloseButton");
        if (l.grade == 9) {
            // On to a 60 s task.
            bank.points(1) = {{0, 0}};
            press("CheckButton");
            h().advance(2.1f);
            press("QuestionCloseButton");
        }
        h().advance(59.5f);
        EXPECT_FALSE(shown("YouLoosePanel"));
        h().advance(1.f);
        EXPECT_TRUE(shown("YouLoosePanel"));
        EXPECT_EQ(logCount("Game Lost."), l.logsLoss ? 1 : 0);
        h().log().clear();
    }
}

TEST_F(BankFixture, ASolvedTaskStopsItsCountdown) {
    Bank bank = openBank(8);
    ASSERT_TRUE(bank.object);
    press("QuestionCloseButton");
    h().advance(10.f);
    bank.points(1) = {{0, 0}};
    press("CheckButton");
    EXPECT_TRUE(shown("WellDonePanel"));
    h().advance(2.1f);
    EXPECT_EQ(bank.index(), 1);
    EXPECT_TRUE(shown("QuestionPanel"));
    const std::string stood = textOf("Time");
    h().advance(60.f);
    EXPECT_EQ(textOf("Time"), stood);
    EXPECT_FALSE(shown("YouLoosePanel"));
    // The next task's clock starts from its own full time.
    press("QuestionCloseButton");
    h().advance(1.f);
    EXPECT_EQ(textOf("Time"), "59.0");
}

}  // namespace
}  // namespace bank_test
