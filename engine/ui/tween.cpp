/*
 * Animates scale and anchored position over time. Starting a tween captures the current value and
 * queues it; each advance adds the elapsed time, writes the eased value to the target and collects
 * those that have reached their end, whose callbacks run last. Targets are held by reference and
 * checked before use, so a tween whose target is gone is dropped without its callback. The free
 * functions at the end use the tween list of the Ui for the target's world.
 */
#include "engine/ui/tween.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui.h"

namespace engine {

float ease(Ease e, float t) {
    t = std::clamp(t, 0.f, 1.f);
    switch (e) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.f - t);
        case Ease::InOutQuad:
            // Two parabolas that meet in the middle: both give 0.5 at t = 0.5.
            return t < 0.5f ? 2.f * t * t : -1.f + (4.f - 2.f * t) * t;
        case Ease::OutCubic: {
            float u = t - 1.f;
            return u * u * u + 1.f;
        }
        case Ease::OutBack: {
            constexpr float s = 1.70158f;
            float u = t - 1.f;
            // Overshoots before settling: t = 0.5 gives about 1.088, while the ends still give 0
            // and 1.
            return u * u * ((s + 1.f) * u + s) + 1.f;
        }
    }
    return t;
}

TweenHandle Tweens::start(Tween t) {
    // A new tween replaces a running one on the same property and target, whose callback then does
    // not run. Scale and position tweens on one object can run together.
    std::erase_if(active_, [&](const Tween& o) { return o.property == t.property && o.target == t.target; });
    t.id = nextId_++;
    // Finishes at once, with the callback run before the handle is returned, so the handle is
    // never active. It also keeps zero durations out of the list, where advance divides by the
    // duration.
    if (t.duration <= 0.f) {
        apply(t, 1.f);
        complete(t);
        return {t.id};
    }
    active_.push_back(std::move(t));
    // The id is read from the stored tween because t has been moved from.
    return {active_.back().id};
}

TweenHandle Tweens::scale(Transform& target, Vector3 to, float duration, Ease e,
                          std::function<void()> onComplete) {
    Tween t;
    t.target = Ref<GameObject>(target.gameObject());
    t.property = TweenProperty::Scale;
    // Starts from the present scale, so replacing a tween midway continues from there: one stopped
    // at 1.4 on its way to 2 goes on from 1.4.
    t.from = target.localScale;
    t.to = to;
    t.duration = duration;
    t.ease = e;
    t.onComplete = std::move(onComplete);
    return start(std::move(t));
}

TweenHandle Tweens::anchoredPosition(RectTransform& target, Vector2 to, float duration, Ease e,
                                     std::function<void()> onComplete) {
    Tween t;
    t.target = Ref<GameObject>(target.gameObject());
    t.property = TweenProperty::AnchoredPosition;
    // Positions travel in a three-part vector with z at 0, so both properties share one tween
    // type; apply drops the z again.
    t.from = Vector3(target.anchoredPosition.x, target.anchoredPosition.y, 0.f);
    t.to = Vector3(to.x, to.y, 0.f);
    t.duration = duration;
    t.ease = e;
    t.onComplete = std::move(onComplete);
    return start(std::move(t));
}

bool Tweens::isActive(TweenHandle h) const {
    return std::any_of(active_.begin(), active_.end(), [&](const Tween& t) { return t.id == h.id; });
}

bool Tweens::cancel(TweenHandle h) {
    // Leaves the target at its last written value and skips the callback. The result is false when
    // the tween has already finished or been replaced.
    return std::erase_if(active_, [&](const Tween& t) { return t.id == h.id; }) > 0;
}

void Tweens::cancelAll(const GameObject& target) {
    std::erase_if(active_, [&](const Tween& t) { return t.target.get() == &target; });
}

void Tweens::apply(const Tween& t, float progress) {
    GameObject* o = t.target.get();
    if (!o) return;
    if (progress >= 1.f) {
        // Land exactly: the eased sum need not round to the target.
        if (t.property == TweenProperty::Scale)
            o->transform().localScale = t.to;
        else if (RectTransform* rt = o->rectTransform())
            rt->anchoredPosition = Vector2(t.to.x, t.to.y);
        return;
    }
    float k = ease(t.ease, progress);
    // Unclamped, because an easing such as OutBack goes past 1 and a clamped blend would flatten
    // the overshoot.
    Vector3 v = Vector3::lerpUnclamped(t.from, t.to, k);
    if (t.property == TweenProperty::Scale)
        o->transform().localScale = v;
    else if (RectTransform* rt = o->rectTransform())
        rt->anchoredPosition = Vector2(v.x, v.y);
}

void Tweens::complete(Tween& t) {
    if (!t.onComplete || !t.target) return;
    guarded(*t.target, "a tween's completion", t.onComplete);
}

void Tweens::advance(float dt) {
    // Finished tweens are moved out of the active list before any callback runs, so a callback
    // cannot cancel another tween that ended in the same step.
    std::vector<Tween> finished;
    for (auto it = active_.begin(); it != active_.end();) {
        if (!it->target) {
            it = active_.erase(it);
            continue;
        }
        it->elapsed += dt;
        // Capped at 1, so a long step ends on the target: 0.6 elapsed of 0.5 counts as 1, not 1.2.
        float progress = std::min(1.f, it->elapsed / it->duration);
        apply(*it, progress);
        if (progress >= 1.f) {
            finished.push_back(std::move(*it));
            it = active_.erase(it);
        } else {
            ++it;
        }
    }
    // Completions may start tweens of their own, so they run once the list is settled.
    for (Tween& t : finished) complete(t);
}

TweenHandle tweenScale(Transform& target, Vector3 to, float duration, Ease e,
                       std::function<void()> onComplete) {
    return Ui::of(target.gameObject().world()).tweens().scale(target, to, duration, e, std::move(onComplete));
}

TweenHandle tweenAnchoredPosition(RectTransform& target, Vector2 to, float duration, Ease e,
                                  std::function<void()> onComplete) {
    return Ui::of(target.gameObject().world())
        .tweens()
        .anchoredPosition(target, to, duration, e, std::move(onComplete));
}

}  // namespace engine
