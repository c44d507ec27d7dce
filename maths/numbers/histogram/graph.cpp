/*
 * Runs a game of dragging bars until they match a randomly drawn frequency table. Graph draws the
 * ranges and a question, then builds one Bar per class and one table row per class from the same
 * numbers. Each Bar turns a drag into a height and a whole value, which Graph compares with the
 * text of the table. GraphManager turns that result into score or health, shows a panel and later
 * asks for the next question. The old bars and cells must be destroyed through CleanAll before a
 * new question is drawn, because drawing only clears the lists that hold them.
 */
#include "maths/numbers/histogram/graph.h"

#include "engine/core/field_check.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "engine/scene/scene_manager.h"

namespace Class8::DataHandling {

namespace {

void setText(const engine::Ref<engine::TextMesh>& text, const std::string& value) {
    if (text) text->text = value;
}

// Moves the lower-left corner of a UI rect, its upper-right corner staying where it is.
void setOffsetMin(engine::RectTransform& rect, engine::Vector2 offsetMin) {
    // The upper-right corner has to be worked out before sizeDelta is overwritten, and the new
    // position then uses the new size. With pivot 0.5, y position 0 and height 100 the top is at
    // 50; a new bottom of -240 gives height 290 and position -95, so the top is still at 50.
    const engine::Vector2 offsetMax(rect.anchoredPosition.x + rect.sizeDelta.x * (1.f - rect.pivot.x),
                                    rect.anchoredPosition.y + rect.sizeDelta.y * (1.f - rect.pivot.y));
    rect.sizeDelta = engine::Vector2(offsetMax.x - offsetMin.x, offsetMax.y - offsetMin.y);
    rect.anchoredPosition = engine::Vector2(offsetMin.x + rect.sizeDelta.x * rect.pivot.x,
                                            offsetMin.y + rect.sizeDelta.y * rect.pivot.y);
}

}  // namespace

void Questions::declare(engine::RecordBuilder<Questions>& r) {
    r.field("questionText", &Questions::questionText)
        .field("xAxisColumnName", &Questions::xAxisColumnName)
        .field("yAxisColumnName", &Questions::yAxisColumnName);
}

// Integer division drops the remainder: 20 to 50 over 7 bars gives a width of 4, so the last class
// ends at 48. Zero or fewer bars give 0 instead of a division by zero.
int classWidth(int minX, int maxX, int bars) {
    return bars > 0 ? (maxX - minX) / bars : 0;
}

// Scales the height linearly: 0.25 over 0..80 is 20, while 0.03125 gives 2.5, which becomes 2.
int barValue(float h, int minY, int maxY) {
    return engine::mathf::roundToInt(h * static_cast<float>(maxY - minY) + static_cast<float>(minY));
}

// ---- Bar ----

void Bar::awake() {
    cam = engine::Camera::main();
}

float Bar::height() const {
    return Handle ? Handle->transform().localScale.y : 0.f;
}

// Sets up a fresh copy for its class: maxX is the upper bound written beside the bar, and the
// parity of index alternates the label's colour.
void Bar::Init(int maxX, int minY, int maxY, int index) {
    if (engine::fieldSet(*this, maxXValueText, "maxXValueText")) {
        maxXValueText->text = std::to_string(maxX);
        maxXValueText->color = index % 2 != 0 ? colorOdd : colorEven;
    }
    minYValue = minY;
    maxYValue = maxY;
    // A startVal of -1 means no preset, so the bar starts at half height, which is 40 when the
    // maximum is 80. A preset of 20 under the same maximum gives 0.25. The zero check keeps the
    // division valid.
    const float h = startVal == -1 || maxYValue == 0
                        ? 0.5f
                        : static_cast<float>(startVal) / static_cast<float>(maxYValue);
    if (engine::fieldSet(*this, Handle, "Handle"))
        Handle->transform().localScale = engine::Vector3(1.f, h, 1.f);
    value = barValue(h, minYValue, maxYValue);
}

// Only arms the drag; the movement itself is read from the first touch in update, through follow.
void Bar::onMouseDown() {
    changeTransformFlag = true;
    showValue(true);
}

void Bar::showValue(bool shown) {
    if (valueText) valueText->gameObject().setActive(shown);
}

// The depth handed to the camera is its distance to the z = 0 plane when it stands at a negative
// z. Without a camera the screen coordinates are returned unchanged, so a drag is then measured in
// screen units.
engine::Vector3 Bar::worldOf(engine::Vector2 screen) const {
    if (!cam) return engine::Vector3(screen.x, screen.y, 0.f);
    return cam->screenToWorldPoint(engine::Vector3(screen.x, screen.y, -cam->transform().position().z));
}

// Measures the drag from where the touch began, not from the previous frame, so the height is
// always the starting height plus the whole movement. With a start of 0.5, moving up 5 world units
// adds 5 / 20 and gives 0.75, which is 60 over 0..80.
void Bar::follow() {
    const engine::InputSystem& input = world().input();
    if (input.touchCount() < 1) return;
    const engine::Touch& touch = input.getTouch(0);
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            // Start and end are set together so that the first frame has no movement and the bar
            // does not jump under the finger.
            startPos = endPos = worldOf(touch.position);
            if (Handle) initScale = Handle->transform().localScale;
            break;
        case engine::TouchPhase::Moved:
            endPos = worldOf(touch.position);
            break;
        case engine::TouchPhase::Ended:
            endPos = worldOf(touch.position);
            // The flags change before the range check below, so a finger lifted outside the range
            // still ends the drag and lets update snap the bar.
            changeTransformFlag = false;
            touchEnded = true;
            break;
        case engine::TouchPhase::Stationary:
        case engine::TouchPhase::Canceled:
            return;
    }
    deltaPos = endPos - startPos;
    const float h = initScale.y + deltaPos.y / kDragSpan;
    // A height outside 0..1 is ignored rather than clamped: the bar and its value stay at the last
    // accepted position.
    if (h < 0.f || h > 1.f || !Handle) return;
    Handle->transform().localScale = engine::Vector3(initScale.x, h, initScale.z);
    value = barValue(h, minYValue, maxYValue);
    setText(valueText, std::to_string(value));
}

