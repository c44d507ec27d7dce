/*
 * Registers the quiz, its learn page and the triangle template under their namespaced names.
 */
#include "maths/geometry/congruence/register_congruence.h"

#include "maths/geometry/congruence/congruence.h"

void registerCongruence(engine::Registry& registry) {
    registry.add<Class7::Triangle>("Class7.Triangle");
    registry.add<Class7::TriangleManager>("Class7.TriangleManager");
    registry.add<Class7::LearnCongurancy>("Class7.LearnCongurancy");
}
