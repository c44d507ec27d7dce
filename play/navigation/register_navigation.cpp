/*
 * Binds each grade's navigator and leave-scene handler to a grade-qualified name, so classes that
 * share one name across four namespaces stay separate registry entries.
 */
#include "play/navigation/register_navigation.h"

#include "play/navigation/event_call_by_math.h"
#include "play/navigation/loadscene.h"

void registerNavigationComponents(engine::Registry& r) {
    r.add<Class6::loadscene>("Class6.loadscene");
    r.add<Class7::loadscene>("Class7.loadscene");
    r.add<Class8::loadscene>("Class8.loadscene");
    r.add<Class9::loadscene>("Class9.loadscene");
    r.add<Class6::EventCallByMath>("Class6.EventCallByMath");
    r.add<Class7::EventCallByMath>("Class7.EventCallByMath");
    r.add<Class8::EventCallByMath>("Class8.EventCallByMath");
    r.add<Class9::EventCallByMath>("Class9.EventCallByMath");
}
