/*
 * Works out positions and sizes for child rects in rows, columns and grids, and fits a rect to its
 * contents. Groups and fitters are registered with the Ui while enabled. rebuild() lets
 * badValues() veto the group's rect and fields, then hands the children to arrange(), which writes
 * each one through placeChild(). preferredSize() makes the same check but ends in measure(), which
 * moves nothing. Rows and columns measure through preferredSizeOf(), which calls preferredSize()
 * on nested groups, so sizes are gathered recursively.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/ui/screen_rect.h"
#include "engine/ui/ui.h"

namespace engine {

namespace {
// When frameOf() gives no frame, the rect is built from sizeDelta around the pivot and the anchors
// play no part. An object without a rect gives an empty one.
Rect localRectOf(const GameObject& o) {
    if (auto f = frameOf(o)) return f->local;
    const RectTransform* rt = o.rectTransform();
    if (!rt) return {};
    return Rect(-rt->pivot.x * rt->sizeDelta.x, -rt->pivot.y * rt->sizeDelta.y, rt->sizeDelta.x,
                rt->sizeDelta.y);
}

// Padding sums in float: two ints near the limit must not overflow.
float padSum(int a, int b) {
    return static_cast<float>(a) + static_cast<float>(b);
}

bool finite(Vector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}
}  // namespace

void RectOffset::declare(RecordBuilder<RectOffset>& r) {
    r.field("left", &RectOffset::left)
        .field("right", &RectOffset::right)
        .field("top", &RectOffset::top)
        .field("bottom", &RectOffset::bottom);
}

void LayoutElement::declare(TypeBuilder<LayoutElement>& t) {
    t.field("ignoreLayout", &LayoutElement::ignoreLayout)
        .field("preferredWidth", &LayoutElement::preferredWidth)
        .field("preferredHeight", &LayoutElement::preferredHeight);
}

// Later steps override earlier ones, and the element does so for each axis alone. A 100 by 40 rect
// whose group prefers 200 by 60, with preferredWidth 150 and preferredHeight -1, gives 150 by 60.
// A NaN wish fails the comparison and counts as unset.
Vector2 preferredSizeOf(const GameObject& child) {
    Rect r = localRectOf(child);
    Vector2 size = r.size();
    if (auto* g = child.getComponent<LayoutGroup>(); g && g->enabled()) size = g->preferredSize();
    if (auto* e = child.getComponent<LayoutElement>(); e && e->enabled()) {
        if (e->preferredWidth >= 0.f) size.x = e->preferredWidth;
        if (e->preferredHeight >= 0.f) size.y = e->preferredHeight;
    }
    return size;
}

// Overwrites the child's anchors: with both on the parent's top-left corner, sizeDelta is the real
// size and the parent's size no longer stretches the child. The position is that of the pivot, and
// y is negated because anchored y runs upwards. For x 10, y 20, 100 by 40 and a centred pivot it
// is (60, -40).
void placeChild(GameObject& child, float x, float y, float w, float h) {
    RectTransform* rt = child.rectTransform();
    if (!rt) return;
    rt->anchorMin = {0.f, 1.f};
    rt->anchorMax = {0.f, 1.f};
    rt->sizeDelta = {w, h};
    rt->anchoredPosition = {x + rt->pivot.x * w, -(y + (1.f - rt->pivot.y) * h)};
}

// Keeps the order of children(), which decides each child's place in the line or grid. The
// ignoreLayout of a disabled LayoutElement has no effect.
std::vector<GameObject*> LayoutGroup::layoutChildren() const {
    std::vector<GameObject*> out;
    for (GameObject* c : gameObject().children()) {
        if (!c->activeSelf() || c->destroyPending() || !c->rectTransform()) continue;
        if (auto* e = c->getComponent<LayoutElement>(); e && e->enabled() && e->ignoreLayout) continue;
        out.push_back(c);
    }
    return out;
}

Rect LayoutGroup::ownRect() const {
    return localRectOf(gameObject());
}

std::string LayoutGroup::badValues(const Rect& rect) const {
    if (!std::isfinite(rect.width) || !std::isfinite(rect.height))
        return "its rect size is not a finite number";
    return {};
}

// Good values clear reported_, so a later run of bad ones is logged again. The flag is mutable
// because the const preferredSize() comes through here as well as rebuild().
bool LayoutGroup::usable(const Rect& rect) const {
    const std::string why = badValues(rect);
    if (why.empty()) {
        reported_ = false;
        return true;
    }
    if (!reported_)
        log::error("Cannot lay out " + describe() + ": " + why + "; its children are left as they are");
    reported_ = true;
    return false;
}

void LayoutGroup::rebuild() {
    const Rect rect = ownRect();
    if (usable(rect)) arrange(layoutChildren(), rect);
}

Vector2 LayoutGroup::preferredSize() const {
    const Rect rect = ownRect();
    // The current size stands in for a measurement here, since measure() may divide by the very
    // step that badValues() refused.
    if (!usable(rect)) return rect.size();
    return measure(layoutChildren());
}

void LayoutGroup::onEnable() {
    Ui::of(world()).addLayout(*this);
}
void LayoutGroup::onDisable() {
    Ui::of(world()).removeLayout(*this);
}

// Works along a main axis (the direction of the line) and a cross axis, so one body serves rows
// and columns; v picks which of x and y is which.
void HorizontalOrVerticalLayoutGroup::arrange(const std::vector<GameObject*>& children, const Rect& rect) {
    if (children.empty()) return;
    const bool v = vertical_;
    const float padMainStart = static_cast<float>(v ? padding.top : padding.left);
    const float padMainEnd = static_cast<float>(v ? padding.bottom : padding.right);
    const float padCrossStart = static_cast<float>(v ? padding.left : padding.top);
    const float padCrossEnd = static_cast<float>(v ? padding.right : padding.bottom);
    const float innerMain = (v ? rect.height : rect.width) - padMainStart - padMainEnd;
    const float innerCross = (v ? rect.width : rect.height) - padCrossStart - padCrossEnd;
    const bool controlMain = v ? childControlHeight : childControlWidth;
    const bool controlCross = v ? childControlWidth : childControlHeight;
    const bool expandMain = v ? childForceExpandHeight : childForceExpandWidth;
    const bool expandCross = v ? childForceExpandWidth : childForceExpandHeight;
    // Main-axis share: 0 at the start (top or left), 1 at the end.
    const float alignMain = v ? alignmentY(childAlignment) : alignmentX(childAlignment);
    const float alignCross = v ? alignmentX(childAlignment) : alignmentY(childAlignment);

    std::vector<Vector2> sizes;
    // Relies on the return for no children above: size() - 1 is unsigned and would wrap, and the
    // share of extra room below divides by the count.
    float total = spacing * static_cast<float>(children.size() - 1);
    for (GameObject* c : children) {
        // Preferred sizes can recurse into nested groups, so they are asked for only if an axis is
        // controlled. An axis that is not controlled then gets its current size back.
        Vector2 s = controlMain || controlCross ? preferredSizeOf(*c) : localRectOf(*c).size();
        Vector2 current = localRectOf(*c).size();
        if (!controlMain) (v ? s.y : s.x) = v ? current.y : current.x;
        if (!controlCross) (v ? s.x : s.y) = v ? current.x : current.y;
        sizes.push_back(s);
        total += v ? s.y : s.x;
    }
    // Shares out spare room but never a shortfall, so children that do not fit keep their sizes
    // and overflow. With 300 inside, children of 100 and 50 and spacing 10, total is 160, extra is
    // 70 and the slots are 170 and 120.
    float extra = expandMain ? std::max(0.f, (innerMain - total) / static_cast<float>(children.size())) : 0.f;
    float used = total + extra * static_cast<float>(children.size());
    // Once spare room has been shared out, used equals innerMain and this shift is 0; alignment
    // then acts inside each slot. Otherwise the line moves as a whole, and an overflowing one
    // makes the shift negative.
    float pos = padMainStart + (innerMain - used) * alignMain;
    for (size_t i = 0; i < children.size(); ++i) {
        float main = v ? sizes[i].y : sizes[i].x;
        float cross = v ? sizes[i].x : sizes[i].y;
        float slot = main + extra;
        // A controlled child fills its slot. One that is not keeps its size and is aligned within
        // it: 100 in a slot of 170 at share 0.5 starts 35 in.
        if (controlMain) main = slot;
        // Stretching across the line needs both flags; with control alone the child gets its
        // preferred size.
        if (controlCross && expandCross) cross = innerCross;
        float mainAt = pos + (slot - main) * alignMain;
        float crossAt = padCrossStart + (innerCross - cross) * alignCross;
        if (v)
            placeChild(*children[i], crossAt, mainAt, cross, main);
        else
            placeChild(*children[i], mainAt, crossAt, main, cross);
        // Advances by the slot, not by the child's size, so room left around a smaller child is
        // kept.
        pos += slot + spacing;
    }
}

// Adds up sizes along the line and keeps the largest across it. A row of 100 by 40 and 50 by 60
// with spacing 10 and no padding gives 160 by 60.
Vector2 HorizontalOrVerticalLayoutGroup::measure(const std::vector<GameObject*>& children) const {
    float main = 0.f;
    float cross = 0.f;
    for (GameObject* c : children) {
        Vector2 s = preferredSizeOf(*c);
        main += vertical_ ? s.y : s.x;
        cross = std::max(cross, vertical_ ? s.x : s.y);
    }
    if (!children.empty()) main += spacing * static_cast<float>(children.size() - 1);
    const float padX = padSum(padding.left, padding.right);
    const float padY = padSum(padding.top, padding.bottom);
    return vertical_ ? Vector2(cross + padX, main + padY) : Vector2(main + padX, cross + padY);
}

std::string HorizontalOrVerticalLayoutGroup::badValues(const Rect& rect) const {
    // Matters even for a lone child: its 0 gaps times an infinite spacing would be NaN.
    if (!std::isfinite(spacing)) return "field 'spacing' is not a finite number";
    return LayoutGroup::badValues(rect);
}

std::string GridLayoutGroup::badValues(const Rect& rect) const {
    if (!finite(cellSize)) return "field 'cellSize' is not a finite number";
    if (!finite(spacing)) return "field 'spacing' is not a finite number";
    // Only the flexible mode divides by the step. With a fixed count, a step of 0 or less merely
    // stacks the cells or runs them backwards.
    if (constraint == GridConstraint::Flexible) {
        // The columns (or rows) that fit are the inner size over cell plus spacing.
        const bool across = startAxis == GridAxis::Horizontal;
        const float step = across ? cellSize.x + spacing.x : cellSize.y + spacing.y;
        if (!(step > 0.f))
            return across
                       ? "fields 'cellSize' x plus 'spacing' x are not above 0, so no column width is known"
                       : "fields 'cellSize' y plus 'spacing' y are not above 0, so no row height is known";
    }
    return LayoutGroup::badValues(rect);
}

void GridLayoutGroup::declare(TypeBuilder<GridLayoutGroup>& t) {
    declareGroup(t);
    t.field("cellSize", &GridLayoutGroup::cellSize)
        .field("spacing", &GridLayoutGroup::spacing)
        .field("startCorner", &GridLayoutGroup::startCorner)
        .field("startAxis", &GridLayoutGroup::startAxis)
        .field("constraint", &GridLayoutGroup::constraint)
        .field("constraintCount", &GridLayoutGroup::constraintCount);
}

void GridLayoutGroup::grid(size_t n, float innerW, float innerH, int& cols, int& rows) const {
    const int count = static_cast<int>(std::min<size_t>(n, INT_MAX));
    // At least 1 even without children, so the side worked out first can be divided by. The other
    // side is then 0; arrange() returns before that matters and measure() zeroes both.
    const int most = std::max(1, count);
    // Clamped to [1, most] before the cast; badValues() has made sure the step is above 0.
    auto fit = [most](float inner, float cell, float gap) {
        // A line of cells has one gap fewer than cells, so one gap is added to the inner size; the
        // 0.001 absorbs rounding in an exact fit. Inner 320, cell 100 and gap 10 give
        // floor(330.001 / 110) = 3.
        const double q =
            std::floor((static_cast<double>(inner) + gap + 0.001) / (static_cast<double>(cell) + gap));
        return q >= most ? most : q <= 1.0 ? 1 : static_cast<int>(q);
    };
    // Rounds up without adding to a first, which could overflow for a count near INT_MAX. 7
    // children in 3 columns need 3 rows.
    auto ceilDiv = [](int a, int b) { return a / b + (a % b != 0); };
    const int k = std::max(1, constraintCount);
    if (constraint == GridConstraint::FixedColumnCount) {
        // No more columns than children: 3 children with a count of 5 make a block 3 wide, so
        // alignment does not reckon with columns that stay empty.
        cols = std::min(k, most);
        rows = ceilDiv(count, k);
    } else if (constraint == GridConstraint::FixedRowCount) {
        rows = std::min(k, most);
        cols = ceilDiv(count, k);
    } else if (startAxis == GridAxis::Horizontal) {
        cols = fit(innerW, cellSize.x, spacing.x);
        rows = ceilDiv(count, cols);
    } else {
        rows = fit(innerH, cellSize.y, spacing.y);
        cols = ceilDiv(count, rows);
    }
}

void GridLayoutGroup::arrange(const std::vector<GameObject*>& children, const Rect& rect) {
    if (children.empty()) return;
    float innerW = rect.width - padSum(padding.left, padding.right);
    float innerH = rect.height - padSum(padding.top, padding.bottom);
    int cols = 1;
    int rows = 1;
    grid(children.size(), innerW, innerH, cols, rows);
    float blockW = static_cast<float>(cols) * cellSize.x + static_cast<float>(cols - 1) * spacing.x;
    float blockH = static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y;
    // Aligns the whole block, empty cells included, so a short last row is not centred by itself.
    float x0 = static_cast<float>(padding.left) + (innerW - blockW) * alignmentX(childAlignment);
    float y0 = static_cast<float>(padding.top) + (innerH - blockH) * alignmentY(childAlignment);
    bool fromRight = startCorner == GridCorner::UpperRight || startCorner == GridCorner::LowerRight;
    bool fromBottom = startCorner == GridCorner::LowerLeft || startCorner == GridCorner::LowerRight;
    for (size_t i = 0; i < children.size(); ++i) {
        auto idx = static_cast<int>(i);
        // The horizontal axis fills a row before going down, the vertical one a column before
        // going across. With 3 columns, index 3 lands in column 0 of row 1; starting from the
        // right mirrors that to column 2.
        int col = startAxis == GridAxis::Horizontal ? idx % cols : idx / rows;
        int row = startAxis == GridAxis::Horizontal ? idx / cols : idx % rows;
        if (fromRight) col = cols - 1 - col;
        if (fromBottom) row = rows - 1 - row;
        placeChild(*children[i], x0 + static_cast<float>(col) * (cellSize.x + spacing.x),
                   y0 + static_cast<float>(row) * (cellSize.y + spacing.y), cellSize.x, cellSize.y);
    }
}

// In flexible mode the result depends on the rect's present size. With an inner width of 320,
// cells of 100 by 100 and gaps of 10, 7 children filled across make 3 columns and 3 rows: 320 by
// 320 plus padding.
Vector2 GridLayoutGroup::measure(const std::vector<GameObject*>& children) const {
    Rect rect = ownRect();
    float innerW = rect.width - padSum(padding.left, padding.right);
    float innerH = rect.height - padSum(padding.top, padding.bottom);
    int cols = 1;
    int rows = 1;
    grid(children.size(), innerW, innerH, cols, rows);
    // An empty grid measures as its padding alone; the max() calls below keep a count of 0 from
    // taking off one spacing.
    if (children.empty()) rows = cols = 0;
    return {padSum(padding.left, padding.right) + static_cast<float>(cols) * cellSize.x +
                static_cast<float>(std::max(0, cols - 1)) * spacing.x,
            padSum(padding.top, padding.bottom) + static_cast<float>(rows) * cellSize.y +
                static_cast<float>(std::max(0, rows - 1)) * spacing.y};
}

// Solves the size formula of childFrame() for sizeDelta: the anchors already give their spread
// times the parent's size, so only the difference is stored. With anchors at 0 and 1 in a parent
// 400 wide, a wanted width of 250 stores -150.
void ContentSizeFitter::fit() {
    RectTransform* rt = gameObject().rectTransform();
    if (!rt) return;
    // Measured once before either write, so the height does not yet reflect a width changed by
    // this call.
    Vector2 want = preferredSizeOf(gameObject());
    Vector2 parentSize;
    if (GameObject* p = gameObject().parent()) parentSize = localRectOf(*p).size();
    if (horizontalFit != FitMode::Unconstrained)
        rt->sizeDelta.x = want.x - (rt->anchorMax.x - rt->anchorMin.x) * parentSize.x;
    if (verticalFit != FitMode::Unconstrained)
        rt->sizeDelta.y = want.y - (rt->anchorMax.y - rt->anchorMin.y) * parentSize.y;
}

void ContentSizeFitter::onEnable() {
    Ui::of(world()).addFitter(*this);
}
void ContentSizeFitter::onDisable() {
    Ui::of(world()).removeFitter(*this);
}

void ContentSizeFitter::declare(TypeBuilder<ContentSizeFitter>& t) {
    t.field("horizontalFit", &ContentSizeFitter::horizontalFit)
        .field("verticalFit", &ContentSizeFitter::verticalFit)
        .op("Fit", &ContentSizeFitter::fit);
}

}  // namespace engine
