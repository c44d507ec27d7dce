/*
 * Makes the histogram's manager, graph and bar component types known to the engine registry under
 * their full dotted names.
 */
#include "maths/numbers/histogram/register_histogram.h"

#include "maths/numbers/histogram/graph.h"

void registerHistogram(engine::Registry& registry) {
    registry.add<Class8::DataHandling::GraphManager>("Class8.DataHandling.GraphManager");
    registry.add<Class8::DataHandling::Graph>("Class8.DataHandling.Graph");
    registry.add<Class8::DataHandling::Bar>("Class8.DataHandling.Bar");
}
