#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/ui/graphic.h"

namespace Class8 {

// Five slides, one shown at a time.
class Learning : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::GameObject>> Slides;
    void NextSlide(int i);
    static void declare(engine::TypeBuilder<Learning>& t);
};

}  // namespace Class8

namespace Class9 {

struct LearnQues {
    std::string question;
    int ans = 0;
    static void declare(engine::RecordBuilder<LearnQues>& r) {
        r.field("question", &LearnQues::question).field("ans", &LearnQues::ans);
    }
};

// A three-question panel: NEXT, NEXT, END, then closed and back to the first question.
class Learning : public engine::Behaviour {
  public:
    engine::Ref<engine::Text> ques;
    engine::Ref<engine::Text> qResult;
    int qn = 0;
    int correctAns = 0;
    int userAns = 0;
    engine::Ref<engine::GameObject> NextBtn;
    engine::Ref<engine::GameObject> QuesPanel;
    std::vector<LearnQues> Questions;

    void NextQues();
    void CheckAns(int a);
    static void declare(engine::TypeBuilder<Learning>& t);

  private:
    void setLabel(const engine::Ref<engine::Text>& label, const char* field, const std::string& text);
};

}  // namespace Class9
