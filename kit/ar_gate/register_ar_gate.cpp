/*
 * Adds the AR components to the registry, each under a string name that includes the namespace
 * where the class has one.
 */
#include "kit/ar_gate/register_ar_gate.h"

#include "kit/ar_gate/ar_camera_disable.h"
#include "kit/ar_gate/default_trackable_event_handler.h"
#include "kit/ar_gate/freecube.h"
#include "kit/ar_gate/inert_ar.h"
#include "kit/ar_gate/tracker_found.h"

void registerArGateComponents(engine::Registry& r) {
    r.add<DefaultTrackableEventHandler>("DefaultTrackableEventHandler");
    r.add<TrackerFound>("TrackerFound");
    // Class6 and Class7 both have an arcameradisable, so the prefix keeps the two entries apart.
    r.add<Class6::arcameradisable>("Class6.arcameradisable");
    r.add<Class7::arcameradisable>("Class7.arcameradisable");
    r.add<Class7::Option>("Class7.Option");
    r.add<Freecube>("Freecube");
    r.add<Class8::starttrack>("Class8.starttrack");
    r.add<Class8::status>("Class8.status");
}
