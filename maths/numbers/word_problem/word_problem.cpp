/*
 * Fills in a word problem with random numbers as soon as its component starts. AddFunction draws
 * the three numbers, stores them with their sum and hands them to question for the text. As an op
 * it can run again, and each run replaces the problem before it.
 */
#include "maths/numbers/word_problem/word_problem.h"

#include "engine/core/field_check.h"
#include "engine/log/log.h"
#include "engine/math/random.h"

void WordProblem5::start() {
    AddFunction();
}

std::string WordProblem5::question(int first, int second, int third) {
    // Word for word, the two full stops without a space after them included.
    return "Captain is counting his steps.In the first hour he walks " + std::to_string(first) +
           " steps , in the second hour he walks " + std::to_string(second) +
           " steps and in the third hour he walks " + std::to_string(third) +
           " steps.How many steps has he walked so far?";
}

void WordProblem5::AddFunction() {
    engine::Random& r = engine::random();
    // The upper bounds are left out of the draw, so the hours reach at most 1999, 2199 and 2499
    // steps, and the total lies between 3500 and 6697.
    firstran = r.range(1000, 2000);
    secondran = r.range(1200, 2200);
    thirdran = r.range(1300, 2500);
    totalsteps = firstran + secondran + thirdran;
    if (engine::fieldSet(*this, Questext, "Questext"))
        Questext->setText(question(firstran, secondran, thirdran));
    engine::log::info("total steps he has walked " + std::to_string(totalsteps));
}

void WordProblem5::declare(engine::TypeBuilder<WordProblem5>& t) {
    t.field("Questext", &WordProblem5::Questext)
        .field("firstran", &WordProblem5::firstran)
        .field("secondran", &WordProblem5::secondran)
        .field("thirdran", &WordProblem5::thirdran)
        .field("totalsteps", &WordProblem5::totalsteps)
        .field("optionlist", &WordProblem5::optionlist)
        .op("AddFunction", &WordProblem5::AddFunction);
}
