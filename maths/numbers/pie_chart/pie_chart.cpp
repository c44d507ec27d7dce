/*
 * Runs a pie puzzle in which the student sets each work item's percentage with a slider. start
 * draws a question at random, labels the rows and spreads the pie evenly. sliderManager then takes
 * slider changes and hands them to share, which divides what is left among the later sliders and
 * redraws the layers. Check compares the sliders with whole percentages worked out from the times.
 * The methods meet in randQues, read through question(), so start must draw it first, and in
 * control, which switches sharing on.
 */
#include "maths/numbers/pie_chart/pie_chart.h"

#include <string>

#include "engine/core/field_check.h"
#include "engine/log/log.h"
#include "engine/math/format.h"
#include "engine/math/random.h"
#include "maths/numbers/common/panels.h"

namespace Class8 {

void WorkTime::declare(engine::RecordBuilder<WorkTime>& r) {
    r.field("work", &WorkTime::work).field("time", &WorkTime::time);
}

void Question::declare(engine::RecordBuilder<Question>& r) {
    r.field("question", &Question::question)
        .field("worktime", &Question::worktime)
        .field("type", &Question::type)
        .field("maxValue", &Question::maxValue)
        .field("multiplyBy", &Question::multiplyBy);
}

// Gives null unless randQues is a valid index and that question has 3 or 4 work items. Callers
// rely on this one test, so a non-null result also guarantees an item count that fits the
// four-slot arrays.
const Question* PIEManager::question() const {
    if (randQues < 0 || static_cast<size_t>(randQues) >= Ques.size()) return nullptr;
    const Question& q = Ques[static_cast<size_t>(randQues)];
    const size_t n = q.worktime.size();
    return n == 3 || n == 4 ? &q : nullptr;
}

// Without a playable question the count is 0, so loops over the items do not run.
int PIEManager::itemCount() const {
    const Question* q = question();
    return q ? static_cast<int>(q->worktime.size()) : 0;
}

// An unset slider reads as 0 and adds nothing to the sums in share. Only the reference is tested,
// so k itself must lie in 0 to 3.
float PIEManager::sliderValue(int k) const {
    const auto& s = slider[static_cast<size_t>(k)];
    return s ? s->value() : 0.f;
}

void PIEManager::setSlider(int k, float v) {
    if (const auto& s = slider[static_cast<size_t>(k)]) s->setValue(v);
}

void PIEManager::setFill(int k, float amount) {
    if (const auto& img = pieImage[static_cast<size_t>(k)]) img->setFillAmount(amount);
}

void PIEManager::start() {
    if (Ques.empty()) {
        engine::log::error(describe() + ": field Ques holds no question");
        return;
    }
    randQues = engine::random().range(0, static_cast<int>(Ques.size()));
    const Question* q = question();
    if (!q) {
        engine::log::error(describe() + ": field Ques[" + std::to_string(randQues) +
                           "] needs 3 or 4 work items, has " +
                           std::to_string(Ques[static_cast<size_t>(randQues)].worktime.size()));
        return;
    }
    // Raised before the first setValue below, so that sliderManager cannot turn control on while
    // the sliders are still being filled in.
    startingUp_ = true;
    hideData();
    defineSliderMinMaxValue();
    if (engine::fieldSet(*this, QuestionText, "QuestionText")) QuestionText->setText(q->question);
    const int n = itemCount();
    float s = 0.f;
    for (int k = 0; k < n; ++k) {
        const auto i = static_cast<size_t>(k);
        const WorkTime& w = q->worktime[i];
        if (engine::fieldSet(*this, Work[i], "Work")) Work[i]->setText(w.work);
        if (engine::fieldSet(*this, Time[i], "Time"))
            Time[i]->setText(std::to_string(w.time) + " " + q->type);
        // s is a running total because the layers are cumulative: four items give 0.25, 0.5, 0.75
        // and 1, three give about 0.33, 0.67 and 1.
        s += 1.f / static_cast<float>(n);
        if (engine::fieldSet(*this, pieImage[i], "pieImage")) pieImage[i]->setFillAmount(s);
        // The division is between integers: with a maximum of 100, four sliders start at 25, and
        // three start at 33 and add up to 99.
        if (engine::fieldSet(*this, slider[i], "slider"))
            slider[i]->setValue(static_cast<float>(q->maxValue / n));
    }
    startingUp_ = false;
    // The start-up's own value changes only relabelled; the student's first move already shares.
    control = true;
}

// Acts on three-item questions alone and hides what belongs to the fourth slot. It reads the drawn
// question, so it has no effect before randQues is valid.
void PIEManager::hideData() {
    if (itemCount() != 3) return;
    constexpr size_t last = kRows - 1;
    // The label's parent is switched off, not just the label, so everything else under that parent
    // disappears with it.
    if (Work[last])
        if (engine::GameObject* row = Work[last]->gameObject().parent()) row->setActive(false);
    if (Time[last])
        if (engine::GameObject* row = Time[last]->gameObject().parent()) row->setActive(false);
    if (pieImage[last]) pieImage[last]->gameObject().setActive(false);
    if (slider[last]) slider[last]->gameObject().setActive(false);
    if (sliderName[last]) sliderName[last]->gameObject().setActive(false);
    if (blueImage) blueImage->gameObject().setActive(false);
}

// start calls this before it sets any value, so the sliders already have the question's range when
// their values arrive.
void PIEManager::defineSliderMinMaxValue() {
    const Question* q = question();
    if (!q) return;
    const int n = itemCount();
    for (int k = 0; k < n; ++k) {
        const auto& s = slider[static_cast<size_t>(k)];
        if (!s) continue;
        s->setMinValue(0.f);
        s->setMaxValue(static_cast<float>(q->maxValue));
    }
}

void PIEManager::sliderManager(int id) {
    if (id < 0 || id >= kRows) {
        engine::log::error(describe() + ": sliderManager(" + std::to_string(id) + ") names no slider");
        return;
    }
    const auto i = static_cast<size_t>(id);
    // The label is written before control is looked at, so it follows the slider even while
    // sharing is off.
    if (sliderName[i] && slider[i]) sliderName[i]->setText(engine::formatGeneral(slider[i]->value()) + "%");
    // While control is off, a change is merely counted. start normally turns control on itself; if
    // it returned early, the change that brings count to 4 does so, and share then stops at the
    // null question.
    if (!control) {
        ++count;
        if (count >= 4 && !startingUp_) control = true;
        return;
    }
    share(id);
}

// Keeps the sliders before the moved one fixed and splits the remainder evenly over those after
// it. A move that takes the running sum above 100 is undone from the stored colour field instead.
void PIEManager::share(int id) {
    const Question* q = question();
    if (!q) return;
    // All four values are read before anything is set, so the sums below do not shift as setSlider
    // changes the other sliders.
    const float s0 = sliderValue(0), s1 = sliderValue(1), s2 = sliderValue(2), s3 = sliderValue(3);
    const float M = static_cast<float>(q->maxValue);
    const float n = static_cast<float>(itemCount());
    switch (id) {
        case 0: {
            if (s0 <= 100.f) {
                setFill(0, s0 / M);
                // With M = 100, four items and s0 = 40, e is 60 / 3 = 20, and the layers become
                // 0.4, 0.6, 0.8 and 1. With three items the divisor is 2, so e is 30.
                const float e = (M - s0) / (n - 1.f);
                setFill(1, (s0 + e) / M);
                setFill(2, (s0 + 2.f * e) / M);
                setFill(3, (s0 + 3.f * e) / M);
                setSlider(1, e);
                setSlider(2, e);
                setSlider(3, e);
                redSlider = s0;
            } else {
                setSlider(0, redSlider);
            }
            break;
        }
        case 1: {
            // Sliders 0 and 1 are now fixed. For four items at 40 and 30, b is 70 and the last two
            // get 30 / 2 = 15; for three items the third gets the full 30.
            const float b = s0 + s1;
            if (b <= 100.f) {
                setFill(1, b / M);
                const float e = (M - b) / (n - 2.f);
                setFill(2, (b + e) / M);
                setFill(3, (b + 2.f * e) / M);
                setSlider(2, e);
                setSlider(3, e);
                yellowSlider = s1;
            } else {
                setSlider(1, yellowSlider);
            }
            break;
        }
        case 2: {
            const float c = s0 + s1 + s2;
            if (c <= 100.f) {
                setFill(2, c / M);
                setFill(3, c / M);
                // One slider is left, so it takes the whole remainder: 40, 20 and 25 leave 15.
                setSlider(3, M - c);
                greenSlider = s2;
            } else {
                setSlider(2, greenSlider);
            }
            break;
        }
        default: {
            // Nothing follows the last slider, so its move is not balanced elsewhere. The sum may
            // stay below 100: 40, 20, 20 and 10 fill the top layer to 0.9.
            const float d = s0 + s1 + s2 + s3;
            if (d <= 100.f) {
                setFill(3, d / M);
                blueSlider = s3;
            } else {
                setSlider(3, blueSlider);
            }
            break;
        }
    }
}

// Returns 0 both without a playable question and when the times cancel out or are all zero, so a
// caller must test it before dividing.
int PIEManager::totalTime() const {
    const Question* q = question();
    if (!q) return 0;
    int total = 0;
    for (const WorkTime& w : q->worktime) total += w.time;
    return total;
}

void PIEManager::Check() {
    const Question* q = question();
    if (!q) return;
    const int T = totalTime();
    if (T == 0) {
        engine::log::error(describe() + ": the times of Ques[" + std::to_string(randQues) + "] add up to 0");
        return;
    }
    bool right = true;
    const int n = itemCount();
    for (int k = 0; k < n; ++k) {
        // Multiplying before dividing keeps the integer percentage: 8 of 24 hours gives 800 / 24 =
        // 33, whereas 8 / 24 first would give 0. The fraction is dropped, not rounded.
        const int share = (q->worktime[static_cast<size_t>(k)].time * 100) / T;
        // The comparison is exact, so a slider at 33.3 does not match a share of 33. One mismatch
        // makes the whole answer wrong.
        if (sliderValue(k) != static_cast<float>(share)) right = false;
    }
    numbers::setPanelText(resultPanel.get(), right ? "Nice Job !" : "OOps!! Try Again");
    verdicts_.verdict(right);
    if (engine::fieldSet(*this, resultPanel, "resultPanel")) resultPanel->setActive(true);
}

void PIEManager::Restart() {
    verdicts_.round().reload();
}

void PIEManager::hideTutorial() {
    if (engine::fieldSet(*this, tutorialPanel, "tutorialPanel")) tutorialPanel->setActive(false);
}

void PIEManager::declare(engine::TypeBuilder<PIEManager>& t) {
    t.field("Work", &PIEManager::Work)
        .field("Time", &PIEManager::Time)
        .field("pieImage", &PIEManager::pieImage)
        .field("slider", &PIEManager::slider)
        .field("sliderName", &PIEManager::sliderName)
        .field("QuestionText", &PIEManager::QuestionText)
        .field("blueImage", &PIEManager::blueImage)
        .field("resultPanel", &PIEManager::resultPanel)
        .field("tutorialPanel", &PIEManager::tutorialPanel)
        .field("Ques", &PIEManager::Ques)
        .field("randQues", &PIEManager::randQues)
        .field("control", &PIEManager::control)
        .field("redSlider", &PIEManager::redSlider)
        .field("yellowSlider", &PIEManager::yellowSlider)
        .field("greenSlider", &PIEManager::greenSlider)
        .field("blueSlider", &PIEManager::blueSlider)
        .field("count", &PIEManager::count)
        .op("hideData", &PIEManager::hideData)
        .op("defineSliderMinMaxValue", &PIEManager::defineSliderMinMaxValue)
        .op("sliderManager", &PIEManager::sliderManager)
        .op("Check", &PIEManager::Check)
        .op("Restart", &PIEManager::Restart)
        .op("hideTutorial", &PIEManager::hideTutorial);
}

}  // namespace Class8
