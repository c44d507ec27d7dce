/*
 * Puts the bar graph components of both grades into the registry, each under its full namespace
 * name. The two families reuse short names such as barclamp and learngraph, so the Class6 or
 * Class9 prefix keeps their entries apart.
 */
#include "maths/numbers/bar_graph/register_bar_graph.h"

#include "maths/numbers/bar_graph/bar_graph.h"

void registerBarGraph(engine::Registry& registry) {
    registry.add<Class6::graphmanager>("Class6.graphmanager");
    registry.add<Class6::makegraph>("Class6.makegraph");
    registry.add<Class6::barclamp>("Class6.barclamp");
    registry.add<Class6::sliderobj>("Class6.sliderobj");
    registry.add<Class6::learngraph>("Class6.learngraph");
    registry.add<Class6::pielarn>("Class6.pielarn");
    registry.add<Class9::graphmanager8>("Class9.graphmanager8");
    registry.add<Class9::makegraphclass8>("Class9.makegraphclass8");
    registry.add<Class9::barclamp>("Class9.barclamp");
    registry.add<Class9::pillars>("Class9.pillars");
    registry.add<Class9::Onhit>("Class9.Onhit");
    registry.add<Class9::learngraph>("Class9.learngraph");
}
