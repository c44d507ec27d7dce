#pragma once

#include <cstdint>

namespace engine {

// Frame clocks. The world advances them; components read them through engine::time().
struct Time {
    // Scaled frame time; inside fixed-step and contact calls it is the fixed step.
    float deltaTime() const { return inFixedStep ? fixedDeltaTime : scaledDeltaTime; }
    float unscaledDeltaTime = 0.f;
    float scaledDeltaTime = 0.f;
    // Global: 0 stops scaled time, second waits, delayed calls and physics. A scene load keeps it.
    float timeScale = 1.f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.f / 3.f;
    double time = 0.0;          // scaled, since start
    double unscaledTime = 0.0;  // since start
    double fixedTime = 0.0;
    int frameCount = 0;
    bool inFixedStep = false;
};

// Local wall clock, settable so tests can pin the time of day.
class Clock {
  public:
    // Seconds since midnight, local time: h*3600 + m*60 + s.
    int timeOfDay() const;
    // Local time as seconds since the epoch; never goes back while set.
    double now() const;
    // Pins the clock to a time of day; it then advances with unscaled game time.
    void setTimeOfDay(int hours, int minutes, int seconds);
    void setNow(double secondsSinceEpoch);
    void useSystemClock() { pinned_ = false; }
    // Called by the world once per frame.
    void advance(double unscaledSeconds) { elapsedSincePin_ += unscaledSeconds; }

  private:
    bool pinned_ = false;
    double pinnedAt_ = 0.0;
    double elapsedSincePin_ = 0.0;
};

}  // namespace engine
