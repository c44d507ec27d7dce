#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/ui/ui_enums.h"

namespace engine {

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    static void declare(RecordBuilder<RectOffset>& r);
};

// Per-child layout wishes; negative values are unset.
class LayoutElement : public Behaviour {
  public:
    bool ignoreLayout = false;
    float preferredWidth = -1.f;
    float preferredHeight = -1.f;

    static void declare(TypeBuilder<LayoutElement>& t);
};

// Places the active children of its object (those with rects and not ignoring layout) in its
// rect. The Ui rebuilds every enabled group before the pointer events and the render of each
// frame; rebuild() does it at once. Sizes are in the group's own canvas units.
class LayoutGroup : public Behaviour {
  public:
    RectOffset padding;
    Alignment childAlignment = Alignment::UpperLeft;

    void rebuild();
    // The size that holds every child with the padding.
    Vector2 preferredSize() const;

    void onEnable() override;
    void onDisable() override;

    template <class T>
    static void declareGroup(TypeBuilder<T>& t) {
        t.field("padding", &LayoutGroup::padding)
            .field("childAlignment", &LayoutGroup::childAlignment)
            .op("Rebuild", &LayoutGroup::rebuild);
    }

  protected:
    std::vector<GameObject*> layoutChildren() const;
    Rect ownRect() const;
    virtual void arrange(const std::vector<GameObject*>& children, const Rect& rect) = 0;
    virtual Vector2 measure(const std::vector<GameObject*>& children) const = 0;
    // Why these values cannot be laid out (a division by zero, a number out of range), naming the
    // field; empty when they can.
    virtual std::string badValues(const Rect& rect) const;

  private:
    // False, with one error line per run of bad values, when nothing may be laid out.
    bool usable(const Rect& rect) const;
    mutable bool reported_ = false;
};

// The preferred size of a child: its LayoutElement, else its own group's, else its current size.
Vector2 preferredSizeOf(const GameObject& child);
// Gives a child the rect at (x, y) from its parent's top-left corner (y downwards), w by h.
void placeChild(GameObject& child, float x, float y, float w, float h);

// A row or column of children.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  public:
    float spacing = 0.f;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    template <class T>
    static void declareLine(TypeBuilder<T>& t) {
        declareGroup(t);
        t.field("spacing", &HorizontalOrVerticalLayoutGroup::spacing)
            .field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth)
            .field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight)
            .field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth)
            .field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight);
    }

  protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
    void arrange(const std::vector<GameObject*>& children, const Rect& rect) override;
    Vector2 measure(const std::vector<GameObject*>& children) const override;
    std::string badValues(const Rect& rect) const override;

  private:
    bool vertical_;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
    static void declare(TypeBuilder<VerticalLayoutGroup>& t) { declareLine(t); }
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
    static void declare(TypeBuilder<HorizontalLayoutGroup>& t) { declareLine(t); }
};

// Cells of one size in rows and columns.
class GridLayoutGroup : public LayoutGroup {
  public:
    Vector2 cellSize{100.f, 100.f};
    Vector2 spacing;
    GridCorner startCorner = GridCorner::UpperLeft;
    GridAxis startAxis = GridAxis::Horizontal;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    static void declare(TypeBuilder<GridLayoutGroup>& t);

  protected:
    void arrange(const std::vector<GameObject*>& children, const Rect& rect) override;
    Vector2 measure(const std::vector<GameObject*>& children) const override;
    std::string badValues(const Rect& rect) const override;

  private:
    // Columns and rows for n children in an inner width and height.
    void grid(size_t n, float innerW, float innerH, int& cols, int& rows) const;
};

// Sizes its rect to the preferred size of its contents (the group on the same object).
class ContentSizeFitter : public Behaviour {
  public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void fit();
    void onEnable() override;
    void onDisable() override;

    static void declare(TypeBuilder<ContentSizeFitter>& t);
};

}  // namespace engine
