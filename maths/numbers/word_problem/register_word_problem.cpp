/*
 * Registers the step-counting word problem under the name "WordProblem5".
 */
#include "maths/numbers/word_problem/register_word_problem.h"

#include "maths/numbers/word_problem/word_problem.h"

void registerWordProblem(engine::Registry& registry) {
    registry.add<WordProblem5>("WordProblem5");
}
