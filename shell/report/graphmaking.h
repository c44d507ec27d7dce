#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "engine/ui/graphic.h"
#include "play/results/analytics.h"
#include "shell/report/history_records.h"

namespace shell {

template <class Record>
struct GradeOfRecord;
template <int Grade>
struct GradeOfRecord<ResultData<Grade>> {
    static constexpr int value = Grade;
};

// The progress report: asks the grade's poster for the student's past games of the stored chapter
// and draws them as bars (time per game, scaled to the longest) and as a win/loss pie.
// `Self` is the grade's report class (its own `instance`), `Poster` the grade's `Analytics`.
template <class Self, class Poster>
class GraphMakingBase : public engine::Behaviour {
  public:
    using Reply = HistoryReply<GradeOfRecord<typename Poster::DataRecord>::value>;

    // The report screen created last in this grade.
    static inline engine::Ref<Self> instance;

    float winCount = 0.f;
    float LossCount = 0.f;
    engine::Ref<engine::Image> winImg;
    engine::Ref<engine::Image> lossImg;
    // Bars left to right; a bar's height is its rect's vertical size.
    std::vector<engine::Ref<engine::Image>> _bar;
    // One value label per bar (a rect holding a Text), moved to the top of its bar.
    std::vector<engine::Ref<engine::GameObject>> _rect;
    // Value-axis labels, bottom to top.
    std::vector<engine::Ref<engine::Text>> _yval;
    float bartime = 0.f;
    float ti = 0.f;
    engine::Ref<engine::Text> totalWin;
    engine::Ref<engine::Text> totalLoss;
    engine::Ref<engine::Text> chapter;

    // Starts the bar animation with these game times (seconds).
    void displayTop10(std::vector<int> timetaken);
    // Starts the pie animation with these totals.
    void PieChart(int win, int loss);
    // Back to the chapter menu stored under "MainMenu".
    void backToMainMenu();

    // The history request of `poster` (its `getData`): GET find_games for this student and chapter;
    // the reply fills the poster's totals and times and is drawn on `instance`.
    static void getData(Poster& poster, int student_id, const std::string& chapter_name);
    // What the history request sends: the JSON of an empty history record.
    static std::string emptyHistoryBody();

    void awake() override;
    void start() override;

  protected:
    static void declareFields(engine::TypeBuilder<Self>& t);

  private:
    engine::Step barAnimation(std::vector<int> values);
    engine::Step pieAnimation(int win, int loss);
    static engine::Step historyStep(engine::Ref<Poster> poster, std::string url);

    engine::StepHandle bars_;
    engine::StepHandle pie_;
};

}  // namespace shell

namespace Class6 {
class graphmaking : public shell::GraphMakingBase<graphmaking, Analytics> {
  public:
    static void declare(engine::TypeBuilder<graphmaking>& t);
};
}  // namespace Class6

namespace Class7 {
class graphmaking : public shell::GraphMakingBase<graphmaking, Analytics> {
  public:
    static void declare(engine::TypeBuilder<graphmaking>& t);
};
}  // namespace Class7

namespace Class8 {
class graphmaking : public shell::GraphMakingBase<graphmaking, Analytics> {
  public:
    static void declare(engine::TypeBuilder<graphmaking>& t);
};
}  // namespace Class8

namespace Class9 {
class graphmaking : public shell::GraphMakingBase<graphmaking, Analytics> {
  public:
    static void declare(engine::TypeBuilder<graphmaking>& t);
};
}  // namespace Class9
