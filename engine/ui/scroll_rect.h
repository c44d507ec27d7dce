#pragma once

#include "engine/core/component.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_event.h"

namespace engine {

// Scrolls its content inside a viewport by dragging, the wheel or code. Positions are
// normalised: (0, 0) shows the content's bottom-left corner, (1, 1) its top-right; a content
// no larger than the view along an axis reads 0 there. Value-changed handlers get the new
// normalised position whenever it really changes. Elastic movement behaves as clamped.
class ScrollRect : public Behaviour, public PointerHandler {
  public:
    Ref<GameObject> content;
    Ref<GameObject> viewport;  // none: this object's own rect
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float scrollSensitivity = 1.f;
    UiEvent<Vector2> onValueChanged;

    Vector2 normalizedPosition() const;
    void setNormalizedPosition(Vector2 n);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void setHorizontalNormalizedPosition(float x);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void setVerticalNormalizedPosition(float y);
    // The content's anchored position.
    Vector2 contentOffset() const;
    void setContentOffset(Vector2 offset);

    // Pages are the content's active children, across when horizontal, else down from the top.
    int pageCount() const;
    void snapToPage(int index);

    bool isDragging() const { return dragging_; }

    unsigned handledPointerEvents() const override;
    void onBeginDrag(PointerEventData& e) override;
    void onDrag(PointerEventData& e) override;
    void onEndDrag(PointerEventData& e) override;
    void onScroll(PointerEventData& e) override;
    // Reports moves made by anything else (layout, code on the content) once a frame.
    void lateUpdate() override;
    void start() override;

    static void declare(TypeBuilder<ScrollRect>& t);

  private:
    GameObject& view() const;
    // Screen pixels per content unit.
    Vector2 contentScale() const;
    void moveContent(Vector2 anchored);
    void clampContent();
    void reportChange();

    bool dragging_ = false;
    Vector2 dragStartPointer_;
    Vector2 dragStartContent_;
    Vector2 lastReported_;
};

}  // namespace engine
