#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/field_check.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/vector2.h"
#include "engine/physics/collider.h"
#include "kit/drag_depth/drag_at_depth.h"
#include "kit/tracking_gate/tracking_gate.h"

// What the catch games share: ten numbers made once and reused, released one at a time into a
// hidden slot, falling while the print is tracked, hidden past a floor, and a catcher dragged
// sideways that keeps the first number it touches until the game judges it. Each game gives its
// own rules; the fields and texts stay the game's.
namespace numbers {

struct CatchRules {
    // Releases appear at this height, x drawn in -halfWidth..halfWidth (both ends included).
    float top = 9.f;
    float halfWidth = 8.5f;
    // A falling number is hidden once its height is below the floor (or at it, with floorCounts).
    float floor = -5.75f;
    bool floorCounts = false;
    // Seconds between release attempts.
    float interval = 2.f;
};

// The floor test of the rules.
bool pastFloor(float height, const CatchRules& rules);

// The release of one number: only a hidden one is placed at (x, top, 0) in world units and shown
// (a showing one is still falling from an earlier release: false, nothing changes). Placed while
// hidden, so the move is no swept pass through the catcher.
bool releaseNumber(engine::GameObject* number, const CatchRules& rules);
// Places a hidden number at the rules' top with a fresh x, leaving it hidden.
void parkNumber(engine::GameObject* number, const CatchRules& rules);
// A fresh release x of the rules.
float drawReleaseX(const CatchRules& rules);

// One frame of a number's fall: down by speed x frame time while `moving`, then, moved or not,
// hidden when past the floor. True when it hid this frame.
bool fallStep(engine::GameObject& number, float speed, float deltaSeconds, bool moving,
              const CatchRules& rules);

// The numbers of a game: `count` copies of the template as children of `owner`'s object, hidden,
// each with its `T`, made once. A missing template or a copy without `T` is an error line (that
// slot stays null).
template <class T>
std::vector<engine::Ref<T>> makeCatchNumbers(engine::Component& owner,
                                             const engine::Ref<engine::GameObject>& numberTemplate,
                                             std::string_view field, size_t count = 10) {
    std::vector<engine::Ref<T>> made(count);
    if (!engine::fieldSet(owner, numberTemplate, field)) return made;
    for (size_t i = 0; i < count; ++i) {
        engine::GameObject& copy = owner.world().instantiate(*numberTemplate, &owner.gameObject());
        copy.setActive(true);
        made[i] = engine::Ref<T>(copy.getComponent<T>());
        if (!made[i])
            engine::log::error(owner.describe() + ": field " + std::string(field) +
                               " makes a number without its component");
        copy.setActive(false);
    }
    return made;
}

// The number a trigger contact brings, when it counts as a catch: none pending, the other collider
// tagged `tag`, and a `T` on its object (or above it). Null otherwise: the first contact wins and
// later ones, in the same frame too, wait for the judgement.
template <class T>
T* caughtNumber(engine::Collider& other, std::string_view tag, bool pending) {
    if (pending) return nullptr;
    engine::GameObject& hit = other.gameObject();
    if (!hit.compareTag(tag)) return nullptr;
    if (T* number = hit.getComponent<T>()) return number;
    return hit.getComponentInParent<T>();
}

// A found/lost flag of a game or one number, mirrored from the print's event for the owner's
// whole life (hiding the owner stops nothing). A print found before the owner listened counts
// as found. Plain scenes hear nothing: the flag keeps the scene's value.
class PrintFlag {
  public:
    // From the owner's awake or start, with its flag.
    void listen(bool& flag);
    // The owner's TrackFound handler.
    void found(bool flag);
    bool tracked() const { return gate_.tracked(); }

  private:
    kit::TrackingGate gate_;
    bool* flag_ = nullptr;
};

// How the catcher meets the edges of the play area.
enum class CatcherEdge {
    // A move that would end beyond the edge is not made: the catcher stays where it is.
    Refuse,
    // While the catcher is inside, it follows and is set back onto the edge it reached.
    Clamp,
};

// The catcher's drag: only the pointer's sideways position counts, its height and depth are held
// from the press (kit::DragAtDepth), and x keeps within -halfWidth..halfWidth by the edge rule.
class CatcherDrag {
  public:
    float halfWidth = 8.5f;
    CatcherEdge edge = CatcherEdge::Refuse;

    // At the press on the catcher; false with no camera (nothing moves then).
    bool press(engine::GameObject& catcher, engine::Vector2 pointer);
    // While dragged: where the catcher goes, after the edge rule.
    void drag(engine::Vector2 pointer);
    void release();
    bool dragging() const { return drag_.dragging(); }
    const kit::DragAtDepth& base() const { return drag_; }

  private:
    kit::DragAtDepth drag_;
    engine::Ref<engine::GameObject> catcher_;
};

}  // namespace numbers
