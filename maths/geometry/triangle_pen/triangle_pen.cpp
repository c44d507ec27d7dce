/*
 * Shows a random triangle and lets the student redraw it with a pen steered by an angle slider and
 * a length slider. MeshGenrator builds the solid, its labels and the arrays angles and distance,
 * which Rotatteanddraw reads through MeshGenrator::Instance when it judges. FixTemp alternates
 * between fixing an angle and fixing a side while update moves the pen live from the sliders, and
 * the third side leads to Submit, the end panel and the round's result. Triangles is a separate
 * free pen that alternates turning and drawing without judging.
 */
#include "maths/geometry/triangle_pen/triangle_pen.h"

#include <cmath>

#include "engine/core/field_check.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/format.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "kit/minigame/ui_manager.h"

namespace Class9::triangle {

std::string angleLabel(float degrees) {
    return engine::formatGeneral(engine::mathf::round(degrees)) + "'";
}

std::string sideLabel(float length) {
    return engine::formatFixed(length, 1);
}

// Turns axis in the x-z plane, from +x toward +z, and drops its y: (1, 0, 0) turned by 90 degrees
// gives (0, 0, 1).
engine::Vector3 heading(const engine::Vector3& axis, float degrees) {
    const float v = degrees * engine::mathf::Deg2Rad;
    const float c = std::cos(v), s = std::sin(v);
    return {axis.x * c - axis.z * s, 0.f, axis.x * s + axis.z * c};
}

// ---- the shown triangle ----

namespace {

float cornerAngle(engine::Vector2 at, engine::Vector2 a, engine::Vector2 b) {
    return engine::Vector3::angle(engine::Vector3(a.x - at.x, a.y - at.y, 0.f),
                                  engine::Vector3(b.x - at.x, b.y - at.y, 0.f));
}

float length(engine::Vector2 a, engine::Vector2 b) {
    return engine::Vector3(b.x - a.x, b.y - a.y, 0.f).magnitude();
}

engine::Vector3 midpoint(engine::Vector2 a, engine::Vector2 b) {
    return {(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f, 0.f};
}

}  // namespace

void MeshGenrator::awake() {
    Instance.offer(this);
}

// The mesh has to be looked up before the points are made, because CreateMesh fills it straight
// away.
void MeshGenrator::start() {
    mf = gameObject().getComponent<engine::MeshFilter>();
    mr = gameObject().getComponent<engine::MeshRenderer>();
    if (mf)
        mesh = &mf->mesh();
    else
        engine::log::error(describe() + ": the object has no MeshFilter: the triangle is not drawn");
    if (!mr) engine::log::error(describe() + ": the object has no MeshRenderer: the triangle is not drawn");
    CreateRandomPoints(3.f, 2.f);
}

// Needs 0 < min <= max. With 3 and 2, P0 lies at the lower left, P2 at least 4 to its right and P1
// at least 4 above both, so the triangle cannot collapse to a line.
void MeshGenrator::CreateRandomPoints(float max, float min) {
    engine::Random& r = engine::random();
    std::array<engine::Vector2, 3> P;
    P[0].x = r.range(-max, -min);
    P[0].y = r.range(-max, -min);
    P[1].x = r.range(-max, max);
    P[1].y = r.range(min, max);
    P[2].x = r.range(min, max);
    P[2].y = r.range(-max, -min);
    CreateMesh(P, 0.2f);
}

// Adds this object's own local position, so the label is expected to share its parent for the two
// to line up.
void MeshGenrator::place(const engine::Ref<engine::TextMesh>& label, const char* field,
                         const engine::Vector3& at) {
    if (!engine::fieldSet(*this, label, field)) return;
    label->transform().localPosition = at + transform().localPosition;
}

void MeshGenrator::CreateMesh(const std::array<engine::Vector2, 3>& P, float width) {
    auto below = [&](size_t k) { return engine::Vector3(P[k].x, P[k].y, -width); };
    auto above = [&](size_t k) { return engine::Vector3(P[k].x, P[k].y, width); };
    // Corner of each vertex, and whether it lies on the +width face.
    static constexpr std::array<std::pair<size_t, bool>, 24> kCorners = {{
        {0, false}, {1, false}, {2, false},  // front
        {0, true},  {2, true},  {1, true},   // back
        {0, false}, {1, true},  {1, false},  // side P0-P1
        {0, false}, {0, true},  {1, true},   // side P0-P1
        {0, true},  {0, false}, {2, true},   // side P0-P2
        {2, true},  {0, false}, {2, false},  // side P0-P2
        {2, false}, {1, false}, {1, true},   // side P1-P2
        {2, false}, {1, true},  {2, true},   // side P1-P2
    }};
    // Each triangle gets three vertices of its own, since a corner shared between faces could not
    // carry a different normal for each.
    std::vector<engine::Vector3> vertices(24);
    std::vector<engine::Vector2> uv(24);
    for (size_t i = 0; i < 24; ++i) {
        const auto [corner, back] = kCorners[i];
        vertices[i] = back ? above(corner) : below(corner);
        uv[i] = P[corner];
    }
    std::vector<engine::Vector3> normals(24);
    for (size_t face = 0; face < 8; ++face) {
        const engine::Vector3& a = vertices[3 * face];
        const engine::Vector3& b = vertices[3 * face + 1];
        const engine::Vector3& c = vertices[3 * face + 2];
        // The corner order in kCorners decides which way this points. With the points of
        // CreateRandomPoints the front's P0, P1, P2 give a vector toward -z, out of the solid;
        // swapping two corners would turn it inward.
        const engine::Vector3 n = engine::Vector3::cross(a - b, a - c);
        for (size_t k = 0; k < 3; ++k) normals[3 * face + k] = n;
    }
    std::vector<int> triangles(24);
    for (int i = 0; i < 24; ++i) triangles[static_cast<size_t>(i)] = i;

    angles[0] = cornerAngle(P[0], P[1], P[2]);
    angles[1] = cornerAngle(P[1], P[0], P[2]);
    angles[2] = cornerAngle(P[2], P[0], P[1]);
    // Side k runs from corner k to the next, and angle k sits where it starts. The pen records in
    // the same order, which Submit relies on when it compares by index.
    distance[0] = length(P[0], P[1]);
    distance[1] = length(P[1], P[2]);
    distance[2] = length(P[2], P[0]);

    // Writes angles 0 and 1 only; the third label is placed below with its text untouched.
    for (size_t k = 0; k < 2; ++k)
        if (engine::fieldSet(*this, angleText[k], k == 0 ? "angleText[0]" : "angleText[1]"))
            angleText[k]->text = angleLabel(angles[k]);
    static constexpr const char* kSideFields[3] = {"distanceText[0]", "distanceText[1]", "distanceText[2]"};
    for (size_t k = 0; k < 3; ++k)
        if (engine::fieldSet(*this, distanceText[k], kSideFields[k]))
            distanceText[k]->text = sideLabel(distance[k]);

    place(angleText[0], "angleText[0]", {P[0].x + 0.6f, P[0].y + 0.2f, 0.2f});
    place(angleText[1], "angleText[1]", {P[1].x + 0.08f, P[1].y - 0.8f, 0.2f});
    place(angleText[2], "angleText[2]", {P[2].x - 0.6f, P[2].y + 0.3f, 0.2f});
    place(distanceText[0], kSideFields[0], midpoint(P[0], P[1]) + engine::Vector3(-0.5f, 0.f, 0.f));
    place(distanceText[1], kSideFields[1], midpoint(P[1], P[2]) + engine::Vector3(0.5f, 0.f, 0.f));
    place(distanceText[2], kSideFields[2], midpoint(P[2], P[0]) + engine::Vector3(0.f, -0.5f, 0.f));

    // Tested only here, so that without a mesh the labels and the numbers Submit needs are still
    // produced.
    if (!mesh) return;
    mesh->clear();
    mesh->setVertices(std::move(vertices));
    mesh->setNormals(std::move(normals));
    mesh->setUv(std::move(uv));
    mesh->setTriangles(std::move(triangles));
    mesh->recalculateBounds();
}

void MeshGenrator::declare(engine::TypeBuilder<MeshGenrator>& t) {
    t.field("angleText", &MeshGenrator::angleText).field("distanceText", &MeshGenrator::distanceText);
}

// ---- the pen ----

void Rotatteanddraw::awake() {
    round_.owner = describe();
    if (engine::fieldSet(*this, FixButton, "FixButton")) FixButton->addListener(this, [this] { FixTemp(); });
}

void Rotatteanddraw::start() {
    AllAngles.clear();
    AllSides.clear();
    Triangle = gameObject().getComponent<engine::LineRenderer>();
    if (!Triangle) engine::log::error(describe() + ": the pen has no LineRenderer: its line is not drawn");
    // Opens the first angle. The LineRenderer must be looked up by now, because this call sets the
    // first point of the line.
    FixTemp();
}

void Rotatteanddraw::show(const engine::Ref<engine::Slider>& slider, const char* field, bool visible) {
    if (engine::fieldSet(*this, slider, field)) slider->gameObject().setActive(visible);
}

// With state true it fixes the angle and goes on to the length. With state false it closes a side,
// or on the first pass sets up the start, and goes on to the next angle. Flipping state at the end
// makes angles and sides alternate.
void Rotatteanddraw::FixTemp() {
    // The button is gone after the third side; a call from elsewhere judges nothing twice.
    if (round_.ended()) return;
    const engine::Vector3 pen = transform().position();
    if (state) {
        show(Angle, "Angle", false);
        show(Distance, "Distance", true);
        startposition = pen;
        // Submit compares this cut value, so 59.8 is recorded as 59. The slider is not reset here,
        // because the side about to be drawn still follows its angle.
        AllAngles.push_back(std::trunc(angleValue()));
        if (Distance) Distance->setValue(0.f);
    } else {
        show(Angle, "Angle", true);
        show(Distance, "Distance", false);
        if (j) {
            // Must come before startposition is overwritten, as it still holds the previous
            // corner. The axis points back along the side just drawn, so the next slider value is
            // the interior angle at this corner.
            currentaxis = (startposition - pen).normalized();
            startposition = pen;
            // The half turn makes the pen face back along that side at slider value 0.
            startAngle = transform().eulerAngles().y - 180.f;
            if (Triangle) {
                if (Triangle->positionCount() <= lineindex) Triangle->setPositionCount(lineindex + 1);
                Triangle->setPosition(lineindex, startposition);
            }
            lineindex += 1;
            // Read before the sliders are reset below, or the side would be recorded as 0.
            AllSides.push_back(distanceValue());
        } else {
            currentaxis = engine::Vector3(1.f, 0.f, 0.f);
            j = true;
            startAngle = transform().eulerAngles().y;
            if (Triangle) {
                if (Triangle->positionCount() < 1) Triangle->setPositionCount(1);
                Triangle->setPosition(0, pen);
            }
        }
        startposition = pen;
        if (Angle) Angle->setValue(0.f);
        if (Distance) Distance->setValue(0.f);
    }
    if (AllSides.size() > 2) {
        if (FixButton) FixButton->gameObject().setActive(false);
        show(Angle, "Angle", false);
        show(Distance, "Distance", false);
        Submit();
    }
    state = !state;
}

void Rotatteanddraw::update() {
    if (Triangle) {
        // The last point follows the pen, so the open side is visible while it is drawn.
        Triangle->setPositionCount(lineindex + 1);
        Triangle->setPosition(lineindex, transform().position());
    }
    if (TextSliderAngle) TextSliderAngle->setText(engine::formatFixed(angleValue(), 0));
    if (TextSliderDistance) TextSliderDistance->setText(engine::formatFixed(distanceValue(), 1));
    transform().setRotation(engine::Quaternion::euler(0.f, startAngle - angleValue(), 0.f));
    OnMove();
}

void Rotatteanddraw::OnMove() {
    const float d = distanceValue();
    // Measured from the fixed corner, not from the pen's last place, so moving the slider back
    // shortens the side: from (1, 0, 0) with temp (0, 0, 1) and d 2 the pen is at (1, 0, 2). temp
    // is the heading worked out by the previous call.
    transform().setPosition(startposition + engine::Vector3(temp.x * d, 0.f, temp.z * d));
    temp = heading(currentaxis, angleValue());
}

void Rotatteanddraw::Submit() {
    bool Status = true;
    MeshGenrator* shown = MeshGenrator::Instance.get();
    if (!shown) {
        engine::log::error(describe() +
                           ": Submit: no Class9.triangle.MeshGenrator in the scene: the drawing is lost");
        Status = false;
    }
    for (size_t k = 0; shown && k < AllSides.size(); ++k) {
        if (k >= shown->distance.size() || k >= AllAngles.size()) {
            engine::log::error(describe() + ": Submit: side " + std::to_string(k) +
                               " has no angle to compare");
            Status = false;
            break;
        }
        const float difference = shown->distance[k] - AllSides[k];
        // A side must be less than 0.1 off and an angle less than 1 degree: 4.26 against 4.2 and
        // 59.6 against 59 pass, 59.6 against 61 fails. A bad side does not end the loop, so later
        // ones are logged too, and Status never returns to true.
        if (std::fabs(difference) >= 0.1f) {
            engine::log::info(engine::formatGeneral(difference));
            Status = false;
        } else {
            Status = Status && std::fabs(shown->angles[k] - AllAngles[k]) < 1.f;
        }
    }
    // The step is started on the UIManager, not on the pen. Without one the round still gets its
    // result below.
    if (UIManager* frame = UIManager::Instance.get())
        frame->startStep(frame->GameOverSequence(Status, 1.f));
    else
        engine::log::error(describe() + ": Submit: no Class9.triangle.UIManager in the scene: no end panel");
    if (Status)
        round_.win();
    else
        round_.lose();
}

void Rotatteanddraw::declare(engine::TypeBuilder<Rotatteanddraw>& t) {
    t.field("Angle", &Rotatteanddraw::Angle)
        .field("Distance", &Rotatteanddraw::Distance)
        .field("TextSliderAngle", &Rotatteanddraw::TextSliderAngle)
        .field("TextSliderDistance", &Rotatteanddraw::TextSliderDistance)
        .field("FixButton", &Rotatteanddraw::FixButton)
        .op("FixTemp", &Rotatteanddraw::FixTemp)
        .op("Submit", &Rotatteanddraw::Submit);
}

}  // namespace Class9::triangle

namespace Class9 {

// ---- the free pen ----

void Triangles::start() {
    if (engine::fieldSet(*this, player, "player")) {
        line = player->getComponent<engine::LineRenderer>();
        if (line) {
            if (line->positionCount() < 1) line->setPositionCount(1);
            line->setPosition(0, player->transform().position());
        } else {
            engine::log::error(describe() + ": field player carries no LineRenderer: no line is drawn");
        }
    }
    show(rotateSlider, "rotateSlider", true);
}

void Triangles::show(const engine::Ref<engine::Slider>& slider, const char* field, bool visible) {
    if (engine::fieldSet(*this, slider, field)) slider->gameObject().setActive(visible);
}

// Hides both sliders first, so that just one is left: the rotate slider for true, the draw slider
// for false.
void Triangles::HideAndShow(bool j) {
    show(rotateSlider, "rotateSlider", false);
    show(drawSlider, "drawSlider", false);
    if (j)
        show(rotateSlider, "rotateSlider", true);
    else
        show(drawSlider, "drawSlider", true);
}

void Triangles::OnClickRotation() {
    if (!player || !rotateSlider) return;
    // Sets the turn outright instead of adding to it, so slider value 0 brings back the unturned
    // pen.
    player->transform().setRotation(engine::Quaternion::euler(0.f, 0.f, -rotateSlider->value()));
}

// Ends a turn and opens the next side: i moves on to a new line point, which OnClickDraw then
// writes.
void Triangles::OnRotationUp() {
    i += 1;
    if (line) line->setPositionCount(line->positionCount() + 1);
    HideAndShow(false);
}

void Triangles::OnClickDraw() {
    if (!player || !drawSlider) return;
    engine::Transform& pen = player->transform();
    // Adds to the current place: two calls at value 5 move the pen 0.5 each, 1 in all. Point i is
    // rewritten by each call, so the side remains one segment.
    pen.setPosition(pen.position() + pen.up() * (drawSlider->value() / 10.f));
    if (line) {
        if (line->positionCount() <= i) line->setPositionCount(i + 1);
        line->setPosition(i, pen.position());
    }
}

// Ends a side and hands back to turning, the other half of the cycle.
void Triangles::OnDrawUp() {
    HideAndShow(true);
}

void Triangles::declare(engine::TypeBuilder<Triangles>& t) {
    t.field("rotateSlider", &Triangles::rotateSlider)
        .field("drawSlider", &Triangles::drawSlider)
        .field("player", &Triangles::player)
        .op("HideAndShow", &Triangles::HideAndShow)
        .op("OnClickRotation", &Triangles::OnClickRotation)
        .op("OnClickDraw", &Triangles::OnClickDraw)
        .op("OnRotationUp", &Triangles::OnRotationUp)
        .op("OnDrawUp", &Triangles::OnDrawUp);
}

}  // namespace Class9
