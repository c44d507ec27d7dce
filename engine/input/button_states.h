#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// Held/down/up states of a fixed set of buttons (keys or pointer buttons), fed by press and release
// events between frames and sampled once per frame. A press and release that arrive within one frame
// gap still show down in one frame and up in the next: the release waits for the following sample.
class ButtonStates {
  public:
    explicit ButtonStates(size_t count) : slots_(count) {}

    // Out-of-range slots are ignored: the feeder may know buttons the reader does not.
    void feed(int slot, bool down);
    void sample();

    bool held(int slot) const { return slots_[static_cast<size_t>(slot)].held; }
    bool down(int slot) const { return slots_[static_cast<size_t>(slot)].down; }
    bool up(int slot) const { return slots_[static_cast<size_t>(slot)].up; }
    bool anyHeld() const;
    bool anyDown() const;
    size_t size() const { return slots_.size(); }

  private:
    struct Slot {
        bool held = false;
        bool down = false;  // pressed this frame
        bool up = false;    // released this frame
    };
    struct Event {
        int slot;
        bool down;
    };
    // False when the event needs a later frame to keep both edges visible.
    bool apply(const Event& event);

    std::vector<Slot> slots_;
    std::vector<Event> pending_;
};

}  // namespace engine
