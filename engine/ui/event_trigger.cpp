/*
 * Turns the entries into a mask of wanted pointer events, and runs those matching an event in list
 * order.
 */
#include "engine/ui/event_trigger.h"

namespace engine {

void EventTrigger::Entry::declare(RecordBuilder<Entry>& r) {
    r.field("eventID", &Entry::eventID).field("callback", &Entry::callback);
}

// Rebuilt at each call, so entries added at run time count at once; no entries give 0.
unsigned EventTrigger::handledPointerEvents() const {
    unsigned mask = 0;
    for (const Entry& e : triggers) mask |= pointerBit(e.eventID);
    return mask;
}

void EventTrigger::run(PointerEventKind kind) const {
    auto entries = triggers;  // a call may change the list
    for (const Entry& e : entries)
        if (e.eventID == kind) e.callback.invoke();
}

void EventTrigger::declare(TypeBuilder<EventTrigger>& t) {
    t.field("triggers", &EventTrigger::triggers);
}

}  // namespace engine
