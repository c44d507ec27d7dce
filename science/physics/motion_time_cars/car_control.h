/*
 * Lets three car levels share one body of code while each asks for a different quantity. The base
 * template keeps speed, distance and time together with the per-frame hooks, and reaches the level
 * through self(), so chosen() and required() need no virtual call. Each level points chosen() at
 * one of the base's three fields and pairs it with a required value of its own. Run() only marks
 * the start and is a separate step from filling in the values.
 */
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/math/vector3.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"

namespace Class7 {

// What the three car levels share: the given and chosen quantities on screen, and the drive that
// takes the car to the point its chosen value earns. `Self` names the chosen and required values
// (chosen(), required()) and its slider (slider()), and draws its values (FeedData).
template <class Self>
class CarLevel : public engine::Behaviour {
  public:
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<engine::GameObject> slowPoint;
    engine::Ref<engine::GameObject> correctPoint;
    engine::Ref<engine::GameObject> highPoint;
    int speed = 0;
    int distance = 0;
    int time = 0;
    float t = 0.f;
    engine::Ref<engine::Text> speedDisplay;
    engine::Ref<engine::Text> distanceDisplay;
    engine::Ref<engine::Text> timeDisplay;
    int count = 0;

    void awake() override;
    void start() override;
    void update() override;
    void fixedUpdate() override;

    // Only sets the mark and moves nothing itself, so the values belong in place before it:
    // distancelearn writes requiredDistance first.
    void Run() { count = 1; }
    void ValidationCeck();

  protected:
    static void declareFields(engine::TypeBuilder<Self>& t);

  private:
    // The cast holds only while a level passes itself as Self; deriving from another level's base
    // would make it undefined behaviour.
    Self& self() { return static_cast<Self&>(*this); }
    bool warned_ = false;
};

class CarControl : public CarLevel<CarControl> {
  public:
    int requiredSpeed = 0;
    int timeElapsed = 0;
    engine::Ref<engine::Text> displayTimeElapsed;
    engine::Ref<engine::Slider> speedSlider;

    // Returned by reference, so a write through chosen() lands in speed itself and the caller need
    // not know which field it is.
    int& chosen() { return speed; }
    int required() const { return requiredSpeed; }
    engine::Slider* slider() const { return speedSlider.get(); }
    const char* sliderField() const { return "speedSlider"; }
    void FeedData();
    void Timer() {}

    static void declare(engine::TypeBuilder<CarControl>& t);
};

class CarControl1 : public CarLevel<CarControl1> {
  public:
    int requiredTime = 0;
    engine::Ref<engine::Slider> timeSlider;

    int& chosen() { return time; }
    int required() const { return requiredTime; }
    engine::Slider* slider() const { return timeSlider.get(); }
    const char* sliderField() const { return "timeSlider"; }
    void FeedData();

    static void declare(engine::TypeBuilder<CarControl1>& t);
};

class CarControl2 : public CarLevel<CarControl2> {
  public:
    int requiredDistance = 0;
    engine::Ref<engine::Slider> distanceSlider;
    engine::Vector3 pos;

    int& chosen() { return distance; }
    int required() const { return requiredDistance; }
    engine::Slider* slider() const { return distanceSlider.get(); }
    const char* sliderField() const { return "distanceSlider"; }
    void FeedData();

    static void declare(engine::TypeBuilder<CarControl2>& t);
};

}  // namespace Class7
