/*
 * Moves a content rect behind a view and reports its normalised position. Dragging, the wheel and
 * the setters all go through moveContent, which writes the anchored position and then clamps it
 * against the view unless movement is unrestricted. Rects are compared in screen pixels while the
 * content moves in its parent's units, so shifts are divided by contentScale. Reporting compares
 * with the last reported position, so a move is announced once, whether it is found by a setter or
 * by lateUpdate.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/screen_rect.h"

namespace engine {

namespace {
// Content units one wheel notch scrolls at sensitivity 1.
constexpr float kWheelStep = 20.f;

// Gives the fraction of the hidden length that lies before the view's near edge. A view from 100
// with size 200 over content from 0 with size 600 hides 400, and (100 - 0) / 400 gives 0.25.
float axisPosition(float viewMin, float viewSize, float contentMin, float contentSize) {
    float hidden = contentSize - viewSize;
    if (hidden <= 0.f) return 0.f;
    return (viewMin - contentMin) / hidden;
}
}  // namespace

GameObject& ScrollRect::view() const {
    return viewport ? *viewport : gameObject();
}

Vector2 ScrollRect::contentScale() const {
    if (!content || !content->parent()) return {1.f, 1.f};
    // The scale comes from the content's parent, because an anchored position is measured in the
    // parent's units. A zero scale falls back to 1, since callers divide by the result.
    auto f = frameOf(*content->parent());
    if (!f || f->scale.x == 0.f || f->scale.y == 0.f) return {1.f, 1.f};
    return f->scale;
}

Vector2 ScrollRect::normalizedPosition() const {
    if (!content) return {};
    Rect v = screenRect(view());
    Rect c = screenRect(*content);
    return {axisPosition(v.x, v.width, c.x, c.width), axisPosition(v.y, v.height, c.y, c.height)};
}

void ScrollRect::setNormalizedPosition(Vector2 n) {
    if (!content || !content->rectTransform()) return;
    Rect v = screenRect(view());
    Rect c = screenRect(*content);
    Vector2 s = contentScale();
    Vector2 shift;
    // Inverts axisPosition: finds where the content's edge must lie for n, then shifts by the
    // difference. With the view at 100 and 200 wide, content at 0 and 600 wide, and n = 0.5, the
    // edge belongs at -100, which is a shift of -50 units at scale 2. An axis with nothing hidden
    // stays put.
    if (c.width > v.width) shift.x = (v.x - n.x * (c.width - v.width) - c.x) / s.x;
    if (c.height > v.height) shift.y = (v.y - n.y * (c.height - v.height) - c.y) / s.y;
    moveContent(content->rectTransform()->anchoredPosition + shift);
    reportChange();
}

void ScrollRect::setHorizontalNormalizedPosition(float x) {
    // The other axis is read back and passed in again, so it keeps its place.
    setNormalizedPosition({x, normalizedPosition().y});
}
void ScrollRect::setVerticalNormalizedPosition(float y) {
    setNormalizedPosition({normalizedPosition().x, y});
}

Vector2 ScrollRect::contentOffset() const {
    if (!content || !content->rectTransform()) return {};
    return content->rectTransform()->anchoredPosition;
}

void ScrollRect::setContentOffset(Vector2 offset) {
    moveContent(offset);
    reportChange();
}

void ScrollRect::moveContent(Vector2 anchored) {
    if (!content) return;
    RectTransform* rt = content->rectTransform();
    if (!rt) return;
    rt->anchoredPosition = anchored;
    if (movementType != MovementType::Unrestricted) clampContent();
}

// Expects content with a rect transform, which moveContent has checked. It measures after the new
// position is written, so it corrects the move just made.
void ScrollRect::clampContent() {
    RectTransform* rt = content->rectTransform();
    Rect v = screenRect(view());
    Rect c = screenRect(*content);
    Vector2 s = contentScale();
    auto fix = [](float viewMin, float viewMax, float cMin, float cMax) {
        // Larger content covers the view; smaller content stays inside it.
        if (cMax - cMin >= viewMax - viewMin) {
            // With a view from 0 to 200 and content from 30 to 630, a gap of 30 shows at the near
            // edge, so the content moves by -30.
            if (cMin > viewMin) return viewMin - cMin;
            if (cMax < viewMax) return viewMax - cMax;
        } else {
            if (cMin < viewMin) return viewMin - cMin;
            if (cMax > viewMax) return viewMax - cMax;
        }
        return 0.f;
    };
    rt->anchoredPosition.x += fix(v.xMin(), v.xMax(), c.xMin(), c.xMax()) / s.x;
    rt->anchoredPosition.y += fix(v.yMin(), v.yMax(), c.yMin(), c.yMax()) / s.y;
}

void ScrollRect::reportChange() {
    Vector2 n = normalizedPosition();
    if (n.exactlyEquals(lastReported_)) return;
    // Stored before the handlers run: a handler that moves the content comes back in here and is
    // compared with this position, so setting the same position again ends the recursion.
    lastReported_ = n;
    onValueChanged.notifyChange(*this, n);
}

int ScrollRect::pageCount() const {
    if (!content) return 0;
    int n = 0;
    for (GameObject* c : content->children()) n += c->activeSelf();
    return n;
}

void ScrollRect::snapToPage(int index) {
    int n = pageCount();
    // A single page has nowhere to go, and n - 1 would make the division below one by zero.
    if (n <= 1) return;
    // Spreads the pages evenly from 0 to 1: of three pages, index 1 lands at 0.5. Vertically the
    // value is flipped, as position 1 is the top, where page 0 sits.
    float at = static_cast<float>(std::clamp(index, 0, n - 1)) / static_cast<float>(n - 1);
    if (horizontal)
        setHorizontalNormalizedPosition(at);
    else
        setVerticalNormalizedPosition(1.f - at);
}

unsigned ScrollRect::handledPointerEvents() const {
    return pointerBit(PointerEventKind::BeginDrag) | pointerBit(PointerEventKind::Drag) |
           pointerBit(PointerEventKind::EndDrag) | pointerBit(PointerEventKind::Scroll);
}

void ScrollRect::onBeginDrag(PointerEventData& e) {
    if (!content || !content->rectTransform()) return;
    dragging_ = true;
    // From the press, so the content stays under the finger across the drag threshold.
    dragStartPointer_ = e.pressPosition;
    dragStartContent_ = content->rectTransform()->anchoredPosition;
}

void ScrollRect::onDrag(PointerEventData& e) {
    if (!dragging_ || !content || !content->rectTransform()) return;
    Vector2 s = contentScale();
    // Measured from the start of the drag rather than from the last event. When the clamp holds
    // the content at an edge, the excess is not accumulated, and the content follows again once
    // the pointer returns to that point. A drag of 30 pixels at scale 1.5 moves it 20 units.
    Vector2 d = e.position - dragStartPointer_;
    Vector2 next = dragStartContent_;
    if (horizontal) next.x += d.x / s.x;
    if (vertical) next.y += d.y / s.y;
    moveContent(next);
    reportChange();
}

void ScrollRect::onEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::onScroll(PointerEventData& e) {
    if (!content || !content->rectTransform()) return;
    Vector2 d = e.scrollDelta * (scrollSensitivity * kWheelStep);
    // A vertical wheel scrolls across when only that is allowed.
    if (!vertical && horizontal) d = {-d.y, 0.f};
    Vector2 next = content->rectTransform()->anchoredPosition;
    if (horizontal) next.x += d.x;
    // A positive vertical delta lowers the content and so reveals what is above: one notch at
    // sensitivity 1 takes 20 units off y.
    if (vertical) next.y -= d.y;
    moveContent(next);
    reportChange();
}

void ScrollRect::lateUpdate() {
    reportChange();
}

void ScrollRect::start() {
    // Takes the initial position as already reported, so that lateUpdate does not announce it as a
    // change.
    lastReported_ = normalizedPosition();
}

void ScrollRect::declare(TypeBuilder<ScrollRect>& t) {
    t.field("content", &ScrollRect::content)
        .field("viewport", &ScrollRect::viewport)
        .field("horizontal", &ScrollRect::horizontal)
        .field("vertical", &ScrollRect::vertical)
        .field("movementType", &ScrollRect::movementType)
        .field("scrollSensitivity", &ScrollRect::scrollSensitivity)
        .field("onValueChanged", &ScrollRect::onValueChanged)
        .op("SnapToPage", &ScrollRect::snapToPage);
}

}  // namespace engine