// Rounds the body to a height that stands for a whole number: 0.333 under a maximum of 80 is
// 26.64, so it becomes 27 / 80. Only the maximum is used, which agrees with value because Graph
// draws a minimum of 0.
void Bar::snap() {
    showValue(false);
    if (Handle && maxYValue != 0) {
        const int m = engine::mathf::roundToInt(height() * static_cast<float>(maxYValue));
        Handle->transform().localScale =
            engine::Vector3(1.f, static_cast<float>(m) / static_cast<float>(maxYValue), 1.f);
    }
    touchEnded = false;
}

// follow comes first so that a drag ending in this frame is snapped in the same frame. touchEnded
// starts out true, so the first update also snaps the initial height and hides the value label.
void Bar::update() {
    if (changeTransformFlag) follow();
    if (touchEnded) snap();
}

void Bar::declare(engine::TypeBuilder<Bar>& t) {
    t.field("minYValue", &Bar::minYValue)
        .field("maxYValue", &Bar::maxYValue)
        .field("startVal", &Bar::startVal)
        .field("Handle", &Bar::Handle)
        .field("valueText", &Bar::valueText)
        .field("maxXValueText", &Bar::maxXValueText)
        .field("value", &Bar::value)
        .field("startPos", &Bar::startPos)
        .field("deltaPos", &Bar::deltaPos)
        .field("endPos", &Bar::endPos)
        .field("initScale", &Bar::initScale)
        .field("cam", &Bar::cam)
        .field("changeTransformFlag", &Bar::changeTransformFlag)
        .field("touchEnded", &Bar::touchEnded)
        .field("colorEven", &Bar::colorEven)
        .field("colorOdd", &Bar::colorOdd);
}

// ---- Graph ----

void Graph::awake() {
    NextQuestion();
}

void Graph::start() {
    // ResetGraph measures every bar and the x axis title from this position; without a template
    // the field keeps the value it had.
    if (barTemplate) barStartPos = barTemplate->transform().position();
}

int Graph::width() const {
    return classWidth(minXValue, maxXValue, NoOfBarsRequired);
}

