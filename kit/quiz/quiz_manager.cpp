/*
 * Runs a multiple-choice quiz whose rules depend on the grade type it is built with. start shows
 * the first question and listens for the navigator's load event; CheckAns compares `userAns` with
 * `correctAns` and posts the outcome to the round, and NextQues moves `qi` on. `Grade::scores`
 * splits the behaviour at compile time: scoring grades count points, allow moving on after a wrong
 * answer and finish with a score panel. When the load event arrives, LoadLevel posts the final
 * result from `answerChecker`.
 */
#include "kit/quiz/quiz_manager.h"

#include <cstddef>

#include "engine/core/field_check.h"
#include "engine/log/log.h"

namespace kit {

// Questions 0 to 20 are asked, 21 in all.
constexpr int kLastQuestion = 20;

template <class Grade>
void QuizManagerBody<Grade>::reportOnce(const std::string& what) {
    // insert reports true only for a new text, so a repeated problem is logged once, while another
    // row number counts as a new one.
    if (reported_.insert(what).second) engine::log::error(describe() + ": " + what);
}

template <class Grade>
void QuizManagerBody<Grade>::setText(const engine::Ref<engine::Text>& text, const char* field,
                                     const std::string& value) {
    if (text)
        text->setText(value);
    else
        engine::reportUnsetField(*this, field);
}

template <class Grade>
void QuizManagerBody<Grade>::setNext(bool interactable) {
    if (nextBtn)
        nextBtn->setInteractable(interactable);
    else
        engine::reportUnsetField(*this, "nextBtn");
}

template <class Grade>
void QuizManagerBody<Grade>::post(bool won) {
    if (won)
        round_.win();
    else
        round_.lose();
}

template <class Grade>
void QuizManagerBody<Grade>::start() {
    Grade::Navigator::EventloadScene.subscribe(this, &QuizManagerBody::LoadLevel);
    subscribed_ = true;
    AssignQues();
}

template <class Grade>
void QuizManagerBody<Grade>::onDestroy() {
    // The flag covers a component destroyed before its start ran. Without unsubscribing, the event
    // would keep a handler for a destroyed object.
    if (subscribed_) Grade::Navigator::EventloadScene.unsubscribe(this, &QuizManagerBody::LoadLevel);
    subscribed_ = false;
}

template <class Grade>
void QuizManagerBody<Grade>::AssignQues() {
    if (qi < 0 || static_cast<std::size_t>(qi) >= Questions.size()) {
        reportOnce("field Questions has no row " + std::to_string(qi));
        return;
    }
    const QuesStruct& q = Questions[static_cast<std::size_t>(qi)];
    // Missing options become blank labels: a row with two options leaves `_a3` empty instead of
    // reading past the end.
    auto option = [&](std::size_t i) { return i < q.options.size() ? q.options[i] : std::string(); };
    setText(_ques, "_ques", q.question);
    setText(_a1, "_a1", option(0));
    setText(_a2, "_a2", option(1));
    setText(_a3, "_a3", option(2));
    correctAns = q.Ans;
    setText(quesNo, "quesNo", "Question: " + std::to_string(qi + 1));
    setText(quesReaction, "quesReaction", "Choose Right Answer");
    // The next button stays off until an answer has been checked.
    setNext(false);
}

template <class Grade>
void QuizManagerBody<Grade>::CheckAns() {
    const bool right = userAns == correctAns;
    // Scoring grades answer through a step because a wrong answer needs a wait; the others finish
    // within this call.
    if constexpr (Grade::scores) {
        startStep(right ? rightAnswer() : wrongAnswer());
    } else {
        // A running balance, not a count of right answers: right, wrong, right gives 1. Here a
        // wrong answer also keeps the next button off until a right one is given.
        answerChecker += right ? 1 : -1;
        setText(quesReaction, "quesReaction", right ? "Correct Answer" : "Wrong Answer");
        setNext(right);
        post(right);
    }
}

template <class Grade>
engine::Step QuizManagerBody<Grade>::rightAnswer() {
    // Pays once per question: pressing the right answer again adds nothing until NextQues clears
    // the flag. The result is still posted each time.
    if (!scoreaddcheck) {
        ++answerChecker;
        ++score;
        updatescoretxt();
        scoreaddcheck = true;
    }
    setText(quesReaction, "quesReaction", "Correct Answer");
    setNext(true);
    post(true);
    co_await engine::seconds(1.f);
}

template <class Grade>
engine::Step QuizManagerBody<Grade>::wrongAnswer() {
    // Has no once-only guard, so each wrong press costs another point of the balance; `score` is
    // untouched.
    --answerChecker;
    setText(quesReaction, "quesReaction", "Wrong Answer");
    setNext(false);
    post(false);
    co_await engine::seconds(0.01f);
    // After the short pause the button works again, so in a scoring grade a wrong answer does not
    // hold the player back.
    setNext(true);
}

template <class Grade>
void QuizManagerBody<Grade>::updatescoretxt() {
    setText(scoretxt, "scoretxt", "Score: " + std::to_string(score));
}

template <class Grade>
void QuizManagerBody<Grade>::NextQues() {
    if constexpr (Grade::scores) scoreaddcheck = false;
    // The old index is tested against the fixed end and the new one against the list. With 21
    // rows, leaving 19 shows row 20 and leaving 20 ends the quiz; with 5 rows, leaving 4 ends it.
    const int before = qi;
    ++qi;
    // A list shorter than the quiz ends after its last row.
    if (before < kLastQuestion && static_cast<std::size_t>(qi) < Questions.size()) {
        AssignQues();
        return;
    }
    // Grades that do not score have no closing panel and keep the last question on screen.
    if constexpr (Grade::scores) endQuiz();
}

template <class Grade>
void QuizManagerBody<Grade>::endQuiz() {
    // The button's whole object is hidden, not just disabled, so the quiz cannot be advanced past
    // its end. This happens even if the panel turns out to be unset.
    if (nextBtn)
        nextBtn->gameObject().setActive(false);
    else
        engine::reportUnsetField(*this, "nextBtn");
    if (!GameoverPanel) {
        engine::reportUnsetField(*this, "GameoverPanel");
        return;
    }
    if (auto* text = GameoverPanel->getComponentInChildren<engine::Text>(true))
        text->setText("Your Score: " + std::to_string(score) + "\n\n-Retry-");
    else
        reportOnce("GameoverPanel " + GameoverPanel->describe() + " has no text inside");
    GameoverPanel->setActive(true);
}

template <class Grade>
void QuizManagerBody<Grade>::LoadLevel() {
    // Won only if the balance reaches the number of rows. In a scoring grade each question adds at
    // most 1, so with 21 rows a single wrong press leaves at most 20 and loses.
    post(answerChecker >= static_cast<int>(Questions.size()));
}

template <class Grade>
void QuizManagerBody<Grade>::declareQuiz(engine::TypeBuilder<typename Grade::Self>& t) {
    using S = typename Grade::Self;
    t.field("_ques", &S::_ques)
        .field("_a1", &S::_a1)
        .field("_a2", &S::_a2)
        .field("_a3", &S::_a3)
        .field("quesNo", &S::quesNo)
        .field("quesReaction", &S::quesReaction)
        .field("nextBtn", &S::nextBtn)
        .field("Questions", &S::Questions)
        .field("qi", &S::qi)
        .field("correctAns", &S::correctAns)
        .field("userAns", &S::userAns)
        .field("answerChecker", &S::answerChecker)
        .op("AssignQues", &S::AssignQues)
        .op("GetAns", &S::GetAns)
        .op("CheckAns", &S::CheckAns)
        .op("NextQues", &S::NextQues)
        .op("LoadLevel", &S::LoadLevel);
    // The score members are offered only by grades that use them; the branch is dropped at compile
    // time for the rest.
    if constexpr (Grade::scores) {
        t.field("scoretxt", &S::scoretxt)
            .field("score", &S::score)
            .field("scoreaddcheck", &S::scoreaddcheck)
            .field("GameoverPanel", &S::GameoverPanel)
            .op("updatescoretxt", &S::updatescoretxt);
    }
}

// The bodies are defined only in this source file, so another grade type needs its own line here
// to link.
template class QuizManagerBody<Grade6Quiz>;
template class QuizManagerBody<Grade7Quiz>;

}  // namespace kit
