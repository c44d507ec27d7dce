#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/math/vector2.h"
#include "standin/recorded_request.h"
#include "tests/play/support/shell_fixture.h"

namespace bank_test {

// What the tests use of one grade's bank and workbench, whatever its type.
struct Bank {
    int grade = 0;
    engine::GameObject* object = nullptr;
    std::function<void()> changeQuestion;
    std::function<void()> check;
    std::function<void()> toggleQuestion;
    std::function<int()> index;
    std::function<float()> timerValue;
    std::function<bool()> completed;  // false where the grade has no flag
    std::function<void(bool)> setInAr;
    std::function<std::vector<engine::Vector2>&(int)> points;  // the manager's lists
    std::function<int()> steps;
    std::function<std::vector<std::string>()> stepNames;
    std::function<int()> kept;
    std::function<void()> undo;
    std::function<void(std::vector<engine::Vector2>)> setAnswerPoints;
};

// A headless world on the stand-in with every component of the app registered and the three
// construction chapters' scenes and templates loadable by name.
class BankFixture : public ShellFixture {
  protected:
    void SetUp() override;

    // Opens the grade's bank: the board scene of grades 8 and 9, the grade 6 chapter menu's plain
    // or AR copy.
    Bank openBank(int grade, bool ar = false);
    Bank bankOf(int grade);

    bool shown(const std::string& name);
    std::string textOf(const std::string& name);
    void press(const std::string& button);
    int logCount(const std::string& line);
    std::vector<std::string> stepLines();
    std::vector<standin::RecordedRequest> posts();
    // Arms the selection tool and lifts a finger on each point, as a student marks an answer.
    void selectByTouch(const Bank& bank, const std::vector<engine::Vector2>& at);
    // No error or warning lines so far.
    void expectCleanLog();
    // Screen pixels of a point of the grade's drawing plane.
    engine::Vector2 screenOf(engine::Vector2 p, float z);
};

}  // namespace bank_test
