#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

class GameObject;
class RectTransform;
class Transform;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, OutBack };
// Eased progress for t in [0, 1]; 0 and 1 map to themselves.
float ease(Ease e, float t);

enum class TweenProperty { Scale, AnchoredPosition };

struct TweenHandle {
    uint64_t id = 0;
};

// Animations of a UI element's scale or anchored position from its value when started to a
// target, in scaled game time. A new tween of the same property of the same object replaces the
// old one (whose completion never runs); a tween whose object is destroyed is dropped.
class Tweens {
  public:
    TweenHandle scale(Transform& target, Vector3 to, float duration, Ease e = Ease::OutQuad,
                      std::function<void()> onComplete = {});
    TweenHandle anchoredPosition(RectTransform& target, Vector2 to, float duration, Ease e = Ease::OutQuad,
                                 std::function<void()> onComplete = {});

    bool isActive(TweenHandle h) const;
    // Stops without completing; false when it had already ended.
    bool cancel(TweenHandle h);
    void cancelAll(const GameObject& target);
    size_t count() const { return active_.size(); }

    // Moves every tween on by dt seconds; finished ones land exactly on their target and then
    // run their completion, guarded.
    void advance(float dt);

  private:
    struct Tween {
        uint64_t id = 0;
        Ref<GameObject> target;
        TweenProperty property = TweenProperty::Scale;
        Vector3 from;
        Vector3 to;
        float duration = 0.f;
        float elapsed = 0.f;
        Ease ease = Ease::OutQuad;
        std::function<void()> onComplete;
    };
    TweenHandle start(Tween t);
    static void apply(const Tween& t, float progress);
    static void complete(Tween& t);

    std::vector<Tween> active_;
    uint64_t nextId_ = 1;
};

// The same, on the Ui of the target's world.
TweenHandle tweenScale(Transform& target, Vector3 to, float duration, Ease e = Ease::OutQuad,
                       std::function<void()> onComplete = {});
TweenHandle tweenAnchoredPosition(RectTransform& target, Vector2 to, float duration, Ease e = Ease::OutQuad,
                                  std::function<void()> onComplete = {});

}  // namespace engine
