/*
 * Runs a game in which the student marks two points of a linear equation, and a dialogue that
 * explains such equations. ResetGame draws an equation with a known whole solution and clears the
 * grid; slider changes move the axis markers, and f_SetPoint fixes the first and then the second
 * point. CheckFinal tests both and starts a win or lose sequence, which ends in ResetGame again.
 * setCount carries the state between these calls. In the dialogue each click on Next advances
 * count, and Next stays disabled while a text is being typed.
 */
#include "maths/numbers/two_point_line/two_point_line.h"

#include <cstdlib>

#include "engine/core/field_check.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/math/format.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/math/text.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/button.h"
#include "kit/ar_gate/default_trackable_event_handler.h"
#include "kit/typewriter/typewriter.h"
#include "maths/numbers/common/panels.h"

namespace Class9 {

namespace {

// Both the largest coordinate and the offset that turns a coordinate into a tick index.
constexpr int kRange = 10;

// The coefficient must not be 0. For example 12 with 3 gives 4 and passes, 36 with 3 gives 12 and
// is out of range, and 37 with 3 leaves a remainder.
bool insideRange(int part, int coefficient) {
    if (part % coefficient != 0) return false;
    const int q = part / coefficient;
    return q >= -kRange && q <= kRange;
}

}  // namespace

// The plus sign can be fixed because b is drawn from 1 to 10; only C can bring a minus sign into
// the text.
std::string TwoPointEquation::text() const {
    return std::to_string(a) + "x + " + std::to_string(b) + "y = " + std::to_string(C);
}

// A and B stand for the finished products a·x and b·y, so their sum C makes (A / a, B / b) a
// solution. With A = 12, B = -10, a = 3 and b = 5 the text is 3x + 5y = 2 and the point is (4,
// -2).
TwoPointEquation drawTwoPointEquation() {
    TwoPointEquation e;
    auto drawParts = [&e] {
        e.A = engine::random().range(-40, 41);
        e.B = engine::random().range(-40, 41);
        e.C = e.A + e.B;
    };
    drawParts();
    // A drawn 37 is divisible only by 1 among the coefficients, and 37 is out of range, so without
    // the later redraw this loop would never end.
    for (int tries = 0;; ++tries) {
        // A part near 40 may have no coefficient up to 10 that leaves a quotient in range.
        if (tries >= 500) drawParts();
        e.a = engine::random().range(1, 11);
        e.b = engine::random().range(1, 11);
        if (insideRange(e.A, e.a) && insideRange(e.B, e.b)) return e;
    }
}

// ---- game ----

void c_M94_Manager::awake() {
    // Set before attach, so the callback is in place when the gate starts listening.
    gate_.changed = [this](bool found) {
        trackFlag = found;
        if (found) showLine(lineShown_);
    };
    gate_.attach(DefaultTrackableEventHandler::TrackFoundEvent, trackFlag, false, true);
}

// The line has to be looked up before showLine can hide it, and the gate catches up before the
// first equation is drawn.
void c_M94_Manager::start() {
    line = engine::Ref<engine::LineRenderer>(gameObject().getComponent<engine::LineRenderer>());
    if (!line) engine::log::error(describe() + ": field line: the object has no LineRenderer");
    showLine(false);
    gate_.catchUp();
    ResetGame();
}

void c_M94_Manager::update() {
    if (world().input().getKeyDown(engine::KeyCode::Space)) ResetGame();
}

void c_M94_Manager::showLine(bool visible) {
    // The wanted state is remembered even without a line component, since the gate callback
    // applies it again later.
    lineShown_ = visible;
    if (line) line->setEnabled(visible);
}

// Starts a new round by hiding the verdict, drawing an equation and clearing both points. Score
// and lives are not touched, so they carry over from round to round.
void c_M94_Manager::ResetGame() {
    if (engine::fieldSet(*this, resultPanel, "resultPanel")) resultPanel->setActive(false);
    GenerateEquation();
    ResetVals();
    showLine(false);
}

void c_M94_Manager::GenerateEquation() {
    const TwoPointEquation e = drawTwoPointEquation();
    // Copied into the fields because CheckFinal later tests the points against a, b and C.
    A = e.A;
    B = e.B;
    C = e.C;
    a = e.a;
    b = e.b;
    engine::log::info("ax = " + std::to_string(a) + "\nby = " + std::to_string(b) +
                      "\n C = " + std::to_string(C));
    engine::log::info(e.text());
    // These integer divisions are exact, because the draw accepts only coefficients that divide A
    // and B.
    engine::log::info("x = " + std::to_string(A / a) + "\ny = " + std::to_string(B / b));
    if (engine::fieldSet(*this, questionText, "questionText")) questionText->setText(e.text());
}

void c_M94_Manager::ResetVals() {
    // -1 means that no point is set, 0 that the first is set and 1 that both are. The old obj1val
    // and obj2val may stay, as they are overwritten before CheckFinal reads them.
    setCount = -1;
    if (engine::fieldSet(*this, obj1, "obj1")) obj1->setActive(false);
    if (engine::fieldSet(*this, obj2, "obj2")) obj2->setActive(false);
    if (engine::fieldSet(*this, xAxisSlider, "xAxisSlider")) xAxisSlider->setValue(0.f);
    if (engine::fieldSet(*this, yAxisSlider, "yAxisSlider")) yAxisSlider->setValue(0.f);
}

engine::GameObject* c_M94_Manager::tick(const std::vector<engine::Ref<engine::GameObject>>& points,
                                        const char* field, int value) const {
    // The lists run from -10 upwards: -10 is index 0, 0 is index 10 and 10 is index 20, so a full
    // axis needs 21 entries in that order.
    const int index = value + kRange;
    // The negative test comes first, because a negative index cast to size_t would become a huge
    // number.
    if (index < 0 || static_cast<size_t>(index) >= points.size() || !points[static_cast<size_t>(index)]) {
        engine::log::error(describe() + ": field " + field + " has no tick for " + std::to_string(value));
        return nullptr;
    }
    return points[static_cast<size_t>(index)].get();
}

// Axis 0 is x and any other value is y.
void c_M94_Manager::f_SliderValChange(int axis) {
    const bool x = axis == 0;
    const engine::Ref<engine::Slider>& slider = x ? xAxisSlider : yAxisSlider;
    if (!engine::fieldSet(*this, slider, x ? "xAxisSlider" : "yAxisSlider")) return;
    const int v = engine::mathf::roundToInt(slider->value());
    // Writes the rounded value back, so 3.6 becomes 4 on the slider itself and f_SetPoint later
    // reads a whole coordinate.
    slider->setValue(static_cast<float>(v));
    const engine::Ref<engine::GameObject>& marker = x ? xAxisObj : yAxisObj;
    if (!engine::fieldSet(*this, marker, x ? "xAxisObj" : "yAxisObj")) return;
    engine::GameObject* point = tick(x ? xAxisPoints : yAxisPoints, x ? "xAxisPoints" : "yAxisPoints", v);
    if (!point) return;
    // A reference, so the assignment below changes the marker itself; the other two components
    // keep their values.
    engine::Vector3& local = marker->transform().localPosition;
    if (x)
        local = engine::Vector3(point->transform().position().x, local.y, local.z);
    else
        local = engine::Vector3(local.x, point->transform().position().y, local.z);
}

// The first call stores point one and the second stores point two and checks the pair. Further
// calls only raise the count until ResetVals sets it back to -1, so they cannot move a point while
// a verdict is showing.
void c_M94_Manager::f_SetPoint() {
    const int old = setCount;
    // Raised before CheckFinal runs, because that method lowers it again when both points are the
    // same.
    setCount += 1;
    if (old == -1) {
        obj1val = GetTransPoint(obj1.get());
    } else if (old == 0) {
        obj2val = GetTransPoint(obj2.get());
        CheckFinal();
    }
}

// Puts the marker where the two axis markers cross, labels it and shows it. The result is the pair
// of slider values and not the world position, because the equation is tested in grid units.
engine::Vector2 c_M94_Manager::GetTransPoint(engine::GameObject* setObj) {
    const float x = xAxisSlider ? xAxisSlider->value() : 0.f;
    const float y = yAxisSlider ? yAxisSlider->value() : 0.f;
    if (!setObj) {
        engine::log::error(describe() + ": a point marker (obj1 or obj2) is not set");
        return {x, y};
    }
    engine::Transform& t = setObj->transform();
    // Without an axis marker the point keeps its own coordinate on that axis.
    const float worldX = xAxisObj ? xAxisObj->transform().position().x : t.position().x;
    const float worldY = yAxisObj ? yAxisObj->transform().position().y : t.position().y;
    t.setPosition(engine::Vector3(worldX, worldY, t.position().z));
    if (auto* label = setObj->getComponentInChildren<engine::TextMesh>(true))
        label->text = "(" + engine::formatGeneral(x) + "," + engine::formatGeneral(y) + ")";
    // Shown last, once its position and label are up to date.
    setObj->setActive(true);
    return {x, y};
}

void c_M94_Manager::CheckFinal() {
    if (obj1val == obj2val) {
        // Two equal points do not determine a line. Going from 1 back to 0 keeps the first point
        // and lets the next press set the second one again, without costing a life.
        setCount -= 1;
        return;
    }
    const float fa = static_cast<float>(a), fb = static_cast<float>(b), fc = static_cast<float>(C);
    // Exact comparison works here because small whole numbers have exact float values. For 3x + 5y
    // = 2 the points (4, -2) and (-1, 1) both give 2; any two points of the line count, not only
    // the one that was drawn.
    const bool first = fa * obj1val.x + fb * obj1val.y == fc;
    const bool second = fa * obj2val.x + fb * obj2val.y == fc;
    if (first && second) {
        engine::log::info("Correct points");
        score += 1;
        startStep(WinSequence());
    } else {
        engine::log::info("Wrong Points...");
        lives -= 1;
        startStep(LoseSequence());
    }
}

void c_M94_Manager::showVerdict(const engine::Color& colour, const char* verdict) {
    // Without a panel the verdict is skipped, but the calling sequence still runs on to its reset.
    if (!engine::fieldSet(*this, resultPanel, "resultPanel")) return;
    resultPanel->setActive(true);
    if (auto* text = resultPanel->getComponentInChildren<engine::Text>(true)) text->color = colour;
    numbers::setPanelText(resultPanel.get(), verdict);
}

engine::Step c_M94_Manager::LoseSequence() {
    showVerdict(engine::Color(1.f, 0.f, 0.f, 1.f), "WRONG");
    // Leaves the verdict readable for two seconds before ResetGame hides it and draws the next
    // equation.
    co_await engine::seconds(2.f);
    ResetGame();
}

engine::Step c_M94_Manager::WinSequence() {
    // The line runs through child 0 of each marker; a marker without a child gives its own
    // position instead, after an error is logged.
    auto anchor = [this](const engine::Ref<engine::GameObject>& marker, const char* field) {
        if (!marker || marker->childCount() == 0) {
            engine::log::error(describe() + ": field " + field + " has no anchor child");
            return marker ? marker->transform().position() : engine::Vector3();
        }
        return marker->child(0).transform().position();
    };
    float t = 0.f;
    const engine::Vector3 p1 = anchor(obj1, "obj1");
    const engine::Vector3 p2 = anchor(obj2, "obj2");
    const engine::Vector3 target = p2 + (p2 - p1).normalized() * 5.f;
    engine::Vector3 end = p1;
    if (line) {
        line->setPositionCount(2);
        line->setPosition(0, p1);
    }
    // Going through showLine also records that the line is wanted, so it stays on if the print is
    // found again during the drawing.
    showLine(true);
    while (t <= 1.f) {
        // Unless isNormal is set, the drawing pauses here while the print is not tracked; t does
        // not advance, so it resumes where it stopped.
        if (!isNormal && !gate_.tracked()) co_await gate_.untilTracked();
        engine::log::info("lerping");
        t += 0.01f;
        // Starts from the current end and not from p1, so the steps compound: 0.99 of the distance
        // is left after the first pass and 0.99 · 0.98 = 0.9702 after the second. The end reaches
        // the target as t nears 1, after about a hundred frames.
        end = engine::Vector3::lerp(end, target, t);
        if (line) line->setPosition(1, end);
        co_await engine::nextFrame();
    }
    showVerdict(engine::Color(0.f, 1.f, 0.f, 1.f), "CORRECT");
    co_await engine::seconds(1.f);
    ResetGame();
}

void c_M94_Manager::declare(engine::TypeBuilder<c_M94_Manager>& t) {
    t.field("xAxisSlider", &c_M94_Manager::xAxisSlider)
        .field("yAxisSlider", &c_M94_Manager::yAxisSlider)
        .field("questionText", &c_M94_Manager::questionText)
        .field("resultPanel", &c_M94_Manager::resultPanel)
        .field("xAxisPoints", &c_M94_Manager::xAxisPoints)
        .field("yAxisPoints", &c_M94_Manager::yAxisPoints)
        .field("setCount", &c_M94_Manager::setCount)
        .field("obj1", &c_M94_Manager::obj1)
        .field("obj2", &c_M94_Manager::obj2)
        .field("xAxisObj", &c_M94_Manager::xAxisObj)
        .field("yAxisObj", &c_M94_Manager::yAxisObj)
        .field("obj1val", &c_M94_Manager::obj1val)
        .field("obj2val", &c_M94_Manager::obj2val)
        .field("isNormal", &c_M94_Manager::isNormal)
        .field("trackFlag", &c_M94_Manager::trackFlag)
        .field("score", &c_M94_Manager::score)
        .field("lives", &c_M94_Manager::lives)
        .field("A", &c_M94_Manager::A)
        .field("B", &c_M94_Manager::B)
        .field("C", &c_M94_Manager::C)
        .field("a", &c_M94_Manager::a)
        .field("b", &c_M94_Manager::b)
        .op("TrackFound", &c_M94_Manager::TrackFound)
        .op("f_SliderValChange", &c_M94_Manager::f_SliderValChange)
        .op("f_SetPoint", &c_M94_Manager::f_SetPoint)
        .op("ResetGame", &c_M94_Manager::ResetGame);
}

// ---- learn ----

LinearEquationLearn::LinearEquationLearn()
    : dialouge{
          "When an equation is having two variables with every variable in first degree, such that variables "
          "are "
          "not  multiplied with each other, Then it is called a linear equation in two variable.In "
          "generalized "
          "form it can be written as ax+by+c=0 where a,b and c are constants and x,y are variables",
          "Consider the following equation\n     2x+5=0 \n Its solution is the root of the equation,which "
          "can be "
          "represented on the number line as we can see in the diagram.",
          "",
          "While solving an equation,you must always keep the some points in mind",
          "The first point is,The same number is added to,or subtracted from,both the side of the equation.",
          "and the second is ,multiply or divide both the sides of the equation by the same non-zero number.",
      } {}

// Hides both bubbles and finds their texts, then plays step 0 through OnButtonClick as if Next had
// been clicked. The texts must be found first, because that call already types into one of them.
void LinearEquationLearn::start() {
    auto bubbleText = [this](const engine::Ref<engine::GameObject>& bubble, const char* field) {
        engine::Ref<engine::Text> found;
        if (!engine::fieldSet(*this, bubble, field)) return found;
        bubble->setActive(false);
        if (bubble->childCount() > 0)
            found = engine::Ref<engine::Text>(bubble->child(0).getComponent<engine::Text>());
        if (!found) engine::log::error(describe() + ": field " + field + " has no UI text in its child 0");
        return found;
    };
    leftText = bubbleText(leftDialoge, "leftDialoge");
    rightText = bubbleText(rightDialoge, "rightDialoge");
    OnButtonClick();
}

engine::GameObject* LinearEquationLearn::nextButton() {
    engine::GameObject* next = world().find("Next");
    if (!next) engine::log::error(describe() + ": the scene has no button named \"Next\"");
    return next;
}

void LinearEquationLearn::setNextAnswering(bool answering) {
    engine::GameObject* next = nextButton();
    if (!next) return;
    // Only the button's response is switched; the object itself stays visible until the dialogue
    // ends.
    if (auto* button = next->getComponent<engine::Button>()) button->setInteractable(answering);
}

void LinearEquationLearn::type(int step, const engine::Ref<engine::Text>& text) {
    startStep(Dialoge(step, text));
}

void LinearEquationLearn::OnButtonClick() {
    // All six steps are done, so Next is hidden and count stays at 6.
    if (count == 6) {
        if (engine::GameObject* next = nextButton()) next->setActive(false);
        return;
    }
    if (ThirdOption) ThirdOption->setActive(false);
    auto show = [](const engine::Ref<engine::GameObject>& bubble, bool visible) {
        if (bubble) bubble->setActive(visible);
    };
    const int step = count;
    // Steps 1, 3 and 5 use the right bubble and steps 0 and 4 the left one. Step 2 shows
    // ThirdOption and leaves the bubbles as they are.
    if (step % 2 == 1) {
        show(rightDialoge, true);
        show(leftDialoge, false);
    } else if (step == 2) {
        if (engine::fieldSet(*this, ThirdOption, "ThirdOption")) ThirdOption->setActive(true);
    } else {
        show(leftDialoge, true);
        show(rightDialoge, false);
    }
    if (step == 2) {
        // Nothing is typed at step 2, so Next is left enabled and the following click goes on with
        // step 3.
        count = 3;
        return;
    }
    count += 1;
    // Disabled before typing starts, so a second click cannot start another text meanwhile;
    // Dialoge enables it again at its end.
    setNextAnswering(false);
    type(step, step % 2 == 1 ? rightText : leftText);
}

// The text reference is taken by value, so the coroutine keeps its own copy across its waits; a
// reference to the caller's argument might not outlive them.
engine::Step LinearEquationLearn::Dialoge(int step, engine::Ref<engine::Text> text) {
    engine::log::info(std::to_string(step) + "  " + (text ? text->describe() : std::string("null")));
    if (step < 0 || static_cast<size_t>(step) >= dialouge.size()) {
        engine::log::error(describe() + ": field dialouge has no text " + std::to_string(step));
        // Next must be enabled on this early exit too, or the dialogue would be stuck.
        setNextAnswering(true);
        co_return;
    }
    std::string shown;
    if (text) text->setText(shown);
    // Split into code points and not bytes, so a character of several bytes is typed as a whole.
    const std::vector<char32_t> characters = engine::codePoints(dialouge[static_cast<size_t>(step)]);
    for (size_t i = 0; i < characters.size(); ++i) {
        // No wait before the first character, so a text of 101 characters has 100 waits and takes
        // at least about one second.
        if (i > 0) co_await engine::seconds(kTypeSeconds);
        kit::typeOn(text, shown, characters[i]);
    }
    setNextAnswering(true);
}

void LinearEquationLearn::declare(engine::TypeBuilder<LinearEquationLearn>& t) {
    t.field("leftDialoge", &LinearEquationLearn::leftDialoge)
        .field("rightDialoge", &LinearEquationLearn::rightDialoge)
        .field("ThirdOption", &LinearEquationLearn::ThirdOption)
        .field("dialouge", &LinearEquationLearn::dialouge)
        .field("count", &LinearEquationLearn::count)
        .op("OnButtonClick", &LinearEquationLearn::OnButtonClick);
}

}  // namespace Class9