// Draws the ranges first, since the bars and the table both read them from the fields. With no
// question to choose from it stops before drawing any range or building anything.
void Graph::NextQuestion() {
    if (engine::fieldSet(*this, xAxisHolder, "xAxisHolder"))
        if (engine::GameObject* table = xAxisHolder->parent()) table->setActive(true);
    if (questionList.empty()) {
        engine::log::error(describe() + ": field questionList has no question to draw");
        return;
    }
    engine::Random& r = engine::random();
    // The upper bound of range is exclusive, as the index into questionList below relies on, so
    // this gives 4 to 10 bars and the next draw a maximum of 70 to 100.
    NoOfBarsRequired = r.range(4, 11);
    minYValue = 0;
    maxYValue = 10 * r.range(7, 11);
    const int a = r.range(0, 5);
    minXValue = 10 * a;
    isGraphNormal = minXValue == 0 || minXValue == 10;
    // The upper limit lies at least 20 above the lower one, so even 10 bars get a class width of 2
    // and no class is empty. With 4 bars and a = 0 the limit is 20 or 30.
    maxXValue = 10 * r.range(a + 2, NoOfBarsRequired + a);
    curruntQuestion = questionList[static_cast<size_t>(r.range(0, static_cast<int>(questionList.size())))];
    ResetGraph(curruntQuestion.xAxisColumnName, curruntQuestion.yAxisColumnName);
    ResetPanel();
}

void Graph::ResetGraph(const std::string& xString, const std::string& yString) {
    const int n = NoOfBarsRequired;
    const int w = width();
    if (engine::fieldSet(*this, X_AxisText, "X_AxisText")) {
        X_AxisText->text = xString;
        engine::Transform& at = X_AxisText->transform();
        // The halved count is a whole number, so 7 bars put the title under offset 3; y keeps its
        // present value and z becomes 0.
        at.setPosition(
            engine::Vector3(barStartPos.x + barOffSet.x * static_cast<float>(n / 2), at.position().y, 0.f));
    }
    if (engine::fieldSet(*this, Y_AxisText, "Y_AxisText")) Y_AxisText->text = yString;

    // Both backgrounds are switched off first, so the one left over from the previous question
    // cannot stay visible beside the new one.
    if (NormalGraphObject) NormalGraphObject->setActive(false);
    if (HistorieanGraphObject) HistorieanGraphObject->setActive(false);
    const auto& shown = isGraphNormal ? NormalGraphObject : HistorieanGraphObject;
    if (shown)
        shown->setActive(true);
    else
        engine::log::error(describe() + ": field " +
                           (isGraphNormal ? "NormalGraphObject" : "HistorieanGraphObject") + " is not set");

    // Forgets the old bars without destroying them; CleanAll has to have run before.
    barArray.clear();
    if (engine::fieldSet(*this, barTemplate, "barTemplate")) {
        for (int k = 0; k < n; ++k) {
            engine::GameObject& copy =
                world().instantiate(*barTemplate, barStartPos + barOffSet * static_cast<float>(k),
                                    engine::Quaternion::identity(), &gameObject());
            Bar* bar = copy.getComponent<Bar>();
            // A template without a Bar would fail for every copy, so the loop gives up after
            // destroying the first one, and barArray stays empty.
            if (!bar) {
                engine::log::error(describe() + ": field barTemplate has no Bar");
                world().destroy(copy);
                break;
            }
            // Each bar carries the upper bound of its class: from 20 with width 4 the labels run
            // 24, 28, 32. The lower bound of the first class is written separately, in
            // X_MinValueText.
            bar->Init(minXValue + w * (k + 1), minYValue, maxYValue, k);
            copy.setActive(true);
            barArray.emplace_back(bar);
        }
    }

    place();

    setText(X_MinValueText, std::to_string(minXValue));
    setText(Y_MinValueText, std::to_string(minYValue));
    // The maximum is a multiple of 10 and the minimum is 0, so the step is exact: 80 gives labels
    // 8, 16, 24 and so on, and a tenth label would reach the maximum.
    const int step = (maxYValue - minYValue) / 10;
    for (size_t i = 0; i < Y_AxisNoText.size(); ++i)
        setText(Y_AxisNoText[i], std::to_string(minYValue + step * static_cast<int>(i + 1)));
}

// Moves the graph by the world x of the screen's upper-right corner, so its position follows the
// screen's width: a corner at x = 8 puts it at x = 1. Without a main camera it stays where it is.
void Graph::place() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        engine::log::error(describe() + ": the graph needs a main camera to stand beside the screen's edge");
        return;
    }
    const engine::Vector3 corner = camera->screenToWorldPoint(
        engine::Vector3(static_cast<float>(camera->pixelWidth()), static_cast<float>(camera->pixelHeight()),
                        -camera->transform().position().z));
    transform().setPosition(engine::Vector3(9.f - corner.x, 0.f, 0.f));
}

