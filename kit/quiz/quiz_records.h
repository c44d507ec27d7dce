#pragma once

#include <string>
#include <vector>

#include "engine/core/field_io.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

// One question of the three-option chapter quiz.
struct QuesStruct {
    std::string question;
    std::vector<std::string> options;
    int Ans = 0;

    static void declare(engine::RecordBuilder<QuesStruct>& r) {
        r.field("question", &QuesStruct::question)
            .field("options", &QuesStruct::options)
            .field("Ans", &QuesStruct::Ans);
    }
};

// One raw-material question: its wording, its answer and the model shown with it.
struct QuestionAnswer {
    std::string Question;
    int answer = 0;
    engine::Ref<engine::GameObject> model;

    static void declare(engine::RecordBuilder<QuestionAnswer>& r) {
        r.field("Question", &QuestionAnswer::Question)
            .field("answer", &QuestionAnswer::answer)
            .field("model", &QuestionAnswer::model);
    }
};
