#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace kit {

// A score or a lives count: kept between a floor and a ceiling, with thresholds that fire once
// each when the value first reaches them (from below for a rising one, from above for a falling
// one), written as prefix + number, or as a glyph repeated once per unit ("▐", "█ ").
class RoundCounter {
  public:
    struct Threshold {
        int value = 0;
        bool rising = true;
        std::function<void()> reached;
        bool fired = false;
    };

    int floor = 0;
    int ceiling = 1 << 30;
    std::string prefix;
    // Non-empty: the text is the glyph repeated `value` times (after the prefix).
    std::string glyph;
    engine::Ref<engine::GameObject> label;

    void set(int value);
    void add(int delta) { set(value_ + delta); }
    int value() const { return value_; }
    // Fires at once if the value already stands at or past it.
    void onReach(int value, bool rising, std::function<void()> reached);
    std::string text() const;

  private:
    void test();
    int value_ = 0;
    std::vector<Threshold> thresholds_;
};

// A panel shown for a while: a newer show restarts its time. The owner ticks it with the
// scaled frame time.
class FlashPanel {
  public:
    engine::Ref<engine::GameObject> panel;
    void show(float seconds);
    void tick(float deltaSeconds);
    void hide();
    bool showing() const { return left_ > 0.f; }

  private:
    float left_ = 0.f;
};

}  // namespace kit
