/*
 * Adds the three grades' task banks to the given registry, each under its qualified class name
 * written with dots.
 */
#include "construction/task_bank/register_task_bank.h"

#include "construction/task_bank/question_banks.h"

void registerTaskBankComponents(engine::Registry& registry) {
    registry.add<Class6::Construction6::QuestionBank>("Class6.Construction6.QuestionBank");
    registry.add<Class8::Construction8::QuestionBank>("Class8.Construction8.QuestionBank");
    registry.add<Class9::Construction::QuestionBank>("Class9.Construction.QuestionBank");
}
