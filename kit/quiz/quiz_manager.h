#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "kit/quiz/quiz_records.h"
#include "kit/round/game_round.h"
#include "play/navigation/loadscene.h"
#include "play/results/analytics.h"

namespace kit {

// The three-option chapter quiz: questions 0 to 20 of `Questions` in order, judged, posted through
// the grade's poster, and posted once more when the level is left. `Grade` gives `Poster`,
// `Navigator` and `scores` (the fuller copy: score text, timed judging and the end panel).
template <class Grade>
class QuizManagerBody : public engine::Behaviour {
  public:
    engine::Ref<engine::Text> _ques;
    engine::Ref<engine::Text> _a1;
    engine::Ref<engine::Text> _a2;
    engine::Ref<engine::Text> _a3;
    engine::Ref<engine::Text> quesNo;
    engine::Ref<engine::Text> quesReaction;
    engine::Ref<engine::Button> nextBtn;
    std::vector<QuesStruct> Questions;
    int qi = 0;
    int correctAns = 0;
    int userAns = 0;
    int answerChecker = 0;
    engine::Ref<engine::Text> scoretxt;
    int score = 0;
    bool scoreaddcheck = false;
    engine::Ref<engine::GameObject> GameoverPanel;

    void start() override;
    void onDestroy() override;

    void AssignQues();
    void GetAns(int a) { userAns = a; }
    void CheckAns();
    void NextQues();
    void LoadLevel();
    void updatescoretxt();

  protected:
    static void declareQuiz(engine::TypeBuilder<typename Grade::Self>& t);

  private:
    engine::Step rightAnswer();
    engine::Step wrongAnswer();
    void endQuiz();
    void post(bool won);
    void setText(const engine::Ref<engine::Text>& text, const char* field, const std::string& value);
    void setNext(bool interactable);
    void reportOnce(const std::string& what);

    bool subscribed_ = false;
    std::set<std::string> reported_;
    // The scene's result: the first answer judged (or the leave, before any). The quiz itself goes
    // on to its last question whatever the result.
    GameRound<typename Grade::Poster> round_;
};

}  // namespace kit

namespace Class6 {
class QuizManager;
}
namespace Class7 {
class QuizManager;
}

namespace kit {
struct Grade6Quiz {
    using Self = Class6::QuizManager;
    using Poster = Class6::Analytics;
    using Navigator = Class6::loadscene;
    static constexpr bool scores = false;
};
struct Grade7Quiz {
    using Self = Class7::QuizManager;
    using Poster = Class7::Analytics;
    using Navigator = Class7::loadscene;
    static constexpr bool scores = true;
};
}  // namespace kit

namespace Class6 {
class QuizManager : public kit::QuizManagerBody<kit::Grade6Quiz> {
  public:
    static void declare(engine::TypeBuilder<QuizManager>& t) { declareQuiz(t); }
};
}  // namespace Class6

namespace Class7 {
class QuizManager : public kit::QuizManagerBody<kit::Grade7Quiz> {
  public:
    static void declare(engine::TypeBuilder<QuizManager>& t) { declareQuiz(t); }
};
}  // namespace Class7
