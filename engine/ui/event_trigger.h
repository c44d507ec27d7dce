/*
 * Lets scene data react to pointer events without code of its own. The overrides drop the event
 * data and hand their kind to run, which invokes the matching entries, so the calls get no pointer
 * details from here.
 */
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/persistent_call.h"
#include "engine/ui/pointer.h"

namespace engine {

// UI pointer events to call lists from scene data: {"eventID": "PointerDown", "callback": [...]}.
class EventTrigger : public Behaviour, public PointerHandler {
  public:
    // One event kind and the calls it makes. Several entries may name the same kind, and then each
    // of them runs.
    struct Entry {
        PointerEventKind eventID = PointerEventKind::Click;
        CallList callback;

        static void declare(RecordBuilder<Entry>& r);
    };

    std::vector<Entry> triggers;

    // Reports just the kinds named in triggers, although the class overrides handlers for others
    // too.
    unsigned handledPointerEvents() const override;
    void onPointerDown(PointerEventData&) override { run(PointerEventKind::Down); }
    void onPointerUp(PointerEventData&) override { run(PointerEventKind::Up); }
    void onPointerClick(PointerEventData&) override { run(PointerEventKind::Click); }
    void onPointerEnter(PointerEventData&) override { run(PointerEventKind::Enter); }
    void onPointerExit(PointerEventData&) override { run(PointerEventKind::Exit); }
    void onBeginDrag(PointerEventData&) override { run(PointerEventKind::BeginDrag); }
    void onDrag(PointerEventData&) override { run(PointerEventKind::Drag); }
    void onEndDrag(PointerEventData&) override { run(PointerEventKind::EndDrag); }
    void onScroll(PointerEventData&) override { run(PointerEventKind::Scroll); }

    static void declare(TypeBuilder<EventTrigger>& t);

  private:
    void run(PointerEventKind kind) const;
};

}  // namespace engine
