/*
 * Sizes and places a scroll bar's handle by polling the scroll view after each frame's updates.
 * The share in view comes from the screen rects of view and content, and the scroll view's
 * normalised position then decides where along the bar that share lies.
 */
#include "engine/ui/scroll_bar.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen_rect.h"
#include "engine/ui/scroll_rect.h"

namespace engine {

float ScrollBar::visibleShare() const {
    if (!scrollRect || !scrollRect->content) return 1.f;
    const Rect view = screenRect(scrollRect->viewport ? *scrollRect->viewport : scrollRect->gameObject());
    const Rect content = screenRect(*scrollRect->content);
    const float viewSize = vertical ? view.height : view.width;
    const float contentSize = vertical ? content.height : content.width;
    // Content that fits reads as fully shown. The zero test also keeps the division below valid.
    if (contentSize <= viewSize || contentSize <= 0.f) return 1.f;
    return std::clamp(viewSize / contentSize, 0.f, 1.f);
}

void ScrollBar::refresh() {
    const float share = visibleShare();
    const bool shown = share < 1.f;
    if (auto* graphic = gameObject().getComponent<Graphic>()) graphic->setEnabled(shown);
    if (!handle) return;
    if (handle->activeSelf() != shown) handle->setActive(shown);
    RectTransform* rt = handle->rectTransform();
    if (!shown || !rt) return;
    // A share below 1 means visibleShare found a scroll view with content, so scrollRect needs no
    // check of its own here.
    const Vector2 at = scrollRect->normalizedPosition();
    // The handle can travel only the part of the bar it does not fill. With a share of 0.25 and
    // position 0.5 it starts at 0.375 and ends at 0.625; at position 1 it ends exactly at 1.
    const float start = std::clamp(vertical ? at.y : at.x, 0.f, 1.f) * (1.f - share);
    if (vertical) {
        rt->anchorMin = {0.f, start};
        rt->anchorMax = {1.f, start + share};
    } else {
        rt->anchorMin = {start, 0.f};
        rt->anchorMax = {start + share, 1.f};
    }
    rt->anchoredPosition = {};
    rt->sizeDelta = {};
}

void ScrollBar::lateUpdate() {
    refresh();
}

void ScrollBar::declare(TypeBuilder<ScrollBar>& t) {
    t.field("scrollRect", &ScrollBar::scrollRect)
        .field("handle", &ScrollBar::handle)
        .field("vertical", &ScrollBar::vertical);
}

}  // namespace engine
