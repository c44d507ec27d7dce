/*
 * Adds the quiz types of both grades to the registry. The two namespaces use the same class names,
 * so the prefix in each string keeps their keys apart.
 */
#include "maths/numbers/exponents_quiz/register_exponents_quiz.h"

#include "maths/numbers/exponents_quiz/exponents_quiz.h"

void registerExponentsQuiz(engine::Registry& registry) {
    registry.add<Class8::ExponentController>("Class8.ExponentController");
    registry.add<Class8::Finder>("Class8.Finder");
    registry.add<Class8::LearnExponent>("Class8.LearnExponent");
    registry.add<Class7::ExponentController>("Class7.ExponentController");
    registry.add<Class7::Finder>("Class7.Finder");
    registry.add<Class7::LearnExponent>("Class7.LearnExponent");
}
