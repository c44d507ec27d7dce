#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/math/color.h"
#include "engine/ui/pointer.h"
#include "engine/ui/tween.h"

namespace engine {

class ContentSizeFitter;
class Graphic;
class LayoutGroup;
class Selectable;

// One graphic as the window draws it.
struct UiDrawItem {
    Ref<Graphic> graphic;
    Rect screenRect;
    // The intersection of the enabled masks above it, when any.
    std::optional<Rect> clip;
    // As the window draws it: the canvas groups' alpha and the control's tint applied.
    Color color;
    int sortingOrder = 0;
};

// The UI of one world: raycasts, pointer events, selection, layout and tweens.
//
// Ownership: Ui::of(world) keeps one Ui per world in a process-wide table and adds it to that
// world's systems. The world never owns it; an entry whose world has gone (its system list no
// longer holds the entry) is replaced on the next lookup, and the table is freed at exit. The Ui
// holds only Refs to scene objects, so a world torn down without hooks leaves nothing dangling.
class Ui : public System {
  public:
    static Ui& of(World& world);
    explicit Ui(World& world);
    ~Ui() override;

    World& world() const { return *world_; }

    // Raycast-target graphics under the point, on active objects under enabled canvases, topmost
    // first: higher canvas sorting order first, then later in hierarchy order (drawn later).
    std::vector<UiHit> raycast(Vector2 screenPoint) const;
    // Every enabled graphic on an active object under enabled canvases, back to front.
    std::vector<UiDrawItem> drawList() const;
    // Whether the pointer is over any UI element now.
    bool isPointerOverUi() const;

    // Lays out every enabled layout group (and sizes content to fit). Runs before the pointer
    // events and the render of each frame; call it after building a list to read rects at once.
    void applyLayout();

    // The selected control (an input field being edited, the last pressed button); null if none.
    Selectable* selected() const { return selected_.get(); }
    // Deselects the old control and selects the new one (either may be null).
    void setSelected(Selectable* selectable);

    // The pointer state of the current press or hover.
    const PointerEventData& pointer() const { return data_; }
    // Pixels the pointer must move while pressed before a drag begins.
    float dragThreshold = 5.f;

    Tweens& tweens() { return tweens_; }

    // Registration by the components themselves.
    void addGraphic(Graphic& g);
    void removeGraphic(Graphic& g);
    void addLayout(LayoutGroup& g);
    void removeLayout(LayoutGroup& g);
    void addFitter(ContentSizeFitter& f);
    void removeFitter(ContentSizeFitter& f);

    void pointerEvents() override;
    void animate() override;
    void render() override;
    void sceneChanging() override;

  private:
    struct Candidate {
        Graphic* graphic = nullptr;
        Canvas* canvas = nullptr;
        Rect rect;
        std::optional<Rect> clip;
    };
    // A drawn graphic's place on screen; none when it is not drawn.
    static std::optional<Candidate> candidate(Graphic& g);

    void updateHover(GameObject* top);
    void press(GameObject* top);
    void drag();
    void release(GameObject* top);
    void scroll(GameObject* top, Vector2 delta);
    void clearPointer();

    World* world_;
    std::vector<Ref<Graphic>> graphics_;
    std::vector<Ref<LayoutGroup>> layouts_;
    std::vector<Ref<ContentSizeFitter>> fitters_;
    Ref<Selectable> selected_;
    PointerEventData data_;
    Ref<GameObject> clickTarget_;
    Ref<GameObject> hovered_;
    bool pressed_ = false;
    // After a touch lifts, nothing is hovered until the pointer presses or moves again.
    bool hoverParked_ = false;
    Vector2 lastPosition_;
    bool hasLastPosition_ = false;
    Tweens tweens_;
};

// The object that takes `kind` events for a hit on `from`: the nearest of it and its ancestors
// with an enabled handler of that kind; null when none.
GameObject* pointerTarget(GameObject* from, PointerEventKind kind);
// Sends the event to every enabled handler of that kind on the target, each guarded.
bool sendPointerEvent(GameObject* target, PointerEventKind kind, PointerEventData& data);

}  // namespace engine
