/*
 * Runs a triangle-angle exercise, its rule page and a triangle built of bars. TriangleGenerator
 * draws random grid points as a thin solid, sends the first two interior angles to anglevalues
 * displays and takes the slider's value as the answer for a further display picked by Genrate;
 * check then compares whole degrees. Its start has to create the mesh before the tracking gate
 * catches up, since a find draws only once the mesh exists. formangles poses its bars, reads their
 * ends back to get the remaining angle and also shows its numbers through anglevalues.
 * TriangleLearn stands apart and swaps texts and panels.
 */
#include "maths/geometry/triangle_angles/triangle_angles.h"

#include <cmath>
#include <string>

#include "engine/core/field_check.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/math/vector3.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/renderer.h"
#include "kit/ar_gate/default_trackable_event_handler.h"

namespace Class7 {

// ---- anglevalues ----

void anglevalues::setnumbervalues(int value) {
    startStep(SetNumber(value));
}

// Splits the value by integer division, so 45 becomes 0, 4, 5. A value of 1000 or more leaves more
// than one digit in the first place: 1234 gives 12, 3, 4.
engine::Step anglevalues::SetNumber(int value) {
    numbers = {value / 100, (value / 10) % 10, value % 10};
    co_await engine::endOfFrame();
    // The digits are read from the member at each place, so a step still running when numbers is
    // replaced goes on with the newer digits.
    for (size_t i = 0; i < 3; ++i) {
        if (i > 0) co_await engine::nextFrame();
        if (i < AngleNumbers.size() && AngleNumbers[i])
            AngleNumbers[i]->SetValue(numbers[i]);
        else
            engine::log::error(describe() + ": field AngleNumbers has no digit place " + std::to_string(i));
    }
}

void anglevalues::declare(engine::TypeBuilder<anglevalues>& t) {
    t.field("numbers", &anglevalues::numbers)
        .field("AngleNumbers", &anglevalues::AngleNumbers)
        .op("setnumbervalues", &anglevalues::setnumbervalues);
}

// ---- TriangleGenerator ----

namespace {
// The unsigned angle at `at` between the sides to `a` and `b`, in degrees.
float cornerAngle(engine::Vector2 at, engine::Vector2 a, engine::Vector2 b) {
    return engine::Vector3::angle(engine::Vector3(a.x - at.x, a.y - at.y, 0.f),
                                  engine::Vector3(b.x - at.x, b.y - at.y, 0.f));
}
// Cuts toward zero instead of rounding, so 59.9 counts as 59. The two given displays and check
// both use it and so agree.
int whole(float v) {
    return static_cast<int>(v);
}
}  // namespace

void TriangleGenerator::awake() {
    gate_.changed = [this](bool found) { TrackFound(found); };
    gate_.attach(DefaultTrackableEventHandler::TrackFoundEvent, true, !isGameAR, isActiveAndEnabled());
}

// Logs and gives null when the index is out of range or the slot is empty, so callers test the
// result.
anglevalues* TriangleGenerator::display(int index) {
    if (index >= 0 && static_cast<size_t>(index) < angleValue.size() &&
        angleValue[static_cast<size_t>(index)])
        return angleValue[static_cast<size_t>(index)].get();
    engine::log::error(describe() + ": field angleValue has no display " + std::to_string(index));
    return nullptr;
}

void TriangleGenerator::start() {
    round_.owner = describe();
    auto* filter = gameObject().addComponent<engine::MeshFilter>();
    auto* renderer = gameObject().addComponent<engine::MeshRenderer>();
    // The triangle's own plain material: the scene gives it none.
    auto plain = std::make_shared<engine::Material>();
    plain->setShader("Unlit");
    plain->color = engine::Color(0.23f, 0.51f, 0.96f, 1.f);
    renderer->setSharedMaterial(plain);
    mesh = std::make_shared<engine::Mesh>();
    filter->setMesh(mesh);
    // A find the gate had not heard draws here; a lost heard before now skips the draw until the
    // next find.
    gate_.catchUp();
    // drawn_ prevents a second random triangle when the catch-up has already led to one. Outside
    // AR the draw does not wait for tracking.
    if (!drawn_ && (_TrackFound || !isGameAR)) ButtonClick();
    Genrate();
    if (engine::fieldSet(*this, slider, "slider"))
        slider->eventSliderValue.subscribe(this, &TriangleGenerator::Slidervalue);
}

void TriangleGenerator::TrackFound(bool found) {
    _TrackFound = found;
    // A triangle skipped because the target was lost before the first frame comes at the first find.
    if (found && !drawn_ && mesh) ButtonClick();
}

// With an offset of (0, 0), P0 gets x and y from -4 to -1, P1 gets y from 0 to 3, and P2 gets x
// from 0 to 3 at P0's height. P0 is thus left of P2 on a level base with P1 above it, so the
// points never fall on one line.
void TriangleGenerator::ButtonClick() {
    engine::Random& r = engine::random();
    const int ox = static_cast<int>(TriangleOffset.x), oy = static_cast<int>(TriangleOffset.y);
    P.resize(3);
    P[0] = engine::Vector2(static_cast<float>(r.rangeInclusive(ox - 4, ox - 1)),
                           static_cast<float>(r.rangeInclusive(oy - 4, oy - 1)));
    P[1] = engine::Vector2(static_cast<float>(r.rangeInclusive(ox - 4, ox + 3)),
                           static_cast<float>(r.rangeInclusive(oy, oy + 3)));
    P[2] = engine::Vector2(static_cast<float>(r.rangeInclusive(ox, ox + 3)), P[0].y);
    CreateTriangle();
}

void TriangleGenerator::CreateTriangle() {
    drawn_ = true;
    if (mesh) {
        mesh->clear();
        mesh->vertices = {{P[0].x, P[0].y, 0.f},   {P[1].x, P[1].y, 0.f},   {P[2].x, P[2].y, 0.f},
                          {P[0].x, P[0].y, Width}, {P[1].x, P[1].y, Width}, {P[2].x, P[2].y, Width}};
        mesh->uv = {{0, 0}, {0, 1}, {1, 1}, {0, 0}, {0, 1}, {1, 1}};
        // One front triangle, two for each side and one back. Corner k has its twin at k + 3, and
        // the back runs 3, 5, 4 against the front's 0, 1, 2 so that it faces the other way.
        mesh->triangles = {0, 1, 2, 0, 2, 5, 0, 5, 3, 0, 3, 4, 0, 4, 1, 1, 4, 5, 1, 5, 2, 3, 5, 4};
        mesh->recalculateBounds();
    }
    if (engine::fieldSet(*this, cube, "cube")) cube->transform().setPosition({P[2].x, P[2].y, 0.f});
    // Slots 0 to 2 are the interior angles at P0 to P2; slot 3 is for the exterior angle, which
    // Slidervalue fills.
    angle.resize(4);
    angle[0] = cornerAngle(P[0], P[1], P[2]);
    angle[1] = cornerAngle(P[1], P[0], P[2]);
    angle[2] = cornerAngle(P[2], P[0], P[1]);
    for (int i = 0; i < 2; ++i)
        if (anglevalues* d = display(i)) d->setnumbervalues(whole(angle[static_cast<size_t>(i)]));
    const engine::Vector3 marks[4] = {{P[0].x - 0.5f, P[0].y - 0.5f, 0.f},
                                      {P[1].x, P[1].y + 1.f, 0.f},
                                      {P[2].x, P[2].y - 0.5f, 0.f},
                                      {P[2].x + 3.f, P[2].y, 0.f}};
    for (size_t i = 0; i < 4; ++i) {
        if (i < angleName.size() && angleName[i])
            angleName[i]->transform().setPosition(marks[i]);
        else
            engine::log::error(describe() + ": field angleName has no mark " + std::to_string(i));
    }
}

// No is 2 for the interior angle at P2 or 3 for the exterior one, and indexes both angleValue and
// angle.
void TriangleGenerator::Genrate() {
    No = engine::random().rangeInclusive(2, 3);
    if (anglevalues* d = display(No)) d->gameObject().setActive(true);
}

void TriangleGenerator::Slidervalue(int value) {
    if (anglevalues* d = display(No)) d->setnumbervalues(value);
    // For No 2 this replaces the angle computed from the points, so check derives the expected
    // value from angles 0 and 1.
    angle[static_cast<size_t>(No)] = static_cast<float>(value);
}

void TriangleGenerator::check() {
    const int a0 = whole(angle[0]), a1 = whole(angle[1]);
    // Angles of 50.7 and 60.6 are shown as 50 and 60, so 180 - 50 - 60 = 70 is expected for the
    // interior angle, although the drawn one is 68.7, and 50 + 60 = 110 for the exterior one.
    const int expected = No == 2 ? 180 - a0 - a1 : a0 + a1;
    const bool right = whole(angle[static_cast<size_t>(No)]) == expected;
    if (right)
        round_.win();
    else
        round_.lose();
    if (engine::fieldSet(*this, ResultPanel, "ResultPanel")) {
        engine::GameObject* first = ResultPanel->childCount() > 0 ? &ResultPanel->child(0) : nullptr;
        engine::Text* label = first ? first->getComponent<engine::Text>() : nullptr;
        if (label)
            label->setText(right ? "Good Job" : "OOps !! Try Again");
        else
            engine::log::error(describe() + ": the ResultPanel's first child has no text");
        ResultPanel->setActive(true);
    }
    round_.restartAfter(1.f);
}

void TriangleGenerator::declare(engine::TypeBuilder<TriangleGenerator>& t) {
    t.field("Width", &TriangleGenerator::Width)
        .field("angleValue", &TriangleGenerator::angleValue)
        .field("angleName", &TriangleGenerator::angleName)
        .field("slider", &TriangleGenerator::slider)
        .field("TriangleOffset", &TriangleGenerator::TriangleOffset)
        .field("cube", &TriangleGenerator::cube)
        .field("ResultPanel", &TriangleGenerator::ResultPanel)
        .field("isGameAR", &TriangleGenerator::isGameAR)
        .op("ButtonClick", &TriangleGenerator::ButtonClick)
        .op("check", &TriangleGenerator::check)
        .op("Genrate", &TriangleGenerator::Genrate);
}

// ---- TriangleLearn ----

void TriangleLearn::OnButtonClick(int i) {
    const bool interior = i % 2 == 0;
    if (engine::fieldSet(*this, text, "text"))
        text->setText(interior ? "The interior angles is total angles subtract from the sum of given angles."
                               : "A exterior angle is equal to the sum of its two interior opposite angles.");
    if (engine::fieldSet(*this, tagtext, "tagtext"))
        tagtext->setText(interior ? "Interior Angle" : "Exterior Angle");
    const size_t shown = interior ? 0 : 1;
    // Index 0 is the interior entry and 1 the exterior one in both lists; short lists and empty
    // slots are passed over without a log.
    for (size_t k = 0; k < 2; ++k) {
        for (auto* list : {&formula, &Answer})
            if (k < list->size() && (*list)[k]) (*list)[k]->setActive(k == shown);
    }
}

void TriangleLearn::declare(engine::TypeBuilder<TriangleLearn>& t) {
    t.field("text", &TriangleLearn::text)
        .field("tagtext", &TriangleLearn::tagtext)
        .field("formula", &TriangleLearn::formula)
        .field("Answer", &TriangleLearn::Answer)
        .op("OnButtonClick", &TriangleLearn::OnButtonClick);
}

// ---- formangles ----

void formangles::makeangle() {
    // Checks all seven objects before moving one, because the code below uses them without another
    // test.
    for (auto [field, name] : {std::pair{&line1, "line1"},
                               {&line2, "line2"},
                               {&line3, "line3"},
                               {&line4, "line4"},
                               {&A, "A"},
                               {&B, "B"},
                               {&C, "C"}})
        if (!engine::fieldSet(*this, *field, name)) return;
    engine::Random& r = engine::random();
    length1 = r.rangeInclusive(3, 4);
    A->transform().localPosition = {0.f, -0.25f, -0.25f};
    line1->transform().localScale = {0.3f, 0.1f, static_cast<float>(length1)};
    angle2 = r.rangeInclusive(-119, -20);
    length2 = r.rangeInclusive(3, 4);
    line2->transform().setLocalEulerAngles({static_cast<float>(angle2), 0.f, 0.f});
    B->transform().localPosition = {0.f, -0.5f, static_cast<float>(length1) - 0.25f};
    line2->transform().localScale = {0.3f, 0.1f, static_cast<float>(length2)};
    line3->transform().localPosition = {0.f, 0.f, static_cast<float>(length1)};
    // Takes the first child as the marker of a bar's far end, or the bar itself without one. The
    // ends are read after length and turn are set, because both move the child.
    auto end = [](engine::GameObject& line) {
        return line.childCount() > 0 ? line.child(0).transform().position() : line.transform().position();
    };
    const engine::Vector3 end1 = end(*line1);
    const engine::Vector3 end2 = end(*line2);
    const float d = (end1 - end2).magnitude();
    // The angle between end1 - end2 and -z equals that between end2 - end1 and +z, which is the
    // turn line3 needs to point from end1 to end2. It is the exterior angle, cut to whole degrees.
    angle3 = static_cast<int>(engine::Vector3::angle(end1 - end2, {0.f, 0.f, -1.f}));
    C->transform().setPosition(end2 + engine::Vector3(0.f, 0.25f, 0.5f));
    line3->transform().setLocalEulerAngles({static_cast<float>(-angle3), 0.f, 0.f});
    line3->transform().localScale = {0.3f, 0.1f, d};
    line4->transform().localPosition = {0.f, 0.f, static_cast<float>(length1)};
    if (engine::fieldSet(*this, _angleval, "_angleval")) _angleval->setnumbervalues(std::abs(angle2));
    // An exterior angle is the sum of the two far interior ones, so taking the first away leaves
    // the other: angle3 120 and angle2 -60 give 60.
    if (engine::fieldSet(*this, _angleval2, "_angleval2"))
        _angleval2->setnumbervalues(std::abs(angle3 + angle2));
}

void formangles::declare(engine::TypeBuilder<formangles>& t) {
    t.field("line1", &formangles::line1)
        .field("line2", &formangles::line2)
        .field("line3", &formangles::line3)
        .field("line4", &formangles::line4)
        .field("A", &formangles::A)
        .field("B", &formangles::B)
        .field("C", &formangles::C)
        .field("_angleval", &formangles::_angleval)
        .field("_angleval2", &formangles::_angleval2)
        .op("makeangle", &formangles::makeangle);
}

}  // namespace Class7
