#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/math/vector3.h"

namespace kit {
// Trails `Player` at the distance it had at start, closing `lerpRate` x frame time of the gap per
// step: every frame, or after every physics step where `physicsStep` is set.
template <bool physicsStep>
class Follower : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> Player;
    float lerpRate = 0.f;
    engine::Vector3 offset;

    void start() override;
    void update() override {
        if constexpr (!physicsStep) follow();
    }
    void fixedUpdate() override {
        if constexpr (physicsStep) follow();
    }

    template <class T>
    static void declareFollower(engine::TypeBuilder<T>& t) {
        t.field("Player", &T::Player).field("lerpRate", &T::lerpRate);
    }

  private:
    void follow();
};
}  // namespace kit

namespace Class7 {
class CFollow : public kit::Follower<true> {
  public:
    static void declare(engine::TypeBuilder<CFollow>& t) { declareFollower(t); }
};
class CameraFollow : public kit::Follower<false> {
  public:
    static void declare(engine::TypeBuilder<CameraFollow>& t) { declareFollower(t); }
};
}  // namespace Class7

namespace Class9 {
// Keeps the main camera on `target` (its height within -1 to 19); `onClick` lets the target fall.
class Motionlearn : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> target;
    engine::Vector3 offset;

    void update() override;
    void onClick();
    static void declare(engine::TypeBuilder<Motionlearn>& t);
};
}  // namespace Class9
