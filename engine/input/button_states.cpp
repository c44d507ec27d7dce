/*
 * Queues press and release events and turns them into per-slot states once per sample. feed only
 * appends to pending_; sample clears the last edges, replays the queue through apply and keeps
 * what must wait for the next call.
 */
#include "engine/input/button_states.h"

#include <algorithm>

namespace engine {

void ButtonStates::feed(int slot, bool down) {
    // apply and sample index by slot without a check and rely on this one.
    if (slot < 0 || static_cast<size_t>(slot) >= slots_.size()) return;
    pending_.push_back({slot, down});
}

bool ButtonStates::apply(const Event& event) {
    Slot& s = slots_[static_cast<size_t>(event.slot)];
    if (event.down) {
        if (s.held) return true;  // key repeat
        if (s.up) return false;
        s.held = s.down = true;
    } else {
        if (!s.held) return true;
        if (s.down) return false;
        s.held = false;
        s.up = true;
    }
    return true;
}

void ButtonStates::sample() {
    // Edges last for one sample, while held carries over.
    for (Slot& s : slots_) s.down = s.up = false;

    // Once one event of a slot waits, the later ones of that slot wait behind it to keep their order.
    std::vector<bool> blocked(slots_.size(), false);
    std::vector<Event> waiting;
    for (const Event& event : pending_) {
        const auto slot = static_cast<size_t>(event.slot);
        // Press, release, press in one gap takes three samples: down, up, down. Without blocked,
        // the second press would find the slot still held and be dropped as a repeat.
        if (blocked[slot] || !apply(event)) {
            blocked[slot] = true;
            waiting.push_back(event);
        }
    }
    pending_ = std::move(waiting);
}

bool ButtonStates::anyHeld() const {
    return std::any_of(slots_.begin(), slots_.end(), [](const Slot& s) { return s.held; });
}

bool ButtonStates::anyDown() const {
    return std::any_of(slots_.begin(), slots_.end(), [](const Slot& s) { return s.down; });
}

}  // namespace engine
