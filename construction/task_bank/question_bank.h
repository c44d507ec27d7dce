/*
 * Runs a table of timed tasks row by row. `start` sets the index to -1 and calls `ChangeQuestion`,
 * which steps to the next row, toggles the question panel and loads the row's time, text and
 * figure. Closing that panel for the first time starts the clock. The check button judges the
 * workbench's selected points against the row; a right answer stops the clock and schedules the
 * next `ChangeQuestion`, while a clock that runs out loses the round. The round, the row index and
 * the countdown handle are shared by these paths.
 */
#pragma once

#include <iterator>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "construction/task_bank/task_table.h"
#include "engine/core/component.h"
#include "engine/core/field_check.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/format.h"
#include "engine/math/vector2.h"
#include "engine/ui/graphic.h"
#include "kit/ar_gate/default_trackable_event_handler.h"
#include "kit/countdown/countdown.h"
#include "kit/round/game_round.h"
#include "kit/tracking_gate/tracking_gate.h"

namespace construction {

// Empty base for banks without the flag: `questionCompleted` does not exist there, so code that
// uses it must stay under `if constexpr (P::hasCompletedFlag)`.
struct NoCompletedFlag {};
struct CompletedFlag {
    // The last task is solved; the next task change wins.
    bool questionCompleted = false;
};

// The task bank of one grade: draws each task's given figure on the grade's workbench, times it,
// and judges the selected points. `P` gives the grade's workbench, poster, table and differences.
template <class P>
class QuestionBankBody : public engine::Behaviour,
                         public std::conditional_t<P::hasCompletedFlag, CompletedFlag, NoCompletedFlag> {
  public:
    using Manager = typename P::Manager;

    std::vector<engine::Vector2> points;
    std::vector<engine::Vector2> answerPoints;
    engine::Ref<engine::GameObject> WellDonePanel;
    engine::Ref<engine::GameObject> CheckAgainPanel;
    engine::Ref<engine::GameObject> YouWonPanel;
    engine::Ref<engine::GameObject> YouLoosePanel;
    engine::Ref<engine::Text> timerText;
    float timerValue = 0.f;
    // Set by `ChangeQuestion` and cleared when the question panel next closes, so each task starts
    // its clock once however often the panel is reopened.
    bool startTimer = false;
    // While false, the tracker state is ignored and the clock runs without a found target.
    bool isInAr = false;
    bool isTrackerFound = false;
    engine::Ref<engine::GameObject> TutorialPanel;
    // Kept so that a right answer can stop the running clock.
    engine::StepHandle currentCountdown;
    float panelDisplayTime = 2.f;
    engine::Ref<engine::GameObject> LessPanel;
    engine::Ref<engine::GameObject> MorePanel;
    engine::Ref<engine::GameObject> QuestionPanel;
    engine::Ref<engine::Text> questionHolder;
    bool questionPanelEnabled = false;
    std::vector<engine::Ref<engine::GameObject>> toolSet;
    float errorMargin = 0.1f;
    // The last compared lines, slope and constant: `m` and `c` are the task's, `M` and `C` the
    // user's. A judgement without a line leaves the earlier values standing.
    float m = 0.f, c = 0.f, M = 0.f, C = 0.f;

    int questionIndex() const { return questionIndex_; }

    void start() override;
    void onDestroy() override;

    void ShowQuestionPanel();
    void CheckAnswerButtonClick();
    void ChangeQuestion();
    void InitealizeValues();
    // Empty when the number of selected points is wrong, which is neither a right nor a wrong
    // answer; the less or more panel has then been shown already.
    std::optional<bool> CheckAnswer();
    bool CheckInputLength(const std::vector<engine::Vector2>& userInput, int expectedLength);
    void TrackFound(bool flag) { isTrackerFound = flag; }
    engine::Step StartTimer();
    engine::Step DisablePanel(engine::Ref<engine::GameObject> panel);

    static void declareBank(engine::TypeBuilder<typename P::Self>& t);

  private:
    const std::vector<TaskRow>& table() const { return P::table(); }
    void show(const engine::Ref<engine::GameObject>& panel, bool on, const char* field);
    void showTool(int index);
    void won();
    // Static because the round takes it as a plain function and it needs nothing from the bank.
    void lost();
    // The grade 8 bank reports only its loss.
    static void report(bool won) {
        if (won && !P::postsWin) return;
        kit::postResult<typename P::Poster>(won);
    }

    int questionIndex_ = -1;
    // Held from a right answer until the next task; its verdict (posted once) is the game's.
    kit::RoundCore round_{&QuestionBankBody::report};
    kit::Countdown countdown_;
    kit::TrackingGate tracking_;
};

template <class P>
void QuestionBankBody<P>::show(const engine::Ref<engine::GameObject>& panel, bool on, const char* field) {
    if (engine::fieldSet(*this, panel, field)) panel->setActive(on);
}

template <class P>
void QuestionBankBody<P>::showTool(int index) {
    // A negative index means the row unlocks nothing. It has to be ruled out before the cast to
    // `size_t`, which would turn -1 into a huge index and log an error.
    if (index < 0) return;
    // An entry that exists but is unset is reported like one past the end: with two groups, index
    // 2 ends in the log, and so does index 1 if its slot is empty.
    if (static_cast<size_t>(index) < toolSet.size() && toolSet[static_cast<size_t>(index)])
        toolSet[static_cast<size_t>(index)]->setActive(true);
    else
        engine::log::error(this->describe() + ": field 'toolSet' has no entry " + std::to_string(index));
}

template <class P>
void QuestionBankBody<P>::start() {
    // A short list is only logged here; the tasks still run, and `showTool` checks the index again
    // on each unlock.
    if (toolSet.size() < 2)
        engine::log::error(this->describe() + ": field 'toolSet' needs 2 tool groups, has " +
                           std::to_string(toolSet.size()));
    // `names` and `panels` are read with the same index, so both lists must keep the same order
    // and length, or the log names the wrong field.
    const char* names[] = {"WellDonePanel", "CheckAgainPanel", "YouWonPanel",  "YouLoosePanel",
                           "LessPanel",     "MorePanel",       "QuestionPanel"};
    const engine::Ref<engine::GameObject>* panels[] = {&WellDonePanel, &CheckAgainPanel, &YouWonPanel,
                                                       &YouLoosePanel, &LessPanel,       &MorePanel,
                                                       &QuestionPanel};
    for (size_t i = 0; i < std::size(panels); ++i)
        if (!*panels[i]) engine::reportUnsetField(*this, names[i]);
    if constexpr (P::hasCompletedFlag) this->questionCompleted = false;
    if constexpr (P::hidesToolSet)
        for (auto& group : toolSet)
            if (group) group->setActive(false);
    round_.owner = this->describe();
    countdown_.owner = this->describe();
    countdown_.display = kit::CountdownDisplay::Fixed;
    countdown_.decimals = 1;
    countdown_.warnsWithoutLabel = false;
    countdown_.singlePrecision = true;
    // The callback captures `this`, so `onDestroy` detaches the gate before the bank goes away.
    tracking_.changed = [this](bool found) { TrackFound(found); };
    tracking_.attach(DefaultTrackableEventHandler::TrackFoundEvent, isTrackerFound, false, true);
    // `ChangeQuestion` counts up before it reads the table, so -1 makes row 0 the first task. The
    // call comes last because it uses the round and panels prepared above.
    questionIndex_ = -1;
    ChangeQuestion();
}

template <class P>
void QuestionBankBody<P>::onDestroy() {
    tracking_.detach();
}

template <class P>
void QuestionBankBody<P>::ChangeQuestion() {
    round_.release();
    ++questionIndex_;
    engine::log::info("Step " + std::to_string(questionIndex_) + " in process");
    bool done;
    // With the flag, the end comes from a solved row marked `completes` and the table's length is
    // not looked at, so such a table needs a marked row. Without it, passing the last row wins:
    // with five rows, index 4 is the last task and index 5 the win.
    if constexpr (P::hasCompletedFlag)
        done = this->questionCompleted;
    else
        done = questionIndex_ >= static_cast<int>(table().size());
    if (done) {
        won();
        return;
    }
    startTimer = true;
    // This call is a toggle: with the panel closed it opens it and leaves `startTimer` set. The
    // clock then starts when the player closes the panel, by which time `InitealizeValues` has
    // stored the row's seconds.
    ShowQuestionPanel();
    InitealizeValues();
}

template <class P>
void QuestionBankBody<P>::won() {
    // Both branches do the same three things; only the place of the log line differs, with grade 9
    // logging after the verdict.
    if constexpr (P::grade == 9) {
        show(YouWonPanel, true, "YouWonPanel");
        round_.win();
        engine::log::info("Game Won.");
    } else {
        engine::log::info("Game Won.");
        show(YouWonPanel, true, "YouWonPanel");
        round_.win();
    }
}

template <class P>
void QuestionBankBody<P>::lost() {
    if constexpr (P::grade != 9) engine::log::info("Game Lost.");
    show(YouLoosePanel, true, "YouLoosePanel");
    round_.lose();
}

template <class P>
void QuestionBankBody<P>::ShowQuestionPanel() {
    if (!engine::fieldSet(*this, QuestionPanel, "QuestionPanel")) return;
    if (QuestionPanel->activeSelf()) {
        // Only the first closing in a task gets here with the flag set. Reopening the panel to
        // read the task again neither restarts nor pauses the clock.
        if (startTimer) {
            currentCountdown = this->startStep(StartTimer());
            startTimer = false;
        }
        QuestionPanel->setActive(false);
        questionPanelEnabled = false;
    } else {
        QuestionPanel->setActive(true);
        questionPanelEnabled = true;
    }
}

template <class P>
void QuestionBankBody<P>::InitealizeValues() {
    Manager* manager = P::template Singleton<Manager>::Instance();
    // Clearing comes before the range check, so the previous task's drawing goes even when there
    // is no row to load.
    manager->ClearAll();
    const auto& rows = table();
    if (questionIndex_ < 0 || questionIndex_ >= static_cast<int>(rows.size())) return;
    const TaskRow& row = rows[static_cast<size_t>(questionIndex_)];
    timerValue = row.seconds;
    // A row that reuses the figure keeps `points` and `answerPoints` from the row before it, so
    // moving or removing that earlier row changes this task too.
    if (!row.reuseFigure) {
        answerPoints = row.answerPoints;
        points = row.points;
    }
    if (engine::fieldSet(*this, questionHolder, "questionHolder")) questionHolder->setText(row.text);
    auto* lines = manager->_CreatorLine();
    auto* marks = manager->_CreatorPoint();
    // Time, text and answers are already set at this point, so a task without its drawing can
    // still be timed and judged.
    if (!lines || !marks) {
        engine::log::error(this->describe() + ": the workbench '" + manager->gameObject().name +
                           "' has no LineCreator or PointCreator; the given figure is not drawn");
        return;
    }
    // Figure items hold indices into `points`. `at` throws on an index past the end, so a row's
    // figure must fit its points, or those of the earlier row it reuses.
    auto at = [&](int i) { return P::ExtentionMethods::Reset(points.at(static_cast<size_t>(i))); };
    for (const FigureItem& item : row.figure) {
        switch (item.kind) {
            case FigureItem::Kind::Segment:
                lines->CreateLineSegment(at(item.i), at(item.j));
                break;
            case FigureItem::Kind::Ray:
                lines->CreateRay(at(item.i), at(item.j));
                break;
            case FigureItem::Kind::Vertex:
                marks->CreatePoint(at(item.i), nullptr, false, true);
                break;
        }
    }
    manager->questionObjectCount = row.kept;
}

template <class P>
void QuestionBankBody<P>::CheckAnswerButtonClick() {
    // From a right answer to the next task the check button is dead: a second press would
    // schedule a second task change and skip a task. Play goes on after the game's verdict.
    if (round_.held()) return;
    std::optional<bool> r = CheckAnswer();
    // No verdict: `CheckInputLength` has shown its panel, the clock runs on and the button stays
    // live.
    if (!r) return;
    if (*r) {
        round_.hold();
        show(WellDonePanel, true, "WellDonePanel");
        // The change waits as long as the panel is shown, and the name is the one `declareBank`
        // declares as an op.
        this->invoke("ChangeQuestion", panelDisplayTime);
        if (WellDonePanel) this->startStep(DisablePanel(WellDonePanel));
        // Without this the old clock could run out during the wait and lose the round just after a
        // right answer.
        if (!currentCountdown.done()) this->stopStep(currentCountdown);
    } else {
        show(CheckAgainPanel, true, "CheckAgainPanel");
        if (CheckAgainPanel) this->startStep(DisablePanel(CheckAgainPanel));
    }
}

template <class P>
std::optional<bool> QuestionBankBody<P>::CheckAnswer() {
    const std::vector<engine::Vector2> userInput = Manager::points[1];
    engine::log::info("userInput Count: " + std::to_string(userInput.size()));
    const auto& rows = table();
    if (questionIndex_ < 0 || questionIndex_ >= static_cast<int>(rows.size())) return false;
    const TaskRow& row = rows[static_cast<size_t>(questionIndex_)];
    // The count is settled before judging, because the logging below reads `userInput` by fixed
    // index: a `FirstMatches` row must ask for at least one point and a `Vertices` row for at
    // least three.
    if (CheckInputLength(userInput, row.toSelect)) return std::nullopt;
    const Judgement j = judgeTask(row, answerPoints, userInput, errorMargin);
    if constexpr (P::grade == 9) {
        switch (row.rule) {
            case TaskRule::FirstMatches:
                if (!answerPoints.empty()) engine::log::info("My MidPoint: " + answerPoints[0].toString());
                engine::log::info("User MidPoint: " + userInput[0].toString());
                break;
            case TaskRule::AngleAtSecond:
                engine::log::info("My Angle: " + std::to_string(static_cast<int>(row.angle)));
                engine::log::info("User Angle: " + engine::formatGeneral(j.angle.value_or(0.f)));
                break;
            case TaskRule::Vertices:
                if (answerPoints.size() >= 3)
                    engine::log::info("My Points: " + answerPoints[0].toString() + ", " +
                                      answerPoints[1].toString() + ", " + answerPoints[2].toString());
                engine::log::info("User Points: " + userInput[0].toString() + ", " + userInput[1].toString() +
                                  ", " + userInput[2].toString());
                break;
            default:
                break;
        }
    }
    if (j.line) {
        m = j.line->m;
        c = j.line->c;
        M = j.line->M;
        C = j.line->C;
        if constexpr (P::grade == 9) {
            engine::log::info("My Slope: " + engine::formatGeneral(m) +
                              " Constant: " + engine::formatGeneral(c));
            engine::log::info("User Slope: " + engine::formatGeneral(M) +
                              " Constant: " + engine::formatGeneral(C));
        }
    }
    if (!j.right) return false;
    // Unlocking follows a right verdict only; a wrong answer has already returned.
    showTool(row.unlocks);
    if constexpr (P::hasCompletedFlag)
        if (row.completes) this->questionCompleted = true;
    return true;
}

// True means the count is wrong and a panel was shown. For a row that wants 2 points, 1 selected
// shows `LessPanel`, 3 show `MorePanel`, and 2 return false so judging goes on.
template <class P>
bool QuestionBankBody<P>::CheckInputLength(const std::vector<engine::Vector2>& userInput,
                                           int expectedLength) {
    const int n = static_cast<int>(userInput.size());
    if (n == expectedLength) return false;
    engine::Ref<engine::GameObject>& panel = n < expectedLength ? LessPanel : MorePanel;
    show(panel, true, n < expectedLength ? "LessPanel" : "MorePanel");
    if (panel) this->startStep(DisablePanel(panel));
    return true;
}

template <class P>
engine::Step QuestionBankBody<P>::StartTimer() {
    countdown_.label = timerText ? engine::Ref<engine::GameObject>(&timerText->gameObject()) : nullptr;
    // Written as a negated comparison so that NaN is refused along with zero and negative times;
    // such a task is lost at once.
    if (!(timerValue > 0.f) || !countdown_.start(timerValue)) {
        lost();
        co_return;
    }
    for (;;) {
        // Outside AR the gate is always open; in AR it is open only while the target is found.
        const bool gateOpen = !isInAr || isTrackerFound;
        const bool tutorial = TutorialPanel && TutorialPanel->activeInHierarchy();
        // A pause is a tick of 0.0: the loop keeps running every frame and the remaining time
        // stays as it was, so play resumes from the same reading.
        countdown_.tick(gateOpen && !tutorial ? this->world().time().deltaTime() : 0.0);
        co_await engine::nextFrame();
        // Run out: lost on the frame after the clock reads 0.0.
        if (countdown_.expired()) {
            lost();
            co_return;
        }
    }
}

// The panel is taken by value, so the step keeps its own reference across the wait, and it is
// tested again before use.
template <class P>
engine::Step QuestionBankBody<P>::DisablePanel(engine::Ref<engine::GameObject> panel) {
    co_await engine::seconds(panelDisplayTime);
    if (panel) panel->setActive(false);
}

// Fields and ops are declared on the grade's own type `P::Self` through this body's members, so
// all grades share one list of names.
template <class P>
void QuestionBankBody<P>::declareBank(engine::TypeBuilder<typename P::Self>& t) {
    using B = QuestionBankBody<P>;
    t.field("points", &B::points)
        .field("answerPoints", &B::answerPoints)
        .field("WellDonePanel", &B::WellDonePanel)
        .field("CheckAgainPanel", &B::CheckAgainPanel)
        .field("YouWonPanel", &B::YouWonPanel)
        .field("YouLoosePanel", &B::YouLoosePanel)
        .field("timerText", &B::timerText)
        .field("timerValue", &B::timerValue)
        .field("startTimer", &B::startTimer)
        .field("isInAr", &B::isInAr)
        .field("isTrackerFound", &B::isTrackerFound)
        .field("TutorialPanel", &B::TutorialPanel)
        .field("panelDisplayTime", &B::panelDisplayTime)
        .field("LessPanel", &B::LessPanel)
        .field("MorePanel", &B::MorePanel)
        .field("QuestionPanel", &B::QuestionPanel)
        .field("questionHolder", &B::questionHolder)
        .field("questionPanelEnabled", &B::questionPanelEnabled)
        .field("toolSet", &B::toolSet)
        .field("errorMargin", &B::errorMargin)
        .field("m", &B::m)
        .field("c", &B::c)
        .field("M", &B::M)
        .field("C", &B::C)
        .op("ShowQuestionPanel", &B::ShowQuestionPanel)
        .op("CheckAnswerButtonClick", &B::CheckAnswerButtonClick)
        .op("ChangeQuestion", &B::ChangeQuestion)
        .op("InitealizeValues", &B::InitealizeValues)
        .op("StartTimer", &B::StartTimer)
        .op("DisablePanel", &B::DisablePanel);
    // Declared apart because only banks with the `CompletedFlag` base have this member.
    if constexpr (P::hasCompletedFlag) t.field("questionCompleted", &P::Self::questionCompleted);
}

}  // namespace construction
