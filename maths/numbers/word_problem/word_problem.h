#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/ui/graphic.h"

// A word problem of the steps a captain walks in three hours, asking for their total. It only
// writes the question: no answer is taken, judged or reported.
class WordProblem5 : public engine::Behaviour {
  public:
    engine::Ref<engine::Text> Questext;
    std::int32_t firstran = 0;
    std::int32_t secondran = 0;
    std::int32_t thirdran = 0;
    std::int32_t totalsteps = 0;
    // Scene-set and never read: the problem has no options to choose from.
    std::vector<engine::Ref<engine::GameObject>> optionlist;

    void start() override;

    // Draws three new hours of steps, writes the problem and logs its total.
    void AddFunction();
    // The problem as the student reads it, for the given steps of each hour.
    static std::string question(int first, int second, int third);

    static void declare(engine::TypeBuilder<WordProblem5>& t);
};