// Builds the table for the ranges already drawn, so it must follow the draw in NextQuestion. If a
// template or holder is unset, the question is still shown but no rows are made.
void Graph::ResetPanel() {
    if (engine::fieldSet(*this, questionText, "questionText"))
        questionText->setText(curruntQuestion.questionText);
    if (!engine::fieldSet(*this, xValueTemplate, "xValueTemplate") ||
        !engine::fieldSet(*this, yValueTemplate, "yValueTemplate") ||
        !engine::fieldSet(*this, xAxisHolder, "xAxisHolder") ||
        !engine::fieldSet(*this, yAxisHolder, "yAxisHolder"))
        return;
    xValueTemplate->setText(curruntQuestion.xAxisColumnName);
    yValueTemplate->setText(curruntQuestion.yAxisColumnName);
    const int n = NoOfBarsRequired;
    if (engine::fieldSet(*this, contentPanel, "contentPanel")) {
        // Lowers the bottom edge by 40 for each row beyond four: 4 rows put it at 0, 10 rows at
        // -240. The top edge does not move.
        if (engine::RectTransform* rect = contentPanel->rectTransform())
            setOffsetMin(*rect, engine::Vector2(0.f, 160.f - 40.f * static_cast<float>(n)));
    }
    const int w = width();
    graphHeadValues.clear();
    graphValues.clear();
    for (int k = 0; k < n; ++k) {
        engine::Text* head = world().instantiate(*xValueTemplate, xAxisHolder.get());
        // Uses the same width and bounds as the bars, so row k describes bar k; from 20 with width
        // 4 the first row reads 20 - 24.
        head->setText(std::to_string(minXValue + w * k) + " - " + std::to_string(minXValue + w * (k + 1)));
        graphHeadValues.emplace_back(head);
        engine::Text* frequency = world().instantiate(*yValueTemplate, yAxisHolder.get());
        // The frequency is a whole number below the maximum, so a bar snapped to whole values can
        // reach it. This text is also the answer that CheckValues compares with.
        frequency->setText(std::to_string(engine::random().range(minYValue, maxYValue)));
        graphValues.emplace_back(frequency);
    }
}

// Compares by position and without tolerance: bar k must hold exactly the number written in row k.
// A different count, or a bar or cell that no longer exists, counts as wrong.
bool Graph::CheckValues() const {
    if (barArray.size() != graphValues.size()) return false;
    for (size_t k = 0; k < barArray.size(); ++k) {
        if (!barArray[k] || !graphValues[k]) return false;
        if (std::to_string(barArray[k]->value) != graphValues[k]->text) return false;
    }
    return true;
}

// Destroys the objects before the lists are cleared, since the lists are what leads to them.
// CheckValues has to be called first, as it needs both lists.
void Graph::CleanAll() {
    for (auto& bar : barArray)
        if (bar) world().destroy(bar->gameObject());
    for (auto& cell : graphHeadValues)
        if (cell) world().destroy(cell->gameObject());
    for (auto& cell : graphValues)
        if (cell) world().destroy(cell->gameObject());
    barArray.clear();
    graphHeadValues.clear();
    graphValues.clear();
}

void Graph::declare(engine::TypeBuilder<Graph>& t) {
    t.field("curruntQuestion", &Graph::curruntQuestion)
        .field("NoOfBarsRequired", &Graph::NoOfBarsRequired)
        .field("isGraphNormal", &Graph::isGraphNormal)
        .field("NormalGraphObject", &Graph::NormalGraphObject)
        .field("HistorieanGraphObject", &Graph::HistorieanGraphObject)
        .field("barStartPos", &Graph::barStartPos)
        .field("barOffSet", &Graph::barOffSet)
        .field("barArray", &Graph::barArray)
        .field("barTemplate", &Graph::barTemplate)
        .field("X_AxisText", &Graph::X_AxisText)
        .field("X_MinValueText", &Graph::X_MinValueText)
        .field("minXValue", &Graph::minXValue)
        .field("maxXValue", &Graph::maxXValue)
        .field("Y_AxisText", &Graph::Y_AxisText)
        .field("Y_MinValueText", &Graph::Y_MinValueText)
        .field("Y_AxisNoText", &Graph::Y_AxisNoText)
        .field("minYValue", &Graph::minYValue)
        .field("maxYValue", &Graph::maxYValue)
        .field("questionList", &Graph::questionList)
        .field("xAxisHolder", &Graph::xAxisHolder)
        .field("yAxisHolder", &Graph::yAxisHolder)
        .field("contentPanel", &Graph::contentPanel)
        .field("xValueTemplate", &Graph::xValueTemplate)
        .field("yValueTemplate", &Graph::yValueTemplate)
        .field("questionText", &Graph::questionText)
        .field("graphHeadValues", &Graph::graphHeadValues)
        .field("graphValues", &Graph::graphValues)
        .op("NextQuestion", &Graph::NextQuestion)
        .op("ResetPanel", &Graph::ResetPanel)
        .op("CleanAll", &Graph::CleanAll);
}

