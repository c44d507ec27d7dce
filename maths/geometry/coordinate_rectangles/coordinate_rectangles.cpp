/*
 * Runs a game of marking a rectangle's four corners with two sliders, and a learn panel that
 * labels a shape under the pointer. PointGenrate picks the corner to ask for, OnValueChange moves
 * the axis markers with the sliders, and Draw turns the current pair into a corner in the quadrant
 * given by the signs. Draw reads the axis markers' positions, so OnValueChange must have moved
 * them first. Once all four quadrants hold a corner, Draw counts the matches and starts wait,
 * which shows the verdict after a pause.
 */
#include "maths/geometry/coordinate_rectangles/coordinate_rectangles.h"

#include "engine/core/field_check.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/render/line_renderer.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"
#include "kit/pointer/pointer_ray.h"

namespace Class9 {

namespace {

std::string point(int x, int y) {
    return "(" + std::to_string(x) + "," + std::to_string(y) + ")";
}

engine::TextMesh* textIn(engine::GameObject& o) {
    return o.getComponentInChildren<engine::TextMesh>(true);
}

}  // namespace

int gridSteps(float value) {
    // The cast drops the fraction on both sides of zero: 1.3 / 0.52 = 2.5 reads 2, and -1.3 reads
    // -2. Values less than one step from zero read 0.
    return static_cast<int>(value / kGridStep);
}

std::string coordinateTask(int x, int y) {
    const std::string head =
        x == y ? "Draw the Square which cordinate is " : "Draw the Rectangle which cordinate is ";
    // For x = 3 and y = 5 the corners read (3,5),(-3,5),(3,-5),(-3,-5).
    return head + "\n" + point(x, y) + "," + point(-x, y) + "," + point(x, -y) + "," + point(-x, -y);
}

void CoordinateGeometry::awake() {
    PointGenrate();
}

void CoordinateGeometry::start() {
    // The corner markers stay hidden until Draw has placed them.
    for (auto* marker : {&intersectPoint1, &intersectPoint2, &intersectPoint3, &intersectPoint4})
        if (*marker) (*marker)->setActive(false);
}

void CoordinateGeometry::PointGenrate() {
    engine::Random& rng = engine::random();
    // Both values are positive, which lets Draw compare absolute values. They are drawn
    // independently, so equal ones occur and turn the task into a square.
    pointX = rng.rangeInclusive(2, 9);
    pointY = rng.rangeInclusive(2, 9);
    if (engine::fieldSet(*this, Question, "Question")) Question->text = coordinateTask(pointX, pointY);
}

// Index 0 means the x slider, and every other value means the y slider.
void CoordinateGeometry::OnValueChange(int i) {
    const bool onX = i == 0;
    engine::Ref<engine::Slider>& slider = onX ? xSlider : ySlider;
    engine::Ref<engine::GameObject>& marker = onX ? xObject : yObject;
    if (!engine::fieldSet(*this, slider, onX ? "xSlider" : "ySlider")) return;
    if (!engine::fieldSet(*this, marker, onX ? "xObject" : "yObject")) return;
    const float v = slider->value();
    const int n = gridSteps(v);
    engine::Transform& t = marker->transform();
    engine::Vector3 p = t.position();
    (onX ? p.x : p.y) = v;
    t.setPosition(p);
    if (engine::TextMesh* label = textIn(*marker))
        label->text = onX ? point(n, 0) : point(0, n);
    else
        engine::log::error(describe() + ": " + marker->name + " carries no 3D text");
}

void CoordinateGeometry::Check() {
    Draw();
}

// Records one corner for the current slider pair. Drawing again in the same quadrant replaces the
// earlier corner, so a player can correct it before the fourth is placed.
void CoordinateGeometry::Draw() {
    if (!engine::fieldSet(*this, xObject, "xObject") || !engine::fieldSet(*this, yObject, "yObject") ||
        !engine::fieldSet(*this, xSlider, "xSlider") || !engine::fieldSet(*this, ySlider, "ySlider"))
        return;
    X = xObject->transform().position().x;
    Y = yObject->transform().position().y;
    const float xv = xSlider->value(), yv = ySlider->value();
    // A point on an axis belongs to no quadrant, so nothing is drawn.
    if (xv == 0.f || yv == 0.f) return;
    size_t k = 0;
    engine::Ref<engine::GameObject>* marker = nullptr;
    if (xv > 0.f && yv > 0.f) {
        k = 0;
        marker = &intersectPoint1;
    } else if (xv > 0.f) {
        // Slots run (+,+), (-,+), (+,-), (-,-), so x > 0 with y < 0 is slot 2 and uses
        // intersectPoint3. The zero test above is what makes a failed > 0 mean negative here.
        k = 2;
        marker = &intersectPoint3;
    } else if (yv > 0.f) {
        k = 1;
        marker = &intersectPoint2;
    } else {
        k = 3;
        marker = &intersectPoint4;
    }
    const std::string field = "intersectPoint" + std::to_string(k == 0 ? 1 : k == 1 ? 2 : k == 2 ? 3 : 4);
    if (!engine::fieldSet(*this, *marker, field.c_str())) return;
    engine::GameObject& m = **marker;
    // The marker takes the x axis object's depth, or keeps its own if that field is unset.
    const float z = XAxis ? XAxis->transform().position().z : m.transform().position().z;
    if (!XAxis) engine::reportUnsetField(*this, "XAxis");
    // The marker moves before its guide lines are set, because their starting points are its
    // children's positions, which move with it.
    m.transform().setPosition({X, Y, z});
    const auto& children = m.children();
    const engine::Vector3 ends[2] = {xObject->transform().position(), yObject->transform().position()};
    // Child 1 carries the guide to the x marker and child 2 the one to the y marker. A missing
    // guide is logged and skipped, and the corner still counts.
    for (size_t c = 1; c <= 2; ++c) {
        engine::LineRenderer* guide =
            c < children.size() ? children[c]->getComponent<engine::LineRenderer>() : nullptr;
        if (!guide) {
            engine::log::error(describe() + ": " + m.name + " has no guide line at child " +
                               std::to_string(c));
            continue;
        }
        if (guide->positionCount() < 2) guide->setPositionCount(2);
        guide->setPosition(0, children[c]->transform().position());
        guide->setPosition(1, ends[c - 1]);
    }
    m.setActive(true);
    const int a = gridSteps(xv), cc = gridSteps(yv);
    if (engine::TextMesh* label = textIn(m))
        label->text = point(a, cc);
    else
        engine::log::error(describe() + ": " + m.name + " carries no 3D text");
    Points[k] = engine::Vector2(static_cast<float>(a), static_cast<float>(cc));
    b[k] = true;
    // Judging waits until every quadrant has been drawn at least once.
    if (!(b[0] && b[1] && b[2] && b[3])) return;
    int count = 0;
    // Signs can be ignored because each slot is filled from its own quadrant. With (3,5) asked, a
    // stored (-3,5) counts and (-4,5) does not, leaving 3 matches and a loss.
    for (const auto& p : Points)
        if (static_cast<int>(std::abs(p.x)) == pointX && static_cast<int>(std::abs(p.y)) == pointY) ++count;
    startStep(wait(count));
}

engine::Step CoordinateGeometry::wait(int count) {
    co_await engine::seconds(1.5f);
    engine::Text* verdict = nullptr;
    if (engine::fieldSet(*this, resultPanel, "resultPanel")) {
        if (!resultPanel->children().empty())
            verdict = resultPanel->children()[0]->getComponentInChildren<engine::Text>(true);
        if (!verdict)
            engine::log::error(describe() + ": field resultPanel has no text under its first child");
    }
    if (verdict) verdict->setText(count == 4 ? "You Won" : "You Lose");
    // The verdict is reported even if the panel or its text is missing, since only the display
    // depends on them.
    rounds_.verdict(count == 4);
    if (resultPanel) resultPanel->setActive(true);
}

void CoordinateGeometry::RestartGame() {
    rounds_.round().reload();
}

void CoordinateGeometry::declare(engine::TypeBuilder<CoordinateGeometry>& t) {
    t.field("XAxis", &CoordinateGeometry::XAxis)
        .field("intersectPoint1", &CoordinateGeometry::intersectPoint1)
        .field("intersectPoint2", &CoordinateGeometry::intersectPoint2)
        .field("intersectPoint3", &CoordinateGeometry::intersectPoint3)
        .field("intersectPoint4", &CoordinateGeometry::intersectPoint4)
        .field("xObject", &CoordinateGeometry::xObject)
        .field("yObject", &CoordinateGeometry::yObject)
        .field("xSlider", &CoordinateGeometry::xSlider)
        .field("ySlider", &CoordinateGeometry::ySlider)
        .field("Question", &CoordinateGeometry::Question)
        .field("resultPanel", &CoordinateGeometry::resultPanel)
        .op("PointGenrate", &CoordinateGeometry::PointGenrate)
        .op("OnValueChange", &CoordinateGeometry::OnValueChange)
        .op("Check", &CoordinateGeometry::Check)
        .op("Draw", &CoordinateGeometry::Draw)
        .op("RestartGame", &CoordinateGeometry::RestartGame);
}

// ---- the learn panel ----

void CoordiateLearn::update() {
    // Runs every frame and acts on the nearest hit alone, matching it by object name. Renaming the
    // scene's "Rectangle" or "Square" object would stop its labels from showing.
    kit::PointerQuery q;
    q.nearestOnly = true;
    const auto hit = kit::pointerRay(q);
    if (!hit || !hit->gameObject) return;
    if (hit->gameObject->name == "Rectangle")
        Onclick(0, hit->gameObject);
    else if (hit->gameObject->name == "Square")
        Onclick(1, hit->gameObject);
}

void CoordiateLearn::Onclick(int i, engine::GameObject* selectObj) {
    // All labels of all entries are hidden first, so one shape's labels replace the other's. This
    // happens even when the index turns out to be out of range.
    for (auto& entry : Text)
        for (auto& label : entry.textField)
            if (label) label->gameObject().setActive(false);
    if (i < 0 || static_cast<size_t>(i) >= Text.size()) {
        engine::log::error(describe() + ": field Text has no entry " + std::to_string(i));
        return;
    }
    const TextList& entry = Text[static_cast<size_t>(i)];
    for (auto& label : entry.textField) {
        if (!label) continue;
        label->gameObject().setActive(true);
        // The tint sits inside the label loop, so an entry without a set label leaves the object's
        // colour alone.
        if (!selectObj) continue;
        if (auto* r = selectObj->getComponent<engine::MeshRenderer>())
            r->material().color = entry.color;
        else
            engine::log::error(describe() + ": " + selectObj->name + " has no renderer to tint");
    }
}

void CoordiateLearn::declare(engine::TypeBuilder<CoordiateLearn>& t) {
    t.field("Text", &CoordiateLearn::Text);
}

}  // namespace Class9
