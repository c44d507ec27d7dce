#pragma once

#include <string>

#include "engine/core/field_io.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace Class9 {

// One door-quiz question: the numbers on doors 1 to 4 and the right number.
struct Questions1 {
    int Choice1 = 0;
    int Choice2 = 0;
    int Choice3 = 0;
    int Choice4 = 0;
    int CorrectAns = 0;

    // The number on door `door` (1 to 4); 0 for any other.
    int choice(int door) const;

    static void declare(engine::RecordBuilder<Questions1>& r) {
        r.field("Choice1", &Questions1::Choice1)
            .field("Choice2", &Questions1::Choice2)
            .field("Choice3", &Questions1::Choice3)
            .field("Choice4", &Questions1::Choice4)
            .field("CorrectAns", &Questions1::CorrectAns);
    }
};

// A row of the question spawner.
struct Questions {
    engine::Ref<engine::GameObject> Model;
    std::string question;
    float Answer = 0.f;

    static void declare(engine::RecordBuilder<Questions>& r) {
        r.field("Model", &Questions::Model)
            .field("question", &Questions::question)
            .field("Answer", &Questions::Answer);
    }
};

}  // namespace Class9
