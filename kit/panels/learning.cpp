/*
 * Runs two separate panels that share a class name across namespaces: a slide switcher and a short
 * question panel. The question panel keeps its place in `qn`: NextQues shows the question at that
 * index, stores its answer and hides the next button, then CheckAns writes the verdict and brings
 * the button back. Unset fields and short lists are reported in the log, and the panel carries on
 * or returns.
 */
#include "kit/panels/learning.h"

#include <cstddef>

#include "engine/core/field_check.h"
#include "engine/log/log.h"
#include "kit/panels/simple_panels.h"

namespace Class8 {

void Learning::NextSlide(int i) {
    // An index outside 0 to 4 is ignored silently, while one within it but past the list is
    // logged. With three slides, 2 is shown, 3 is logged and 5 does nothing.
    if (i < 0 || i > 4) return;
    if (static_cast<std::size_t>(i) >= Slides.size()) {
        engine::log::error(describe() + ": field Slides has no slide " + std::to_string(i));
        return;
    }
    // Hiding the whole list first means no record of the current slide is needed. Empty entries
    // are skipped here.
    for (const auto& slide : Slides)
        if (slide) slide->setActive(false);
    kit::showObject(*this, Slides[static_cast<std::size_t>(i)], "Slides", true);
}

void Learning::declare(engine::TypeBuilder<Learning>& t) {
    t.field("Slides", &Learning::Slides).op("NextSlide", &Learning::NextSlide);
}

}  // namespace Class8

namespace Class9 {

namespace {
constexpr int kLastQuestion = 2;
}

void Learning::setLabel(const engine::Ref<engine::Text>& label, const char* field, const std::string& text) {
    if (label)
        label->setText(text);
    else
        engine::reportUnsetField(*this, field);
}

void Learning::NextQues() {
    if (engine::fieldSet(*this, NextBtn, "NextBtn")) {
        auto* label = NextBtn->childCount() > 0 ? NextBtn->child(0).getComponent<engine::Text>() : nullptr;
        // `qn` has not advanced yet, so it is the index of the question about to appear: 0 and 1
        // give NEXT, 2 gives END.
        if (label)
            label->setText(qn == kLastQuestion ? "END" : "NEXT");
        else
            engine::log::error(describe() + ": the first child of NextBtn carries no text");
    }
    // Reached by the press after the third question, when `qn` is 3. Going back to 0 lets the next
    // call reopen the panel at the first question.
    if (qn > kLastQuestion) {
        kit::showObject(*this, QuesPanel, "QuesPanel", false);
        qn = 0;
        engine::log::info("All Questions Completed");
        return;
    }
    if (qn < 0 || static_cast<std::size_t>(qn) >= Questions.size()) {
        engine::log::error(describe() + ": field Questions has no question " + std::to_string(qn));
        return;
    }
    kit::showObject(*this, QuesPanel, "QuesPanel", true);
    const LearnQues& q = Questions[static_cast<std::size_t>(qn)];
    setLabel(ques, "ques", q.question);
    setLabel(qResult, "qResult", "");
    correctAns = q.ans;
    // Stays hidden until CheckAns shows it, so an answer has to be picked before moving on.
    kit::showObject(*this, NextBtn, "NextBtn", false);
    ++qn;
}

void Learning::CheckAns(int a) {
    userAns = a;
    setLabel(qResult, "qResult", a == correctAns ? "Correct Answer" : "Wrong Answer");
    kit::showObject(*this, NextBtn, "NextBtn", true);
}

void Learning::declare(engine::TypeBuilder<Learning>& t) {
    t.field("ques", &Learning::ques)
        .field("qResult", &Learning::qResult)
        .field("qn", &Learning::qn)
        .field("correctAns", &Learning::correctAns)
        .field("userAns", &Learning::userAns)
        .field("NextBtn", &Learning::NextBtn)
        .field("QuesPanel", &Learning::QuesPanel)
        .field("Questions", &Learning::Questions)
        .op("NextQues", &Learning::NextQues)
        .op("CheckAns", &Learning::CheckAns);
}

}  // namespace Class9
