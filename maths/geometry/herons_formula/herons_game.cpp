/*
 * Runs a game in which three triangles each hide one side length and the player drags numbers onto
 * the gaps. HeronsManager builds the triangles once, then for each set has every generator draw
 * corners, mesh and labels, and hide one side behind an answer box. GenerateNumbers follows, since
 * it needs the hidden lengths and the label boxes to lay out the numbers. A dropped number goes
 * through CheckPlacement, and the result reaches ChangeScore or ChangeHealth, which end the round.
 * measure keeps the lengths whole and consistent with the printed area.
 */
#include "maths/geometry/herons_formula/herons_game.h"

#include <algorithm>
#include <cmath>

#include "engine/core/field_check.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/format.h"
#include "engine/math/random.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/renderer.h"
#include "kit/draws/draws.h"
#include "maths/geometry/herons_formula/herons_text3d.h"

namespace Class9::HeronsFormula {

namespace {

// Bounds the redraws in CreateTriangle, so settings that hardly ever give a proper triangle end in
// a fixed one and not in an endless loop.
constexpr int kTriangleTries = 100;
// How often an answer number's row is drawn again before it takes the lowest.
constexpr int kRowTries = 20;

// Labels: the scale the game gives a side or area row and an answer number, how far a row reaches
// above and below its holder (digits stand 19 high, centred on it), and the room kept round labels.
constexpr float kLabelScale = 0.03f;
constexpr float kNumberScale = 0.025f;
// In unscaled glyph units, half the digit height of 19 rounded up; it comes to 0.3 at the label
// scale and 0.25 at the number scale.
constexpr float kRowHalfHeight = 10.f;
constexpr float kLabelGap = 0.12f;
constexpr float kLabelPad = 0.05f;
// The answer box the scene draws over a hidden side label stays within this half size.
constexpr float kBoxHalfWidth = 0.6f;
constexpr float kBoxHalfHeight = 0.4f;

LabelBox boxAround(engine::Vector2 c, float halfWidth, float halfHeight) {
    return {c.x - halfWidth, c.y - halfHeight, c.x + halfWidth, c.y + halfHeight};
}

// The holder is where the row object is put, and the box is the area kept clear around its glyphs.
// They are stored apart because the glyphs are not centred on the holder sideways.
struct PlacedLabel {
    engine::Vector2 holder;
    LabelBox box;
};

// The row's holder that centres `text` on `centre`.
engine::Vector2 holderFor(const std::string& text, engine::Vector2 centre) {
    // The glyphs run from span.left to span.right of the holder, so the holder moves back by their
    // midpoint: a span of 5 to 45 has its middle at 25, which puts the holder 25 * 0.03 = 0.75
    // left of the centre.
    const GlyphSpan span = rowSpan(text);
    return {centre.x - 0.5f * (span.left + span.right) * kLabelScale, centre.y};
}

// A side's label just outside the side, clear of it by its whole extent (room for the answer
// box too): the triangle lies wholly on the other side of that line.
PlacedLabel sideLabel(const std::string& text, const std::array<engine::Vector2, 3>& t, size_t a, size_t b,
                      size_t third) {
    const GlyphSpan span = rowSpan(text);
    // The wider of the digits and the answer box counts, because any side may later be the hidden
    // one and carry the box.
    const float halfWidth =
        std::max(0.5f * (span.right - span.left) * kLabelScale, kBoxHalfWidth) + kLabelPad;
    const float halfHeight = std::max(kRowHalfHeight * kLabelScale, kBoxHalfHeight) + kLabelPad;
    const engine::Vector2 m((t[a].x + t[b].x) * 0.5f, (t[a].y + t[b].y) * 0.5f);
    engine::Vector2 d(t[b].x - t[a].x, t[b].y - t[a].y);
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // Two equal corners would divide by zero; the direction then stays zero and the label lands on
    // the shared point.
    if (length > 0.f) d = engine::Vector2(d.x / length, d.y / length);
    engine::Vector2 n(-d.y, d.x);
    // A positive dot product means the normal points towards the third corner, so it is flipped to
    // lead out of the triangle.
    if (n.x * (t[third].x - m.x) + n.y * (t[third].y - m.y) > 0.f) n = engine::Vector2(-n.x, -n.y);
    // How far the box extends along the normal, plus the gap. Beside a horizontal side with a
    // short number this is 0.45 + 0.12 = 0.57; beside a vertical one it is 0.65 + 0.12 = 0.77.
    const float reach = std::fabs(n.x) * halfWidth + std::fabs(n.y) * halfHeight + kLabelGap;
    const engine::Vector2 c(m.x + n.x * reach, m.y + n.y * reach);
    return {holderFor(text, c), boxAround(c, halfWidth, halfHeight)};
}

}  // namespace

// The box of a row whose holder is already known, without padding. Sideways it follows the glyph
// span, while up and down it is even about the holder.
LabelBox labelBox(const std::string& text, engine::Vector2 holder, float scale) {
    const GlyphSpan span = rowSpan(text);
    return {holder.x + span.left * scale, holder.y - kRowHalfHeight * scale, holder.x + span.right * scale,
            holder.y + kRowHalfHeight * scale};
}

namespace {

// Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int toNearestEven(float v) {
    return static_cast<int>(std::nearbyint(v));
}

float distance(engine::Vector2 a, engine::Vector2 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

// X, Y and Z are the sides from corner 0 to 1, 1 to 2 and 0 to 2, scaled and rounded to whole
// numbers. The area is worked out from these rounded lengths and not from the corners, so it
// agrees with the numbers the player sees.
HeronMeasures measure(const std::array<engine::Vector2, 3>& P, int multipleFactor) {
    HeronMeasures m;
    const float f = static_cast<float>(multipleFactor);
    m.X = toNearestEven(distance(P[0], P[1]) * f);
    m.Y = toNearestEven(distance(P[1], P[2]) * f);
    m.Z = toNearestEven(distance(P[0], P[2]) * f);
    // An even sum makes the half perimeter whole. Lengths 3, 4, 4 add up to 11, so Z becomes 5, s
    // is 6 and the product 6 * 3 * 2 * 1 = 36 gives an area of 6.
    if ((m.X + m.Y + m.Z) % 2 != 0) ++m.Z;
    const float s = static_cast<float>(m.X + m.Y + m.Z) * 0.5f;
    float product = s * (s - static_cast<float>(m.X));
    product = product * (s - static_cast<float>(m.Y));
    product = product * (s - static_cast<float>(m.Z));
    // The caller must check this before using Area. Lengths 2, 2, 3 become 2, 2, 4 with s = 4, so
    // the last factor and the product are 0; a negative product would make the root NaN.
    m.product = product;
    const float area = std::sqrt(product);
    m.Area = std::nearbyint(area * 100.f) / 100.f;
    return m;
}

// ---- the triangle ----

void HeronsTriangleGenerator::awake() {
    if (inputHolder) {
        engine::GameObject& box = world().instantiate(*inputHolder, &gameObject());
        // From here on the field means this triangle's own copy, so moving or hiding the box
        // leaves the template and the other triangles alone.
        inputHolder = &box;
    } else {
        engine::reportUnsetField(*this, "inputHolder");
    }
    auto* filter = gameObject().getComponent<engine::MeshFilter>();
    if (!filter) filter = gameObject().addComponent<engine::MeshFilter>();
    if (!gameObject().getComponent<engine::MeshRenderer>()) gameObject().addComponent<engine::MeshRenderer>();
    // A mesh of its own lets CreateMesh refill it for each new set without touching the other
    // triangles.
    mesh = std::make_shared<engine::Mesh>();
    mesh->name = gameObject().name + " prism";
    filter->setMesh(mesh);
    if (inputHolder) inputHolder->setActive(false);
}

// Expects 0 < min < max, which HeronsManager::checkValues ensures. The shown state is set only
// after the search, so rejected draws leave no trace in it.
void HeronsTriangleGenerator::CreateTriangle(float max, float min, engine::Color color) {
    engine::Random& rng = engine::random();
    std::array<engine::Vector2, 3> corners;
    HeronMeasures m;
    bool found = false;
    // Rounded lengths and the odd-sum rule can break the triangle inequality: such draws are redrawn.
    for (int i = 0; i < kTriangleTries && !found; ++i) {
        // Corner 0 falls to the lower left of the origin, corner 1 above it at any x, and corner 2
        // to the lower right.
        const float x0 = rng.range(-max, -min), y0 = rng.range(-max, -min);
        const float x1 = rng.range(-max, max), y1 = rng.range(min, max);
        const float x2 = rng.range(min, max), y2 = rng.range(-max, -min);
        corners = {engine::Vector2(x0, y0), engine::Vector2(x1, y1), engine::Vector2(x2, y2)};
        m = measure(corners, multipleFactor);
        found = m.product > 0.f;
    }
    if (!found) {
        engine::log::error(describe() + ": no proper triangle in " + std::to_string(kTriangleTries) +
                           " draws; the fixed one is drawn");
        // An upright triangle with two equal legs, its base 2 * max wide and its tip 2 * max above
        // the base.
        corners = {engine::Vector2(-max, -max), engine::Vector2(0.f, max), engine::Vector2(max, -max)};
        m = measure(corners, multipleFactor);
    }
    P.assign(corners.begin(), corners.end());
    X = m.X;
    Y = m.Y;
    Z = m.Z;
    Area = m.Area;
    // Comes last because CreateMesh reads P and then has SetText print X, Y, Z and Area.
    CreateMesh(0.1f, color);
}

// Builds a prism reaching from -width to +width in z, so 0.1 makes it 0.2 thick, then colours it
// and renews the labels.
void HeronsTriangleGenerator::CreateMesh(float width, engine::Color color) {
    if (P.size() != 3) {
        engine::log::warning("Not currect length of the array passed");
        return;
    }
    const engine::Vector3 n0(P[0].x, P[0].y, -width), n1(P[1].x, P[1].y, -width), n2(P[2].x, P[2].y, -width);
    const engine::Vector3 f0(P[0].x, P[0].y, width), f1(P[1].x, P[1].y, width), f2(P[2].x, P[2].y, width);
    // Eight triangles, two for the faces and two for each of the three edges. Corners are repeated
    // and not shared, so that each triangle can have a flat normal of its own; the f face is
    // listed in reverse turn to look the other way.
    const std::vector<engine::Vector3> vertices = {n0, n1, n2, f0, f2, f1, n0, f1, n1, n0, f0, f1,
                                                   f0, n0, f2, f2, n0, n2, n2, n1, f1, n2, f1, f2};
    std::vector<engine::Vector3> normals(24);
    for (size_t face = 0; face < 8; ++face) {
        const engine::Vector3& a = vertices[3 * face];
        const engine::Vector3& b = vertices[3 * face + 1];
        const engine::Vector3& c = vertices[3 * face + 2];
        // Taken from the listed corner order, so swapping two vertices in the table turns the
        // normal round.
        const engine::Vector3 n = engine::Vector3::cross(a - b, a - c);
        for (size_t k = 0; k < 3; ++k) normals[3 * face + k] = n;
    }
    const int uvCorner[24] = {0, 1, 2, 0, 1, 2, 0, 1, 1, 0, 0, 1, 0, 0, 2, 0, 2, 2, 2, 1, 1, 2, 1, 2};
    std::vector<engine::Vector2> uv(24);
    // Texture coordinates are the corners' own x and y, so they follow the triangle's size and are
    // not confined to 0 to 1.
    for (size_t i = 0; i < 24; ++i) uv[i] = P[static_cast<size_t>(uvCorner[i])];
    std::vector<int> triangles(24);
    // With no shared vertices the index list simply counts from 0 to 23.
    for (int i = 0; i < 24; ++i) triangles[static_cast<size_t>(i)] = i;
    if (mesh) {
        mesh->clear();
        mesh->setVertices(vertices);
        mesh->setNormals(normals);
        mesh->setUv(uv);
        mesh->setTriangles(triangles);
    }
    if (auto* r = gameObject().getComponent<engine::MeshRenderer>()) r->material().color = color;
    SetText();
}

void HeronsTriangleGenerator::SetText() {
    if (P.size() != 3) {
        engine::log::warning("Not currect length of the array passed");
        return;
    }
    // The old labels go first; otherwise each new triangle would leave its predecessor's numbers
    // on screen.
    for (auto& label : textValueObjs)
        if (label) world().destroy(*label);
    Text3D* glyphs = Text3D::Instance();
    if (!glyphs) {
        engine::log::error(describe() + ": SetText: no Text3D in the scene");
        return;
    }
    const engine::Vector3 o = transform().position();
    // Slot 0 is the area and slots 1 to 3 are X, Y and Z. CreateInputField relies on this order
    // when it picks a label to hide.
    const std::string texts[4] = {engine::formatGeneral(Area) + "  m2!", std::to_string(X), std::to_string(Y),
                                  std::to_string(Z)};
    const std::array<engine::Vector2, 3> t = {engine::Vector2(o.x + P[0].x, o.y + P[0].y),
                                              engine::Vector2(o.x + P[1].x, o.y + P[1].y),
                                              engine::Vector2(o.x + P[2].x, o.y + P[2].y)};
    // Side labels off the figure, the area above the figure and its side labels, each label inside
    // the triangle's own share of the row so that neighbours' labels never meet.
    const HeronsManager* game = HeronsManager::Instance();
    PlacedLabel placed[4];
    // The corner pairs repeat those in measure, so each number stands at the side it was measured
    // from.
    placed[1] = sideLabel(texts[1], t, 0, 1, 2);
    placed[2] = sideLabel(texts[2], t, 1, 2, 0);
    placed[3] = sideLabel(texts[3], t, 2, 0, 1);
    float floor = std::max({t[0].y, t[1].y, t[2].y});
    // The area label has to clear the side labels as well as the corners, since a side label can
    // stand higher than the top corner.
    for (size_t i = 1; i < 4; ++i) floor = std::max(floor, placed[i].box.maxY);
    const GlyphSpan span = rowSpan(texts[0]);
    const float halfWidth = 0.5f * (span.right - span.left) * kLabelScale + kLabelPad;
    const float halfHeight = kRowHalfHeight * kLabelScale + kLabelPad;
    float cx = t[1].x;
    if (game) {
        // Each triangle owns half the spacing to either side. With a spacing of 8, a triangle at x
        // = 0 and a half width of 1.5, the centre is kept between -2.5 and 2.5.
        const float share = 0.5f * std::fabs(game->DistanceBetweenTriangles);
        const float lo = o.x - share + halfWidth, hi = o.x + share - halfWidth;
        // A label wider than its share leaves lo above hi, which std::clamp does not allow, so it
        // is centred on the triangle.
        cx = lo <= hi ? std::clamp(cx, lo, hi) : o.x;
    }
    const engine::Vector2 areaCentre(cx, floor + kLabelGap + halfHeight);
    placed[0] = {holderFor(texts[0], areaCentre), boxAround(areaCentre, halfWidth, halfHeight)};
    for (size_t i = 0; i < 4; ++i) {
        engine::GameObject* label = glyphs->Print(texts[i], 1.f, 1.f, nullptr);
        label->transform().setPosition({placed[i].holder.x, placed[i].holder.y, -0.25f});
        label->transform().localScale = {kLabelScale, kLabelScale, kLabelScale};
        label->setParent(&gameObject(), true);
        textValueObjs[i] = label;
        // Kept for HeronsManager::onALabel, which holds the answer numbers clear of these areas.
        labelBoxes_[i] = placed[i].box;
    }
}

// Must run after SetText, as it hides one of the labels made there and puts the answer box in its
// place. The returned point is where the game expects the number to be dropped; with no box set it
// is the triangle's own position and value stays 0.
engine::Vector3 HeronsTriangleGenerator::CreateInputField() {
    value = 0;
    if (!engine::fieldSet(*this, inputHolder, "inputHolder")) return transform().position();
    inputHolder->setActive(true);
    // Starts at 1 so that the area in slot 0 stays visible, as the player needs it to work out the
    // missing side.
    const int a = engine::random().rangeInclusive(1, 3);
    auto& label = textValueObjs[static_cast<size_t>(a)];
    if (label) {
        label->setActive(false);
        inputHolder->transform().setPosition(label->transform().position());
    }
    value = a == 1 ? X : a == 2 ? Y : Z;
    return inputHolder->transform().position();
}

void HeronsTriangleGenerator::declare(engine::TypeBuilder<HeronsTriangleGenerator>& t) {
    t.field("multipleFactor", &HeronsTriangleGenerator::multipleFactor)
        .field("inputHolder", &HeronsTriangleGenerator::inputHolder)
        .op("SetText", &HeronsTriangleGenerator::SetText);
}

// ---- the answer numbers ----

void DragableNumber::awake() {
    startPosition = transform().position();
}

void DragableNumber::SetOriginalPos() {
    // A number already locked into a box stays there, so later calls cannot pull it out.
    if (!isSet) transform().setPosition(startPosition);
}

void DragableNumber::onMouseDown() {
    const HeronsManager* game = HeronsManager::Instance();
    // A number in its box, or any number while the game is not accepting, does not start a drag.
    if (!isMoveable || (game && !game->accepting())) return;
    drag_.begin(gameObject(), world().input().mousePosition());
    offSet = drag_.offset();
}

void DragableNumber::onMouseDrag() {
    if (!isMoveable) return;
    drag_.follow(world().input().mousePosition());
}

void DragableNumber::onMouseUp() {
    if (!isMoveable) return;
    drag_.end();
    // The drag has ended by now, so the position passed on is where the number was dropped.
    HeronsManager::Instance()->CheckPlacement(*this, transform().position());
}

// ---- the game ----

void HeronsManager::checkValues() {
    // Written as a negated whole so that NaN in either field fails the test too.
    if (!(triangleMinSize > 0.f && triangleMinSize < triangleMaxSize)) {
        engine::log::error(describe() +
                           ": fields triangleMinSize and triangleMaxSize are out of 0 < min < max; 1 and "
                           "3 are used");
        triangleMinSize = 1.f;
        triangleMaxSize = 3.f;
    }
    // The three answers have to be among the options, so fewer than 3 would ask GenerateNumbers
    // for a negative count of extras.
    if (optionsCount < 3) {
        engine::log::error(describe() + ": field optionsCount is below 3; 6 is used");
        optionsCount = 6;
    }
    // Starting at 0 would lose the round at once, in the ChangeHealth(0) of ResetGame.
    if (initealhealth < 1) {
        engine::log::error(describe() + ": field initealhealth is below 1; 3 is used");
        initealhealth = 3;
    }
}

void HeronsManager::start() {
    AnswerOptions.clear();
    // Settings are corrected before anything uses them. The triangles are then made once, and
    // later rounds only redraw them.
    checkValues();
    InstantiateTriangles();
    ResetGame();
}

void HeronsManager::InstantiateTriangles() {
    if (!engine::fieldSet(*this, triTemplate, "triTemplate")) return;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& copy = world().instantiate(*triTemplate, &gameObject());
        copy.setActive(true);
        // The copies stand side by side around the middle: a spacing of 8 gives x = -8, 0 and 8.
        copy.transform().setPosition({DistanceBetweenTriangles * static_cast<float>(i - 1), 2.f, -0.15f});
        // Stays null when the template lacks the component; the loops over the triangles test for
        // that.
        triangles[static_cast<size_t>(i)] = copy.getComponent<HeronsTriangleGenerator>();
        if (!triangles[static_cast<size_t>(i)])
            engine::log::error(describe() + ": field triTemplate carries no HeronsTriangleGenerator");
    }
}

void HeronsManager::ResetGame() {
    // The round is reopened first, because ChangeScore and ChangeHealth below look at its state.
    round_.replay();
    round_.owner = describe();
    geometry::bindCounter(round_.lives, HealthText, " \u2588");
    geometry::bindCounter(round_.score, ScoreText);
    if (engine::fieldSet(*this, WinPanel, "WinPanel")) WinPanel->setActive(false);
    if (engine::fieldSet(*this, LostPanel, "LostPanel")) LostPanel->setActive(false);
    Score = 0;
    // A change of 0 passes the fresh score to the round's counter without being able to win.
    ChangeScore(0);
    Health = initealhealth;
    ChangeHealth(0);
    CreateTriangles();
}

void HeronsManager::CreateTriangles() {
    for (size_t i = 0; i < 3; ++i) {
        isfilled[i] = false;
        // 0 marks an empty box. A drawn triangle has a product above 0, so its sides are all above
        // 0 and an empty box cannot match by accident.
        answers[i] = 0;
        if (!triangles[i]) continue;
        engine::Color colour = i < colorList.size() ? colorList[i] : engine::Color::white();
        if (i >= colorList.size())
            engine::log::error(describe() + ": field colorList has no colour " + std::to_string(i));
        triangles[i]->CreateTriangle(triangleMaxSize, triangleMinSize, colour);
        // The order matters: the box takes the place of a label that CreateTriangle has just made.
        Holders[i] = triangles[i]->CreateInputField();
    }
    GenerateNumbers();
}

// Tests against the boxes of all labels, the hidden one included, so a number does not land on an
// answer box either.
bool HeronsManager::onALabel(const std::string& text, engine::Vector3 at) const {
    const LabelBox box = labelBox(text, engine::Vector2(at.x, at.y), kNumberScale);
    for (const auto& t : triangles) {
        if (!t) continue;
        for (const LabelBox& label : t->labelBoxes())
            if (box.overlaps(label)) return true;
    }
    return false;
}

// True when the value is not in the list, so an empty list gives true.
bool HeronsManager::checkwithAnswer(const std::vector<int>& list, int value) {
    for (int a : list)
        if (a == value) return false;
    return true;
}

void HeronsManager::GenerateNumbers() {
    for (auto& n : AnswerOptions)
        if (n) world().destroy(n->gameObject());
    AnswerOptions.clear();
    std::vector<int> list;
    // Equal hidden lengths are kept twice, so two triangles that both miss a 7 get two rows with
    // 7. A missing triangle counts as 0.
    for (auto& t : triangles) list.push_back(t ? t->value : 0);
    engine::log::info(" ## Answers: " + std::to_string(list[0]) + ", " + std::to_string(list[1]) + ", " +
                      std::to_string(list[2]));
    engine::Random& rng = engine::random();
    const std::vector<int> extra = kit::drawDistinct(5, 99, optionsCount - 3, list, rng);
    list.insert(list.end(), extra.begin(), extra.end());
    if (static_cast<int>(list.size()) < optionsCount)
        engine::log::warning(describe() + ": only " + std::to_string(list.size()) +
                             " answer numbers are laid out");
    const int n = static_cast<int>(list.size());
    // The answers stand first in the list until here; shuffling keeps their place in the row from
    // giving them away.
    kit::swapShuffle(list, 0, n, rng);
    Text3D* glyphs = Text3D::Instance();
    for (int i = 0; i < n; ++i) {
        const std::string text = std::to_string(list[static_cast<size_t>(i)]);
        engine::GameObject* row = glyphs->Print(text, 1.f, 1.f, nullptr);
        // Its row drawn again while it would lie on a label; the lowest row is clear of them all.
        const float x = static_cast<float>(i - optionsCount / 2);
        int r = rng.rangeInclusive(-3, -1);
        // The first draw counts as try 1, so at most 19 redraws follow.
        for (int tries = 1; tries < kRowTries && onALabel(text, {x, static_cast<float>(r), -0.25f}); ++tries)
            r = rng.rangeInclusive(-3, -1);
        if (onALabel(text, {x, static_cast<float>(r), -0.25f})) r = -3;
        row->transform().setPosition({x, static_cast<float>(r), -0.25f});
        row->transform().localScale = {kNumberScale, kNumberScale, kNumberScale};
        row->setParent(&gameObject(), true);
        // Added after the row has been placed, because DragableNumber::awake records the current
        // position as the one to return to.
        auto* number = row->addComponent<DragableNumber>();
        number->Value = list[static_cast<size_t>(i)];
        auto* box = row->addComponent<engine::BoxCollider>();
        box->center = {24.f, 0.f, -2.5f};
        // In glyph units: at a scale of 0.025 the box is 0.875 wide and 0.625 high, so numbers in
        // neighbouring columns or rows, one unit apart, do not share a click area.
        box->size = {35.f, 25.f, 5.f};
        AnswerOptions.push_back(number);
    }
}

void HeronsManager::CheckPlacement(DragableNumber& number, engine::Vector3 position) {
    // The round may end while a number is being dragged; the drop then just sends it back.
    if (!accepting()) {
        number.SetOriginalPos();
        return;
    }
    for (size_t i = 0; i < 3; ++i) {
        // Measured from the drop point passed by value, so sending the number home for one box
        // does not disturb the test against the next.
        const float d = (position - Holders[i]).magnitude();
        if (d <= 1.f && !isfilled[i]) {
            // The first free box within one unit takes the number, right or wrong, and both are
            // locked.
            isfilled[i] = true;
            number.transform().setPosition(Holders[i]);
            engine::log::info(engine::formatGeneral(Holders[i].x) + ", " +
                              engine::formatGeneral(Holders[i].y) + ", " +
                              engine::formatGeneral(Holders[i].z));
            number.isMoveable = false;
            number.isSet = true;
            answers[i] = number.Value;
            if (triangles[i] && number.Value == triangles[i]->value) {
                // A right number replaces the answer box on screen; a wrong one leaves the box
                // showing and costs one health.
                if (triangles[i]->inputHolder) triangles[i]->inputHolder->setActive(false);
            } else {
                ChangeHealth(-1);
            }
            return;  // a number fills one box
        }
        if (d > 1.f) number.SetOriginalPos();
    }
}

void HeronsManager::CheckAnswer() {
    if (!accepting()) return;
    for (size_t i = 0; i < 3; ++i) {
        // An empty box still holds 0 and counts as wrong. The return after the first mismatch
        // means one check costs at most one health, however many boxes are wrong.
        if (!triangles[i] || answers[i] != triangles[i]->value) {
            ChangeHealth(-1);
            return;
        }
    }
    ChangeScore(1);
    CreateTriangles();
    engine::log::info("Yo");
}

// Scores a point and brings new triangles without comparing the answers, unlike CheckAnswer.
void HeronsManager::NextStep() {
    if (!accepting()) return;
    ChangeScore(1);
    CreateTriangles();
}

void HeronsManager::ChangeScore(int v) {
    Score += v;
    // Here just to report an unset field; the number itself goes through the round's counter,
    // which ResetGame bound to the text.
    engine::fieldSet(*this, ScoreText, "ScoreText");
    round_.score.set(Score);
    // The fourth point wins. A change of 0 and a round that has already ended cannot win.
    if (v == 0 || Score != 4 || round_.ended()) return;
    round_.win();
    if (engine::fieldSet(*this, WinPanel, "WinPanel")) WinPanel->setActive(true);
}

void HeronsManager::ChangeHealth(int v) {
    Health += v;
    engine::fieldSet(*this, HealthText, "HealthText");
    round_.lives.set(Health);
    // With 3 health the third loss reaches 0 and goes on below. Once the phase is Lost, further
    // losses stop here and do not queue a second restart.
    if (Health > 0 || round_.phase() == kit::RoundPhase::Lost) return;
    if (engine::fieldSet(*this, LostPanel, "LostPanel")) LostPanel->setActive(true);
    round_.judge(false);
    // The panel stays up for RestartTime, then ResetGame hides it and refills health and score.
    // The name matches the operation registered in declare.
    invoke("ResetGame", RestartTime);
}

// The sizes, option count and starting health set through these fields pass through checkValues in
// start before the first use.
void HeronsManager::declare(engine::TypeBuilder<HeronsManager>& t) {
    t.field("RestartTime", &HeronsManager::RestartTime)
        .field("initealhealth", &HeronsManager::initealhealth)
        .field("HealthText", &HeronsManager::HealthText)
        .field("ScoreText", &HeronsManager::ScoreText)
        .field("WinPanel", &HeronsManager::WinPanel)
        .field("LostPanel", &HeronsManager::LostPanel)
        .field("triangleMaxSize", &HeronsManager::triangleMaxSize)
        .field("triangleMinSize", &HeronsManager::triangleMinSize)
        .field("DistanceBetweenTriangles", &HeronsManager::DistanceBetweenTriangles)
        .field("triTemplate", &HeronsManager::triTemplate)
        .field("colorList", &HeronsManager::colorList)
        .field("optionsCount", &HeronsManager::optionsCount)
        .op("ResetGame", &HeronsManager::ResetGame)
        .op("CheckAnswer", &HeronsManager::CheckAnswer)
        .op("NextStep", &HeronsManager::NextStep);
}

}  // namespace Class9::HeronsFormula