// ---- GraphManager ----

void GraphManager::show(const engine::Ref<engine::GameObject>& panel, const char* field, bool shown) {
    if (engine::fieldSet(*this, panel, field)) panel->setActive(shown);
}

void GraphManager::start() {
    show(PanelWon, "PanelWon", false);
    show(PanelLoose, "PanelLoose", false);
    show(PanelGameOver, "PanelGameOver", false);
    show(PanelGameWon, "PanelGameWon", false);
}

void GraphManager::CheckValueButtonClick() {
    // The bars of a judged question are gone until the next one; an ended game takes no checks.
    if (judging_ || over_) return;
    if (!engine::fieldSet(*this, graph, "graph")) return;
    // The answer is read before CleanAll removes the bars and cells it is read from.
    const bool right = graph->CheckValues();
    graph->CleanAll();
    if (right) {
        show(PanelWon, "PanelWon", true);
        _Score += 1;
    } else {
        show(PanelLoose, "PanelLoose", true);
        ChangeHealth(-1);
    }
    // Blocks further checks until NextAfterVerdict clears it; otherwise a second press would judge
    // the same question again, with its bars already gone.
    judging_ = true;
    invoke("NextAfterVerdict", kVerdictSeconds);
}

void GraphManager::NextAfterVerdict() {
    judging_ = false;
    show(PanelWon, "PanelWon", false);
    show(PanelLoose, "PanelLoose", false);
    // The next question is drawn even when the game has just ended, so a fresh graph stands behind
    // the end panel.
    if (graph) graph->NextQuestion();
    if (_Health <= 0) {
        // Nothing here sets this back, so no later check is taken by this object. From 3 health,
        // the third wrong check gets here.
        over_ = true;
        show(PanelGameOver, "PanelGameOver", true);
        verdicts_.lose();
    }
    // Each right check adds one and the end stops further checks, so the score meets the winning
    // value exactly and cannot step past it that way.
    if (_Score == kWinningScore) {
        over_ = true;
        gameWon = true;
        show(PanelGameWon, "PanelGameWon", true);
        verdicts_.win();
    }
}

// Takes a change, not a new total: a wrong check passes -1. Once the game is won, health no longer
// changes.
void GraphManager::ChangeHealth(int value) {
    if (gameWon) return;
    _Health += value;
    if (HealthText) HealthText->setText(std::to_string(_Health));
}

void GraphManager::GameReset() {
    world().scenes().reloadActiveByIndex(describe());
}

// The strings are separate from the member names, so renaming a member does not change the name it
// is registered under. NextAfterVerdict is listed under the same name that the check passes to
// invoke.
void GraphManager::declare(engine::TypeBuilder<GraphManager>& t) {
    t.field("graph", &GraphManager::graph)
        .field("PanelWon", &GraphManager::PanelWon)
        .field("PanelLoose", &GraphManager::PanelLoose)
        .field("PanelGameOver", &GraphManager::PanelGameOver)
        .field("PanelGameWon", &GraphManager::PanelGameWon)
        .field("_Score", &GraphManager::_Score)
        .field("_Health", &GraphManager::_Health)
        .field("HealthText", &GraphManager::HealthText)
        .field("gameWon", &GraphManager::gameWon)
        .op("CheckValueButtonClick", &GraphManager::CheckValueButtonClick)
        .op("ChangeHealth", &GraphManager::ChangeHealth)
        .op("GameReset", &GraphManager::GameReset)
        .op("NextAfterVerdict", &GraphManager::NextAfterVerdict);
}

}  // namespace Class8::DataHandling
