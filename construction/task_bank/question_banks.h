/*
 * Binds one shared bank template to three grades, each through its own policy struct. The body
 * takes its constants, types and task table from that policy at compile time, so no grade is
 * chosen while the program runs. The policies and banks can repeat their names because each pair
 * lives in its grade's namespace.
 */
#pragma once

#include "construction/task_bank/question_bank.h"
#include "construction/workbench/workbench_class6.h"
#include "construction/workbench/workbench_class8.h"
#include "construction/workbench/workbench_class9.h"
#include "play/results/analytics.h"
#include "play/singleton/singleton.h"

// The task banks of grades 6, 8 and 9: one body, each grade's table, workbench and poster.

namespace Class6::Construction6 {
// Declared ahead because the policy names the bank as Self before the class exists; an alias
// accepts an incomplete type.
class QuestionBank;
struct BankPolicy {
    static constexpr int grade = 6;
    static constexpr bool hasCompletedFlag = true;
    static constexpr bool hidesToolSet = true;
    static constexpr bool postsWin = true;
    using Self = QuestionBank;
    using Manager = Class6::Construction::ConstructionToolsManager;
    using ExtentionMethods = Class6::Construction::ExtentionMethods;
    using Poster = Class6::Analytics;
    // An alias template, so the shared body can form this grade's singleton of a type it picks
    // itself.
    template <class T>
    using Singleton = Class6::Singleton<T>;
    static const std::vector<construction::TaskRow>& table() { return construction::taskTable6(); }
};
// The body learns the concrete class from the policy's Self, as its only template argument is the
// policy.
class QuestionBank final : public construction::QuestionBankBody<BankPolicy> {
  public:
    static void declare(engine::TypeBuilder<QuestionBank>& t) { declareBank(t); }
};
}  // namespace Class6::Construction6

namespace Class8::Construction8 {
class QuestionBank;
struct BankPolicy {
    static constexpr int grade = 8;
    static constexpr bool hasCompletedFlag = true;
    static constexpr bool hidesToolSet = true;
    // The grade 8 bank reports only its loss.
    static constexpr bool postsWin = false;
    using Self = QuestionBank;
    using Manager = Class8::Construction::ConstructionToolsManager;
    using ExtentionMethods = Class8::Construction::ExtentionMethods;
    using Poster = Class8::Analytics;
    template <class T>
    using Singleton = Class8::Singleton<T>;
    // Hands out a reference to rows that live until the program ends, so no caller has to own or
    // copy them.
    static const std::vector<construction::TaskRow>& table() { return construction::taskTable8(); }
};
class QuestionBank final : public construction::QuestionBankBody<BankPolicy> {
  public:
    static void declare(engine::TypeBuilder<QuestionBank>& t) { declareBank(t); }
};
}  // namespace Class8::Construction8

namespace Class9::Construction {
class QuestionBank;
struct BankPolicy {
    static constexpr int grade = 9;
    // No row of the grade 9 table sets completes, which agrees with the false here.
    static constexpr bool hasCompletedFlag = false;
    static constexpr bool hidesToolSet = false;
    static constexpr bool postsWin = true;
    using Self = QuestionBank;
    using Manager = ConstructionToolsManager;
    using ExtentionMethods = Class9::Construction::ExtentionMethods;
    using Poster = Class9::Analytics;
    template <class T>
    using Singleton = Class9::Singleton<T>;
    static const std::vector<construction::TaskRow>& table() { return construction::taskTable9(); }
};
class QuestionBank final : public construction::QuestionBankBody<BankPolicy> {
  public:
    static void declare(engine::TypeBuilder<QuestionBank>& t) { declareBank(t); }
};
}  // namespace Class9::Construction
