/*
 * Adds the pie puzzle and its learning helper to the registry by name.
 */
#include "maths/numbers/pie_chart/register_pie_chart.h"

#include "maths/numbers/pie_chart/pie_chart.h"

void registerPieChart(engine::Registry& registry) {
    registry.add<Class8::PIEManager>("Class8.PIEManager");
    registry.add<Class8::PIELearn>("Class8.PIELearn");
}
