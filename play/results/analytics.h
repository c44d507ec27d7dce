#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "play/results/result_records.h"

namespace shell {

// The result poster of a chapter scene: posts the first result of the scene load to the results
// host. `Self` is the grade's poster class (its own `_analytics`); `Grade` gives the differences:
//   grade (6..9), posts (false: sentData does nothing at all), path (under the results host),
//   logsBody (the JSON body goes to the debug log), authorization() and studentId().
template <class Self, class Grade>
class AnalyticsBase : public engine::Behaviour {
  public:
    using DataRecord = ResultData<Grade::grade>;
    using PostRecord = ResultPostData<Grade::grade>;

    // The poster created last in this grade; absent once its scene is unloaded.
    static inline engine::Ref<Self> _analytics;

    PostRecord post;
    // What the history request (the progress report) leaves on the poster.
    std::vector<int> timeTaken;
    int totalWin = 0;
    int TotalLoss = 0;
    // Local time of day in seconds when the scene's first frame began.
    int startTime = 0;
    std::string gameId;
    std::string chapterName;
    // The post has been started / has ended (in failure too).
    bool hassent = false;
    bool isCoroutineCompleted = false;

    // The first call posts the result (true: won); later calls on this poster do nothing.
    void sentData(bool winLooseStatus);

    // "https://" + results host + "/" + the grade's path (ends in "/").
    static std::string resultsBase();
    // The grade's "Authorization" value; empty when nobody has logged in.
    static std::string authorization();
    // The student id that the grade's posts carry.
    static int sentStudentId();
    // Whether the grade sends results at all.
    static constexpr bool reportsResults() { return Grade::posts; }

    void awake() override;
    void start() override;

  protected:
    static void declareFields(engine::TypeBuilder<Self>& t);

  private:
    void takeStartTime();
    // Whole seconds since start, counted across midnight (the time of day alone would go negative).
    int secondsSinceStart() const;
    engine::Step sendPost(std::string json);

    double startedAt_ = 0.0;
};

struct Grade6Results {
    static constexpr int grade = 6;
    static constexpr bool posts = true;
    static constexpr const char* path = "beta/api/Vemtora_game/";
    static constexpr bool logsBody = true;
    static std::string authorization();
    static int studentId();
};

struct Grade7Results {
    static constexpr int grade = 7;
    static constexpr bool posts = true;
    static constexpr const char* path = "beta/game/Vemtora_game/";
    static constexpr bool logsBody = true;
    static std::string authorization();
    static int studentId();
};

// Grade 8 sends no results: its activities call sentData all the same.
struct Grade8Results {
    static constexpr int grade = 8;
    static constexpr bool posts = false;
    static constexpr const char* path = "beta/game/Vemtora_game/";
    static constexpr bool logsBody = false;
    static std::string authorization();
    static int studentId();
};

struct Grade9Results {
    static constexpr int grade = 9;
    static constexpr bool posts = true;
    static constexpr const char* path = "beta/game/Vemtora_game/";
    static constexpr bool logsBody = false;
    static std::string authorization();
    static int studentId();
};

}  // namespace shell

namespace Class6 {
class Analytics : public shell::AnalyticsBase<Analytics, shell::Grade6Results> {
  public:
    static void declare(engine::TypeBuilder<Analytics>& t);
};
}  // namespace Class6

namespace Class7 {
class Analytics : public shell::AnalyticsBase<Analytics, shell::Grade7Results> {
  public:
    static void declare(engine::TypeBuilder<Analytics>& t);
};
}  // namespace Class7

namespace Class8 {
class Analytics : public shell::AnalyticsBase<Analytics, shell::Grade8Results> {
  public:
    static void declare(engine::TypeBuilder<Analytics>& t);
};
}  // namespace Class8

namespace Class9 {
class Analytics : public shell::AnalyticsBase<Analytics, shell::Grade9Results> {
  public:
    static void declare(engine::TypeBuilder<Analytics>& t);
};
}  // namespace Class9
