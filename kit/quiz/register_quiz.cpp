/*
 * Ties the quiz component types to the names they are registered under, with grade 6 and grade 7
 * versions kept apart by prefix; Controller1 is added for grade 6 alone.
 */
#include "kit/quiz/register_quiz.h"

#include "kit/quiz/controller1.h"
#include "kit/quiz/quiz_gate.h"
#include "kit/quiz/quiz_manager.h"

void registerQuizComponents(engine::Registry& r) {
    r.add<Class6::QuizManager>("Class6.QuizManager");
    r.add<Class7::QuizManager>("Class7.QuizManager");
    r.add<Class6::enablequiz>("Class6.enablequiz");
    r.add<Class7::enablequiz>("Class7.enablequiz");
    r.add<Class6::seprefs>("Class6.seprefs");
    r.add<Class7::seprefs>("Class7.seprefs");
    r.add<Class6::Controller1>("Class6.Controller1");
}
