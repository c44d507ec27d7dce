/*
 * Adds the heat chapter's component types to the engine registry, each under its
 * namespace-qualified name.
 */
#include "science/physics/heat/register_heat.h"

#include "science/physics/heat/heat_activities.h"
#include "science/physics/heat/heat_menu.h"
#include "science/physics/heat/objecthit.h"

void registerHeatComponents(engine::Registry& r) {
    // The string is a key separate from the C++ type, so renaming a class does not change the name
    // it is registered under.
    r.add<Class7::UiManagerHeat>("Class7.UiManagerHeat");
    r.add<Class7::objecthit>("Class7.objecthit");
    r.add<Class7::questionCheck>("Class7.questionCheck");
    r.add<Class7::randonText>("Class7.randonText");
    r.add<Class7::heatanalytics>("Class7.heatanalytics");
    r.add<Class7::heatlearn>("Class7.heatlearn");
    r.add<Class7::elementcontain>("Class7.elementcontain");
    r.add<Class7::selectbox_Heat>("Class7.selectbox_Heat");
    r.add<Class7::temperature>("Class7.temperature");
}
