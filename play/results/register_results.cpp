/*
 * Registers the four posters under grade-qualified names, since each class is called Analytics.
 */
#include "play/results/register_results.h"

#include "play/results/analytics.h"

void registerResultsComponents(engine::Registry& r) {
    r.add<Class6::Analytics>("Class6.Analytics");
    r.add<Class7::Analytics>("Class7.Analytics");
    r.add<Class8::Analytics>("Class8.Analytics");
    r.add<Class9::Analytics>("Class9.Analytics");
}
